/*
 * Stores the language flag, then calls every registered callback, even when the language did not
 * change.
 */
#include "model/language.h"

namespace ro400 {

void Language::switchTo(bool english)
{
    english_ = english;
    for (const auto& [observer, switched] : observers_)
        switched();
}

int Language::observe(std::function<void()> switched)
{
    observers_.emplace(next_, std::move(switched));
    return next_++;
}

}  // namespace ro400
