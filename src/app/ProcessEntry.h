#pragma once
// The process entry: single-instance guard, the program object, the message loop.
#include <functional>

#include "app/PlatformServices.h"
#include "os/Mutexes.h"

namespace pontiro {

// Takes the single-instance mutex before anything else exists: a second start ends at once,
// before `start` makes the platform (with its hidden application window) and runs the program
// through RunProgram. Returns the process's exit code (always 0).
int ProcessEntry(Mutexes& mutexes, const std::function<void()>& start);
// The same on a platform that already exists (the headless one).
int ProcessEntry(PlatformServices& platform);
// The program object and its message loop; an error that escapes them is shown.
void RunProgram(PlatformServices& platform);

}  // namespace pontiro
