// The shipped Japanese data file: valid code page 932, exactly the UTF-8 source, and a
// translation for every English text the program shows.
#include <gtest/gtest.h>
#include <iconv.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "Catalog.h"
#include "Cp932.h"

namespace kvmultilang {
namespace {

std::string ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// The conversion in the other direction, through the C library's own tables.
std::optional<std::string> Cp932ToUtf8(const std::string& text) {
  iconv_t converter = iconv_open("UTF-8", "CP932");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    return std::nullopt;
  }
  std::string input = text;
  std::string output(text.size() * 3 + 16, '\0');
  char* in = input.data();
  char* out = output.data();
  std::size_t inLeft = input.size();
  std::size_t outLeft = output.size();
  const bool ok = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  if (!ok) {
    return std::nullopt;
  }
  output.resize(output.size() - outLeft);
  return output;
}

// Every text the program passes through the translation.
constexpr const char* kProgramTexts[] = {
    "Connect",
    "Incoming folder",
    "Enable incoming folder",
    "Disable incoming folder",
    "Open incoming folder",
    "Change incoming folder: %s",
    "Exit",
    "You must be an administrator to execute %s.",
    "Set IP address failed.",
    "There is no network media connected.",
    "Network media disconnected.",
    "Can't find unused IP Address.",
    "Ready for suspend.",
    "Ready for incoming.",
    "For Windows XP Home edition.",
    "Before enabling this function, please ensure that your Internet environment is safe.",
    "To proceed, please refer to the link below to enable file sharing or click \"Ok\" to continue.",
    "Setting your own ID and password while enabling the incoming folder function is strongly recommended.",
    "Failure to do so may cause your data in the incoming folder to be shared with any other unallowable user "
    "after connecting to a network.",
    "Use public account.",
    "Use my account.",
    "Username",
    "Password",
    "Steps of enabling file sharing.",
    "Ok",
    "Username or Password cannot be blank.",
    "The password is shorter than required. (The password could also be too long, be too recent in its change "
    "history, not have enough unique characters, or not meet another password policy requirement.)",
    "Searching",
    "Cancel",
    "Open",
    "Refresh",
    "Failure to Login PC: %s.",
    "Need login",
};

class JapaneseDataTest : public testing::Test {
 protected:
  std::string m_shipped = ReadFile(KVMULTILANG_JAPANESE);
};

TEST_F(JapaneseDataTest, IsCodePage932OfTheUtf8Source) {
  ASSERT_FALSE(m_shipped.empty()) << KVMULTILANG_JAPANESE;
  const auto bad = FindInvalidCp932Byte(m_shipped);
  EXPECT_FALSE(bad.has_value()) << "invalid byte at offset " << bad.value_or(0);
  EXPECT_EQ(Cp932ToUtf8(m_shipped), ReadFile(KVMULTILANG_JAPANESE_SOURCE));
}

TEST_F(JapaneseDataTest, TranslatesEveryTextOfTheProgramAndNothingElse) {
  std::vector<LineProblem> problems;
  const auto catalog = Catalog::Parse(m_shipped, problems);
  for (const auto& problem : problems) {
    ADD_FAILURE() << KVMULTILANG_JAPANESE << ": " << Describe(problem);
  }
  for (const char* english : kProgramTexts) {
    const char* japanese = catalog.Find(english);
    ASSERT_NE(japanese, nullptr) << "no translation of \"" << english << "\"";
    EXPECT_STRNE(japanese, english);
  }
  EXPECT_EQ(catalog.Size(), std::size(kProgramTexts)) << "the file translates texts the program never shows";
}

}  // namespace
}  // namespace kvmultilang
