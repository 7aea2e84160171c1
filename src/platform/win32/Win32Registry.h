#pragma once
// HKEY_LOCAL_MACHINE through the ANSI registry functions.
#include "os/Registry.h"

namespace pontiro {

class Win32Registry final : public Registry {
 public:
  std::unique_ptr<RegistryKey> OpenLocalMachine(const std::string& path, bool create) override;
};

}  // namespace pontiro
