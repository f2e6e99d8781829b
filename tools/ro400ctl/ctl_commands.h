#pragma once
// The commands of ro400ctl. Results go to out, messages to err; the
// return value is the exit status.

#include <ostream>

#include "tools/ro400ctl/ctl_options.h"
#include "device/identification.h"

namespace ro400::ctl {

int runCtl(const CtlOptions& options, std::ostream& out, std::ostream& err);

// What identify prints: model, line monitor, output variant, mains system.
std::string identificationText(const Identification& id);

// What --version prints.
std::string versionText(const std::string& program);

}  // namespace ro400::ctl
