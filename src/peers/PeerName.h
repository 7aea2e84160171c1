#pragma once
// Peer names come from the network: only a plain computer name may reach a path, the hosts file
// or a batch file.
#include <string_view>

namespace pontiro {

// Letters, digits, '-' and '_', 1 to 63 characters.
bool IsValidPeerName(std::string_view name);

}  // namespace pontiro
