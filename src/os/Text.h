#pragma once
// Text helpers with the system's rules: Windows paths, ASCII case folding, trimming of blanks
// and control characters.
#include <string>
#include <string_view>

namespace pontiro {

// The folder of a path including its trailing backslash ("C:\Pontiro\"), or "" without one.
std::string ExtractFilePath(std::string_view path);
// The path with its extension (from the last dot after the last backslash) replaced.
std::string ChangeFileExt(std::string_view path, std::string_view extension);
std::string UpperCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
// Cuts blanks and control characters (everything up to and including ' ') at both ends.
std::string Trim(std::string_view text);
// 8-bit text as the UTF-16 the network helper library takes, and back. Characters map one to
// one (ISO 8859-1), which keeps ASCII names and paths exact.
std::u16string WideText(std::string_view text);
std::string NarrowText(std::u16string_view text);

}  // namespace pontiro
