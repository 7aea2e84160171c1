#pragma once
// The system's conversions between its 8-bit code pages and UTF-16. Paths, file names, typed
// names and passwords live as UTF-16 inside the program; the configuration file, the debug log,
// captions and the command interpreter's batch files are 8-bit, and text crosses between the two
// only here, never byte by byte.
#include <optional>
#include <string>
#include <string_view>

namespace pontiro {

class SystemText {
 public:
  virtual ~SystemText() = default;
  // The ANSI code page's text as UTF-16; a byte sequence the code page does not define becomes
  // the system's replacement character.
  virtual std::u16string FromAnsi(std::string_view ansi) const = 0;
  // The exact ANSI form, or none when a character has none there: no best-fit substitute is ever
  // taken, since one could turn a harmless character into a path separator.
  virtual std::optional<std::string> ToAnsi(std::u16string_view wide) const = 0;
  // The same for the OEM code page, which a console's command interpreter reads batch files in.
  virtual std::optional<std::string> ToOem(std::u16string_view wide) const = 0;
  virtual unsigned AnsiCodePage() const = 0;
  virtual unsigned OemCodePage() const = 0;
};

// For texts that are only shown or logged: the ANSI form, with "?" for each character it lacks.
std::string AnsiForDisplay(const SystemText& text, std::u16string_view wide);

}  // namespace pontiro
