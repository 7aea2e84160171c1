#include <gtest/gtest.h>

#include <algorithm>

#include "real/AdapterList.h"

namespace kvnet {
namespace {

Adapter Make(uint32_t index, uint32_t type, bool media, const char* name, std::vector<uint32_t> addresses = {}) {
  return {index, type, media, name, std::move(addresses)};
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

}  // namespace
}  // namespace kvnet
