#pragma once
// The instructions window's model as the page reaches it: its 100 ms tick
// that follows the main window's language, and the explanation its text
// area shows after a click on one of its copied elements.

#include <emscripten/val.h>

#include <string>

#include "model/instructions_model.h"
#include "page_main_window.h"

namespace ro400::page {

emscripten::val explanationObject(const Explanation& explanation);

class PageInstructions {
public:
    explicit PageInstructions(PageMainWindow& mainWindow)
        : model_(mainWindow.model().language())
    {
    }

    static int tickMs() { return InstructionsModel::kTickMs; }
    // One tick; true when the window took the language over and the page
    // writes its texts in english() anew.
    bool Timer1Timer(bool windowShown) { return model_.Timer1Timer(windowShown); }
    bool english() const { return model_.english(); }
    void explain(const std::string& control) { model_.explain(control); }
    void explainPortClick() { model_.explainPortClick(); }
    void focusArrived(const std::string& control, bool byKeyboard) { model_.focusArrived(control, byKeyboard); }
    // {heading, lines: [8 lines]}
    emscripten::val explanation() const { return explanationObject(model_.explanation()); }

private:
    InstructionsModel model_;
};

}  // namespace ro400::page
