#pragma once
// Text helpers with the system's rules: Windows paths, ASCII case folding, trimming of blanks
// and control characters.
#include <string>
#include <string_view>

namespace pontiro {

// The folder of a path including its trailing backslash ("C:\Pontiro\"), or "" without one.
std::u16string ExtractFilePath(std::u16string_view path);
// The path with its extension (from the last dot after the last backslash) replaced.
std::u16string ChangeFileExt(std::u16string_view path, std::u16string_view extension);
std::string UpperCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
// Cuts blanks and control characters (everything up to and including ' ') at both ends.
std::string Trim(std::string_view text);
// Names the program spells itself in ASCII (share names, dotted addresses, paths made of them),
// in either form. Any other character becomes "?", which no path or name accepts; system text
// (paths, file names, typed names and passwords) goes through SystemText instead.
std::u16string AsciiWide(std::string_view ascii);
std::string AsciiNarrow(std::u16string_view ascii);
// A name from outside as the debug log may show it: printable ASCII as it is, every other
// character (the backslash too) as \uXXXX, so that it can neither forge log lines nor hide;
// cut after 64 characters.
std::string EscapedForLog(std::u16string_view text);
// A letter of a file name in upper case, as the file system compares names (ASCII, Latin-1 and
// full-width letters).
char16_t FoldNameCase(char16_t c);
// Whether two paths name the same file as the file system compares them, letter case aside.
bool SamePath(std::u16string_view a, std::u16string_view b);

}  // namespace pontiro
