// Field checks, output-voltage display and factory settings. The rules are
// in the parameter library; these handlers only move texts and verdicts
// between it and the controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>

#include "main/lcd.h"
#include "params/factory_settings.h"
#include "params/field_filters.h"
#include "params/output_voltage_text.h"
#include "widgets/prog_check_box.h"
#include "widgets/track_bar.h"
#include "ui_lcd.h"

namespace ro400 {

namespace {

// Emptying a field runs its check again, nested, before this returns.
void applyFilter(const FilterVerdict& verdict, QLineEdit* field, QLabel* mark,
                 std::uint8_t& input_error)
{
    // The verdict can only raise input_error to 1, never clear it; check_befor_senden resets it to
    // 0 before a complete check.
    if (verdict.setsInputError)
        input_error = 1;
    switch (verdict.action) {
    case FilterAction::None: break;
    case FilterAction::HideMark: mark->hide(); break;
    case FilterAction::ShowMark: mark->show(); break;
    case FilterAction::EmptyAndShowMark:
        Tlcd::setFieldText(field, QString());
        mark->show();
        break;
    }
}

void digitCheck(QLineEdit* field, QLabel* mark, std::size_t maxLength, std::uint8_t& input_error)
{
    // Each check passes its own length limit: 6 digits for bst, 3 for uab, umin and umax.
    applyFilter(digitFilter(field->text().toStdString(), maxLength), field, mark, input_error);
}

}  // namespace

void Tlcd::check_bst() { digitCheck(ui->bst, ui->bst_warnung, 6, input_error); }

void Tlcd::check_pgood()
{
    applyFilter(pgoodFilter(ui->pgood->text().toStdString()), ui->pgood, ui->pgood_warnung,
                input_error);
}

// The uab text is checked, but the mark shown is fus_warnung, the same pairing controlsOf uses for
// Uab.
void Tlcd::check_fus() { digitCheck(ui->uab, ui->fus_warnung, 3, input_error); }

void Tlcd::check_umin() { digitCheck(ui->umin, ui->umin_warnung, 3, input_error); }

void Tlcd::check_umax() { digitCheck(ui->umax, ui->umax_warnung, 3, input_error); }

void Tlcd::fusChange()
{
    // The switch-off time only matters in constant-current mode; a hidden
    // uab keeps its text and is still sent.
    const bool secondMode = ui->fus->currentIndex() == 1;
    // Only index 1 hides uab and its caption; every other index shows them, including -1 with no
    // item selected.
    ui->uab->setVisible(!secondMode);
    ui->ueabzeit_text->setVisible(!secondMode);
    // The mark is only hidden here, never shown again when the mode switches back; a later field
    // check or complete check must show it.
    if (secondMode)
        ui->fus_warnung->hide();
}

void Tlcd::TrackBar1Change()
{
    // The track bar's value is in tenths of a volt, as ladezelko's f.trackBar / 10 shows.
    ui->Uout->setText(QString::fromStdString(outputVoltageText(ui->TrackBar1->value())));
}

void Tlcd::check_pgood_ende(const CompleteCheck& verdicts)
{
    applyVerdicts(verdicts, {session::CheckedField::Pgood});
}

void Tlcd::check_umin_ende(const CompleteCheck& verdicts)
{
    applyVerdicts(verdicts, {session::CheckedField::Umin});
}

void Tlcd::check_umax_ende(const CompleteCheck& verdicts)
{
    applyVerdicts(verdicts, {session::CheckedField::Umax});
}

void Tlcd::check_befor_senden()
{
    // Reset first, because applyVerdicts and the nested field checks only ever set input_error to
    // 1; without the reset, one old refusal would block every later send or save.
    input_error = 0;
    // The verdicts are computed once; each step below takes only its own fields from this list.
    const CompleteCheck verdicts =
        session::completeCheck(snapshot(), voltage_system, line_monitor_present == 1);
    applyVerdicts(verdicts, {session::CheckedField::Bst});
    check_pgood_ende(verdicts);
    applyVerdicts(verdicts, {session::CheckedField::Uab, session::CheckedField::Fus});
    // Without a line monitor, the Umin and Umax verdicts are never applied, so they neither move
    // marks nor count as errors.
    if (line_monitor_present == 1) {
        check_umin_ende(verdicts);
        check_umax_ende(verdicts);
    }
}

void Tlcd::applyVerdicts(const CompleteCheck& verdicts,
                         std::initializer_list<session::CheckedField> fields)
{
    // The loop runs over the verdicts, not the fields, so a listed field that has no verdict keeps
    // its mark as it was.
    for (const session::FieldVerdict& v : verdicts) {
        if (std::find(fields.begin(), fields.end(), v.field) == fields.end())
            continue;
        if (v.refused)
            input_error = 1;
        const CheckedControls controls = controlsOf(v.field);
        QLabel* const mark = controls.mark;
        switch (v.mark) {
        case session::MarkAction::Keep: break;
        case session::MarkAction::Hide: mark->hide(); break;
        case session::MarkAction::Show: mark->show(); break;
        case session::MarkAction::EmptyAndShow:
            // Emptying runs the field's own check again, nested.
            setFieldText(controls.field, QString());
            mark->show();
            break;
        }
    }
}

Tlcd::CheckedControls Tlcd::controlsOf(session::CheckedField field) const
{
    switch (field) {
    case session::CheckedField::Bst: return {ui->bst, ui->bst_warnung};
    case session::CheckedField::Pgood: return {ui->pgood, ui->pgood_warnung};
    // The over-current entry has no text field, only a mark.
    case session::CheckedField::Fus: return {nullptr, ui->fus0_warnung};  // a list, never emptied
    case session::CheckedField::Uab: return {ui->uab, ui->fus_warnung};
    case session::CheckedField::Umin: return {ui->umin, ui->umin_warnung};
    case session::CheckedField::Umax: return {ui->umax, ui->umax_warnung};
    }
    // Reached only for a value outside the six enumerators; both pointers are then null.
    return {};
}

void Tlcd::hideWarningMarks(const std::vector<session::CheckedField>& fields)
{
    // Only the marks are hidden; the fields' texts stay.
    for (const session::CheckedField field : fields)
        controlsOf(field).mark->hide();
}

void Tlcd::ladezelko()
{
    // The factory values depend on the mains system (400 until an identification or a file changes
    // it) and use the system's decimal separator.
    const FactorySettings f =
        factorySettings(voltage_system, QLocale::system().decimalPoint().toStdString());

    // Each setFieldText runs that field's check, which may show its mark; the hideWarningMarks
    // call at the end hides them all again.
    setFieldText(ui->bst, QString::fromStdString(f.bst));
    setFieldText(ui->pgood, QString::fromStdString(f.pgood));
    setFieldText(ui->uab, QString::fromStdString(f.uab));
    ui->fus->setCurrentIndex(f.fusIndex);
    ui->uab->show();
    ui->ueabzeit_text->show();
    setFieldText(ui->umin, QString::fromStdString(f.umin));
    setFieldText(ui->umax, QString::fromStdString(f.umax));

    // The boxes are matched to f.boxes by index in kSignalBoxes.
    for (int i = 0; i < kSignalBoxCount; ++i)
        signalBox(i)->setChecked(f.boxes[i]);
    ui->spg1->setEnabled(f.spgEnabled);
    ui->spg4->setEnabled(f.spgEnabled);

    // Whole volts first; moving the track bar rewrites it with its tenths,
    // an unmoved track bar leaves "24 Vdc".
    ui->Uout->setText(QString::fromStdString(wholeVoltsText(f.trackBar / 10)));
    // A value of 245, for example, first writes wholeVoltsText(24), and then the track bar's
    // change handler writes the tenths if the value actually changed.
    ui->TrackBar1->setValue(f.trackBar);
    ui->prog->setCheckState(f.prog ? Qt::Checked : Qt::Unchecked);
    ui->Label9->hide();
    // sende_ff passes this flag to identificationEffect.
    config_present = 1;

    // This runs last, so that it also hides the marks the nested checks above may have shown.
    hideWarningMarks(kAllCheckedFields);
}

}  // namespace ro400
