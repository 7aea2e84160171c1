// platform-probe: calls a port's Windows realisation and prints what the system then holds.
//   private-write PATH TEXT   FileSystem::WritePrivateText (TEXT's "|" become line feeds), then
//                             the file's bytes in hex and its DACL: protected or not, and each
//                             entry as allow/deny, "user" for the current user or the SID, mask
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/Win32FileSystem.h"

namespace {

std::vector<unsigned char> CurrentUser() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<unsigned char> buffer(size);
  const bool ok = size != 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
  CloseHandle(token);
  if (!ok) return {};
  PSID sid = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
  return std::vector<unsigned char>(static_cast<unsigned char*>(sid), static_cast<unsigned char*>(sid) + GetLengthSid(sid));
}

int PrivateWrite(const char* path, std::string text) {
  for (char& c : text)
    if (c == '|') c = '\n';
  pontiro::Win32FileSystem files;
  if (!files.WritePrivateText(path, text)) {
    std::printf("written: no\n");
    return 1;
  }
  std::printf("written: yes\n");
  const auto bytes = files.ReadFile(path);
  std::printf("bytes:");
  for (unsigned char c : bytes.value_or("")) std::printf(" %02X", c);
  std::printf("\n");

  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoA(path, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
                            &descriptor) != ERROR_SUCCESS) {
    std::printf("dacl: unreadable\n");
    return 1;
  }
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  GetSecurityDescriptorControl(descriptor, &control, &revision);
  std::printf("protected: %s\n", (control & SE_DACL_PROTECTED) ? "yes" : "no");
  const std::vector<unsigned char> user = CurrentUser();
  for (DWORD i = 0; dacl && i < dacl->AceCount; ++i) {
    void* ace = nullptr;
    if (!GetAce(dacl, i, &ace)) continue;
    const auto* header = static_cast<ACE_HEADER*>(ace);
    if (header->AceType != ACCESS_ALLOWED_ACE_TYPE && header->AceType != ACCESS_DENIED_ACE_TYPE) {
      std::printf("entry: type %u\n", header->AceType);
      continue;
    }
    const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
    PSID sid = const_cast<DWORD*>(&allowed->SidStart);
    std::string who;
    if (!user.empty() && EqualSid(sid, const_cast<unsigned char*>(user.data()))) {
      who = "user";
    } else {
      char* text = nullptr;
      who = ConvertSidToStringSidA(sid, &text) ? text : "?";
      if (text) LocalFree(text);
    }
    std::printf("entry: %s %s 0x%08lX\n", header->AceType == ACCESS_ALLOWED_ACE_TYPE ? "allow" : "deny", who.c_str(),
                static_cast<unsigned long>(allowed->Mask));
  }
  LocalFree(descriptor);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int result = 2;
  if (argc == 4 && std::string(argv[1]) == "private-write") {
    result = PrivateWrite(argv[2], argv[3]);
  } else {
    std::fputs("usage: platform-probe private-write PATH TEXT\n", stderr);
  }
  std::fflush(stdout);
  return result;
}
