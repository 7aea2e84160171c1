// The real KvNetlib.dll's 19 entry points. Each checks its arguments (null pointers, texts that do
// not end within a sane length, numbers out of range), turns them into the Windows side's types
// and lets nothing be thrown across the boundary. The library keeps no state between calls apart
// from each thread's name buffer and the XP firewall settings it found before opening the
// service (under a lock), so any thread may call any entry point at any time.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "real/Arguments.h"
#include "real/ResultCodes.h"
#include "realdll/RealNetlib.h"

namespace {

using namespace kvnet;

// Every export runs its work through this, so any exception, such as std::bad_alloc while building
// a wstring, becomes the export's own failure value instead of escaping into a caller that cannot
// catch C++ exceptions.
template <typename Result, typename Body>
Result Guarded(Result onFailure, Body body) noexcept {
  try {
    return body();
  } catch (...) {
    return onFailure;
  }
}

// Copies the checked UTF-16 text into a std::wstring one unit at a time, which relies on wchar_t
// being 16 bits as on Windows. A text that BoundedText rejects gives nullopt, which every caller
// turns into a parameter error.
std::optional<std::wstring> Wide(const char16_t* text, std::size_t limit) {
  const auto view = BoundedText(text, limit);
  if (!view) return std::nullopt;
  return std::wstring(view->begin(), view->end());
}

// The length bound and the dotted-form parse must both succeed; either one failing gives nullopt.
std::optional<uint32_t> Address(const char* text) {
  const auto view = BoundedText(text, kMaxAddressChars);
  return view ? ParseIpv4(*view) : std::nullopt;
}

// AddAccessRight and RemoveAccessRight both come here and differ only in grant. Empty names are
// refused as well as missing ones, while objectType is passed on unchecked.
int32_t ChangeRight(const char16_t* object, const char16_t* account, uint32_t objectType, bool grant) {
  const auto name = Wide(object, kMaxPathChars);
  const auto who = Wide(account, kMaxNameChars);
  if (!name || !who || name->empty() || who->empty()) return kInvalidParameter;
  return win::ChangeAccessRight(*name, *who, objectType, grant);
}

}  // namespace

extern "C" {

// context is an out-parameter: win::AddIp writes into it the value that DeleteIP later takes. The
// address, the mask and the pointer are all checked before the system is touched; adapter is
// passed on as it is.
__declspec(dllexport) int32_t __stdcall AddIP(const char* address, const char* mask, uint32_t* context, uint32_t adapter) {
  return Guarded(kInvalidParameter, [&] {
    const auto ip = Address(address);
    const auto maskView = BoundedText(mask, kMaxAddressChars);
    const auto netmask = maskView ? ParseMask(*maskView) : std::nullopt;
    if (!ip || !netmask || !context) return kInvalidParameter;
    return win::AddIp(*ip, *netmask, *context, adapter);
  });
}

__declspec(dllexport) int32_t __stdcall DeleteIP(uint32_t context) {
  // A zero context is refused without calling the system.
  return Guarded(kInvalidParameter, [&] { return context == 0 ? kInvalidParameter : win::DeleteIp(context); });
}

__declspec(dllexport) int32_t __stdcall Ping(const char* address) {
  // Here the failure value is kPingRefused, so to the caller an unparsable address or an exception
  // looks the same as a peer that did not answer.
  return Guarded(kPingRefused, [&] {
    const auto ip = Address(address);
    return ip ? win::Ping(*ip) : kPingRefused;
  });
}

__declspec(dllexport) uint32_t __stdcall GetConnectedNicCount() {
  // An exception reads as 0, the same as having no connected adapter.
  return Guarded(0u, [] { return win::ConnectedNicCount(); });
}

__declspec(dllexport) int32_t __stdcall GetNicStatus(uint32_t adapter) {
  return Guarded(kNicNoSuchAdapter, [&] { return win::NicStatus(adapter); });
}

__declspec(dllexport) int32_t __stdcall AddUser(const char16_t* user, const char16_t* password) {
  return Guarded(kInvalidParameter, [&] {
    const auto name = Wide(user, kMaxNameChars);
    const auto secret = Wide(password, kMaxNameChars);
    // The password may be empty; only the user name must have text.
    if (!name || !secret || name->empty()) return kInvalidParameter;
    return win::AddUser(*name, *secret);
  });
}

__declspec(dllexport) int32_t __stdcall DelUser(const char16_t* user) {
  return Guarded(kInvalidParameter, [&] {
    const auto name = Wide(user, kMaxNameChars);
    if (!name || name->empty()) return kInvalidParameter;
    return win::DelUser(*name);
  });
}

__declspec(dllexport) int32_t __stdcall ShareFolder(const char16_t* share, const char16_t* path) {
  return Guarded(kInvalidParameter, [&] {
    const auto name = Wide(share, kMaxNameChars);
    const auto folder = Wide(path, kMaxPathChars);
    if (!name || !folder || name->empty() || folder->empty()) return kInvalidParameter;
    return win::ShareFolder(*name, *folder);
  });
}

__declspec(dllexport) int32_t __stdcall RemoveSharedFolder(const char16_t* share) {
  return Guarded(kInvalidParameter, [&] {
    const auto name = Wide(share, kMaxNameChars);
    if (!name || name->empty()) return kInvalidParameter;
    return win::RemoveSharedFolder(*name);
  });
}

// Returns a pointer into the calling thread's name buffer, valid until that thread's next call, or
// null for a bad address or when no name was found. The cast relies on wchar_t and char16_t both
// being 16-bit on Windows.
__declspec(dllexport) const char16_t* __stdcall GetCompuerNameFromIPAddr(const char16_t* address) {
  return Guarded(static_cast<const char16_t*>(nullptr), [&]() -> const char16_t* {
    const auto view = BoundedText(address, kMaxAddressChars);
    const auto ip = view ? ParseIpv4(*view) : std::nullopt;
    if (!ip) return nullptr;
    return reinterpret_cast<const char16_t*>(win::ComputerNameOf(*ip));
  });
}

__declspec(dllexport) int32_t __stdcall NetUse(const char16_t* remote, const char16_t* user, const char16_t* password,
                                               uint32_t mode) {
  return Guarded(kInvalidParameter, [&] {
    const auto path = BoundedText(remote, kMaxPathChars);
    const auto name = Wide(user, kMaxNameChars);
    const auto secret = Wide(password, kMaxNameChars);
    // Unlike the other exports, an empty user or password passes here: win::NetUse then uses the
    // logged-on user's credentials. The remote path must be UNC, and mode is checked later by
    // ParseNetUseMode.
    if (!path || !IsUncPath(*path) || !name || !secret) return kInvalidParameter;
    return win::NetUse(std::wstring(path->begin(), path->end()), *name, *secret, mode);
  });
}

__declspec(dllexport) int32_t __stdcall CheckNetUse(const char16_t* server, const char16_t* share) {
  return Guarded(kInvalidParameter, [&] {
    const auto path = BoundedText(server, kMaxPathChars);
    const auto name = Wide(share, kMaxNameChars);
    if (!path || !IsUncPath(*path) || !name || name->empty()) return kInvalidParameter;
    // The result is the NetShareGetInfo status, passed on unchanged.
    return win::CheckNetUse(std::wstring(path->begin(), path->end()), *name);
  });
}

__declspec(dllexport) int32_t __stdcall DelNetUse(const char16_t* connection) {
  return Guarded(kInvalidParameter, [&] {
    // A null path is the empty one: nothing to cancel.
    if (!connection) return kSuccess;
    // An empty text also passes this point, and win::DelNetUse returns kSuccess for it as well.
    const auto path = Wide(connection, kMaxPathChars);
    return path ? win::DelNetUse(*path) : kInvalidParameter;
  });
}

__declspec(dllexport) int32_t __stdcall AddAccessRight(const char16_t* object, const char16_t* account,
                                                       uint32_t objectType) {
  return Guarded(kInvalidParameter, [&] { return ChangeRight(object, account, objectType, true); });
}

__declspec(dllexport) int32_t __stdcall RemoveAccessRight(const char16_t* object, const char16_t* account,
                                                          uint32_t objectType) {
  return Guarded(kInvalidParameter, [&] { return ChangeRight(object, account, objectType, false); });
}

__declspec(dllexport) int32_t __stdcall SetVistaWindowsFirewall() {
  // There are no arguments to check; only an exception gives E_FAIL.
  return Guarded(static_cast<int32_t>(E_FAIL), [] { return win::SetVistaWindowsFirewall(); });
}

__declspec(dllexport) int32_t __stdcall SetNetworkAwareness() {
  return Guarded(static_cast<int32_t>(E_FAIL), [] { return win::SetNetworkAwareness(); });
}

__declspec(dllexport) int32_t __stdcall SetXpFirewall(const uint8_t* state) {
  // SetXpFirewall reads through state and GetXpFirewall writes through it; both refuse a null
  // pointer.
  return Guarded(kInvalidParameter, [&] { return state ? win::SetXpFirewall(*state) : kInvalidParameter; });
}

__declspec(dllexport) int32_t __stdcall GetXpFirewall(uint8_t* state) {
  return Guarded(kInvalidParameter, [&] { return state ? win::GetXpFirewall(*state) : kInvalidParameter; });
}

}  // extern "C"
