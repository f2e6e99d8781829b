#pragma once
// A terminal's settings as a test sets and compares them: what a program
// found on a port is what it must leave there.
#include <algorithm>
#include <fcntl.h>
#include <iterator>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace ro400::testing {

inline termios settingsOf(const std::string& terminal)
{
    const int fd = ::open(terminal.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios tio{};
    ::tcgetattr(fd, &tio);
    ::close(fd);
    return tio;
}

// Settings no opening of ours would leave: a cooked line at 1200 baud.
// Returns them as the terminal took them.
inline termios giveForeignSettings(const std::string& terminal)
{
    const int fd = ::open(terminal.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios tio{};
    ::tcgetattr(fd, &tio);
    tio.c_lflag |= ICANON | ECHO;
    tio.c_iflag |= ICRNL;
    ::cfsetispeed(&tio, B1200);
    ::cfsetospeed(&tio, B1200);
    ::tcsetattr(fd, TCSANOW, &tio);
    ::close(fd);
    return settingsOf(terminal);
}

inline bool sameSettings(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag
           && a.c_lflag == b.c_lflag && ::cfgetospeed(&a) == ::cfgetospeed(&b)
           && ::cfgetispeed(&a) == ::cfgetispeed(&b)
           && std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc));
}

}  // namespace ro400::testing
