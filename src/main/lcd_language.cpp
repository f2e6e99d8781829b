// Switching the whole main window between German and English.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

#include "instructions/instructions_flag.h"
#include "main/accessible_texts.h"
#include "model/language_texts.h"
#include "main/lcd.h"
#include "main/runtime_flags.h"
#include "widgets/accessible_names.h"
#include "widgets/qt_dialog_language.h"
#include "ui_lcd.h"

namespace ro400 {

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Writes a caption into whatever kind of control carries it.
void setCaption(QObject* control, const QString& caption)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(caption);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(caption);
}

}  // namespace

template <std::size_t N>
void Tlcd::writeCaptions(const std::array<ControlText, N>& captions, bool english)
{
    for (const ControlText& caption : captions) {
        QObject* control = findChild<QObject*>(text(caption.control));
        Q_ASSERT(control);
        setCaption(control, text(caption.in(english)));
    }
}

void Tlcd::deutschClick() { applyLanguage(false); }

void Tlcd::englischClick() { applyLanguage(true); }

void Tlcd::applyLanguage(bool english)
{
    instructions_language_current = 0;
    english_active = english ? 1 : 0;

    writeCaptions(kMainCaptions, english);
    rebuildFusItems(text(kFusItems.constantCurrent.in(english)),
                    text((output_fixed != 0 ? kFusItems.hiccup : kFusItems.fuseMode).in(english)));
    writeCaptions(kPortCaptions, english);
    setWindowTitle(text(kWindowCaption.in(english)));
    ui->Label1->clear();
    // The German note breaks its line with a CR; a label breaks on LF.
    QString note = text(kProductNote.in(english));
    ui->hinweis->setText(note.replace(QLatin1Char('\r'), QLatin1Char('\n')));

    // After the captions: the names of fields and signal boxes are read from them.
    applyAccessibleTexts(this, kMainAccessibleTexts, english);
    useQtDialogLanguage(english);
}

void Tlcd::rebuildFusItems(const QString& first, const QString& second)
{
    // Keep the user's choice across the rebuild; nothing selected becomes
    // the first item.
    fus_mode = static_cast<std::int8_t>(ui->fus->currentIndex());
    ui->fus->clear();
    ui->fus->addItem(first);
    ui->fus->addItem(second);
    ui->fus->setCurrentIndex(fus_mode == -1 ? 0 : fus_mode);
}

}  // namespace ro400
