#pragma once
// The 19 entry points as plain stdcall functions routed to the active lab network, so that a
// test can register them as an in-process "KvNetlib.dll". Test shim only: the active lab is
// process-wide.
#include <string>
#include <utility>
#include <vector>

#include "KvNetlibApi.h"
#include "lab/LabNetwork.h"

namespace labnet {

class LabExports {
 public:
  // Entry point name -> function address, in the library's binding order.
  static std::vector<std::pair<std::string, void*>> Symbols();

  static void Activate(LabNetwork* lab);  // nullptr: calls fail as if no network were there
  static LabNetwork* Active();

  static int32_t KV_STDCALL AddIP(const char* address, const char* mask, uint32_t* context, uint32_t adapter);
  static int32_t KV_STDCALL DeleteIP(uint32_t context);
  static int32_t KV_STDCALL Ping(const char* address);
  static uint32_t KV_STDCALL GetConnectedNicCount();
  static int32_t KV_STDCALL GetNicStatus(uint32_t adapter);
  static int32_t KV_STDCALL AddUser(const char16_t* user, const char16_t* password);
  static int32_t KV_STDCALL DelUser(const char16_t* user);
  static int32_t KV_STDCALL ShareFolder(const char16_t* share, const char16_t* path);
  static int32_t KV_STDCALL RemoveSharedFolder(const char16_t* share);
  static const char16_t* KV_STDCALL GetCompuerNameFromIPAddr(const char16_t* address);
  static int32_t KV_STDCALL NetUse(const char16_t* remote, const char16_t* user, const char16_t* password,
                                   uint32_t mode);
  static int32_t KV_STDCALL CheckNetUse(const char16_t* server, const char16_t* share);
  static int32_t KV_STDCALL DelNetUse(const char16_t* connection);
  static int32_t KV_STDCALL AddAccessRight(const char16_t* object, const char16_t* account, uint32_t objectType);
  static int32_t KV_STDCALL RemoveAccessRight(const char16_t* object, const char16_t* account, uint32_t objectType);
  static int32_t KV_STDCALL SetVistaWindowsFirewall();
  static int32_t KV_STDCALL SetNetworkAwareness();
  static int32_t KV_STDCALL SetXpFirewall(const uint8_t* state);
  static int32_t KV_STDCALL GetXpFirewall(uint8_t* state);
};

// Makes a lab the active one for its lifetime.
class ActiveLab {
 public:
  explicit ActiveLab(LabNetwork& lab) { LabExports::Activate(&lab); }
  ~ActiveLab() { LabExports::Activate(nullptr); }
  ActiveLab(const ActiveLab&) = delete;
  ActiveLab& operator=(const ActiveLab&) = delete;
};

}  // namespace labnet
