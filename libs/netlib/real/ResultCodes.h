#pragma once
// The library's results: the system's own error codes, folded where the callers look for one
// particular value.
#include <cstdint>
#include <optional>

namespace kvnet {

inline constexpr int32_t kSuccess = 0;
inline constexpr int32_t kMediaDisconnected = 3;        // AddIP: the adapter's media is down
inline constexpr int32_t kInvalidParameter = 87;        // a refused argument
inline constexpr int32_t kExtendedError = 1208;         // the network provider has the real code
inline constexpr int32_t kCredentialConflict = 1219;    // a connection to the server with other credentials
inline constexpr int32_t kLogonFailure = 1326;
inline constexpr int32_t kLinkRefused = 1920;           // ERROR_CANT_ACCESS_FILE: a junction, link or mount point
inline constexpr int32_t kPasswordPolicy = 2245;        // NERR_PasswordTooShort, stands for every policy refusal

// Ping: below zero means no answer.
inline constexpr int32_t kPingSilent = -1;
inline constexpr int32_t kPingRefused = -2;             // a refused argument, or no ICMP handle
// GetNicStatus.
inline constexpr int32_t kNicMedia = 1;
inline constexpr int32_t kNicNoMedia = 0;
inline constexpr int32_t kNicNoSuchAdapter = -1;

// NetUserAdd's status as AddUser returns it: every refusal by the password policy (too short, too
// long, too recent, in the history, not complex enough) becomes 2245, the one the caller explains.
int32_t AddUserResult(uint32_t status);

// WNetAddConnection2's result as NetUse returns it: the provider's own code instead of "extended
// error" when the provider gave one.
int32_t NetUseResult(uint32_t status, uint32_t providerStatus);

// NetUse's mode, a set of bits:
//   1: a connection to the same resource held with other credentials is cancelled and the
//      connection tried once more;
//   2: the resource is a session (IPC$), not a disk.
// The peer search logs on to IPC$ with mode 3; opening a remote folder connects its share with
// mode 0 (its caller has already dropped the old connections). Other bits are refused.
struct NetUseMode {
  bool replaceConflicting = false;
  bool session = false;
};
std::optional<NetUseMode> ParseNetUseMode(uint32_t mode);

}  // namespace kvnet
