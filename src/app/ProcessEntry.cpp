/*
 * Guards process start with a named mutex, so that a second start returns 0 without running
 * anything. Otherwise it builds the Program and runs its message loop, and any std::exception that
 * escapes is shown in an error box.
 */
#include "app/ProcessEntry.h"

#include "app/Program.h"

namespace pontiro {

namespace {
constexpr const char* kSingleInstanceMutex = "KORVAT_TESSEL_NET_0228943447#3835";
}

int ProcessEntry(Mutexes& mutexes, const std::function<void()>& start) {
  // Kept until the process ends: while it exists, a second start ends silently.
  const auto instance = mutexes.CreateOwned(kSingleInstanceMutex);
  // The handle lives until this function returns, which is after the whole program has run.
  if (instance->AlreadyExisted()) return 0;
  start();
  return 0;
}

int ProcessEntry(PlatformServices& platform) {
  return ProcessEntry(platform.mutexes, [&platform] { RunProgram(platform); });
}

void RunProgram(PlatformServices& platform) {
  try {
    Program program(platform);
    program.Run();
  } catch (const std::exception& error) {
    // The exit code stays 0 even after an error is shown.
    platform.messageBoxes.Show(error.what(), Program::kTitle, MessageIcon::Error, MessageButtons::Ok);
  }
}

}  // namespace pontiro
