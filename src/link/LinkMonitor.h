#pragma once
// The link monitor (CheckNicStatusThread): every few seconds it withdraws the link when no
// adapter has media any more, and switches the incoming folder back on when media returns after
// such a loss. A suspend pauses it at a safe point, where it holds nothing.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "link/IncomingSwitch.h"
#include "link/LinkSwitch.h"
#include "link/LinkWithdrawal.h"

namespace pontiro {

class LinkMonitor {
 public:
  static constexpr uint32_t kCheckNicSleep = 5000;
  static constexpr uint32_t kSuspendCheckNicSleep = 10000;

  LinkMonitor(Program& program, TfrmMain& form, LinkSwitch& linkSwitch, LinkWithdrawal& withdrawal,
              const IncomingSwitch& setIncomingState);
  ~LinkMonitor();
  LinkMonitor(const LinkMonitor&) = delete;
  LinkMonitor& operator=(const LinkMonitor&) = delete;

  // Starts the thread at the lowest priority; it runs until Stop.
  void Start();
  // Ends the thread (also when suspended) and waits for it.
  void Stop();
  bool Running() const { return g_hdCheckNicStatus.joinable(); }

  // One cycle: the check under the link switch, then the pause. False when the stop token fired
  // during the pause. A suspended monitor checks nothing and does not pause.
  bool CheckNicStatusCycle(std::stop_token stop = {});

  // Pauses the monitor at its next safe point and interrupts the waits of a cycle under way (a
  // link preparation ends early), so that it lets go of the link switch soon.
  void Suspend();
  void Resume();
  bool Suspended() const;
  // A suspend that could not wait for the switch leaves the withdrawal to the monitor, which
  // makes it as soon as it holds the switch, before it pauses.
  void WithdrawForSuspend();

  // g_dwCheckNicSleep: the pause in milliseconds; capped at 5000 before each pause.
  uint32_t CheckNicSleep() const { return m_checkNicSleep; }
  void SetCheckNicSleep(uint32_t milliseconds) { m_checkNicSleep = milliseconds; }

 private:
  void CheckNicStatusThread(std::stop_token stop);
  void CheckNicStatus();
  void ResumeIncoming();
  // A fresh interrupt for a cycle, already fired when the monitor is suspended.
  std::stop_source BeginCycle();
  bool TakeSuspendWithdrawal();
  void Guarded(const std::function<void()>& step);

  Program& m_program;
  TfrmMain& m_form;
  LinkSwitch& m_switch;
  LinkWithdrawal& m_withdrawal;
  const IncomingSwitch& m_setIncomingState;
  std::atomic<uint32_t> m_checkNicSleep = kCheckNicSleep;
  mutable std::mutex m_suspendMutex;
  std::condition_variable_any m_resumed;
  bool m_suspended = false;
  bool m_suspendWithdrawal = false;
  std::stop_source m_interrupt;
  std::jthread g_hdCheckNicStatus;
};

}  // namespace pontiro
