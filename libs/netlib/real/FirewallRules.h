#pragma once
// What the firewall lets in for the link network, and which network becomes private.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvnet {

// The link network as the firewall interfaces write an address scope.
inline constexpr const char16_t* kLinkScope = u"192.168.123.0/255.255.255.0";
inline constexpr const char16_t* kRuleGroup = u"KORVAT Pontiro link network";

// One inbound allow rule. Every rule is scoped to the link network at both ends and to wired
// adapters, so that it never opens anything on another network.
struct FirewallRule {
  std::u16string name;
  int32_t protocol = 0;           // 6 TCP, 17 UDP, 1 ICMPv4
  std::u16string localPorts;      // TCP and UDP
  std::u16string icmpTypesAndCodes;  // ICMP
  std::u16string localAddresses = kLinkScope;
  std::u16string remoteAddresses = kLinkScope;
  std::u16string interfaceTypes = u"Lan";
};
// File and Printer Sharing (SMB, NetBIOS session, name and datagram) and ICMP echo.
std::vector<FirewallRule> LinkFirewallRules();

// The network list's categories and connectivity bits, as the system numbers them.
enum class NetworkCategory : int32_t { kPublic = 0, kPrivate = 1, kDomainAuthenticated = 2 };
inline constexpr uint32_t kConnectivityIpv4Internet = 0x40;
inline constexpr uint32_t kConnectivityIpv6Internet = 0x400;

// A network becomes private when it runs over an adapter holding a link address, is public now,
// and reaches no internet: the direct cable. A network with internet on the same adapter is the
// user's own and keeps the category the user chose.
bool ShouldMakePrivate(bool onLinkAdapter, NetworkCategory category, uint32_t connectivity);

// Adapter names compared as GUID texts: without regard to case.
bool SameAdapterName(std::string_view a, std::string_view b);

}  // namespace kvnet
