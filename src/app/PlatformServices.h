#pragma once
// The operating-system ports the program is built on, handed to the program object by the
// process entry of each platform.
#include "os/Clock.h"
#include "os/FileSystem.h"
#include "os/Libraries.h"
#include "os/MessageBoxes.h"
#include "os/Mutexes.h"
#include "os/NotifyArea.h"
#include "os/ProfileFiles.h"
#include "os/Registry.h"
#include "os/Secrets.h"
#include "os/Shell.h"
#include "os/SystemInfo.h"
#include "os/SystemText.h"
#include "skin/SkinArtSource.h"
#include "ui/ControlHosts.h"
#include "ui/UiPlatform.h"

namespace pontiro {

struct PlatformServices {
  FileSystem& files;
  ProfileFiles& profiles;
  Clock& clock;
  SystemInfo& system;
  Mutexes& mutexes;
  Libraries& libraries;
  MessageBoxes& messageBoxes;
  NotifyArea& notifyArea;
  UiPlatform& ui;
  Shell& shell;
  ControlHosts& controlHosts;
  const SkinArtSource& skinArt;
  Secrets& secrets;
  Registry& registry;
  const SystemText& text;
};

}  // namespace pontiro
