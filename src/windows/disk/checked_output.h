#pragma once
// A stream buffer on standard output that keeps the system's first write
// error: a program whose results went nowhere (a full disk, a closed pipe)
// must say so instead of ending well. On a console the UTF-8 text is
// handed over as UTF-16, so umlauts show whatever the console's code page;
// a file or a pipe gets the UTF-8 bytes as they are.

#include <atomic>
#include <optional>
#include <streambuf>
#include <string>

namespace ro400::disk {

class CheckedOutput : public std::streambuf {
public:
    // fd: 1 for standard output, 2 for standard error. stop is not looked
    // at here: a write to a console or a pipe cannot be waited for with a
    // bound on Windows, and the text goes out whole or fails.
    explicit CheckedOutput(int fd, const std::atomic<bool>* stop = nullptr);
    ~CheckedOutput() override { sync(); }
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // Writes what is buffered; the system's error text of the first write
    // that failed, now or before.
    std::optional<std::string> finish();
    bool givenUpOnStop() const { return false; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool writeBuffered();
    unsigned long writeToConsole(const char* data, std::size_t size);

    void* handle_;
    bool console_ = false;
    std::string unfinished_;  // the start of a UTF-8 sequence the buffer cut
    unsigned long error_ = 0;
    char buffer_[4096];
};

// The exit status once the output is written: status when it all went out,
// else 2 with "PROGRAM: cannot write to standard output: ERROR" on
// standard error.
int exitAfterOutput(CheckedOutput& output, const std::string& program, int status);

}  // namespace ro400::disk
