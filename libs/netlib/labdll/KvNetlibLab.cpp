// The lab build of KvNetlib.dll: the lab network configured by "KvNetlib.lab" beside the DLL,
// every call appended to "KvNetlib.journal" beside it, and after each account, share or rights
// call the accounts, shares, rights and who may enter which folder in "KvNetlib.state".
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "lab/LabNetwork.h"
#include "lab/Scenario.h"

namespace {

HMODULE g_module = nullptr;
DWORD g_loadedAt = 0;
std::once_flag g_once;
std::unique_ptr<labnet::LabNetwork> g_lab;

std::filesystem::path DllFolder() {
  std::wstring name(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(g_module, name.data(), static_cast<DWORD>(name.size()))) == name.size()) {
    name.resize(name.size() * 2);
  }
  name.resize(length);
  return std::filesystem::path(name).parent_path();
}

// A broken scenario is reported in a file of its own and the default network runs, so the
// journal keeps only calls.
labnet::Scenario ReadScenario(const std::filesystem::path& folder) {
  std::ifstream in(folder / "KvNetlib.lab", std::ios::binary);
  if (!in) {
    return labnet::Scenario::Default();
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return labnet::ParseScenario(text.str());
  } catch (const labnet::ScenarioError& error) {
    std::ofstream(folder / "KvNetlib.lab.error", std::ios::binary | std::ios::trunc)
        << "KvNetlib.lab " << error.what() << "\n";
    return labnet::Scenario::Default();
  }
}

labnet::LabNetwork& Lab() {
  std::call_once(g_once, [] {
    std::filesystem::path folder = DllFolder();
    std::filesystem::path journal = folder / "KvNetlib.journal";
    g_lab = std::make_unique<labnet::LabNetwork>(
        ReadScenario(folder), [] { return static_cast<int64_t>(static_cast<DWORD>(GetTickCount() - g_loadedAt)); },
        // Opened and closed per line so that a test can read the journal while the program runs.
        [journal](const std::string& line) {
          std::ofstream(journal, std::ios::binary | std::ios::app) << line << "\n";
        },
        // The scenario's call times pass for real, as over a cable.
        [](int64_t milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); });
  });
  return *g_lab;
}

// Written to a side file and renamed over the old one, so a reader never sees half of it.
template <typename Result>
Result WithState(Result result) {
  static std::mutex writing;  // the rights pass calls from a thread of its own
  std::lock_guard lock(writing);
  std::filesystem::path folder = DllFolder();
  std::filesystem::path written = folder / "KvNetlib.state.new";
  {
    std::ofstream(written, std::ios::binary | std::ios::trunc) << g_lab->AccessReport();
  }
  std::error_code ignored;
  std::filesystem::rename(written, folder / "KvNetlib.state", ignored);
  return result;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_module = instance;
    g_loadedAt = GetTickCount();
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}

__declspec(dllexport) int32_t
    __stdcall AddIP(const char* address, const char* mask, uint32_t* context, uint32_t adapter) {
  return Lab().AddIP(address, mask, context, adapter);
}

__declspec(dllexport) int32_t __stdcall DeleteIP(uint32_t context) { return Lab().DeleteIP(context); }

__declspec(dllexport) int32_t __stdcall Ping(const char* address) { return Lab().Ping(address); }

__declspec(dllexport) uint32_t __stdcall GetConnectedNicCount() { return Lab().GetConnectedNicCount(); }

__declspec(dllexport) int32_t __stdcall GetNicStatus(uint32_t adapter) { return Lab().GetNicStatus(adapter); }

__declspec(dllexport) int32_t __stdcall AddUser(const char16_t* user, const char16_t* password) {
  return WithState(Lab().AddUser(user, password));
}

__declspec(dllexport) int32_t __stdcall DelUser(const char16_t* user) { return WithState(Lab().DelUser(user)); }

__declspec(dllexport) int32_t __stdcall ShareFolder(const char16_t* share, const char16_t* path) {
  return WithState(Lab().ShareFolder(share, path));
}

__declspec(dllexport) int32_t __stdcall RemoveSharedFolder(const char16_t* share) {
  return WithState(Lab().RemoveSharedFolder(share));
}

__declspec(dllexport) const char16_t* __stdcall GetCompuerNameFromIPAddr(const char16_t* address) {
  return Lab().GetCompuerNameFromIPAddr(address);
}

__declspec(dllexport) int32_t
    __stdcall NetUse(const char16_t* remote, const char16_t* user, const char16_t* password, uint32_t mode) {
  return Lab().NetUse(remote, user, password, mode);
}

__declspec(dllexport) int32_t __stdcall CheckNetUse(const char16_t* server, const char16_t* share) {
  return Lab().CheckNetUse(server, share);
}

__declspec(dllexport) int32_t __stdcall DelNetUse(const char16_t* connection) { return Lab().DelNetUse(connection); }

__declspec(dllexport) int32_t
    __stdcall AddAccessRight(const char16_t* object, const char16_t* account, uint32_t objectType) {
  return WithState(Lab().AddAccessRight(object, account, objectType));
}

__declspec(dllexport) int32_t
    __stdcall RemoveAccessRight(const char16_t* object, const char16_t* account, uint32_t objectType) {
  return WithState(Lab().RemoveAccessRight(object, account, objectType));
}

__declspec(dllexport) int32_t __stdcall SetVistaWindowsFirewall() { return Lab().SetVistaWindowsFirewall(); }

__declspec(dllexport) int32_t __stdcall SetNetworkAwareness() { return Lab().SetNetworkAwareness(); }

__declspec(dllexport) int32_t __stdcall SetXpFirewall(const uint8_t* state) { return Lab().SetXpFirewall(state); }

__declspec(dllexport) int32_t __stdcall GetXpFirewall(uint8_t* state) { return Lab().GetXpFirewall(state); }

}  // extern "C"
