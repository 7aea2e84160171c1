#include "platform/win32/Win32Secrets.h"

#include "platform/win32/Win32Api.h"

#include <dpapi.h>

#include <string>

namespace pontiro {
namespace {

using ProtectFunction = BOOL(WINAPI*)(DATA_BLOB*, LPCWSTR, DATA_BLOB*, PVOID, CRYPTPROTECT_PROMPTSTRUCT*, DWORD,
                                      DATA_BLOB*);
using UnprotectFunction = BOOL(WINAPI*)(DATA_BLOB*, LPWSTR*, DATA_BLOB*, PVOID, CRYPTPROTECT_PROMPTSTRUCT*, DWORD,
                                        DATA_BLOB*);

struct DataProtection {
  ProtectFunction protect = nullptr;
  UnprotectFunction unprotect = nullptr;
};

// crypt32.dll is loaded at the first use, not with the program: it brings the system's whole
// cryptography stack along (about 3 MB resident, and its start-up time), which most runs never
// need. Loaded by its full path in the system folder, so a planted copy is never taken; it stays
// loaded until the process ends.
const DataProtection& Crypt32() {
  static const DataProtection functions = [] {
    DataProtection loaded;
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return loaded;
    HMODULE module = ::LoadLibraryW((std::wstring(folder, length) + L"\\crypt32.dll").c_str());
    if (module == nullptr) return loaded;
    loaded.protect =
        reinterpret_cast<ProtectFunction>(reinterpret_cast<void*>(::GetProcAddress(module, "CryptProtectData")));
    loaded.unprotect =
        reinterpret_cast<UnprotectFunction>(reinterpret_cast<void*>(::GetProcAddress(module, "CryptUnprotectData")));
    return loaded;
  }();
  return functions;
}

std::optional<std::string> Take(DATA_BLOB& blob) {
  std::string bytes(reinterpret_cast<const char*>(blob.pbData), blob.cbData);
  ::SecureZeroMemory(blob.pbData, blob.cbData);
  ::LocalFree(blob.pbData);
  return bytes;
}

}  // namespace

std::string Win32Secrets::Protect(std::string_view clear) {
  const auto protect = Crypt32().protect;
  if (protect == nullptr) return {};
  DATA_BLOB in{static_cast<DWORD>(clear.size()), reinterpret_cast<BYTE*>(const_cast<char*>(clear.data()))};
  DATA_BLOB out{};
  if (!protect(&in, L"Pontiro", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return {};
  return Take(out).value_or("");
}

std::optional<std::string> Win32Secrets::Unprotect(std::string_view protectedBytes) {
  const auto unprotect = Crypt32().unprotect;
  if (unprotect == nullptr) return std::nullopt;
  DATA_BLOB in{static_cast<DWORD>(protectedBytes.size()),
               reinterpret_cast<BYTE*>(const_cast<char*>(protectedBytes.data()))};
  DATA_BLOB out{};
  if (!unprotect(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return std::nullopt;
  return Take(out);
}

}  // namespace pontiro
