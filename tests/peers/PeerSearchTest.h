#pragma once
// A started program (monitor thread stopped) whose peer list's "Refresh" runs the search on a
// lab network, with what a test reads afterwards. Header only: the unit and the thread test
// programs both use it.
#include <chrono>
#include <string>
#include <vector>

#include "link/LinkManagement.h"
#include "peers/HostsFile.h"
#include "support/ProgramTest.h"

namespace pontiro {

class PeerSearchTest : public ProgramTest {
 protected:
  static constexpr const char16_t* kHosts = u"C:\\WINDOWS\\system32\\drivers\\etc\\hosts";

  PeerSearchTest() { machine.files.CreateDirectories(u"C:\\WINDOWS\\system32\\drivers\\etc"); }

  // Starts with -DEBUG on the scenario; this PC's link address is .2 unless told otherwise.
  void StartOn(const std::string& scenario, const std::string& ownAddress = "192.168.123.2") {
    UseScenario(scenario);
    process.system.arguments = {"-DEBUG"};
    Start();
    frmMain().Link().Monitor().Stop();
    if (!ownAddress.empty()) {
      uint32_t context = 0;
      lab->AddIP(ownAddress.c_str(), "255.255.255.0", &context, 0);
      frmMain().SetLinkAddress(ownAddress);
    }
    m_journalStart = lab->Journal().size();
    m_sleepStart = machine.clock.OwnerSleeps().size();
  }

  // "Refresh" in the peer list.
  void Refresh() { program().frmPCList().KvButtonTx3Click(); }

  TfrmSearch& Search() { return program().frmSearch(); }
  ListBox& List() { return program().frmPCList().lbPCList; }

  // The list's items as "NAME:tag".
  std::vector<std::string> Items() {
    std::vector<std::string> items;
    for (int i = 0; i < List().Count(); ++i) items.push_back(List().Item(i) + ":" + std::to_string(List().ItemData(i)));
    return items;
  }

  // Journal lines since the start, of one entry point or all.
  std::vector<std::string> Calls(const std::string& entryPoint = "") const {
    std::vector<std::string> lines;
    const std::vector<std::string> all = lab->Journal();
    for (size_t i = m_journalStart; i < all.size(); ++i)
      if (entryPoint.empty() || all[i].starts_with(entryPoint + "(")) lines.push_back(all[i]);
    return lines;
  }

  // The parameters of every hidden "net" run, in order.
  std::vector<std::string> NetRuns() const {
    std::vector<std::string> runs;
    for (const auto& run : process.shell.HiddenRuns())
      if (run.program == "net") runs.push_back(run.parameters);
    return runs;
  }

  // The debug log's messages without their time stamps.
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    const std::string log = ReadLog();
    for (size_t at = 0; at < log.size();) {
      size_t end = log.find("\r\n", at);
      if (end == std::string::npos) end = log.size();
      const std::string line = log.substr(at, end - at);
      const size_t colon = line.find(": ");
      lines.push_back(colon == std::string::npos ? line : line.substr(colon + 2));
      at = end + 2;
    }
    return lines;
  }

  // The program's own pauses since the start.
  std::vector<std::chrono::milliseconds> OwnPauses() const {
    const auto all = machine.clock.OwnerSleeps();
    return {all.begin() + static_cast<std::ptrdiff_t>(m_sleepStart), all.end()};
  }

  std::string Hosts() const { return machine.files.ReadFile(kHosts).value_or("<missing>"); }

 private:
  size_t m_journalStart = 0;
  size_t m_sleepStart = 0;
};

}  // namespace pontiro
