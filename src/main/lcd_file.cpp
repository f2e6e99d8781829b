// Saving and opening configuration files.
#include "lcd.h"

namespace ro400 {

void Tlcd::open() {}
void Tlcd::save() {}
void Tlcd::openFile(const QString&) {}
void Tlcd::saveFile(const QString&) {}

}  // namespace ro400
