#pragma once
// The hand-over to the command runner, the separate program in the user's unelevated session
// that opens a peer's folder on the Vista family: the batch file "or.bat" in the program's
// folder and the runner's window message. Only a runner that is the KvCmdRunner.exe of the
// program's own folder is spoken to. The batch file carries a password, so it is readable by
// the current user and the runner's user alone, and lies on disk only while the runner takes
// it. The wait for the runner's answer is bounded and happens on a thread of its own, so the
// tray and the dialogs stay responsive meanwhile.
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/ConfigFile.h"
#include "app/DebugLog.h"
#include "os/FileSystem.h"
#include "ui/UiPlatform.h"

namespace pontiro {

class CommandRunnerLink {
 public:
  enum class Failure {
    NoAnswer,     // the runner did not answer within the limit; the batch file is gone
    UnknownUser,  // the runner's user could not be read, so nobody could have read the batch
  };
  // Told on the user-interface thread when a folder did not open, with the folder's path.
  using FailureReport = std::function<void(const std::string& target, Failure failure)>;

  // The setting that limits the wait for the runner's answer, in seconds; a logon to a slow
  // peer can take tens of seconds.
  static constexpr const char* kAnswerLimitKey = "RUNNER_WAIT_SECONDS";
  static constexpr int32_t kDefaultAnswerSeconds = 60;
  static constexpr int32_t kMaxAnswerSeconds = 600;
  // At exit the runner's answer is only waited for briefly: it may be running a batch.
  static constexpr std::chrono::milliseconds kProgramEndsLimit{2000};

  CommandRunnerLink(FileSystem& files, UiPlatform& ui, DebugLog& log, ConfigFile& config,
                    std::u16string programFolder, FailureReport report);
  ~CommandRunnerLink();
  CommandRunnerLink(const CommandRunnerLink&) = delete;
  CommandRunnerLink& operator=(const CommandRunnerLink&) = delete;

  // Hands the folder to the runner: the batch (`batch`, finished in the OEM code page:
  // `OpenFolderBatch`) is written and sent on the sender thread, one hand-over after the other,
  // and the file goes once the runner has answered or the limit has passed. Without our runner
  // nothing would ever run it: it is not written (an old one is removed). False when nothing was
  // handed over. `target` names the folder in the log and in a failure report.
  bool RunViaCommandRunner(const std::string& target, const std::string& batch);
  // At exit: drops hand-overs not yet sent, tells our runner that the program ends, then deletes
  // the batch file. A send still waiting is left to end by itself, touching nothing of ours.
  void ProgramEnds();
  // For tests: waits until every queued hand-over has been answered or has timed out.
  void WaitUntilIdle();

  std::u16string BatchPath() const;

 private:
  struct Handover {
    std::string target;
    std::string batch;
    WindowHandle runner = 0;
    SecurityId runnerUser;
    std::chrono::milliseconds limit{0};
  };
  // What the sender thread shares with its owner; it outlives the owner when a send is still
  // waiting at exit.
  struct Shared {
    std::mutex gate;
    std::deque<Handover> queue;
    bool sending = false;  // the sender thread is at work
    bool waiting = false;  // it waits for the runner's answer, outside the gate
    bool closed = false;   // the program ends: the sender touches nothing of the owner's any more
  };

  // The runner's window when our own KvCmdRunner.exe runs it; 0 (logged) otherwise.
  WindowHandle FindOwnRunner(WindowOwner& owner) const;
  std::chrono::milliseconds AnswerLimit();
  // The sender thread's body: the queued hand-overs one after the other.
  static void Send(CommandRunnerLink* link, std::shared_ptr<Shared> shared);
  // Stops the sender: drops what is queued, and leaves a send that still waits to end by itself.
  void Close();

  FileSystem& m_files;
  UiPlatform& m_ui;
  DebugLog& m_log;
  ConfigFile& m_config;
  const std::u16string m_programFolder;
  const FailureReport m_report;
  const std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
  std::thread m_sender;
};

}  // namespace pontiro
