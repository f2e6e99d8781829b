#pragma once
// Lines that several threads write to one stream, each line whole: a
// writer's text is held until its newline and then written in one piece,
// so the stations of two ports never mix within a line.

#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>

namespace ro400::ctl {

// The stream the writers share.
class SharedOutput {
public:
    explicit SharedOutput(std::ostream& target) : target_(target) {}
    void writeLine(const std::string& line);
    // True once a line could not be written (a full disk, a closed pipe).
    bool failed();

private:
    std::ostream& target_;
    std::mutex mutex_;
};

class LineBuffer : public std::streambuf {
public:
    LineBuffer(SharedOutput& output, std::string prefix);
    ~LineBuffer() override;  // an unfinished last line is written too

protected:
    int_type overflow(int_type c) override;

private:
    SharedOutput& output_;
    std::string prefix_;
    std::string pending_;
};

// One writer's stream: every line it writes starts with prefix.
class LineStream : public std::ostream {
public:
    explicit LineStream(SharedOutput& output, std::string prefix = {});

private:
    LineBuffer buffer_;
};

}  // namespace ro400::ctl
