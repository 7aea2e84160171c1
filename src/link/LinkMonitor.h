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

  // Called under the link switch, so that no cycle is halfway through its check.
  void Suspend();
  void Resume();
  bool Suspended() const;

  // g_dwCheckNicSleep: the pause in milliseconds; capped at 5000 before each pause.
  uint32_t CheckNicSleep() const { return m_checkNicSleep; }
  void SetCheckNicSleep(uint32_t milliseconds) { m_checkNicSleep = milliseconds; }

 private:
  void CheckNicStatusThread(std::stop_token stop);
  void CheckNicStatus();
  void ResumeIncoming();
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
  std::jthread g_hdCheckNicStatus;
};

}  // namespace pontiro
