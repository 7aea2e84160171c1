#pragma once
// KvNetlib.dll, the network helper library: loaded from the program's own folder (never through
// the default search, where a planted DLL could be picked up) and bound by name in its fixed
// order. Calling an entry point the library lacks does not crash: the call fails with a result
// its callers read as failure, and the debug log names the entry point.
#include <array>
#include <memory>
#include <string>

#include "../../libs/netlib/include/KvNetlibApi.h"
#include "app/DebugLog.h"
#include "os/Libraries.h"

namespace pontiro {

class Netlib {
 public:
  static constexpr const char* kFileName = "KvNetlib.dll";

  Netlib(Libraries& libraries, DebugLog& log) : m_libraries(libraries), m_log(log) {}

  // Loads "<programFolder>KvNetlib.dll"; false when it cannot be loaded.
  bool Load(const std::u16string& programFolder);
  // Looks the entry points up in their fixed order; a missing one is not reported here.
  void Bind();
  bool Loaded() const { return m_library != nullptr; }
  // The loaded library's own description of itself (its version record), e.g. which build it is.
  std::string Description() const { return m_library ? m_library->Description() : ""; }

  // 0 = added; 3 = media disconnected; other = failed.
  int32_t AddIP(const std::string& address, const std::string& mask, uint32_t& context, uint32_t adapter);
  int32_t DeleteIP(uint32_t context);
  // Below 0: no answer.
  int32_t Ping(const std::string& address);
  uint32_t GetConnectedNicCount();
  // 2245 = password too short.
  int32_t AddUser(const std::u16string& user, const std::u16string& password);
  int32_t DelUser(const std::u16string& user);
  int32_t ShareFolder(const std::u16string& share, const std::u16string& path);
  int32_t RemoveSharedFolder(const std::u16string& share);
  // Empty when the host has no name.
  std::u16string GetCompuerNameFromIPAddr(const std::u16string& address);
  // 0 = connected; else a system error code (1326 = logon failure).
  int32_t NetUse(const std::u16string& remote, const std::u16string& user, const std::u16string& password,
                 uint32_t mode);
  // 0 = the share is there.
  int32_t CheckNetUse(const std::u16string& server, const std::u16string& share);
  int32_t DelNetUse(const std::u16string& connection);
  int32_t AddAccessRight(const std::u16string& object, const std::u16string& account, uint32_t objectType);
  // AddAccessRight bound together with a share in the loaded library, for a thread that may
  // still be inside the call when this object is gone: the library stays loaded until the last
  // copy goes. Without the entry point the call fails, as AddAccessRight does.
  class KeptAddAccessRight {
   public:
    KeptAddAccessRight(std::shared_ptr<const Library> library, kvnetlib::AddAccessRightFn fn)
        : m_library(std::move(library)), m_fn(fn) {}
    int32_t operator()(const std::u16string& object, const std::u16string& account, uint32_t objectType) const;

   private:
    std::shared_ptr<const Library> m_library;
    kvnetlib::AddAccessRightFn m_fn;
  };
  KeptAddAccessRight KeepAddAccessRight();
  int32_t RemoveAccessRight(const std::u16string& object, const std::u16string& account, uint32_t objectType);
  int32_t SetVistaWindowsFirewall();
  int32_t SetNetworkAwareness();
  int32_t SetXpFirewall(uint8_t state);
  int32_t GetXpFirewall(uint8_t& state);

 private:
  enum EntryPoint {
    kAddIP, kDeleteIP, kPing, kGetConnectedNicCount, kGetNicStatus, kAddUser, kDelUser, kShareFolder,
    kRemoveSharedFolder, kGetCompuerNameFromIPAddr, kNetUse, kCheckNetUse, kDelNetUse, kAddAccessRight,
    kRemoveAccessRight, kSetVistaWindowsFirewall, kSetNetworkAwareness, kSetXpFirewall, kGetXpFirewall,
  };

  // The bound function, or null after logging that the library lacks it.
  template <typename Fn>
  Fn Bound(EntryPoint entry);

  Libraries& m_libraries;
  DebugLog& m_log;
  std::shared_ptr<const Library> m_library;
  std::array<void*, kvnetlib::kEntryPointCount> m_entries{};
};

}  // namespace pontiro
