#pragma once
// The serial-port lock file that programs on this system agree on
// (LCK..ttyS0 in the lock directory, holding the owner's process id), so no
// other program uses the port while an exchange has it, nor we theirs.
// Written in the form the toolkit's own serial ports write, so they respect
// ours; a lock left by a process that no longer runs is taken over.

#include <string>

namespace ro400 {

class PortLock {
public:
    PortLock() = default;
    ~PortLock() { release(); }
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    // Takes the lock for a device path in one step (several programs
    // starting at once: one gets it, the others find it held); false when
    // another running program holds it or no lock directory is writable.
    bool acquire(const std::string& devicePath);
    void release();
    // This lock is taken.
    bool held() const { return fd_ >= 0; }

    // Lock file of a device path, named after the device the path leads
    // to: "/dev/pts/3", and a link to it, give ".../LCK..pts_3".
    static std::string lockFilePath(const std::string& devicePath);
    // The process id a device's lock file names; 0 when there is no lock
    // file, -1 when there is one but it names no process id.
    static long holderPid(const std::string& devicePath);

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace ro400
