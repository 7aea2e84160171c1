/*
 * Pure decisions for XP's File and Printer Sharing service: the flag reported at start, and the
 * settings a later write of that flag should apply.
 */
#include "real/XpFirewall.h"

#include "real/FirewallRules.h"

namespace kvnet {

uint8_t XpFirewallFlag(const std::optional<XpSharingService>& service) { return service && service->enabled ? 1 : 0; }

std::optional<XpSharingService> XpSharingChange(uint8_t flag, const XpSharingService& now,
                                                const std::optional<XpSharingService>& before) {
  if (flag != 0) {
    if (now.enabled) return std::nullopt;
    return XpSharingService{true, kXpScopeCustom, kLinkScope};
  }
  // The service counts as opened here only when it is enabled with a custom scope whose address
  // list contains the link scope; anything else stays as the user set it.
  const bool openedForLink = now.enabled && now.scope == kXpScopeCustom &&
                             now.remoteAddresses.find(kLinkScope) != std::u16string::npos;
  if (!openedForLink) return std::nullopt;
  XpSharingService closed = before.value_or(now);
  closed.enabled = false;
  return closed;
}

}  // namespace kvnet
