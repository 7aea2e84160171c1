// Loading the language library, its fallbacks, and filling translated formats.
#include <gmock/gmock.h>

#include "outside/LanguageLibrary.h"
#include "platform/headless/HeadlessMachine.h"
#include "support/FakeLanguageLibrary.h"

namespace pontiro {
namespace {

// The language library is looked for in the folder of kModule, which is kFolder.
constexpr const char16_t* kFolder = u"C:\\Pontiro\\";
constexpr const char16_t* kModule = u"C:\\Pontiro\\Pontiro.exe";

class LanguageLibraryTest : public ::testing::Test {
 protected:
  // The folder must exist before FakeLanguageLibrary::Install can place a library in it.
  LanguageLibraryTest() { machine.files.CreateDirectories(u"C:\\Pontiro"); }
  HeadlessMachine machine;
  HeadlessLibraries libraries{machine.files};
  LanguageLibrary language{libraries};
};

TEST_F(LanguageLibraryTest, MissingLibraryKeepsEnglishAndNamesNoLanguage) {
  // With no library at all, all five bits are set (0x11111), and text comes back untranslated.
  EXPECT_EQ(language.OpenLanguageLibrary(kModule), 0x11111u);
  EXPECT_EQ(language.TranslateText("Connect"), "Connect");
  EXPECT_EQ(language.GetLanguageName(), std::nullopt);
  EXPECT_FALSE(language.IsJapanese());
  // Exactly one load is tried, and only in the module's own folder.
  EXPECT_THAT(libraries.Loads(), ::testing::ElementsAre(u"C:\\Pontiro\\KvMultiLang.dll"));
}

TEST_F(LanguageLibraryTest, MissingEntryPointsAreReportedAsBitsAndFallBack) {
  FakeLanguageLibrary::Install(libraries, machine.files, kFolder, "Japanese", {{"Connect", "\x90\xda\x91\xb1"}},
                               {"KvTranslateStrF", "KvGetLangPathName"});
  // With two entry points absent, two bits are set (0x10010). Translation and the language name
  // then fall back as if no library were there.
  EXPECT_EQ(language.OpenLanguageLibrary(kModule), 0x10010u);
  EXPECT_EQ(language.TranslateText("Connect"), "Connect");
  EXPECT_EQ(language.GetLanguageName(), std::nullopt);
}

TEST_F(LanguageLibraryTest, TranslatesThroughTheLibrary) {
  FakeLanguageLibrary::Install(libraries, machine.files, kFolder, "Japanese", {{"Connect", "\x90\xda\x91\xb1"}});
  EXPECT_EQ(language.OpenLanguageLibrary(kModule), 0u);
  // Translated text comes back byte for byte in the library's code page; text the library does not
  // know is returned as given.
  EXPECT_EQ(language.TranslateText("Connect"), "\x90\xda\x91\xb1");
  EXPECT_EQ(language.TranslateText("Unknown text"), "Unknown text");
}

TEST_F(LanguageLibraryTest, JapaneseIsRecognisedInAnyLetterCaseOnly) {
  struct Case {
    std::optional<std::string> name;
    bool japanese;
  };
  // The name must match "Japanese" in full, ignoring letter case only, and a library that gives no
  // name is never Japanese.
  const Case cases[] = {{"Japanese", true}, {"JAPANESE", true}, {"japanese", true},
                        {"Japanese2", false}, {"English", false}, {std::nullopt, false}};
  for (const Case& c : cases) {
    FakeLanguageLibrary::Install(libraries, machine.files, kFolder, c.name, {});
    // Each case uses a new object, so it reads the library installed just before it.
    LanguageLibrary fresh(libraries);
    fresh.OpenLanguageLibrary(kModule);
    EXPECT_EQ(fresh.IsJapanese(), c.japanese) << c.name.value_or("(none)");
  }
}

// "%s" and "%d" are filled from the arguments in order. Once the arguments run out, placeholders
// stay as written, and "%" before a space or at the end is kept.
TEST(FormatTextTest, FillsPlaceholdersInOrderAndKeepsEverythingElse) {
  struct Case {
    const char* format;
    std::vector<std::string_view> arguments;
    const char* expected;
  };
  const Case cases[] = {
      {"Change incoming folder: %s", {"C:\\x\\"}, "Change incoming folder: C:\\x\\"},
      {"%s of %d", {"a", "2"}, "a of 2"},
      {"100% sure %s", {"x"}, "100% sure x"},
      {"%s %s %n %x", {"only"}, "only %s %n %x"},
      {"ends with %", {}, "ends with %"},
  };
  for (const Case& c : cases) {
    std::string result;
    // The initializer list is built to match each case's argument count; the cases use at most
    // two.
    switch (c.arguments.size()) {
      case 0: result = FormatText(c.format, {}); break;
      case 1: result = FormatText(c.format, {c.arguments[0]}); break;
      default: result = FormatText(c.format, {c.arguments[0], c.arguments[1]}); break;
    }
    EXPECT_EQ(result, c.expected) << c.format;
  }
}

}  // namespace
}  // namespace pontiro
