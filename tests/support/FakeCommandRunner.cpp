/*
 * Adds a foreign window to a headless process that answers the command runner's protocol message.
 * Each request is recorded with the batch file's contents and privacy as they were when it
 * arrived. The window's callback and the test thread share one state, guarded by a mutex with a
 * condition variable. WaitForRequest waits for recorded requests. Pause makes run-batch requests
 * block until Release, and HoldAnswers makes them return no answer.
 */
#include "support/FakeCommandRunner.h"

#include "KvCmdRunnerProtocol.h"
#include "os/Text.h"

namespace pontiro {

WindowOwner FakeCommandRunner::OwnRunner(const std::u16string& programFolder) {
  // The owner is the runner program's path in the program folder, under the desktop user.
  return {programFolder + AsciiWide(kvcmd::kRunnerName), DesktopUser()};
}

FakeCommandRunner::FakeCommandRunner(HeadlessMachine& machine, HeadlessProcess& process, std::u16string programFolder)
    : FakeCommandRunner(machine, process, programFolder, OwnRunner(programFolder)) {}

FakeCommandRunner::FakeCommandRunner(HeadlessMachine& machine, HeadlessProcess& process, std::u16string programFolder,
                                     WindowOwner owner)
    : m_process(process) {
  // The batch path is built once. The callback reaches the machine's files by reference and the
  // shared state through m_state.
  m_window = process.ui.AddForeignWindow(
      kvcmd::kWindowClass, kvcmd::kWindowTitle,
      [&files = machine.files, batchPath = programFolder + AsciiWide(kvcmd::kBatchName), state = m_state](
          uint32_t msg, uintptr_t wParam, intptr_t lParam) { return Handle(files, batchPath, *state, msg, wParam, lParam); },
      std::move(owner));
}

FakeCommandRunner::~FakeCommandRunner() { m_process.ui.RemoveForeignWindow(m_window); }

std::optional<intptr_t> FakeCommandRunner::Handle(HeadlessFileSystem& files, const std::u16string& batchPath,
                                                  State& state, uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  // Other messages, or the right message with another key, answer 0 and are not recorded.
  if (msg != kvcmd::kMessage || wParam != kvcmd::kMessageKey) return 0;
  std::unique_lock lock(state.mutex);
  // The batch file is read when the message arrives, so the request shows its contents and readers
  // at that moment.
  state.requests.push_back(
      {lParam, files.ReadFile(batchPath), files.IsPrivate(batchPath), files.PrivateReaders(batchPath)});
  // Wakes WaitForRequest in the test thread.
  state.changed.notify_all();
  if (lParam != kvcmd::kRunBatch) return 0;
  // Only run-batch requests wait. Waiting releases the lock so Release can run. Once released
  // stays true, later requests pass straight through.
  if (state.paused) state.changed.wait(lock, [&] { return state.released; });
  // A held run-batch request returns no answer, while every other recorded request answers 0.
  if (state.hold) return std::nullopt;
  return 0;
}

void FakeCommandRunner::HoldAnswers(bool hold) {
  std::lock_guard lock(m_state->mutex);
  m_state->hold = hold;
}

void FakeCommandRunner::Pause() {
  std::lock_guard lock(m_state->mutex);
  m_state->paused = true;
}

void FakeCommandRunner::WaitForRequest(size_t count) {
  std::unique_lock lock(m_state->mutex);
  // Waits for a total of count requests, counted from the start, not from the call.
  m_state->changed.wait(lock, [&] { return m_state->requests.size() >= count; });
}

void FakeCommandRunner::Release() {
  std::lock_guard lock(m_state->mutex);
  m_state->released = true;
  m_state->changed.notify_all();
}

std::vector<FakeCommandRunner::Request> FakeCommandRunner::Requests() const {
  std::lock_guard lock(m_state->mutex);
  // Returns a copy taken under the lock, so the caller can read it while the window keeps
  // recording.
  return m_state->requests;
}

}  // namespace pontiro
