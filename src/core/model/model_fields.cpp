// Field edits and their checks, the over-current visibility, the
// output-voltage display and the factory settings. The rules are in the
// parameter library; these handlers apply its verdicts to the controls.
#include <algorithm>

#include "model/main_model.h"
#include "model/track_bar_range.h"
#include "params/factory_settings.h"
#include "params/output_voltage_text.h"

namespace ro400 {

namespace {

// Pairs a checked field with the edit that holds its text and its warning mark.
struct CheckedControls {
    const char* field;  // nullptr: the over-current list, never emptied
    const char* mark;
};

// Maps every enumerator; a value outside them falls through to an empty pair.
CheckedControls controlsOf(session::CheckedField field)
{
    switch (field) {
    case session::CheckedField::Bst: return {"bst", "bst_warnung"};
    case session::CheckedField::Pgood: return {"pgood", "pgood_warnung"};
    case session::CheckedField::Fus: return {nullptr, "fus0_warnung"};
    case session::CheckedField::Uab: return {"uab", "fus_warnung"};
    case session::CheckedField::Umin: return {"umin", "umin_warnung"};
    case session::CheckedField::Umax: return {"umax", "umax_warnung"};
    }
    return {};
}

}  // namespace

// ---- Edits ----

void MainModel::setText(std::string_view name, std::string text)
{
    ControlState& control = controls_.edit(name);
    // An unchanged text is no change and runs no check.
    if (control.text == text)
        return;
    control.text = std::move(text);
    // Only these five names run a check, and uab's check is check_fus. Any other name only takes
    // the text.
    if (name == "bst")
        check_bst();
    else if (name == "pgood")
        check_pgood();
    else if (name == "uab")
        check_fus();
    else if (name == "umin")
        check_umin();
    else if (name == "umax")
        check_umax();
}

void MainModel::setTick(std::string_view name, Tick tick)
{
    controls_.edit(name).tick = tick;
}

void MainModel::enableControl(std::string_view name, bool enabled)
{
    setEnabled(name, enabled);
}

void MainModel::selectFus(int index)
{
    ControlState& fus = controls_.edit("fus");
    // Anything below -1 or past the last item becomes -1, no selection; with two items, 2 becomes
    // -1. fusChange runs only on a real change, so re-selecting the current item leaves uab's
    // visibility as it was.
    if (index >= int(fus.items.size()) || index < -1)
        index = -1;
    if (fus.selected == index)
        return;
    fus.selected = index;
    fusChange();
}

void MainModel::setTrackBar(int position)
{
    ControlState& track = controls_.edit("TrackBar1");
    // Kept within kTrackBarRange; Uout is rewritten only when the kept position differs from the
    // current one.
    const int kept = std::clamp(position, kTrackBarRange.minimum, kTrackBarRange.maximum);
    if (track.position == kept)
        return;
    track.position = kept;
    TrackBar1Change();
}

// ---- Edit-time checks ----

void MainModel::applyFilter(const FilterVerdict& verdict, std::string_view field,
                            std::string_view mark)
{
    // Only ever raises input_error; tryBegins and check_befor_senden reset it.
    if (verdict.setsInputError)
        state_.input_error = 1;
    switch (verdict.action) {
    case FilterAction::None: break;
    case FilterAction::HideMark: setShown(mark, false); break;
    case FilterAction::ShowMark: setShown(mark, true); break;
    case FilterAction::EmptyAndShowMark:
        // Emptying runs the field's check again, nested, before this goes on.
        setText(field, "");
        // Shown after the nested check, so the mark ends up visible whatever the check of the
        // empty text decided.
        setShown(mark, true);
        break;
    }
}

void MainModel::check_bst()
{
    // Six digits at most for bst, three for uab, umin and umax.
    applyFilter(digitFilter(control("bst").text, 6), "bst", "bst_warnung");
}

void MainModel::check_pgood()
{
    applyFilter(pgoodFilter(control("pgood").text), "pgood", "pgood_warnung");
}

void MainModel::check_fus()
{
    applyFilter(digitFilter(control("uab").text, 3), "uab", "fus_warnung");
}

void MainModel::check_umin()
{
    applyFilter(digitFilter(control("umin").text, 3), "umin", "umin_warnung");
}

void MainModel::check_umax()
{
    applyFilter(digitFilter(control("umax").text, 3), "umax", "umax_warnung");
}

void MainModel::fusChange()
{
    // The switch-off time only matters in constant-current mode; a hidden
    // uab keeps its text and is still sent.
    const bool secondMode = control("fus").selected == 1;
    // uab and its caption go by the second item only, so no selection (-1) shows them as the first
    // item does.
    setShown("uab", !secondMode);
    setShown("ueabzeit_text", !secondMode);
    if (secondMode)
        setShown("fus_warnung", false);
}

void MainModel::TrackBar1Change()
{
    setLabel("Uout", outputVoltageText(control("TrackBar1").position));
}

// ---- The complete check ----

void MainModel::check_befor_senden()
{
    // Reset first, so only this check and the nested checks that emptying starts can raise it.
    state_.input_error = 0;
    // The verdicts come from one snapshot taken before any field is emptied, so emptying a field
    // does not alter the verdicts applied after it.
    const auto verdicts =
        session::completeCheck(snapshot(), state_.voltage_system, state_.line_monitor_present == 1);
    // Applied group by group in a fixed order; without a line monitor, the umin and umax verdicts
    // are ignored, marks included.
    applyVerdicts(verdicts, {session::CheckedField::Bst});
    applyVerdicts(verdicts, {session::CheckedField::Pgood});  // check_pgood_ende
    applyVerdicts(verdicts, {session::CheckedField::Uab, session::CheckedField::Fus});
    if (state_.line_monitor_present == 1) {
        applyVerdicts(verdicts, {session::CheckedField::Umin});  // check_umin_ende
        applyVerdicts(verdicts, {session::CheckedField::Umax});  // check_umax_ende
    }
}

void MainModel::applyVerdicts(const std::vector<session::FieldVerdict>& verdicts,
                              std::initializer_list<session::CheckedField> fields)
{
    for (const session::FieldVerdict& v : verdicts) {
        // Verdicts for fields outside the group are skipped; a field listed twice in verdicts is
        // applied twice.
        if (std::find(fields.begin(), fields.end(), v.field) == fields.end())
            continue;
        if (v.refused)
            state_.input_error = 1;
        const CheckedControls c = controlsOf(v.field);
        switch (v.mark) {
        case session::MarkAction::Keep: break;
        case session::MarkAction::Hide: setShown(c.mark, false); break;
        case session::MarkAction::Show: setShown(c.mark, true); break;
        case session::MarkAction::EmptyAndShow:
            // Emptying runs the field's own check again, nested.
            setText(c.field, "");
            setShown(c.mark, true);
            break;
        }
    }
}

void MainModel::hideWarningMarks(std::initializer_list<session::CheckedField> fields)
{
    for (const session::CheckedField field : fields)
        setShown(controlsOf(field).mark, false);
}

void MainModel::hideAllWarningMarks()
{
    hideWarningMarks({session::CheckedField::Bst, session::CheckedField::Pgood,
                      session::CheckedField::Fus, session::CheckedField::Uab,
                      session::CheckedField::Umin, session::CheckedField::Umax});
}

// ---- Factory settings ----

void MainModel::ladezelko()
{
    // The separator is passed as a one-character view over the member, which lives as long as the
    // model.
    const FactorySettings f = factorySettings(
        state_.voltage_system, std::string_view(&environment_.decimalSeparator, 1));
    // Each setText runs its field's check on the factory value; the marks this may show are hidden
    // again at the end.
    setText("bst", f.bst);
    setText("pgood", f.pgood);
    setText("uab", f.uab);
    selectFus(f.fusIndex);
    // Shown whatever the fusChange run by selectFus decided, so in the second mode too.
    setShown("uab", true);
    setShown("ueabzeit_text", true);
    // Set even without a line monitor, when these fields are hidden.
    setText("umin", f.umin);
    setText("umax", f.umax);

    for (int i = 0; i < kSignalBoxCount; ++i)
        controls_.edit(kSignalBoxes[i].name).tick = f.boxes[i] ? Tick::Ticked : Tick::Unticked;
    setEnabled("spg1", f.spgEnabled);
    setEnabled("spg4", f.spgEnabled);

    // Whole volts first; moving the track bar rewrites it with its
    // tenths, an unmoved track bar leaves "24 Vdc".
    setLabel("Uout", wholeVoltsText(f.trackBar / 10));
    setTrackBar(f.trackBar);
    // Here only Ticked or Unticked; the start-up Grey is gone.
    controls_.edit("prog").tick = f.prog ? Tick::Ticked : Tick::Unticked;
    // Hidden with its text kept, unlike Timer3Timer, which also empties it.
    setShown("Label9", false);
    // identified() reads this as a configuration being present.
    state_.config_present = 1;

    hideAllWarningMarks();
}

}  // namespace ro400
