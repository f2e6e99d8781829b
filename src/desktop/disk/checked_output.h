#pragma once
// A stream buffer on a file descriptor (standard output) that keeps the
// system's first write error: a program whose results went nowhere (a full
// disk, /dev/full, a closed terminal) must say so instead of ending well.

#include <optional>
#include <streambuf>
#include <string>

namespace ro400::disk {

class CheckedOutput : public std::streambuf {
public:
    explicit CheckedOutput(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    ~CheckedOutput() override { sync(); }
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // Writes what is buffered; the system's error text of the first write
    // that failed, now or before.
    std::optional<std::string> finish();

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool writeBuffered();

    int fd_;
    int error_ = 0;
    char buffer_[4096];
};

}  // namespace ro400::disk

namespace ro400::disk {

// The exit status once the output is written: status when it all went out,
// else 2 with "PROGRAM: cannot write to standard output: ERROR" on
// standard error.
int exitAfterOutput(CheckedOutput& output, const std::string& program, int status);

}  // namespace ro400::disk
