#include "peers/PeerName.h"

#include <algorithm>

namespace pontiro {

bool IsValidPeerName(std::string_view name) {
  if (name.empty() || name.size() > kMaxPeerNameLength) return false;
  return std::ranges::all_of(name, [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

}  // namespace pontiro
