// The model's state in the controls: each control the model changed is
// drawn from its state; the window's own writes block the controls'
// signals, so they never come back as the user's edits.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "main/lcd.h"
#include "widgets/track_bar.h"
#include "ui_lcd.h"

namespace ro400 {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QColor colourOf(TextColour colour)
{
    // The application's palette, not the widget's: the widget's text colour
    // may be the red of an earlier message.
    const QPalette palette = QGuiApplication::palette();
    switch (colour) {
    case TextColour::Red: return QColor(255, 0, 0);
    case TextColour::Black:
        // Black on a dark window background could hardly be read; there the
        // palette's own text colour stands in.
        if (palette.color(QPalette::Window).lightness() < 128)
            break;
        return QColor(0, 0, 0);
    case TextColour::Grey: return QColor(128, 128, 128);
    case TextColour::WindowText: break;
    }
    return palette.color(QPalette::WindowText);
}

void showColour(QWidget* widget, TextColour colour)
{
    // Controls never coloured keep the palette they inherit.
    if (colour == TextColour::WindowText && !widget->testAttribute(Qt::WA_SetPalette))
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colourOf(colour));
    palette.setColor(QPalette::Text, colourOf(colour));
    widget->setPalette(palette);
}

Qt::CheckState checkStateOf(Tick tick)
{
    switch (tick) {
    case Tick::Ticked: return Qt::Checked;
    case Tick::Grey: return Qt::PartiallyChecked;
    case Tick::Unticked: break;
    }
    return Qt::Unchecked;
}

// The status line takes the width of each message it shows, from its place
// in the design. A message of several lines (a port that did not open: the
// cause, then the fix) would reach over "Bitte Port wählen" and the port
// list: it is wrapped to the line's own width instead and grows upward
// over the banner, its last line where the status line stands.
void placeStatusLine(QLabel* label)
{
    const char* kDesign = "designGeometry";
    if (!label->property(kDesign).isValid())
        label->setProperty(kDesign, label->geometry());
    const QRect design = label->property(kDesign).toRect();
    const bool severalLines = label->text().contains(QLatin1Char('\n'));
    label->setWordWrap(severalLines);
    label->setGeometry(design);
    if (!severalLines) {
        label->adjustSize();
        return;
    }
    const int height = std::max(design.height(), label->heightForWidth(design.width()));
    label->setGeometry(design.x(), design.bottom() + 1 - height, design.width(), height);
}

void showList(QComboBox* list, const ControlState& s)
{
    const QSignalBlocker quiet(list);
    bool same = list->count() == int(s.items.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->itemText(i) == text(s.items[i]);
    if (!same) {
        list->clear();
        for (const std::string& item : s.items)
            list->addItem(text(item));
    }
    list->setCurrentIndex(s.selected);
}

}  // namespace

void Tlcd::showModel()
{
    for (const std::string& name : loop_.takeChanges())
        showControl(name);
    for (const frontend::TimerOrder& order : loop_.takeTimerOrders())
        showTimer(order);
    if (languageSwitched_) {
        languageSwitched_ = false;
        nameControlsForScreenReaders();
    }
}

void Tlcd::showTimer(const frontend::TimerOrder& order)
{
    QTimer* timer = order.name == "Timer1" ? Timer1 : order.name == "Timer2" ? Timer2 : Timer3;
    timer->setSingleShot(!order.repeating);
    timer->setInterval(order.intervalMs);
    if (order.active)
        timer->start();
    else
        timer->stop();
}

void Tlcd::showControl(const std::string& name)
{
    const ControlState& s = model_->control(name);
    if (name == "lcd") {
        setWindowTitle(text(s.text));
        return;
    }
    QObject* control = controls_.value(QString::fromStdString(name));
    if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(text(s.text));
        return;
    }
    if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(text(s.text));
        return;
    }
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget)
        return;
    const QSignalBlocker quiet(widget);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label breaks its lines on LF; the texts break them with a CR.
        QString caption = text(s.text);
        label->setText(caption.replace(QLatin1Char('\r'), QLatin1Char('\n')));
        if (name == "Label9" && !caption.isEmpty())
            placeStatusLine(label);
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        if (field->text() != text(s.text))
            field->setText(text(s.text));
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setCheckState(checkStateOf(s.tick));
        if (!s.text.empty())
            box->setText(text(s.text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text(s.text));
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        showList(list, s);
    } else if (auto* track = qobject_cast<TrackBar*>(widget)) {
        track->setValue(s.position);
        track->setSliderVisible(s.sliderShown);
    }
    showColour(widget, s.colour);
    widget->setEnabled(s.enabled);
    widget->setVisible(s.shown);
}

}  // namespace ro400
