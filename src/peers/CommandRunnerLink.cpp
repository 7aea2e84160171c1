#include "peers/CommandRunnerLink.h"

#include "../../libs/cmdrunner/include/KvCmdRunnerProtocol.h"
#include "os/Text.h"

namespace pontiro {

CommandRunnerLink::CommandRunnerLink(FileSystem& files, UiPlatform& ui, DebugLog& log, std::u16string programFolder)
    : m_files(files), m_ui(ui), m_log(log), m_programFolder(std::move(programFolder)) {}

std::u16string CommandRunnerLink::BatchPath() const { return m_programFolder + AsciiWide(kvcmd::kBatchName); }

WindowHandle CommandRunnerLink::FindRunner() const {
  return m_ui.FindTopLevelWindow(kvcmd::kWindowClass, kvcmd::kWindowTitle);
}

bool CommandRunnerLink::RunViaCommandRunner(const std::string& target, const std::string& batch) {
  const std::u16string path = BatchPath();
  const WindowHandle runner = FindRunner();
  if (!runner) {
    m_files.DeleteFile(path);
    m_log.WriteDebugLog("Command runner not found: " + target + " not opened");
    return false;
  }
  // A file that was not written is never named to the runner.
  if (!m_files.WritePrivateText(path, batch)) {
    m_log.WriteDebugLog(std::string("Batch file not written: ") + kvcmd::kBatchName);
    return false;
  }
  m_ui.SendMessage(runner, kvcmd::kMessage, kvcmd::kMessageKey, kvcmd::kRunBatch);
  // The runner has answered, so the batch has ended: the password leaves the disk now.
  m_files.DeleteFile(path);
  return true;
}

void CommandRunnerLink::ProgramEnds() {
  if (const WindowHandle runner = FindRunner())
    m_ui.SendMessage(runner, kvcmd::kMessage, kvcmd::kMessageKey, kvcmd::kProgramEnds);
  m_files.DeleteFile(BatchPath());
}

}  // namespace pontiro
