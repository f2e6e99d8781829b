#pragma once
// A picture drawn the first time its label is shown. Labels that start
// hidden (and most never show) then cost neither drawing time at start-up
// nor memory.

#include <QPixmap>
#include <functional>

class QLabel;

namespace ro400 {

void setPictureWhenShown(QLabel* label, std::function<QPixmap()> draw);

}  // namespace ro400
