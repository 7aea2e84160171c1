#include "CommandRunner.h"

#include "KvCmdRunnerProtocol.h"

namespace kvcmd {
namespace {

// Deletes a file when the scope ends, on every way out.
class FileRemoval {
 public:
  FileRemoval(RunnerSystem& system, std::wstring path) : m_system(system), m_path(std::move(path)) {}
  ~FileRemoval() { m_system.DeleteFile(m_path); }
  FileRemoval(const FileRemoval&) = delete;
  FileRemoval& operator=(const FileRemoval&) = delete;

 private:
  RunnerSystem& m_system;
  const std::wstring m_path;
};

}  // namespace

Request DecodeRequest(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  if (msg != kMessage || wParam != kMessageKey) return Request::None;
  if (lParam == kRunBatch) return Request::RunBatch;
  if (lParam == kProgramEnds) return Request::ProgramEnds;
  return Request::None;
}

std::wstring FolderOf(std::wstring_view path) {
  const size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring_view::npos ? std::wstring() : std::wstring(path.substr(0, slash + 1));
}

std::optional<std::wstring> BatchCommandLine(std::wstring_view interpreter, std::wstring_view batch) {
  if (batch.find_first_of(L"%\"") != std::wstring_view::npos) return std::nullopt;
  std::wstring line = L"\"";
  line += interpreter;
  // The interpreter takes away the outer pair of quotes and runs what stands between.
  line += L"\" /d /v:off /c \"\"";
  line += batch;
  line += L"\"\"";
  return line;
}

CommandRunner::CommandRunner(RunnerSystem& system, std::wstring folder, std::wstring interpreter)
    : m_system(system), m_folder(std::move(folder)), m_interpreter(std::move(interpreter)) {}

bool CommandRunner::Start() { return m_system.TakeMutex(kSessionMutex); }

intptr_t CommandRunner::HandleMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam, bool& handled) {
  const Request request = DecodeRequest(msg, wParam, lParam);
  handled = request != Request::None;
  switch (request) {
    case Request::None:
      return 0;
    case Request::ProgramEnds:
      // The program is going: nothing of its last request is kept; the runner stays for the
      // program's next start.
      m_lastExitCode = 0;
      return kDone;
    case Request::RunBatch: {
      std::wstring batch = m_folder;
      for (const char* c = kBatchName; *c; ++c) batch += static_cast<wchar_t>(*c);
      if (m_folder.empty() || !m_system.FileExists(batch)) return kNoBatch;
      const std::optional<std::wstring> copy = m_system.MakePrivateCopy(batch);
      if (!copy) return kFailed;
      // The copy carries the password: it goes when the batch ends, however it ends.
      const FileRemoval removal(m_system, *copy);
      const std::optional<std::wstring> line = BatchCommandLine(m_interpreter, *copy);
      if (!line) return kFailed;
      ++m_runs;
      // From the runner's folder, as before: the batch's commands are looked for there first.
      m_lastExitCode = m_system.RunAndWait(*line, m_folder);
      return m_lastExitCode == -1 ? kFailed : kDone;
    }
  }
  return 0;
}

}  // namespace kvcmd
