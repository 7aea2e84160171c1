/*
 * Provides the fallback for text that is only shown or logged and has no exact ANSI form.
 */
#include "os/SystemText.h"

namespace pontiro {

std::string AnsiForDisplay(const SystemText& text, std::u16string_view wide) {
  // Only when the whole text fails is it converted one character at a time. For example, "a"
  // followed by a character without an ANSI form gives "a?".
  if (auto whole = text.ToAnsi(wide)) return *whole;
  std::string shown;
  for (size_t i = 0; i < wide.size();) {
    // A surrogate pair is one character.
    const bool pair = i + 1 < wide.size() && wide[i] >= 0xD800 && wide[i] < 0xDC00 && wide[i + 1] >= 0xDC00 &&
                      wide[i + 1] < 0xE000;
    const size_t length = pair ? 2 : 1;
    shown += text.ToAnsi(wide.substr(i, length)).value_or("?");
    i += length;
  }
  return shown;
}

}  // namespace pontiro
