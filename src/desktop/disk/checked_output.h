#pragma once
// A stream buffer on a file descriptor (standard output) that keeps the
// system's first write error: a program whose results went nowhere (a full
// disk, /dev/full, a closed terminal) must say so instead of ending well.
// Given a stop flag, it gives its text up once the flag is set while the
// reader takes nothing (disk/write_all.h): the program still ends.

#include <atomic>
#include <cerrno>
#include <optional>
#include <streambuf>
#include <string>

namespace ro400::disk {

class CheckedOutput : public std::streambuf {
public:
    explicit CheckedOutput(int fd, const std::atomic<bool>* stop = nullptr) : fd_(fd), stop_(stop)
    {
        setp(buffer_, buffer_ + sizeof buffer_);
    }
    ~CheckedOutput() override { sync(); }
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // Writes what is buffered; the system's error text of the first write
    // that failed, now or before.
    std::optional<std::string> finish();
    // The text was given up because the stop flag was set.
    bool givenUpOnStop() const { return error_ == ECANCELED; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool writeBuffered();

    int fd_;
    const std::atomic<bool>* stop_;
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
