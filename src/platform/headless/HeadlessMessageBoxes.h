#pragma once
// Message boxes that are recorded instead of shown; the answers come from a script (OK when the
// script is empty).
#include <deque>
#include <mutex>
#include <vector>

#include "os/MessageBoxes.h"

namespace pontiro {

struct ShownMessage {
  std::string text;
  std::string caption;
  MessageIcon icon;
  MessageButtons buttons;
};

class HeadlessMessageBoxes : public MessageBoxes {
 public:
  MessageResult Show(const std::string& text, const std::string& caption, MessageIcon icon,
                     MessageButtons buttons) override;

  void ScriptAnswer(MessageResult answer);
  std::vector<ShownMessage> Shown() const;

 private:
  mutable std::mutex m_mutex;
  std::vector<ShownMessage> m_shown;
  std::deque<MessageResult> m_answers;
};

}  // namespace pontiro
