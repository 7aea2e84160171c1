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

std::string Take(DATA_BLOB& blob) {
  std::string bytes(reinterpret_cast<const char*>(blob.pbData), blob.cbData);
  ::SecureZeroMemory(blob.pbData, blob.cbData);
  ::LocalFree(blob.pbData);
  return bytes;
}

DATA_BLOB Blob(std::string_view bytes) {
  return DATA_BLOB{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
}

}  // namespace

std::optional<std::string> Win32Secrets::Protect(std::string_view clear) {
  const auto protect = Crypt32().protect;
  if (protect == nullptr) return std::nullopt;
  DATA_BLOB in = Blob(clear);
  DATA_BLOB entropy = Blob(kSecretsEntropy);
  DATA_BLOB out{};
  if (!protect(&in, L"Pontiro", &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return std::nullopt;
  return Take(out);
}

std::optional<UnprotectedSecret> Win32Secrets::Unprotect(std::string_view protectedBytes) {
  const auto unprotect = Crypt32().unprotect;
  if (unprotect == nullptr) return std::nullopt;
  DATA_BLOB in = Blob(protectedBytes);
  DATA_BLOB entropy = Blob(kSecretsEntropy);
  DATA_BLOB out{};
  if (unprotect(&in, nullptr, &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return UnprotectedSecret{Take(out)};
  // An older version protected without the entropy.
  if (unprotect(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
    return UnprotectedSecret{Take(out), true};
  return std::nullopt;
}

}  // namespace pontiro
