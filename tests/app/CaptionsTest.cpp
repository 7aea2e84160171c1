// The tray menu's captions and the main window's character set in the user's language.
#include <gmock/gmock.h>

#include "support/FakeLanguageLibrary.h"
#include "support/ProgramTest.h"

namespace pontiro {
namespace {

// Each test builds the program through ProgramTest's process, machine, kFolder, Start, Exit and
// frmMain, so library files and settings placed before Start are what start-up reads.
class CaptionsTest : public ProgramTest {};

TEST_F(CaptionsTest, CharacterSetFollowsTheLanguageName) {
  struct Case {
    std::optional<std::string> name;
    bool installed;
    uint8_t charset;
  };
  // Only a language name equal to "Japanese", with any letter case, selects the Shift-JIS set. A
  // regional variant, a library that reports no name, and no library at all all fall back to the
  // default set.
  const Case cases[] = {{"JAPANESE", true, kShiftJisCharset}, {"Japanese", true, kShiftJisCharset},
                        {"English", true, kDefaultCharset},   {"Japanese (Kansai)", true, kDefaultCharset},
                        {std::nullopt, true, kDefaultCharset}, {std::nullopt, false, kDefaultCharset}};
  // Every case starts and exits the program, so each start reads the library state set up just
  // before it.
  for (const Case& c : cases) {
    if (c.installed)
      FakeLanguageLibrary::Install(process.libraries, machine.files, kFolder, c.name, {});
    else
      machine.files.DeleteFile(std::u16string(kFolder) + u"KvMultiLang.dll");
    Start();
    EXPECT_EQ(frmMain().GetFont().charset, c.charset) << c.name.value_or("(none)");
    // Font name and height are the same for every language; only the character set depends on it.
    EXPECT_EQ(frmMain().GetFont().name, "Arial");
    EXPECT_EQ(frmMain().GetFont().height, -12);
    Exit();
  }
}

TEST_F(CaptionsTest, MenuCaptionsAreTranslated) {
  FakeLanguageLibrary::Install(process.libraries, machine.files, kFolder, "Japanese",
                               {{"Connect", "J-Connect"},
                                {"Incoming folder", "J-Incoming"},
                                {"Enable incoming folder", "J-Enable"},
                                {"Open incoming folder", "J-Open"},
                                {"Change incoming folder: %s", "J-Change %s"},
                                {"Exit", "J-Exit"}});
  Start();
  // Menu items are looked up by component name, which differs from the caption. The change-folder
  // translation keeps its %s, which is filled with the incoming folder; that folder is kFolder
  // because no configuration names another one.
  const std::pair<const char*, std::string> expected[] = {
      {"Connect2", "J-Connect"}, {"Incomingfolder1", "J-Incoming"}, {"Enableincomingfolder1", "J-Enable"},
      {"Openincomingfolder1", "J-Open"}, {"Changeincomingfolder1", "J-Change " + U8(kFolder)}, {"Exit2", "J-Exit"}};
  for (const auto& [name, caption] : expected) EXPECT_EQ(frmMain().FindMenuItem(name)->Caption(), caption) << name;
}

TEST_F(CaptionsTest, AdministratorMessageIsTranslatedThenFilled) {
  // An empty group list gives a token with no administrator group, so start-up shows its refusal
  // message.
  process.system.tokenGroups = std::vector<SecurityId>{};
  FakeLanguageLibrary::Install(process.libraries, machine.files, kFolder, "Japanese",
                               {{"You must be an administrator to execute %s.", "[%s] admin only"}});
  Start();
  ASSERT_EQ(process.messageBoxes.Shown().size(), 1u);
  // The template is translated first and only then has %s replaced by the program title, so the
  // title itself is never looked up.
  EXPECT_EQ(process.messageBoxes.Shown()[0].text, "[KORVAT Pontiro] admin only");
}

}  // namespace
}  // namespace pontiro
