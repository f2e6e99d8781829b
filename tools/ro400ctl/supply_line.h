#pragma once
// The serial line to one supply for ro400ctl: the project's serial link with
// every request and reply passed to the trace.

#include <string>

#include "device/bytes.h"
#include "serial/serial_link.h"
#include "tools/ro400ctl/trace.h"

namespace ro400::ctl {

class SupplyLine {
public:
    SupplyLine(std::string devicePath, Trace& trace);

    const std::string& devicePath() const { return devicePath_; }
    bool open();
    void close();
    // One request, one bounded read (see SerialLink).
    Bytes exchange(const Bytes& request);

private:
    std::string devicePath_;
    Trace& trace_;
    SerialLink link_;
};

}  // namespace ro400::ctl
