/*
 * Opens or creates keys under HKEY_LOCAL_MACHINE with full access and wraps each one in an object
 * that reads and writes 32-bit integers. The key is closed through the traits below when that
 * object is destroyed.
 */
#include "platform/win32/Win32Registry.h"

#include "platform/win32/UniqueHandle.h"

namespace pontiro {
namespace {

struct RegistryKeyTraits {
  using Handle = HKEY;
  static Handle None() { return nullptr; }
  static void Close(Handle handle) { ::RegCloseKey(handle); }
};

class Win32RegistryKey : public RegistryKey {
 public:
  explicit Win32RegistryKey(HKEY key) : m_key(key) {}

  std::optional<int32_t> ReadInteger(const std::string& name) override {
    // Gives nothing when the value is missing, is not REG_DWORD, or needs more than the four bytes
    // offered. The unsigned DWORD is read back as signed, so 0xFFFFFFFF becomes -1.
    DWORD type = 0, value = 0, size = sizeof value;
    if (::RegQueryValueExA(m_key.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
      return std::nullopt;
    return static_cast<int32_t>(value);
  }
  bool WriteInteger(const std::string& name, int32_t value) override {
    // The same bit pattern is stored, so -1 is written as 0xFFFFFFFF.
    const DWORD data = static_cast<DWORD>(value);
    return ::RegSetValueExA(m_key.Get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                            sizeof data) == ERROR_SUCCESS;
  }

 private:
  UniqueHandle<RegistryKeyTraits> m_key;
};

}  // namespace

std::unique_ptr<RegistryKey> Win32Registry::OpenLocalMachine(const std::string& path, bool create) {
  HKEY key = nullptr;
  // With create set, a missing key is made non-volatile and survives restarts. Without it, a
  // missing key or refused access gives null.
  const LONG result = create ? ::RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                 KEY_ALL_ACCESS, nullptr, &key, nullptr)
                             : ::RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_ALL_ACCESS, &key);
  if (result != ERROR_SUCCESS) return nullptr;
  return std::make_unique<Win32RegistryKey>(key);
}

}  // namespace pontiro
