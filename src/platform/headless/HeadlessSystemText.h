#pragma once
// The system's code-page conversions with real tables (the C library's converters), for the code
// pages a test sets: 1252 and 437 (a Western system) by default, 932 for a Japanese one.
#include "os/SystemText.h"

namespace pontiro {

class HeadlessSystemText : public SystemText {
 public:
  std::u16string FromAnsi(std::string_view ansi) const override;
  std::optional<std::string> ToAnsi(std::u16string_view wide) const override;
  std::optional<std::string> ToOem(std::u16string_view wide) const override;
  unsigned AnsiCodePage() const override { return ansiCodePage; }
  unsigned OemCodePage() const override { return oemCodePage; }

  // Sets both code pages as Windows does for the language: 932 and 932, or 1252 and 437.
  void UseJapanese();
  void UseWestern();

  unsigned ansiCodePage = 1252;
  unsigned oemCodePage = 437;
};

}  // namespace pontiro
