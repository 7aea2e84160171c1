#pragma once
// The system's own code-page conversions (MultiByteToWideChar and WideCharToMultiByte).
#include "os/SystemText.h"

namespace pontiro {

// The conversion itself, for the platform's own calls that take ANSI texts to a wide call.
std::u16string WidenAnsi(std::string_view ansi);
std::optional<std::string> NarrowToAnsi(std::u16string_view wide);

class Win32SystemText final : public SystemText {
 public:
  std::u16string FromAnsi(std::string_view ansi) const override;
  std::optional<std::string> ToAnsi(std::u16string_view wide) const override;
  std::optional<std::string> ToOem(std::u16string_view wide) const override;
  unsigned AnsiCodePage() const override;
  unsigned OemCodePage() const override;
};

}  // namespace pontiro
