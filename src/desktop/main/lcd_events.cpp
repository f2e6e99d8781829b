// The window's events: which signal of which control goes to the
// front-end loop, which runs it on the model or holds it while an exchange
// is on the line; the window then shows what changed and follows the line
// with its driver.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <exception>

#include "frontend/handlers.h"
#include "main/lcd.h"
#include "widgets/clickable_label.h"
#include "widgets/port_combo_box.h"
#include "widgets/track_bar.h"
#include "ui_lcd.h"

namespace ro400 {

void Tlcd::wireControls()
{
    auto on = [this](auto* sender, auto signal, void (Tlcd::*handler)()) {
        connect(sender, signal, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(ui->Info1, &QAction::triggered, &Tlcd::Info1Click);
    on(ui->Bedienung1, &QAction::triggered, &Tlcd::Bedienung1Click);
    on(ui->Beenden1, &QAction::triggered, &Tlcd::Beenden1Click);
    on(ui->oeffne_datei, &QAction::triggered, &Tlcd::open);
    on(ui->speicher_datei, &QAction::triggered, &Tlcd::save);
    // An adapter plugged in since start-up gets its number in the list.
    on(ui->comport, &PortComboBox::popupAboutToShow, &Tlcd::refreshPortList);

    // The model's handlers by their controls: the clicks of buttons and
    // flags, the ticks of the timers.
    for (const frontend::Handler& handler : frontend::mainWindowHandlers()) {
        if (!handler.run
            || (handler.event != frontend::Event::Click && handler.event != frontend::Event::Tick))
            continue;
        const QString name =
            QString::fromLatin1(handler.control.data(), qsizetype(handler.control.size()));
        QObject* control = controls_.value(name);
        const auto run = [this, name = std::string(handler.control)] {
            guarded([this, &name] { forward([&] { loop_.event(name); }); });
        };
        if (auto* timer = qobject_cast<QTimer*>(control))
            connect(timer, &QTimer::timeout, this, run);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            connect(button, &QAbstractButton::clicked, this, run);
        else if (auto* picture = qobject_cast<ClickableLabel*>(control))
            connect(picture, &ClickableLabel::clicked, this, run);
    }

    // Edits, the user's and those made on the controls directly; the
    // window's own writes of the model's state block these signals.
    for (QLineEdit* field :
         {ui->bst, ui->pgood, ui->uab, ui->umin, ui->umax, ui->fehler1, ui->fehler3, ui->fehler4}) {
        connect(field, &QLineEdit::textChanged, this, [this, field](const QString& text) {
            forward([&] { loop_.setText(field->objectName().toStdString(), text.toStdString()); });
        });
    }
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        if (!box->isEnabled() && box->objectName().startsWith(QLatin1String("CheckBox")))
            continue;  // the fixed Port2 and Port3 columns
        connect(box, &QCheckBox::stateChanged, this, [this, box](int state) {
            const Tick tick = state == Qt::Checked            ? Tick::Ticked
                              : state == Qt::PartiallyChecked ? Tick::Grey
                                                              : Tick::Unticked;
            forward([&] { loop_.setTick(box->objectName().toStdString(), tick); });
        });
    }
    // Whether the invert boxes are available belongs to the configuration.
    ui->spg1->installEventFilter(this);
    ui->spg4->installEventFilter(this);
    connect(ui->fus, &QComboBox::currentIndexChanged, this,
            [this](int index) { forward([&] { loop_.selectFus(index); }); });
    connect(ui->TrackBar1, &QSlider::valueChanged, this,
            [this](int position) { forward([&] { loop_.setTrackBar(position); }); });
    connect(ui->comport, &QComboBox::currentIndexChanged, this,
            [this](int index) { forward([&] { loop_.selectPort(index); }); });
}

void Tlcd::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        reportError(QString::fromUtf8(error.what()));
    }
}

bool Tlcd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        auto* box = static_cast<QWidget*>(watched);
        const std::string name = box->objectName().toStdString();
        if (box->isEnabled() != model().control(name).enabled)
            forward([&] { loop_.enableControl(name, box->isEnabled()); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tlcd::forward(const std::function<void()>& event)
{
    event();
    showModel();
    exchanges_.follow();
    inputHold_.release();
}

void Tlcd::handle(const char* name)
{
    forward([&] { loop_.handle(name); });
}

void Tlcd::check_befor_senden()
{
    forward([this] { model_->check_befor_senden(); });
}

void Tlcd::showStatus(const BilingualText& message, TextColour colour)
{
    forward([&] { model_->showStatus(message, colour); });
}

}  // namespace ro400
