#include "platform/headless/HeadlessSystemText.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace pontiro {
namespace {

std::string CharsetName(unsigned codePage) { return "CP" + std::to_string(codePage); }

// Runs one conversion through the C library; none when a character has no exact form (or, with
// `replacement`, puts it in its place and goes on).
std::optional<std::string> Convert(const std::string& from, const std::string& to, std::string_view input,
                                   std::string_view replacement, size_t unitSize) {
  iconv_t converter = ::iconv_open(to.c_str(), from.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no converter from " + from + " to " + to);
  std::string output;
  char buffer[256];
  auto* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  std::optional<std::string> result;
  for (;;) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    const size_t done = ::iconv(converter, inLeft ? &in : nullptr, &inLeft, &out, &outLeft);
    output.append(buffer, static_cast<size_t>(out - buffer));
    if (done != static_cast<size_t>(-1)) {
      if (inLeft == 0) {
        result = output;
        break;
      }
      continue;
    }
    if (errno == E2BIG) continue;
    // An invalid or unmappable unit (EILSEQ), or a sequence cut short at the end (EINVAL).
    if (replacement.empty()) break;
    output += replacement;
    const size_t skip = std::min(inLeft, unitSize);
    in += skip;
    inLeft -= skip;
  }
  ::iconv_close(converter);
  return result;
}

std::string Utf16Bytes(std::u16string_view wide) {
  return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(char16_t));
}

std::optional<std::string> FromUtf16(std::u16string_view wide, unsigned codePage) {
  return Convert("UTF-16LE", CharsetName(codePage), Utf16Bytes(wide), {}, 2);
}

}  // namespace

std::u16string HeadlessSystemText::FromAnsi(std::string_view ansi) const {
  // U+FFFD in little-endian bytes, as the system puts it for bytes its code page lacks.
  const std::string bytes = *Convert(CharsetName(ansiCodePage), "UTF-16LE", ansi, "\xFD\xFF", 1);
  return std::u16string(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
}

std::optional<std::string> HeadlessSystemText::ToAnsi(std::u16string_view wide) const {
  return FromUtf16(wide, ansiCodePage);
}

std::optional<std::string> HeadlessSystemText::ToOem(std::u16string_view wide) const {
  return FromUtf16(wide, oemCodePage);
}

void HeadlessSystemText::UseJapanese() {
  ansiCodePage = 932;
  oemCodePage = 932;
}

void HeadlessSystemText::UseWestern() {
  ansiCodePage = 1252;
  oemCodePage = 437;
}

}  // namespace pontiro
