#include <gtest/gtest.h>

#include "peers/BatchText.h"

namespace pontiro {
namespace {

TEST(BatchTextTest, EveryTextReachesTheProgramLiterally) {
  struct Case {
    std::string text;
    std::optional<std::string> escaped;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"", ""},
           {"bob_pn", "bob_pn"},
           {"\\\\PC-2\\tnSecurFolder$", "\\\\PC-2\\tnSecurFolder$"},
           {"tn47Qe!Kub@82#19$Wor*pp", "tn47Qe^!Kub@82#19$Wor*pp"},
           {"50%", "50%%"},
           {"%PATH%", "%%PATH%%"},
           {"a&b", "a^&b"},
           {"a|b<c>d", "a^|b^<c^>d"},
           {"x^y", "x^^y"},
           {"(p)", "^(p^)"},
           {"two words", "^\"two words^\""},
           {"tab\there", "^\"tab\there^\""},
           {"say \"hi\"", "^\"say \\^\"hi\\^\"^\""},
           {"back\\", "back\\"},                      // no quotes, so a backslash stands as it is
           {"a b\\", "^\"a b\\\\^\""},                // doubled before the closing quote
           {"a\\\"b", "^\"a\\\\\\^\"b^\""},           // a\"b: the backslash doubled, the quote escaped
           {"& echo pwned", "^\"^& echo pwned^\""},
           {"line\nbreak", std::nullopt},
           {"cr\r", std::nullopt},
           {std::string("nul\0x", 5), std::nullopt},
           {"eof\x1A", std::nullopt},
       }) {
    EXPECT_EQ(EscapeForBatch(c.text), c.escaped) << c.text;
  }
}

TEST(BatchTextTest, TheThreeLinesCarryTargetPasswordAndUserAndTheLastHasNoLineEnd) {
  EXPECT_EQ(OpenFolderBatch("\\\\PC-2\\tnSecurFolder$", "bob_pn", "p&w %x%"),
            "net use \\\\PC-2\\tnSecurFolder$ /delete\n"
            "net use \\\\PC-2\\tnSecurFolder$ ^\"p^&w %%x%%^\" /USER:bob_pn\n"
            "explorer \\\\PC-2\\tnSecurFolder$");
  EXPECT_EQ(OpenFolderBatch("\\\\PC-2\\tnSecurFolder$", "", ""),
            "net use \\\\PC-2\\tnSecurFolder$ /delete\n"
            "net use \\\\PC-2\\tnSecurFolder$  /USER:\n"
            "explorer \\\\PC-2\\tnSecurFolder$");
  EXPECT_EQ(OpenFolderBatch("\\\\PC-2\\tnSecurFolder$", "bob\r\nexplorer c:\\_pn", "pw"), std::nullopt);
}

}  // namespace
}  // namespace pontiro
