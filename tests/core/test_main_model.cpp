// The main window's behaviour as the model holds it, on the in-process
// simulated supply under a fake clock: Load and Send of each kind of supply
// with the controls they leave, the retry cycle to its red message, the
// refusals, a file's round trip on bytes, the language switch with the
// instructions window following.
#include <gtest/gtest.h>

#include "model/instructions_model.h"
#include "model/track_bar_range.h"
#include "sim/supply_model.h"
#include "tests/core/model_fixture.h"
#include "tests/example_supply_config.h"

using namespace ro400;
using namespace ro400::testing;

namespace {

// The default supply model with only its flags replaced; the stored configuration defaults to the
// example one. The flags choose the kind of supply each case below tests.
sim::SimulatedSupply supplyWith(std::uint8_t flags, sim::StoredConfig config = exampleSupplyConfig())
{
    sim::SupplyModel model;
    model.flags = flags;
    return sim::SimulatedSupply(model, config);
}

// Fills the fields with the factory settings (bst 5000, as a later test shows), then lets the
// exchange finish so that nothing is left queued.
void fillFactorySettings(ModelFixture& f)
{
    f.model.ladezelko();
    f.finishExchange();
}

// ---- Load of each kind of supply ----

struct LoadCase {
    // flags choose the supply; the other fields are what the Load must leave in the run-time view
    // and the controls.
    const char* name;
    std::uint8_t flags;
    int lineMonitor;
    int voltageSystem;
    const char* label8;
    const char* status;
    const char* umin;
    bool trackEnabled;
};

class LoadOfEachSupply : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadOfEachSupply, FillsTheControlsAndStartsTheClearing)
{
    const LoadCase c = GetParam();
    ModelFixture f(supplyWith(c.flags));
    // Load reads the example configuration, which gives bst 12345, uab 123 and pgood 22,0 in the
    // checks below.
    f.model.laden();
    f.finishExchange();

    EXPECT_EQ(f.model.runTimeView().line_monitor_present, c.lineMonitor);
    EXPECT_EQ(f.model.runTimeView().voltage_system, c.voltageSystem);
    EXPECT_EQ(f.text("Label8"), c.label8);
    EXPECT_EQ(f.text("Label9"), c.status);
    EXPECT_EQ(f.model.control("Label9").colour, TextColour::WindowText);
    EXPECT_EQ(f.text("bst"), "12345");
    EXPECT_EQ(f.text("uab"), "123");
    EXPECT_EQ(f.text("pgood"), "22,0");
    EXPECT_EQ(f.text("umin"), c.umin);
    // umin shows, and the line monitor's controls are enabled, only on a supply with a line
    // monitor.
    EXPECT_EQ(f.shown("umin"), c.lineMonitor == 1);
    EXPECT_EQ(f.model.control("TrackBar1").enabled, c.trackEnabled);
    EXPECT_EQ(f.model.control("port1_byte1_01").enabled, c.lineMonitor == 1);
    EXPECT_FALSE(f.model.timer("Timer1").active);
    EXPECT_TRUE(f.model.timer("Timer3").active);
    for (const char* mark : {"bst_warnung", "pgood_warnung", "fus_warnung", "umin_warnung"})
        EXPECT_FALSE(f.shown(mark)) << mark;

    // Five seconds later the success and the version are cleared.
    f.model.Timer3Timer();
    // Calling Timer3Timer stands in for the five-second timer firing: the status line is hidden
    // and emptied and the version cleared, while the loaded fields remain.
    EXPECT_FALSE(f.shown("Label9"));
    EXPECT_EQ(f.text("Label9"), "");
    EXPECT_EQ(f.text("sw"), "");
    EXPECT_EQ(f.text("bst"), "12345");
}

INSTANTIATE_TEST_SUITE_P(
    Supplies, LoadOfEachSupply,
    ::testing::Values(
        LoadCase{"FixedLineMonitor400", 0x85, 1, 400, "Line Monitor integriert",
                 "KTM 400/24-10  (400 V System)", "340", false},
        LoadCase{"FixedLineMonitor500", 0x87, 1, 500, "Line Monitor integriert",
                 "KTM 400/24-10  (500 V System)", "440", false},
        LoadCase{"AdjustableLineMonitor", 0x94, 1, 445, "Line Monitor integriert",
                 "KTAM 400/24-10", "385", true},
        LoadCase{"AdjustableWithoutLineMonitor", 0x18, 0, 445, "ohne Line Monitor",
                 "KTAN 400/24-20", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Send of each kind of supply ----

class SendToEachSupply : public ::testing::TestWithParam<std::uint8_t> {};

TEST_P(SendToEachSupply, WritesTheFieldsAndReportsSuccessInBlack)
{
    // An empty stored configuration, so the operating hours found afterwards come only from what
    // Send wrote.
    ModelFixture f(supplyWith(GetParam(), {}));
    fillFactorySettings(f);
    f.model.senden();
    f.finishExchange();

    EXPECT_EQ(f.text("Label9"), "Übertragung erfolgreich!");
    EXPECT_EQ(f.model.control("Label9").colour, TextColour::Black);
    EXPECT_TRUE(f.shown("Label9"));
    EXPECT_FALSE(f.model.timer("Timer1").active);
    EXPECT_TRUE(f.model.timer("Timer3").active);
    // 5000 is the factory bst value that fillFactorySettings put in the field.
    EXPECT_EQ(f.line.supply().config().operatingHours, 5000);
}

INSTANTIATE_TEST_SUITE_P(Supplies, SendToEachSupply, ::testing::Values(0x85, 0x94, 0x18, 0x05));

// ---- The retry cycle ----

TEST(RetryCycle, SilenceEndsInTheRedFailureAfterFifteenTicks)
{
    // A count of 0 silences every reply, so no try of the cycle succeeds.
    ModelFixture f(supplyWith(0x85), {sim::Fault::Silence, 0});
    f.model.laden();
    f.finishExchange();
    int ticks = 0;
    // The 100-tick bound ends a cycle that never stops; ticks counts the ticks Timer1 needed
    // before it stopped.
    while (f.model.timer("Timer1").active && ticks < 100) {
        f.retryTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 15);
    EXPECT_EQ(f.text("Label9"), "Kommunikation fehlgeschlagen!");
    EXPECT_EQ(f.model.control("Label9").colour, TextColour::Red);
    EXPECT_TRUE(f.shown("Label9"));
    EXPECT_FALSE(f.model.timer("Timer3").active);
    // No read-out ever arrived, so the fields stay empty.
    EXPECT_EQ(f.text("bst"), "");
}

// ---- A port that does not open ----

struct PortTroubleCase {
    const char* name;
    exchange::OpenResult opening;
    bool english;
    const char* status;
};

class PortThatDoesNotOpen : public ::testing::TestWithParam<PortTroubleCase> {};

// A failed opening of /dev/ttyUSB0 with the given trouble; access and holder carry the group
// details and the process holding the port where a case needs them.
exchange::OpenResult failedOpening(exchange::OpenTrouble trouble, exchange::PortAccess access = {},
                                   exchange::PortHolder holder = {})
{
    return {trouble, "", "/dev/ttyUSB0", std::move(access), std::move(holder)};
}

// The retry cycle runs as for a silent supply; its end names the device,
// the cause and the fix in the language shown, in red, instead of the
// failing communication.
TEST_P(PortThatDoesNotOpen, TheRetryCycleEndsNamingTheCauseAndItsFix)
{
    const PortTroubleCase& c = GetParam();
    ModelFixture f(supplyWith(0x85));
    if (c.english)
        f.model.englischClick();
    f.line.failOpens(c.opening);
    f.model.laden();
    f.finishExchange();
    int ticks = 0;
    while (f.model.timer("Timer1").active && ticks < 100) {
        f.retryTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 15);
    EXPECT_EQ(f.text("Label9"), c.status);
    EXPECT_EQ(f.model.control("Label9").colour, TextColour::Red);
    EXPECT_TRUE(f.shown("Label9"));
    EXPECT_FALSE(f.model.timer("Timer3").active);
    // No opening succeeded, so the supply never heard a request; \r in each message splits the
    // cause from its fix.
    EXPECT_TRUE(f.line.supply().requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Troubles, PortThatDoesNotOpen,
    ::testing::Values(
        PortTroubleCase{"MissingGerman", failedOpening(exchange::OpenTrouble::Missing), false,
                        "Port /dev/ttyUSB0 existiert nicht:\rPortnamen prüfen und ob der "
                        "serielle Adapter eingesteckt ist"},
        PortTroubleCase{"MissingEnglish", failedOpening(exchange::OpenTrouble::Missing), true,
                        "port /dev/ttyUSB0 does not exist:\rcheck the port name and that the "
                        "serial adapter is plugged in"},
        PortTroubleCase{"NoHardwareGerman", failedOpening(exchange::OpenTrouble::NoHardware),
                        false,
                        "Hinter Port /dev/ttyUSB0 steht keine serielle Schnittstelle:\rPortnamen "
                        "prüfen und ob der serielle Adapter eingesteckt ist"},
        PortTroubleCase{"NotATerminalEnglish", failedOpening(exchange::OpenTrouble::NotATerminal),
                        true, "/dev/ttyUSB0 is not a serial port"},
        PortTroubleCase{"PermissionGerman",
                        failedOpening(exchange::OpenTrouble::PermissionDenied,
                                      {"dialout", true, false, false}),
                        false,
                        "Kein Zugriff auf Port /dev/ttyUSB0 (Gruppe dialout):\rmit 'sudo adduser "
                        "$USER dialout' der Gruppe beitreten, dann neu anmelden"},
        PortTroubleCase{"PermissionEnglish",
                        failedOpening(exchange::OpenTrouble::PermissionDenied,
                                      {"dialout", true, false, false}),
                        true,
                        "permission denied on port /dev/ttyUSB0 (group dialout):\rjoin the group "
                        "with 'sudo adduser $USER dialout', then log in again"},
        PortTroubleCase{"HeldGerman",
                        failedOpening(exchange::OpenTrouble::Held, {}, {4242, "ro400ctl"}), false,
                        "Port /dev/ttyUSB0 ist von einem anderen Programm belegt (Prozess 4242 "
                        "(ro400ctl)):\rdieses Programm schließen und erneut versuchen"},
        PortTroubleCase{"HeldEnglish",
                        failedOpening(exchange::OpenTrouble::Held, {}, {4242, "ro400ctl"}), true,
                        "port /dev/ttyUSB0 is held by another program (process 4242 "
                        "(ro400ctl)):\rclose that program and try again"},
        PortTroubleCase{"HeldByWhomNotKnownEnglish", failedOpening(exchange::OpenTrouble::Held),
                        true,
                        "port /dev/ttyUSB0 is held by another program:\rclose that program and "
                        "try again"}),
    [](const ::testing::TestParamInfo<PortTroubleCase>& info) { return info.param.name; });

// The page's COM number without an adapter: the failure offers the
// button that grants one for as long as the status line shows it; a
// port that another program holds offers nothing.
TEST(PortThatDoesNotOpen, ANumberWithoutAnAdapterOffersTheButtonWhileItsMessageShows)
{
    // Only NotGranted offers the adapter choice, and only once the cycle has ended; Held never
    // offers it.
    for (const exchange::OpenTrouble trouble :
         {exchange::OpenTrouble::NotGranted, exchange::OpenTrouble::Held}) {
        ModelFixture f(supplyWith(0x85));
        f.line.failOpens(failedOpening(trouble));
        f.model.laden();
        f.finishExchange();
        EXPECT_FALSE(f.model.offersAdapterChoice());  // the cycle is still trying
        while (f.model.timer("Timer1").active)
            f.retryTick();
        const bool granting = trouble == exchange::OpenTrouble::NotGranted;
        EXPECT_EQ(f.model.offersAdapterChoice(), granting);
        if (granting) {
            EXPECT_EQ(f.text("Label9"), "Port /dev/ttyUSB0 existiert nicht:\rmit „USB-Adapter "
                                        "verbinden“ den USB-Adapter wählen");
        }
        // Emptying the status line also withdraws the offer.
        f.model.englischClick();  // empties the status line
        EXPECT_FALSE(f.model.offersAdapterChoice());
    }
}

// Only the last try counts: a port that opened on it leaves a silent supply,
// whose failure the status line reports as before.
TEST(PortThatDoesNotOpen, APortThatOpensOnTheLastTryLeavesTheFailingCommunication)
{
    ModelFixture f(supplyWith(0x85), {sim::Fault::Silence, 0});
    // The port stays held for the first fourteen ticks, then the fifteenth try opens it onto a
    // silent supply.
    f.line.failOpens(failedOpening(exchange::OpenTrouble::Held, {}, {4242, "ro400ctl"}));
    f.model.laden();
    f.finishExchange();
    for (int tick = 0; tick < 14; ++tick)
        f.retryTick();
    ASSERT_TRUE(f.model.timer("Timer1").active);
    f.line.failOpens(exchange::OpenTrouble::None);
    f.retryTick();
    EXPECT_FALSE(f.model.timer("Timer1").active);
    EXPECT_EQ(f.text("Label9"), "Kommunikation fehlgeschlagen!");
    EXPECT_EQ(f.model.control("Label9").colour, TextColour::Red);
}

TEST(RetryCycle, AClickDuringATryRunsAfterIt)
{
    ModelFixture f(supplyWith(0x85));
    f.model.laden();
    // laden starts the Load, leaving the model busy with the exchange; events arriving through the
    // loop meanwhile wait.
    ASSERT_TRUE(f.model.busy());
    f.loop.event("ZELKO");  // arrives while the Load is on the line
    EXPECT_EQ(f.text("bst"), "");
    f.finishExchange();
    EXPECT_EQ(f.text("bst"), "5000");  // the factory settings came after the read-out
}

// ---- Refusals ----

TEST(Refusals, SendWithAnEmptyFieldNeverReachesTheLine)
{
    // A fresh model has empty fields, so Send is refused before the line is opened and Timer1
    // never starts.
    ModelFixture f(supplyWith(0x85));
    f.model.senden();
    f.finishExchange();
    EXPECT_EQ(f.text("Label9"), "Bitte alle Felder korrekt ausfüllen");
    EXPECT_EQ(f.model.control("Label9").colour, TextColour::Red);
    EXPECT_TRUE(f.shown("bst_warnung"));
    EXPECT_FALSE(f.line.isOpen());
    EXPECT_FALSE(f.model.timer("Timer1").active);
}

TEST(Refusals, FactorySettingsOfTheOtherMainsSystem)
{
    // The table of Load cases gives 0x87 as the 500 V supply.
    ModelFixture f(supplyWith(0x87));
    fillFactorySettings(f);  // 400 V limits
    f.model.senden();
    f.finishExchange();
    // The designation replaces the refusal's words; its red stays.
    EXPECT_EQ(f.text("Label9"), "KTM 400/24-10  (500 V System)");
    EXPECT_EQ(f.model.control("Label9").colour, TextColour::Red);
    // umin is emptied and umax is marked because the 400 V factory values do not fit the 500 V
    // system that Send reported; the example configuration's 12345 hours stay stored.
    EXPECT_EQ(f.text("umin"), "");
    EXPECT_TRUE(f.shown("umax_warnung"));
    EXPECT_EQ(f.model.runTimeView().voltage_system, 500);
    EXPECT_EQ(f.line.supply().config().operatingHours, 12345);  // nothing written
}

// ---- Field checks in the model itself ----

TEST(FieldChecks, EmptyingPgoodSetsTheInputError)
{
    // A default fixture, with nothing loaded.
    ModelFixture f;
    f.model.setText("pgood", "2,");  // the comma may only stand third
    // The rejected text is not kept: the field is emptied, its warning shows and the run-time view
    // records the input error.
    EXPECT_EQ(f.text("pgood"), "");
    EXPECT_TRUE(f.shown("pgood_warnung"));
    EXPECT_EQ(f.model.runTimeView().input_error, 1);
}

// ---- The file on bytes ----

TEST(ConfigFile, SavedBytesOpenToTheSameConfiguration)
{
    ModelFixture f(supplyWith(0x85));
    f.model.laden();
    f.finishExchange();
    // save succeeds because the Load filled every field; configFileBytes then gives the file as
    // bytes.
    ASSERT_TRUE(f.model.save());
    const std::string bytes = f.model.configFileBytes();

    ModelFixture other;
    // A fresh model reading the bytes writes them back unchanged, shows the loaded values and
    // marks a configuration as present.
    other.model.openFile(bytes);
    EXPECT_EQ(other.model.configFileBytes(), bytes);
    EXPECT_EQ(other.text("bst"), "12345");
    EXPECT_EQ(other.text("pgood"), "22.0");  // the file's separator
    EXPECT_EQ(other.model.runTimeView().config_present, 1);
    EXPECT_EQ(other.text("Label8"), "Line Monitor integriert");
}

TEST(ConfigFile, SaveRefusesInvalidFieldsAndAnIncorrectFileResets)
{
    ModelFixture f;
    // A fresh model has empty fields, so save refuses with the red request to fill them.
    EXPECT_FALSE(f.model.save());
    EXPECT_EQ(f.text("Label9"), "Bitte alle Felder korrekt ausfüllen");

    // A file with nothing after its first line is refused: the selections are reset, fus selects
    // nothing, prog turns grey, and fehler4 shows the line that was read.
    f.model.openFile("Config\r\n");
    EXPECT_EQ(f.text("Label9"), "Datei fehlerhaft!");
    EXPECT_EQ(f.model.control("fus").selected, -1);
    EXPECT_EQ(f.model.control("prog").tick, Tick::Grey);
    EXPECT_EQ(f.text("fehler4"), "Config");
    EXPECT_EQ(f.model.runTimeView().config_present, 0);
}

// ---- Language ----

TEST(Language, SwitchRewritesCaptionsAndTheInstructionsFollowOnTheirTick)
{
    ModelFixture f;
    // The instructions window takes the main model's language and catches up with it only on its
    // own Timer1 ticks.
    InstructionsModel instructions(f.model.language());
    instructions.Timer1Timer(true);
    ASSERT_TRUE(instructions.languageCurrent());
    instructions.explain("bst");

    f.model.englischClick();
    EXPECT_EQ(f.text("lcd"), "Configuration");
    EXPECT_EQ(f.text("Button1"), "Load configuration");
    EXPECT_EQ(f.model.control("fus").items, (std::vector<std::string>{"Constant current", "Fuse mode"}));
    // After the switch the instructions are out of date until their next tick.
    EXPECT_FALSE(instructions.languageCurrent());

    // That tick returns true because it takes over English and rewrites the explanation; the next
    // tick has nothing left to change.
    EXPECT_TRUE(instructions.Timer1Timer(true));
    EXPECT_TRUE(instructions.english());
    EXPECT_EQ(instructions.explanation().heading, "For instructions");
    EXPECT_FALSE(instructions.Timer1Timer(true));  // taken over: ticks leave it alone
}

// ---- Instructions window ----

TEST(Instructions, AMouseClickOnThePortFieldEndsWithTheClicksExplanation)
{
    ModelFixture f;
    InstructionsModel instructions(f.model.language());
    // The press, then the focus it brings.
    instructions.explainPortClick();
    instructions.focusArrived("comport", false);
    EXPECT_EQ(instructions.explanation().lines[0],
              "Hier können Sie die Schnittstelle des PC wählen, die für die Kommunikation aktiviert");
    EXPECT_EQ(instructions.explanation().lines[1], "werden soll.");

    instructions.explain("bst");
    // Focus by Tab after another field gives the focus explanation: the same words, broken before
    // "aktiviert".
    instructions.focusArrived("comport", true);  // Tab
    EXPECT_EQ(instructions.explanation().lines[0],
              "Hier können Sie die Schnittstelle des PC wählen, die für die Kommunikation");
    EXPECT_EQ(instructions.explanation().lines[1], "aktiviert werden soll.");
}

// ---- Track bar ----

struct PageStepCase {
    // The slider's position, the position clicked, and where one click leaves the slider.
    int position;
    int clicked;
    int after;
};

class TrackBarClick : public ::testing::TestWithParam<PageStepCase> {};

TEST_P(TrackBarClick, MovesOnePageTowardTheClick)
{
    const PageStepCase c = GetParam();
    // Per the table, a page is 10 and the slider may pass the click (240 toward 243 gives 250). It
    // stops at 290 (285 toward 290) and at 210 (214 toward 210), and a click on the slider's own
    // position moves nothing.
    EXPECT_EQ(pageToward(c.position, c.clicked), c.after);
}

INSTANTIATE_TEST_SUITE_P(Positions, TrackBarClick,
                         ::testing::Values(PageStepCase{240, 290, 250},  // far right: one page
                                           PageStepCase{240, 243, 250},  // past the click
                                           PageStepCase{240, 210, 230},
                                           PageStepCase{285, 290, 290},  // stops at the end
                                           PageStepCase{214, 210, 210},
                                           PageStepCase{290, 290, 290},  // on the slider
                                           PageStepCase{240, 240, 240}));

}  // namespace
