// The serial link, the retry cycle and the manual test messages.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "device/test_messages.h"
#include "main/lcd.h"
#include "main/runtime_flags.h"
#include "model/status_texts.h"
#include "ui_lcd.h"

namespace ro400 {

namespace {

constexpr int kRetryLimit = 15;

std::string latin1(const QLineEdit* field) { return field->text().toLatin1().toStdString(); }

}  // namespace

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
            i, QString::fromStdString(portToolTip(com_ports[i], englishActive(), "--port")),
            Qt::ToolTipRole);
}

void Tlcd::selectPortName()
{
    // Afresh at every opening: an adapter plugged in since the list was
    // last opened is reached without opening the list again.
    refreshPortList();
    const int index = ui->comport->currentIndex();
    if (index >= 0 && index < kLastComNumber)
        port_name = QString::fromStdString(comDevice(com_ports, index + 1));
}

void Tlcd::port_oeffnen()
{
    selectPortName();
    // Not tested: a port that did not open gives empty replies.
    port_handle.open(port_name.toStdString());
}

void Tlcd::port_schliessen() { port_handle.close(); }

Bytes Tlcd::sende_empfange(const Bytes& request) { return port_handle.exchange(request); }

Bytes Tlcd::sende_empfange_direkt(const Bytes& request)
{
    selectPortName();
    SerialLink own;
    own.open(port_name.toStdString());
    const Bytes reply = own.exchange(request);
    own.close();
    return reply;
}

void Tlcd::Timer1Timer()
{
    sende_ff();
    // The tick counts even when its exchange completed and reset the count,
    // so the next cycle reports its failure one tick earlier.
    ++retry_count;
    if (retry_count < kRetryLimit)
        return;  // still enabled unless the exchange completed
    retry_count = 0;
    Timer1->stop();
    Timer3->stop();
    showStatus(kCommunicationFailing, TextColour::Red);
}

void Tlcd::sendestring() { sende_empfange_direkt(textTestMessage(latin1(ui->fehler4))); }

void Tlcd::sendefehler()
{
    const ByteTestMessage message = byteTestMessage(latin1(ui->fehler1), latin1(ui->fehler3));
    ui->fehler2->setText(QString::fromStdString(message.echo));
    ui->fehler2->show();
    sende_empfange_direkt(message.bytes);
}

}  // namespace ro400
