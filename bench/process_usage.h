#pragma once
// What this process holds right now, read from /proc/self: resident memory
// and open file descriptors. Used to see that long runs stay flat.

namespace ro400::bench {

long residentKb();      // VmRSS of /proc/self/status; -1 when unreadable
int openDescriptors();  // entries of /proc/self/fd, without the one used to count

}  // namespace ro400::bench
