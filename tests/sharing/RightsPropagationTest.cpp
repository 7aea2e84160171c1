/*
 * Tests `RightsPropagation` through the `RightsTest` fixture. One group covers the recursive grant
 * over the incoming folder's tree: the order in which objects are granted, which entries are
 * walked, and which are skipped and logged. Another covers the quiet-period timer, which folds a
 * burst of restarts into a single pass and logs how each pass thread is started and stopped. The
 * last checks the exit codes of the folder watcher. The checks go by what the lab records as
 * granted and by the program's log.
 */
#include <gtest/gtest.h>

#include "sharing/RightsTest.h"

namespace pontiro {
namespace {

using std::chrono::milliseconds;

// Worked case: a.txt, then b, then b's file, inner and deep.txt, then hidden and readonly. These
// two folders are granted themselves, but their contents are not, because their attributes hold
// more than the directory bit.
TEST_F(RightsTest, GrantsPreOrderAndKeepsOutOfFoldersWithMoreThanTheDirectoryBit) {
  machine.files.CreateDirectories(W(In("b\\inner")));
  machine.files.WriteFile(W(In("b\\inner\\deep.txt")), "x");
  machine.files.WriteFile(W(In("b\\file.txt")), "x");
  machine.files.WriteFile(W(In("a.txt")), "x");
  machine.files.CreateDirectories(W(In("hidden\\secret")));
  machine.files.WriteFile(W(In("hidden\\secret.txt")), "x");
  machine.files.SetAttributes(W(In("hidden")), kAttributeDirectory | kAttributeHidden);
  machine.files.CreateDirectories(W(In("readonly")));
  machine.files.WriteFile(W(In("readonly\\r.txt")), "x");
  machine.files.SetAttributes(W(In("readonly")), kAttributeDirectory | kAttributeReadOnly);

  EXPECT_TRUE(rights->GrantRightsRecursive(rights->WatchPath(), u"tnNetUser"));

  // Each folder before its contents; the doubled backslash stays as the path was given.
  EXPECT_EQ(Granted(), (std::vector<std::string>{In("a.txt"), In("b"), In("b\\file.txt"), In("b\\inner"),
                                                 In("b\\inner\\deep.txt"), In("hidden"), In("readonly")}));
  for (const std::string& path : Granted())
    EXPECT_EQ(lab->RightHolders(path, labnet::kFileObject), (std::set<std::string>{"tnNetUser"})) << path;
  // A file inside the hidden folder gets no right holder, which shows the walk never entered it.
  EXPECT_TRUE(lab->RightHolders(In("hidden\\secret.txt"), labnet::kFileObject).empty());
  // The incoming folder itself is not the pass's: the switch gives it its right.
  EXPECT_TRUE(lab->RightHolders(kIncoming, labnet::kFileObject).empty());
  // The log names each granted path, deep ones included, on a line ending in CR LF.
  EXPECT_NE(ReadLog().find(In("b\\inner\\deep.txt") + "\r\n"), std::string::npos);
}

TEST_F(RightsTest, EachListedNameIsGrantedByItsRealNameAndNothingOutsideTheFolderOrBehindALink) {
  // Whoever writes into the folder chooses these names. Real ones, in any script:
  machine.files.CreateDirectories(W(In("..\uFF3C..\uFF3Cx")));
  machine.files.WriteFile(W(In("..\uFF3C..\uFF3Cx\\in.txt")), "x");
  machine.files.CreateDirectories(W(In("\u8CC7\u6599")));
  machine.files.WriteFile(W(In("\u8CC7\u6599\\memo.txt")), "x");
  machine.files.WriteFile(W(In("\u20ACuro.txt")), "x");
  // A junction, with something behind it that lives elsewhere.
  machine.files.CreateDirectories(W(In("link")));
  machine.files.WriteFile(W(In("link\\elsewhere.txt")), "x");
  // The reparse-point bit marks a link. The folder is skipped and logged, and nothing behind it is
  // granted. file-link.txt is likewise never granted.
  machine.files.SetAttributes(W(In("link")), kAttributeDirectory | kAttributeReparsePoint);
  machine.files.WriteFile(W(In("file-link.txt")), "x");
  machine.files.SetAttributes(W(In("file-link.txt")), kAttributeArchive | kAttributeReparsePoint);
  // Names no path can reach, as a faulty or hostile file system driver could list them.
  const std::u16string folder = W(kIncoming);
  for (const char16_t* name : {u"..", u".", u"a:b", u"c/d", u"..\\..\\Windows", u""})
    machine.files.AddListedEntry(folder, {name, kAttributeDirectory});

  EXPECT_TRUE(rights->GrantRightsRecursive(rights->WatchPath(), u"tnNetUser"));

  EXPECT_EQ(Granted(), (std::vector<std::string>{In("..\uFF3C..\uFF3Cx"), In("..\uFF3C..\uFF3Cx\\in.txt"),
                                                 In("\u20ACuro.txt"), In("\u8CC7\u6599"),
                                                 In("\u8CC7\u6599\\memo.txt")}));
  for (const char* skipped : {"a:b", "c/d", "..\\u005C..\\u005CWindows"})
    EXPECT_NE(ReadLog().find("Skipped, not a plain name: " + std::string(skipped) + "\r\n"), std::string::npos) << skipped;
  EXPECT_NE(ReadLog().find("Skipped, a link: " + In("link") + "\r\n"), std::string::npos);
}

TEST_F(RightsTest, AFolderThatCannotBeListedIsSkipped) {
  // A folder that cannot be listed still counts as success, with nothing granted.
  EXPECT_TRUE(rights->GrantRightsRecursive(u"C:\\nowhere\\", u"tnNetUser"));
  EXPECT_TRUE(Granted().empty());
}

// Worked timing: the restarts come at 0, 300, 600, 900 and 1200 ms, so the pass starts 500 ms
// after the last one, at 1700 ms. After the loop the clock reads 1500 ms, at 1699 ms nothing has
// started, and at 1700 ms the pass starts.
TEST_F(RightsTest, OnePassStartsFiveHundredMillisecondsAfterTheLastOfABurst) {
  machine.files.WriteFile(W(In("a.txt")), "x");
  const int64_t start = machine.clock.NowMs();
  // Restarts every 300 ms postpone the pass until they stop.
  for (int i = 0; i < 5; ++i) {
    rights->RestartQuietPeriod();
    process.ui.Advance(milliseconds(300));
    // Each restart lands before 500 ms have passed, so no pass is held yet.
    EXPECT_FALSE(rights->ChangeSecurityHeld()) << i;
  }
  process.ui.Advance(milliseconds(199));
  EXPECT_FALSE(rights->ChangeSecurityHeld());
  process.ui.Advance(milliseconds(1));
  EXPECT_TRUE(rights->ChangeSecurityHeld());
  EXPECT_EQ(machine.clock.NowMs() - start, 4 * 300 + 500);
  EXPECT_FALSE(rights->QuietTimer().Enabled());  // one shot
  rights->ChangeSecurityEnded().wait();
  EXPECT_EQ(Granted(), (std::vector<std::string>{In("a.txt")}));
  // Another 5000 ms starts no new pass, since the timer fires once per restart.
  process.ui.Advance(milliseconds(5000));
  EXPECT_EQ(Granted().size(), 1u);
  EXPECT_EQ(PassLines(), (std::vector<std::string>{"CreateThread g_hdChangeSecurity"}));
  EXPECT_NE(ReadLog().find("Set right to " + std::string(kIncoming) + "\\ with user tnNetUser"), std::string::npos);

  // From the second pass on, the stop line comes first, also when the last pass has ended.
  rights->RestartQuietPeriod();
  process.ui.Advance(milliseconds(500));
  rights->ChangeSecurityEnded().wait();
  EXPECT_EQ(PassLines(), (std::vector<std::string>{"CreateThread g_hdChangeSecurity",
                                                   "TerminateThread g_hdChangeSecurity",
                                                   "CreateThread g_hdChangeSecurity"}));
  EXPECT_EQ(Granted().size(), 2u);
}

TEST_F(RightsTest, TheWatcherEndsWithItsCodeWhenItHasNothingToWatch) {
  // An empty path returns `kNoFolder` without logging a Hooking line. A missing folder is logged
  // as Hooking first and then returns `kNoNotification`.
  EXPECT_EQ(rights->FolderWatchThread(u"", {}), RightsPropagation::kNoFolder);
  EXPECT_EQ(rights->FolderWatchThread(u"C:\\gone\\", {}), RightsPropagation::kNoNotification);
  EXPECT_NE(ReadLog().find("Hooking C:\\gone\\"), std::string::npos);
  EXPECT_EQ(ReadLog().find("Hooking \r\n"), std::string::npos);
}

}  // namespace
}  // namespace pontiro
