// The serial ports: their numbering in `comport`, the device path of the
// selected number for the model's exchanges, and the diagnostic calls on
// the selected port.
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

std::optional<std::string> Tlcd::selectedPort()
{
    // The demo's ports are the COM numbers themselves; only COM1 answers.
    if (demoLine_) {
        const int index = ui->comport->currentIndex();
        if (index >= 0 && index < kLastComNumber)
            return "COM" + std::to_string(index + 1);
        return std::nullopt;
    }
    // Afresh at every opening: an adapter plugged in since the list was
    // last opened is reached without opening the list again.
    refreshPortList();
    const int index = ui->comport->currentIndex();
    if (index >= 0 && index < kLastComNumber)
        return comDevice(com_ports, index + 1);
    return std::nullopt;
}

void Tlcd::port_oeffnen() { port_handle.open(model_->portForTry()); }

void Tlcd::port_schliessen() { port_handle.close(); }

Bytes Tlcd::sende_empfange(const Bytes& request) { return port_handle.exchange(request); }

}  // namespace ro400
