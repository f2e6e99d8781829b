/*
 * Keeps lines from several threads whole: each LineStream's LineBuffer collects characters until a
 * newline, puts its prefix in front and hands the line to the shared SharedOutput, whose mutex
 * keeps one line's write and flush from mixing with another's.
 */
#include "tools/ro400ctl/whole_lines.h"

namespace ro400::ctl {

void SharedOutput::writeLine(const std::string& line)
{
    std::lock_guard lock(mutex_);
    target_ << line << std::flush;
}

bool SharedOutput::failed()
{
    std::lock_guard lock(mutex_);
    return !target_;
}

LineBuffer::LineBuffer(SharedOutput& output, std::string prefix)
    : output_(output), prefix_(std::move(prefix))
{
}

LineBuffer::~LineBuffer()
{
    if (!pending_.empty())
        output_.writeLine(prefix_ + pending_ + '\n');
}

// No put area is ever set, so every character arrives here one at a time; EOF is acknowledged
// without being stored.
LineBuffer::int_type LineBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
    if (pending_.back() == '\n') {
        output_.writeLine(prefix_ + pending_);
        pending_.clear();
    }
    return c;
}

// The buffer is set once it exists: the stream is built before its members.
LineStream::LineStream(SharedOutput& output, std::string prefix)
    : std::ostream(nullptr), buffer_(output, std::move(prefix))
{
    rdbuf(&buffer_);
}

}  // namespace ro400::ctl
