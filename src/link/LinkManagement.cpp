#include "link/LinkManagement.h"

#include "app/Program.h"

namespace pontiro {

LinkManagement::LinkManagement(Program& program, TfrmMain& form)
    : m_program(program),
      m_form(form),
      m_preparation(program, form, m_switch),
      m_withdrawal(program, form, m_switch, m_setIncomingState),
      m_monitor(program, form, m_switch, m_withdrawal, m_setIncomingState) {}

void LinkManagement::SetIncomingSwitch(IncomingSwitch setIncomingState) {
  // The withdrawal and the monitor call it only under the switch.
  auto hold = m_switch.Hold();
  m_setIncomingState = std::move(setIncomingState);
}

void LinkManagement::WMPowerBroadcast(uintptr_t event) {
  if (event == kPowerResumeSuspend) {
    m_monitor.Resume();
    m_program.Log().WriteDebugLog("Resuming by WM_POWERBROADCAST...ResumeThread..");
  } else if (event == kPowerSuspend) {
    // Under the switch the monitor is between checks; pausing it first keeps it from switching
    // the incoming folder back on between the withdrawal and the suspend.
    auto hold = m_switch.Hold();
    m_monitor.Suspend();
    if (m_form.linkPrepared) m_withdrawal.Withdraw(WithdrawalCause::Suspend);
    m_monitor.SetCheckNicSleep(LinkMonitor::kSuspendCheckNicSleep);
  }
}

}  // namespace pontiro
