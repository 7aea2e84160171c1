/*
 * Checks that ParseScenario reads a line-based text of adapter, host and option statements into a
 * Scenario, and that bad input throws a ScenarioError naming the line and the problem. The tests
 * cover each statement kind, per-entry-point call durations and the cable timings preset, text
 * saved with a byte order mark and CRLF line ends, and text holding only comments. A table of
 * broken inputs then pins down the line number and a fragment of each error message. Each test
 * parses its own text, so no state is shared between tests.
 */
#include <gtest/gtest.h>

#include "lab/Scenario.h"

namespace labnet {
namespace {

TEST(ScenarioTest, ReadsEveryStatement) {
  // Words are split on spaces and tabs. A "#" that begins a word starts a comment that runs to the
  // end of the line, while a "#" inside a word, as in the password, stays part of it.
  Scenario s = ParseScenario(R"(# two adapters, one peer
adapter 0 media on
adapter 1 media off      # plugged in later
adapter 1 media on at 12000

host 192.168.123.3 answers name PEER-A shares tnSharedFolder$,tnSecurFolder$ account bob se#cret	# a "#" inside a word is kept
host 192.168.123.4 silent
option result AddIP 5 call 2
option xpfirewall 1
option minpassword 8
)");
  // The second statement for adapter 1 carries "at 12000", so it adds a timed change instead of
  // declaring the adapter again; a second plain declaration is an error (see the broken cases).
  ASSERT_EQ(s.adapters.size(), 2u);
  EXPECT_TRUE(s.adapters[0].mediaAtStart);
  EXPECT_FALSE(s.adapters[1].mediaAtStart);
  ASSERT_EQ(s.adapters[1].changes.size(), 1u);
  EXPECT_EQ(s.adapters[1].changes[0].atMs, 12000);
  EXPECT_TRUE(s.adapters[1].changes[0].media);

  // Hosts keep their declaration order, and "silent" turns answers off.
  ASSERT_EQ(s.hosts.size(), 2u);
  EXPECT_EQ(s.hosts[0].name, "PEER-A");
  EXPECT_EQ(s.hosts[0].shares, (std::vector<std::string>{"tnSharedFolder$", "tnSecurFolder$"}));
  ASSERT_EQ(s.hosts[0].accounts.size(), 1u);
  EXPECT_EQ(s.hosts[0].accounts[0].user, "bob");
  EXPECT_EQ(s.hosts[0].accounts[0].password, "se#cret");
  EXPECT_FALSE(s.hosts[1].answers);

  // "call 2" limits the forced result 5 to the second call of AddIP; other calls run normally.
  ASSERT_EQ(s.forcedResults.size(), 1u);
  EXPECT_EQ(s.forcedResults[0].entryPoint, "AddIP");
  EXPECT_EQ(s.forcedResults[0].result, 5);
  EXPECT_EQ(s.forcedResults[0].onlyCall, 2);
  EXPECT_EQ(s.xpFirewall, 1);
  EXPECT_EQ(s.minPasswordLength, 8u);
}

TEST(ScenarioTest, ReadsLogonResultsDelaysAndCallDurations) {
  Scenario s = ParseScenario(R"(host 192.168.123.3 name BUSY delay 250 logon 1311
option duration Ping 2 unanswered 900
option duration DelNetUse 7
)");
  ASSERT_EQ(s.hosts.size(), 1u);
  EXPECT_EQ(s.hosts[0].delayMs, 250);
  EXPECT_EQ(s.hosts[0].logonResult, 1311);
  // Given one number, a duration sets both the answered and the unanswered time (DelNetUse 7 gives
  // 7 and 7). Entry points that no statement names get no entry at all.
  EXPECT_EQ(s.durations["Ping"].answeredMs, 2);
  EXPECT_EQ(s.durations["Ping"].unansweredMs, 900);
  EXPECT_EQ(s.durations["DelNetUse"].answeredMs, 7);
  EXPECT_EQ(s.durations["DelNetUse"].unansweredMs, 7);
  EXPECT_FALSE(s.durations.contains("NetUse"));

  // The cable's timings, with one of them made slower afterwards.
  Scenario cable = ParseScenario("option timings cable\noption duration NetUse 300\n");
  // The preset fills five entry points, and the later duration statement overrides only NetUse's
  // answered time (300). The other preset values, such as Ping's unanswered 200, stay as they
  // were.
  EXPECT_EQ(cable.durations.size(), 5u);
  EXPECT_EQ(cable.durations["Ping"].unansweredMs, 200);
  EXPECT_EQ(cable.durations["NetUse"].answeredMs, 300);
  EXPECT_EQ(cable.durations["GetCompuerNameFromIPAddr"].answeredMs, 15);
}

TEST(ScenarioTest, ReadsAWindowsFileWithByteOrderMarkAndCrLf) {
  // The byte order mark must be stripped so the first line still reads as a comment, and each "\r"
  // dropped, or the host name would read "PEER\r".
  Scenario s = ParseScenario("\xEF\xBB\xBF# made in Notepad\r\nadapter 0 media on\r\nhost 192.168.123.3 name PEER\r\n");
  ASSERT_EQ(s.adapters.size(), 1u);
  ASSERT_EQ(s.hosts.size(), 1u);
  EXPECT_EQ(s.hosts[0].name, "PEER");
}

TEST(ScenarioTest, EmptyTextIsANetworkWithoutAdapters) {
  Scenario s = ParseScenario("# nothing\n\n");
  EXPECT_TRUE(s.adapters.empty());
  EXPECT_TRUE(s.hosts.empty());
}

// The text to parse, the 1-based line the error must report, and a fragment its message must
// contain.
struct BrokenCase {
  const char* text;
  int line;
  const char* mentions;
};

class BrokenScenarioTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenScenarioTest, NamesTheLineAndTheProblem) {
  const BrokenCase& c = GetParam();
  try {
    ParseScenario(c.text);
    FAIL() << "parsed: " << c.text;
  } catch (const ScenarioError& error) {
    EXPECT_EQ(error.Line(), c.line);
    std::string what = error.what();
    EXPECT_TRUE(what.starts_with("line " + std::to_string(c.line) + ": ")) << what;
    EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScenarioTest,
    testing::Values(BrokenCase{"adaptor 0 media on", 1, "unknown statement \"adaptor\""},
                    BrokenCase{"adapter 0 media on\nadapter 2 media on", 2, "before adapter 1"},
                    BrokenCase{"adapter 0 media on\nadapter 0 media off", 2, "already declared"},
                    BrokenCase{"adapter 0 media maybe", 1, "\"on\" or \"off\""},
                    BrokenCase{"adapter x media on", 1, "whole number, not \"x\""},
                    BrokenCase{"adapter 0 media off at 100", 1, "never declared"},
                    BrokenCase{"adapter 0 media on\nadapter 0 media off at soon", 2, "not \"soon\""},
                    BrokenCase{"adapter 0 media on\nadapter 0 media off at -5", 2, "negative"},
                    BrokenCase{"adapter 0 media on\nadapter 0 media off by 5", 2, "expected \"at\""},
                    BrokenCase{"\n\nhost 10.0.0.3", 3, "not an address 192.168.123.1"},
                    BrokenCase{"host 192.168.123.300", 1, "not an address"},
                    BrokenCase{"host 192.168.123.3\nhost 192.168.123.3", 2, "already declared"},
                    BrokenCase{"host 192.168.123.3 name", 1, "\"name\" needs a computer name"},
                    BrokenCase{"host 192.168.123.3 account bob", 1, "a password"},
                    BrokenCase{"host 192.168.123.3 colour red", 1, "unknown host property \"colour\""},
                    BrokenCase{"option result AddIp 5", 1, "\"AddIp\" is not an entry point"},
                    BrokenCase{"option result AddIP 5 call 0", 1, "counts from 1"},
                    BrokenCase{"option result AddIP", 1, "option result <entry point>"},
                    BrokenCase{"option speed 5", 1, "unknown option"},
                    BrokenCase{"option xpfirewall 256", 1, "0 to 255"},
                    BrokenCase{"option minpassword", 1, "option minpassword <length>"},
                    BrokenCase{"option minpassword 128", 1, "0 to 127"},
                    BrokenCase{"host 192.168.123.3 logon", 1, "\"logon\" needs a result code"},
                    BrokenCase{"host 192.168.123.3 delay -1", 1, "must not be negative"},
                    BrokenCase{"option duration AddIP 5", 1, "takes no time in the lab"},
                    BrokenCase{"option duration Ping 5 silent 9", 1, "expected \"unanswered\""},
                    BrokenCase{"option duration Ping -5", 1, "must not be negative"},
                    BrokenCase{"option timings fibre", 1, "option timings cable"}));

}  // namespace
}  // namespace labnet
