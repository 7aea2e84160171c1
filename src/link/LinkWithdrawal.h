#pragma once
// The link withdrawal: removes the link addresses, tells the user why, and switches the incoming
// folder off so that it comes back on when the link returns.
#include "link/IncomingSwitch.h"
#include "link/LinkSwitch.h"

namespace pontiro {

class Program;
class TfrmMain;

enum class WithdrawalCause { MediaLost, Suspend };

class LinkWithdrawal {
 public:
  LinkWithdrawal(Program& program, TfrmMain& form, LinkSwitch& linkSwitch, const IncomingSwitch& setIncomingState);

  void Withdraw(WithdrawalCause cause);
  // Removes the addresses the program added, in the order they were added, and forgets them;
  // the withdrawal's first step, and shutdown's.
  void RemoveAddresses();

 private:
  Program& m_program;
  TfrmMain& m_form;
  LinkSwitch& m_switch;
  const IncomingSwitch& m_setIncomingState;
};

}  // namespace pontiro
