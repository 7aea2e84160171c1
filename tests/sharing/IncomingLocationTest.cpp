/*
 * Tests the menu command that moves the incoming folder's base location: a scripted shell
 * folder-browse dialog supplies the choice, and the program must store it in `incomingBase`, write
 * it to the configuration as an `IncomingFolder` line, show it in the Change menu caption and
 * share the folder below it as `tnSharedFolder$`. Each test starts the program itself, and the
 * configuration written before an `Exit` is what the next `Start` reads. Cancelled choices, a
 * read-only configuration folder and names the ANSI code page cannot hold leave the configuration
 * and the caption as they were. Opening the folder creates it and hands it to the shell.
 */
#include <gtest/gtest.h>

#include "app/TfrmMain.h"
#include "sharing/IncomingLocation.h"
#include "support/ProgramTest.h"
#include "support/FakeLanguageLibrary.h"

namespace pontiro {
namespace {

class IncomingLocationTest : public ProgramTest {
 protected:
  void Choose(const char* item) { frmMain().FindMenuItem(item)->Click(); }
  // The Change item's caption carries the current location, so it shows whether a change took
  // effect.
  std::string ChangeCaption() { return frmMain().FindMenuItem("Changeincomingfolder1")->Caption(); }
};

TEST_F(IncomingLocationTest, AChosenFolderIsKeptCaptionedAndSharedAsTheOrdinaryFolder) {
  // The cases run in order against one machine: the second case's `before` is the first case's
  // `chosen`, because the first case's exit left that choice in the configuration.
  struct Case {
    std::string before;  // the location at start, from the last change
    std::string chosen;
    std::string folderPath;
  };
  // A drive root ends in "\", so the incoming folder's path has two backslashes in a row.
  for (const Case& c : {Case{U8(kFolder), "D:\\Shared", "D:\\Shared\\PontiroIncoming"},
                        Case{"D:\\Shared", "E:\\", "E:\\\\PontiroIncoming"}}) {
    machine.files.CreateDirectories(W(c.chosen));
    Start();
    // The dialog is scripted with three items, the middle one without a path, and returns `chosen`
    // as the selection.
    process.shell.ScriptBrowse({std::u16string(u"C:\\"), std::nullopt, W(c.chosen)}, W(c.chosen));
    Choose("Changeincomingfolder1");

    const HeadlessShell::Browse& browse = process.shell.Browses().back();
    EXPECT_EQ(browse.title, "Select Working Directory!");
    EXPECT_EQ(browse.owner, frmMain().Handle());
    // The dialog opens on the location in use before the change.
    EXPECT_EQ(browse.initialSelection, W(c.before));
    EXPECT_EQ(browse.statusTexts, (std::vector<std::u16string>{u"C:\\", W(c.chosen)}));  // items without a path show none

    EXPECT_EQ(frmMain().incomingBase, W(c.chosen));
    EXPECT_NE(ReadConfig().find("IncomingFolder=" + c.chosen + "\r\n"), std::string::npos);
    EXPECT_EQ(ChangeCaption(), "Change incoming folder: " + c.chosen);
    EXPECT_TRUE(machine.files.DirectoryExists(W(c.folderPath)));
    // Nothing was shared before: the last exit withdrew the earlier change's share.
    EXPECT_EQ(Journal("RemoveSharedFolder").back(), "RemoveSharedFolder(\"tnSharedFolder$\") = 2310");
    EXPECT_EQ(lab->LocalShares(), (std::map<std::string, std::string>{{"tnSharedFolder$", c.folderPath}}));
    // The change only shares the folder: it adds no user and grants no right.
    EXPECT_TRUE(Journal("AddUser").empty());
    EXPECT_TRUE(Journal("AddAccessRight").empty());
    Exit();
    // Exit withdraws the share, which is why the next case starts with nothing shared.
    EXPECT_TRUE(lab->LocalShares().empty());
  }
}

TEST_F(IncomingLocationTest, ACancelledOrPathlessChoiceChangesNothing) {
  Start();
  const std::string config = ReadConfig();
  // No items and an empty selection stand for a cancelled choice or one that has no path.
  process.shell.ScriptBrowse({}, u"");
  Choose("Changeincomingfolder1");
  EXPECT_EQ(process.shell.Browses().size(), 1u);
  EXPECT_EQ(frmMain().incomingBase, kFolder);
  EXPECT_EQ(ReadConfig(), config);
  EXPECT_EQ(ChangeCaption(), "Change incoming folder: " + U8(kFolder));
  // The lab journal holds nothing beyond the start's network calls, so a cancelled choice reaches
  // no sharing call.
  EXPECT_TRUE(lab->Journal().size() == Journal("GetConnectedNicCount").size() + Journal("DeleteIP").size());
}

TEST_F(IncomingLocationTest, TheCaptionAfterAChangeIsNotTranslated) {
  // The fake language library maps the caption's format to "J-Change %s", and %s takes the
  // location.
  FakeLanguageLibrary::Install(process.libraries, machine.files, kFolder, "Japanese",
                               {{"Change incoming folder: %s", "J-Change %s"}});
  Start();
  EXPECT_EQ(ChangeCaption(), "J-Change " + U8(kFolder));
  machine.files.CreateDirectories(u"D:\\In");
  process.shell.ScriptBrowse({}, u"D:\\In");
  Choose("Changeincomingfolder1");
  EXPECT_EQ(ChangeCaption(), "Change incoming folder: D:\\In");
  Exit();
  Start();  // the next start reads the new folder and translates again
  EXPECT_EQ(ChangeCaption(), "J-Change D:\\In");
}

TEST_F(IncomingLocationTest, ARefusedConfigurationWriteIsShownAndEndsTheChange) {
  Start();
  machine.files.CreateDirectories(u"D:\\In");
  // A read-only program folder makes the configuration write fail.
  machine.files.SetReadOnly(kFolder, true);
  process.shell.ScriptBrowse({}, u"D:\\In");
  // This change goes through the tray icon: a right-button-up callback opens the popup menu, and
  // the next menu is scripted to pick the Change item under Incoming folder.
  process.ui.ChooseFromNextMenu({"Incoming folder", "Change incoming folder: " + U8(kFolder)});
  SendToMain(TrayIcon::kCallbackMessage, 0, kWmRButtonUp);
  ASSERT_EQ(process.messageBoxes.Shown().size(), 1u);
  EXPECT_EQ(process.messageBoxes.Shown()[0].text, "Unable to write to " + U8(kConfigPath));
  EXPECT_EQ(frmMain().incomingBase, u"D:\\In");  // taken before the write
  // The caption keeps the old location because the change ended at the failed write.
  EXPECT_EQ(ChangeCaption(), "Change incoming folder: " + U8(kFolder));
  EXPECT_TRUE(Journal("ShareFolder").empty());
  machine.files.SetReadOnly(kFolder, false);
}

TEST_F(IncomingLocationTest, AFolderTheConfigurationCannotNameIsRefusedWithItsName) {
  Start();  // a Western system: its ANSI code page has no kanji
  const std::string config = ReadConfig();
  machine.files.CreateDirectories(u"D:\\\u8CC7\u6599");
  process.shell.ScriptBrowse({}, u"D:\\\u8CC7\u6599");
  Choose("Changeincomingfolder1");
  ASSERT_EQ(process.messageBoxes.Shown().size(), 1u);
  // The message shows each character the code page cannot hold as "?".
  EXPECT_EQ(process.messageBoxes.Shown()[0].text,
            "The folder \"D:\\??\" cannot be the incoming folder: its name holds characters that the configuration "
            "file cannot keep.");
  EXPECT_EQ(frmMain().incomingBase, std::u16string(kFolder));
  EXPECT_EQ(ReadConfig(), config);
  EXPECT_TRUE(Journal("ShareFolder").empty());

  // The same name is the system's own under the Japanese code page.
  machine.text.UseJapanese();
  process.shell.ScriptBrowse({}, u"D:\\\u8CC7\u6599");
  Choose("Changeincomingfolder1");
  EXPECT_EQ(frmMain().incomingBase, u"D:\\\u8CC7\u6599");
  // Under the Japanese code page the configuration keeps the name as that code page's bytes.
  EXPECT_NE(ReadConfig().find("IncomingFolder=D:\\\x8E\x91\x97\xBF\r\n"), std::string::npos);
  EXPECT_EQ(lab->LocalShares(), (std::map<std::string, std::string>{{"tnSharedFolder$", "D:\\\u8CC7\u6599\\PontiroIncoming"}}));
}

TEST_F(IncomingLocationTest, OpenCreatesTheFolderAndShowsIt) {
  Start();
  // The folder opened is the configured location plus PontiroIncoming. It does not exist before
  // the command.
  const std::u16string folder = std::u16string(kFolder) + u"\\PontiroIncoming";
  EXPECT_FALSE(machine.files.DirectoryExists(folder));
  Choose("Openincomingfolder1");
  EXPECT_TRUE(machine.files.DirectoryExists(folder));
  ASSERT_EQ(process.shell.Executions().size(), 1u);
  EXPECT_EQ(process.shell.Executions()[0].file, folder);
  EXPECT_EQ(process.shell.Executions()[0].verb, "");
  EXPECT_EQ(process.shell.Executions()[0].owner, frmMain().Handle());
}

}  // namespace
}  // namespace pontiro
