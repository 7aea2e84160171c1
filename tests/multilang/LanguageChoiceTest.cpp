/*
 * Tests ChooseLanguage, which picks a language name from an optional setting and the user's UI
 * language identifier, and adds any setting it rejects to a list of problems. Each ChoiceCase
 * gives the setting, the identifier, the expected name, and whether exactly one problem is
 * expected.
 */
#include "LanguageChoice.h"

#include <gtest/gtest.h>

namespace kvmultilang {
namespace {

struct ChoiceCase {
  const char* name;
  const char* forced;
  std::uint16_t uiLanguage;
  const char* expected;
  bool reported;
};

class LanguageChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoiceTest, SettingWinsOverTheUsersLanguage) {
  const auto& c = GetParam();
  std::vector<std::string> problems;
  // A usable setting wins whatever the UI language is. A rejected setting is reported, and the
  // choice falls back to the UI language: Japanese for a Japanese one, English for any other.
  EXPECT_EQ(ChooseLanguage(c.forced, c.uiLanguage, problems), c.expected) << "setting \"" << c.forced << "\"";
  EXPECT_EQ(problems.size(), c.reported ? 1u : 0u);
}

// The 0x0811 case shares its low ten bits, the primary language in the Windows LANGID layout, with
// kJapan's 0x0411.
constexpr std::uint16_t kJapan = 0x0411;
constexpr std::uint16_t kUnitedStates = 0x0409;
constexpr std::uint16_t kGermany = 0x0407;

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoiceTest,
    testing::Values(ChoiceCase{"UserJapanese", "", kJapan, "Japanese", false},
                    ChoiceCase{"UserEnglish", "", kUnitedStates, "English", false},
                    ChoiceCase{"UserGerman", "", kGermany, "English", false},
                    // Only the primary language counts, whatever the sublanguage.
                    ChoiceCase{"UserJapaneseOtherSublanguage", "", 0x0811, "Japanese", false},
                    ChoiceCase{"ForcedJapanese", "Japanese", kUnitedStates, "Japanese", false},
                    ChoiceCase{"ForcedJapaneseAnyCaseTrimmed", " jAPANESE ", kUnitedStates, "Japanese", false},
                    ChoiceCase{"ForcedEnglish", "english", kJapan, "English", false},
                    ChoiceCase{"ForcedOtherLanguage", "German", kJapan, "German", false},
                    ChoiceCase{"PathInSettingIgnored", "..\\..\\Windows\\x", kJapan, "Japanese", true},
                    ChoiceCase{"FileNameInSettingIgnored", "Japanese.lng", kUnitedStates, "English", true},
                    ChoiceCase{"OverlongSettingIgnored", "Averyveryveryveryverylonglanguagename", kUnitedStates, "English", true}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kvmultilang
