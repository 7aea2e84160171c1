#include "peers/BatchText.h"

namespace pontiro {

namespace {

// Quoted by the rules programs use to split their command line into arguments.
std::string QuoteArgument(std::string_view text) {
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : text) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled and the quote escaped; elsewhere they stand as they are.
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');  // before the closing quote
  quoted += '"';
  return quoted;
}

}  // namespace

std::optional<std::string> EscapeForBatch(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) return std::nullopt;
  }
  const bool quote = text.find_first_of(" \t\"") != std::string_view::npos;
  const std::string argument = quote ? QuoteArgument(text) : std::string(text);
  std::string escaped;
  for (char c : argument) {
    if (c == '%') {
      escaped += "%%";  // the batch file's own escape, taken before anything else
    } else {
      // The quotes too: the interpreter then sees no quoted stretch in which "^" would not work.
      if (std::string_view("^&|<>()\"!").find(c) != std::string_view::npos) escaped += '^';
      escaped += c;
    }
  }
  return escaped;
}

std::optional<std::string> OpenFolderBatch(std::string_view target, std::string_view user, std::string_view password) {
  const std::optional<std::string> t = EscapeForBatch(target);
  const std::optional<std::string> u = EscapeForBatch(user);
  const std::optional<std::string> p = EscapeForBatch(password);
  if (!t || !u || !p) return std::nullopt;
  return "net use " + *t + " /delete\n" + "net use " + *t + " " + *p + " /USER:" + *u + "\n" + "explorer " + *t;
}

}  // namespace pontiro
