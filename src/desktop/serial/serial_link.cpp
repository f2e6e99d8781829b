/*
 * Hands the opening and each exchange to one owned terminal line, which stays open between
 * requests.
 */
#include "serial/serial_link.h"

#include "serial/line_request.h"

namespace ro400 {

bool SerialLink::open(const std::string& devicePath) { return line_.open(devicePath).open(); }

Bytes SerialLink::exchange(const Bytes& request) { return requestOnOpenLine(line_, request); }

}  // namespace ro400
