#pragma once
// The shell in memory: a browse dialog that a test scripts (the selections the user moves
// through and the item finally chosen), a record of every open action and of every hidden
// program, which ends in virtual time when the test says.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "os/Shell.h"
#include "platform/headless/HeadlessClock.h"

namespace pontiro {

class HeadlessShell : public Shell {
 public:
  explicit HeadlessShell(HeadlessClock& clock) : m_clock(clock) {}

  struct Browse {
    WindowHandle owner = 0;
    std::string title;
    std::u16string initialSelection;          // what the callback selected when the dialog opened
    std::vector<std::u16string> statusTexts;  // what the callback showed as the selection moved
  };
  struct Execution {
    WindowHandle owner = 0;
    std::string verb;
    std::u16string file;
  };

  std::u16string BrowseForFolder(WindowHandle owner, const std::string& title, const BrowseCallback& callback) override;
  bool Execute(WindowHandle owner, const std::string& verb, const std::u16string& file) override;
  std::unique_ptr<ProgramGroup> NewProgramGroup() override;

  // The next browse dialog moves through these items (none: an item without a file-system
  // path) and ends with `chosen` ("" cancels; an item without a path gives "" as well).
  void ScriptBrowse(std::vector<std::optional<std::u16string>> selections, std::u16string chosen);
  // Runs once while the next browse dialog is open, as whatever else happens meanwhile.
  void WhileBrowsing(std::function<void()> action) { m_whileBrowsing = std::move(action); }
  const std::vector<Browse>& Browses() const { return m_browses; }
  const std::vector<Execution>& Executions() const { return m_executions; }
  struct HiddenRun {
    std::string program;
    std::string parameters;
    bool operator==(const HiddenRun&) const = default;
  };
  const std::vector<HiddenRun>& HiddenRuns() const { return m_hiddenRuns; }
  // How long each hidden program started from now on runs (none: it never ends); by default
  // every one ends at once.
  using RunTimes = std::function<std::optional<std::chrono::milliseconds>(const HiddenRun& run)>;
  void ScriptRunTimes(RunTimes times) { m_runTimes = std::move(times); }

 private:
  class Group;

  HeadlessClock& m_clock;
  RunTimes m_runTimes;
  std::vector<std::optional<std::u16string>> m_selections;
  std::u16string m_chosen;
  std::function<void()> m_whileBrowsing;
  std::vector<Browse> m_browses;
  std::vector<Execution> m_executions;
  std::vector<HiddenRun> m_hiddenRuns;
};

}  // namespace pontiro
