#pragma once
// Which of the machine's adapters count for the link network, and in which order. The order is
// the one that AddIP's adapter number and GetNicStatus's adapter number refer to.
#include <cstdint>
#include <string>
#include <vector>

namespace kvnet {

// One adapter as the system describes it.
struct Adapter {
  uint32_t index = 0;       // interface index
  uint32_t type = 0;        // interface type (6 = Ethernet, 24 = loopback, 131 = tunnel, ...)
  bool mediaUp = false;     // a cable is in and the link is up
  std::string name;         // the adapter's name, "{GUID}" on Windows
  std::vector<uint32_t> addresses;  // IPv4, top byte first
};

// Wired Ethernet in its variants; loopback, tunnels, dial-up and the rest never carry the link.
bool IsEthernetLike(uint32_t interfaceType);
// The interface table's operational status: connected (4) or operational (5) means media up.
bool MediaUpFromOperStatus(uint32_t operStatus);

// The Ethernet-like adapters, by interface index (then name): GetNicStatus's numbering.
std::vector<Adapter> LinkAdapters(std::vector<Adapter> adapters);
// Those of them with media up, in the same order: GetConnectedNicCount and AddIP's numbering.
std::vector<Adapter> ConnectedAdapters(const std::vector<Adapter>& adapters);

enum class PickResult { kFound, kMediaDown, kNoSuchAdapter };
struct AdapterPick {
  PickResult result = PickResult::kNoSuchAdapter;
  Adapter adapter;
};
// The connected adapter at `number`. A number past the connected ones but within the Ethernet-like
// ones means an adapter whose media went down since it was counted.
AdapterPick PickConnectedAdapter(const std::vector<Adapter>& adapters, uint32_t number);

// Names of the Ethernet-like adapters that hold an address inside network/mask.
std::vector<std::string> AdaptersOnNetwork(const std::vector<Adapter>& adapters, uint32_t network, uint32_t mask);

// The link network every peer of this system uses.
inline constexpr uint32_t kLinkNetwork = 0xC0A87B00;  // 192.168.123.0
inline constexpr uint32_t kLinkMask = 0xFFFFFF00;     // 255.255.255.0

}  // namespace kvnet
