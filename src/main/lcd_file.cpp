// Saving and opening configuration files. The lines are built and read by
// the file codec; this file asks for the path and moves values between the
// codec and the controls, so every field's check runs as the user's edit.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "configfile/config_file.h"
#include "disk/config_file_reader.h"
#include "model/language_texts.h"
#include "main/lcd.h"
#include "model/status_texts.h"
#include "disk/atomic_file.h"
#include "widgets/prog_check_box.h"
#include "widgets/track_bar.h"
#include "ui_lcd.h"

namespace ro400 {

namespace {

// The file's characters are single bytes.
QString latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// Shows the open or save dialog; no value when the user cancels.
std::optional<QString> askForFile(QWidget* parent, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    const QStringList filters{QStringLiteral("Text files (*.txt)"),
                              QStringLiteral("All files (*.*)")};
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
    if (mode == QFileDialog::AcceptSave) {
        // Asks before replacing an existing file (the dialog's default).
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("txt"));
    } else {
        // Several files may be chosen; only the first is read.
        dialog.setFileMode(QFileDialog::ExistingFiles);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace

void Tlcd::save()
{
    check_befor_senden();
    if (input_error == 1) {
        showStatus(kFillAllFields, TextColour::Red);
        return;
    }
    ui->Label9->hide();
    if (const auto path = askForFile(this, QFileDialog::AcceptSave))
        saveFile(*path);
}

void Tlcd::open()
{
    if (const auto path = askForFile(this, QFileDialog::AcceptOpen))
        openFile(*path);
}

void Tlcd::saveFile(const QString& path)
{
    const std::string text = configFileText(encodeConfigLines(snapshot()));
    if (const auto error =
            disk::writeFileAtomically(QFile::encodeName(path).toStdString(), text))
        reportError(QString::fromStdString(*error));
}

void Tlcd::openFile(const QString& path)
{
    const ConfigFileRead read = readConfigFile(QFile::encodeName(path).toStdString());
    if (!read.ok) {
        reportError(QString::fromLocal8Bit(read.error));
        return;
    }
    ui->fehler4->setText(latin1(read.lines[0]));

    const DecodedConfigFile d =
        decodeConfigLines(read.lines, {line_monitor_present != 0, output_fixed != 0});
    if (d.frameCorrect) {
        applyFileFields(d);
        // The second item is named the fuse mode here; the next language
        // switch names it by the output variant.
        rebuildFusItems(inSelectedLanguage(kFusItemsLowerCase.constantCurrent),
                        inSelectedLanguage(kFusItemsLowerCase.fuseMode));
        applyFileSignalBytes(d);
    }
    if (d.correct)
        config_present = 1;
    else
        clearAfterIncorrectFile();
}

void Tlcd::applyFileFields(const DecodedConfigFile& d)
{
    if (d.bst)
        setFieldText(ui->bst, latin1(*d.bst));
    if (d.pgood)
        setFieldText(ui->pgood, latin1(*d.pgood));
    if (d.uab)
        setFieldText(ui->uab, latin1(*d.uab));
    if (d.lineMonitorPresent) {
        line_monitor_present = *d.lineMonitorPresent ? 1 : 0;
        ui->Label8->setText(inSelectedLanguage(line_monitor_present ? kLineMonitorIntegrated
                                                                    : kLineMonitorNotIntegrated));
        ui->Label8->show();
    }
    if (d.outputFixed) {
        output_fixed = *d.outputFixed ? -1 : 0;
        if (output_fixed != 0)
            showOutputVariant(true);
    }
    if (d.trackBar) {
        showOutputVariant(false);
        ui->TrackBar1->setValue(*d.trackBar);
    }
    // The limits are in use only with a line monitor.
    ui->umin->setVisible(line_monitor_present == 1);
    ui->umax->setVisible(line_monitor_present == 1);
    if (d.umin)
        setFieldText(ui->umin, latin1(*d.umin));
    if (d.umax)
        setFieldText(ui->umax, latin1(*d.umax));
    if (d.prog)
        ui->prog->setCheckState(*d.prog ? Qt::Checked : Qt::Unchecked);
    if (d.fusIndex) {
        ui->fus->setCurrentIndex(*d.fusIndex);
        ui->uab->setVisible(*d.fusIndex == 0);
        ui->ueabzeit_text->setVisible(*d.fusIndex == 0);
    }
}

void Tlcd::applyFileSignalBytes(const DecodedConfigFile& d)
{
    for (int b = 0; b < int(d.signalBytes.size()); ++b) {
        if (!d.signalBytes[b])
            continue;
        const SignalByteTicks t = ticksForSignalByte(static_cast<SignalByte>(b), *d.signalBytes[b]);
        for (const auto& [index, ticked] : t.ticks)
            signalBox(index)->setChecked(ticked);
        if (t.spgEnabled) {
            ui->spg1->setEnabled(*t.spgEnabled);
            ui->spg4->setEnabled(*t.spgEnabled);
        }
    }
}

void Tlcd::clearAfterIncorrectFile()
{
    // Clears what a Send must not take from the file. What was decoded
    // elsewhere (uab, Label8, the track bar) stays.
    showStatus(kIncorrectFile, TextColour::Red);
    setFieldText(ui->bst, QString());
    setFieldText(ui->pgood, QString());
    ui->fus->setCurrentIndex(-1);
    ui->uab->hide();
    ui->ueabzeit_text->hide();
    line_monitor_present = 0;
    voltage_system = 400;
    // The mark of the over-current list stays as it was.
    hideWarningMarks({session::CheckedField::Bst, session::CheckedField::Pgood,
                      session::CheckedField::Uab, session::CheckedField::Umin,
                      session::CheckedField::Umax});
    for (QLineEdit* limit : {ui->umin, ui->umax}) {
        setFieldText(limit, QString());
        limit->hide();
    }
    for (int i = 0; i < kSignalBoxCount; ++i)
        signalBox(i)->setChecked(false);
    ui->spg1->setEnabled(false);
    ui->spg4->setEnabled(false);
    ui->prog->setGrey();
}

}  // namespace ro400
