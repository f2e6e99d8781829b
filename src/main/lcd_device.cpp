// The exchanges with the supply: identification, read-out, write. The bytes
// are read and built by the device codecs; this file only moves values
// between them and the controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "device_texts.h"
#include "identification.h"
#include "lcd.h"
#include "readout.h"
#include "runtime_flags.h"
#include "track_bar.h"
#include "ui_lcd.h"
#include "write_message.h"

namespace ro400 {

namespace {

Bytes toBytes(const QByteArray& raw)
{
    return Bytes(raw.begin(), raw.end());
}

template <typename Container>
QByteArray toByteArray(const Container& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

QString text(TextPair pair)
{
    return QString::fromUtf8(englishActive() ? pair.english : pair.german);
}

// The user's decimal separator for the power-good value; a comma where the
// locale's separator is not a single plain character.
char localeDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 0x80 ? char(point[0].unicode()) : ',';
}

// A decoded value with more digits than its field holds (packed digits
// above 9) is refused like a typed one: emptied and marked, so Save and Send
// refuse it instead of keeping a cut-down number. A hidden field (uab in
// the second over-current mode) shows no mark, as fusChange keeps it.
void refuseIfLongerThan(int length, QLineEdit* field, QLabel* mark, std::uint8_t& input_error)
{
    if (field->text().size() <= length)
        return;
    Tlcd::setFieldText(field, QString());
    if (!field->isHidden())
        mark->show();
    input_error = 1;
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
    for (QLabel* mark : {ui->bst_warnung, ui->pgood_warnung, ui->fus_warnung, ui->fus0_warnung,
                         ui->umin_warnung, ui->umax_warnung})
        mark->hide();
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
            showStatus(kFillAllFields.german, kFillAllFields.english, TextColour::Red);
            port_schliessen();
            return;
        }
    }

    bool system_refused = false;
    device_reply.clear();
    port_schliessen();
    port_oeffnen();
    device_reply = sende_empfange(toByteArray(kIdentificationRequest));

    const std::optional<Identification> id = decodeIdentification(toBytes(device_reply));
    if (!id) {
        port_schliessen();
        enableRetry(Timer1);
        return;
    }

    // Line monitor: its limits and its sixteen signal boxes.
    line_monitor_present = id->lineMonitor ? 1 : 0;
    ui->Label8->setText(text(id->lineMonitor ? kLineMonitorIntegrated : kWithoutLineMonitor));
    ui->Label8->show();
    ui->umin->setVisible(id->lineMonitor);
    ui->umax->setVisible(id->lineMonitor);
    for (int i = 0; i < kSignalBoxCount; ++i) {
        if (kSignalBoxes[i].lineMonitorRow)
            signalBox(i)->setEnabled(id->lineMonitor);
    }

    if (id->adjustable) {
        setTextColour(ui->Label9, TextColour::WindowText);
        ui->Label9->show();
        ui->TrackBar1->setEnabled(true);
        ui->TrackBar1->setSliderVisible(true);
        setTextColour(ui->Uout, TextColour::WindowText);
        setTextColour(ui->uout_text, TextColour::WindowText);
        output_fixed = 0;
    } else {
        output_fixed = -1;
        ui->TrackBar1->setEnabled(false);
        ui->TrackBar1->setSliderVisible(false);
        setTextColour(ui->Uout, TextColour::Grey);
        setTextColour(ui->uout_text, TextColour::Grey);
        rebuildFusItems(text(kFusConstantCurrent), text(kFusHiccup));

        if (id->systemReported) {
            const int reported = id->reportedSystem;
            if (refusesMainsSystem(*id, voltage_system, config_present == 1, load_mode == 1)) {
                setFieldText(ui->umin, QString());
                setFieldText(ui->umax, QString());
                ui->umin_warnung->show();
                ui->umax_warnung->show();
                const TextPair refusal = mainsRefusalText(reported);
                showStatus(refusal.german, refusal.english, TextColour::Red);
                system_refused = true;
            } else {
                const TextPair system = mainsSystemText(reported);
                showStatus(system.german, system.english, TextColour::WindowText);
            }
            voltage_system = static_cast<std::int16_t>(reported);
        }
    }

    // Model designation; the status line keeps the colour and visibility
    // set above.
    if (id->currentRating != 0) {
        ui->modell->setText(QString::fromStdString(modelDesignation(*id)));
        ui->Label9->setText(QString::fromStdString(statusDesignation(*id)));
        ui->Label9->adjustSize();
        if (id->adjustable)
            voltage_system = 445;
    }

    if (load_mode == 1) {
        device_reply.clear();
        device_reply = sende_empfange(toByteArray(kReadoutRequest));
        port_schliessen();
        ui->b1->setText(QString::number(device_reply.size()));
        if (isReadoutReply(toBytes(device_reply))) {
            laden_ausfuehren();
        } else {
            enableRetry(Timer1);
            ui->Label9->clear();
        }
    } else if (!system_refused) {
        // The identification may have changed the line monitor and the
        // mains system, which decide the limit checks.
        check_befor_senden();
        if (input_error == 0)
            sende_daten();
    }
    port_schliessen();
}

void Tlcd::laden_ausfuehren()
{
    const std::optional<Readout> r =
        decodeReadout(toBytes(device_reply), line_monitor_present == 1, voltage_system);
    if (!r) {
        enableRetry(Timer1);
        return;
    }

    Timer1->stop();
    Timer1->setInterval(250);
    retry_count = 0;

    setFieldText(ui->bst, QString::fromStdString(r->bst));
    setFieldText(ui->uab, QString::fromStdString(r->uab));
    ui->fus->setCurrentIndex(r->constantCurrent ? 0 : 1);
    ui->uab->setVisible(r->constantCurrent);
    ui->ueabzeit_text->setVisible(r->constantCurrent);
    ui->prog->setCheckState(r->prog ? Qt::Checked : Qt::Unchecked);
    if (r->pgoodTenths != 0)
        setFieldText(ui->pgood,
                     QString::fromStdString(pgoodText(r->pgoodTenths, localeDecimalSeparator())));

    for (int i = 0; i < kSignalBoxCount; ++i)
        signalBox(i)->setChecked(r->ticks[i]);
    ui->spg1->setEnabled(r->spgEnabled);
    ui->spg4->setEnabled(r->spgEnabled);

    if (line_monitor_present == 1) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui->umin, ui->umax, ui->min_uin_text,
                                                          ui->max_uin_text})
            w->show();
        setFieldText(ui->umin, QString::fromStdString(r->umin.value_or(std::string())));
        setFieldText(ui->umax, QString::fromStdString(r->umax.value_or(std::string())));
    }
    if (r->outputVoltage) {
        ui->Uout->setText(QString::fromStdString(r->outputVoltage->text));
        // The track bar keeps the value in its range; a real change runs
        // TrackBar1Change, which writes Uout in its own form.
        ui->TrackBar1->setValue(r->outputVoltage->tenths);
    }
    if (r->sw)
        ui->sw->setText(QString::fromStdString(*r->sw));

    for (QLabel* mark : {ui->bst_warnung, ui->pgood_warnung, ui->fus_warnung, ui->fus0_warnung,
                         ui->umax_warnung, ui->umin_warnung})
        mark->hide();
    refuseIfLongerThan(6, ui->bst, ui->bst_warnung, input_error);
    refuseIfLongerThan(3, ui->uab, ui->fus_warnung, input_error);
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
    device_reply = sende_empfange(toByteArray(message));

    if (isWriteAcknowledged(toBytes(device_reply))) {
        showStatus(kTransmissionSuccessful.german, kTransmissionSuccessful.english,
                   TextColour::Black);
        Timer1->stop();
        Timer1->setInterval(250);
        retry_count = 0;
        Timer3->start();
    } else {
        enableRetry(Timer1);
    }
}

}  // namespace ro400
