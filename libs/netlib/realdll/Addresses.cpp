// Adapters, link addresses and echo requests through IP Helper, as XP already offers it.
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
#include <icmpapi.h>

#include <algorithm>
#include <climits>

#include "real/Arguments.h"
#include "real/ResultCodes.h"
#include "realdll/RealNetlib.h"

namespace kvnet::win {

namespace {

// Answers on a direct cable come back in well under a millisecond, and a peer busy with disk
// work answers within some tens; 200 ms leaves a wide margin over that while a sweep of eight
// silent hosts stays under two seconds.
constexpr DWORD kPingTimeoutMs = 200;

}  // namespace

std::vector<Adapter> ReadAdapters() {
  std::vector<Adapter> adapters;
  ULONG size = 0;
  std::vector<IP_ADAPTER_INFO> buffer;
  DWORD status = ERROR_BUFFER_OVERFLOW;
  // The list can grow between the size query and the read: try again a few times.
  for (int attempt = 0; attempt < 4 && status == ERROR_BUFFER_OVERFLOW; ++attempt) {
    buffer.resize(size / sizeof(IP_ADAPTER_INFO) + 1);
    size = static_cast<ULONG>(buffer.size() * sizeof(IP_ADAPTER_INFO));
    status = GetAdaptersInfo(buffer.data(), &size);
  }
  if (status != NO_ERROR) return adapters;
  for (const IP_ADAPTER_INFO* info = buffer.data(); info; info = info->Next) {
    Adapter adapter;
    adapter.index = info->Index;
    adapter.type = info->Type;
    adapter.name = info->AdapterName;
    for (const IP_ADDR_STRING* a = &info->IpAddressList; a; a = a->Next) {
      const auto text = BoundedText(a->IpAddress.String, sizeof(a->IpAddress.String) - 1);
      const auto value = text ? ParseIpv4(*text) : std::nullopt;
      if (value && *value != 0) adapter.addresses.push_back(*value);
    }
    MIB_IFROW row{};
    row.dwIndex = info->Index;
    adapter.mediaUp = GetIfEntry(&row) == NO_ERROR && MediaUpFromOperStatus(row.dwOperStatus);
    adapters.push_back(std::move(adapter));
  }
  return adapters;
}

int32_t AddIp(uint32_t address, uint32_t mask, uint32_t& context, uint32_t adapter) {
  const AdapterPick pick = PickConnectedAdapter(ReadAdapters(), adapter);
  if (pick.result == PickResult::kMediaDown) return kMediaDisconnected;
  if (pick.result == PickResult::kNoSuchAdapter) return kInvalidParameter;
  ULONG nteContext = 0;
  ULONG nteInstance = 0;
  const DWORD status = AddIPAddress(htonl(address), htonl(mask), pick.adapter.index, &nteContext, &nteInstance);
  if (status != NO_ERROR) return static_cast<int32_t>(status);
  context = nteContext;
  return kSuccess;
}

int32_t DeleteIp(uint32_t context) { return static_cast<int32_t>(DeleteIPAddress(context)); }

int32_t Ping(uint32_t address) {
  HANDLE icmp = IcmpCreateFile();
  if (icmp == INVALID_HANDLE_VALUE) return kPingRefused;
  char payload[32] = "KORVAT Pontiro link probe";
  // Room for the reply, its echoed data, an ICMP error's header and the driver's status block.
  alignas(ICMP_ECHO_REPLY) unsigned char reply[sizeof(ICMP_ECHO_REPLY) + sizeof(payload) + 8 + 64]{};
  const IPAddr target = htonl(address);
  const DWORD replies =
      IcmpSendEcho(icmp, target, payload, sizeof(payload), nullptr, reply, sizeof(reply), kPingTimeoutMs);
  IcmpCloseHandle(icmp);
  if (replies == 0) return kPingSilent;
  const auto* echo = reinterpret_cast<const ICMP_ECHO_REPLY*>(reply);
  // An "unreachable" from a router is an answer too, but not from the host asked.
  if (echo->Status != IP_SUCCESS || echo->Address != target) return kPingSilent;
  return static_cast<int32_t>(std::min<ULONG>(echo->RoundTripTime, INT_MAX));
}

uint32_t ConnectedNicCount() { return static_cast<uint32_t>(ConnectedAdapters(ReadAdapters()).size()); }

int32_t NicStatus(uint32_t adapter) {
  const std::vector<Adapter> adapters = LinkAdapters(ReadAdapters());
  if (adapter >= adapters.size()) return kNicNoSuchAdapter;
  return adapters[adapter].mediaUp ? kNicMedia : kNicNoMedia;
}

}  // namespace kvnet::win
