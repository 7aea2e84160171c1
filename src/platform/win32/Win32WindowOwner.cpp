// The XP family's psapi.dll has GetModuleFileNameExW; later systems also keep it there, while
// the newer headers would bind the K32 name that the XP family lacks.
#define PSAPI_VERSION 1
#include "platform/win32/Win32WindowOwner.h"

#include <psapi.h>

#include <string>

#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Win32Sid.h"

namespace pontiro {
namespace {

using QueryFullProcessImageNameFn = BOOL(WINAPI*)(HANDLE, DWORD, LPWSTR, PDWORD);

// The executable's path: QueryFullProcessImageNameW where the system has it (Vista on), the
// first module's file name on the XP family.
std::wstring ImagePath(HANDLE process) {
  static const auto query = reinterpret_cast<QueryFullProcessImageNameFn>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "QueryFullProcessImageNameW")));
  std::wstring path(32768, L'\0');
  DWORD length = static_cast<DWORD>(path.size());
  if (query) {
    if (!query(process, 0, path.data(), &length)) return {};
  } else {
    length = ::GetModuleFileNameExW(process, nullptr, path.data(), length);
  }
  path.resize(length);
  // The long form, so that a short (8.3) spelling compares equal to the long one.
  std::wstring full(32768, L'\0');
  const DWORD fullLength = ::GetLongPathNameW(path.c_str(), full.data(), static_cast<DWORD>(full.size()));
  if (fullLength == 0 || fullLength >= full.size()) return path;
  full.resize(fullLength);
  return full;
}

}  // namespace

WindowOwner QueryWindowOwner(HWND window) {
  WindowOwner owner;
  DWORD processId = 0;
  if (!::GetWindowThreadProcessId(window, &processId) || processId == 0) return owner;
  // The limited right is enough from Vista on and is granted for processes of other users; the
  // XP family knows only the full one, which its first-module query needs with VM_READ.
  KernelHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (!process) process.Reset(::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
  if (!process) return owner;
  const std::wstring image = ImagePath(process.Get());
  owner.image = FromWideArg(image.data(), image.size());
  HANDLE raw = nullptr;
  if (::OpenProcessToken(process.Get(), TOKEN_QUERY, &raw)) {
    KernelHandle token(raw);
    const std::vector<unsigned char> sid = TokenUserSid(token.Get());
    if (!sid.empty()) owner.user = DescribeSid(const_cast<unsigned char*>(sid.data()));
  }
  return owner;
}

}  // namespace pontiro
