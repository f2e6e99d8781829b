#include "params/factory_settings.h"

namespace ro400 {

FactorySettings factorySettings(int voltage_system, std::string_view decimalSeparator)
{
    FactorySettings f;
    f.bst = "5000";
    f.pgood = std::string("20") + (decimalSeparator == "," ? "," : ".") + "4";
    f.uab = "20";
    f.fusIndex = 0;
    // 500 V mains has its own limits; 400 V, 445 (adjustable) and any
    // other value share the 400 V ones.
    const bool mains500 = voltage_system == 500;
    f.umin = mains500 ? "470" : "370";
    f.umax = mains500 ? "530" : "430";
    f.prog = true;
    f.trackBar = 240;
    // Port4 reports a low output voltage, Port1 gives the operating-hours pulse.
    f.boxes[signalBoxIndex("port2_byte2_40")] = true;
    f.boxes[signalBoxIndex("portx_01")] = true;
    f.spgEnabled = true;
    return f;
}

}  // namespace ro400
