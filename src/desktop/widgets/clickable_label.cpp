/*
 * Makes a QLabel behave as a button. A left-button release inside it, or Space, Return or Enter,
 * emits clicked(), and a frame shows when it has the focus. An accessibility factory, installed on
 * the first construction, gives each ClickableLabel an interface with the Button role whose press
 * action emits the same signal.
 */
#include "widgets/clickable_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Without this a screen reader announces a picture it cannot press.
class AccessibleClickableLabel : public QAccessibleWidget {
public:
    explicit AccessibleClickableLabel(ClickableLabel* label)
        : QAccessibleWidget(label, QAccessible::Button)
    {
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // A screen reader's press goes through the same clicked() signal as a mouse or key click.
        if (action == pressAction())
            emit static_cast<ClickableLabel*>(widget())->clicked();
    }
};

QAccessibleInterface* accessibleClickableLabel(const QString& className, QObject* object)
{
    // Returning null lets Qt's other factories serve every other class.
    if (className == QLatin1String("ClickableLabel") && object->isWidgetType())
        return new AccessibleClickableLabel(static_cast<ClickableLabel*>(object));
    return nullptr;
}

}  // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent)
{
    // A function-local static is initialised once per process, so the factory is installed once
    // however many labels are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleClickableLabel);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label, after the press was dragged away, clicks nothing, as with a
    // button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key clicks only once, yet its repeats are still accepted so they do not reach
        // QLabel.
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept();
        return;
    default: QLabel::keyPressEvent(event);
    }
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Drawn in the highlight colour rather than by the style, whose focus
    // frame is faint or missing on some styles.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // The 2-pixel pen is drawn 1 pixel in from the edge, so the whole frame stays inside the
    // widget.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}
