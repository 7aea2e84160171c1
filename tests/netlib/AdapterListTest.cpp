#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "real/AdapterList.h"

namespace kvnet {
namespace {

Adapter Make(uint32_t index, uint32_t type, bool media, const char* name, std::vector<uint32_t> addresses = {}) {
  Adapter adapter;
  adapter.index = index;
  adapter.type = type;
  adapter.mediaUp = media;
  adapter.name = name;
  for (uint32_t address : addresses) adapter.addresses.push_back({address, 0});
  return adapter;
}

std::vector<std::string> Names(const std::vector<Adapter>& adapters) {
  std::vector<std::string> names;
  for (const Adapter& a : adapters) names.push_back(a.name);
  return names;
}

// A machine as the system lists it: not in index order, with loopback, a tunnel, dial-up,
// wireless and two wired adapters of which one has no cable.
std::vector<Adapter> Machine() {
  return {
      Make(12, 6, true, "{WIRED-12}"),     Make(1, 24, true, "loopback"),  Make(9, 131, true, "{TUNNEL}"),
      Make(4, 6, false, "{WIRED-4-UNPLUGGED}"), Make(7, 23, true, "{PPP}"), Make(3, 71, true, "{WIFI}"),
      Make(5, 117, true, "{GIGABIT-5}"),
  };
}

TEST(AdapterListTest, OnlyEthernetTypesCarryTheLink) {
  const std::pair<uint32_t, bool> types[] = {{6, true},   {62, true},  {69, true},  {117, true}, {24, false},
                                             {131, false}, {23, false}, {71, false}, {1, false},  {0, false}};
  for (auto [type, expected] : types) EXPECT_EQ(IsEthernetLike(type), expected) << type;
}

// Adapters as the Vista family (hardware flag and medium) and XP (the driver's medium, if it answers)
// describe them: only wired hardware counts, and only it is numbered.
TEST(AdapterListTest, OnlyHardwareEthernetCounts) {
  struct Case {
    const char* what;
    uint32_t type;
    std::optional<bool> hardware;
    std::optional<uint32_t> medium;
    bool counts;
  };
  const std::optional<bool> unknown;
  const Case cases[] = {
      {"wired network card", 6, true, kPhysicalMedium8023, true},
      {"older wired driver, medium unspecified", 6, true, kPhysicalMediumUnspecified, true},
      {"Hyper-V vEthernet", 6, false, kPhysicalMediumUnspecified, false},
      {"VirtualBox host-only", 6, false, kPhysicalMedium8023, false},
      {"VMware host-only", 6, false, kPhysicalMedium8023, false},
      {"TAP/VPN adapter", 6, false, kPhysicalMedium8023, false},
      {"Wi-Fi that reports Ethernet (native 802.11)", 6, true, 9, false},
      {"XP: wired card whose driver does not answer the medium query", 6, unknown, std::nullopt, true},
      {"XP: wired card that answers", 6, unknown, kPhysicalMedium8023, true},
      {"XP: Wi-Fi reported as Ethernet (wireless LAN medium)", 6, unknown, 1, false},
      {"Gigabit type on hardware", 117, true, kPhysicalMedium8023, true},
      {"Wi-Fi by type, even on hardware", 71, true, 9, false},
      {"loopback", 24, false, std::nullopt, false},
      {"Bluetooth PAN reporting Ethernet", 6, true, 10, false},
  };
  std::vector<Adapter> machine;
  std::vector<std::string> expected;
  for (uint32_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    Adapter adapter = Make(100 - i, c.type, true, c.what);
    adapter.hardware = c.hardware;
    adapter.physicalMedium = c.medium;
    EXPECT_EQ(IsLinkAdapter(adapter), c.counts) << c.what;
    if (c.counts) expected.insert(expected.begin(), c.what);  // higher index first in the table
    machine.push_back(adapter);
  }
  // The count and the numbering that AddIP and GetNicStatus use leave the others out.
  EXPECT_EQ(Names(ConnectedAdapters(machine)), expected);
  EXPECT_EQ(ConnectedAdapters(machine).size(), 5u);
}

TEST(AdapterListTest, MediaIsUpWhenTheInterfaceIsConnectedOrOperational) {
  for (uint32_t status = 0; status <= 6; ++status) EXPECT_EQ(MediaUpFromOperStatus(status), status == 4 || status == 5) << status;
}

TEST(AdapterListTest, LinkAdaptersAreTheEthernetOnesByInterfaceIndex) {
  EXPECT_EQ(Names(LinkAdapters(Machine())), (std::vector<std::string>{"{WIRED-4-UNPLUGGED}", "{GIGABIT-5}", "{WIRED-12}"}));
  EXPECT_EQ(Names(ConnectedAdapters(Machine())), (std::vector<std::string>{"{GIGABIT-5}", "{WIRED-12}"}));
}

TEST(AdapterListTest, TheOrderDoesNotDependOnTheSystemsListing) {
  std::vector<Adapter> reversed = Machine();
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(Names(ConnectedAdapters(reversed)), Names(ConnectedAdapters(Machine())));
  // Equal indexes (never seen, but cheap to make deterministic) fall back to the name.
  const std::vector<Adapter> twins = {Make(2, 6, true, "{B}"), Make(2, 6, true, "{A}")};
  EXPECT_EQ(Names(LinkAdapters(twins)), (std::vector<std::string>{"{A}", "{B}"}));
}

TEST(AdapterListTest, PickingAnAdapterNumber) {
  struct Case {
    uint32_t number;
    PickResult result;
    const char* name;
  };
  const Case cases[] = {
      {0, PickResult::kFound, "{GIGABIT-5}"},
      {1, PickResult::kFound, "{WIRED-12}"},
      {2, PickResult::kMediaDown, ""},  // three wired adapters, one without a cable
      {3, PickResult::kNoSuchAdapter, ""},
      {0xFFFFFFFF, PickResult::kNoSuchAdapter, ""},
  };
  for (const Case& c : cases) {
    const AdapterPick pick = PickConnectedAdapter(Machine(), c.number);
    EXPECT_EQ(pick.result, c.result) << c.number;
    EXPECT_EQ(pick.adapter.name, c.name) << c.number;
  }
  EXPECT_EQ(PickConnectedAdapter({}, 0).result, PickResult::kNoSuchAdapter);
}

TEST(AdapterListTest, AdaptersOnTheLinkNetworkHoldAnAddressInIt) {
  const std::vector<Adapter> adapters = {
      Make(3, 6, true, "{HOME}", {0xC0A80002}),                         // 192.168.0.2
      Make(4, 6, true, "{LINK}", {0x0A000005, 0xC0A87B4D}),             // a second address on the link
      Make(5, 6, false, "{LINK-UNPLUGGED}", {0xC0A87B0A}),
      Make(6, 71, true, "{WIFI-ON-LINK}", {0xC0A87B0B}),                // not wired: never the link
      Make(7, 6, true, "{NEIGHBOUR}", {0xC0A87C01}),                    // 192.168.124.1
  };
  EXPECT_EQ(AdaptersOnNetwork(adapters, kLinkNetwork, kLinkMask),
            (std::vector<std::string>{"{LINK}", "{LINK-UNPLUGGED}"}));
}

// DeleteIP's check: a context is deleted only where the adapters' address list shows it holding
// a link address, whichever adapter holds it.
TEST(AdapterListTest, AContextMayBeDeletedOnlyWhileItHoldsALinkAddress) {
  Adapter wired = Make(4, 6, true, "{WIRED}");
  wired.addresses = {{0xC0A80002, 11}, {0xC0A87B4D, 12}};  // 192.168.0.2 (the user's), 192.168.123.77
  Adapter wifi = Make(6, 71, true, "{WIFI}");
  wifi.addresses = {{0xC0A87B05, 21}};  // a link address left on an adapter that no longer counts
  Adapter neighbour = Make(7, 6, true, "{NEIGHBOUR}");
  neighbour.addresses = {{0xC0A87C01, 31}, {0xC0A87AFF, 32}};  // 192.168.124.1, 192.168.122.255
  const std::vector<Adapter> machine = {wired, wifi, neighbour};
  const std::pair<uint32_t, bool> cases[] = {
      {12, true}, {21, true},                 // link addresses
      {11, false}, {31, false}, {32, false},  // other networks: after a reboot a stale number may be one of these
      {99, false},                            // nobody's
  };
  for (auto [context, expected] : cases) EXPECT_EQ(HoldsLinkAddress(machine, context), expected) << context;
  EXPECT_FALSE(HoldsLinkAddress({}, 12));
}

}  // namespace
}  // namespace kvnet
