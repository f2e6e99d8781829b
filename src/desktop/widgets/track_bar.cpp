/*
 * A horizontal slider with ticks below it. While its handle is hidden, it paints only the groove
 * and tick marks through the style. setSliderVisible repaints only when the setting changes.
 */
#include "widgets/track_bar.h"

#include <QPainter>
#include <QStyleOptionSlider>

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
}

void TrackBar::setSliderVisible(bool visible)
{
    if (sliderVisible_ == visible)
        return;
    sliderVisible_ = visible;
    update();
}

void TrackBar::paintEvent(QPaintEvent* event)
{
    if (sliderVisible_) {
        QSlider::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Leaving SC_SliderHandle out of the sub-controls is what hides the handle; the value and
    // range stay as they are.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
