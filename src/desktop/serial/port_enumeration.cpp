/*
 * Lists the serial ports that Qt's serial-port service reports, with kind, description, serial
 * number and the name of the by-path link that leads to the same device. presentSerialPorts reads
 * the by-path folder afresh on each call and matches each port to it by canonical path or by the
 * path as reported.
 */
#include "serial/port_enumeration.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

namespace ro400 {

std::vector<std::pair<std::string, std::string>> physicalPaths(const std::string& byPathDir)
{
    std::vector<std::pair<std::string, std::string>> paths;
    const QDir dir(QString::fromStdString(byPathDir));
    for (const QFileInfo& link :
         dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString device = link.canonicalFilePath();
        // A dangling link has an empty canonical path and is left out.
        if (!device.isEmpty())
            paths.emplace_back(device.toStdString(), link.fileName().toStdString());
    }
    return paths;
}

std::vector<PortDescription> presentSerialPorts()
{
    const auto paths = physicalPaths("/dev/serial/by-path");
    std::vector<PortDescription> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortDescription port;
        port.device = info.systemLocation().toStdString();
        const bool usbIds = info.hasVendorIdentifier() && info.hasProductIdentifier();
        port.kind = portKindOf(info.portName().toStdString(), usbIds);
        port.description = info.description().toStdString();
        port.serialNumber = info.serialNumber().toStdString();
        const std::string canonical =
            QFileInfo(info.systemLocation()).canonicalFilePath().toStdString();
        // When several links match one port, the last one in folder order wins.
        for (const auto& [device, name] : paths)
            if (device == canonical || device == port.device)
                port.physicalPath = name;
        ports.push_back(std::move(port));
    }
    return ports;
}

}  // namespace ro400
