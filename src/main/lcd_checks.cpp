// Field checks, output-voltage display and factory settings. The rules are
// in the parameter library; these handlers only move texts and verdicts
// between it and the controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "main/lcd.h"
#include "params/factory_settings.h"
#include "params/field_filters.h"
#include "params/output_voltage_text.h"
#include "params/send_checks.h"
#include "widgets/prog_check_box.h"
#include "widgets/track_bar.h"
#include "ui_lcd.h"

namespace ro400 {

namespace {

// Emptying a field runs its check again, nested, before this returns.
void applyFilter(const FilterVerdict& verdict, QLineEdit* field, QLabel* mark,
                 std::uint8_t& input_error)
{
    if (verdict.setsInputError)
        input_error = 1;
    switch (verdict.action) {
    case FilterAction::None:
        break;
    case FilterAction::HideMark:
        mark->hide();
        break;
    case FilterAction::ShowMark:
        mark->show();
        break;
    case FilterAction::EmptyAndShowMark:
        Tlcd::setFieldText(field, QString());
        mark->show();
        break;
    }
}

void digitCheck(QLineEdit* field, QLabel* mark, std::size_t maxLength, std::uint8_t& input_error)
{
    applyFilter(digitFilter(field->text().toStdString(), maxLength), field, mark, input_error);
}

void refuse(QLineEdit* field, QLabel* mark, std::uint8_t& input_error)
{
    Tlcd::setFieldText(field, QString());
    mark->show();
    input_error = 1;
}

void limitCheck(LimitVerdict verdict, QLineEdit* field, QLabel* mark, std::uint8_t& input_error)
{
    switch (verdict) {
    case LimitVerdict::NotChecked:
        break;
    case LimitVerdict::Accepted:
        mark->hide();
        break;
    case LimitVerdict::Refused:
        refuse(field, mark, input_error);
        break;
    }
}

}  // namespace

void Tlcd::check_bst()
{
    digitCheck(ui->bst, ui->bst_warnung, 6, input_error);
}

void Tlcd::check_pgood()
{
    applyFilter(pgoodFilter(ui->pgood->text().toStdString()), ui->pgood, ui->pgood_warnung,
                input_error);
}

void Tlcd::check_fus()
{
    digitCheck(ui->uab, ui->fus_warnung, 3, input_error);
}

void Tlcd::check_umin()
{
    digitCheck(ui->umin, ui->umin_warnung, 3, input_error);
}

void Tlcd::check_umax()
{
    digitCheck(ui->umax, ui->umax_warnung, 3, input_error);
}

void Tlcd::fusChange()
{
    // The switch-off time only matters in constant-current mode; a hidden
    // uab keeps its text and is still sent.
    const bool secondMode = ui->fus->currentIndex() == 1;
    ui->uab->setVisible(!secondMode);
    ui->ueabzeit_text->setVisible(!secondMode);
    if (secondMode)
        ui->fus_warnung->hide();
}

void Tlcd::TrackBar1Change()
{
    ui->Uout->setText(QString::fromStdString(outputVoltageText(ui->TrackBar1->value())));
}

void Tlcd::check_pgood_ende()
{
    if (pgoodAcceptedAtSend(ui->pgood->text().toStdString()))
        ui->pgood_warnung->hide();
    else
        refuse(ui->pgood, ui->pgood_warnung, input_error);
}

void Tlcd::check_umin_ende()
{
    limitCheck(uminAtSend(ui->umin->text().toStdString(), voltage_system), ui->umin,
               ui->umin_warnung, input_error);
}

void Tlcd::check_umax_ende()
{
    limitCheck(umaxAtSend(ui->umax->text().toStdString(), voltage_system), ui->umax,
               ui->umax_warnung, input_error);
}

void Tlcd::check_befor_senden()
{
    input_error = 0;
    if (ui->bst->text().isEmpty()) {
        input_error = 1;
        ui->bst_warnung->show();
    }
    check_pgood_ende();
    switch (ui->fus->currentIndex()) {
    case 0:
        if (ui->uab->text().isEmpty()) {
            input_error = 1;
            ui->fus_warnung->show();
        }
        ui->fus0_warnung->hide();
        break;
    case -1:
        input_error = 1;
        ui->fus0_warnung->show();
        if (ui->uab->text().isEmpty())
            ui->fus_warnung->show();
        break;
    default:
        // Second mode: an empty uab goes out as 0.
        break;
    }
    if (line_monitor_present == 1) {
        check_umin_ende();
        check_umax_ende();
    }
}

void Tlcd::ladezelko()
{
    const FactorySettings f =
        factorySettings(voltage_system, QLocale::system().decimalPoint().toStdString());

    setFieldText(ui->bst, QString::fromStdString(f.bst));
    setFieldText(ui->pgood, QString::fromStdString(f.pgood));
    setFieldText(ui->uab, QString::fromStdString(f.uab));
    ui->fus->setCurrentIndex(f.fusIndex);
    ui->uab->show();
    ui->ueabzeit_text->show();
    setFieldText(ui->umin, QString::fromStdString(f.umin));
    setFieldText(ui->umax, QString::fromStdString(f.umax));

    for (int i = 0; i < kSignalBoxCount; ++i)
        signalBox(i)->setChecked(f.boxes[i]);
    ui->spg1->setEnabled(f.spgEnabled);
    ui->spg4->setEnabled(f.spgEnabled);

    // Whole volts first; moving the track bar rewrites it with its tenths,
    // an unmoved track bar leaves "24 Vdc".
    ui->Uout->setText(QString::fromStdString(wholeVoltsText(f.trackBar / 10)));
    ui->TrackBar1->setValue(f.trackBar);
    ui->prog->setCheckState(f.prog ? Qt::Checked : Qt::Unchecked);
    ui->Label9->hide();
    config_present = 1;

    for (QLabel* mark : {ui->bst_warnung, ui->pgood_warnung, ui->fus_warnung, ui->fus0_warnung,
                         ui->umax_warnung, ui->umin_warnung})
        mark->hide();
}

}  // namespace ro400
