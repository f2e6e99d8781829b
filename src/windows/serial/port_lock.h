#pragma once
// A claim on a COM port that the programs of this system agree on, the
// counterpart of the Linux lock file: a command of several exchanges holds
// it from its first exchange to its last, so that another ro400ctl does not
// slip in between them (Windows itself keeps any program off the port only
// while one has it open). The claim is a named shared memory that holds
// the owner's process id; it goes with its owner, also when that one dies.

#include <string>

namespace ro400 {

class PortLock {
public:
    PortLock() = default;
    ~PortLock() { release(); }
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    // Takes the claim for a port ("COM3", "\\.\COM3") in one step; false
    // when another running program holds it.
    bool acquire(const std::string& port);
    void release();
    // This claim is taken.
    bool held() const { return handle_ != nullptr; }

    // The process id the port's claim names; 0 when no program claims it.
    static long holderPid(const std::string& port);

private:
    void* handle_ = nullptr;  // the shared memory, while held
};

}  // namespace ro400
