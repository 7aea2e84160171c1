#include <gtest/gtest.h>

#include "lab/Utf16.h"
#include "peers/BatchText.h"
#include "platform/headless/HeadlessSystemText.h"

namespace pontiro {
namespace {

TEST(BatchTextTest, EveryTextReachesTheProgramLiterally) {
  struct Case {
    std::u16string text;
    std::optional<std::u16string> escaped;
  };
  for (const Case& c : std::initializer_list<Case>{
           {u"", u""},
           {u"bob_pn", u"bob_pn"},
           {u"\\\\PC-2\\tnSecurFolder$", u"\\\\PC-2\\tnSecurFolder$"},
           {u"tn47Qe!Kub@82#19$Wor*pp", u"tn47Qe^!Kub@82#19$Wor*pp"},
           {u"50%", u"50%%"},
           {u"%PATH%", u"%%PATH%%"},
           {u"a&b", u"a^&b"},
           {u"a|b<c>d", u"a^|b^<c^>d"},
           {u"x^y", u"x^^y"},
           {u"(p)", u"^(p^)"},
           {u"two words", u"^\"two words^\""},
           {u"tab\there", u"^\"tab\there^\""},
           {u"say \"hi\"", u"^\"say \\^\"hi\\^\"^\""},
           {u"back\\", u"back\\"},                      // no quotes, so a backslash stands as it is
           {u"a b\\", u"^\"a b\\\\^\""},                // doubled before the closing quote
           {u"a\\\"b", u"^\"a\\\\\\^\"b^\""},           // a\"b: the backslash doubled, the quote escaped
           {u"& echo pwned", u"^\"^& echo pwned^\""},
           // Characters, not bytes: nothing is put inside a character or doubled with half of it.
           {u"\u30DDcalc", u"\u30DDcalc"},
           {u"\u30BF&calc", u"\u30BF^&calc"},
           {u"my \u8868", u"^\"my \u8868^\""},
           {u"a\U0001F600|", u"a\U0001F600^|"},
           {u"line\nbreak", std::nullopt},
           {u"cr\r", std::nullopt},
           {std::u16string(u"nul\0x", 5), std::nullopt},
           {u"eof\x1A", std::nullopt},
       }) {
    EXPECT_EQ(EscapeForBatch(c.text), c.escaped) << labnet::ToUtf8(c.text.c_str());
  }
}

TEST(BatchTextTest, TheThreeLinesCarryTargetPasswordAndUserAndTheLastHasNoLineEnd) {
  const HeadlessSystemText text;
  EXPECT_EQ(OpenFolderBatch(text, u"\\\\PC-2\\tnSecurFolder$", u"bob_pn", u"p&w %x%"),
            "net use \\\\PC-2\\tnSecurFolder$ /delete\n"
            "net use \\\\PC-2\\tnSecurFolder$ ^\"p^&w %%x%%^\" /USER:bob_pn\n"
            "explorer \\\\PC-2\\tnSecurFolder$");
  EXPECT_EQ(OpenFolderBatch(text, u"\\\\PC-2\\tnSecurFolder$", u"", u""),
            "net use \\\\PC-2\\tnSecurFolder$ /delete\n"
            "net use \\\\PC-2\\tnSecurFolder$  /USER:\n"
            "explorer \\\\PC-2\\tnSecurFolder$");
  EXPECT_EQ(OpenFolderBatch(text, u"\\\\PC-2\\tnSecurFolder$", u"bob\r\nexplorer c:\\_pn", u"pw"), std::nullopt);
}

// The batch file is in the console's code page, each double-byte character whole (the second
// bytes of these are "|", "^" and "\"), and no text becomes a switch of "net" or its prompt.
TEST(BatchTextTest, TheBatchIsInTheConsolesCodePageAndNetGetsNoOption) {
  struct Case {
    bool japanese;
    std::u16string user;
    std::u16string password;
    std::optional<std::string> logon;  // what follows "net use T " on the second line, in the OEM code page
  };
  for (const Case& c : std::initializer_list<Case>{
           {true, u"\u30E6\u30FC\u30B6\u30FC_pn", u"\u30DDcalc", "\x83\x7C" "calc /USER:\x83\x86\x81[\x83U\x81[_pn"},
           {true, u"u", u"\u30BF&calc", "\x83\x5E^&calc /USER:u"},
           {true, u"u", u"my \u8868", "^\"my \x95\x5C^\" /USER:u"},
           {true, u"u", u"\u8868\"", "^\"\x95\x5C\\^\"^\" /USER:u"},  // the trail byte is no backslash to double
           {true, u"u", u"\uFF0D\u7AF9\u639B\u771F\uFF0F\u30BD\u80FD\u5341",
            "\x81\x7C\x92\x7C\x8A\x7C\x90\x5E\x81\x5E\x83\x5C\x94\x5C\x8F\x5C /USER:u"},
           {false, u"j\u00FCrgen_pn", u"p\u00E4ssw\u00F6rd", "p\x84ssw\x94rd /USER:j\x81rgen_pn"},  // 437, not 1252
           // No exact form in the console's code page: refused, never a look-alike.
           {true, u"u", u"p\u00E4ssw\u00F6rd", std::nullopt},
           {false, u"u", u"\u20ACuro", std::nullopt},
           {false, u"u", u"\u30DDcalc", std::nullopt},
           {false, u"u", u"\uFF3C", std::nullopt},
           {true, u"u", u"a\U0001F600", std::nullopt},
           // Switches and the prompt of "net".
           {false, u"u", u"/delete", std::nullopt},
           {false, u"u", u"/persistent:yes", std::nullopt},
           {false, u"u", u"*", std::nullopt},
           {false, u"/delete_pn", u"pw", std::nullopt},
           {false, u"*", u"pw", std::nullopt},
           {false, u"u", u"a/delete", "a/delete /USER:u"},
           {false, u"u", u"**", "** /USER:u"},
           {false, u"*_pn", u"x*", "x* /USER:*_pn"},
       }) {
    HeadlessSystemText text;
    if (c.japanese) text.UseJapanese();
    const std::optional<std::string> batch = OpenFolderBatch(text, u"\\\\PC-2\\tnSecurFolder$", c.user, c.password);
    const std::string what = labnet::ToUtf8(c.password.c_str()) + (c.japanese ? " in 932" : " in 437");
    if (!c.logon) {
      EXPECT_EQ(batch, std::nullopt) << what;
      continue;
    }
    EXPECT_EQ(batch, "net use \\\\PC-2\\tnSecurFolder$ /delete\n"
                     "net use \\\\PC-2\\tnSecurFolder$ " + *c.logon + "\n"
                     "explorer \\\\PC-2\\tnSecurFolder$")
        << what;
  }
}

}  // namespace
}  // namespace pontiro
