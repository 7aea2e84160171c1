#include "support/FakeCommandRunner.h"

#include "KvCmdRunnerProtocol.h"
#include "os/Text.h"

namespace pontiro {

WindowOwner FakeCommandRunner::OwnRunner(const std::u16string& programFolder) {
  return {programFolder + AsciiWide(kvcmd::kRunnerName), DesktopUser()};
}

FakeCommandRunner::FakeCommandRunner(HeadlessMachine& machine, HeadlessProcess& process, std::u16string programFolder)
    : FakeCommandRunner(machine, process, programFolder, OwnRunner(programFolder)) {}

FakeCommandRunner::FakeCommandRunner(HeadlessMachine& machine, HeadlessProcess& process, std::u16string programFolder,
                                     WindowOwner owner)
    : m_machine(machine), m_process(process), m_batchPath(programFolder + AsciiWide(kvcmd::kBatchName)) {
  m_window = process.ui.AddForeignWindow(
      kvcmd::kWindowClass, kvcmd::kWindowTitle,
      [this](uint32_t msg, uintptr_t wParam, intptr_t lParam) { return Handle(msg, wParam, lParam); },
      std::move(owner));
}

FakeCommandRunner::~FakeCommandRunner() { m_process.ui.RemoveForeignWindow(m_window); }

std::optional<intptr_t> FakeCommandRunner::Handle(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  if (msg != kvcmd::kMessage || wParam != kvcmd::kMessageKey) return 0;
  std::unique_lock lock(m_mutex);
  m_requests.push_back({lParam, m_machine.files.ReadFile(m_batchPath), m_machine.files.IsPrivate(m_batchPath),
                        m_machine.files.PrivateReaders(m_batchPath)});
  m_changed.notify_all();
  if (lParam != kvcmd::kRunBatch) return 0;
  if (m_paused) m_changed.wait(lock, [this] { return m_released; });
  if (m_hold) return std::nullopt;
  return 0;
}

void FakeCommandRunner::WaitForRequest(size_t count) {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [&] { return m_requests.size() >= count; });
}

void FakeCommandRunner::Release() {
  std::lock_guard lock(m_mutex);
  m_released = true;
  m_changed.notify_all();
}

std::vector<FakeCommandRunner::Request> FakeCommandRunner::Requests() const {
  std::lock_guard lock(m_mutex);
  return m_requests;
}

}  // namespace pontiro
