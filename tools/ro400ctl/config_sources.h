#pragma once
// Where a configuration comes from and goes to: the supply's read-out, a
// configuration file read as the window opens it, and a file written in one
// step.

#include <string>

#include "tools/ro400ctl/config_fields.h"
#include "tools/ro400ctl/exit_status.h"
#include "tools/ro400ctl/supply_exchanges.h"

namespace ro400::ctl {

// The window's fields after a Load from the supply (a freshly started
// window: the set point stays at 24.0 V when the read-out does not carry it).
ConfigView viewFromLoad(const LoadedConfig& loaded);

// Opens the file as a freshly started window does; a FIFO or device is
// read as a stream, bounded as a file is. A file that cannot be read or is
// not a correct configuration file is a file error.
Outcome readConfigView(const std::string& path, ConfigView& view);

// Replaces path with text in one step (the window's save): a reader sees
// the old file or the complete new one, never a part. A FIFO or device
// (/dev/stdout) is written directly.
Outcome writeConfigFile(const std::string& path, const std::string& text);

}  // namespace ro400::ctl
