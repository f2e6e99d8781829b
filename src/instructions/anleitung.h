#pragma once
// Placeholder for the instructions window until it is built.

#include <QWidget>

namespace ro400 {

class Tanleitung : public QWidget {
    Q_OBJECT
public:
    explicit Tanleitung(QWidget* parent = nullptr);
};

}  // namespace ro400
