#include "tools/ro400ctl/supply_line.h"

namespace ro400::ctl {

SupplyLine::SupplyLine(std::string devicePath, Trace& trace)
    : devicePath_(std::move(devicePath)), trace_(trace)
{
}

bool SupplyLine::open()
{
    const bool opened = link_.open(devicePath_);
    trace_.note((opened ? "opened " : "cannot open ") + devicePath_);
    return opened;
}

void SupplyLine::close()
{
    if (link_.isOpen())
        trace_.note("closed " + devicePath_);
    link_.close();
}

Bytes SupplyLine::exchange(const Bytes& request)
{
    trace_.request(request);
    const Bytes reply = link_.exchange(request);
    trace_.reply(reply);
    return reply;
}

}  // namespace ro400::ctl
