#pragma once
// A picture or text that reports a left click, like the flag pictures. It
// takes the keyboard focus like a button: Space or Enter clicks it, a frame
// shows the focus, and screen readers meet it as a button they can press.

#include <QLabel>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
