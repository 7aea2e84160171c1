#pragma once
// Drops a connection to a peer's share by running the system's "net" program hidden; it returns
// at once, and the deletion goes on in its own process.
#include <string>

#include "os/Shell.h"

namespace pontiro {

// "use \\<host>\<share> /delete" for "net". The host must be empty, a dotted address or a valid
// computer name: anything else would be a command line a peer chose, and nothing is run.
// False when nothing was started.
bool NetUseDelete(Shell& shell, WindowHandle owner, const std::string& host, const std::string& share);

}  // namespace pontiro
