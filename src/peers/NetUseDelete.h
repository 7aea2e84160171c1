#pragma once
// Dropping a connection to a peer's share through the system's "net" program, hidden and
// without waiting for it.
#include <string>

#include "os/Shell.h"

namespace pontiro {

// Runs "net use \\host\share /delete". The host must be a valid peer name, a dotted address (the
// search drops IPC$ logons by address) or empty (a peer whose name was refused): anything else
// would be a command line a peer chose, and nothing runs.
void NetUseDelete(Shell& shell, const std::string& host, const std::string& share);

}  // namespace pontiro
