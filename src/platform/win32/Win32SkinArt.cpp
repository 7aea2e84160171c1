/*
 * Finds a named RCDATA resource in the running program's module and returns its bytes in place. An
 * empty span means the resource is absent or did not load.
 */
#include "platform/win32/Win32SkinArt.h"

#include <string>

#include "platform/win32/Win32Api.h"

namespace pontiro {

std::span<const uint8_t> Win32SkinArt::File(std::string_view name) const {
  const std::string key(name);
  HMODULE module = ::GetModuleHandleA(nullptr);
  HRSRC found = ::FindResourceA(module, key.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA
  if (!found) return {};
  HGLOBAL loaded = ::LoadResource(module, found);
  const void* data = loaded ? ::LockResource(loaded) : nullptr;
  if (!data) return {};
  // The bytes belong to the program's loaded image, not to the caller.
  return {static_cast<const uint8_t*>(data), ::SizeofResource(module, found)};
}

}  // namespace pontiro
