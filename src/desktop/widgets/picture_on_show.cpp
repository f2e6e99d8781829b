/*
 * Gives a label its pixmap at once if it is visible. Otherwise a helper object, parented to the
 * label, filters the label's events, draws the picture at the first Show, and then removes and
 * deletes itself.
 */
#include "widgets/picture_on_show.h"

#include <QEvent>
#include <QLabel>

namespace ro400 {

namespace {

class PictureOnShow : public QObject {
public:
    PictureOnShow(QLabel* label, std::function<QPixmap()> draw)
        : QObject(label), draw_(std::move(draw))
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // The filter is removed first, so later shows do not draw again; deleteLater is used
            // because the object is still inside its own eventFilter.
            watched->removeEventFilter(this);
            static_cast<QLabel*>(watched)->setPixmap(draw_());
            deleteLater();
        }
        // Returning false lets the Show event carry on to the label.
        return false;
    }

private:
    std::function<QPixmap()> draw_;
};

}  // namespace

void setPictureWhenShown(QLabel* label, std::function<QPixmap()> draw)
{
    if (label->isVisible()) {
        label->setPixmap(draw());
        return;
    }
    new PictureOnShow(label, std::move(draw));
}

}  // namespace ro400
