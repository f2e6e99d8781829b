#pragma once
// The COM ports Windows knows of: every name the serial port service lists
// (the registry's SERIALCOMM map), with what Plug and Play says of the
// adapter behind it where it says anything (a USB adapter's name, its
// serial number).

#include <string>
#include <vector>

namespace ro400::windows {

struct ComPortEntry {
    std::string name;          // "COM3"
    int number = 0;            // 3
    std::string description;   // "USB-SERIAL CH340"; empty when not known
    bool usb = false;          // the adapter sits on USB
    std::string serialNumber;  // the USB adapter's own; empty when not known
};

// Looks afresh every time: an adapter plugged in a moment ago is there.
// In the order of their numbers.
std::vector<ComPortEntry> presentComPorts();

// "COM12" -> 12; 0 for anything that is not "COM" and a number from 1 on.
int comNumber(const std::string& name);

}  // namespace ro400::windows
