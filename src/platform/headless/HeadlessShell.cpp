#include "platform/headless/HeadlessShell.h"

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

std::u16string HeadlessShell::BrowseForFolder(WindowHandle owner, const std::string& title,
                                           const BrowseCallback& callback) {
  Browse record{owner, title, {}, {}};
  ScriptedDialog dialog(record);
  callback(dialog, BrowseEvent::Initialized, std::nullopt);
  for (const auto& selection : m_selections) callback(dialog, BrowseEvent::SelectionChanged, selection);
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
