// Load, Send and the test messages: what the window does before an
// exchange, the port it opens, and its answers to the exchange engine's
// questions on the way (the engine does the talking, the retry cycle and
// the port).
#include "device/readout.h"
#include "device/test_messages.h"
#include "device/write_message.h"
#include "texts/language_texts.h"
#include "model/main_model.h"
#include "model/status_texts.h"
#include "model/text_bytes.h"
#include "ports/com_numbers.h"
#include "texts/port_trouble_texts.h"
#include "session/readout_snapshot.h"

namespace ro400 {

using exchange::NextStep;
using exchange::Road;

// The engine's questions go to the handlers below.
class MainModel::EngineQuestions final : public exchange::RoadClient {
public:
    explicit EngineQuestions(MainModel& model) : model_(model) {}
    bool tryBegins(exchange::Road road) override { return model_.tryBegins(road); }
    std::string portForTry() override { return model_.selectedDevice(); }
    bool openFailed(const exchange::OpenResult& result) override
    {
        // The try goes on as one without answer.
        model_.openFailed(result);
        return true;
    }
    exchange::NextStep identified(const Identification& id, exchange::Road road) override
    {
        return model_.identified(id, road);
    }
    bool readoutReceived(const Bytes& reply) override { return model_.readoutReceived(reply); }
    void writeAnswered(const Bytes& /*reply*/, bool acknowledged) override
    {
        model_.writeAnswered(acknowledged);
    }
    void communicationFailing() override { model_.communicationFailing(); }

private:
    MainModel& model_;
};

std::unique_ptr<exchange::RoadClient> MainModel::questionsFor(MainModel& model)
{
    return std::make_unique<EngineQuestions>(model);
}

// ---- The selected port ----

void MainModel::selectPort(int index)
{
    ControlState& comport = controls_.edit("comport");
    comport.selected = index >= 0 && index < int(comport.items.size()) ? index : -1;
}

std::string MainModel::selectedDevice()
{
    // Afresh at every opening; without a selection the last port is kept.
    const int index = control("comport").selected;
    if (index >= 0) {
        const int comNumber = index + kFirstComNumber;
        state_.port_name = environment_.ports ? environment_.ports->deviceOf(comNumber)
                                              : "COM" + std::to_string(comNumber);
    }
    return state_.port_name;
}

// ---- Load, Send, the test messages ----

void MainModel::laden()
{
    state_.load_mode = 1;
    for (const char* field : {"bst", "pgood", "uab", "umin", "umax"})
        setText(field, "");
    hideAllWarningMarks();
    // A pending clear must not hit the new exchange's messages.
    setTimer("Timer3", false, 5000);
    setLabel("modell", "");
    setLabel("sw", "");
    engine_.start(Road::Load);
}

void MainModel::senden()
{
    state_.load_mode = 0;
    setTimer("Timer3", false, 5000);
    engine_.start(Road::Send);
}

void MainModel::sendestring()
{
    engine_.sendUnanswered(textTestMessage(utf8ToLatin1(control("fehler4").text)));
}

void MainModel::sendefehler()
{
    const ByteTestMessage message = byteTestMessage(utf8ToLatin1(control("fehler1").text),
                                                    utf8ToLatin1(control("fehler3").text));
    setLabel("fehler2", message.echo);
    setShown("fehler2", true);
    engine_.sendUnanswered(message.bytes);
}

// ---- The identification exchange (sende_ff) ----

bool MainModel::tryBegins(Road road)
{
    setLabel("Label9", "");
    setColour("Label9", TextColour::WindowText);
    setShown("Label9", false);
    state_.input_error = 0;
    openTrouble_.reset();
    if (road == Road::Send) {
        check_befor_senden();
        if (state_.input_error == 1) {
            showStatus(kFillAllFields, TextColour::Red);
            return false;
        }
    }
    return true;
}

void MainModel::openFailed(const exchange::OpenResult& result)
{
    // The last try's trouble, if the cycle ends on it, is what the status
    // line names.
    openTrouble_ = result;
}

NextStep MainModel::identified(const Identification& id, Road road)
{
    const bool loading = road != Road::Send;
    const session::IdentificationEffect effect = session::identificationEffect(
        id, state_.voltage_system, state_.config_present == 1, loading);
    setUpLineMonitor(effect.lineMonitor);
    if (effect.outputFixed)
        setUpFixedOutput(effect);
    else
        setUpAdjustableOutput();
    showDesignation(effect);
    state_.voltage_system = static_cast<std::int16_t>(effect.voltageSystem);

    if (loading)
        return NextStep::readOut();
    if (effect.refused)
        return NextStep::refuse();
    // The identification may have changed the line monitor and the mains
    // system, which decide the limit checks.
    check_befor_senden();
    if (state_.input_error != 0)
        return NextStep::refuse();
    return NextStep::write(sende_daten());
}

void MainModel::setUpLineMonitor(bool present)
{
    // Its limits and its sixteen signal boxes.
    state_.line_monitor_present = present ? 1 : 0;
    setLabel("Label8", inSelectedLanguage(present ? kLineMonitorIntegrated : kWithoutLineMonitor));
    setShown("Label8", true);
    setShown("umin", present);
    setShown("umax", present);
    for (const SignalBox& box : kSignalBoxes) {
        if (box.lineMonitorRow)
            setEnabled(box.name, present);
    }
}

void MainModel::showOutputVariant(bool fixed)
{
    ControlState& track = controls_.edit("TrackBar1");
    track.enabled = !fixed;
    track.sliderShown = !fixed;
    const TextColour colour = fixed ? TextColour::Grey : TextColour::WindowText;
    setColour("Uout", colour);
    setColour("uout_text", colour);
}

void MainModel::setUpAdjustableOutput()
{
    setColour("Label9", TextColour::WindowText);
    setShown("Label9", true);
    showOutputVariant(false);
    state_.output_fixed = 0;
}

void MainModel::setUpFixedOutput(const session::IdentificationEffect& effect)
{
    state_.output_fixed = -1;
    showOutputVariant(true);
    rebuildFusItems(inSelectedLanguage(kFusItemsLowerCase.constantCurrent),
                    inSelectedLanguage(kFusItemsLowerCase.hiccup));
    if (!effect.reportedSystem)
        return;
    if (effect.refused) {
        setText("umin", "");
        setText("umax", "");
        setShown("umin_warnung", true);
        setShown("umax_warnung", true);
        showStatus(mainsRefusalText(*effect.reportedSystem), TextColour::Red);
    } else {
        showStatus(mainsSystemText(*effect.reportedSystem), TextColour::WindowText);
    }
}

void MainModel::showDesignation(const session::IdentificationEffect& effect)
{
    // The status line keeps the colour and visibility set before.
    if (effect.model.empty())
        return;
    setLabel("modell", effect.model);
    setLabel("Label9", effect.statusDesignation);
}

// ---- The read-out (laden_ausfuehren) ----

bool MainModel::readoutReceived(const Bytes& reply)
{
    setLabel("b1", std::to_string(reply.size()));
    if (!isReadoutReply(reply)) {
        setLabel("Label9", "");
        return false;
    }
    return laden_ausfuehren(reply);
}

bool MainModel::laden_ausfuehren(const Bytes& reply)
{
    const std::optional<Readout> r =
        decodeReadout(reply, state_.line_monitor_present == 1, state_.voltage_system);
    if (!r)
        return false;  // the retry cycle goes on; no field changes

    const ConfigSnapshot s =
        session::snapshotFromReadout(*r, snapshot(), environment_.decimalSeparator);
    setText("bst", s.bst);
    setText("uab", s.uab);
    selectFus(s.fusIndex);
    setShown("uab", s.fusIndex == 0);
    setShown("ueabzeit_text", s.fusIndex == 0);
    controls_.edit("prog").tick = s.prog == Tick::Ticked ? Tick::Ticked : Tick::Unticked;
    // Unchanged when the read-out carries no power-good value.
    setText("pgood", s.pgood);

    for (int i = 0; i < kSignalBoxCount; ++i)
        controls_.edit(kSignalBoxes[i].name).tick = s.boxes[i] ? Tick::Ticked : Tick::Unticked;
    setEnabled("spg1", s.spgEnabled);
    setEnabled("spg4", s.spgEnabled);

    if (state_.line_monitor_present == 1) {
        for (const char* name : {"umin", "umax", "min_uin_text", "max_uin_text"})
            setShown(name, true);
        setText("umin", s.umin);
        setText("umax", s.umax);
    }
    if (r->outputVoltage) {
        setLabel("Uout", r->outputVoltage->text);
        // A real change of the track bar runs TrackBar1Change, which writes
        // Uout in its own form.
        setTrackBar(s.trackBar);
    }
    if (r->sw)
        setLabel("sw", *r->sw);

    hideAllWarningMarks();
    // A value longer than its field is refused like a typed one (emptied
    // above). A hidden field (uab in the second over-current mode) shows no
    // mark, as fusChange keeps it.
    for (const session::CheckedField field : session::overlongReadoutFields(*r)) {
        const char* name = field == session::CheckedField::Bst ? "bst" : "uab";
        const char* mark = field == session::CheckedField::Bst ? "bst_warnung" : "fus_warnung";
        if (control(name).shown)
            setShown(mark, true);
        state_.input_error = 1;
    }
    setTimer("Timer3", true, 5000);
    return true;
}

// ---- The write (sende_daten) ----

Bytes MainModel::sende_daten()
{
    const WriteMessage message =
        encodeWriteMessage(snapshot(), state_.voltage_system, state_.line_monitor_present == 1);
    // Diagnostic copies below the visible area: the signal bytes and the
    // set value.
    const char* const diagnostics[] = {"b1", "b2", "b3", "b4"};
    for (int i = 0; i < 4; ++i)
        setLabel(diagnostics[i], std::to_string(message[7 + i]));
    setLabel("b5", std::to_string(message[15]));
    return Bytes(message.begin(), message.end());
}

void MainModel::writeAnswered(bool acknowledged)
{
    if (!acknowledged)
        return;  // the retry cycle repeats the Send
    showStatus(kTransmissionSuccessful, TextColour::Black);
    setTimer("Timer3", true, timer3_.intervalMs);
}

void MainModel::communicationFailing()
{
    setTimer("Timer3", false, timer3_.intervalMs);
    // A port that could not be opened is no silent supply: the status line
    // names the device, the cause and its fix. The cause goes on a line
    // of its own, the fix below it.
    if (openTrouble_)
        showStatusText(portTroubleText(*openTrouble_, state_.port_name, ":\r"), TextColour::Red);
    else
        showStatus(kCommunicationFailing, TextColour::Red);
    adapterOfferedBy_.clear();
    if (openTrouble_ && openTrouble_->trouble == exchange::OpenTrouble::NotGranted)
        adapterOfferedBy_ = control("Label9").text;
}

bool MainModel::offersAdapterChoice() const
{
    const ControlState& status = control("Label9");
    return !adapterOfferedBy_.empty() && status.shown && status.text == adapterOfferedBy_;
}

}  // namespace ro400
