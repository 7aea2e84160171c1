#pragma once
// The Windows headers as this platform uses them. Several port methods share their names with
// the headers' A/W macros (CreateDirectory, DeleteFile, SendMessage, RegisterWindowMessage,
// LoadIcon); the macros are dropped here so that both sides of a port keep the portable names.
// Calls to the system functions name the A versions explicitly.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

#undef CreateDirectory
#undef DeleteFile
#undef SendMessage
#undef SendMessageTimeout
#undef RegisterWindowMessage
#undef LoadIcon

#include <string>
#include <string_view>

namespace pontiro {

// The program's UTF-16 text as the wide calls take it: wchar_t is 16 bits wide on Windows.
inline const wchar_t* WideArg(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
inline std::u16string FromWideArg(const wchar_t* text, size_t length) {
  return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

}  // namespace pontiro
