#include "disk/checked_output.h"

#include "disk/write_all.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace ro400::disk {

bool CheckedOutput::writeBuffered()
{
    const char* data = pbase();
    const std::size_t size = std::size_t(pptr() - pbase());
    // After an error nothing more is written: a later part alone would
    // leave a gap no reader notices.
    if (error_ == 0)
        error_ = writeAllUnlessStopped(fd_, data, size, stop_);
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c)
{
    if (!writeBuffered())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CheckedOutput::sync() { return writeBuffered() ? 0 : -1; }

std::optional<std::string> CheckedOutput::finish()
{
    sync();
    if (error_ == 0)
        return std::nullopt;
    return std::string(std::strerror(error_));
}

int exitAfterOutput(CheckedOutput& output, const std::string& program, int status)
{
    const std::optional<std::string> error = output.finish();
    // Given up on a stop signal: the stop's own status and note say it.
    if (!error || output.givenUpOnStop())
        return status;
    std::cerr << program << ": cannot write to standard output: " << *error << "\n";
    return 2;
}

}  // namespace ro400::disk
