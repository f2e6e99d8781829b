#include "serial/com_port.h"

#include <algorithm>
#include <windows.h>

#include "exchange/link_bounds.h"
#include "serial/com_port_names.h"
#include "serial/com_port_trouble.h"
#include "serial/port_facts.h"
#include "text/system_message.h"

namespace ro400::windows {

using exchange::OpenResult;
using exchange::OpenTrouble;

namespace {

constexpr DWORD kQueueBytes = 100;

HANDLE asHandle(void* handle) { return static_cast<HANDLE>(handle); }

// 9600 baud, 8 data bits, no parity, one stop bit, binary, no flow control
// of either kind, no character replaced or dropped; DTR and RTS on, as a
// terminal opened on Linux has them, so an adapter powered from them runs.
DCB lineSettings(DCB dcb)
{
    dcb.BaudRate = CBR_9600;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    return dcb;
}

// A read returns at once with what the driver holds (waitMs 0), or waits
// up to waitMs for the first byte and returns a millisecond after the
// bytes stop coming. (Windows would also return on the first byte with
// MAXDWORD for the interval and the multiplier; wine waits out the whole
// time then.) A write gives up after the write bound.
COMMTIMEOUTS timeouts(DWORD waitMs)
{
    COMMTIMEOUTS t{};
    t.ReadIntervalTimeout = waitMs ? 1 : MAXDWORD;
    t.ReadTotalTimeoutMultiplier = 0;
    t.ReadTotalTimeoutConstant = waitMs;
    t.WriteTotalTimeoutMultiplier = 0;
    t.WriteTotalTimeoutConstant = static_cast<DWORD>(exchange::kWriteTotal / exchange::kMillisecond);
    return t;
}

OpenResult failure(OpenTrouble trouble, const std::string& port, DWORD error)
{
    OpenResult result{trouble, systemMessage(error), comShortName(port), {}, {}};
    // Windows does not tell who has a port; another ro400ctl says so.
    if (trouble == OpenTrouble::Held)
        result.holder = portHolder(port);
    return result;
}

}  // namespace

struct ComPortTransport::Found {
    DCB line{};
    COMMTIMEOUTS timeouts{};
};

ComPortTransport::ComPortTransport() : handle_(INVALID_HANDLE_VALUE) {}

ComPortTransport::~ComPortTransport() { close(); }

bool ComPortTransport::isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

OpenResult ComPortTransport::open(const std::string& port)
{
    close();
    // Another ro400ctl between two exchanges of its command has the port's
    // claim, not the port: it is held all the same.
    if (!lockHeldByCaller_ && !lock_.acquire(port))
        return failure(OpenTrouble::Held, port, ERROR_SHARING_VIOLATION);
    // No sharing: Windows refuses the port to anyone else while it is ours.
    const HANDLE handle = ::CreateFileA(comDevicePath(port).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        close();
        return failure(openTroubleOfError(error), port, error);
    }
    handle_ = handle;
    // Some drivers take no queue sizes; theirs serve as well.
    ::SetupComm(handle, kQueueBytes, kQueueBytes);
    // The settings found are read before any of ours is written.
    auto found = std::make_unique<Found>();
    found->line.DCBlength = sizeof(DCB);
    if (!::GetCommState(handle, &found->line) || !::GetCommTimeouts(handle, &found->timeouts)) {
        const DWORD error = ::GetLastError();
        close();
        const OpenTrouble trouble = openTroubleOfError(error);
        return failure(trouble == OpenTrouble::Other ? OpenTrouble::NotATerminal : trouble, port,
                       error);
    }
    found_ = std::move(found);
    DCB line = lineSettings(found_->line);
    COMMTIMEOUTS noWait = timeouts(0);
    if (!::SetCommState(handle, &line) || !::SetCommTimeouts(handle, &noWait)) {
        const DWORD error = ::GetLastError();
        close();
        return failure(openTroubleOfError(error), port, error);
    }
    readWait_ = 0;
    // What the driver held before this opening belongs to an earlier exchange.
    ::PurgeComm(handle, PURGE_RXCLEAR | PURGE_TXCLEAR);
    return {};
}

void ComPortTransport::close()
{
    if (isOpen()) {
        // The next program finds the port as this one did.
        if (found_) {
            ::SetCommState(asHandle(handle_), &found_->line);
            ::SetCommTimeouts(asHandle(handle_), &found_->timeouts);
        }
        ::CloseHandle(asHandle(handle_));  // drops whatever is still queued
        handle_ = INVALID_HANDLE_VALUE;
    }
    found_.reset();
    lost_ = false;
    early_.clear();
    lock_.release();
}

void ComPortTransport::write(const Bytes& bytes)
{
    if (bytes.empty() || !isOpen())
        return;
    // Bytes queued before a request answer no request (the rest of an
    // over-long reply would lead the next read).
    ::PurgeComm(asHandle(handle_), PURGE_RXCLEAR);
    early_.clear();
    // Bounded by the write time-out; the count written is not examined: a
    // write that did not get through shows up as a missing reply.
    DWORD written = 0;
    ::WriteFile(asHandle(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

Bytes ComPortTransport::takeArrived()
{
    Bytes bytes = std::move(early_);
    early_.clear();
    if (!isOpen() || lost_ || bytes.size() >= exchange::kMaxReplyBytes)
        return bytes;
    DWORD errors = 0;
    COMSTAT status{};
    if (!::ClearCommError(asHandle(handle_), &errors, &status)) {
        lost_ = true;
        return bytes;
    }
    if (status.cbInQue == 0)
        return bytes;
    // No more than the driver holds: the read returns at once whatever
    // time-out the port has.
    const std::size_t have = bytes.size();
    const std::size_t want =
        std::min<std::size_t>(status.cbInQue, exchange::kMaxReplyBytes - have);
    bytes.resize(have + want);
    DWORD got = 0;
    if (!::ReadFile(asHandle(handle_), bytes.data() + have, static_cast<DWORD>(want), &got, nullptr))
        lost_ = true;
    bytes.resize(have + got);
    return bytes;
}

bool ComPortTransport::setReadWait(unsigned long milliseconds)
{
    if (milliseconds == readWait_)
        return true;
    COMMTIMEOUTS t = timeouts(milliseconds);
    if (!::SetCommTimeouts(asHandle(handle_), &t))
        return false;
    readWait_ = milliseconds;
    return true;
}

void ComPortTransport::waitForBytes(exchange::Micros longest)
{
    if (!isOpen() || lost_ || !early_.empty() || longest <= 0)
        return;
    // Whole milliseconds, rounded up: the wait ends at or after `longest`,
    // never before, so the caller's deadline has come when it returns empty.
    const auto ms = static_cast<unsigned long>((longest + exchange::kMillisecond - 1)
                                               / exchange::kMillisecond);
    if (!setReadWait(ms)) {
        lost_ = true;
        return;
    }
    early_.resize(exchange::kMaxReplyBytes);
    DWORD got = 0;
    if (!::ReadFile(asHandle(handle_), early_.data(), static_cast<DWORD>(early_.size()), &got,
                    nullptr))
        lost_ = true;
    early_.resize(got);
}

}  // namespace ro400::windows
