#pragma once
// The program's lines in the system's hosts file, so that peers on the link network can be
// reached by their computer names. Every line that carries the marker is the program's; an
// update drops all of them and appends the current search's lines after the others.
#include <string>
#include <string_view>
#include <vector>

#include "os/FileSystem.h"
#include "os/SystemInfo.h"

namespace pontiro {

inline constexpr const char* kHostsMarker = "created by PTO";

// "<address>\t<name>\t\t\t#created by PTO\n"; "" when the line would not fit the line buffer
// of 255 bytes (no valid computer name comes near that).
std::string FormatHostsLine(std::string_view address, std::string_view name);

// The system directory followed by "\drivers\etc\hosts"; "" when the system directory is unknown.
std::u16string HostsFilePath(const SystemInfo& system);

// The new file's bytes from the old file's bytes (none: no file) and the search's lines, with
// the runtime's text-mode rules: the old file is read in pieces of at most 511 characters (a
// line end ends a piece) and each piece that carries the marker is dropped; the kept text and
// the new lines are written with CR LF line ends.
std::string MergedHostsFile(const std::string* oldBytes, std::string_view hostsText);

// The host names of the old file's lines that the program did not write (every field after
// the address, up to a "#" comment), as written; none without a file.
std::vector<std::string> ForeignHostNames(const std::string* oldBytes);
// The same names from the system's hosts file as it is now.
std::vector<std::string> ForeignHostNames(FileSystem& files, const SystemInfo& system);

// Rewrites the hosts file with the lines; the file is replaced in one step, so a failed write
// leaves it as it was. Reports nothing.
void UpdateHostsFile(FileSystem& files, const SystemInfo& system, std::string_view hostsText);

}  // namespace pontiro
