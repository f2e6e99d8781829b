// Switching the main window between German and English.
#include "texts/language_texts.h"
#include "model/main_model.h"

namespace ro400 {

void MainModel::deutschClick()
{
    applyLanguage(false);
}

void MainModel::englischClick()
{
    applyLanguage(true);
}

void MainModel::applyLanguage(bool english)
{
    // First, so whoever follows the language (the instructions window)
    // learns of the switch before anything else changes.
    language_.switchTo(english);

    for (const ControlText& caption : kMainCaptions)
        setLabel(caption.control, std::string(caption.in(english)));
    const FusItems& items = kFusItems;
    rebuildFusItems(std::string(items.constantCurrent.in(english)),
                    std::string((state_.output_fixed != 0 ? items.hiccup : items.fuseMode).in(english)));
    for (const ControlText& caption : kPortCaptions)
        setLabel(caption.control, std::string(caption.in(english)));
    setLabel("lcd", std::string(kWindowCaption.in(english)));
    setLabel("Label1", "");
    setLabel("hinweis", std::string(kProductNote.in(english)));
}

void MainModel::rebuildFusItems(const std::string& first, const std::string& second)
{
    // Keep the user's choice across the rebuild; nothing selected becomes
    // the first item. Every selection change on the way runs fusChange, as
    // emptying the list and adding its first item select anew.
    state_.fus_mode = static_cast<std::int8_t>(control("fus").selected);
    ControlState& fus = controls_.edit("fus");
    fus.items.clear();
    selectFus(-1);
    fus.items = {first};
    selectFus(0);
    fus.items.push_back(second);
    selectFus(state_.fus_mode == -1 ? 0 : state_.fus_mode);
}

}  // namespace ro400
