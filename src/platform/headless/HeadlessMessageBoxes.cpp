/*
 * Records each message box under a lock and answers from a queue of scripted results, using the
 * first one scripted first.
 */
#include "platform/headless/HeadlessMessageBoxes.h"

namespace pontiro {

MessageResult HeadlessMessageBoxes::Show(const std::string& text, const std::string& caption, MessageIcon icon,
                                         MessageButtons buttons) {
  std::lock_guard lock(m_mutex);
  m_shown.push_back({text, caption, icon, buttons});
  // The message is recorded even when no answer is scripted, in which case Show returns Ok.
  if (m_answers.empty()) return MessageResult::Ok;
  const MessageResult answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

void HeadlessMessageBoxes::ScriptAnswer(MessageResult answer) {
  std::lock_guard lock(m_mutex);
  m_answers.push_back(answer);
}

std::vector<ShownMessage> HeadlessMessageBoxes::Shown() const {
  std::lock_guard lock(m_mutex);
  return m_shown;
}

}  // namespace pontiro
