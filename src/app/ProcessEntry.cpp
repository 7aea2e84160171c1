#include "app/ProcessEntry.h"

#include "app/Program.h"

namespace pontiro {

namespace {
constexpr const char* kSingleInstanceMutex = "KORVAT_TESSEL_NET_0228943447#3835";
}

int ProcessEntry(PlatformServices& platform) {
  // Kept until the process ends: while it exists, a second start ends silently.
  const auto instance = platform.mutexes.CreateOwned(kSingleInstanceMutex);
  if (instance->AlreadyExisted()) return 0;
  try {
    Program program(platform);
    program.Run();
  } catch (const std::exception& error) {
    platform.messageBoxes.Show(error.what(), Program::kTitle, MessageIcon::Error, MessageButtons::Ok);
  }
  return 0;
}

}  // namespace pontiro
