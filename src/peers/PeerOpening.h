#pragma once
// Opening the selected peers' shared folders from the peer list ("Open"): the share and the
// account for each, the login dialog for a secure folder, a fresh logon, and the folder shown in
// the explorer, directly on the XP family and through the command runner on the Vista family.
#include <cstdint>
#include <string>

#include "ui/Control.h"
#include "ui/ListBox.h"
#include "ui/Message.h"

namespace pontiro {

class Program;
class CommandRunnerLink;

inline constexpr uint32_t kFolderTypeMask = 0xFF;
inline constexpr int32_t kLogonFailure = 1326;

class PeerOpening {
 public:
  PeerOpening(Program& program, CommandRunnerLink& runner, WindowHandle owner);

  // Every selected item in list order; without a current item only `kvOpen` is disabled.
  void kvOpenClick(ListBox& list, Control& kvOpen);

 private:
  void OpenPeer(ListBox& list, int index);
  void Tell(const std::string& message);

  Program& m_program;
  CommandRunnerLink& m_runner;
  WindowHandle m_owner;
};

}  // namespace pontiro
