// platform-probe: calls a port's Windows realisation and prints what the system then holds.
//   private-write PATH TEXT   FileSystem::WritePrivateText (TEXT's "|" become line feeds), then
//                             the file's bytes in hex and its DACL: protected or not, and each
//                             entry as allow/deny, "user" for the current user or the SID, mask
//   font-glyphs FACE CHARSET HEIGHT FILE
//                             for each line of FILE (UTF-8), the face that CreateGdiFont takes
//                             for the record, a tab, and the line's characters the face has no
//                             glyph for (U+XXXX, blank-separated; "none" when it has them all)
//   secrets TEXT              Secrets (DPAPI with the program's entropy): TEXT protected as an
//                             older version did, without the entropy, then by Protect; each read
//                             back by Unprotect ("read: TEXT renew: yes|no" or "read: none"),
//                             and today's value also by the system without the entropy
//   local-account NAME...     SystemInfo::LocalAccountExists for each NAME: "NAME: yes|no"
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>
#include <dpapi.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Fonts.h"
#include "platform/win32/Win32SystemText.h"
#include "platform/win32/Win32Secrets.h"
#include "platform/win32/Win32SystemInfo.h"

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

// The path comes on the command line, in the ANSI code page.
int PrivateWrite(const std::u16string& path, std::string text) {
  for (char& c : text)
    if (c == '|') c = '\n';
  pontiro::Win32FileSystem files;
  if (!files.WritePrivateText(path, text, {})) {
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
  if (GetNamedSecurityInfoW(const_cast<wchar_t*>(pontiro::WideArg(path)), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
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

std::wstring FromUtf8(const std::string& text) {
  std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string ToUtf8(const std::wstring& text) {
  std::string narrow(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), static_cast<int>(narrow.size()), nullptr, nullptr);
  return narrow;
}

int FontGlyphs(const char* face, int charset, int height, const char* path) {
  pontiro::Font font;
  font.name = face;
  font.charset = static_cast<uint8_t>(charset);
  font.height = height;
  pontiro::GdiObjectGuard created = pontiro::CreateGdiFont(font, ANTIALIASED_QUALITY);
  pontiro::MemoryDcGuard dc(CreateCompatibleDC(nullptr));
  if (!created || !dc) return 1;
  pontiro::SelectionGuard selection(dc.Get(), created.Get());
  wchar_t chosen[LF_FACESIZE] = {};
  GetTextFaceW(dc.Get(), LF_FACESIZE, chosen);
  std::ifstream in(path, std::ios::binary);
  if (!in) return 1;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::wstring text = FromUtf8(line);
    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(dc.Get(), text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    std::string missing;
    for (size_t i = 0; i < text.size(); ++i) {
      char code[16];
      std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(text[i]));
      if (glyphs[i] == 0xFFFF) missing += code;
    }
    std::printf("%s\t%s\n", ToUtf8(chosen).c_str(), missing.empty() ? "none" : missing.c_str() + 1);
  }
  return 0;
}

void PrintReadBack(const char* what, pontiro::Secrets& secrets, const std::string& bytes) {
  const std::optional<pontiro::UnprotectedSecret> read = secrets.Unprotect(bytes);
  if (read) {
    std::printf("%s: read: %s renew: %s\n", what, read->clear.c_str(), read->renew ? "yes" : "no");
  } else {
    std::printf("%s: read: none\n", what);
  }
}

int SecretsRoundTrip(const std::string& clear) {
  // What an older version stored: the system's protection without any entropy.
  DATA_BLOB in{static_cast<DWORD>(clear.size()), reinterpret_cast<BYTE*>(const_cast<char*>(clear.data()))};
  DATA_BLOB out{};
  if (!CryptProtectData(&in, L"Pontiro", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return 1;
  const std::string older(reinterpret_cast<const char*>(out.pbData), out.cbData);
  LocalFree(out.pbData);

  pontiro::Win32Secrets secrets;
  const std::optional<std::string> now = secrets.Protect(clear);
  if (!now) {
    std::printf("protect: failed\n");
    return 1;
  }
  std::printf("protect: %s\n", now->find(clear) == std::string::npos ? "opaque" : "holds the clear text");
  PrintReadBack("older", secrets, older);
  PrintReadBack("now", secrets, *now);
  PrintReadBack("damaged", secrets, now->substr(0, now->size() / 2));
  DATA_BLOB stored{static_cast<DWORD>(now->size()), reinterpret_cast<BYTE*>(const_cast<char*>(now->data()))};
  DATA_BLOB plain{};
  const bool opened = CryptUnprotectData(&stored, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &plain);
  if (opened) LocalFree(plain.pbData);
  std::printf("now without the entropy: %s\n", opened ? "read" : "refused");
  return 0;
}

int LocalAccounts(int count, char** names) {
  pontiro::Win32SystemInfo system;
  for (int i = 0; i < count; ++i) {
    const std::wstring wide = FromUtf8(names[i]);
    const bool exists = system.LocalAccountExists(pontiro::FromWideArg(wide.data(), wide.size()));
    std::printf("%s: %s\n", names[i], exists ? "yes" : "no");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int result = 2;
  if (argc == 4 && std::string(argv[1]) == "private-write") {
    result = PrivateWrite(pontiro::WidenAnsi(argv[2]), argv[3]);
  } else if (argc == 6 && std::string(argv[1]) == "font-glyphs") {
    result = FontGlyphs(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);
  } else if (argc == 3 && std::string(argv[1]) == "secrets") {
    result = SecretsRoundTrip(argv[2]);
  } else if (argc >= 3 && std::string(argv[1]) == "local-account") {
    result = LocalAccounts(argc - 2, argv + 2);
  } else {
    std::fputs("usage: platform-probe private-write PATH TEXT | font-glyphs FACE CHARSET HEIGHT FILE | secrets TEXT | "
               "local-account NAME...\n",
               stderr);
  }
  std::fflush(stdout);
  return result;
}
