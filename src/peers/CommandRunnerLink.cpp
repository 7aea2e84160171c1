#include "peers/CommandRunnerLink.h"

#include "../../libs/cmdrunner/include/KvCmdRunnerProtocol.h"
#include "os/Text.h"
#include "os/Wipe.h"

namespace pontiro {

CommandRunnerLink::CommandRunnerLink(FileSystem& files, UiPlatform& ui, DebugLog& log, ConfigFile& config,
                                     std::u16string programFolder, FailureReport report)
    : m_files(files),
      m_ui(ui),
      m_log(log),
      m_config(config),
      m_programFolder(std::move(programFolder)),
      m_report(std::move(report)) {}

CommandRunnerLink::~CommandRunnerLink() { Close(); }

std::u16string CommandRunnerLink::BatchPath() const { return m_programFolder + AsciiWide(kvcmd::kBatchName); }

WindowHandle CommandRunnerLink::FindOwnRunner(WindowOwner& owner) const {
  const WindowHandle window = m_ui.FindTopLevelWindow(kvcmd::kWindowClass, kvcmd::kWindowTitle);
  if (!window) return 0;
  owner = m_ui.OwnerOfWindow(window);
  // Any program can show a window of that class and title; only ours gets a password.
  if (owner.image.empty() || !SamePath(owner.image, m_programFolder + AsciiWide(kvcmd::kRunnerName))) {
    m_log.WriteDebugLog("Command runner refused: its window belongs to " +
                        (owner.image.empty() ? std::string("a program that cannot be named")
                                             : EscapedForLog(owner.image)));
    return 0;
  }
  return window;
}

std::chrono::milliseconds CommandRunnerLink::AnswerLimit() {
  int32_t seconds = m_config.ReadInteger(kAnswerLimitKey, kDefaultAnswerSeconds);
  if (seconds < 1 || seconds > kMaxAnswerSeconds) seconds = kDefaultAnswerSeconds;
  return std::chrono::seconds(seconds);
}

bool CommandRunnerLink::RunViaCommandRunner(const std::string& target, const std::string& batch) {
  const std::u16string path = BatchPath();
  WindowOwner owner;
  const WindowHandle runner = FindOwnRunner(owner);
  if (!runner) {
    // An old batch goes, unless a hand-over in progress still needs it.
    std::lock_guard gate(m_shared->gate);
    if (!m_shared->sending) m_files.DeleteFile(path);
    m_log.WriteDebugLog("Command runner not found: " + target + " not opened");
    return false;
  }
  // The runner runs as the desktop's user, who may not be the user of this elevated program: a
  // batch that only this program's user could read would fail unseen.
  if (!owner.user) {
    m_log.WriteDebugLog("Command runner's user unknown: " + target + " not opened");
    m_report(target, Failure::UnknownUser);
    return false;
  }
  Handover handover{target, batch, runner, *owner.user, AnswerLimit()};
  std::lock_guard gate(m_shared->gate);
  m_shared->queue.push_back(std::move(handover));
  if (!m_shared->sending) {
    // A sender that has let go of the gate has nothing left to do but end.
    if (m_sender.joinable()) m_sender.join();
    m_shared->sending = true;
    m_sender = std::thread(Send, this, m_shared);
  }
  return true;
}

void CommandRunnerLink::Send(CommandRunnerLink* link, std::shared_ptr<Shared> shared) {
  std::unique_lock gate(shared->gate);
  while (!shared->closed && !shared->queue.empty()) {
    Handover handover = std::move(shared->queue.front());
    shared->queue.pop_front();
    WipeOnExit wipe(handover.batch);
    const std::u16string path = link->BatchPath();
    // A file that was not written is never named to the runner.
    if (!link->m_files.WritePrivateText(path, handover.batch, {handover.runnerUser})) {
      link->m_log.WriteDebugLog(std::string("Batch file not written: ") + kvcmd::kBatchName);
      continue;
    }
    Wipe(handover.batch);
    UiPlatform& ui = link->m_ui;
    shared->waiting = true;
    gate.unlock();
    // Load-bearing: outside the gate, the one step that may take long. The owner may go
    // meanwhile (the program ends): after it, nothing but the gate is touched until the gate
    // says the owner is still there.
    const std::optional<intptr_t> answer =
        ui.SendMessageTimeout(handover.runner, kvcmd::kMessage, kvcmd::kMessageKey, kvcmd::kRunBatch, handover.limit);
    gate.lock();
    shared->waiting = false;
    if (shared->closed) break;
    // Answered, the runner has run its own copy; unanswered, the password must not stay on disk.
    link->m_files.DeleteFile(path);
    if (answer) continue;
    link->m_log.WriteDebugLog("Command runner gave no answer within " +
                              std::to_string(handover.limit.count() / 1000) + " s: " + handover.target +
                              "; batch file deleted");
    ui.Post([link, shared, target = handover.target] {
      {
        std::lock_guard closedGate(shared->gate);
        if (shared->closed) return;
      }
      link->m_report(target, Failure::NoAnswer);
    });
  }
  shared->sending = false;
}

void CommandRunnerLink::Close() {
  bool waiting = false;
  {
    std::lock_guard gate(m_shared->gate);
    m_shared->closed = true;
    for (Handover& handover : m_shared->queue) Wipe(handover.batch);
    m_shared->queue.clear();
    waiting = m_shared->waiting;
  }
  if (!m_sender.joinable()) return;
  // A sender in its wait may wait for the whole limit; it ends by itself and touches nothing of
  // ours then. Any other sender ends at once.
  if (waiting)
    m_sender.detach();
  else
    m_sender.join();
}

void CommandRunnerLink::ProgramEnds() {
  Close();
  WindowOwner owner;
  if (const WindowHandle runner = FindOwnRunner(owner))
    m_ui.SendMessageTimeout(runner, kvcmd::kMessage, kvcmd::kMessageKey, kvcmd::kProgramEnds, kProgramEndsLimit);
  m_files.DeleteFile(BatchPath());
}

void CommandRunnerLink::WaitUntilIdle() {
  if (m_sender.joinable()) m_sender.join();
}

}  // namespace pontiro
