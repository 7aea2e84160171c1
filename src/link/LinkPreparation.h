#pragma once
// PrepareLink: gives every adapter with media a free address 192.168.123.2 to .9, found by
// pinging from a temporary probe address, and records the address contexts.
#include <cstdint>
#include <random>
#include <string>

#include "link/LinkSwitch.h"

namespace pontiro {

class Program;
class TfrmMain;

class LinkPreparation {
 public:
  static constexpr int kPrepared = 0;
  static constexpr int kNoFreeAddress = 2;
  static constexpr int kNoMedia = 3;
  // The calling thread was asked to stop during a wait; a failure to its callers, without a balloon.
  static constexpr int kStopped = 3;

  static constexpr const char* kLinkNetwork = "192.168.123.";
  static constexpr const char* kLinkMask = "255.255.255.0";

  LinkPreparation(Program& program, TfrmMain& form, LinkSwitch& linkSwitch);

  // 0 prepared (now or before), 2 an adapter found no free host number, 3 no media, an address
  // was refused or the thread was asked to stop (ThreadStop). A refused configuration write ends
  // it with ConfigWriteError.
  int PrepareLink();

 private:
  int PrepareAdapter(uint32_t adapter);
  int AddressRefused(int32_t result);
  void OpenFirewall();
  uint32_t Random() { return static_cast<uint32_t>(m_random()); }

  Program& m_program;
  TfrmMain& m_form;
  LinkSwitch& m_switch;
  std::minstd_rand m_random;
};

}  // namespace pontiro
