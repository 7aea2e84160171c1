#pragma once
// The printf conversions of a format text, so that a translation can be checked to take the
// same arguments in the same order as its English original.
#include <string>
#include <string_view>
#include <vector>

namespace kvmultilang {

// Each conversion as written ("%s", "%-5d", "%lu"); "%%" is a literal and not listed. A lone
// "%" at the end is listed as it is, so that it never matches a real conversion.
std::vector<std::string> FormatConversions(std::string_view text);

}  // namespace kvmultilang
