#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "CommandRunner.h"
#include "KvCmdRunnerProtocol.h"

namespace kvcmd {
namespace {

// The session as the runner sees it: named mutexes, files, and the processes it starts.
struct FakeSession {
  std::set<std::wstring> mutexes;
  std::set<std::wstring> files;
  struct Run {
    std::wstring commandLine;
    std::wstring folder;
  };
  std::vector<Run> runs;
  int exitCode = 0;
  // Where private copies go, and whether one can be made.
  std::wstring temporaryFolder = L"C:\\Users\\bob & co\\AppData\\Local\\Temp\\";
  bool copiesFail = false;
  int copies = 0;
  std::map<std::wstring, std::wstring> copiedFrom;  // copy -> original, while the copy exists
  // Runs while the batch runs: the program deleting its batch file, say.
  std::function<void()> duringRun;
};

class FakeSystem : public RunnerSystem {
 public:
  explicit FakeSystem(FakeSession& session) : m_session(session) {}
  ~FakeSystem() override {
    if (!m_held.empty()) m_session.mutexes.erase(m_held);
  }
  bool TakeMutex(const std::wstring& name) override {
    if (!m_session.mutexes.insert(name).second) return false;
    m_held = name;
    return true;
  }
  bool FileExists(const std::wstring& path) override { return m_session.files.contains(path); }
  std::optional<std::wstring> MakePrivateCopy(const std::wstring& path) override {
    if (m_session.copiesFail || !m_session.files.contains(path)) return std::nullopt;
    const std::wstring copy = m_session.temporaryFolder + L"copy" + std::to_wstring(++m_session.copies) + L".bat";
    m_session.files.insert(copy);
    m_session.copiedFrom[copy] = path;
    return copy;
  }
  void DeleteFile(const std::wstring& path) override {
    m_session.files.erase(path);
    m_session.copiedFrom.erase(path);
  }
  int RunAndWait(const std::wstring& commandLine, const std::wstring& folder) override {
    m_session.runs.push_back({commandLine, folder});
    if (m_session.duringRun) m_session.duringRun();
    return m_session.exitCode;
  }

 private:
  FakeSession& m_session;
  std::wstring m_held;
};

constexpr const wchar_t* kFolder = L"C:\\Program Files\\Pon%PATH%tiro & co\\";
constexpr const wchar_t* kCmd = L"C:\\Windows\\system32\\cmd.exe";

TEST(CommandRunnerTest, OnlyTheAgreedMessageWithItsKeyIsARequest) {
  struct Case {
    uint32_t msg;
    uintptr_t wParam;
    intptr_t lParam;
    Request request;
  };
  for (const Case& c : std::initializer_list<Case>{
           {2025, 14389, 21251, Request::RunBatch},
           {2025, 14389, 259, Request::ProgramEnds},
           {2025, 14389, 0, Request::None},
           {2025, 14388, 21251, Request::None},
           {2024, 14389, 21251, Request::None},
           {0x0010, 14389, 259, Request::None},  // WM_CLOSE with the same parameters
       }) {
    EXPECT_EQ(DecodeRequest(c.msg, c.wParam, c.lParam), c.request) << c.msg << " " << c.wParam << " " << c.lParam;
  }
}

TEST(CommandRunnerTest, TheCopysPathIsQuotedForTheInterpreterAndOneItWouldExpandIsRefused) {
  EXPECT_EQ(FolderOf(L"C:\\Program Files\\Pontiro\\KvCmdRunner.exe"), L"C:\\Program Files\\Pontiro\\");
  EXPECT_EQ(FolderOf(L"KvCmdRunner.exe"), L"");
  struct Case {
    const wchar_t* batch;
    std::optional<std::wstring> line;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"C:\\Users\\bob\\Temp\\k.bat", L"\"C:\\Windows\\system32\\cmd.exe\" /d /v:off /c \"\"C:\\Users\\bob\\Temp\\k.bat\"\""},
           {L"C:\\Users\\a&b (x)^!\\k.bat", L"\"C:\\Windows\\system32\\cmd.exe\" /d /v:off /c \"\"C:\\Users\\a&b (x)^!\\k.bat\"\""},
           {L"C:\\Users\\50%PATH%\\k.bat", std::nullopt},
           {L"C:\\Users\\\"\\k.bat", std::nullopt},
       }) {
    EXPECT_EQ(BatchCommandLine(kCmd, c.batch), c.line) << c.batch;
  }
}

TEST(CommandRunnerTest, TheRunnerRunsAPrivateCopyFromItsFolderAndTheCopyGoesWhateverTheOutcome) {
  FakeSession session;
  FakeSystem system(session);
  CommandRunner runner(system, kFolder, kCmd);
  ASSERT_TRUE(runner.Start());
  const std::wstring batch = std::wstring(kFolder) + L"or.bat";
  bool handled = false;
  // No batch file: nothing runs.
  EXPECT_EQ(runner.HandleMessage(kMessage, kMessageKey, kRunBatch, handled), CommandRunner::kNoBatch);
  EXPECT_TRUE(handled);
  EXPECT_TRUE(session.runs.empty());

  session.files.insert(batch);
  session.exitCode = 2;
  // The program deletes its batch file while the batch runs (its wait ran out): the copy runs on.
  session.duringRun = [&] {
    session.files.erase(batch);
    EXPECT_EQ(session.copiedFrom.size(), 1u);
  };
  EXPECT_EQ(runner.HandleMessage(kMessage, kMessageKey, kRunBatch, handled), CommandRunner::kDone);
  ASSERT_EQ(session.runs.size(), 1u);
  const std::wstring copy = session.temporaryFolder + L"copy1.bat";
  EXPECT_EQ(session.runs[0].commandLine, BatchCommandLine(kCmd, copy));
  EXPECT_EQ(session.runs[0].folder, kFolder);  // the batch's commands are looked for beside the runner
  EXPECT_EQ(runner.LastExitCode(), 2);
  EXPECT_TRUE(session.copiedFrom.empty());  // the copy is gone when the answer comes
  session.duringRun = nullptr;

  session.files.insert(batch);
  session.exitCode = -1;  // could not be started
  EXPECT_EQ(runner.HandleMessage(kMessage, kMessageKey, kRunBatch, handled), CommandRunner::kFailed);
  EXPECT_TRUE(session.copiedFrom.empty());

  // No private copy, or one at a path the interpreter would expand: nothing runs.
  session.copiesFail = true;
  EXPECT_EQ(runner.HandleMessage(kMessage, kMessageKey, kRunBatch, handled), CommandRunner::kFailed);
  session.copiesFail = false;
  session.temporaryFolder = L"C:\\Users\\100%\\Temp\\";
  EXPECT_EQ(runner.HandleMessage(kMessage, kMessageKey, kRunBatch, handled), CommandRunner::kFailed);
  EXPECT_TRUE(session.copiedFrom.empty());
  EXPECT_EQ(session.runs.size(), 2u);
  session.temporaryFolder = L"C:\\Temp\\";

  // The program ends: the runner forgets its last result, runs nothing and goes on.
  EXPECT_EQ(runner.HandleMessage(kMessage, kMessageKey, kProgramEnds, handled), CommandRunner::kDone);
  EXPECT_TRUE(handled);
  EXPECT_EQ(runner.LastExitCode(), 0);
  EXPECT_EQ(runner.Runs(), 2);
  session.exitCode = 0;
  EXPECT_EQ(runner.HandleMessage(kMessage, kMessageKey, kRunBatch, handled), CommandRunner::kDone);
  EXPECT_EQ(runner.Runs(), 3);

  runner.HandleMessage(0x0010, 0, 0, handled);
  EXPECT_FALSE(handled);  // left to the window's default handling
}

TEST(CommandRunnerTest, ASecondRunnerInTheSessionEndsAtOnceAndAThirdStartsOnceTheFirstIsGone) {
  FakeSession session;
  {
    FakeSystem first(session);
    CommandRunner runner(first, kFolder, kCmd);
    ASSERT_TRUE(runner.Start());
    EXPECT_TRUE(session.mutexes.contains(L"Local\\KORVAT_CmdRunner_Real"));
    FakeSystem second(session);
    EXPECT_FALSE(CommandRunner(second, kFolder, kCmd).Start());
  }
  FakeSystem third(session);
  EXPECT_TRUE(CommandRunner(third, kFolder, kCmd).Start());
}

}  // namespace
}  // namespace kvcmd
