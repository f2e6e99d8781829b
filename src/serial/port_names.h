#pragma once
// Which device path each port number COM1..COM20 of the port list opens.
// Plain C++, no toolkit.

#include <map>
#include <string>

namespace ro400 {

inline constexpr int kFirstComNumber = 1;
inline constexpr int kLastComNumber = 20;

class PortMap {
public:
    // COMn opens /dev/ttyS<n-1> unless mapped to another path.
    std::string devicePath(int comNumber) const;
    void map(int comNumber, std::string devicePath);
    // Takes "COMn=DEVICE" (n from 1 to 20, "COM" in any case, DEVICE not
    // empty); false, and nothing mapped, for any other text.
    bool mapFromText(const std::string& comEqualsDevice);

private:
    std::map<int, std::string> overrides_;
};

}  // namespace ro400
