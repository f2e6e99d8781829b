/*
 * Holds user input aimed at widgets while holding_() is true and replays it afterwards. The
 * constructor installs this object as a filter on the whole application, so eventFilter sees each
 * event first, stores a clone and swallows the original; release() posts the clones in arrival
 * order once holding_() is false.
 */
#include "eventloop/input_hold.h"

#include <QCoreApplication>

namespace ro400 {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

}  // namespace

InputHold::InputHold(std::function<bool()> holding, QObject* parent)
    : QObject(parent), holding_(std::move(holding))
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool InputHold::eventFilter(QObject* watched, QEvent* event)
{
    // The widgets' input; the window system's windows pass it on to them.
    if (!isUserInput(event->type()) || !watched->isWidgetType() || !holding_())
        return false;
    // A clone, since Qt disposes of the original; a receiver destroyed meanwhile turns the
    // QPointer null and release drops its event.
    held_.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

void InputHold::release()
{
    if (held_.empty() || holding_())
        return;
    // Posted in order: what one of them starts holds those behind it again.
    std::vector<Held> held = std::move(held_);
    held_.clear();
    for (Held& h : held) {
        if (h.receiver)
            QCoreApplication::postEvent(h.receiver, h.event.release());
    }
}

}  // namespace ro400
