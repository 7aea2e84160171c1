#include <gtest/gtest.h>

#include <optional>

#include "real/FirewallRules.h"
#include "real/XpFirewall.h"

namespace kvnet {
namespace {

// What the service holds after SetXpFirewall wrote a change: a custom scope is written as its
// address list; a named scope makes the system report the list as that name.
XpSharingService Applied(const XpSharingService& now, const std::optional<XpSharingService>& change) {
  if (!change) return now;
  XpSharingService after = *change;
  if (change->scope != kXpScopeCustom) after.remoteAddresses = change->scope == 1 ? u"LocalSubnet" : u"*";
  return after;
}

// A run of the program on XP Media Center: the flag read at start, the link preparation opening
// the service when its own read says 0, and the flag written back at exit. Whatever the service
// was, it is so again afterwards (the firewall itself is never touched).
TEST(XpFirewallTest, ARunLeavesTheServiceAsItWasFound) {
  struct Case {
    const char* what;
    XpSharingService found;
  };
  const Case cases[] = {
      {"closed, local subnet (the default)", {false, 1, u"LocalSubnet"}},
      {"closed, every address", {false, 0, u"*"}},
      {"closed, the user's own custom list", {false, kXpScopeCustom, u"10.0.0.0/255.0.0.0"}},
      {"open, local subnet", {true, 1, u"LocalSubnet"}},
      {"open, the user's custom list", {true, kXpScopeCustom, u"10.0.0.0/255.0.0.0"}},
      {"open for the link network (a run that ended without closing it)", {true, kXpScopeCustom, kLinkScope}},
  };
  for (const Case& c : cases) {
    std::optional<XpSharingService> before;
    XpSharingService service = c.found;
    const uint8_t atStart = XpFirewallFlag(service);
    if (XpFirewallFlag(service) == 0) {
      const auto change = XpSharingChange(1, service, before);
      ASSERT_TRUE(change) << c.what;
      before = service;
      service = Applied(service, change);
      EXPECT_TRUE(service.enabled) << c.what;
      EXPECT_EQ(service.remoteAddresses, kLinkScope) << c.what;
    }
    service = Applied(service, XpSharingChange(atStart, service, before));
    EXPECT_EQ(service, c.found) << c.what;
  }
}

TEST(XpFirewallTest, TheFlagSaysWhetherSharingGetsThrough) {
  EXPECT_EQ(XpFirewallFlag(XpSharingService{true, 1, u"LocalSubnet"}), 1);
  // Closed while the firewall is off still reads 0: writing 1 back at exit would open it.
  EXPECT_EQ(XpFirewallFlag(XpSharingService{false, 1, u"LocalSubnet"}), 0);
  // A failed read reads 0: writing 0 back closes only what this library opened.
  EXPECT_EQ(XpFirewallFlag(std::nullopt), 0);
}

TEST(XpFirewallTest, OnlyWhatThisLibraryOpenedIsClosed) {
  const XpSharingService linkOnly{true, kXpScopeCustom, kLinkScope};
  const XpSharingService found{false, 1, u"LocalSubnet"};
  // Opened by someone else (wider, or by the user): left open.
  EXPECT_FALSE(XpSharingChange(0, XpSharingService{true, 1, u"LocalSubnet"}, found));
  EXPECT_FALSE(XpSharingChange(0, XpSharingService{true, kXpScopeCustom, u"10.0.0.0/255.0.0.0"}, found));
  // Closed already: nothing to write.
  EXPECT_FALSE(XpSharingChange(0, XpSharingService{false, kXpScopeCustom, kLinkScope}, found));
  // Open for the link network without a record of what it was (a library loaded afresh): closed,
  // keeping the scope it has.
  const auto unknown = XpSharingChange(0, linkOnly, std::nullopt);
  ASSERT_TRUE(unknown);
  EXPECT_EQ(*unknown, (XpSharingService{false, kXpScopeCustom, kLinkScope}));
  // Already open is never narrowed by a write of 1.
  EXPECT_FALSE(XpSharingChange(1, XpSharingService{true, 0, u"*"}, std::nullopt));
}

}  // namespace
}  // namespace kvnet
