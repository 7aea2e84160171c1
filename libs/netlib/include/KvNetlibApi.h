#pragma once
// The entry points of KvNetlib.dll as the program calls them: stdcall, exported by undecorated
// name. Wide texts are UTF-16 (char16_t here, wchar_t on the Windows side of the ABI).
#include <cstdint>

#if defined(_WIN32)
#define KV_STDCALL __stdcall
#else
#define KV_STDCALL
#endif

namespace kvnetlib {

using AddIPFn = int32_t(KV_STDCALL*)(const char* address, const char* mask, uint32_t* context, uint32_t adapter);
using DeleteIPFn = int32_t(KV_STDCALL*)(uint32_t context);
using PingFn = int32_t(KV_STDCALL*)(const char* address);
using GetConnectedNicCountFn = uint32_t(KV_STDCALL*)();
using GetNicStatusFn = int32_t(KV_STDCALL*)(uint32_t adapter);
using AddUserFn = int32_t(KV_STDCALL*)(const char16_t* user, const char16_t* password);
using DelUserFn = int32_t(KV_STDCALL*)(const char16_t* user);
using ShareFolderFn = int32_t(KV_STDCALL*)(const char16_t* share, const char16_t* path);
using RemoveSharedFolderFn = int32_t(KV_STDCALL*)(const char16_t* share);
using GetCompuerNameFromIPAddrFn = const char16_t*(KV_STDCALL*)(const char16_t* address);
using NetUseFn = int32_t(KV_STDCALL*)(const char16_t* remote, const char16_t* user, const char16_t* password, uint32_t mode);
using CheckNetUseFn = int32_t(KV_STDCALL*)(const char16_t* server, const char16_t* share);
using DelNetUseFn = int32_t(KV_STDCALL*)(const char16_t* connection);
using AddAccessRightFn = int32_t(KV_STDCALL*)(const char16_t* object, const char16_t* account, uint32_t objectType);
using RemoveAccessRightFn = int32_t(KV_STDCALL*)(const char16_t* object, const char16_t* account, uint32_t objectType);
using SetVistaWindowsFirewallFn = int32_t(KV_STDCALL*)();
using SetNetworkAwarenessFn = int32_t(KV_STDCALL*)();
using SetXpFirewallFn = int32_t(KV_STDCALL*)(const uint8_t* state);
using GetXpFirewallFn = int32_t(KV_STDCALL*)(uint8_t* state);

// Binding order; the program looks the names up in exactly this order.
inline constexpr const char* kEntryPointNames[] = {
    "AddIP",        "DeleteIP",       "Ping",
    "GetConnectedNicCount", "GetNicStatus", "AddUser",
    "DelUser",      "ShareFolder",    "RemoveSharedFolder",
    "GetCompuerNameFromIPAddr", "NetUse", "CheckNetUse",
    "DelNetUse",    "AddAccessRight", "RemoveAccessRight",
    "SetVistaWindowsFirewall", "SetNetworkAwareness", "SetXpFirewall",
    "GetXpFirewall",
};
inline constexpr int kEntryPointCount = 19;

}  // namespace kvnetlib
