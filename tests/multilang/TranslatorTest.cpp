/*
 * Tests LoadTranslator through a fake file reader. The fixture records every path asked for and
 * serves contents from m_files, so the test can check which files were read and which problems
 * were reported. A language's file is looked for as Lang\<name>.lng under the program folder.
 */
#include "Translator.h"

#include <gtest/gtest.h>

#include <map>

namespace kvmultilang {
namespace {

class TranslatorTest : public testing::Test {
 protected:
  Translator Load(std::string_view language) {
    return LoadTranslator(language, "C:\\Apps\\Pontiro\\", [this](const std::string& path) {
      m_reads.push_back(path);
      const auto file = m_files.find(path);
      return file == m_files.end() ? std::nullopt : std::optional<std::string>(file->second);
    }, m_problems);
  }

  std::map<std::string, std::string> m_files{
      {"C:\\Apps\\Pontiro\\Lang\\Japanese.lng", "Connect\t\x90\xDA\x91\xB1\nbroken line\n"}};
  std::vector<std::string> m_reads;
  std::vector<std::string> m_problems;
};

TEST_F(TranslatorTest, EnglishIsBuiltInAndGivesTextsBackUnchanged) {
  const auto translator = Load("English");
  const char* text = "Connect";

  // EXPECT_EQ compares pointers here: English hands back the very text passed in, and no file is
  // read.
  EXPECT_EQ(translator.Translate(text), text);
  EXPECT_STREQ(translator.LanguageName(), "English");
  EXPECT_EQ(translator.DataPath(), nullptr);
  EXPECT_TRUE(m_reads.empty());
}

TEST_F(TranslatorTest, LanguageFromItsDataFile) {
  const auto translator = Load("Japanese");
  const char* unknown = "Something new";

  EXPECT_STREQ(translator.Translate("Connect"), "\x90\xDA\x91\xB1");
  // An unknown text likewise comes back as the same pointer, and null passes through. The broken
  // second line is reported with the file's path in front, but it does not stop the load.
  EXPECT_EQ(translator.Translate(unknown), unknown);
  EXPECT_EQ(translator.Translate(nullptr), nullptr);
  EXPECT_STREQ(translator.LanguageName(), "Japanese");
  EXPECT_STREQ(translator.DataPath(), "C:\\Apps\\Pontiro\\Lang\\Japanese.lng");
  EXPECT_EQ(m_problems, std::vector<std::string>{
                            "C:\\Apps\\Pontiro\\Lang\\Japanese.lng: line 2: no tab between the English text and its translation"});
}

TEST_F(TranslatorTest, LanguageWithoutDataFileFallsBackToEnglish) {
  const auto translator = Load("German");

  EXPECT_STREQ(translator.Translate("Connect"), "Connect");
  EXPECT_STREQ(translator.LanguageName(), "English");
  EXPECT_EQ(translator.DataPath(), nullptr);
  EXPECT_EQ(m_problems, std::vector<std::string>{"C:\\Apps\\Pontiro\\Lang\\German.lng: cannot be read; English is used"});
}

}  // namespace
}  // namespace kvmultilang
