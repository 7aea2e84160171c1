/*
 * Converts code page 932 text to UTF-8 with a single iconv call. It gives nothing when the
 * converter cannot be opened or the input is not valid, complete code page 932.
 */
#include "support/Cp932Text.h"

#include <iconv.h>

namespace pontiro {

std::optional<std::string> Cp932ToUtf8(const std::string& text) {
  iconv_t converter = iconv_open("UTF-8", "CP932");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // iconv takes a non-const input pointer, so it works on a copy of the text.
  std::string input = text;
  // Every code page 932 character, of one or two bytes, becomes at most three UTF-8 bytes. Three
  // times the input size plus a margin is therefore enough.
  std::string output(text.size() * 3 + 16, '\0');
  char* in = input.data();
  char* out = output.data();
  std::size_t inLeft = input.size();
  std::size_t outLeft = output.size();
  const bool ok = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  if (!ok) return std::nullopt;
  // outLeft is the unused room, so this trims the output to the bytes written.
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace pontiro
