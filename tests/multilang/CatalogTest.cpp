/*
 * Tests Catalog::Parse, which reads lines of English text and translation separated by a tab into
 * a lookup, and FormatConversions, which is used to compare the printf conversions on the two
 * sides. A broken line becomes a LineProblem, which Describe turns into a message carrying its
 * line number. The broken line is left out, and the lines around it are still taken. Texts are
 * kept byte for byte, and Find matches the English exactly.
 */
#include "Catalog.h"

#include <gtest/gtest.h>

#include "FormatConversions.h"

namespace kvmultilang {
namespace {

struct BrokenLineCase {
  const char* name;
  const char* line;
  const char* message;
};

class CatalogBrokenLineTest : public testing::TestWithParam<BrokenLineCase> {};

TEST_P(CatalogBrokenLineTest, IsReportedWithItsLineAndLeftOut) {
  const auto& c = GetParam();
  std::vector<LineProblem> problems;
  const auto catalog = Catalog::Parse(std::string("Exit\tE\n# note\n") + c.line + "\nOpen\tO\n", problems);

  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(Describe(problems[0]), std::string("line 3: ") + c.message);
  EXPECT_EQ(catalog.Size(), 2u);
  EXPECT_STREQ(catalog.Find("Open"), "O");
}

// Offsets in the code page messages count from 1 within the translation. In LeadByteWithoutTrail
// the lead byte with no trail byte is the translation's second byte, hence byte 2.
INSTANTIATE_TEST_SUITE_P(
    Lines, CatalogBrokenLineTest,
    testing::Values(
        BrokenLineCase{"NoTab", "Connect  C", "no tab between the English text and its translation"},
        BrokenLineCase{"EmptyEnglish", "\tC", "empty English text"},
        BrokenLineCase{"EmptyTranslation", "Connect\t", "empty translation of \"Connect\""},
        BrokenLineCase{"TwoTabs", "Connect\tC\tD", "more than one tab; a text cannot contain a tab"},
        BrokenLineCase{"LeadByteWithoutTrail", "Connect\tC\x82", "translation is not code page 932 text at byte 2"},
        BrokenLineCase{"UnassignedByte", "Connect\t\xFD", "translation is not code page 932 text at byte 1"},
        BrokenLineCase{"ConversionLost", "Failure to Login PC: %s.\tPC",
                       "format conversions differ: English has %s, translation has none"},
        BrokenLineCase{"ConversionChanged", "Change: %s\t%d", "format conversions differ: English has %s, translation has %d"},
        BrokenLineCase{"Duplicate", "Exit\tX", "\"Exit\" is already translated on line 1"}),
    [](const testing::TestParamInfo<BrokenLineCase>& info) { return info.param.name; });

TEST(CatalogTest, TakesTextsByteForByte) {
  std::vector<LineProblem> problems;
  // "表" is 0x95 0x5C in code page 932: its second byte is a backslash, which must survive.
  const auto catalog = Catalog::Parse(
      "# comment\r\n\r\nConnect\t\x90\xDA\x91\xB1\r\nShow\t\x95\x5C\x8E\xA6\nUsername\t \xB6\xC5 \n"
      "Save %d%% of %s\t%d%%\x81\x40%s",
      problems);

  // Carriage returns, blank lines and a last line with no newline are all accepted. Spaces around
  // a translation are kept, and Find is sensitive to case and to trailing spaces.
  EXPECT_TRUE(problems.empty());
  EXPECT_STREQ(catalog.Find("Connect"), "\x90\xDA\x91\xB1");
  EXPECT_STREQ(catalog.Find("Show"), "\x95\x5C\x8E\xA6");
  EXPECT_STREQ(catalog.Find("Username"), " \xB6\xC5 ");
  EXPECT_STREQ(catalog.Find("Save %d%% of %s"), "%d%%\x81\x40%s");
  EXPECT_EQ(catalog.Find("connect"), nullptr);
  EXPECT_EQ(catalog.Find("Connect "), nullptr);
}

TEST(CatalogTest, EmptyFileGivesEmptyCatalog) {
  std::vector<LineProblem> problems;
  EXPECT_EQ(Catalog::Parse("", problems).Size(), 0u);
  EXPECT_EQ(Catalog::Parse("\n\n#\n", problems).Size(), 0u);
  EXPECT_TRUE(problems.empty());
}

TEST(FormatConversionsTest, ListsConversionsAsWritten) {
  using V = std::vector<std::string>;
  EXPECT_EQ(FormatConversions("Change incoming folder: %s"), V{"%s"});
  // Flags and length modifiers stay part of the conversion as written, and %% is not listed.
  EXPECT_EQ(FormatConversions("%-5d of %lu, 100%%"), (V{"%-5d", "%lu"}));
  // A lone % at the end is still listed as a conversion of its own.
  EXPECT_EQ(FormatConversions("ends with %"), V{"%"});
  EXPECT_EQ(FormatConversions("no conversions"), V{});
}

}  // namespace
}  // namespace kvmultilang
