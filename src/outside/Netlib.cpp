#include "outside/Netlib.h"

namespace pontiro {

namespace {
// What a call of an absent entry point returns: for each caller, a value it reads as failure.
constexpr int32_t kCallFailed = -1;
constexpr int32_t kErrorInvalidFunction = 1;  // a system error code, and not the logon failure
constexpr int32_t kPasswordTooShort = 2245;
}  // namespace

bool Netlib::Load(const std::u16string& programFolder) {
  const std::string_view name = kFileName;  // ASCII
  m_library = m_libraries.Load(programFolder + std::u16string(name.begin(), name.end()));
  return m_library != nullptr;
}

void Netlib::Bind() {
  for (int i = 0; i < kvnetlib::kEntryPointCount; ++i) m_entries[i] = m_library ? m_library->Symbol(kvnetlib::kEntryPointNames[i]) : nullptr;
}

template <typename Fn>
Fn Netlib::Bound(EntryPoint entry) {
  void* address = m_entries[entry];
  if (!address) m_log.WriteDebugLog(std::string(kFileName) + " has no entry point " + kvnetlib::kEntryPointNames[entry] + ".");
  return reinterpret_cast<Fn>(address);
}

int32_t Netlib::AddIP(const std::string& address, const std::string& mask, uint32_t& context, uint32_t adapter) {
  const auto fn = Bound<kvnetlib::AddIPFn>(kAddIP);
  // Neither 0 (added) nor 3 (media gone, which shows a balloon about the cable).
  return fn ? fn(address.c_str(), mask.c_str(), &context, adapter) : kCallFailed;
}

int32_t Netlib::DeleteIP(uint32_t context) {
  const auto fn = Bound<kvnetlib::DeleteIPFn>(kDeleteIP);
  return fn ? fn(context) : kCallFailed;  // ignored by every caller
}

int32_t Netlib::Ping(const std::string& address) {
  const auto fn = Bound<kvnetlib::PingFn>(kPing);
  // "Answered": a negative value would let the preparation take an address nobody probed.
  return fn ? fn(address.c_str()) : 0;
}

uint32_t Netlib::GetConnectedNicCount() {
  const auto fn = Bound<kvnetlib::GetConnectedNicCountFn>(kGetConnectedNicCount);
  return fn ? fn() : 0;  // no media: nothing is prepared
}

int32_t Netlib::AddUser(const std::u16string& user, const std::u16string& password) {
  const auto fn = Bound<kvnetlib::AddUserFn>(kAddUser);
  // The only failure its callers examine; any other value reads as an account made.
  return fn ? fn(user.c_str(), password.c_str()) : kPasswordTooShort;
}

int32_t Netlib::DelUser(const std::u16string& user) {
  const auto fn = Bound<kvnetlib::DelUserFn>(kDelUser);
  return fn ? fn(user.c_str()) : kCallFailed;  // ignored by every caller
}

int32_t Netlib::ShareFolder(const std::u16string& share, const std::u16string& path) {
  const auto fn = Bound<kvnetlib::ShareFolderFn>(kShareFolder);
  return fn ? fn(share.c_str(), path.c_str()) : kCallFailed;  // ignored by every caller
}

int32_t Netlib::RemoveSharedFolder(const std::u16string& share) {
  const auto fn = Bound<kvnetlib::RemoveSharedFolderFn>(kRemoveSharedFolder);
  return fn ? fn(share.c_str()) : kCallFailed;  // ignored by every caller
}

std::u16string Netlib::GetCompuerNameFromIPAddr(const std::u16string& address) {
  const auto fn = Bound<kvnetlib::GetCompuerNameFromIPAddrFn>(kGetCompuerNameFromIPAddr);
  const char16_t* name = fn ? fn(address.c_str()) : nullptr;  // none: the peer has no name
  return name ? std::u16string(name) : std::u16string();  // the library owns the text: copy at once
}

int32_t Netlib::NetUse(const std::u16string& remote, const std::u16string& user, const std::u16string& password,
                       uint32_t mode) {
  const auto fn = Bound<kvnetlib::NetUseFn>(kNetUse);
  // Not connected, but no logon failure, which would ask the user for an account.
  return fn ? fn(remote.c_str(), user.c_str(), password.c_str(), mode) : kErrorInvalidFunction;
}

int32_t Netlib::CheckNetUse(const std::u16string& server, const std::u16string& share) {
  const auto fn = Bound<kvnetlib::CheckNetUseFn>(kCheckNetUse);
  return fn ? fn(server.c_str(), share.c_str()) : kErrorInvalidFunction;  // not 0: no such share
}

int32_t Netlib::DelNetUse(const std::u16string& connection) {
  const auto fn = Bound<kvnetlib::DelNetUseFn>(kDelNetUse);
  // An empty path goes as a null text, as the library's callers have always handed it over.
  return fn ? fn(connection.empty() ? nullptr : connection.c_str()) : kCallFailed;  // ignored by every caller
}

int32_t Netlib::AddAccessRight(const std::u16string& object, const std::u16string& account, uint32_t objectType) {
  return KeepAddAccessRight()(object, account, objectType);  // ignored by every caller
}

Netlib::KeptAddAccessRight Netlib::KeepAddAccessRight() {
  return KeptAddAccessRight(m_library, Bound<kvnetlib::AddAccessRightFn>(kAddAccessRight));
}

int32_t Netlib::KeptAddAccessRight::operator()(const std::u16string& object, const std::u16string& account,
                                               uint32_t objectType) const {
  return m_fn ? m_fn(object.c_str(), account.c_str(), objectType) : kCallFailed;
}

int32_t Netlib::RemoveAccessRight(const std::u16string& object, const std::u16string& account, uint32_t objectType) {
  const auto fn = Bound<kvnetlib::RemoveAccessRightFn>(kRemoveAccessRight);
  return fn ? fn(object.c_str(), account.c_str(), objectType) : kCallFailed;  // ignored by every caller
}

int32_t Netlib::SetVistaWindowsFirewall() {
  const auto fn = Bound<kvnetlib::SetVistaWindowsFirewallFn>(kSetVistaWindowsFirewall);
  return fn ? fn() : kCallFailed;  // ignored by every caller
}

int32_t Netlib::SetNetworkAwareness() {
  const auto fn = Bound<kvnetlib::SetNetworkAwarenessFn>(kSetNetworkAwareness);
  return fn ? fn() : kCallFailed;  // ignored by every caller
}

int32_t Netlib::SetXpFirewall(uint8_t state) {
  const auto fn = Bound<kvnetlib::SetXpFirewallFn>(kSetXpFirewall);
  return fn ? fn(&state) : kCallFailed;  // ignored by every caller
}

int32_t Netlib::GetXpFirewall(uint8_t& state) {
  const auto fn = Bound<kvnetlib::GetXpFirewallFn>(kGetXpFirewall);
  // The flag stays as the caller set it: its own default.
  return fn ? fn(&state) : kCallFailed;
}

}  // namespace pontiro
