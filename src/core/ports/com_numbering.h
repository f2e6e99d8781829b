#pragma once
// The one rule that numbers the ports of every front end COM1 to COM20: a
// port placed on a number (a COMn=DEVICE mapping on the desktop, the
// simulated supply on the page) has that number; every other port takes
// the lowest free number, in the order the front end finds or is given
// them, and keeps it while it stays. The desktop numbers the ports it
// finds afresh at each look (in its order of sockets and kinds); the page
// keeps one numbering while adapters are granted, pulled and plugged in.

#include <string>
#include <vector>

#include "ports/com_numbers.h"

namespace ro400::ports {

class ComNumbering {
public:
    ComNumbering();

    // Puts `port` on COMn (n from 1 to 20); a port that took that number
    // before moves to the lowest free one.
    void place(int comNumber, std::string port);
    // Gives `port` the lowest free number unless it has one; its number,
    // or 0 when every number is taken.
    int add(const std::string& port);
    // Frees every number `port` has.
    void remove(const std::string& port);

    // The port on COMn; empty when none.
    const std::string& portOn(int comNumber) const;
    // COMn of `port`, the lowest where it has several; 0 when none.
    int numberOf(const std::string& port) const;
    // COMn was placed rather than taken.
    bool isPlaced(int comNumber) const;

private:
    struct Slot {
        std::string port;
        bool placed = false;
    };
    Slot* slot(int comNumber);
    const Slot* slot(int comNumber) const;

    std::vector<Slot> slots_;
};

// "COM1" to "COM20", the items of every port list.
std::vector<std::string> comNames();

}  // namespace ro400::ports
