#pragma once
// Dropping a connection to a peer's share through the system's "net" program, hidden and
// without waiting for it.
#include <string>

#include "os/Shell.h"

namespace pontiro {

// Runs "net use \\host\share /delete" in the group, so that the caller may wait for it. The host
// must be a valid peer name, a dotted address (the search drops IPC$ logons by address) or empty
// (a peer whose name was refused): anything else would be a command line a peer chose, and
// nothing runs.
void NetUseDelete(ProgramGroup& group, const std::string& host, const std::string& share);
// The same for a caller that never waits for it.
void NetUseDelete(Shell& shell, const std::string& host, const std::string& share);

}  // namespace pontiro
