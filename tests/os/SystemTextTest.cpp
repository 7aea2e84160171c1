#include <gtest/gtest.h>

#include "os/Text.h"
#include "platform/headless/HeadlessSystemText.h"

namespace pontiro {
namespace {

// Each row: a text and its exact form in the code pages of a Western and of a Japanese system.
struct Row {
  const char* what;
  std::u16string wide;
  std::optional<std::string> western;   // 1252
  std::optional<std::string> japanese;  // 932
};

const Row kRows[] = {
    {"ASCII", u"C:\\In\\a b.txt", "C:\\In\\a b.txt", "C:\\In\\a b.txt"},
    {"euro sign", u"\u20ACuro.txt", "\x80uro.txt", std::nullopt},
    {"accented letters", u"p\u00E4ssw\u00F6rd", "p\xE4ssw\xF6rd", std::nullopt},
    {"kanji", u"C:\\\u5171\u6709", std::nullopt, "C:\\\x8B\xA4\x97\x4C"},
    // Trail bytes that are ASCII "|", "\" and "^" in the Japanese form.
    {"katakana with special trail bytes", u"\u30DD\u30BD\u30BF", std::nullopt, "\x83\x7C\x83\x5C\x83\x5E"},
    // A best fit would make it "\": it has no form in 1252, and its own in 932.
    {"full-width backslash", u"..\uFF3C..\uFF3Cx", std::nullopt, "..\x81\x5F..\x81\x5Fx"},
};

TEST(SystemTextTest, ConvertsExactlyBothWaysInTheWesternAndTheJapaneseCodePage) {
  for (const Row& row : kRows) {
    for (const bool japanese : {false, true}) {
      HeadlessSystemText text;
      if (japanese) text.UseJapanese();
      const std::optional<std::string>& ansi = japanese ? row.japanese : row.western;
      EXPECT_EQ(text.ToAnsi(row.wide), ansi) << row.what << (japanese ? " in 932" : " in 1252");
      if (ansi) EXPECT_EQ(text.FromAnsi(*ansi), row.wide) << row.what << (japanese ? " in 932" : " in 1252");
    }
  }
}

TEST(SystemTextTest, TheOemCodePageIsTheConsolesOwn) {
  HeadlessSystemText text;
  EXPECT_EQ(text.AnsiCodePage(), 1252u);
  EXPECT_EQ(text.OemCodePage(), 437u);
  EXPECT_EQ(text.ToOem(u"p\u00E4ss"), std::string("p\x84ss"));  // 0xE4 in the ANSI page
  EXPECT_EQ(text.ToOem(u"\u20AC"), std::nullopt);
  text.UseJapanese();
  EXPECT_EQ(text.OemCodePage(), 932u);
  EXPECT_EQ(text.ToOem(u"\u30DD"), std::string("\x83\x7C"));
}

TEST(SystemTextTest, ShownTextMarksOnlyTheCharactersTheCodePageLacks) {
  HeadlessSystemText text;
  EXPECT_EQ(AnsiForDisplay(text, u"C:\\\u5171\u6709\\\u20AC"), "C:\\??\\\x80");
  // A character outside the basic plane is one character, one mark.
  EXPECT_EQ(AnsiForDisplay(text, u"a\U0001F600b"), "a?b");
  // Bytes the code page leaves undefined still come in as a character each.
  text.UseJapanese();
  EXPECT_EQ(text.FromAnsi("a\x81"), u"a\uFFFD");
}

TEST(SystemTextTest, LogEscapingShowsEveryCharacterThatCouldForgeOrHide) {
  EXPECT_EQ(EscapedForLog(u"a:b"), "a:b");
  EXPECT_EQ(EscapedForLog(u"..\\x\r\n\u30DD"), "..\\u005Cx\\u000D\\u000A\\u30DD");
  EXPECT_EQ(EscapedForLog(std::u16string(70, u'x')), std::string(64, 'x') + "... (70 characters)");
}

}  // namespace
}  // namespace pontiro
