#include "link/LinkMonitor.h"

#include <exception>
#include <utility>

#include "os/ThreadStop.h"

#include "app/Program.h"

namespace pontiro {

LinkMonitor::LinkMonitor(Program& program, TfrmMain& form, LinkSwitch& linkSwitch, LinkWithdrawal& withdrawal,
                         const IncomingSwitch& setIncomingState)
    : m_program(program),
      m_form(form),
      m_switch(linkSwitch),
      m_withdrawal(withdrawal),
      m_setIncomingState(setIncomingState) {}

LinkMonitor::~LinkMonitor() { Stop(); }

void LinkMonitor::Start() {
  if (Running()) return;
  g_hdCheckNicStatus = std::jthread([this](std::stop_token stop) { CheckNicStatusThread(stop); });
}

void LinkMonitor::Stop() {
  if (!Running()) return;
  g_hdCheckNicStatus.request_stop();
  g_hdCheckNicStatus.join();
}

void LinkMonitor::CheckNicStatusThread(std::stop_token stop) {
  m_program.Platform().system.LowerCurrentThreadPriority();
  while (!stop.stop_requested()) {
    {
      // The safe point: a suspended monitor waits here, holding nothing, unless it still owes
      // the suspend its withdrawal.
      std::unique_lock lock(m_suspendMutex);
      if (!m_resumed.wait(lock, stop, [this] { return !m_suspended || m_suspendWithdrawal; })) return;
    }
    if (!CheckNicStatusCycle(stop)) return;
  }
}

bool LinkMonitor::CheckNicStatusCycle(std::stop_token stop) {
  {
    // Every wait of the cycle (a link preparation's) ends early at exit and at a suspend.
    std::stop_source interrupt = BeginCycle();
    std::stop_callback onStop(stop, [&interrupt] { interrupt.request_stop(); });
    ThreadStop waits(interrupt.get_token());
    auto hold = m_switch.Hold();
    // A suspend that came in while this cycle waited for the switch wins.
    if (!Suspended()) Guarded([this] { CheckNicStatus(); });
    if (TakeSuspendWithdrawal()) {
      Guarded([this] {
        if (m_form.linkPrepared) m_withdrawal.Withdraw(WithdrawalCause::Suspend);
      });
    }
    if (Suspended()) return !stop.stop_requested();
  }
  uint32_t pause = m_checkNicSleep;
  if (pause > kCheckNicSleep) {
    pause = kCheckNicSleep;
    m_checkNicSleep = pause;
  }
  return m_program.Platform().clock.SleepFor(std::chrono::milliseconds(pause), stop);
}

void LinkMonitor::CheckNicStatus() {
  Netlib& netlib = m_program.NetworkLibrary();
  if (m_form.linkPrepared) {
    if (netlib.GetConnectedNicCount() == 0) m_withdrawal.Withdraw(WithdrawalCause::MediaLost);
  } else if (m_form.resumePending) {
    if (netlib.GetConnectedNicCount() > 0) {
      if (!m_form.incomingEnabled) ResumeIncoming();
      // A return cut short by a suspend is made again after the resume.
      if (!ThreadStop::Current().stop_requested()) m_form.resumePending = false;
    }
  }
}

// The switch sees resumePending still set, so it skips the account dialog. A failure is not
// retried: the pending return is dropped all the same.
void LinkMonitor::ResumeIncoming() {
  if (m_setIncomingState) Guarded([this] { m_setIncomingState(true); });
}

// An error of any kind must not end the monitor thread (nor, escaping it, the process); it goes
// where this thread's messages go.
void LinkMonitor::Guarded(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    m_program.Log().WriteDebugLog(error.what());
  } catch (...) {
    m_program.Log().WriteDebugLog("Unknown error in the link monitor.");
  }
}

void LinkMonitor::Suspend() {
  std::lock_guard lock(m_suspendMutex);
  m_suspended = true;
  m_interrupt.request_stop();
}

void LinkMonitor::Resume() {
  {
    std::lock_guard lock(m_suspendMutex);
    m_suspended = false;
    m_suspendWithdrawal = false;
  }
  m_resumed.notify_all();
}

void LinkMonitor::WithdrawForSuspend() {
  {
    std::lock_guard lock(m_suspendMutex);
    m_suspendWithdrawal = true;
  }
  m_resumed.notify_all();
}

std::stop_source LinkMonitor::BeginCycle() {
  std::lock_guard lock(m_suspendMutex);
  m_interrupt = std::stop_source();
  if (m_suspended) m_interrupt.request_stop();
  return m_interrupt;
}

bool LinkMonitor::TakeSuspendWithdrawal() {
  std::lock_guard lock(m_suspendMutex);
  return std::exchange(m_suspendWithdrawal, false);
}

bool LinkMonitor::Suspended() const {
  std::lock_guard lock(m_suspendMutex);
  return m_suspended;
}

}  // namespace pontiro
