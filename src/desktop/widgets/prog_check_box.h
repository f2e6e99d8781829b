#pragma once
// The programming-permission box: it starts grey (no configuration loaded),
// and a user's click only ever goes between ticked and unticked.

#include <QCheckBox>

class ProgCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit ProgCheckBox(QWidget* parent = nullptr);

    void setGrey();

protected:
    void nextCheckState() override;
};
