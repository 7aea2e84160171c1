/*
 * Lists the inbound rules opened for the link network and decides which network gets switched to
 * private.
 */
#include "real/FirewallRules.h"

#include "real/Arguments.h"

namespace kvnet {

std::vector<FirewallRule> LinkFirewallRules() {
  auto ports = [](const char16_t* name, int32_t protocol, const char16_t* port) {
    FirewallRule rule;
    rule.name = name;
    rule.protocol = protocol;
    rule.localPorts = port;
    return rule;
  };
  FirewallRule echo;
  echo.name = u"KORVAT Pontiro link: echo request (ICMPv4-In)";
  echo.protocol = 1;
  echo.icmpTypesAndCodes = u"8:*";
  // TCP 445 and 139, UDP 137 and 138, and ICMP type 8 with any code; scope and interface fields
  // keep their defaults.
  return {
      ports(u"KORVAT Pontiro link: file sharing (SMB-In)", 6, u"445"),
      ports(u"KORVAT Pontiro link: file sharing (NB-Session-In)", 6, u"139"),
      ports(u"KORVAT Pontiro link: file sharing (NB-Name-In)", 17, u"137"),
      ports(u"KORVAT Pontiro link: file sharing (NB-Datagram-In)", 17, u"138"),
      echo,
  };
}

bool ShouldMakePrivate(bool onLinkAdapter, NetworkCategory category, uint32_t connectivity) {
  // All three conditions must hold; either internet bit alone keeps the current category.
  return onLinkAdapter && category == NetworkCategory::kPublic &&
         (connectivity & (kConnectivityIpv4Internet | kConnectivityIpv6Internet)) == 0;
}

bool SameAdapterName(std::string_view a, std::string_view b) { return EqualIgnoringAsciiCase(a, b); }

}  // namespace kvnet
