// The firewall and the network list through their COM interfaces: INetFwMgr on XP SP2,
// INetFwPolicy2 and INetworkListManager from Vista on. Being COM, none of them is an import of
// the DLL, so it loads on every version and a missing interface is just a failed creation.
#include <windows.h>
#include <netfw.h>
#include <netlistmgr.h>
#include <oleauto.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "real/FirewallRules.h"
#include "real/XpFirewall.h"
#include "real/ResultCodes.h"
#include "realdll/RealNetlib.h"

namespace kvnet::win {

namespace {

// The callers initialise COM around these calls; on a thread that has not, this does, and
// undoes it again. A thread already in another apartment keeps it.
class ComScope {
 public:
  // CoInitializeEx answers S_OK, or S_FALSE when the thread already has this apartment, and each
  // of these needs its own CoUninitialize. RPC_E_CHANGED_MODE fails and is left alone.
  ComScope() : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComScope() {
    if (SUCCEEDED(m_result)) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  HRESULT m_result;
};

// Owns one interface reference. It is released on destruction, or before Out hands its slot to a
// fetching call, so a pointer reused for a second fetch drops the first.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() { Reset(); }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  T* operator->() const { return m_pointer; }
  T* Get() const { return m_pointer; }
  T** Out() {
    Reset();
    return &m_pointer;
  }
  explicit operator bool() const { return m_pointer != nullptr; }
  void Reset() {
    if (m_pointer) m_pointer->Release();
    m_pointer = nullptr;
  }

 private:
  T* m_pointer = nullptr;
};

// Owns one BSTR made from a counted copy of the text. SysFreeString ignores null, so the empty
// state and Out need no checks.
class Bstr {
 public:
  explicit Bstr(const std::u16string& text)
      : m_text(SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.c_str()), static_cast<UINT>(text.size()))) {}
  Bstr() = default;
  ~Bstr() { SysFreeString(m_text); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  BSTR Get() const { return m_text; }
  BSTR* Out() {
    SysFreeString(m_text);
    m_text = nullptr;
    return &m_text;
  }

 private:
  BSTR m_text = nullptr;
};

// Creates the in-process COM class Class and asks it for interface T; on failure out stays empty.
template <typename T, typename Class>
HRESULT Create(ComPtr<T>& out) {
  return CoCreateInstance(__uuidof(Class), nullptr, CLSCTX_INPROC_SERVER, __uuidof(T),
                          reinterpret_cast<void**>(out.Out()));
}

// Every success code, S_FALSE included, becomes 0. A failing HRESULT has its top bit set and so
// comes back as a negative number.
int32_t Code(HRESULT result) { return SUCCEEDED(result) ? kSuccess : static_cast<int32_t>(result); }

// XP's firewall: the File and Printer Sharing service of the current profile, and its settings.
HRESULT ReadXpFileSharing(ComPtr<INetFwService>& service, XpSharingService& settings) {
  // Walks from the manager through the local policy, the current profile and the services to the
  // one service. The first failing step's HRESULT is returned and settings stay untouched. service
  // keeps its reference for a later write.
  ComPtr<INetFwMgr> manager;
  HRESULT result = Create<INetFwMgr, NetFwMgr>(manager);
  if (FAILED(result)) return result;
  ComPtr<INetFwPolicy> policy;
  if (FAILED(result = manager->get_LocalPolicy(policy.Out()))) return result;
  ComPtr<INetFwProfile> profile;
  if (FAILED(result = policy->get_CurrentProfile(profile.Out()))) return result;
  ComPtr<INetFwServices> services;
  if (FAILED(result = profile->get_Services(services.Out()))) return result;
  if (FAILED(result = services->Item(NET_FW_SERVICE_FILE_AND_PRINT, service.Out()))) return result;
  VARIANT_BOOL enabled = VARIANT_FALSE;
  NET_FW_SCOPE scope = NET_FW_SCOPE_ALL;
  Bstr addresses;
  if (FAILED(result = service->get_Enabled(&enabled))) return result;
  if (FAILED(result = service->get_Scope(&scope))) return result;
  if (FAILED(result = service->get_RemoteAddresses(addresses.Out()))) return result;
  settings.enabled = enabled != VARIANT_FALSE;
  settings.scope = static_cast<int32_t>(scope);
  // A null BSTR stands for an empty list.
  settings.remoteAddresses =
      addresses.Get() ? std::u16string(reinterpret_cast<const char16_t*>(addresses.Get())) : std::u16string();
  return S_OK;
}

// A custom scope is set by its address list (which makes the scope custom); the others by name.
HRESULT WriteXpFileSharing(INetFwService* service, const XpSharingService& settings) {
  // The scope is written first and enabled last. When opening, a failure while narrowing the scope
  // returns before the service is enabled, so it is never opened wider than asked.
  HRESULT result = settings.scope == kXpScopeCustom
                       ? service->put_RemoteAddresses(Bstr(settings.remoteAddresses).Get())
                       : service->put_Scope(static_cast<NET_FW_SCOPE>(settings.scope));
  if (FAILED(result)) return result;
  return service->put_Enabled(settings.enabled ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT AddRule(INetFwRules* rules, const FirewallRule& spec) {
  // Remove is repeated until it fails, at most 16 times, so up to 16 rules of this name are
  // cleared.
  const Bstr name(spec.name);
  // A rule of ours from an earlier run is replaced, not doubled.
  for (int i = 0; i < 16 && SUCCEEDED(rules->Remove(name.Get())); ++i) {
  }
  ComPtr<INetFwRule> rule;
  HRESULT result = Create<INetFwRule, NetFwRule>(rule);
  if (FAILED(result)) return result;
  const Bstr group(kRuleGroup);
  const Bstr local(spec.localAddresses);
  const Bstr remote(spec.remoteAddresses);
  const Bstr interfaces(spec.interfaceTypes);
  // Every put runs while the array is built, before any result is checked. The first failure in
  // list order is returned and the rule is not added. Empty port or ICMP lists count as S_OK.
  const HRESULT steps[] = {
      rule->put_Name(name.Get()),
      rule->put_Grouping(group.Get()),
      rule->put_Protocol(spec.protocol),
      spec.localPorts.empty() ? S_OK : rule->put_LocalPorts(Bstr(spec.localPorts).Get()),
      spec.icmpTypesAndCodes.empty() ? S_OK : rule->put_IcmpTypesAndCodes(Bstr(spec.icmpTypesAndCodes).Get()),
      rule->put_LocalAddresses(local.Get()),
      rule->put_RemoteAddresses(remote.Get()),
      rule->put_InterfaceTypes(interfaces.Get()),
      rule->put_Direction(NET_FW_RULE_DIR_IN),
      rule->put_Action(NET_FW_ACTION_ALLOW),
      rule->put_Profiles(NET_FW_PROFILE2_ALL),
      rule->put_Enabled(VARIANT_TRUE),
  };
  for (HRESULT step : steps) {
    if (FAILED(step)) return step;
  }
  return rules->Add(rule.Get());
}

// The names of the adapters holding an address in the link network; connections are matched
// against them below.
std::vector<std::string> LinkAdapterNames() {
  return AdaptersOnNetwork(ReadAdapters(), kLinkNetwork, kLinkMask);
}

// StringFromGUID2 counts the terminating null in its length, so one is taken off. The braced GUID
// text is ASCII, so narrowing each character keeps it.
std::string GuidText(const GUID& guid) {
  wchar_t wide[64] = {};
  const int length = StringFromGUID2(guid, wide, 64);
  return length > 0 ? std::string(wide, wide + length - 1) : std::string();
}

}  // namespace

int32_t SetNetworkAwareness() {
  ComScope com;
  const std::vector<std::string> linkAdapters = LinkAdapterNames();
  ComPtr<INetworkListManager> networks;
  HRESULT result = Create<INetworkListManager, NetworkListManager>(networks);
  if (FAILED(result)) return Code(result);
  ComPtr<IEnumNetworkConnections> connections;
  if (FAILED(result = networks->GetNetworkConnections(connections.Out()))) return Code(result);
  HRESULT failure = S_OK;
  for (;;) {
    ComPtr<INetworkConnection> connection;
    ULONG fetched = 0;
    // Next answers S_FALSE once the list is exhausted; anything but S_OK ends the loop.
    if (connections->Next(1, connection.Out(), &fetched) != S_OK || fetched == 0) break;
    GUID adapterId{};
    if (FAILED(connection->GetAdapterId(&adapterId))) continue;
    const std::string adapter = GuidText(adapterId);
    bool onLink = false;
    for (const std::string& name : linkAdapters) onLink = onLink || SameAdapterName(name, adapter);
    ComPtr<INetwork> network;
    NLM_NETWORK_CATEGORY category = NLM_NETWORK_CATEGORY_PUBLIC;
    NLM_CONNECTIVITY connectivity = NLM_CONNECTIVITY_DISCONNECTED;
    // Connections on other adapters are skipped before their network is fetched. A link connection
    // whose network cannot be read is skipped too, without counting as a failure.
    if (!onLink || FAILED(connection->GetNetwork(network.Out())) || FAILED(network->GetCategory(&category)) ||
        FAILED(network->GetConnectivity(&connectivity))) {
      continue;
    }
    // Only failed SetCategory calls are kept, and the last one wins.
    if (ShouldMakePrivate(onLink, static_cast<NetworkCategory>(category), static_cast<uint32_t>(connectivity))) {
      const HRESULT set = network->SetCategory(NLM_NETWORK_CATEGORY_PRIVATE);
      if (FAILED(set)) failure = set;
    }
  }
  return Code(failure);
}

int32_t SetVistaWindowsFirewall() {
  ComScope com;
  ComPtr<INetFwPolicy2> policy;
  HRESULT result = Create<INetFwPolicy2, NetFwPolicy2>(policy);
  if (FAILED(result)) return Code(result);
  ComPtr<INetFwRules> rules;
  if (FAILED(result = policy->get_Rules(rules.Out()))) return Code(result);
  HRESULT failure = S_OK;
  // Each rule is tried even after one fails. The last failure is returned, so 0 means every rule
  // was added.
  for (const FirewallRule& spec : LinkFirewallRules()) {
    const HRESULT added = AddRule(rules.Get(), spec);
    if (FAILED(added)) failure = added;
  }
  return Code(failure);
}

int32_t GetXpFirewall(uint8_t& state) {
  ComScope com;
  // The flag is set to 0 first, so a failed read still leaves a defined value.
  state = XpFirewallFlag(std::nullopt);
  ComPtr<INetFwService> service;
  XpSharingService now;
  const HRESULT result = ReadXpFileSharing(service, now);
  if (FAILED(result)) return Code(result);
  state = XpFirewallFlag(now);
  return kSuccess;
}

int32_t SetXpFirewall(uint8_t state) {
  ComScope com;
  // The settings found before this library opened the service, for the write of 0 to give back.
  static std::mutex guard;
  static std::optional<XpSharingService> before;
  const std::lock_guard lock(guard);
  ComPtr<INetFwService> service;
  XpSharingService now;
  HRESULT result = ReadXpFileSharing(service, now);
  if (FAILED(result)) return Code(result);
  const std::optional<XpSharingService> change = XpSharingChange(state, now, before);
  // With nothing to change, before stays as it was, so a repeated 1 on an open service keeps the
  // settings recorded earlier.
  if (!change) return kSuccess;
  if (FAILED(result = WriteXpFileSharing(service.Get(), *change))) return Code(result);
  // Opening records the settings read just before the write. Closing has already given them back,
  // so they are forgotten.
  if (change->enabled) {
    before = now;
  } else {
    before.reset();
  }
  return kSuccess;
}

}  // namespace kvnet::win
