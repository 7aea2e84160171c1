#pragma once
// What one peer search met, address by address, as plain values: the sweep records it on the
// user-interface thread and the peer list reads it there to explain the result.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pontiro {

// One address of the sweep.
struct AddressOutcome {
  // What the name look-up gave. ThisPc and HostsLine are valid names that are not taken: this
  // PC's own, and one that a hosts-file line of other origin already gives an address.
  enum class Name { NotAsked, Empty, Invalid, ThisPc, HostsLine, Valid };

  std::string address;
  bool answered = false;         // the ping had an answer
  bool ownAddress = false;       // this PC's own link address: nothing more was tried
  std::optional<int32_t> logon;  // NetUse's result on IPC$, when a logon was tried
  Name nameCheck = Name::NotAsked;
  std::string name;                  // only a valid computer name, never one that was refused
  std::vector<int32_t> shareChecks;  // CheckNetUse's results in the order asked, secure folder first

  bool Listed() const { return nameCheck == Name::Valid; }
  bool SharesAFolder() const {
    for (int32_t check : shareChecks)
      if (check == 0) return true;
    return false;
  }
};

// One whole search.
struct SearchOutcome {
  static constexpr int kAddressesSwept = 8;

  bool hadLinkAddress = true;  // this PC had its link address when the sweep began
  bool finished = false;       // every address was tried
  std::vector<AddressOutcome> addresses;  // in the order tried
};

}  // namespace pontiro
