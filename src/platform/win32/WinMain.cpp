// The Windows process: the real platform objects, handed to the process entry.
#include "platform/win32/Win32Api.h"

#include "app/ProcessEntry.h"
#include "app/Program.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Libraries.h"
#include "platform/win32/Win32MessageBoxes.h"
#include "platform/win32/Win32Mutexes.h"
#include "platform/win32/Win32NotifyArea.h"
#include "platform/win32/Win32ProfileFiles.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32ControlHosts.h"
#include "platform/win32/Win32Secrets.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32SkinArt.h"
#include "platform/win32/Win32SystemInfo.h"
#include "platform/win32/Win32SystemText.h"
#include "platform/win32/Win32UiPlatform.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // Takes the current folder out of the search for libraries that our libraries depend on: a
  // library planted there must not be loaded in their place.
  ::SetDllDirectoryA("");

  pontiro::Win32Mutexes mutexes;
  return pontiro::ProcessEntry(mutexes, [&] {
    pontiro::Win32FileSystem files;
    pontiro::Win32ProfileFiles profiles;
    pontiro::Win32Clock clock;
    pontiro::Win32SystemInfo system;
    pontiro::Win32Libraries libraries;
    pontiro::Win32MessageBoxes messageBoxes;
    pontiro::Win32NotifyArea notifyArea;
    // The hidden application window carries the application title from its creation on.
    pontiro::Win32UiPlatform ui(instance, pontiro::Program::kTitle);
    pontiro::Win32Shell shell;
    pontiro::Win32ControlHosts controlHosts(instance);
    const pontiro::Win32SkinArt skinArt;
    pontiro::Win32Secrets secrets;
    pontiro::Win32Registry registry;
    const pontiro::Win32SystemText text;
    pontiro::PlatformServices services{files,      profiles, clock, system,       mutexes, libraries, messageBoxes,
                                       notifyArea, ui,       shell, controlHosts, skinArt, secrets,   registry,
                                       text};
    pontiro::RunProgram(services);
  });
}
