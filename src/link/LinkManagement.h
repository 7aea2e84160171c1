#pragma once
// Link management of the main window: the link preparation, the withdrawal, the monitor thread
// and the power events, all serialised by one link switch.
#include <chrono>
#include <cstdint>

#include "link/IncomingSwitch.h"
#include "link/LinkMonitor.h"
#include "link/LinkPreparation.h"
#include "link/LinkSwitch.h"
#include "link/LinkWithdrawal.h"

namespace pontiro {

class LinkManagement {
 public:
  static constexpr uintptr_t kPowerSuspend = 4;        // PBT_APMSUSPEND
  static constexpr uintptr_t kPowerResumeSuspend = 7;  // PBT_APMRESUMESUSPEND
  // How long a suspend waits for the link switch, well inside the system's 2 s.
  static constexpr std::chrono::milliseconds kSuspendSwitchWait{1500};

  LinkManagement(Program& program, TfrmMain& form);

  int PrepareLink() { return m_preparation.PrepareLink(); }
  // WM_POWERBROADCAST's own steps; the caller passes the message on to the default handling.
  void WMPowerBroadcast(uintptr_t event);
  // The incoming folder installs its switch here, on any thread.
  void SetIncomingSwitch(IncomingSwitch setIncomingState);

  LinkSwitch& Switch() { return m_switch; }
  LinkMonitor& Monitor() { return m_monitor; }
  LinkWithdrawal& Withdrawal() { return m_withdrawal; }

 private:
  Program& m_program;
  TfrmMain& m_form;
  LinkSwitch m_switch;
  IncomingSwitch m_setIncomingState;
  LinkPreparation m_preparation;
  LinkWithdrawal m_withdrawal;
  LinkMonitor m_monitor;
};

}  // namespace pontiro
