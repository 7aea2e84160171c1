#pragma once
// Which of the machine's adapters count for the link network, and in which order. The order is
// the one that AddIP's adapter number and GetNicStatus's adapter number refer to.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvnet {

// One IPv4 address of an adapter and the context that DeleteIPAddress removes it by.
struct AdapterAddress {
  uint32_t address = 0;  // top byte first
  uint32_t context = 0;
};

// The medium below an interface, as NDIS numbers it (NDIS_PHYSICAL_MEDIUM).
inline constexpr uint32_t kPhysicalMediumUnspecified = 0;
inline constexpr uint32_t kPhysicalMedium8023 = 14;

// One adapter as the system describes it.
struct Adapter {
  uint32_t index = 0;       // interface index
  uint32_t type = 0;        // interface type (6 = Ethernet, 24 = loopback, 131 = tunnel, ...)
  bool mediaUp = false;     // a cable is in and the link is up
  std::string name;         // the adapter's name, "{GUID}" on Windows
  std::vector<AdapterAddress> addresses;
  // The interface sits on a hardware device (the Vista family's interface row says so); unknown
  // on XP, which has no such flag.
  std::optional<bool> hardware;
  // The physical medium; unknown where the system or the driver does not say.
  std::optional<uint32_t> physicalMedium;
};

// Wired Ethernet in its variants; loopback, tunnels, dial-up and the rest never carry the link.
bool IsEthernetLike(uint32_t interfaceType);
// The interface table's operational status: connected (4) or operational (5) means media up.
bool MediaUpFromOperStatus(uint32_t operStatus);
// A cable-carrying adapter: Ethernet by type, on hardware, with a wired medium. Virtual adapters
// (Hyper-V, VirtualBox and VMware host-only, TAP/VPN) report Ethernet but no hardware, and XP
// reports Wi-Fi as Ethernet with a wireless medium; all of them are always up and would hide a
// pulled cable. What the system does not say does not count against an adapter.
bool IsLinkAdapter(const Adapter& adapter);

// The link adapters, by interface index (then name): GetNicStatus's numbering.
std::vector<Adapter> LinkAdapters(std::vector<Adapter> adapters);
// Those of them with media up, in the same order: GetConnectedNicCount and AddIP's numbering.
std::vector<Adapter> ConnectedAdapters(const std::vector<Adapter>& adapters);

enum class PickResult { kFound, kMediaDown, kNoSuchAdapter };
struct AdapterPick {
  PickResult result = PickResult::kNoSuchAdapter;
  Adapter adapter;
};
// The connected adapter at `number`. A number past the connected ones but within the link
// adapters means an adapter whose media went down since it was counted.
AdapterPick PickConnectedAdapter(const std::vector<Adapter>& adapters, uint32_t number);

// Names of the link adapters that hold an address inside network/mask.
std::vector<std::string> AdaptersOnNetwork(const std::vector<Adapter>& adapters, uint32_t network, uint32_t mask);

// The link network every peer of this system uses.
inline constexpr uint32_t kLinkNetwork = 0xC0A87B00;  // 192.168.123.0
inline constexpr uint32_t kLinkMask = 0xFFFFFF00;     // 255.255.255.0

// Whether `context` belongs to an address of the link network on any adapter. Contexts from an
// earlier run come back at every start, and after a reboot the number may name someone else's
// address: only one holding a link address may be deleted.
bool HoldsLinkAddress(const std::vector<Adapter>& adapters, uint32_t context);

}  // namespace kvnet
