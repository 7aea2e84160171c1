#pragma once
// UTF-16 <-> UTF-8 for the wide texts that cross the library's boundary.
#include <string>
#include <string_view>

namespace labnet {

std::string ToUtf8(const char16_t* text);  // null gives ""
std::u16string ToUtf16(std::string_view text);

}  // namespace labnet
