// The hand-over to the command runner: written for the runner's user, sent only to our own
// runner, waited for on a thread of its own within a limit, and the batch file gone after.
#include <gtest/gtest.h>

#include "os/Text.h"
#include "peers/BatchText.h"
#include "peers/CommandRunnerLink.h"
#include "platform/headless/HeadlessSystemText.h"
#include "support/FakeCommandRunner.h"
#include "support/ProgramTest.h"

namespace pontiro {
namespace {

constexpr const char* kTarget = "\\\\PC-1\\tnSharedFolder$";

class CommandRunnerLinkTest : public ProgramTest {
 protected:
  CommandRunnerLinkTest() { process.system.arguments = {"-DEBUG"}; }
  const std::u16string kBatch = std::u16string(kFolder) + u"or.bat";
  CommandRunnerLink& Link() { return program().frmPCList().Runner(); }
  static std::string BatchFor(const std::string& password) {
    return *OpenFolderBatch(HeadlessSystemText(), AsciiWide(kTarget), u"tnNetUser", AsciiWide(password));
  }
  // Hands the folder over and waits for the sender, then runs what it handed to the UI thread.
  bool HandOver(const std::string& password = "pw&1") {
    const bool handed = Link().RunViaCommandRunner(kTarget, BatchFor(password));
    Link().WaitUntilIdle();
    process.ui.ProcessPosted();
    return handed;
  }
  std::vector<SentMessage> SentToRunner() const {
    std::vector<SentMessage> sent;
    for (const SentMessage& message : process.ui.Sent())
      if (message.msg == 2025u) sent.push_back(message);
    return sent;
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const ShownMessage& shown : process.messageBoxes.Shown()) texts.push_back(shown.text);
    return texts;
  }
};

TEST_F(CommandRunnerLinkTest, TheRunnerGetsABatchOnlyItsUserAndOursCanReadWithinTheLimitAndItGoesAfter) {
  Start();
  FakeCommandRunner runner(machine, process, kFolder);
  EXPECT_TRUE(HandOver());
  const auto requests = runner.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].lParam, 21251);
  EXPECT_EQ(requests[0].batch,
            "net use \\\\PC-1\\tnSharedFolder$ /delete\r\n"
            "net use \\\\PC-1\\tnSharedFolder$ pw^&1 /USER:tnNetUser\r\n"
            "explorer \\\\PC-1\\tnSharedFolder$");
  // Private: the program's user owns it, and the runner's user, another one, may read it.
  EXPECT_TRUE(requests[0].privateFile);
  EXPECT_EQ(requests[0].readers, std::vector<SecurityId>{FakeCommandRunner::DesktopUser()});
  EXPECT_FALSE(machine.files.FileExists(kBatch));
  const auto sent = SentToRunner();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].wParam, 14389u);
  EXPECT_EQ(sent[0].limit, std::chrono::milliseconds(60000));  // a bounded send, never a plain one
  EXPECT_TRUE(Shown().empty());
}

TEST_F(CommandRunnerLinkTest, TheLimitIsASettingOfOneToSixHundredSeconds) {
  struct Case {
    const char* setting;
    int64_t limitMs;
  };
  for (const Case& c : std::initializer_list<Case>{
           {nullptr, 60000}, {"5", 5000}, {"600", 600000}, {"0", 60000}, {"601", 60000}, {"-3", 60000}, {"soon", 60000}}) {
    WriteConfig(c.setting ? std::vector<std::string>{"[SYSTEM]", std::string("RUNNER_WAIT_SECONDS=") + c.setting}
                          : std::vector<std::string>{});
    Start();
    FakeCommandRunner runner(machine, process, kFolder);
    ASSERT_TRUE(HandOver());
    ASSERT_FALSE(SentToRunner().empty());
    EXPECT_EQ(SentToRunner().back().limit, std::chrono::milliseconds(c.limitMs)) << (c.setting ? c.setting : "unset");
    Exit();
  }
}

TEST_F(CommandRunnerLinkTest, ARunnerThatHoldsItsAnswerLosesTheBatchAtTheLimitAndTheUserIsTold) {
  Start();
  FakeCommandRunner runner(machine, process, kFolder);
  runner.HoldAnswers(true);
  EXPECT_TRUE(HandOver());
  ASSERT_EQ(runner.Requests().size(), 1u);
  EXPECT_TRUE(runner.Requests()[0].batch.has_value());  // it lay there while the runner had the request
  EXPECT_FALSE(machine.files.FileExists(kBatch));
  EXPECT_EQ(Shown(), std::vector<std::string>{"The command runner did not finish opening " + std::string(kTarget) +
                                              " in time."});
  EXPECT_NE(ReadLog().find("Command runner gave no answer within 60 s"), std::string::npos) << ReadLog();
  EXPECT_EQ(ReadLog().find("pw&1"), std::string::npos);
}

TEST_F(CommandRunnerLinkTest, TheUserInterfaceThreadGoesOnWhileTheRunnerWorksAndHandOversFollowInTurn) {
  Start();
  FakeCommandRunner runner(machine, process, kFolder);
  runner.Pause();
  ASSERT_TRUE(Link().RunViaCommandRunner(kTarget, BatchFor("first")));
  runner.WaitForRequest(1);
  // The runner is inside the request, and the user-interface thread is free: it hands over the
  // next folder and runs its other work.
  ASSERT_TRUE(Link().RunViaCommandRunner(kTarget, BatchFor("second")));
  bool ran = false;
  process.ui.Post([&] { ran = true; });
  process.ui.ProcessPosted();
  EXPECT_TRUE(ran);
  EXPECT_EQ(runner.Requests().size(), 1u);  // the next one waits for the first answer
  runner.Release();
  Link().WaitUntilIdle();
  const auto requests = runner.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NE(requests[0].batch->find(" first "), std::string::npos);
  EXPECT_NE(requests[1].batch->find(" second "), std::string::npos);
  EXPECT_FALSE(machine.files.FileExists(kBatch));
}

TEST_F(CommandRunnerLinkTest, AtExitASendStillWaitingIsNotWaitedForAndTheBatchGoes) {
  Start();
  FakeCommandRunner runner(machine, process, kFolder);
  runner.Pause();
  ASSERT_TRUE(Link().RunViaCommandRunner(kTarget, BatchFor("pw")));
  runner.WaitForRequest(1);
  Exit();  // returns although the runner still holds the request
  EXPECT_FALSE(machine.files.FileExists(kBatch));
  const auto requests = runner.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].lParam, 259);
  runner.Release();
  // The sender, let go, touches nothing of the program's that is gone: no report reaches the user.
  EXPECT_TRUE(Shown().empty());
}

TEST_F(CommandRunnerLinkTest, AWindowOfTheRunnersClassAndTitleFromAnotherProgramGetsNothing) {
  struct Case {
    const char* name;
    WindowOwner owner;
    bool ours;
  };
  const std::u16string folder = kFolder;
  for (const Case& c : std::initializer_list<Case>{
           {"another folder's runner", {u"C:\\Users\\eve\\KvCmdRunner.exe", FakeCommandRunner::DesktopUser()}, false},
           {"another program of our folder", {folder + u"KvCmdRunner.exe.bak", FakeCommandRunner::DesktopUser()}, false},
           {"a folder named like ours", {u"C:\\Program Files\\Pontiro2\\KvCmdRunner.exe", FakeCommandRunner::DesktopUser()}, false},
           {"a program that cannot be named", {u"", FakeCommandRunner::DesktopUser()}, false},
           {"ours, spelt in another case", {u"c:\\PROGRAM FILES\\pontiro\\kvcmdrunner.EXE", FakeCommandRunner::DesktopUser()}, true},
       }) {
    Start();
    {
      FakeCommandRunner runner(machine, process, kFolder, c.owner);
      EXPECT_EQ(HandOver(), c.ours) << c.name;
      EXPECT_EQ(runner.Requests().size(), c.ours ? 1u : 0u) << c.name;
      Exit();
      // At exit, too, only our runner hears from the program.
      EXPECT_EQ(runner.Requests().size(), c.ours ? 2u : 0u) << c.name;
    }
    EXPECT_EQ(SentToRunner().size(), c.ours ? 2u : 0u) << c.name;
    EXPECT_EQ(ReadLog().find("Command runner refused") != std::string::npos, !c.ours) << c.name << "\n" << ReadLog();
    EXPECT_FALSE(machine.files.FileExists(kBatch)) << c.name;
    machine.files.DeleteFile(kLogPath);
  }
}

TEST_F(CommandRunnerLinkTest, WhenTheRunnersUserCannotBeReadNothingIsWrittenAndTheUserIsTold) {
  Start();
  FakeCommandRunner runner(machine, process, kFolder, {std::u16string(kFolder) + u"KvCmdRunner.exe", std::nullopt});
  EXPECT_FALSE(HandOver());
  EXPECT_TRUE(runner.Requests().empty());
  EXPECT_FALSE(machine.files.FileExists(kBatch));
  EXPECT_EQ(Shown(), std::vector<std::string>{std::string(kTarget) +
                                              " was not opened: the command runner's user could not be determined."});
}

TEST_F(CommandRunnerLinkTest, NothingIsSentForABatchThatWasNotWritten) {
  Start();
  FakeCommandRunner runner(machine, process, kFolder);
  machine.files.SetReadOnly(kFolder, true);
  EXPECT_TRUE(HandOver());  // handed to the sender, which cannot write it
  EXPECT_TRUE(runner.Requests().empty());
  EXPECT_FALSE(machine.files.FileExists(kBatch));
}

TEST_F(CommandRunnerLinkTest, WithoutARunnerNoPasswordReachesTheDiskAndAnOldBatchGoes) {
  Start();
  machine.files.WriteFile(kBatch, "old");
  EXPECT_FALSE(HandOver());
  EXPECT_FALSE(machine.files.FileExists(kBatch));
  EXPECT_TRUE(SentToRunner().empty());
}

TEST_F(CommandRunnerLinkTest, AtExitTheRunnerHearsTheProgramEndsAndTheBatchGoes) {
  Start();
  auto runner = std::make_unique<FakeCommandRunner>(machine, process, kFolder);
  machine.files.WriteFile(kBatch, "left by a run cut short");
  Exit();
  ASSERT_EQ(runner->Requests().size(), 1u);
  EXPECT_EQ(runner->Requests()[0].lParam, 259);
  EXPECT_EQ(runner->Requests()[0].batch, "left by a run cut short");  // still there when it is told
  EXPECT_EQ(SentToRunner().back().limit, std::chrono::milliseconds(2000));
  EXPECT_FALSE(machine.files.FileExists(kBatch));

  // Without a runner the batch file still goes.
  runner.reset();
  Start();
  machine.files.WriteFile(kBatch, "x");
  Exit();
  EXPECT_FALSE(machine.files.FileExists(kBatch));
}

}  // namespace
}  // namespace pontiro
