#pragma once
// Which device a COM number of the port list leads to, looked up afresh at
// each opening (an adapter plugged in since the last look is found). Each
// front end answers it its own way: the desktop by the machine's serial
// ports and their numbering, the page by the ports it was granted.

#include <string>

namespace ro400::exchange {

class PortDirectory {
public:
    virtual ~PortDirectory() = default;
    // The device path (or name) that COMn opens, n from 1 to 20.
    virtual std::string deviceOf(int comNumber) = 0;
};

}  // namespace ro400::exchange
