#pragma once
// --trace: every request and reply in hexadecimal, with the milliseconds
// since the program started, written to a stream (stderr in the program).

#include <chrono>
#include <ostream>
#include <string>

#include "device/bytes.h"

namespace ro400::ctl {

class Trace {
public:
    // A trace without stream writes nothing.
    explicit Trace(std::ostream* out = nullptr);

    bool enabled() const { return out_ != nullptr; }
    void request(const Bytes& bytes);
    void reply(const Bytes& bytes);
    void note(const std::string& text);

private:
    void line(const std::string& text);

    std::ostream* out_;
    std::chrono::steady_clock::time_point start_;
};

// "E4 03 85 62"
std::string hexText(const Bytes& bytes);

}  // namespace ro400::ctl
