/*
 * Buffers output for standard output or standard error and writes it out on overflow or sync. A
 * console handle gets UTF-16 through the console API; any other handle gets the raw bytes. The
 * first failure is kept and stops every later write. finish flushes and turns that error into the
 * system's text, and exitAfterOutput prints the text on standard error and returns status 2.
 */
#include "disk/checked_output.h"

#include <iostream>
#include <windows.h>

#include "disk/write_all.h"
#include "text/system_message.h"
#include "text/utf16.h"

namespace ro400::disk {

namespace {

// How many bytes at the end of text begin a UTF-8 sequence that goes on
// past it.
std::size_t cutSequenceLength(const std::string& text)
{
    const std::size_t size = text.size();
    // Three trailing continuation bytes complete any sequence, so the scan never needs to look
    // back a fourth time.
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue;  // a continuation byte: look further back
        // For example, a text ending in E2 82 finds E2 at back 2, whose length is 3, so the last
        // two bytes are held back.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

}  // namespace

CheckedOutput::CheckedOutput(int fd, const std::atomic<bool>*)
    : handle_(::GetStdHandle(fd == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE))
{
    DWORD mode = 0;
    console_ = ::GetConsoleMode(static_cast<HANDLE>(handle_), &mode) != 0;
    // Characters go into buffer_ until it fills, and then overflow sends the buffer out.
    setp(buffer_, buffer_ + sizeof buffer_);
}

unsigned long CheckedOutput::writeToConsole(const char* data, std::size_t size)
{
    // A sequence the buffer cut waits for its rest.
    std::string text = unfinished_ + std::string(data, size);
    const std::size_t cut = cutSequenceLength(text);
    unfinished_ = text.substr(text.size() - cut);
    text.resize(text.size() - cut);
    const std::wstring wide = windows::utf16FromUtf8(text);
    std::size_t done = 0;
    while (done < wide.size()) {
        DWORD written = 0;
        if (!::WriteConsoleW(static_cast<HANDLE>(handle_), wide.data() + done,
                             static_cast<DWORD>(wide.size() - done), &written, nullptr))
            return ::GetLastError();
        // A call that writes nothing would loop forever, so it counts as a failure.
        if (written == 0)
            return ERROR_WRITE_FAULT;
        done += written;
    }
    return 0;
}

bool CheckedOutput::writeBuffered()
{
    const char* data = pbase();
    const std::size_t size = std::size_t(pptr() - pbase());
    // After an error nothing more is written: a later part alone would
    // leave a gap no reader notices.
    if (error_ == 0 && size > 0)
        error_ = console_ ? writeToConsole(data, size) : writeAll(handle_, data, size);
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c)
{
    if (!writeBuffered())
        return traits_type::eof();
    // An eof argument only flushes; any other character starts the emptied buffer.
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
    return windows::systemMessage(error_);
}

int exitAfterOutput(CheckedOutput& output, const std::string& program, int status)
{
    const std::optional<std::string> error = output.finish();
    if (!error)
        return status;
    std::cerr << program << ": cannot write to standard output: " << *error << "\n";
    return 2;
}

}  // namespace ro400::disk
