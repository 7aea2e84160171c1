#pragma once
// The process entry: single-instance guard, the program object, the message loop.
#include "app/PlatformServices.h"

namespace pontiro {

// Returns the process's exit code (always 0).
int ProcessEntry(PlatformServices& platform);

}  // namespace pontiro
