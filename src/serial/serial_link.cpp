#include "serial/serial_link.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <algorithm>

namespace ro400 {

SerialLink::SerialLink() : port_(std::make_unique<QSerialPort>()) {}

SerialLink::~SerialLink() { close(); }

bool SerialLink::open(const std::string& devicePath)
{
    close();
    port_->setPortName(QString::fromStdString(devicePath));
    // Line settings are given before opening so they apply at once; flow
    // control and the rest stay at the port object's defaults (none), and the
    // port is put into raw mode so every byte passes unchanged.
    port_->setBaudRate(QSerialPort::Baud9600);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    // QSerialPort takes the port exclusively (lock file and TIOCEXCL).
    if (!port_->open(QIODevice::ReadWrite))
        return false;
    // What the driver held before this opening belongs to an earlier exchange.
    port_->clear(QSerialPort::AllDirections);
    return true;
}

bool SerialLink::isOpen() const { return port_->isOpen(); }

void SerialLink::close()
{
    if (port_->isOpen())
        port_->close();  // drops whatever is still queued
    port_->clearError();
}

Bytes SerialLink::exchange(const Bytes& request)
{
    write(request);
    return read();
}

void SerialLink::write(const Bytes& request)
{
    if (request.empty() || !port_->isOpen())
        return;
    port_->clearError();
    // Bytes queued before a request answer no request (the rest of an
    // over-long reply would lead the next read): drop the driver's input
    // queue and what the port object already took from it.
    port_->clear(QSerialPort::Input);
    // The count written is not examined: a write that did not get through
    // shows up as a missing reply.
    port_->write(reinterpret_cast<const char*>(request.data()), qint64(request.size()));
    QElapsedTimer clock;
    clock.start();
    while (port_->bytesToWrite() > 0) {
        const qint64 left = kWriteTotalMs - clock.elapsed();
        if (left <= 0 || !port_->waitForBytesWritten(static_cast<int>(left)))
            break;
    }
}

Bytes SerialLink::read()
{
    Bytes reply;
    if (!port_->isOpen())
        return reply;
    // An error left from an earlier read (a time-out) must not end this one.
    port_->clearError();
    QElapsedTimer clock;
    clock.start();
    qint64 lastByteAt = -1;
    while (reply.size() < kMaxReplyBytes) {
        if (port_->bytesAvailable() > 0) {
            const QByteArray got = port_->read(qint64(kMaxReplyBytes - reply.size()));
            reply.insert(reply.end(), got.begin(), got.end());
            lastByteAt = clock.elapsed();
            continue;
        }
        const qint64 now = clock.elapsed();
        qint64 wait = kReadTotalMs - now;
        if (lastByteAt >= 0)
            wait = std::min(wait, kReadGapMs - (now - lastByteAt));
        if (wait <= 0)
            break;
        if (!port_->waitForReadyRead(static_cast<int>(wait))) {
            // A port that went away reports at once; the time bounds still
            // end the read, but no need to wait for them.
            if (port_->error() != QSerialPort::TimeoutError
                && port_->error() != QSerialPort::NoError)
                break;
            port_->clearError();
        }
    }
    return reply;
}

}  // namespace ro400
