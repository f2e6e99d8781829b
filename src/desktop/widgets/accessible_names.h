#pragma once
// What screen readers announce for a window's controls, in the selected
// language, as the core's control table gives it. Fields and signal boxes
// are named after the captions beside them, so the names are applied again
// after every language switch.

#include "controls/layout_controls.h"

class QWidget;

namespace ro400 {

// Sets the accessible names and descriptions of the window's controls.
void applyAccessibleTexts(QWidget* window, controls::Window id, bool english);

}  // namespace ro400
