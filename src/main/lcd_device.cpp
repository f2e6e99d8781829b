// The exchanges with the supply: identification, read-out, write. The bytes
// are read and built by the device codecs; this file only moves values
// between them and the controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "device/identification.h"
#include "device/readout.h"
#include "device/write_message.h"
#include "model/language_texts.h"
#include "main/lcd.h"
#include "model/status_texts.h"
#include "session/identification_effect.h"
#include "session/readout_snapshot.h"
#include "widgets/track_bar.h"
#include "ui_lcd.h"

namespace ro400 {

namespace {

// The user's decimal separator for the power-good value; a comma where the
// locale's separator is not a single plain character.
char localeDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 0x80 ? char(point[0].unicode()) : ',';
}

// Enables the retry cycle; enabling a running cycle leaves its rhythm alone.
void enableRetry(QTimer* timer)
{
    if (!timer->isActive())
        timer->start();
}

}  // namespace

void Tlcd::laden()
{
    load_mode = 1;
    for (QLineEdit* field : {ui->bst, ui->pgood, ui->uab, ui->umin, ui->umax})
        setFieldText(field, QString());
    hideWarningMarks(kAllCheckedFields);
    Timer3->setInterval(5000);
    Timer3->stop();
    ui->modell->clear();
    ui->sw->clear();
    sende_ff();
}

void Tlcd::senden()
{
    load_mode = 0;
    Timer3->setInterval(5000);
    Timer3->stop();
    sende_ff();
}

void Tlcd::sende_ff()
{
    ui->Label9->clear();
    setTextColour(ui->Label9, TextColour::WindowText);
    ui->Label9->hide();
    input_error = 0;

    if (load_mode == 0) {
        check_befor_senden();
        if (input_error == 1) {
            showStatus(kFillAllFields, TextColour::Red);
            port_schliessen();
            return;
        }
    }

    device_reply.clear();
    port_schliessen();
    port_oeffnen();
    device_reply = sende_empfange(kIdentificationRequest);

    const std::optional<Identification> id = decodeIdentification(device_reply);
    if (!id) {
        port_schliessen();
        enableRetry(Timer1);
        return;
    }
    const session::IdentificationEffect effect =
        session::identificationEffect(*id, voltage_system, config_present == 1, load_mode == 1);
    setUpLineMonitor(effect.lineMonitor);
    if (effect.outputFixed)
        setUpFixedOutput(effect);
    else
        setUpAdjustableOutput();
    showDesignation(effect);
    voltage_system = static_cast<std::int16_t>(effect.voltageSystem);

    if (load_mode == 1) {
        requestReadout();
    } else if (!effect.refused) {
        // The identification may have changed the line monitor and the
        // mains system, which decide the limit checks.
        check_befor_senden();
        if (input_error == 0)
            sende_daten();
    }
    port_schliessen();
}

void Tlcd::setUpLineMonitor(bool present)
{
    // Its limits and its sixteen signal boxes.
    line_monitor_present = present ? 1 : 0;
    ui->Label8->setText(inSelectedLanguage(present ? kLineMonitorIntegrated : kWithoutLineMonitor));
    ui->Label8->show();
    ui->umin->setVisible(present);
    ui->umax->setVisible(present);
    for (int i = 0; i < kSignalBoxCount; ++i) {
        if (kSignalBoxes[i].lineMonitorRow)
            signalBox(i)->setEnabled(present);
    }
}

void Tlcd::showOutputVariant(bool fixed)
{
    ui->TrackBar1->setEnabled(!fixed);
    ui->TrackBar1->setSliderVisible(!fixed);
    const TextColour colour = fixed ? TextColour::Grey : TextColour::WindowText;
    setTextColour(ui->Uout, colour);
    setTextColour(ui->uout_text, colour);
}

void Tlcd::setUpAdjustableOutput()
{
    setTextColour(ui->Label9, TextColour::WindowText);
    ui->Label9->show();
    showOutputVariant(false);
    output_fixed = 0;
}

void Tlcd::setUpFixedOutput(const session::IdentificationEffect& effect)
{
    output_fixed = -1;
    showOutputVariant(true);
    rebuildFusItems(inSelectedLanguage(kFusItemsLowerCase.constantCurrent),
                    inSelectedLanguage(kFusItemsLowerCase.hiccup));
    if (!effect.reportedSystem)
        return;
    if (effect.refused) {
        setFieldText(ui->umin, QString());
        setFieldText(ui->umax, QString());
        ui->umin_warnung->show();
        ui->umax_warnung->show();
        showStatus(mainsRefusalText(*effect.reportedSystem), TextColour::Red);
    } else {
        showStatus(mainsSystemText(*effect.reportedSystem), TextColour::WindowText);
    }
}

void Tlcd::showDesignation(const session::IdentificationEffect& effect)
{
    // The status line keeps the colour and visibility set before.
    if (effect.model.empty())
        return;
    ui->modell->setText(QString::fromStdString(effect.model));
    ui->Label9->setText(QString::fromStdString(effect.statusDesignation));
    ui->Label9->adjustSize();
}

void Tlcd::requestReadout()
{
    device_reply.clear();
    device_reply = sende_empfange(kReadoutRequest);
    port_schliessen();
    ui->b1->setText(QString::number(qulonglong(device_reply.size())));
    if (isReadoutReply(device_reply)) {
        laden_ausfuehren();
    } else {
        enableRetry(Timer1);
        ui->Label9->clear();
    }
}

void Tlcd::laden_ausfuehren()
{
    const std::optional<Readout> r =
        decodeReadout(device_reply, line_monitor_present == 1, voltage_system);
    if (!r) {
        enableRetry(Timer1);
        return;
    }

    Timer1->stop();
    Timer1->setInterval(250);
    retry_count = 0;

    const ConfigSnapshot s = session::snapshotFromReadout(*r, snapshot(), localeDecimalSeparator());
    setFieldText(ui->bst, QString::fromStdString(s.bst));
    setFieldText(ui->uab, QString::fromStdString(s.uab));
    ui->fus->setCurrentIndex(s.fusIndex);
    ui->uab->setVisible(s.fusIndex == 0);
    ui->ueabzeit_text->setVisible(s.fusIndex == 0);
    ui->prog->setCheckState(s.prog == Tick::Ticked ? Qt::Checked : Qt::Unchecked);
    // Unchanged when the read-out carries no power-good value.
    setFieldText(ui->pgood, QString::fromStdString(s.pgood));

    for (int i = 0; i < kSignalBoxCount; ++i)
        signalBox(i)->setChecked(s.boxes[i]);
    ui->spg1->setEnabled(s.spgEnabled);
    ui->spg4->setEnabled(s.spgEnabled);

    if (line_monitor_present == 1) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui->umin, ui->umax, ui->min_uin_text,
                                                          ui->max_uin_text})
            w->show();
        setFieldText(ui->umin, QString::fromStdString(s.umin));
        setFieldText(ui->umax, QString::fromStdString(s.umax));
    }
    if (r->outputVoltage) {
        ui->Uout->setText(QString::fromStdString(r->outputVoltage->text));
        // A real change of the track bar runs TrackBar1Change, which writes
        // Uout in its own form.
        ui->TrackBar1->setValue(s.trackBar);
    }
    if (r->sw)
        ui->sw->setText(QString::fromStdString(*r->sw));

    hideWarningMarks(kAllCheckedFields);
    // A value longer than its field is refused like a typed one (emptied
    // above). A hidden field (uab in the second over-current mode) shows no
    // mark, as fusChange keeps it.
    for (const session::CheckedField field : session::overlongReadoutFields(*r)) {
        const CheckedControls controls = controlsOf(field);
        if (!controls.field->isHidden())
            controls.mark->show();
        input_error = 1;
    }
    Timer3->setInterval(5000);
    Timer3->start();
}

void Tlcd::sende_daten()
{
    const WriteMessage message =
        encodeWriteMessage(snapshot(), voltage_system, line_monitor_present == 1);

    // Diagnostic copies below the visible area: the signal bytes and the
    // set value.
    QLineEdit* const diagnostics[] = {ui->b1, ui->b2, ui->b3, ui->b4};
    for (int i = 0; i < 4; ++i)
        diagnostics[i]->setText(QString::number(message[7 + i]));
    ui->b5->setText(QString::number(message[15]));

    device_reply.clear();
    device_reply = sende_empfange(Bytes(message.begin(), message.end()));

    if (isWriteAcknowledged(device_reply)) {
        showStatus(kTransmissionSuccessful, TextColour::Black);
        Timer1->stop();
        Timer1->setInterval(250);
        retry_count = 0;
        Timer3->start();
    } else {
        enableRetry(Timer1);
    }
}

}  // namespace ro400
