#pragma once
// A security identifier in portable form: a user or a group of the system's access control.
#include <cstdint>
#include <vector>

namespace pontiro {

// Authority and sub-authorities ("S-1-5-32-544" is {5, {32, 544}}).
struct SecurityId {
  uint64_t authority = 0;
  std::vector<uint32_t> subAuthorities;
  bool operator==(const SecurityId&) const = default;
};

}  // namespace pontiro
