/*
 * Wraps a PortLine as the engine's transport and passes openings, requests, replies and closings
 * to the trace; a reply the engine reads is traced late, when the next write or the closing comes.
 */
#include "tools/ro400ctl/supply_line.h"


namespace ro400::ctl {

SupplyLine::SupplyLine(std::string devicePath, Trace& trace)
    : devicePath_(std::move(devicePath)), trace_(trace)
{
}

bool SupplyLine::open() { return open(devicePath_).open(); }

exchange::OpenResult SupplyLine::open(const std::string& devicePath)
{
    // A port still open is closed first, which traces its owed reply.
    close();
    lastOpen_ = port_.open(devicePath);
    trace_.note((lastOpen_.open() ? "opened " : "cannot open ") + devicePath);
    return lastOpen_;
}

void SupplyLine::close()
{
    traceReplyOwed();
    if (port_.isOpen())
        trace_.note("closed " + devicePath_);
    port_.close();
}

Bytes SupplyLine::exchange(const Bytes& request)
{
    trace_.request(request);
    const Bytes reply = requestOnOpenLine(port_, request);
    trace_.reply(reply);
    return reply;
}

void SupplyLine::write(const Bytes& bytes)
{
    traceReplyOwed();
    trace_.request(bytes);
    port_.write(bytes);
    // A reply is owed only while an engine is attached, since only the engine can give it.
    replyOwed_ = engine_ != nullptr;
}

void SupplyLine::traceReplyOwed()
{
    if (replyOwed_ && engine_)
        trace_.reply(engine_->lastReply());
    replyOwed_ = false;
}

}  // namespace ro400::ctl
