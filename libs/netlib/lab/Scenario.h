#pragma once
// What a lab network is made of, as read from a scenario text.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace labnet {

// A change of an adapter's media at a moment of the lab's clock.
struct MediaChange {
  int64_t atMs = 0;
  bool media = false;
};

struct AdapterSpec {
  bool mediaAtStart = true;
  std::vector<MediaChange> changes;  // in the order written; applied by time
};

struct Account {
  std::string user;
  std::string password;
};

// A peer on the link network.
struct HostSpec {
  std::string address;
  bool answers = true;
  std::string name;
  std::vector<std::string> shares;
  std::vector<Account> accounts;  // empty: any credentials are accepted
  // What every logon to the host answers instead of the credentials' check (a configured error).
  std::optional<int32_t> logonResult;
  // Milliseconds the host adds to every call that reaches it (a busy peer).
  int64_t delayMs = 0;
};

// How long the calls of an entry point take: `answeredMs` when the host (if any) answers,
// `unansweredMs` when the call waits for nobody until its time-out.
struct CallDuration {
  int64_t answeredMs = 0;
  int64_t unansweredMs = 0;
};

// The entry points whose calls take time in the lab: the ones that reach a peer, and the grant,
// which the system spreads through the object's whole subtree.
inline constexpr const char* kTimedEntryPoints[] = {"Ping", "NetUse", "GetCompuerNameFromIPAddr", "CheckNetUse",
                                                    "DelNetUse", "AddAccessRight"};

// A result forced on an entry point, for every call or for its n-th call only (1-based).
struct ForcedResult {
  std::string entryPoint;
  int32_t result = 0;
  std::optional<int> onlyCall;
};

struct Scenario {
  std::vector<AdapterSpec> adapters;
  std::vector<HostSpec> hosts;
  std::vector<ForcedResult> forcedResults;
  uint8_t xpFirewall = 0;
  // AddUser refuses shorter passwords with the password-policy status (2245); 0: any length.
  uint32_t minPasswordLength = 0;
  // By entry point; an entry point not listed takes no time.
  std::map<std::string, CallDuration> durations;

  // The network a lab without a scenario file runs: one adapter with media, nobody else.
  static Scenario Default();
  // The call times of a direct cable between two PCs: an answering ping 1 ms, one that finds
  // nobody the real library's time-out (200 ms); a logon 120 ms, the name 15 ms, a share check
  // 10 ms, dropping a connection 5 ms; a call that finds nobody waits 1000 ms.
  static std::map<std::string, CallDuration> CableTimings();
};

// A scenario text that cannot be read; what() names the line and what is wrong with it.
class ScenarioError : public std::runtime_error {
 public:
  ScenarioError(int line, const std::string& problem);
  int Line() const { return m_line; }

 private:
  int m_line;
};

Scenario ParseScenario(std::string_view text);

}  // namespace labnet
