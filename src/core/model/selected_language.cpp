/*
 * Holds the interface language; every switch calls each observer in ascending id order, which is
 * registration order, since ids only grow.
 */
#include "model/selected_language.h"

namespace ro400 {

void SelectedLanguage::switchTo(bool english)
{
    english_ = english;
    for (const auto& [observer, switched] : observers_)
        switched();
}

int SelectedLanguage::observe(std::function<void()> switched)
{
    observers_.emplace(next_, std::move(switched));
    return next_++;
}

}  // namespace ro400
