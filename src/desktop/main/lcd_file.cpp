// Saving and opening configuration files: the dialogs and the disk. What a
// file holds and what opening it does is the model's.
#include <QFile>
#include <QFileDialog>
#include <optional>

#include "disk/atomic_file.h"
#include "disk/config_file_reader.h"
#include "main/lcd.h"

namespace ro400 {

namespace {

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
    // The loop runs Save's first steps once the line is idle; the dialog
    // follows only when they allow it.
    forward([this] {
        loop_.save([this] {
            showModel();
            if (const auto path = askForFile(this, QFileDialog::AcceptSave))
                saveFile(*path);
        });
    });
}

void Tlcd::open()
{
    if (const auto path = askForFile(this, QFileDialog::AcceptOpen))
        openFile(*path);
}

void Tlcd::saveFile(const QString& path)
{
    if (const auto error = disk::writeFileAtomically(QFile::encodeName(path).toStdString(),
                                                     model_->configFileBytes()))
        reportError(QString::fromStdString(*error));
}

void Tlcd::openFile(const QString& path)
{
    const ConfigFileRead read = readConfigFile(QFile::encodeName(path).toStdString());
    if (!read.ok) {
        reportError(QString::fromLocal8Bit(read.error));
        return;
    }
    forward([&] { loop_.openLines(read.lines); });
}

}  // namespace ro400
