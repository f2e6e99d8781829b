#pragma once
// The port list: a combo box that says when its list is about to open, so
// the window can look for adapters plugged in since.

#include <QComboBox>

class PortComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void showPopup() override;

signals:
    void popupAboutToShow();
};
