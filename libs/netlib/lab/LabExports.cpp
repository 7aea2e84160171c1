/*
 * Gives each entry point a plain static function that a test can register in place of the library,
 * using the name and address pairs from Symbols. Every function loads the process-wide active lab
 * once and forwards its arguments unchanged. With no lab active, each returns a fixed failure
 * instead, so a test switches labs only through Activate or the scoped ActiveLab.
 */
#include "lab/LabExports.h"

#include <atomic>

namespace labnet {
namespace {

// Atomic so that the activating thread and the calling threads see one pointer. It does not keep
// the lab alive, so the lab must outlive any call already forwarded to it.
std::atomic<LabNetwork*> g_activeLab{nullptr};

constexpr int32_t kNoNetwork = 31;  // what the library answers when it cannot work at all

template <typename Fn>
void* Address(Fn fn) {
  // Lets entry points of different signatures share one table by their addresses.
  return reinterpret_cast<void*>(fn);
}

}  // namespace

// The names are the keys a caller looks up. Each address is a KV_STDCALL static function, so its
// calling convention matches the pointer types in KvNetlibApi.h.
std::vector<std::pair<std::string, void*>> LabExports::Symbols() {
  // Must follow kvnetlib::kEntryPointNames.
  return {
      {"AddIP", Address(&AddIP)},
      {"DeleteIP", Address(&DeleteIP)},
      {"Ping", Address(&Ping)},
      {"GetConnectedNicCount", Address(&GetConnectedNicCount)},
      {"GetNicStatus", Address(&GetNicStatus)},
      {"AddUser", Address(&AddUser)},
      {"DelUser", Address(&DelUser)},
      {"ShareFolder", Address(&ShareFolder)},
      {"RemoveSharedFolder", Address(&RemoveSharedFolder)},
      {"GetCompuerNameFromIPAddr", Address(&GetCompuerNameFromIPAddr)},
      {"NetUse", Address(&NetUse)},
      {"CheckNetUse", Address(&CheckNetUse)},
      {"DelNetUse", Address(&DelNetUse)},
      {"AddAccessRight", Address(&AddAccessRight)},
      {"RemoveAccessRight", Address(&RemoveAccessRight)},
      {"SetVistaWindowsFirewall", Address(&SetVistaWindowsFirewall)},
      {"SetNetworkAwareness", Address(&SetNetworkAwareness)},
      {"SetXpFirewall", Address(&SetXpFirewall)},
      {"GetXpFirewall", Address(&GetXpFirewall)},
  };
}

// Only the pointer is stored; the caller keeps owning the lab.
void LabExports::Activate(LabNetwork* lab) { g_activeLab.store(lab); }

LabNetwork* LabExports::Active() { return g_activeLab.load(); }

int32_t KV_STDCALL LabExports::AddIP(const char* address, const char* mask, uint32_t* context, uint32_t adapter) {
  LabNetwork* lab = Active();
  // Each entry point reads Active() once, so switching labs mid-call cannot split one call across
  // two labs.
  return lab ? lab->AddIP(address, mask, context, adapter) : kNoNetwork;
}

int32_t KV_STDCALL LabExports::DeleteIP(uint32_t context) {
  LabNetwork* lab = Active();
  return lab ? lab->DeleteIP(context) : kNoNetwork;
}

int32_t KV_STDCALL LabExports::Ping(const char* address) {
  LabNetwork* lab = Active();
  // Ping fails here with -1 instead of kNoNetwork.
  return lab ? lab->Ping(address) : -1;
}

uint32_t KV_STDCALL LabExports::GetConnectedNicCount() {
  LabNetwork* lab = Active();
  // With no lab, there are zero connected adapters.
  return lab ? lab->GetConnectedNicCount() : 0;
}

int32_t KV_STDCALL LabExports::GetNicStatus(uint32_t adapter) {
  LabNetwork* lab = Active();
  // As with Ping, the failure is -1 rather than kNoNetwork.
  return lab ? lab->GetNicStatus(adapter) : -1;
}

int32_t KV_STDCALL LabExports::AddUser(const char16_t* user, const char16_t* password) {
  LabNetwork* lab = Active();
  return lab ? lab->AddUser(user, password) : kNoNetwork;
}

int32_t KV_STDCALL LabExports::DelUser(const char16_t* user) {
  LabNetwork* lab = Active();
  return lab ? lab->DelUser(user) : kNoNetwork;
}

int32_t KV_STDCALL LabExports::ShareFolder(const char16_t* share, const char16_t* path) {
  LabNetwork* lab = Active();
  return lab ? lab->ShareFolder(share, path) : kNoNetwork;
}

int32_t KV_STDCALL LabExports::RemoveSharedFolder(const char16_t* share) {
  LabNetwork* lab = Active();
  return lab ? lab->RemoveSharedFolder(share) : kNoNetwork;
}

const char16_t* KV_STDCALL LabExports::GetCompuerNameFromIPAddr(const char16_t* address) {
  LabNetwork* lab = Active();
  // Null, the same answer as when the lab finds no answering host.
  return lab ? lab->GetCompuerNameFromIPAddr(address) : nullptr;
}

int32_t KV_STDCALL LabExports::NetUse(const char16_t* remote, const char16_t* user, const char16_t* password,
                                      uint32_t mode) {
  LabNetwork* lab = Active();
  return lab ? lab->NetUse(remote, user, password, mode) : kNoNetwork;
}

int32_t KV_STDCALL LabExports::CheckNetUse(const char16_t* server, const char16_t* share) {
  LabNetwork* lab = Active();
  return lab ? lab->CheckNetUse(server, share) : kNoNetwork;
}

int32_t KV_STDCALL LabExports::DelNetUse(const char16_t* connection) {
  LabNetwork* lab = Active();
  return lab ? lab->DelNetUse(connection) : kNoNetwork;
}

int32_t KV_STDCALL LabExports::AddAccessRight(const char16_t* object, const char16_t* account, uint32_t objectType) {
  LabNetwork* lab = Active();
  return lab ? lab->AddAccessRight(object, account, objectType) : kNoNetwork;
}

int32_t KV_STDCALL LabExports::RemoveAccessRight(const char16_t* object, const char16_t* account, uint32_t objectType) {
  LabNetwork* lab = Active();
  return lab ? lab->RemoveAccessRight(object, account, objectType) : kNoNetwork;
}

int32_t KV_STDCALL LabExports::SetVistaWindowsFirewall() {
  LabNetwork* lab = Active();
  return lab ? lab->SetVistaWindowsFirewall() : kNoNetwork;
}

int32_t KV_STDCALL LabExports::SetNetworkAwareness() {
  LabNetwork* lab = Active();
  return lab ? lab->SetNetworkAwareness() : kNoNetwork;
}

int32_t KV_STDCALL LabExports::SetXpFirewall(const uint8_t* state) {
  LabNetwork* lab = Active();
  return lab ? lab->SetXpFirewall(state) : kNoNetwork;
}

int32_t KV_STDCALL LabExports::GetXpFirewall(uint8_t* state) {
  LabNetwork* lab = Active();
  return lab ? lab->GetXpFirewall(state) : kNoNetwork;
}

}  // namespace labnet
