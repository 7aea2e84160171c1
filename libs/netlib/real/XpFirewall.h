#pragma once
// XP's firewall (Service Pack 2, Media Center edition): what GetXpFirewall reports and what
// SetXpFirewall changes in its File and Printer Sharing service. The program reads the flag at
// start, has the service opened for the link network when it was closed, and writes the flag it
// read back at exit; so the read reports only what the write of the same flag leaves unchanged,
// and the write of 0 undoes exactly what the write of 1 did.
#include <cstdint>
#include <optional>
#include <string>

namespace kvnet {

// The service's settings that these calls read and write.
struct XpSharingService {
  bool enabled = false;
  int32_t scope = 0;               // NET_FW_SCOPE: 0 every address, 1 local subnet, 2 custom
  std::u16string remoteAddresses;  // the custom scope's list
  bool operator==(const XpSharingService&) const = default;
};
inline constexpr int32_t kXpScopeCustom = 2;

// GetXpFirewall's flag: 1 when File and Printer Sharing is let through now, 0 when it is not or
// the firewall could not be read. Whether the firewall itself is on does not matter: the flag is
// written back at exit, and a 1 never closes anything, while a 0 closes only what was opened here.
uint8_t XpFirewallFlag(const std::optional<XpSharingService>& service);

// The settings SetXpFirewall writes, or nothing to change.
//   flag non-zero: a closed service is opened for the link network alone; an open one, perhaps
//   wider by the user's own choice, stays as it is.
//   flag 0: the service is closed again only when it is open for the link network alone, and it
//   gets back the scope it had before this library opened it (`before`, when known).
std::optional<XpSharingService> XpSharingChange(uint8_t flag, const XpSharingService& now,
                                                const std::optional<XpSharingService>& before);

}  // namespace kvnet
