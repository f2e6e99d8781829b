/*
 * Assigns port names to the COM numbers kFirstComNumber to kLastComNumber, one slot per number.
 * place pins a port to a number, and add gives an unpinned port the lowest free number. Pinning
 * onto a slot held by an unpinned port moves that port to another free slot.
 */
#include "ports/com_numbering.h"

namespace ro400::ports {

ComNumbering::ComNumbering() : slots_(kLastComNumber - kFirstComNumber + 1) {}

ComNumbering::Slot* ComNumbering::slot(int comNumber)
{
    if (comNumber < kFirstComNumber || comNumber > kLastComNumber)
        return nullptr;
    return &slots_[comNumber - kFirstComNumber];
}

const ComNumbering::Slot* ComNumbering::slot(int comNumber) const
{
    // Reuses the non-const bounds check; a number out of range gives null.
    return const_cast<ComNumbering*>(this)->slot(comNumber);
}

void ComNumbering::place(int comNumber, std::string port)
{
    Slot* s = slot(comNumber);
    if (!s)
        return;
    // Example: slot 3 holds the unpinned "A"; place(3, "B") pins "B" and re-adds "A" to the lowest
    // free slot. A pinned occupant is simply replaced.
    std::string displaced = s->placed ? std::string() : std::move(s->port);
    *s = {std::move(port), true};
    if (!displaced.empty())
        add(displaced);
}

int ComNumbering::add(const std::string& port)
{
    // A port that already has a number keeps it; a result of 0 means every slot is taken.
    if (const int number = numberOf(port))
        return number;
    for (int n = kFirstComNumber; n <= kLastComNumber; ++n) {
        Slot* s = slot(n);
        if (s->port.empty()) {
            *s = {port, false};
            return n;
        }
    }
    return 0;
}

void ComNumbering::remove(const std::string& port)
{
    for (Slot& s : slots_)
        if (s.port == port)
            s = {};
}

const std::string& ComNumbering::portOn(int comNumber) const
{
    static const std::string kNone;
    const Slot* s = slot(comNumber);
    return s ? s->port : kNone;
}

int ComNumbering::numberOf(const std::string& port) const
{
    for (int n = kFirstComNumber; n <= kLastComNumber; ++n)
        if (!port.empty() && slot(n)->port == port)
            return n;
    return 0;
}

bool ComNumbering::isPlaced(int comNumber) const
{
    const Slot* s = slot(comNumber);
    return s && s->placed;
}

std::vector<std::string> comNames()
{
    std::vector<std::string> names;
    for (int n = kFirstComNumber; n <= kLastComNumber; ++n)
        names.push_back("COM" + std::to_string(n));
    return names;
}

}  // namespace ro400::ports
