#pragma once
// Code page 932 text (the Japanese program's 8-bit texts) as UTF-8, through the C library's own
// conversion tables, so that tests can state Japanese texts readably.
#include <optional>
#include <string>

namespace pontiro {

// Nothing when the text is not valid code page 932.
std::optional<std::string> Cp932ToUtf8(const std::string& text);

}  // namespace pontiro
