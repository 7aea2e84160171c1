#include "real/AdapterList.h"

#include <algorithm>

namespace kvnet {

bool IsEthernetLike(uint32_t interfaceType) {
  // Ethernet CSMA/CD, Fast Ethernet (two media), Gigabit Ethernet.
  return interfaceType == 6 || interfaceType == 62 || interfaceType == 69 || interfaceType == 117;
}

bool MediaUpFromOperStatus(uint32_t operStatus) { return operStatus == 4 || operStatus == 5; }

std::vector<Adapter> LinkAdapters(std::vector<Adapter> adapters) {
  std::erase_if(adapters, [](const Adapter& a) { return !IsEthernetLike(a.type); });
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
  if (number < connected.size()) return {PickResult::kFound, connected[number]};
  if (number < LinkAdapters(adapters).size()) return {PickResult::kMediaDown, {}};
  return {PickResult::kNoSuchAdapter, {}};
}

std::vector<std::string> AdaptersOnNetwork(const std::vector<Adapter>& adapters, uint32_t network, uint32_t mask) {
  std::vector<std::string> names;
  for (const Adapter& adapter : LinkAdapters(adapters)) {
    if (std::ranges::any_of(adapter.addresses, [&](uint32_t a) { return (a & mask) == (network & mask); })) {
      names.push_back(adapter.name);
    }
  }
  return names;
}

}  // namespace kvnet
