#pragma once
// station --log: one JSON object per unit appended to a JSON Lines file,
// on the disk (fsync) before the unit's line is printed, so that a stop of
// the program or of the machine loses no unit that was shown.

#include <mutex>
#include <string>

#include "tools/ro400ctl/exit_status.h"
#include "tools/ro400ctl/json_value.h"

namespace ro400::ctl {

class UnitLog {
public:
    UnitLog() = default;
    ~UnitLog();
    UnitLog(const UnitLog&) = delete;
    UnitLog& operator=(const UnitLog&) = delete;

    // Creates the file or opens it for appending; a file error otherwise.
    Outcome open(const std::string& path);
    // One line, whole and on the disk, or nothing of it; the stations of
    // several ports may call it at once.
    Outcome append(const json::Object& record);

private:
    Outcome failure(const std::string& what);

    std::string path_;
    int fd_ = -1;            // the file on Linux
    void* file_ = nullptr;   // its handle on Windows
    bool lineCut_ = false;  // a record cut short could not be removed again
    std::mutex mutex_;
};

}  // namespace ro400::ctl
