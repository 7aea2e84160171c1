/*
 * Converts text between UTF-16 and the system's ANSI and OEM code pages through
 * WideCharToMultiByte and MultiByteToWideChar. Narrowing goes through FromUtf16: a first call
 * measures the output, a second call fills it, and any text that needed the default character is
 * refused. Widening also measures and then fills a wide buffer, and passes it to FromWideArg. The
 * class methods forward to these functions and report the active code pages.
 */
#include "platform/win32/Win32SystemText.h"

#include "platform/win32/Win32Api.h"

namespace pontiro {
namespace {

std::optional<std::string> FromUtf16(std::u16string_view wide, UINT codePage) {
  // Empty input returns an empty string rather than nullopt, because a zero-length conversion call
  // reports failure.
  if (wide.empty()) return std::string();
  const auto* in = reinterpret_cast<const wchar_t*>(wide.data());
  const int inLength = static_cast<int>(wide.size());
  // Without best fit, a character the code page lacks is not quietly replaced by a look-alike
  // (U+FF3C by "\"), and the default character it gets instead is reported.
  const int length = ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, in, inLength, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return std::nullopt;
  std::string narrow(static_cast<size_t>(length), '\0');
  BOOL usedDefault = FALSE;
  // The second call must write exactly the measured length. A shorter count, or any substituted
  // character, gives nullopt, so callers never get a lossy string.
  if (::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, in, inLength, narrow.data(), length, nullptr,
                            &usedDefault) != length ||
      usedDefault)
    return std::nullopt;
  return narrow;
}

}  // namespace

std::u16string WidenAnsi(std::string_view ansi) {
  if (ansi.empty()) return {};
  const int inLength = static_cast<int>(ansi.size());
  const int length = ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), inLength, nullptr, 0);
  // A failed conversion gives an empty string, so callers cannot tell it apart from empty input.
  if (length <= 0) return {};
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), inLength, wide.data(), length);
  return FromWideArg(wide.data(), wide.size());
}

std::optional<std::string> NarrowToAnsi(std::u16string_view wide) { return FromUtf16(wide, CP_ACP); }

std::u16string Win32SystemText::FromAnsi(std::string_view ansi) const { return WidenAnsi(ansi); }
std::optional<std::string> Win32SystemText::ToAnsi(std::u16string_view wide) const { return NarrowToAnsi(wide); }
std::optional<std::string> Win32SystemText::ToOem(std::u16string_view wide) const { return FromUtf16(wide, CP_OEMCP); }
unsigned Win32SystemText::AnsiCodePage() const { return ::GetACP(); }
unsigned Win32SystemText::OemCodePage() const { return ::GetOEMCP(); }

}  // namespace pontiro
