#pragma once
// A simulated link network behind the 19 entry points of the network helper library: adapters
// whose media comes and goes, peers that answer pings, address contexts, this computer's local
// accounts, shares and access rights, and a journal of calls.
//
// Accounts are kept as the system keeps them: a right belongs to the account it was granted to,
// not to its name, so an account deleted and created again under the same name starts without
// rights. "Everyone" always exists. Folder paths compare as the system compares them: without
// regard to case, doubled backslashes and a trailing backslash.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "lab/Scenario.h"

namespace labnet {

// An address added by AddIP and not yet taken back.
struct AddressInPlace {
  uint32_t context = 0;
  std::string address;
  std::string mask;
  uint32_t adapter = 0;  // the adapter's own number, not its position among the connected ones
  bool operator==(const AddressInPlace&) const = default;
};

// A right granted by AddAccessRight: object, account, object type.
using AccessRight = std::tuple<std::string, std::string, uint32_t>;

// Object kinds of the rights calls: a file or folder path, a share name.
inline constexpr uint32_t kFileObject = 1;
inline constexpr uint32_t kShareObject = 5;

class LabNetwork {
 public:
  using Clock = std::function<int64_t()>;  // milliseconds
  using JournalSink = std::function<void(const std::string&)>;
  // Lets the calling thread wait while a call takes its time (virtual time in host tests, a real
  // sleep in the lab library).
  using Wait = std::function<void(int64_t milliseconds)>;

  // Results the lab gives where the real library would pass a system error on.
  static constexpr int32_t kInvalidParameter = 87;
  static constexpr int32_t kMediaDisconnected = 3;
  static constexpr int32_t kAddressExists = 5010;
  static constexpr int32_t kBadNetPath = 53;
  static constexpr int32_t kBadNetName = 67;
  static constexpr int32_t kLogonFailure = 1326;
  static constexpr int32_t kShareNotFound = 2310;
  static constexpr int32_t kUserExists = 2224;
  static constexpr int32_t kUserNotFound = 2221;
  static constexpr int32_t kPasswordTooShort = 2245;
  static constexpr int32_t kDuplicateShare = 2118;
  static constexpr int32_t kNoneMapped = 1332;  // no account of that name
  static constexpr const char* kEveryone = "Everyone";

  LabNetwork(Scenario scenario, Clock now, JournalSink sink = {}, Wait wait = {});

  int32_t AddIP(const char* address, const char* mask, uint32_t* context, uint32_t adapter);
  int32_t DeleteIP(uint32_t context);
  int32_t Ping(const char* address);
  uint32_t GetConnectedNicCount();
  int32_t GetNicStatus(uint32_t adapter);
  int32_t AddUser(const char16_t* user, const char16_t* password);
  int32_t DelUser(const char16_t* user);
  int32_t ShareFolder(const char16_t* share, const char16_t* path);
  int32_t RemoveSharedFolder(const char16_t* share);
  const char16_t* GetCompuerNameFromIPAddr(const char16_t* address);
  int32_t NetUse(const char16_t* remote, const char16_t* user, const char16_t* password, uint32_t mode);
  int32_t CheckNetUse(const char16_t* server, const char16_t* share);
  int32_t DelNetUse(const char16_t* connection);
  int32_t AddAccessRight(const char16_t* object, const char16_t* account, uint32_t objectType);
  int32_t RemoveAccessRight(const char16_t* object, const char16_t* account, uint32_t objectType);
  int32_t SetVistaWindowsFirewall();
  int32_t SetNetworkAwareness();
  int32_t SetXpFirewall(const uint8_t* state);
  int32_t GetXpFirewall(uint8_t* state);

  // Pulls or plugs an adapter's cable now (later scenario changes still apply).
  void SetMedia(uint32_t adapter, bool media);

  std::vector<std::string> Journal() const;
  std::vector<AddressInPlace> Addresses() const;
  std::map<std::string, std::string> LocalUsers() const;   // user -> password
  std::map<std::string, std::string> LocalShares() const;  // share -> path
  // The rights held by accounts that exist now, objects as first named.
  std::set<AccessRight> Rights() const;
  // The existing accounts (and "Everyone") that hold the right on the object.
  std::set<std::string> RightHolders(const std::string& object, uint32_t objectType) const;
  // Who may enter the folder from the network: the accounts holding the right on a share of
  // that folder and on the folder itself. Empty when the folder is not shared.
  std::set<std::string> WhoMayEnter(const std::string& folder) const;
  // Accounts (no passwords), shares, rights and who may enter each shared folder, one per line,
  // sorted: what an end-to-end test reads from the lab library's state file.
  std::string AccessReport() const;
  std::set<std::string> Connections() const;
  uint8_t XpFirewall() const;
  // The time all calls so far have taken, by the scenario's durations.
  int64_t SpentMs() const { return m_spentMs; }

 private:
  bool MediaAt(std::size_t adapter, int64_t now) const;
  std::vector<uint32_t> ConnectedAdapters() const;
  bool AnyMedia() const;
  const HostSpec* FindHost(const std::string& address) const;
  const HostSpec* FindHostByServer(const std::string& server) const;
  bool Forced(const char* entryPoint, int32_t& result);
  // How long a call of the entry point takes: answered (plus the host's own delay) or waiting
  // for nobody.
  int64_t DurationOf(const char* entryPoint, const HostSpec* host, bool answered) const;
  // The call's time passes, outside the lock, so other threads' calls go on meanwhile.
  void Spend(int64_t milliseconds);
  void Record(std::string line);
  // The identity of an account of that name now; 0 when there is none.
  uint32_t Identity(const std::string& account) const;
  std::set<std::string> HoldersLocked(const std::string& key, uint32_t objectType) const;
  std::set<std::string> WhoMayEnterLocked(const std::string& folder) const;

  struct LocalUser {
    std::string name;
    std::string password;
    uint32_t identity = 0;
  };

  mutable std::mutex m_mutex;
  Scenario m_scenario;
  Clock m_now;
  JournalSink m_sink;
  Wait m_wait;
  std::atomic<int64_t> m_spentMs = 0;
  std::vector<std::string> m_journal;
  std::map<std::string, int> m_calls;
  uint32_t m_nextContext = 1;
  std::vector<AddressInPlace> m_addresses;
  std::map<std::string, LocalUser> m_users;  // by name as the system folds it
  uint32_t m_nextIdentity = 1000;
  std::map<std::string, std::string> m_shares;
  // (object type, object as the system compares it) -> identities holding the right
  std::map<std::pair<uint32_t, std::string>, std::map<uint32_t, std::string>> m_rights;
  std::set<std::string> m_connections;
  std::u16string m_lastName;  // what GetCompuerNameFromIPAddr handed out; valid until its next call
};

}  // namespace labnet
