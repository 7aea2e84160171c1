#pragma once
// One simulated Windows machine and the processes on it. What the system shares between
// processes (files, profile files, named mutexes, the notification area, registered messages,
// time, the code pages) lives in the machine; each process has its own command line, token, libraries, message
// boxes and windows.
#include "app/PlatformServices.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessFileSystem.h"
#include "platform/headless/HeadlessLibraries.h"
#include "platform/headless/HeadlessMessageBoxes.h"
#include "platform/headless/HeadlessMutexes.h"
#include "platform/headless/HeadlessNotifyArea.h"
#include "platform/headless/HeadlessControlHosts.h"
#include "platform/headless/HeadlessProfileFiles.h"
#include "platform/headless/HeadlessRegistry.h"
#include "platform/headless/HeadlessSecrets.h"
#include "platform/headless/HeadlessSkinArt.h"
#include "platform/headless/HeadlessShell.h"
#include "platform/headless/HeadlessSystemInfo.h"
#include "platform/headless/HeadlessSystemText.h"
#include "platform/headless/HeadlessUi.h"

namespace pontiro {

class HeadlessMachine {
 public:
  HeadlessMachine() : profiles(files), notifyArea(files) {}

  HeadlessClock clock;
  HeadlessFileSystem files;
  HeadlessProfileFiles profiles;
  HeadlessMutexes mutexes;
  HeadlessNotifyArea notifyArea;
  HeadlessRegistry registry;
  HeadlessSystemText text;
  RegisteredMessages registeredMessages;
};

class HeadlessProcess {
 public:
  explicit HeadlessProcess(HeadlessMachine& machine)
      : libraries(machine.files),
        ui(machine.clock, machine.registeredMessages),
        shell(machine.clock),
        services{machine.files,    machine.profiles, machine.clock,      system, machine.mutexes,
                 libraries,        messageBoxes,     machine.notifyArea, ui,
                 shell,            controlHosts,     skinArt,            secrets,
                 machine.registry, machine.text} {}

  HeadlessSystemInfo system;
  HeadlessLibraries libraries;
  HeadlessMessageBoxes messageBoxes;
  HeadlessUi ui;
  HeadlessShell shell;
  HeadlessControlHosts controlHosts;
  HeadlessSkinArt skinArt;
  HeadlessSecrets secrets;
  PlatformServices services;
};

}  // namespace pontiro
