#pragma once
// The output-voltage track bar: a horizontal slider whose handle can be
// hidden while the supply has a fixed output voltage.

#include <QSlider>

class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    void setSliderVisible(bool visible);
    bool sliderVisible() const { return sliderVisible_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool sliderVisible_ = true;
};
