#include "peers/BatchText.h"

namespace pontiro {

namespace {

// Quoted by the rules programs use to split their command line into arguments.
std::u16string QuoteArgument(std::u16string_view text) {
  std::u16string quoted = u"\"";
  size_t backslashes = 0;
  for (char16_t c : text) {
    if (c == u'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled and the quote escaped; elsewhere they stand as they are.
    quoted.append(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, u'\\');  // before the closing quote
  quoted += u'"';
  return quoted;
}

}  // namespace

// Every character the interpreter and the argument rules act on is ASCII, and no unit of a
// surrogate pair is: going through the UTF-16 units goes through whole characters.
std::optional<std::u16string> EscapeForBatch(std::u16string_view text) {
  for (char16_t c : text) {
    if ((c < 0x20 && c != u'\t') || c == 0x7F) return std::nullopt;
  }
  const bool quote = text.find_first_of(u" \t\"") != std::u16string_view::npos;
  const std::u16string argument = quote ? QuoteArgument(text) : std::u16string(text);
  std::u16string escaped;
  for (char16_t c : argument) {
    if (c == u'%') {
      escaped += u"%%";  // the batch file's own escape, taken before anything else
    } else {
      // The quotes too: the interpreter then sees no quoted stretch in which "^" would not work.
      if (std::u16string_view(u"^&|<>()\"!").find(c) != std::u16string_view::npos) escaped += u'^';
      escaped += c;
    }
  }
  return escaped;
}

bool IsNetOption(std::u16string_view text) { return text.starts_with(u'/') || text == u"*"; }

std::optional<std::string> OpenFolderBatch(const SystemText& text, std::u16string_view target, std::u16string_view user,
                                           std::u16string_view password) {
  if (IsNetOption(user) || IsNetOption(password)) return std::nullopt;
  const std::optional<std::u16string> t = EscapeForBatch(target);
  const std::optional<std::u16string> u = EscapeForBatch(user);
  const std::optional<std::u16string> p = EscapeForBatch(password);
  if (!t || !u || !p) return std::nullopt;
  return text.ToOem(u"net use " + *t + u" /delete\n" + u"net use " + *t + u" " + *p + u" /USER:" + *u + u"\n" +
                    u"explorer " + *t);
}

}  // namespace pontiro
