/*
 * Takes the link down when the network medium is lost or the system is about to suspend. It
 * deletes every address listed in the form's link contexts through the network library and forgets
 * them, then shows a translated balloon and clears linkPrepared. When incoming was enabled, it
 * also switches incoming off through the supplied callback and sets resumePending.
 */
#include "link/LinkWithdrawal.h"

#include <charconv>

#include "app/Program.h"

namespace pontiro {

LinkWithdrawal::LinkWithdrawal(Program& program, TfrmMain& form, LinkSwitch& linkSwitch,
                               const IncomingSwitch& setIncomingState)
    : m_program(program), m_form(form), m_switch(linkSwitch), m_setIncomingState(setIncomingState) {}

void LinkWithdrawal::RemoveAddresses() {
  auto hold = m_switch.Hold();
  Netlib& netlib = m_program.NetworkLibrary();
  for (const std::string& text : m_form.linkContexts) {
    uint32_t context = 0;
    // A text that does not parse leaves context at 0, and DeleteIP is still called with that 0.
    std::from_chars(text.data(), text.data() + text.size(), context);
    netlib.DeleteIP(context);
  }
  // Cleared only after every address is deleted, so a second call finds the list empty and deletes
  // nothing.
  m_form.linkContexts.clear();
}

void LinkWithdrawal::Withdraw(WithdrawalCause cause) {
  auto hold = m_switch.Hold();
  RemoveAddresses();

  const bool mediaLost = cause == WithdrawalCause::MediaLost;
  m_form.ShowBalloon(m_program.Language().TranslateText(mediaLost ? "Network media disconnected." : "Ready for suspend."));
  m_form.linkPrepared = false;

  if (m_form.incomingEnabled) {
    m_program.Log().WriteDebugLog(mediaLost ? "Disable incoming by timer...media is disconnected.."
                                            : "Disable incoming by WM_POWERBROADCAST...Ready for suspend..");
    // The incoming switch is an empty-checked function object: without one, incoming is not
    // switched off here, yet resumePending is still set.
    if (m_setIncomingState) m_setIncomingState(false);
    m_form.resumePending = true;
  }
}

}  // namespace pontiro
