#pragma once
// The shell's folder browse dialog and open action on the real system.
#include "os/Shell.h"

namespace pontiro {

class Win32Shell final : public Shell {
 public:
  std::u16string BrowseForFolder(WindowHandle owner, const std::string& title, const BrowseCallback& callback) override;
  bool Execute(WindowHandle owner, const std::string& verb, const std::u16string& file) override;
  std::unique_ptr<ProgramGroup> NewProgramGroup() override;
};

}  // namespace pontiro
