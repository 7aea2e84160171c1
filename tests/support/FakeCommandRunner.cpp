#include "support/FakeCommandRunner.h"

#include "KvCmdRunnerProtocol.h"

namespace pontiro {

FakeCommandRunner::FakeCommandRunner(HeadlessMachine& machine, HeadlessProcess& process, std::u16string batchPath)
    : m_machine(machine), m_process(process), m_batchPath(std::move(batchPath)) {
  m_window = process.ui.AddForeignWindow(kvcmd::kWindowClass, kvcmd::kWindowTitle,
                                         [this](uint32_t msg, uintptr_t wParam, intptr_t lParam) -> intptr_t {
                                           if (msg != kvcmd::kMessage || wParam != kvcmd::kMessageKey) return 0;
                                           m_requests.push_back({lParam, m_machine.files.ReadFile(m_batchPath),
                                                                 m_machine.files.IsPrivate(m_batchPath)});
                                           return 0;
                                         });
}

FakeCommandRunner::~FakeCommandRunner() { m_process.ui.RemoveForeignWindow(m_window); }

}  // namespace pontiro
