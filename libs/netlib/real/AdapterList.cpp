/*
 * Filters the system's adapter list down to wired link adapters, sorted by interface index and
 * then name so the same machine state always yields the same numbers. One numbering counts all
 * link adapters, the other only those with media up, and PickConnectedAdapter compares the two to
 * tell an adapter that lost its cable from one that does not exist.
 */
#include "real/AdapterList.h"

#include <algorithm>

namespace kvnet {

namespace {

bool OnNetwork(const AdapterAddress& a, uint32_t network, uint32_t mask) {
  return (a.address & mask) == (network & mask);
}

}  // namespace

bool IsEthernetLike(uint32_t interfaceType) {
  // Ethernet CSMA/CD, Fast Ethernet (two media), Gigabit Ethernet.
  return interfaceType == 6 || interfaceType == 62 || interfaceType == 69 || interfaceType == 117;
}

// Any other operational status counts as media down.
bool MediaUpFromOperStatus(uint32_t operStatus) { return operStatus == 4 || operStatus == 5; }

bool IsLinkAdapter(const Adapter& adapter) {
  // Comparing the optional with false rejects only a known non-hardware interface; an unknown
  // value, as on XP, passes.
  if (!IsEthernetLike(adapter.type) || adapter.hardware == false) return false;
  // Older Ethernet drivers leave the medium unspecified; every other value is not a cable.
  return !adapter.physicalMedium || *adapter.physicalMedium == kPhysicalMedium8023 ||
         *adapter.physicalMedium == kPhysicalMediumUnspecified;
}

std::vector<Adapter> LinkAdapters(std::vector<Adapter> adapters) {
  std::erase_if(adapters, [](const Adapter& a) { return !IsLinkAdapter(a); });
  std::ranges::sort(adapters, [](const Adapter& a, const Adapter& b) {
    return a.index != b.index ? a.index < b.index : a.name < b.name;
  });
  return adapters;
}

std::vector<Adapter> ConnectedAdapters(const std::vector<Adapter>& adapters) {
  std::vector<Adapter> connected = LinkAdapters(adapters);
  std::erase_if(connected, [](const Adapter& a) { return !a.mediaUp; });
  return connected;
}

AdapterPick PickConnectedAdapter(const std::vector<Adapter>& adapters, uint32_t number) {
  const std::vector<Adapter> connected = ConnectedAdapters(adapters);
  // With three link adapters of which two have media up, number 1 is found, number 2 reports media
  // down and number 3 no such adapter.
  if (number < connected.size()) return {PickResult::kFound, connected[number]};
  if (number < LinkAdapters(adapters).size()) return {PickResult::kMediaDown, {}};
  return {PickResult::kNoSuchAdapter, {}};
}

std::vector<std::string> AdaptersOnNetwork(const std::vector<Adapter>& adapters, uint32_t network, uint32_t mask) {
  std::vector<std::string> names;
  for (const Adapter& adapter : LinkAdapters(adapters)) {
    // any_of adds each adapter at most once, however many of its addresses lie on the network.
    if (std::ranges::any_of(adapter.addresses, [&](const AdapterAddress& a) { return OnNetwork(a, network, mask); })) {
      names.push_back(adapter.name);
    }
  }
  return names;
}

bool HoldsLinkAddress(const std::vector<Adapter>& adapters, uint32_t context) {
  // Every adapter: an address this library added stays deletable when its adapter stopped
  // counting as a link adapter.
  return std::ranges::any_of(adapters, [&](const Adapter& adapter) {
    return std::ranges::any_of(adapter.addresses, [&](const AdapterAddress& a) {
      return a.context == context && OnNetwork(a, kLinkNetwork, kLinkMask);
    });
  });
}

}  // namespace kvnet
