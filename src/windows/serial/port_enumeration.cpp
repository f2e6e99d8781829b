/*
 * Turns the Windows COM port listing into the shared port descriptions, marking USB adapters and
 * carrying over each adapter's description and serial number.
 */
#include "serial/port_enumeration.h"

#include "serial/com_port_list.h"

namespace ro400 {

std::vector<PortDescription> presentSerialPorts()
{
    std::vector<PortDescription> ports;
    for (const windows::ComPortEntry& entry : windows::presentComPorts())
        ports.push_back({entry.name, entry.usb ? PortKind::UsbAdapter : PortKind::Other, {},
                         entry.description, entry.serialNumber});
    return ports;
}

}  // namespace ro400
