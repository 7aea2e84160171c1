/*
 * Records shell calls and replays what a test has scripted for them. BrowseForFolder drives the
 * caller's callback through a ScriptedDialog, which writes what the callback sets into a Browse
 * record, and one dialog uses up the scripted selections and chosen result. Group, made by
 * NewProgramGroup, logs each hidden run in the shell and keeps its end time on the shared virtual
 * clock. WaitForAll then advances that clock instead of waiting in real time.
 */
#include "platform/headless/HeadlessShell.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace pontiro {
namespace {

class ScriptedDialog : public BrowseDialog {
 public:
  explicit ScriptedDialog(HeadlessShell::Browse& record) : m_record(record) {}
  void SetSelection(const std::u16string& path) override { m_record.initialSelection = path; }
  void SetStatusText(const std::u16string& text) override { m_record.statusTexts.push_back(text); }

 private:
  HeadlessShell::Browse& m_record;
};

}  // namespace

// Its programs' ends on the virtual clock; a wait moves the clock to the last end or the limit.
class HeadlessShell::Group : public ProgramGroup {
 public:
  explicit Group(HeadlessShell& shell) : m_shell(shell) {}

  bool RunSystemProgramHidden(const std::string& program, const std::string& parameters) override {
    const HiddenRun& run = m_shell.m_hiddenRuns.emplace_back(HiddenRun{program, parameters});
    // With no script every run takes zero milliseconds; a script answering none marks a run that
    // never ends, stored as an empty end.
    const auto time = m_shell.m_runTimes ? m_shell.m_runTimes(run) : std::chrono::milliseconds(0);
    m_ends.push_back(time ? std::optional<int64_t>(m_shell.m_clock.NowMs() + time->count()) : std::nullopt);
    return true;
  }

  bool WaitForAll(std::chrono::milliseconds limit) override {
    const int64_t now = m_shell.m_clock.NowMs();
    int64_t last = now;
    // An endless run counts as INT64_MAX, which caps the sleep at the limit and makes the result
    // false. Example: now 100, ends 150 and 400, limit 200: the clock sleeps 200 and the call
    // returns false, as 300 exceeds 200.
    for (const std::optional<int64_t>& end : m_ends) last = std::max(last, end.value_or(INT64_MAX));
    const int64_t wait = std::min(last - now, static_cast<int64_t>(limit.count()));
    if (wait > 0) m_shell.m_clock.Sleep(std::chrono::milliseconds(wait));
    return last - now <= limit.count();
  }

 private:
  HeadlessShell& m_shell;
  std::vector<std::optional<int64_t>> m_ends;
};

std::unique_ptr<ProgramGroup> HeadlessShell::NewProgramGroup() { return std::make_unique<Group>(*this); }

std::u16string HeadlessShell::BrowseForFolder(WindowHandle owner, const std::string& title,
                                           const BrowseCallback& callback) {
  Browse record{owner, title, {}, {}};
  ScriptedDialog dialog(record);
  callback(dialog, BrowseEvent::Initialized, std::nullopt);
  for (const auto& selection : m_selections) callback(dialog, BrowseEvent::SelectionChanged, selection);
  // The exchange clears the action before it runs, so it fires once; an action it sets itself
  // waits for the next dialog.
  if (const auto action = std::exchange(m_whileBrowsing, nullptr)) action();
  m_browses.push_back(record);
  m_selections.clear();
  // The system's buffer holds 260 characters with the terminator.
  std::u16string chosen = std::exchange(m_chosen, std::u16string()).substr(0, 259);
  return chosen;
}

bool HeadlessShell::Execute(WindowHandle owner, const std::string& verb, const std::u16string& file) {
  m_executions.push_back({owner, verb, file});
  return true;
}

void HeadlessShell::ScriptBrowse(std::vector<std::optional<std::u16string>> selections, std::u16string chosen) {
  m_selections = std::move(selections);
  m_chosen = std::move(chosen);
}

}  // namespace pontiro
