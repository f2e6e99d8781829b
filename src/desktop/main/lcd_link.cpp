// The serial ports: their numbering in `comport`, the device a COM number
// leads to at each opening, and the diagnostic calls on the selected port.
#include <QComboBox>
#include <algorithm>

#include "main/lcd.h"
#include "ui_lcd.h"

namespace ro400 {

void Tlcd::setPortMap(const PortMap& map)
{
    port_map = map;
    assignPortNumbers();
}

void Tlcd::refreshPortList()
{
    found_ports = findPorts ? findPorts() : std::vector<PortDescription>{};
    assignPortNumbers();
}

void Tlcd::assignPortNumbers()
{
    com_ports = assignComPorts(found_ports, port_map);
    const int items = std::min<int>(ui->comport->count(), int(com_ports.size()));
    for (int i = 0; i < items; ++i)
        ui->comport->setItemData(
            i, QString::fromStdString(portToolTip(com_ports[i], model_->english(), "--port")),
            Qt::ToolTipRole);
}

std::string Tlcd::MachinePorts::deviceOf(int comNumber)
{
    // Afresh at every opening: an adapter plugged in since the list was
    // last opened is reached without opening the list again. The hints
    // wait for the list's next opening.
    Tlcd& w = window_;
    w.found_ports = w.findPorts ? w.findPorts() : std::vector<PortDescription>{};
    w.com_ports = assignComPorts(w.found_ports, w.port_map);
    return comDevice(w.com_ports, comNumber);
}

void Tlcd::port_oeffnen() { port_handle.open(model_->selectedDevice()); }

void Tlcd::port_schliessen() { port_handle.close(); }

Bytes Tlcd::sende_empfange(const Bytes& request) { return port_handle.exchange(request); }

}  // namespace ro400
