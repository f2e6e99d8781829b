// The exchanges with the supply: identification, read-out, write.
#include "lcd.h"

namespace ro400 {

void Tlcd::laden() {}
void Tlcd::senden() {}
void Tlcd::sende_ff() {}
void Tlcd::laden_ausfuehren() {}
void Tlcd::sende_daten() {}

}  // namespace ro400
