#pragma once
// The batch file that opens a peer's folder from the user's session: "net use" to drop and make
// the connection, then the explorer. Every text from outside is escaped, so the command
// interpreter and the programs take it literally.
#include <optional>
#include <string>
#include <string_view>

namespace pontiro {

// The text as one argument of a batch-file command line: quoted for the program's own argument
// parser when it holds blanks or quotes (quotes and the backslashes before them escaped), then
// every character the interpreter treats specially preceded by "^" and every "%" doubled, so the
// program receives exactly the text. An empty text stays empty. None for a text that no batch
// line can carry (line ends and other control characters).
std::optional<std::string> EscapeForBatch(std::string_view text);

// The three lines: "net use T /delete", "net use T P /USER:U", "explorer T" (the last without a
// line end); none when one of the texts cannot be carried.
std::optional<std::string> OpenFolderBatch(std::string_view target, std::string_view user, std::string_view password);

}  // namespace pontiro
