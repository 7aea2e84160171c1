#pragma once
// The registry, as far as the program touches it: 32-bit integer values under HKEY_LOCAL_MACHINE.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace pontiro {

class RegistryKey {
 public:
  virtual ~RegistryKey() = default;
  // None when the value is absent or no integer.
  virtual std::optional<int32_t> ReadInteger(const std::string& name) = 0;
  virtual bool WriteInteger(const std::string& name, int32_t value) = 0;
};

class Registry {
 public:
  virtual ~Registry() = default;
  // Opens the key with full access, creating it when asked; null when that fails.
  virtual std::unique_ptr<RegistryKey> OpenLocalMachine(const std::string& path, bool create) = 0;
};

}  // namespace pontiro
