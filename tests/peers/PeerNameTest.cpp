// Which computer names from the network may reach the list, the hosts file, paths and commands.
#include <gtest/gtest.h>

#include <string>

#include "peers/PeerName.h"

namespace pontiro {
namespace {

TEST(PeerNameTest, OnlyPlainComputerNamesPass) {
  const struct {
    std::string name;
    bool valid;
  } cases[] = {
      {"PC-01_b", true},
      {"a", true},
      {std::string(63, 'N'), true},
      {std::string(64, 'N'), false},
      {std::string(300, 'N'), false},
      {"", false},
      {"A&B", false},
      {"X\r\nY", false},
      {"..", false},
      {"PEER.example", false},
      {"PEER A", false},
      {"PEER\t", false},
      {"PEER%PATH%", false},
      {"PEER\"x", false},
      {"\\\\PEER", false},
      {"PEER\xE9", false},
      {std::string("PE\0ER", 5), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidPeerName(c.name), c.valid) << "\"" << c.name << "\"";
}

}  // namespace
}  // namespace pontiro
