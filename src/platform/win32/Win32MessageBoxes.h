#pragma once
// Message boxes with no owner, modal to the whole task.
#include "os/MessageBoxes.h"

namespace pontiro {

class Win32MessageBoxes final : public MessageBoxes {
 public:
  MessageResult Show(const std::string& text, const std::string& caption, MessageIcon icon,
                     MessageButtons buttons) override;
};

}  // namespace pontiro
