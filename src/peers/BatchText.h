#pragma once
// The batch file that opens a peer's folder from the user's session: "net use" to drop and make
// the connection, then the explorer. Every text from outside is escaped, so the command
// interpreter and the programs take it literally. The lines are made and escaped as UTF-16, one
// character at a time, and only the finished text goes into the OEM code page the interpreter
// reads batch files in: escaped byte by byte, a double-byte character whose second byte is "|",
// "^" or "\" would be cut in two.
#include <optional>
#include <string>
#include <string_view>

#include "os/SystemText.h"

namespace pontiro {

// The text as one argument of a batch-file command line: quoted for the program's own argument
// parser when it holds blanks or quotes (quotes and the backslashes before them escaped), then
// every character the interpreter treats specially preceded by "^" and every "%" doubled, so the
// program receives exactly the text. An empty text stays empty. None for a text that no batch
// line can carry (line ends and other control characters).
std::optional<std::u16string> EscapeForBatch(std::u16string_view text);

// Whether "net" would take the text as one of its own switches ("/delete", "/persistent:yes")
// or as the request to prompt for a password ("*"); quoting cannot keep a leading "/" from it, so
// such a text is never handed to it, by the batch file or by the library.
bool IsNetOption(std::u16string_view text);

// The three lines: "net use T /delete", "net use T P /USER:U", "explorer T" (the last without a
// line end), in the OEM code page; none when a text cannot be carried, is a "net" option, or
// holds a character that has no exact form in the OEM code page.
std::optional<std::string> OpenFolderBatch(const SystemText& text, std::u16string_view target, std::u16string_view user,
                                           std::u16string_view password);

}  // namespace pontiro
