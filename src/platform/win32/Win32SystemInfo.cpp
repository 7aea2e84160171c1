#include "platform/win32/Win32SystemInfo.h"

#include <objbase.h>

#include <algorithm>
#include <cstdlib>

#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Sid.h"

namespace pontiro {

namespace {

// TOKEN_READ: STANDARD_RIGHTS_READ | TOKEN_QUERY.
constexpr DWORD kTokenRead = 0x20008;
static_assert(kTokenRead == TOKEN_READ);

}  // namespace

namespace {

template <typename Char, typename Query>
std::basic_string<Char> ModuleFileName(Query query) {
  std::basic_string<Char> path(MAX_PATH, Char{});
  for (;;) {
    const DWORD length = query(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::u16string Win32SystemInfo::ModulePath() const {
  const std::wstring path = ModuleFileName<wchar_t>(::GetModuleFileNameW);
  return FromWideArg(path.data(), path.size());
}

std::vector<std::string> Win32SystemInfo::CommandLine() const {
  // Element 0 is the module's full path, as the runtime's ParamStr(0) gives it; the arguments
  // are the C runtime's split of the command line (quotes and backslashes by its rules).
  std::vector<std::string> line{ModuleFileName<char>(::GetModuleFileNameA)};
  for (int i = 1; i < __argc; ++i) line.emplace_back(__argv[i] ? __argv[i] : "");
  return line;
}

std::optional<std::vector<SecurityId>> Win32SystemInfo::TokenGroups() const {
  HANDLE raw = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), kTokenRead, &raw)) return std::nullopt;
  KernelHandle token(raw);
  DWORD size = 0;
  ::GetTokenInformation(token.Get(), ::TokenGroups, nullptr, 0, &size);
  if (size == 0) return std::nullopt;
  // Held as 64-bit words so that the record and the identifiers inside it are aligned.
  std::vector<unsigned long long> buffer((size + sizeof(unsigned long long) - 1) / sizeof(unsigned long long));
  if (!::GetTokenInformation(token.Get(), ::TokenGroups, buffer.data(), size, &size)) return std::nullopt;
  const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
  std::vector<SecurityId> ids;
  for (DWORD i = 0; i < groups->GroupCount; ++i) {
    PSID sid = groups->Groups[i].Sid;
    if (!sid || !::IsValidSid(sid)) return std::nullopt;
    ids.push_back(DescribeSid(sid));
  }
  return ids;
}

std::optional<OsVersion> Win32SystemInfo::Version() const {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!::GetVersionExA(&info)) return std::nullopt;
  return OsVersion{info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber, 0};
}

std::optional<OsVersion> Win32SystemInfo::VersionEx() const {
  OSVERSIONINFOEXA info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!::GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info))) return std::nullopt;
  return OsVersion{info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber, info.wSuiteMask};
}

int Win32SystemInfo::SystemMetric(int index) const { return ::GetSystemMetrics(index); }

std::string Win32SystemInfo::ComputerName(size_t bufferChars) const {
  if (bufferChars == 0) return {};
  std::string name(bufferChars, '\0');
  DWORD length = static_cast<DWORD>(bufferChars);
  if (!::GetComputerNameA(name.data(), &length)) return {};
  name.resize(std::min<size_t>(length, bufferChars));
  return name;
}

bool Win32SystemInfo::LocalAccountExists(const std::u16string& name) const {
  // Only "no such account" counts as absent: when the answer is unclear the account is taken to
  // exist, since the caller would otherwise delete and re-create it.
  SID_NAME_USE use{};
  DWORD sidSize = 0, domainLength = 0;
  if (!::LookupAccountNameW(nullptr, WideArg(name), nullptr, &sidSize, nullptr, &domainLength, &use) &&
      ::GetLastError() == ERROR_NONE_MAPPED)
    return false;
  std::vector<unsigned char> sid(std::max<DWORD>(sidSize, 1));
  std::wstring domain(std::max<DWORD>(domainLength, 1), L'\0');
  if (!::LookupAccountNameW(nullptr, WideArg(name), sid.data(), &sidSize, domain.data(), &domainLength, &use))
    return ::GetLastError() != ERROR_NONE_MAPPED;
  domain.resize(domainLength);
  wchar_t computer[MAX_COMPUTERNAME_LENGTH + 1];
  DWORD computerLength = MAX_COMPUTERNAME_LENGTH + 1;
  if (!::GetComputerNameW(computer, &computerLength)) return use == SidTypeUser;
  // A user of the domain or a group of this computer is not a local account.
  return use == SidTypeUser && ::lstrcmpiW(domain.c_str(), computer) == 0;
}

std::u16string Win32SystemInfo::SystemDirectory(size_t bufferChars) const {
  if (bufferChars == 0) return {};
  std::wstring folder(bufferChars, L'\0');
  // The answer is the length without the terminator, or the size needed when it does not fit.
  const UINT length = ::GetSystemDirectoryW(folder.data(), static_cast<UINT>(bufferChars));
  if (length == 0 || length >= bufferChars) return {};
  return FromWideArg(folder.data(), length);
}

void Win32SystemInfo::ComInitialize() { ::CoInitialize(nullptr); }

void Win32SystemInfo::ComUninitialize() { ::CoUninitialize(); }

void Win32SystemInfo::LowerCurrentThreadPriority() { ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_LOWEST); }

}  // namespace pontiro
