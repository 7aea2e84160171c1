/*
 * Simulates in memory the 19 entry points declared in KvNetlibApi.h, against a scenario of
 * adapters, hosts, forced results and durations. It keeps local users, shares, access rights,
 * addresses and connections. Every entry point locks m_mutex and lets a forced result for that
 * entry point and call count take precedence. Otherwise it applies its own checks, and it writes
 * one line per call to the journal and the optional sink. Calls standing for slow network work
 * compute a duration under the lock and spend it after releasing it. Media state comes from each
 * adapter's timed changes read against the injected clock, and the query methods return copies for
 * tests.
 */
#include "lab/LabNetwork.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "lab/Utf16.h"

namespace labnet {
namespace {

// Texts appear in the journal in double quotes and a null pointer as the bare word null, so the
// two stay apart.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Quoted(const char* text) { return text == nullptr ? std::string("null") : Quoted(std::string(text)); }

std::string Quoted(const char16_t* text) { return text == nullptr ? std::string("null") : Quoted(ToUtf8(text)); }

// A password never reaches the journal; only whether one was given.
std::string Hidden(const char16_t* password) { return password == nullptr ? "null" : "\"***\""; }

// Texts of unequal length never match, since ranges::equal compares the lengths too.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

bool IsDottedAddress(const std::string& text) {
  int parts = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = text.find('.', start);
    std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (part.empty() || part.size() > 3 || !std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; }) ||
        std::stoi(part) > 255) {
      return false;
    }
    ++parts;
    if (dot == std::string::npos) {
      return parts == 4;
    }
    start = dot + 1;
  }
}

// "\\server\share" split into its two names; false when it is not of that form.
bool SplitRemote(const std::string& remote, std::string& server, std::string& share) {
  if (!remote.starts_with("\\\\")) {
    return false;
  }
  // A second backslash must exist and must not follow the first two directly. "\\srv\docs" gives
  // "srv" and "docs", while "\\\docs" and "\\srv\a\b" are refused.
  std::size_t slash = remote.find('\\', 2);
  if (slash == std::string::npos || slash == 2) {
    return false;
  }
  server = remote.substr(2, slash - 2);
  share = remote.substr(slash + 1);
  return !share.empty() && share.find('\\') == std::string::npos;
}

// Lowercases byte by byte with tolower. The result is the key for users, share names and non-file
// objects.
std::string Folded(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

// A path as the system compares it: case folded, runs of backslashes after the first character
// made one, no trailing backslash (a drive root keeps its own).
std::string FoldedPath(const std::string& path) {
  std::string folded;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // The i > 1 test lets both leading backslashes of "\\server\share" survive, while later runs
    // collapse: "C:\Data\\Sub\" becomes "c:\data\sub".
    if (path[i] == '\\' && i > 1 && folded.ends_with('\\')) {
      continue;
    }
    folded += static_cast<char>(std::tolower(static_cast<unsigned char>(path[i])));
  }
  // Requiring more than three characters spares "c:\", whose backslash is part of the root.
  if (folded.size() > 3 && folded.ends_with('\\')) {
    folded.pop_back();
  }
  return folded;
}

// File objects are keyed by folded path, so "C:\Data\" and "c:\data" name the same object. Other
// types are keyed only by case-folded name.
std::string ObjectKey(const std::string& object, uint32_t objectType) {
  return objectType == kFileObject ? FoldedPath(object) : Folded(object);
}

// The identity reserved for kEveryone; Identity() returns 0 when an account has no identity at
// all.
constexpr uint32_t kEveryoneIdentity = 1;

}  // namespace

// The clock, sink and wait are injected, so a test controls time and sees each journal line as it
// is written.
LabNetwork::LabNetwork(Scenario scenario, Clock now, JournalSink sink, Wait wait)
    : m_scenario(std::move(scenario)), m_now(std::move(now)), m_sink(std::move(sink)), m_wait(std::move(wait)) {}

int32_t LabNetwork::AddIP(const char* address, const char* mask, uint32_t* context, uint32_t adapter) {
  std::lock_guard lock(m_mutex);
  // The journal text is built before any check, so failing calls are recorded with their arguments
  // too.
  std::string call = "AddIP(" + Quoted(address) + ", " + Quoted(mask) + ", adapter " + std::to_string(adapter) + ") = ";
  int32_t result = 0;
  if (Forced("AddIP", result)) {
    Record(call + std::to_string(result));
    return result;
  }
  // AddIP's adapter number counts only the adapters that have media now. With adapters 0 and 2
  // connected, adapter 1 means scenario adapter 2.
  auto connected = ConnectedAdapters();
  // Checks run in order and the first failure is reported: the arguments, then the adapter, then
  // an address already in place on any adapter.
  if (address == nullptr || mask == nullptr || context == nullptr || !IsDottedAddress(address)) {
    result = kInvalidParameter;
  } else if (adapter >= connected.size()) {
    result = kMediaDisconnected;
  } else if (std::ranges::any_of(m_addresses, [&](const auto& a) { return a.address == address; })) {
    result = kAddressExists;
  }
  if (result != 0) {
    Record(call + std::to_string(result));
    return result;
  }
  // Contexts come from a counter that only grows, so a deleted context is not handed out again.
  AddressInPlace added{m_nextContext++, address, mask, connected[adapter]};
  m_addresses.push_back(added);
  *context = added.context;
  Record(call + "0, context " + std::to_string(added.context));
  return 0;
}

int32_t LabNetwork::DeleteIP(uint32_t context) {
  std::lock_guard lock(m_mutex);
  std::string call = "DeleteIP(" + std::to_string(context) + ") = ";
  int32_t result = 0;
  if (!Forced("DeleteIP", result)) {
    // A context not in place, including one already deleted, is an invalid parameter.
    auto found = std::ranges::find(m_addresses, context, &AddressInPlace::context);
    if (found == m_addresses.end()) {
      result = kInvalidParameter;
    } else {
      m_addresses.erase(found);
    }
  }
  Record(call + std::to_string(result));
  return result;
}

int32_t LabNetwork::Ping(const char* address) {
  int32_t result = -1;
  int64_t spend = 0;
  {
    std::lock_guard lock(m_mutex);
    std::string call = "Ping(" + Quoted(address) + ") = ";
    // host stays null for an own address, so that answer's duration carries no host delay.
    const HostSpec* host = nullptr;
    if (!Forced("Ping", result) && address != nullptr) {
      // An own address answers even without media; a peer only over a cable.
      if (std::ranges::any_of(m_addresses, [&](const auto& a) { return a.address == address; })) {
        result = 0;
      } else if (host = FindHost(address); host != nullptr && host->answers && AnyMedia()) {
        result = 1;
      }
    }
    // Any result of 0 or more counts as answered, including a forced one. Only a peer's answer
    // adds its host delay.
    spend = DurationOf("Ping", result > 0 ? host : nullptr, result >= 0);
    Record(call + std::to_string(result));
  }
  // The wait happens after the lock is released, so other calls and the query methods are not held
  // up by it.
  Spend(spend);
  return result;
}

uint32_t LabNetwork::GetConnectedNicCount() {
  std::lock_guard lock(m_mutex);
  int32_t forced = 0;
  // A forced value is converted to unsigned, so a forced -1 reads as the largest count.
  auto count = Forced("GetConnectedNicCount", forced) ? static_cast<uint32_t>(forced)
                                                      : static_cast<uint32_t>(ConnectedAdapters().size());
  Record("GetConnectedNicCount() = " + std::to_string(count));
  return count;
}

int32_t LabNetwork::GetNicStatus(uint32_t adapter) {
  std::lock_guard lock(m_mutex);
  int32_t result = -1;
  // Unless forced, the adapter here is a scenario index, connected or not. An index past the
  // scenario's adapters stays -1; otherwise the answer is 1 with media and 0 without, at the
  // clock's current time.
  if (!Forced("GetNicStatus", result) && adapter < m_scenario.adapters.size()) {
    result = MediaAt(adapter, m_now()) ? 1 : 0;
  }
  Record("GetNicStatus(" + std::to_string(adapter) + ") = " + std::to_string(result));
  return result;
}

int32_t LabNetwork::AddUser(const char16_t* user, const char16_t* password) {
  std::lock_guard lock(m_mutex);
  int32_t result = 0;
  if (!Forced("AddUser", result)) {
    // Checks in order: a missing or empty name or a missing password; then a name taken in any
    // letter case or equal to kEveryone; then a password shorter than the scenario's minimum,
    // counted in UTF-16 code units.
    if (user == nullptr || password == nullptr || *user == 0) {
      result = kInvalidParameter;
    } else if (m_users.contains(Folded(ToUtf8(user))) || Folded(ToUtf8(user)) == Folded(kEveryone)) {
      result = kUserExists;
    } else if (std::u16string_view(password).size() < m_scenario.minPasswordLength) {
      result = kPasswordTooShort;
    } else {
      // Users are keyed by folded name but keep the name as written, the password and a fresh
      // identity, which grants refer to.
      m_users[Folded(ToUtf8(user))] = LocalUser{ToUtf8(user), ToUtf8(password), m_nextIdentity++};
    }
  }
  Record("AddUser(" + Quoted(user) + ", " + Hidden(password) + ") = " + std::to_string(result));
  return result;
}

int32_t LabNetwork::DelUser(const char16_t* user) {
  std::lock_guard lock(m_mutex);
  int32_t result = 0;
  if (!Forced("DelUser", result)) {
    // The account's rights stay behind in the objects, held by an identity nobody has any more.
    result = m_users.erase(Folded(ToUtf8(user))) != 0 ? 0 : kUserNotFound;
  }
  Record("DelUser(" + Quoted(user) + ") = " + std::to_string(result));
  return result;
}

int32_t LabNetwork::ShareFolder(const char16_t* share, const char16_t* path) {
  std::lock_guard lock(m_mutex);
  int32_t result = 0;
  if (!Forced("ShareFolder", result)) {
    if (share == nullptr || path == nullptr || *share == 0) {
      result = kInvalidParameter;
    } else if (std::ranges::any_of(m_shares, [&](const auto& s) { return Folded(s.first) == Folded(ToUtf8(share)); })) {
      result = kDuplicateShare;
    } else {
      m_shares[ToUtf8(share)] = ToUtf8(path);
    }
  }
  Record("ShareFolder(" + Quoted(share) + ", " + Quoted(path) + ") = " + std::to_string(result));
  return result;
}

int32_t LabNetwork::RemoveSharedFolder(const char16_t* share) {
  std::lock_guard lock(m_mutex);
  int32_t result = 0;
  if (!Forced("RemoveSharedFolder", result)) {
    // Removal matches in any letter case. The rights erased are those keyed by the folded share
    // name, the key AddAccessRight uses for share grants.
    result = std::erase_if(m_shares, [&](const auto& s) { return Folded(s.first) == Folded(ToUtf8(share)); }) != 0
                 ? 0
                 : kShareNotFound;
    // A share's permissions go with it.
    if (result == 0) {
      m_rights.erase({kShareObject, Folded(ToUtf8(share))});
    }
  }
  Record("RemoveSharedFolder(" + Quoted(share) + ") = " + std::to_string(result));
  return result;
}

const char16_t* LabNetwork::GetCompuerNameFromIPAddr(const char16_t* address) {
  const char16_t* name = nullptr;
  int64_t spend = 0;
  {
    std::lock_guard lock(m_mutex);
    int32_t forced = 0;
    // Host and duration are settled before the forced check, so a forced call still spends the
    // scenario's time.
    const HostSpec* host = FindHost(ToUtf8(address));
    const bool reached = host != nullptr && host->answers && AnyMedia();
    spend = DurationOf("GetCompuerNameFromIPAddr", host, reached);
    if (Forced("GetCompuerNameFromIPAddr", forced) || !reached) {
      Record("GetCompuerNameFromIPAddr(" + Quoted(address) + ") = null");
    } else {
      // The returned pointer points into m_lastName and stays valid until the next successful
      // lookup replaces it.
      m_lastName = ToUtf16(host->name);
      Record("GetCompuerNameFromIPAddr(" + Quoted(address) + ") = " + Quoted(host->name));
      name = m_lastName.c_str();
    }
  }
  Spend(spend);
  return name;
}

int32_t LabNetwork::NetUse(const char16_t* remote, const char16_t* user, const char16_t* password, uint32_t mode) {
  int32_t result = 0;
  int64_t spend = 0;
  {
    std::lock_guard lock(m_mutex);
    std::string call =
        "NetUse(" + Quoted(remote) + ", " + Quoted(user) + ", " + Hidden(password) + ", " + std::to_string(mode) + ") = ";
    if (Forced("NetUse", result)) {
      spend = DurationOf("NetUse", nullptr, true);
    } else {
      std::string path = ToUtf8(remote);
      std::string server;
      std::string share;
      const HostSpec* host = nullptr;
      // Checks in order, first failure wins: the form of the path; an answering host, by address
      // or name, with some media; the share ("IPC$" is accepted on any host); a fixed logon
      // result; then the host's accounts. A host with no accounts takes any credentials.
      if (!SplitRemote(path, server, share)) {
        result = kInvalidParameter;
      } else if (host = FindHostByServer(server); host == nullptr || !host->answers || !AnyMedia()) {
        result = kBadNetPath;
      } else if (share != "IPC$" && std::ranges::find(host->shares, share) == host->shares.end()) {
        result = kBadNetName;
      } else if (host->logonResult) {
        result = *host->logonResult;
      } else if (!host->accounts.empty() && std::ranges::none_of(host->accounts, [&](const Account& a) {
                   return a.user == ToUtf8(user) && a.password == ToUtf8(password);
                 })) {
        result = kLogonFailure;
      }
      if (result == 0) {
        // Connections are kept as the path was written, so DelNetUse must name it in the same
        // spelling.
        m_connections.insert(path);
      }
      // Only an unreachable host costs the unanswered duration. Every other outcome, including a
      // wrong share or password, counts as answered.
      spend = DurationOf("NetUse", host, result != kBadNetPath);
    }
    Record(call + std::to_string(result));
  }
  Spend(spend);
  return result;
}

int32_t LabNetwork::CheckNetUse(const char16_t* server, const char16_t* share) {
  int32_t result = 0;
  int64_t spend = 0;
  {
    std::lock_guard lock(m_mutex);
    std::string name = ToUtf8(server);
    // The server must start with two backslashes. Any other form finds no host and reads as a bad
    // path.
    const HostSpec* host = name.starts_with("\\\\") ? FindHostByServer(name.substr(2)) : nullptr;
    const bool reached = host != nullptr && host->answers && AnyMedia();
    spend = DurationOf("CheckNetUse", host, reached);
    if (!Forced("CheckNetUse", result)) {
      if (!reached) {
        result = kBadNetPath;
      } else if (std::ranges::find(host->shares, ToUtf8(share)) == host->shares.end()) {
        result = kShareNotFound;
      }
    }
    Record("CheckNetUse(" + Quoted(server) + ", " + Quoted(share) + ") = " + std::to_string(result));
  }
  Spend(spend);
  return result;
}

int32_t LabNetwork::DelNetUse(const char16_t* connection) {
  int32_t result = 0;
  int64_t spend = 0;
  {
    std::lock_guard lock(m_mutex);
    constexpr int32_t kNotConnected = 2250;
    spend = DurationOf("DelNetUse", nullptr, true);
    // A null or empty path cancels nothing and succeeds, as the real library does.
    if (!Forced("DelNetUse", result) && connection != nullptr && *connection != 0) {
      // Matched exactly against the paths NetUse stored; an unknown path gives kNotConnected.
      result = m_connections.erase(ToUtf8(connection)) != 0 ? 0 : kNotConnected;
    }
    Record("DelNetUse(" + Quoted(connection) + ") = " + std::to_string(result));
  }
  Spend(spend);
  return result;
}

int32_t LabNetwork::AddAccessRight(const char16_t* object, const char16_t* account, uint32_t objectType) {
  int32_t result = 0;
  int64_t spend = 0;
  {
    std::lock_guard lock(m_mutex);
    // The system spreads a grant through the object's subtree: on a large tree that takes long.
    spend = DurationOf("AddAccessRight", nullptr, true);
    if (!Forced("AddAccessRight", result)) {
      if (object == nullptr || *object == 0) {
        result = kInvalidParameter;
      } else if (uint32_t identity = Identity(ToUtf8(account)); identity == 0) {
        result = kNoneMapped;
      } else {
        // A repeated grant changes nothing and succeeds. try_emplace keeps the object's spelling
        // from the first grant, which Rights() reports.
        m_rights[{objectType, ObjectKey(ToUtf8(object), objectType)}].try_emplace(identity, ToUtf8(object));
      }
    }
    Record("AddAccessRight(" + Quoted(object) + ", " + Quoted(account) + ", " + std::to_string(objectType) +
           ") = " + std::to_string(result));
  }
  Spend(spend);
  return result;
}

int32_t LabNetwork::RemoveAccessRight(const char16_t* object, const char16_t* account, uint32_t objectType) {
  std::lock_guard lock(m_mutex);
  int32_t result = 0;
  if (!Forced("RemoveAccessRight", result)) {
    if (object == nullptr || *object == 0) {
      result = kInvalidParameter;
    } else if (uint32_t identity = Identity(ToUtf8(account)); identity == 0) {
      result = kNoneMapped;
    } else if (auto found = m_rights.find({objectType, ObjectKey(ToUtf8(object), objectType)}); found != m_rights.end()) {
      found->second.erase(identity);
    }
  }
  Record("RemoveAccessRight(" + Quoted(object) + ", " + Quoted(account) + ", " + std::to_string(objectType) +
         ") = " + std::to_string(result));
  return result;
}

int32_t LabNetwork::SetVistaWindowsFirewall() {
  std::lock_guard lock(m_mutex);
  int32_t result = 0;
  // Without a forced result, this call and SetNetworkAwareness succeed and change no state.
  Forced("SetVistaWindowsFirewall", result);
  Record("SetVistaWindowsFirewall() = " + std::to_string(result));
  return result;
}

int32_t LabNetwork::SetNetworkAwareness() {
  std::lock_guard lock(m_mutex);
  int32_t result = 0;
  Forced("SetNetworkAwareness", result);
  Record("SetNetworkAwareness() = " + std::to_string(result));
  return result;
}

int32_t LabNetwork::SetXpFirewall(const uint8_t* state) {
  std::lock_guard lock(m_mutex);
  std::string call = "SetXpFirewall(" + (state == nullptr ? std::string("null") : std::to_string(*state)) + ") = ";
  int32_t result = 0;
  if (!Forced("SetXpFirewall", result)) {
    if (state == nullptr) {
      result = kInvalidParameter;
    } else {
      // The state lives in the scenario, so GetXpFirewall and XpFirewall read back the last value
      // set.
      m_scenario.xpFirewall = *state;
    }
  }
  Record(call + std::to_string(result));
  return result;
}

int32_t LabNetwork::GetXpFirewall(uint8_t* state) {
  std::lock_guard lock(m_mutex);
  int32_t result = 0;
  if (!Forced("GetXpFirewall", result)) {
    if (state == nullptr) {
      result = kInvalidParameter;
    } else {
      *state = m_scenario.xpFirewall;
    }
  }
  std::string line = "GetXpFirewall() = " + std::to_string(result);
  // The state is journaled only when it was actually written.
  if (result == 0 && state != nullptr) {
    line += ", state " + std::to_string(*state);
  }
  Record(line);
  return result;
}

// Appends a change at the clock's current time, so a later call at the same time overrides an
// earlier one. An out-of-range adapter is ignored.
void LabNetwork::SetMedia(uint32_t adapter, bool media) {
  std::lock_guard lock(m_mutex);
  if (adapter < m_scenario.adapters.size()) {
    m_scenario.adapters[adapter].changes.push_back(MediaChange{m_now(), media});
  }
}

std::vector<std::string> LabNetwork::Journal() const {
  std::lock_guard lock(m_mutex);
  return m_journal;
}

std::vector<AddressInPlace> LabNetwork::Addresses() const {
  std::lock_guard lock(m_mutex);
  return m_addresses;
}

// Maps each user's name as written to the stored password, for tests to check.
std::map<std::string, std::string> LabNetwork::LocalUsers() const {
  std::lock_guard lock(m_mutex);
  std::map<std::string, std::string> users;
  for (const auto& [key, user] : m_users) {
    users[user.name] = user.password;
  }
  return users;
}

std::map<std::string, std::string> LabNetwork::LocalShares() const {
  std::lock_guard lock(m_mutex);
  return m_shares;
}

// Turns stored identities back into names. A grant left by a deleted user matches no user and so
// is not listed.
std::set<AccessRight> LabNetwork::Rights() const {
  std::lock_guard lock(m_mutex);
  std::set<AccessRight> rights;
  for (const auto& [object, holders] : m_rights) {
    for (const auto& [identity, shown] : holders) {
      if (identity == kEveryoneIdentity) {
        rights.insert({shown, kEveryone, object.first});
      }
      for (const auto& [key, user] : m_users) {
        if (user.identity == identity) {
          rights.insert({shown, user.name, object.first});
        }
      }
    }
  }
  return rights;
}

std::set<std::string> LabNetwork::RightHolders(const std::string& object, uint32_t objectType) const {
  std::lock_guard lock(m_mutex);
  return HoldersLocked(ObjectKey(object, objectType), objectType);
}

std::set<std::string> LabNetwork::WhoMayEnter(const std::string& folder) const {
  std::lock_guard lock(m_mutex);
  return WhoMayEnterLocked(folder);
}

std::string LabNetwork::AccessReport() const {
  // Rights() takes m_mutex itself, so it is called before the lock is taken here.
  std::set<AccessRight> rights = Rights();
  std::lock_guard lock(m_mutex);
  std::ostringstream report;
  for (const auto& [key, user] : m_users) {
    report << "user " << user.name << "\n";
  }
  for (const auto& [share, path] : m_shares) {
    report << "share " << share << " " << path << "\n";
  }
  for (const auto& [object, account, type] : rights) {
    report << "right " << type << " " << object << " " << account << "\n";
  }
  // The set lists each distinct folder string once, even when several shares name it.
  std::set<std::string> folders;
  for (const auto& [share, path] : m_shares) {
    folders.insert(path);
  }
  for (const std::string& folder : folders) {
    report << "enter " << folder << ":";
    for (const std::string& account : WhoMayEnterLocked(folder)) {
      report << " " << account;
    }
    report << "\n";
  }
  return report.str();
}

// kEveryone, in any letter case, maps to its reserved identity. Other accounts are looked up by
// folded name and give 0 when unknown.
uint32_t LabNetwork::Identity(const std::string& account) const {
  if (Folded(account) == Folded(kEveryone)) {
    return kEveryoneIdentity;
  }
  auto found = m_users.find(Folded(account));
  return found == m_users.end() ? 0 : found->second.identity;
}

// Expects m_mutex held and a key already built by ObjectKey. Each identity is matched against
// every user, so a stale identity yields no name.
std::set<std::string> LabNetwork::HoldersLocked(const std::string& key, uint32_t objectType) const {
  std::set<std::string> holders;
  auto found = m_rights.find({objectType, key});
  if (found == m_rights.end()) {
    return holders;
  }
  for (const auto& [identity, shown] : found->second) {
    if (identity == kEveryoneIdentity) {
      holders.insert(kEveryone);
    }
    for (const auto& [name, user] : m_users) {
      if (user.identity == identity) {
        holders.insert(user.name);
      }
    }
  }
  return holders;
}

// An account may enter when it holds a right both on the folder itself and on a share of that
// folder. Names are compared literally, so kEveryone on one and a user on the other grant nothing.
// For example, folder {Everyone, bob} and share {bob} give {bob}.
std::set<std::string> LabNetwork::WhoMayEnterLocked(const std::string& folder) const {
  std::set<std::string> onFolder = HoldersLocked(FoldedPath(folder), kFileObject);
  std::set<std::string> entrants;
  for (const auto& [share, path] : m_shares) {
    if (FoldedPath(path) != FoldedPath(folder)) {
      continue;
    }
    for (const std::string& account : HoldersLocked(Folded(share), kShareObject)) {
      if (onFolder.contains(account)) {
        entrants.insert(account);
      }
    }
  }
  return entrants;
}

std::set<std::string> LabNetwork::Connections() const {
  std::lock_guard lock(m_mutex);
  return m_connections;
}

uint8_t LabNetwork::XpFirewall() const {
  std::lock_guard lock(m_mutex);
  return m_scenario.xpFirewall;
}

bool LabNetwork::MediaAt(std::size_t adapter, int64_t now) const {
  const AdapterSpec& spec = m_scenario.adapters[adapter];
  bool media = spec.mediaAtStart;
  int64_t latest = INT64_MIN;
  // The latest change not after now wins; of equal times, the one written last.
  for (const MediaChange& change : spec.changes) {
    // With no change at or before now, mediaAtStart stands.
    if (change.atMs <= now && change.atMs >= latest) {
      latest = change.atMs;
      media = change.media;
    }
  }
  return media;
}

// The clock is read once, so all adapters are judged at the same moment.
std::vector<uint32_t> LabNetwork::ConnectedAdapters() const {
  std::vector<uint32_t> connected;
  int64_t now = m_now();
  for (std::size_t i = 0; i < m_scenario.adapters.size(); ++i) {
    if (MediaAt(i, now)) {
      connected.push_back(static_cast<uint32_t>(i));
    }
  }
  return connected;
}

bool LabNetwork::AnyMedia() const { return !ConnectedAdapters().empty(); }

const HostSpec* LabNetwork::FindHost(const std::string& address) const {
  auto found = std::ranges::find(m_scenario.hosts, address, &HostSpec::address);
  return found == m_scenario.hosts.end() ? nullptr : &*found;
}

// An address match comes first. Otherwise the answer is the first host whose non-empty name equals
// the server in any letter case.
const HostSpec* LabNetwork::FindHostByServer(const std::string& server) const {
  if (const HostSpec* host = FindHost(server)) {
    return host;
  }
  auto found = std::ranges::find_if(
      m_scenario.hosts, [&](const HostSpec& h) { return !h.name.empty() && SameNameIgnoringCase(h.name, server); });
  return found == m_scenario.hosts.end() ? nullptr : &*found;
}

// Counts every call of the entry point from 1, forced or not. The first scenario entry that names
// the entry point and has either no onlyCall or one equal to this count decides. With onlyCall 2,
// only the second call is forced.
bool LabNetwork::Forced(const char* entryPoint, int32_t& result) {
  int call = ++m_calls[entryPoint];
  for (const ForcedResult& forced : m_scenario.forcedResults) {
    if (forced.entryPoint == entryPoint && (!forced.onlyCall || *forced.onlyCall == call)) {
      result = forced.result;
      return true;
    }
  }
  return false;
}

// An entry point with no entry costs nothing. Otherwise answered calls take answeredMs plus the
// host's delayMs (20 + 30 = 50), and unanswered ones take unansweredMs.
int64_t LabNetwork::DurationOf(const char* entryPoint, const HostSpec* host, bool answered) const {
  auto found = m_scenario.durations.find(entryPoint);
  if (found == m_scenario.durations.end()) {
    return 0;
  }
  if (!answered) {
    return found->second.unansweredMs;
  }
  return found->second.answeredMs + (host != nullptr ? host->delayMs : 0);
}

// Positive time is always added to m_spentMs, and it is waited out in real time only when a wait
// function was given.
void LabNetwork::Spend(int64_t milliseconds) {
  if (milliseconds <= 0) {
    return;
  }
  m_spentMs += milliseconds;
  if (m_wait) {
    m_wait(milliseconds);
  }
}

// The sink sees the line before it is moved into the journal.
void LabNetwork::Record(std::string line) {
  if (m_sink) {
    m_sink(line);
  }
  m_journal.push_back(std::move(line));
}

}  // namespace labnet
