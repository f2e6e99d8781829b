/*
 * Resolves any spelling of a port to its Windows device path.
 */
#include "serial/device_identity.h"

#include "serial/com_port_names.h"

namespace ro400 {

std::string devicePathResolved(const std::string& path) { return windows::comDevicePath(path); }

}  // namespace ro400
