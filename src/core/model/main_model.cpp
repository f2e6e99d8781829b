// Construction, start-up, the timers and the status line.
#include "model/main_model.h"

#include <string>

#include "ports/com_numbering.h"
#include "params/signal_boxes.h"
#include "version/program_version.h"

namespace ro400 {

namespace {

// The five entry fields that snapshot() reads and laden() empties; each starts in the plain state
// that edit() gives it.
constexpr const char* kFields[] = {"bst", "pgood", "uab", "umin", "umax"};
// Each warning mark starts as a hidden red "!"; the field checks and the complete check show and
// hide them, and fus0_warnung stands for the over-current list.
constexpr const char* kMarks[] = {"bst_warnung",  "pgood_warnung", "fus0_warnung",
                                  "fus_warnung",  "umin_warnung",  "umax_warnung"};

}  // namespace

// Members are built in their declaration order, and questions_ is declared before engine_, so the
// adapter exists by the time engine_ takes *questions_.
MainModel::MainModel(exchange::Transport& transport, const exchange::Clock& clock,
                     Environment environment)
    : environment_(std::move(environment)),
      questions_(questionsFor(*this)),
      engine_(transport, clock, *questions_)
{
    // The controls as the window design creates them, where they differ
    // from a plain shown and enabled control without text.
    for (const char* field : kFields)
        controls_.edit(field);
    for (const char* mark : kMarks) {
        ControlState& m = controls_.edit(mark);
        m.text = "!";
        m.shown = false;
        m.colour = TextColour::Red;
    }
    controls_.edit("Label9").shown = false;
    controls_.edit("fehler1").text = "80";
    controls_.edit("fehler3").text = "54";
    controls_.edit("fehler4").text = "REM";
    // These controls keep the plain state; editing them only makes them known by name.
    for (const char* name : {"Label8", "Label1", "sw", "modell", "fehler2", "b1", "b2", "b3", "b4",
                             "b5", "ueabzeit_text", "min_uin_text", "max_uin_text", "Image1",
                             "vexa_logo"})
        controls_.edit(name);
    ControlState& fus = controls_.edit("fus");
    fus.items = {"Konstantstrom", "Fuse Mode"};
    fus.selected = 0;
    // Grey is a third tick state; snapshot() copies it as it is, and a read-out replaces anything
    // not Ticked with Unticked.
    controls_.edit("prog").tick = Tick::Grey;
    ControlState& track = controls_.edit("TrackBar1");
    // The position counts tenths of a volt (ladezelko divides by ten for whole volts, 240 giving
    // 24). The bar stays disabled and hidden until an identification reports an adjustable output.
    track.position = 240;
    track.enabled = false;
    track.sliderShown = false;
    ControlState& uout = controls_.edit("Uout");
    uout.text = "--,- Vdc";
    uout.colour = TextColour::Grey;
    controls_.edit("uout_text").colour = TextColour::Grey;
    for (const SignalBox& box : kSignalBoxes)
        controls_.edit(box.name);
    ControlState& comport = controls_.edit("comport");
    // Index 0 is the first COM number; selectedDevice adds kFirstComNumber to the selected index.
    comport.items = ports::comNames();
    comport.selected = 0;
    // Timer2 fires once after 1 ms and Timer2Timer stops it; Timer3 stays off until a read-out or
    // an acknowledged write arms it.
    setTimer("Timer2", true, 1);
    setTimer("Timer3", false, 5000);
}

MainModel::~MainModel() = default;

// Timer1 keeps no state here: it is active exactly while the engine's retry cycle runs, with the
// retry interval in milliseconds. Any name other than Timer1 or Timer2 gets Timer3's state.
TimerState MainModel::timer(std::string_view name) const
{
    if (name == "Timer1")
        return {engine_.retryCycleActive(), int(exchange::kRetryInterval / exchange::kMillisecond)};
    if (name == "Timer2")
        return timer2_;
    return timer3_;
}

RunTimeView MainModel::runTimeView() const
{
    return {state_.voltage_system,       state_.output_fixed, state_.load_mode,
            state_.line_monitor_present, state_.input_error,  state_.config_present,
            engine_.retryCount(),        state_.port_name};
}

// Each box counts as set only when Ticked; prog's tick is copied unchanged, so Grey can reach the
// snapshot.
ConfigSnapshot MainModel::snapshot() const
{
    ConfigSnapshot s;
    s.bst = control("bst").text;
    s.pgood = control("pgood").text;
    s.uab = control("uab").text;
    s.umin = control("umin").text;
    s.umax = control("umax").text;
    s.fusIndex = control("fus").selected;
    s.prog = control("prog").tick;
    s.trackBar = control("TrackBar1").position;
    for (int i = 0; i < kSignalBoxCount; ++i)
        s.boxes[i] = control(kSignalBoxes[i].name).tick == Tick::Ticked;
    s.spgEnabled = control("spg1").enabled;
    // Tested against zero because a fixed output is stored as -1.
    s.lineMonitorPresent = state_.line_monitor_present != 0;
    s.outputFixed = state_.output_fixed != 0;
    return s;
}

std::string MainModel::versionLine() { return "Version " + std::string(kProgramVersion); }

// ---- Start-up and timers ----

void MainModel::FormCreate()
{
    // The window starts in German.
    deutschClick();
    setShown("Image1", true);
    setShown("vexa_logo", false);
    // Absent until an identification reports a line monitor.
    state_.line_monitor_present = 0;
}

void MainModel::Timer1Timer()
{
    // One try of the road last started; the engine counts the ticks and
    // reports failing communication after the last.
    engine_.tick();
}

// The start-up values that identified() passes on: a 400 system and no configuration present.
// ladezelko later sets config_present to 1. The timer then stops itself, so this runs once.
void MainModel::Timer2Timer()
{
    state_.voltage_system = 400;
    state_.config_present = 0;
    setTimer("Timer2", false, timer2_.intervalMs);
}

void MainModel::Timer3Timer()
{
    // The success of a read-out or a write has been shown for five seconds.
    setShown("Label9", false);
    // Both texts are emptied, not only hidden, so a later showStatus starts from nothing.
    setLabel("Label9", "");
    setLabel("sw", "");
    setTimer("Timer3", false, timer3_.intervalMs);
}

// ---- Status line and control writes ----

void MainModel::abandonExchanges() { engine_.abandon(); }

void MainModel::showStatus(const BilingualText& message, TextColour colour)
{
    // The message is resolved to the language selected at this moment.
    setLabel("Label9", inSelectedLanguage(message));
    setColour("Label9", colour);
    setShown("Label9", true);
}

void MainModel::showStatusText(const Bilingual<std::string>& message, TextColour colour)
{
    setLabel("Label9", message.in(english()));
    setColour("Label9", colour);
    setShown("Label9", true);
}

std::string MainModel::inSelectedLanguage(const BilingualText& text) const
{
    return std::string(text.in(english()));
}

// Unlike setText, this runs no field check, whatever the name.
void MainModel::setLabel(std::string_view name, std::string text)
{
    controls_.edit(name).text = std::move(text);
}

void MainModel::setShown(std::string_view name, bool shown) { controls_.edit(name).shown = shown; }

void MainModel::setEnabled(std::string_view name, bool enabled)
{
    controls_.edit(name).enabled = enabled;
}

void MainModel::setColour(std::string_view name, TextColour colour)
{
    controls_.edit(name).colour = colour;
}

void MainModel::setTimer(std::string_view name, bool active, int intervalMs)
{
    // Every name other than Timer2 writes timer3_; Timer1 follows the engine and cannot be set
    // here.
    TimerState& timer = name == "Timer2" ? timer2_ : timer3_;
    timer = {active, intervalMs};
    controls_.edit(name);  // the front end's timer follows
}

}  // namespace ro400
