#pragma once
// The program's three windows, created in their order: the main window
// (shown at once), the about window and the instructions window (hidden).
// Closing the main window ends the program, also while the others are open.

#include <memory>
#include <optional>

#include "about/info.h"
#include "instructions/anleitung.h"
#include "main/lcd.h"

namespace ro400 {

struct ProgramWindows {
    // The about and instructions windows are created right after the main
    // window's first frame, so the user sees it without waiting for them;
    // a menu command that needs them earlier creates them at once.
    ProgramWindows();
    // The demo: a simulated supply of this model on COM1 inside the program.
    explicit ProgramWindows(const std::optional<sim::SupplyModel>& demoSupply);
    ~ProgramWindows();

    Tlcd lcd;
    TInfo& info();
    Tanleitung& instructions();
    bool secondaryWindowsCreated() const { return Info != nullptr; }

private:
    void createSecondaryWindows();

    std::unique_ptr<TInfo> Info;
    std::unique_ptr<Tanleitung> anleitung;
    std::unique_ptr<QObject> firstFrameWatch;
};

// Application name, version, the title the desktop shows for the program and
// the icon every window shows.
void setApplicationIdentity();

}  // namespace ro400
