#include "platform/win32/Win32Secrets.h"

#include "platform/win32/Win32Api.h"

#include <dpapi.h>

namespace pontiro {
namespace {

std::optional<std::string> Take(DATA_BLOB& blob) {
  std::string bytes(reinterpret_cast<const char*>(blob.pbData), blob.cbData);
  ::SecureZeroMemory(blob.pbData, blob.cbData);
  ::LocalFree(blob.pbData);
  return bytes;
}

}  // namespace

std::string Win32Secrets::Protect(std::string_view clear) {
  DATA_BLOB in{static_cast<DWORD>(clear.size()), reinterpret_cast<BYTE*>(const_cast<char*>(clear.data()))};
  DATA_BLOB out{};
  if (!::CryptProtectData(&in, L"Pontiro", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return {};
  return Take(out).value_or("");
}

std::optional<std::string> Win32Secrets::Unprotect(std::string_view protectedBytes) {
  DATA_BLOB in{static_cast<DWORD>(protectedBytes.size()),
               reinterpret_cast<BYTE*>(const_cast<char*>(protectedBytes.data()))};
  DATA_BLOB out{};
  if (!::CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return std::nullopt;
  return Take(out);
}

}  // namespace pontiro
