#pragma once
// The instructions window's behaviour without a toolkit: which explanation
// its text area shows, and its follow-up of the language. The window does
// not react to a switch at once: its 100 ms tick takes the language over,
// on every tick while the window has not been shown since the switch, and
// once more on the first tick that finds it shown.

#include <string_view>

#include "texts/explanation_texts.h"
#include "model/selected_language.h"

namespace ro400 {

class InstructionsModel {
public:
    static constexpr int kTickMs = 100;

    explicit InstructionsModel(SelectedLanguage& language);
    ~InstructionsModel();
    InstructionsModel(const InstructionsModel&) = delete;
    InstructionsModel& operator=(const InstructionsModel&) = delete;

    // One tick. windowShown: the window is visible now. true when the tick
    // took the language over: the front end writes the texts of english()
    // (captions, items, notes, hints) and the resting explanation.
    bool Timer1Timer(bool windowShown);
    // The window has taken over the language shown now
    // (instructions_language_current is 1).
    bool languageCurrent() const { return languageCurrent_; }
    // The language of the window's texts: the selected one.
    bool english() const { return language_.english(); }

    // What the explanation area shows.
    const Explanation& explanation() const { return explanation_; }
    // A click on an element that explains itself (`bst`, `fus_a`, ...);
    // other names change nothing.
    void explain(std::string_view control);
    // A mouse click on the port field itself.
    void explainPortClick();
    // The focus arrived at `control`. Brought by the keyboard, it explains
    // the element as its Enter handler does; a focus that a mouse press
    // brings belongs to that press, whose own explanation stays (a click
    // on `comport` keeps the click's line break).
    void focusArrived(std::string_view control, bool byKeyboard);
    // The over-current copy: the switch-off time shows for constant
    // current only (no item selected hides it too).
    static bool switchOffTimeShown(int fusIndex) { return fusIndex == 0; }

private:
    SelectedLanguage& language_;
    int observer_ = 0;
    bool languageCurrent_ = false;
    Explanation explanation_;
};

}  // namespace ro400
