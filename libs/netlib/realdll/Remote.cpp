// Connections to peers through the network provider (MPR) and questions to them through NetApi32.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <lm.h>
#include <winnetwk.h>

#include "real/Arguments.h"
#include "real/ResultCodes.h"
#include "realdll/RealNetlib.h"

namespace kvnet::win {

namespace {

wchar_t* Mutable(const std::wstring& text) { return const_cast<wchar_t*>(text.c_str()); }

// The name buffer the library owns, one per thread so that callers on several threads never
// read each other's answers. Longer than any NetBIOS or DNS name.
thread_local wchar_t t_name[256];

const wchar_t* KeepName(const wchar_t* name) {
  if (!name || !*name) return nullptr;
  const std::size_t length = wcsnlen(name, 255);
  wmemcpy(t_name, name, length);
  t_name[length] = L'\0';
  return t_name;
}

// The reverse name look-up, for peers whose server service does not answer.
const wchar_t* DnsName(uint32_t address) {
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return nullptr;
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_addr.s_addr = htonl(address);
  char host[NI_MAXHOST] = {};
  const wchar_t* name = nullptr;
  if (getnameinfo(reinterpret_cast<sockaddr*>(&peer), sizeof(peer), host, sizeof(host), nullptr, 0, NI_NAMEREQD) == 0) {
    wchar_t wide[NI_MAXHOST] = {};
    if (MultiByteToWideChar(CP_ACP, 0, host, -1, wide, NI_MAXHOST) > 0) name = KeepName(wide);
  }
  WSACleanup();
  return name;
}

DWORD AddConnection(const std::wstring& remote, const wchar_t* user, const wchar_t* password, bool session) {
  NETRESOURCEW resource{};
  resource.dwType = session ? RESOURCETYPE_ANY : RESOURCETYPE_DISK;
  resource.lpRemoteName = Mutable(remote);
  // Flags 0: the connection is not remembered for the next logon.
  return WNetAddConnection2W(&resource, password, user, 0);
}

}  // namespace

const wchar_t* ComputerNameOf(uint32_t address) {
  // Through the IPC$ session the search has just made, the peer's server names itself.
  const std::string dotted = FormatIpv4(address);
  const std::wstring server = L"\\\\" + std::wstring(dotted.begin(), dotted.end());
  SERVER_INFO_100* serverInfo = nullptr;
  if (NetServerGetInfo(Mutable(server), 100, reinterpret_cast<LPBYTE*>(&serverInfo)) == NERR_Success && serverInfo) {
    const wchar_t* name = KeepName(serverInfo->sv100_name);
    NetApiBufferFree(serverInfo);
    if (name) return name;
  }
  WKSTA_INFO_100* workstation = nullptr;
  if (NetWkstaGetInfo(Mutable(server), 100, reinterpret_cast<LPBYTE*>(&workstation)) == NERR_Success && workstation) {
    const wchar_t* name = KeepName(workstation->wki100_computername);
    NetApiBufferFree(workstation);
    if (name) return name;
  }
  return DnsName(address);
}

int32_t NetUse(const std::wstring& remote, const std::wstring& user, const std::wstring& password, uint32_t mode) {
  const auto parsed = ParseNetUseMode(mode);
  if (!parsed) return kInvalidParameter;
  // No user name: the logged-on user's own credentials, not an empty account.
  const wchar_t* userName = user.empty() ? nullptr : user.c_str();
  const wchar_t* pass = user.empty() && password.empty() ? nullptr : password.c_str();
  DWORD status = AddConnection(remote, userName, pass, parsed->session);
  if (static_cast<int32_t>(status) == kCredentialConflict && parsed->replaceConflicting) {
    WNetCancelConnection2W(remote.c_str(), 0, TRUE);
    status = AddConnection(remote, userName, pass, parsed->session);
  }
  DWORD providerStatus = 0;
  if (static_cast<int32_t>(status) == kExtendedError) {
    wchar_t description[256];
    wchar_t provider[256];
    if (WNetGetLastErrorW(&providerStatus, description, 256, provider, 256) != NO_ERROR) providerStatus = 0;
  }
  return NetUseResult(status, providerStatus);
}

int32_t CheckNetUse(const std::wstring& server, const std::wstring& share) {
  SHARE_INFO_1* info = nullptr;
  const NET_API_STATUS status = NetShareGetInfo(Mutable(server), Mutable(share), 1, reinterpret_cast<LPBYTE*>(&info));
  if (info) NetApiBufferFree(info);
  return static_cast<int32_t>(status);
}

int32_t DelNetUse(const std::wstring& connection) {
  if (connection.empty()) return kSuccess;
  return static_cast<int32_t>(WNetCancelConnection2W(connection.c_str(), 0, TRUE));
}

}  // namespace kvnet::win
