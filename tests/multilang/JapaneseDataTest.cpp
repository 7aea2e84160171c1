// The shipped Japanese data file: valid code page 932, exactly the UTF-8 source, and a
// translation for every English text the program shows.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "Catalog.h"
#include "Cp932.h"
#include "support/Cp932Text.h"

namespace kvmultilang {
namespace {

// Reads the whole file as raw bytes with no newline translation, so code page 932 bytes and CRLFs
// arrive unchanged. A file that cannot be opened yields an empty string.
std::string ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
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
    "A user name or password cannot begin with \"/\" or be \"*\".",
    "The user name or password holds a character that the command prompt of this computer cannot take, so the "
    "folder was not opened.",
    "The command runner did not finish opening %s in time.",
    "%s was not opened: the command runner's user could not be determined.",
    "No computer found.",
    "Computers found: %d.",
    "%s answered, but refused the logon: %s.",
    "%s answered, but did not tell its computer name.",
    "%s answered, but its name is not a valid computer name.",
    "%s answered with this PC's own computer name.",
    "%s answered with a name the hosts file already gives to a computer.",
    "%s answered, but shares no folder.",
    "%s answered, but its folders could not be checked: %s.",
    "1 address gave no answer.",
    "%d addresses gave no answer.",
    "This PC has no address on the link network.",
    "The search was cancelled after %d of %d addresses.",
    "Press Refresh to search again.",
    "Check the cable, then choose Connect again.",
    "Check the cable and that Pontiro runs on the other PC.",
    "The two PCs must use the same account.",
    "Switch the incoming folder on over there.",
    "Give that PC a computer name of letters, digits, - and _ only.",
    "Give the two PCs different computer names.",
    "Give that PC a computer name the hosts file does not use.",
    "error %d",
    "access denied",
    "the network path was not found",
    "the network name was not found",
    "already connected with another account",
    "the network is not present",
    "no logon server is available",
    "wrong user name or password",
    "the account's restrictions refuse the logon",
    "the password has expired",
    "the account is disabled",
    "the account may not log on over the network",
    "the account is locked out",
    "Need login",
};

class JapaneseDataTest : public testing::Test {
 protected:
  // Read afresh for every test, since gtest constructs a new fixture for each one.
  std::string m_shipped = ReadFile(KVMULTILANG_JAPANESE);
};

TEST_F(JapaneseDataTest, IsCodePage932OfTheUtf8Source) {
  // Asserted first, because a missing or unreadable file reads as empty and would otherwise pass
  // the byte check below.
  ASSERT_FALSE(m_shipped.empty()) << KVMULTILANG_JAPANESE;
  const auto bad = FindInvalidCp932Byte(m_shipped);
  // value_or(0) only feeds the failure message; has_value is what decides the check.
  EXPECT_FALSE(bad.has_value()) << "invalid byte at offset " << bad.value_or(0);
  // Converting the shipped bytes back to UTF-8 must reproduce the source file byte for byte, so
  // the two files have to change together: an edit to only one of them fails here.
  EXPECT_EQ(pontiro::Cp932ToUtf8(m_shipped), ReadFile(KVMULTILANG_JAPANESE_SOURCE));
}

TEST_F(JapaneseDataTest, TranslatesEveryTextOfTheProgramAndNothingElse) {
  std::vector<LineProblem> problems;
  const auto catalog = Catalog::Parse(m_shipped, problems);
  // Each parse problem is added as a failure without stopping the test, so every broken line of
  // the file is listed in a single run.
  for (const auto& problem : problems) {
    ADD_FAILURE() << KVMULTILANG_JAPANESE << ": " << Describe(problem);
  }
  // Find compares exact bytes, so each entry here must match the program's text exactly, including
  // its format conversions and punctuation.
  for (const char* english : kProgramTexts) {
    const char* japanese = catalog.Find(english);
    // The ASSERT stops at the first missing text. EXPECT_STRNE then rejects a translation that was
    // left identical to its English.
    ASSERT_NE(japanese, nullptr) << "no translation of \"" << english << "\"";
    EXPECT_STRNE(japanese, english);
  }
  // Every listed text was found above, so an equal count leaves no room for other entries,
  // provided kProgramTexts holds no text twice.
  EXPECT_EQ(catalog.Size(), std::size(kProgramTexts)) << "the file translates texts the program never shows";
}

}  // namespace
}  // namespace kvmultilang
