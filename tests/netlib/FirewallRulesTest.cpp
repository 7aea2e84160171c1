/*
 * Checks the firewall rules built for the link network, and the test that decides when a network
 * profile is switched to private. Every rule is compared against the single link subnet, the wired
 * interface type and the file-sharing ports. The decision is driven through a table of link
 * membership, network category and connectivity flags.
 */
#include <gtest/gtest.h>

#include <set>

#include "real/FirewallRules.h"

namespace kvnet {
namespace {

TEST(FirewallRulesTest, EveryRuleIsForTheLinkNetworkOnWiredAdaptersOnly) {
  const auto rules = LinkFirewallRules();
  ASSERT_FALSE(rules.empty());
  std::set<std::u16string> names;
  for (const FirewallRule& rule : rules) {
    EXPECT_EQ(rule.localAddresses, u"192.168.123.0/255.255.255.0");
    EXPECT_EQ(rule.remoteAddresses, u"192.168.123.0/255.255.255.0");
    EXPECT_EQ(rule.interfaceTypes, u"Lan");
    // The set's insert returns false on a repeated name, which fails the check.
    EXPECT_TRUE(names.insert(rule.name).second) << "rule names replace earlier rules, so they must differ";
  }
}

TEST(FirewallRulesTest, FileSharingPortsAndEcho) {
  std::set<std::pair<int32_t, std::u16string>> opened;
  for (const FirewallRule& rule : LinkFirewallRules()) {
    // ICMP rules (protocol 1) are keyed by their type-and-code text, the others by local port.
    // This gives one entry per opening: TCP 445 and 139, UDP 137 and 138, and ICMP type 8 with any
    // code.
    opened.insert({rule.protocol, rule.protocol == 1 ? rule.icmpTypesAndCodes : rule.localPorts});
  }
  const std::set<std::pair<int32_t, std::u16string>> expected = {
      {6, u"445"}, {6, u"139"}, {17, u"137"}, {17, u"138"}, {1, u"8:*"}};
  EXPECT_EQ(opened, expected);
}

// Only the first two rows give true. The network must be on the link, public, and carry neither
// the IPv4 nor the IPv6 internet flag; other connectivity bits such as 0x10 do not block it.
TEST(FirewallRulesTest, OnlyThePublicLinkNetworkWithoutInternetBecomesPrivate) {
  using enum NetworkCategory;
  struct Case {
    bool onLink;
    NetworkCategory category;
    uint32_t connectivity;
    bool expected;
  };
  const Case cases[] = {
      {true, kPublic, 0, true},
      {true, kPublic, 0x10, true},                               // local traffic only
      {true, kPublic, kConnectivityIpv4Internet, false},         // the user's own network
      {true, kPublic, kConnectivityIpv6Internet, false},
      {true, kPrivate, 0, false},                                // already private
      {true, kDomainAuthenticated, 0, false},
      {false, kPublic, 0, false},                                // another adapter's network
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShouldMakePrivate(c.onLink, c.category, c.connectivity), c.expected)
        << c.onLink << " " << static_cast<int>(c.category) << " " << c.connectivity;
  }
}

// Names compare without regard to letter case but not length, so one extra trailing character
// makes them differ.
TEST(FirewallRulesTest, AdapterNamesCompareWithoutCase) {
  EXPECT_TRUE(SameAdapterName("{4d36e972-e325-11ce-bfc1-08002be10318}", "{4D36E972-E325-11CE-BFC1-08002BE10318}"));
  EXPECT_FALSE(SameAdapterName("{4d36e972-e325-11ce-bfc1-08002be10318}", "{4d36e972-e325-11ce-bfc1-08002be10319}"));
  EXPECT_FALSE(SameAdapterName("{A}", "{A}x"));
}

}  // namespace
}  // namespace kvnet
