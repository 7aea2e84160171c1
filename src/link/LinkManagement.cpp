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
    // Pausing the monitor first keeps it from switching the incoming folder back on between the
    // withdrawal and the suspend, and cuts a link preparation it is making short.
    m_monitor.Suspend();
    m_monitor.SetCheckNicSleep(LinkMonitor::kSuspendCheckNicSleep);
    // The system allows a suspend about 2 s. A monitor that does not let go of the switch in
    // time withdraws the link itself once it does.
    if (auto hold = m_switch.TryHold(kSuspendSwitchWait)) {
      if (m_form.linkPrepared) m_withdrawal.Withdraw(WithdrawalCause::Suspend);
    } else {
      m_monitor.WithdrawForSuspend();
    }
  }
}

}  // namespace pontiro
