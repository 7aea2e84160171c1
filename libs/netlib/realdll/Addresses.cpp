// Adapters, link addresses and echo requests through IP Helper, as XP already offers it.
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
#include <icmpapi.h>
// The Vista family's interface rows: the headers offer them to XP builds only when asked.
#include <ws2ipdef.h>
#include <netioapi.h>
#include <ntddndis.h>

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

// The Vista family's interface row, looked up at run time: XP's iphlpapi.dll lacks it, and an
// import would keep the library from loading there.
using GetIfEntry2Fn = DWORD(WINAPI*)(MIB_IF_ROW2*);
GetIfEntry2Fn InterfaceRowReader() {
  HMODULE module = GetModuleHandleW(L"iphlpapi.dll");
  return module ? reinterpret_cast<GetIfEntry2Fn>(reinterpret_cast<void*>(GetProcAddress(module, "GetIfEntry2")))
                : nullptr;
}

// XP: the driver's own answer to the physical-medium query, through the adapter's NDIS device.
// Many wired drivers of that time do not answer it; Wi-Fi drivers do.
std::optional<uint32_t> NdisPhysicalMedium(const std::string& adapterName) {
  const std::string device = "\\\\.\\" + adapterName;
  HANDLE handle = CreateFileA(device.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  ULONG oid = OID_GEN_PHYSICAL_MEDIUM;
  ULONG medium = 0;
  DWORD bytes = 0;
  const BOOL answered = DeviceIoControl(handle, IOCTL_NDIS_QUERY_GLOBAL_STATS, &oid, sizeof(oid), &medium,
                                        sizeof(medium), &bytes, nullptr);
  CloseHandle(handle);
  if (!answered || bytes != sizeof(medium)) return std::nullopt;
  return medium;
}

// What lies below the interface: the hardware flag and the medium of the Vista family's row, or
// on XP the medium the driver reports.
void ReadHardware(Adapter& adapter, GetIfEntry2Fn readRow) {
  if (!readRow) {
    adapter.physicalMedium = NdisPhysicalMedium(adapter.name);
    return;
  }
  MIB_IF_ROW2 row{};
  row.InterfaceIndex = adapter.index;
  if (readRow(&row) != NO_ERROR) return;
  adapter.hardware = row.InterfaceAndOperStatusFlags.HardwareInterface != FALSE;
  adapter.physicalMedium = static_cast<uint32_t>(row.PhysicalMediumType);
}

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
  const GetIfEntry2Fn readRow = InterfaceRowReader();
  for (const IP_ADAPTER_INFO* info = buffer.data(); info; info = info->Next) {
    Adapter adapter;
    adapter.index = info->Index;
    adapter.type = info->Type;
    adapter.name = info->AdapterName;
    for (const IP_ADDR_STRING* a = &info->IpAddressList; a; a = a->Next) {
      const auto text = BoundedText(a->IpAddress.String, sizeof(a->IpAddress.String) - 1);
      const auto value = text ? ParseIpv4(*text) : std::nullopt;
      if (value && *value != 0) adapter.addresses.push_back({*value, a->Context});
    }
    MIB_IFROW row{};
    row.dwIndex = info->Index;
    adapter.mediaUp = GetIfEntry(&row) == NO_ERROR && MediaUpFromOperStatus(row.dwOperStatus);
    // Only adapters of an Ethernet type can count at all; the others are spared the queries.
    if (IsEthernetLike(adapter.type)) ReadHardware(adapter, readRow);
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

int32_t DeleteIp(uint32_t context) {
  if (!HoldsLinkAddress(ReadAdapters(), context)) return ERROR_NOT_FOUND;
  return static_cast<int32_t>(DeleteIPAddress(context));
}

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
