#pragma once
// The stored configuration behind the worked read-out example: bytes 0..12
// 01 23 45 12 83 DC 3F 38 C0 80 81 C4 3C.

#include "sim/supply_model.h"

inline ro400::sim::StoredConfig exampleSupplyConfig()
{
    ro400::sim::StoredConfig c;
    c.operatingHours = 12345;
    c.switchOffTime = 123;
    c.constantCurrent = true;
    c.programmingAllowed = false;
    c.powerGoodTenths = 220;
    c.signalBytes = {0x3F, 0x38, 0xC0, 0x80, 0x81};
    c.inputMinOffset = -60;
    c.inputMaxOffset = 60;
    return c;
}
