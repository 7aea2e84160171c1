#include <gtest/gtest.h>

#include "peers/BatchText.h"
#include "peers/CommandRunnerLink.h"
#include "support/FakeCommandRunner.h"
#include "support/ProgramTest.h"

namespace pontiro {
namespace {

TEST(BatchTextTest, EveryTextReachesTheProgramLiterally) {
  struct Case {
    std::string text;
    std::optional<std::string> escaped;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"", ""},
           {"bob_pn", "bob_pn"},
           {"\\\\PC-2\\tnSecurFolder$", "\\\\PC-2\\tnSecurFolder$"},
           {"tn47Qe!Kub@82#19$Wor*pp", "tn47Qe^!Kub@82#19$Wor*pp"},
           {"50%", "50%%"},
           {"%PATH%", "%%PATH%%"},
           {"a&b", "a^&b"},
           {"a|b<c>d", "a^|b^<c^>d"},
           {"x^y", "x^^y"},
           {"(p)", "^(p^)"},
           {"two words", "^\"two words^\""},
           {"tab\there", "^\"tab\there^\""},
           {"say \"hi\"", "^\"say \\^\"hi\\^\"^\""},
           {"back\\", "back\\"},                      // no quotes, so a backslash stands as it is
           {"a b\\", "^\"a b\\\\^\""},                // doubled before the closing quote
           {"a\\\"b", "^\"a\\\\\\^\"b^\""},           // a\"b: the backslash doubled, the quote escaped
           {"& echo pwned", "^\"^& echo pwned^\""},
           {"line\nbreak", std::nullopt},
           {"cr\r", std::nullopt},
           {std::string("nul\0x", 5), std::nullopt},
           {"eof\x1A", std::nullopt},
       }) {
    EXPECT_EQ(EscapeForBatch(c.text), c.escaped) << c.text;
  }
}

TEST(BatchTextTest, TheThreeLinesCarryTargetPasswordAndUserAndTheLastHasNoLineEnd) {
  EXPECT_EQ(OpenFolderBatch("\\\\PC-2\\tnSecurFolder$", "bob_pn", "p&w %x%"),
            "net use \\\\PC-2\\tnSecurFolder$ /delete\n"
            "net use \\\\PC-2\\tnSecurFolder$ ^\"p^&w %%x%%^\" /USER:bob_pn\n"
            "explorer \\\\PC-2\\tnSecurFolder$");
  EXPECT_EQ(OpenFolderBatch("\\\\PC-2\\tnSecurFolder$", "", ""),
            "net use \\\\PC-2\\tnSecurFolder$ /delete\n"
            "net use \\\\PC-2\\tnSecurFolder$  /USER:\n"
            "explorer \\\\PC-2\\tnSecurFolder$");
  EXPECT_EQ(OpenFolderBatch("\\\\PC-2\\tnSecurFolder$", "bob\r\nexplorer c:\\_pn", "pw"), std::nullopt);
}

class CommandRunnerLinkTest : public ProgramTest {
 protected:
  const std::u16string kBatch = std::u16string(kFolder) + u"or.bat";
  CommandRunnerLink& Link() { return program().frmPCList().Runner(); }
};

TEST_F(CommandRunnerLinkTest, TheRunnerRunsAPrivateBatchAndItIsGoneWhenTheAnswerComes) {
  Start();
  FakeCommandRunner runner(machine, process, kBatch);
  EXPECT_TRUE(Link().RunViaCommandRunner("\\\\PC-1\\tnSharedFolder$", "tnNetUser", "pw&1"));
  ASSERT_EQ(runner.Requests().size(), 1u);
  EXPECT_EQ(runner.Requests()[0].lParam, 21251);
  EXPECT_EQ(runner.Requests()[0].batch,
            "net use \\\\PC-1\\tnSharedFolder$ /delete\r\n"
            "net use \\\\PC-1\\tnSharedFolder$ pw^&1 /USER:tnNetUser\r\n"
            "explorer \\\\PC-1\\tnSharedFolder$");
  EXPECT_TRUE(runner.Requests()[0].privateFile);
  EXPECT_FALSE(machine.files.FileExists(kBatch));
  const SentMessage& sent = process.ui.Sent().back();
  EXPECT_EQ(sent.msg, 2025u);
  EXPECT_EQ(sent.wParam, 14389u);
}

TEST_F(CommandRunnerLinkTest, NothingIsSentForABatchThatWasNotWrittenOrCannotBeCarried) {
  Start();
  FakeCommandRunner runner(machine, process, kBatch);
  machine.files.SetReadOnly(kFolder, true);
  EXPECT_FALSE(Link().RunViaCommandRunner("\\\\PC-1\\tnSharedFolder$", "tnNetUser", "pw"));
  machine.files.SetReadOnly(kFolder, false);
  EXPECT_FALSE(Link().RunViaCommandRunner("\\\\PC-1\\tnSharedFolder$", "u\n", "pw"));
  EXPECT_TRUE(runner.Requests().empty());
  EXPECT_FALSE(machine.files.FileExists(kBatch));
}

TEST_F(CommandRunnerLinkTest, WithoutARunnerNoPasswordReachesTheDiskAndAnOldBatchGoes) {
  Start();
  machine.files.WriteFile(kBatch, "old");
  EXPECT_FALSE(Link().RunViaCommandRunner("\\\\PC-1\\tnSharedFolder$", "tnNetUser", "pw"));
  EXPECT_FALSE(machine.files.FileExists(kBatch));
  EXPECT_TRUE(process.ui.Sent().empty() || process.ui.Sent().back().msg != 2025u);
}

TEST_F(CommandRunnerLinkTest, AtExitTheRunnerHearsTheProgramEndsAndTheBatchGoes) {
  Start();
  auto runner = std::make_unique<FakeCommandRunner>(machine, process, kBatch);
  machine.files.WriteFile(kBatch, "left by a run cut short");
  Exit();
  ASSERT_EQ(runner->Requests().size(), 1u);
  EXPECT_EQ(runner->Requests()[0].lParam, 259);
  EXPECT_EQ(runner->Requests()[0].batch, "left by a run cut short");  // still there when it is told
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
