/*
 * Checks the length first, then returns false at the first character outside the ASCII letters,
 * digits, '-' and '_'.
 */
#include "peers/PeerName.h"

namespace pontiro {

bool IsValidPeerName(std::string_view name) {
  if (name.empty() || name.size() > 63) return false;
  for (char c : name) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '-' && c != '_') return false;
  }
  return true;
}

}  // namespace pontiro
