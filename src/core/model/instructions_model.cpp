#include "model/instructions_model.h"

#include "texts/instructions_texts.h"

namespace ro400 {

InstructionsModel::InstructionsModel(SelectedLanguage& language)
    : language_(language), explanation_(restingText(language.english()))
{
    observer_ = language_.observe([this] { languageCurrent_ = false; });
}

InstructionsModel::~InstructionsModel() { language_.forget(observer_); }

bool InstructionsModel::Timer1Timer(bool windowShown)
{
    const bool takeOver = !languageCurrent_;
    if (takeOver)
        explanation_ = restingText(english());
    // Only a shown window counts as having taken the language over; a
    // hidden one keeps following on every tick.
    if (windowShown)
        languageCurrent_ = true;
    return takeOver;
}

void InstructionsModel::explain(std::string_view control)
{
    if (const auto found = explanationFor(control, english()))
        explanation_ = *found;
}

void InstructionsModel::explainPortClick() { explanation_ = comportClickExplanation(english()); }

void InstructionsModel::focusArrived(std::string_view control, bool byKeyboard)
{
    if (byKeyboard)
        explain(control);
}

}  // namespace ro400
