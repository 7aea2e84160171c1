#pragma once
// A peer's computer name comes from the network. Before it reaches the peer list, the hosts
// file, a "\\name\share" path, a "net" command line or a batch file it must be a plain computer
// name, so that it cannot change what any of those does.
#include <string_view>

namespace pontiro {

inline constexpr size_t kMaxPeerNameLength = 63;

// 1 to 63 characters, each an ASCII letter, a digit, "-" or "_".
bool IsValidPeerName(std::string_view name);

}  // namespace pontiro
