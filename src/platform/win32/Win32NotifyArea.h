#pragma once
// The notification area through Shell_NotifyIconA and icon files.
#include "os/NotifyArea.h"

namespace pontiro {

class Win32NotifyArea final : public NotifyArea {
 public:
  bool Notify(NotifyAction action, const NotifyIconData& data) override;
  bool TaskbarExists() const override;
  std::unique_ptr<Icon> LoadIcon(const std::u16string& path) override;
};

}  // namespace pontiro
