// The serial link, the retry cycle and the manual test messages.
#include "lcd.h"

namespace ro400 {

void Tlcd::port_oeffnen() {}
void Tlcd::port_schliessen() {}
QByteArray Tlcd::sende_empfange(const QByteArray&) { return {}; }
QByteArray Tlcd::sende_empfange_direkt(const QByteArray&) { return {}; }
void Tlcd::Timer1Timer() {}
void Tlcd::sendestring() {}
void Tlcd::sendefehler() {}

}  // namespace ro400
