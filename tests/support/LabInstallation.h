#pragma once
// The program's folder on a headless machine as an installation holds it, with the lab network
// standing in for KvNetlib.dll. Shared by the test fixture and the benchmarks, which cannot link
// the test framework, so it is header-only and free of it.
#include <map>
#include <string>

#include "lab/LabExports.h"
#include "platform/headless/HeadlessMachine.h"

namespace pontiro {

inline constexpr const char16_t* kInstallFolder = u"C:\\Program Files\\Pontiro\\";

inline void InstallWithLabLibrary(HeadlessMachine& machine, HeadlessProcess& process) {
  const std::u16string folder = kInstallFolder;
  machine.files.CreateDirectories(folder + u"Res");
  for (const char16_t* file : {u"Pontiro.exe", u"KvNetlib.dll", u"Res\\net.ico", u"Res\\net_d.ico"})
    machine.files.WriteFile(folder + file, "MZ");
  process.system.modulePath = folder + u"Pontiro.exe";
  std::map<std::string, void*> symbols;
  for (const auto& [name, address] : labnet::LabExports::Symbols()) symbols[name] = address;
  process.libraries.Register("KvNetlib.dll", symbols);
}

}  // namespace pontiro
