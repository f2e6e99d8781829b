// Field checks, output-voltage display and factory settings.
#include "lcd.h"

namespace ro400 {

void Tlcd::check_bst() {}
void Tlcd::check_pgood() {}
void Tlcd::check_fus() {}
void Tlcd::check_umin() {}
void Tlcd::check_umax() {}
void Tlcd::fusChange() {}
void Tlcd::TrackBar1Change() {}
void Tlcd::check_pgood_ende() {}
void Tlcd::check_umin_ende() {}
void Tlcd::check_umax_ende() {}
void Tlcd::check_befor_senden() {}
void Tlcd::ladezelko() {}

}  // namespace ro400
