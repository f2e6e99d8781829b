/*
 * Writes trace lines stamped with the milliseconds since the Trace was made, requests and replies
 * as space-separated hex bytes.
 */
#include "tools/ro400ctl/trace.h"

#include <cstdio>

namespace ro400::ctl {

Trace::Trace(std::ostream* out) : out_(out), start_(std::chrono::steady_clock::now()) {}

std::string hexText(const Bytes& bytes)
{
    std::string text;
    // Two hex digits and the terminator; the bytes 0xE4, 0x03 give "E4 03".
    char hex[4];
    for (const std::uint8_t b : bytes) {
        std::snprintf(hex, sizeof hex, "%02X", b);
        if (!text.empty())
            text += ' ';
        text += hex;
    }
    return text;
}

void Trace::request(const Bytes& bytes) { line("-> " + hexText(bytes)); }

void Trace::reply(const Bytes& bytes)
{
    line(bytes.empty() ? "<- (no reply)" : "<- " + hexText(bytes));
}

void Trace::note(const std::string& text) { line("   " + text); }

void Trace::line(const std::string& text)
{
    if (!out_)
        return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start_)
                        .count();
    char stamp[24];
    // Right-aligned in seven places, so 1234 ms gives "   1234 ms "; each line is flushed at once.
    std::snprintf(stamp, sizeof stamp, "%7lld ms ", static_cast<long long>(ms));
    *out_ << stamp << text << '\n' << std::flush;
}

}  // namespace ro400::ctl
