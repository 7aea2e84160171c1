#pragma once
// The hand-over to the command runner, the separate program in the user's unelevated session
// that opens a peer's folder on the Vista family: the batch file "or.bat" in the program's
// folder and the runner's window message. The batch file carries a password, so it is readable
// by the current user alone and lies on disk only while the runner runs it.
#include <string>

#include "app/DebugLog.h"
#include "os/FileSystem.h"
#include "ui/UiPlatform.h"

namespace pontiro {

class CommandRunnerLink {
 public:
  CommandRunnerLink(FileSystem& files, UiPlatform& ui, DebugLog& log, std::u16string programFolder);

  // Writes the batch file (`batch`, finished in the OEM code page: `OpenFolderBatch`) and has the
  // runner run it; the send returns once the batch has ended, and the file goes then. Without a
  // runner nothing would ever run it: it is not written (an old one is removed). False when
  // nothing was handed over. `target` only names the folder in the log.
  bool RunViaCommandRunner(const std::string& target, const std::string& batch);
  // At exit: tells a running runner that the program ends, then deletes the batch file.
  void ProgramEnds();

  std::u16string BatchPath() const;

 private:
  WindowHandle FindRunner() const;

  FileSystem& m_files;
  UiPlatform& m_ui;
  DebugLog& m_log;
  const std::u16string m_programFolder;
};

}  // namespace pontiro
