#pragma once
// A started program whose link monitor thread is stopped, so that a test drives its cycles on
// the test's own thread in virtual time; the incoming folder is a stand-in switch. Header only:
// the unit and the thread test programs both use it.
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "link/LinkManagement.h"
#include "support/ProgramTest.h"

namespace pontiro {

class LinkTest : public ProgramTest {
 protected:
  // Starts the program with -DEBUG on the scenario, with its monitor thread stopped unless asked.
  void StartOn(const char* scenario, bool keepMonitor = false) {
    UseScenario(scenario);
    process.system.arguments = {"-DEBUG"};
    Start();
    if (!keepMonitor) Link().Monitor().Stop();
    Link().SetIncomingSwitch([this](bool on) { return SwitchIncoming(on); });
  }

  // The stand-in incoming folder's switch, as link management and the user's menu call it; it
  // shows its state the way the incoming folder does.
  int SwitchIncoming(bool on) {
    {
      std::lock_guard lock(m_switchesMutex);
      m_incomingSwitches.push_back(on);
    }
    if (on && frmMain().PrepareLink() != 0) return 2;
    frmMain().incomingEnabled = on;
    frmMain().ShowIncomingState(on);
    return 0;
  }

  LinkManagement& Link() { return frmMain().Link(); }

  // The balloon texts shown since start.
  std::vector<std::string> Balloons() const {
    std::vector<std::string> texts;
    for (const NotifyCall& call : machine.notifyArea.Calls())
      if (call.data.info[0] != '\0') texts.emplace_back(call.data.info.data());
    return texts;
  }

  // "Connect" from the tray menu; true when the peer list opened. "Connect" must be greyed
  // while it is open and available again afterwards.
  bool Connect() {
    bool opened = false;
    process.ui.OnModalLoop([&] {
      opened = true;
      EXPECT_FALSE(frmMain().FindMenuItem("Connect2")->Enabled());
      program().frmPCList().Close();
    });
    process.ui.ChooseFromNextMenu({"Connect"});
    SendToMain(TrayIcon::kCallbackMessage, 0, kWmRButtonUp);
    process.ui.OnModalLoop({});
    EXPECT_TRUE(frmMain().FindMenuItem("Connect2")->Enabled());
    return opened;
  }

  // The host number h of the first address "192.168.123.h" in a journal line, or -1.
  static int HostOf(const std::string& journalLine) {
    const std::string prefix = "\"192.168.123.";
    const size_t at = journalLine.find(prefix);
    return at == std::string::npos ? -1 : std::stoi(journalLine.substr(at + prefix.size()));
  }

  std::vector<std::chrono::milliseconds> Sleeps() const { return machine.clock.OwnerSleeps(); }

  // The stand-in incoming folder's switches, in order; switching on prepares the link.
  std::vector<bool> IncomingSwitches() const {
    std::lock_guard lock(m_switchesMutex);
    return m_incomingSwitches;
  }

 private:
  mutable std::mutex m_switchesMutex;
  std::vector<bool> m_incomingSwitches;
};

}  // namespace pontiro
