#pragma once
// The program's three windows, created in their order: the main window
// (shown at once), the about window and the instructions window (hidden).
// Closing the main window ends the program, also while the others are open.

#include "about/info.h"
#include "instructions/anleitung.h"
#include "main/lcd.h"

namespace ro400 {

struct ProgramWindows {
    ProgramWindows();

    Tlcd lcd;
    TInfo Info;
    Tanleitung anleitung;
};

// Application name, version and the title the desktop shows for the program.
void setApplicationIdentity();

}  // namespace ro400
