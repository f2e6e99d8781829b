// The serial link and the exchanges with the supply.
#include "lcd.h"

namespace ro400 {

void Tlcd::port_oeffnen() {}
void Tlcd::port_schliessen() {}
QByteArray Tlcd::sende_empfange(const QByteArray&) { return {}; }
QByteArray Tlcd::sende_empfange_direkt(const QByteArray&) { return {}; }
void Tlcd::Timer1Timer() {}
void Tlcd::laden() {}
void Tlcd::senden() {}
void Tlcd::sende_ff() {}
void Tlcd::laden_ausfuehren() {}
void Tlcd::sende_daten() {}
void Tlcd::sendestring() {}
void Tlcd::sendefehler() {}

}  // namespace ro400
