/*
 * Exercises the argument helpers: bounded reading of terminated strings, strict dotted-decimal
 * IPv4 parsing in narrow and UTF-16 form, contiguous subnet masks, formatting back to text, and
 * recognising UNC paths. Each test feeds chosen edge cases and checks either the accepted value or
 * the refusal.
 */
#include <gtest/gtest.h>

#include <string>

#include "real/Arguments.h"

namespace kvnet {
namespace {

// The limit counts the characters before the terminator. With "abc" and limit 3 the terminator
// sits at index 3, so the text passes. With "abcd" index 3 holds 'd', so it is refused. A null
// pointer is refused outright.
TEST(ArgumentsTest, BoundedTextNeedsATerminatorWithinTheLimit) {
  EXPECT_FALSE(BoundedText(static_cast<const char*>(nullptr), 10));
  EXPECT_EQ(BoundedText("", 0), std::string_view(""));
  EXPECT_EQ(BoundedText("abc", 3), std::string_view("abc"));
  EXPECT_FALSE(BoundedText("abcd", 3));
  // Reads no further than the limit: the guard after it is never touched.
  const char16_t unterminated[4] = {u'a', u'b', u'c', u'd'};
  EXPECT_FALSE(BoundedText(unterminated, 3));
  EXPECT_EQ(BoundedText(u"\\\\peer", kMaxPathChars), std::u16string_view(u"\\\\peer"));
}

TEST(ArgumentsTest, Ipv4AcceptsOnlyPlainDottedDecimal) {
  struct Case {
    const char* text;
    std::optional<uint32_t> value;
  };
  const Case cases[] = {
      {"192.168.123.77", 0xC0A87B4D}, {"0.0.0.0", 0}, {"255.255.255.255", 0xFFFFFFFF},
      {"10.0.0.1", 0x0A000001},        {"256.1.1.1", std::nullopt}, {"1.2.3", std::nullopt},
      {"1.2.3.4.5", std::nullopt},     {"1.2.3.", std::nullopt},    {".1.2.3", std::nullopt},
      {"01.2.3.4", std::nullopt},      {"1.2.3.4 ", std::nullopt},  {" 1.2.3.4", std::nullopt},
      {"1.2.-3.4", std::nullopt},      {"1.2.3.1000", std::nullopt}, {"a.b.c.d", std::nullopt},
      {"", std::nullopt},              {"1..2.3", std::nullopt},    {"0x1.2.3.4", std::nullopt},
  };
  for (const Case& c : cases) {
    // Each text is checked twice, narrow and widened char by char to UTF-16, so both overloads
    // must agree case for case.
    EXPECT_EQ(ParseIpv4(std::string_view(c.text)), c.value) << c.text;
    const std::string narrow(c.text);
    EXPECT_EQ(ParseIpv4(std::u16string(narrow.begin(), narrow.end())), c.value) << c.text;
  }
}

TEST(ArgumentsTest, MasksMustBeContiguous) {
  EXPECT_EQ(ParseMask("255.255.255.0"), 0xFFFFFF00u);
  EXPECT_EQ(ParseMask("255.255.255.255"), 0xFFFFFFFFu);
  EXPECT_EQ(ParseMask("0.0.0.0"), 0u);
  EXPECT_EQ(ParseMask("255.255.128.0"), 0xFFFF8000u);
  EXPECT_FALSE(ParseMask("255.0.255.0"));
  EXPECT_FALSE(ParseMask("0.255.255.255"));
  EXPECT_FALSE(ParseMask("255.255.255"));
}

TEST(ArgumentsTest, FormatsWhatItParses) {
  for (const char* text : {"192.168.123.3", "0.0.0.0", "255.255.255.255", "10.20.30.40"}) {
    // Round trip: formatting the parsed value must give back exactly the input text.
    EXPECT_EQ(FormatIpv4(*ParseIpv4(std::string_view(text))), text);
  }
}

TEST(ArgumentsTest, UncPathsStartWithTwoBackslashesAndAName) {
  EXPECT_TRUE(IsUncPath(u"\\\\192.168.123.3"));
  EXPECT_TRUE(IsUncPath(u"\\\\peer\\IPC$"));
  // Two backslashes alone are not enough; at least one name character must follow them.
  EXPECT_FALSE(IsUncPath(u"\\\\"));
  EXPECT_FALSE(IsUncPath(u"\\peer"));
  EXPECT_FALSE(IsUncPath(u"C:\\folder"));
  EXPECT_FALSE(IsUncPath(u""));
}

}  // namespace
}  // namespace kvnet
