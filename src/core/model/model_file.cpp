// Saving and opening configuration files, on their bytes: the lines are
// built and read by the file codec; every field written runs its check as
// the user's edit does.
#include "texts/language_texts.h"
#include "model/main_model.h"
#include "model/status_texts.h"
#include "model/text_bytes.h"

namespace ro400 {

bool MainModel::save()
{
    check_befor_senden();
    if (state_.input_error == 1) {
        showStatus(kFillAllFields, TextColour::Red);
        return false;
    }
    setShown("Label9", false);
    return true;
}

std::string MainModel::configFileBytes() const
{
    return configFileText(encodeConfigLines(snapshot()));
}

void MainModel::openFile(std::string_view bytes) { openLines(splitConfigLines(bytes)); }

void MainModel::openLines(const ConfigFileLines& lines)
{
    // The file's characters are single bytes.
    setText("fehler4", latin1ToUtf8(lines[0]));

    const DecodedConfigFile d = decodeConfigLines(
        lines, {state_.line_monitor_present != 0, state_.output_fixed != 0});
    if (d.frameCorrect) {
        applyFileFields(d);
        // The second item is named the fuse mode here; the next language
        // switch names it by the output variant.
        rebuildFusItems(inSelectedLanguage(kFusItemsLowerCase.constantCurrent),
                        inSelectedLanguage(kFusItemsLowerCase.fuseMode));
        applyFileSignalBytes(d);
    }
    if (d.correct)
        state_.config_present = 1;
    else
        clearAfterIncorrectFile();
}

void MainModel::applyFileFields(const DecodedConfigFile& d)
{
    if (d.bst)
        setText("bst", latin1ToUtf8(*d.bst));
    if (d.pgood)
        setText("pgood", latin1ToUtf8(*d.pgood));
    if (d.uab)
        setText("uab", latin1ToUtf8(*d.uab));
    if (d.lineMonitorPresent) {
        state_.line_monitor_present = *d.lineMonitorPresent ? 1 : 0;
        setLabel("Label8", inSelectedLanguage(state_.line_monitor_present
                                                  ? kLineMonitorIntegrated
                                                  : kLineMonitorNotIntegrated));
        setShown("Label8", true);
    }
    if (d.outputFixed) {
        state_.output_fixed = *d.outputFixed ? -1 : 0;
        if (state_.output_fixed != 0)
            showOutputVariant(true);
    }
    if (d.trackBar) {
        showOutputVariant(false);
        setTrackBar(*d.trackBar);
    }
    // The limits are in use only with a line monitor.
    setShown("umin", state_.line_monitor_present == 1);
    setShown("umax", state_.line_monitor_present == 1);
    if (d.umin)
        setText("umin", latin1ToUtf8(*d.umin));
    if (d.umax)
        setText("umax", latin1ToUtf8(*d.umax));
    if (d.prog)
        controls_.edit("prog").tick = *d.prog ? Tick::Ticked : Tick::Unticked;
    if (d.fusIndex) {
        selectFus(*d.fusIndex);
        setShown("uab", *d.fusIndex == 0);
        setShown("ueabzeit_text", *d.fusIndex == 0);
    }
}

void MainModel::applyFileSignalBytes(const DecodedConfigFile& d)
{
    for (int b = 0; b < int(d.signalBytes.size()); ++b) {
        if (!d.signalBytes[b])
            continue;
        const SignalByteTicks t = ticksForSignalByte(static_cast<SignalByte>(b), *d.signalBytes[b]);
        for (const auto& [index, ticked] : t.ticks)
            controls_.edit(kSignalBoxes[index].name).tick = ticked ? Tick::Ticked : Tick::Unticked;
        if (t.spgEnabled) {
            setEnabled("spg1", *t.spgEnabled);
            setEnabled("spg4", *t.spgEnabled);
        }
    }
}

void MainModel::clearAfterIncorrectFile()
{
    // Clears what a Send must not take from the file. What was decoded
    // elsewhere (uab, Label8, the track bar) stays.
    showStatus(kIncorrectFile, TextColour::Red);
    setText("bst", "");
    setText("pgood", "");
    selectFus(-1);
    setShown("uab", false);
    setShown("ueabzeit_text", false);
    state_.line_monitor_present = 0;
    state_.voltage_system = 400;
    // The mark of the over-current list stays as it was.
    hideWarningMarks({session::CheckedField::Bst, session::CheckedField::Pgood,
                      session::CheckedField::Uab, session::CheckedField::Umin,
                      session::CheckedField::Umax});
    for (const char* limit : {"umin", "umax"}) {
        setText(limit, "");
        setShown(limit, false);
    }
    for (const SignalBox& box : kSignalBoxes)
        controls_.edit(box.name).tick = Tick::Unticked;
    setEnabled("spg1", false);
    setEnabled("spg4", false);
    controls_.edit("prog").tick = Tick::Grey;
}

}  // namespace ro400
