#pragma once
// The Windows side of the real KvNetlib.dll: one function per entry point, on arguments the
// exports have already checked. Each returns the entry point's result; none throws on its own,
// the exports catch whatever the standard library might.
#include <cstdint>
#include <string>
#include <vector>

#include "real/AdapterList.h"

namespace kvnet::win {

// The system's adapters (IP Helper's adapter list and interface table).
std::vector<Adapter> ReadAdapters();

int32_t AddIp(uint32_t address, uint32_t mask, uint32_t& context, uint32_t adapter);
int32_t DeleteIp(uint32_t context);
int32_t Ping(uint32_t address);
uint32_t ConnectedNicCount();
int32_t NicStatus(uint32_t adapter);

int32_t AddUser(const std::wstring& user, const std::wstring& password);
int32_t DelUser(const std::wstring& user);
int32_t ShareFolder(const std::wstring& share, const std::wstring& path);
int32_t RemoveSharedFolder(const std::wstring& share);
int32_t ChangeAccessRight(const std::wstring& object, const std::wstring& account, uint32_t kind, bool grant);

// Null when no name was found; otherwise a buffer of the calling thread, valid until its next call.
const wchar_t* ComputerNameOf(uint32_t address);
int32_t NetUse(const std::wstring& remote, const std::wstring& user, const std::wstring& password, uint32_t mode);
int32_t CheckNetUse(const std::wstring& server, const std::wstring& share);
int32_t DelNetUse(const std::wstring& connection);

int32_t SetNetworkAwareness();
int32_t SetVistaWindowsFirewall();
int32_t GetXpFirewall(uint8_t& state);
int32_t SetXpFirewall(uint8_t state);

}  // namespace kvnet::win
