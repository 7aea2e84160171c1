/*
 * Turns scenario text into a Scenario. Run walks the text line by line, drops comments, splits
 * each line into words and passes each non-empty line to Statement, which hands it to Adapter,
 * Host or Option. Each of these checks its words and adds to, or overwrites, the Scenario the
 * Parser builds up. The first problem throws a ScenarioError carrying the line number counted so
 * far. ParseScenario makes a fresh Parser for every text, so nothing carries over between calls.
 */
#include "lab/Scenario.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "KvNetlibApi.h"

namespace labnet {
namespace {

// Splitting on any whitespace also removes the carriage return left by CR LF line endings, so
// those lines parse like plain ones.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

// A comment starts with a "#" that begins a word, so a password such as the service account's
// may carry one inside.
std::string_view WithoutComment(std::string_view line) {
  // Every "#" is tried in turn, and only one at the start or after a space or tab cuts the line.
  // In "account svc pa#ss # note", the first "#" follows a letter and stays, and the line is cut
  // at the second.
  for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
    if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') return line.substr(0, at);
  }
  return line;
}

// from_chars must consume the whole word, so "12ms", "" and "+5" give nullopt, and so does a
// number too large for int64_t.
std::optional<int64_t> ParseInteger(const std::string& word) {
  int64_t value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc{} || ptr != end) {
    return std::nullopt;
  }
  return value;
}

bool IsLinkHostAddress(const std::string& address) {
  constexpr std::string_view kPrefix = "192.168.123.";
  if (!address.starts_with(kPrefix)) {
    return false;
  }
  auto host = ParseInteger(address.substr(kPrefix.size()));
  return host && *host >= 1 && *host <= 254 && address.size() - kPrefix.size() <= 3;
}

bool IsEntryPoint(const std::string& name) {
  // The match is exact and case-sensitive against the library's list of entry point names.
  return std::ranges::any_of(kvnetlib::kEntryPointNames, [&](const char* e) { return name == e; });
}

// Empty items are dropped, so "a,,b," gives {a, b}.
std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> items;
  std::string item;
  std::istringstream in{list};
  while (std::getline(in, item, ',')) {
    if (!item.empty()) {
      items.push_back(item);
    }
  }
  return items;
}

class Parser {
 public:
  Scenario Run(std::string_view text) {
    // Editors on Windows may begin the file with a byte-order mark; lines may end in CR LF.
    if (text.starts_with("\xEF\xBB\xBF")) {
      text.remove_prefix(3);
    }
    std::size_t start = 0;
    // Using <= also handles a last line with no newline. A text ending in "\n" gives one more
    // empty line, which is skipped.
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) {
        end = text.size();
      }
      // The count goes up before comments are removed, so blank and comment-only lines still count
      // and error numbers match the file's lines.
      ++m_line;
      std::string_view line = text.substr(start, end - start);
      line = WithoutComment(line);
      auto words = SplitWords(line);
      if (!words.empty()) {
        Statement(words);
      }
      start = end + 1;
    }
    // The scenario is moved out, so a Parser can be run only once.
    return std::move(m_scenario);
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const { throw ScenarioError(m_line, problem); }

  int64_t Integer(const std::string& word, const char* what) const {
    auto value = ParseInteger(word);
    if (!value) {
      Fail(std::string(what) + " must be a whole number, not \"" + word + "\"");
    }
    return *value;
  }

  // Run calls this only with at least one word, so w[0] always exists.
  void Statement(const std::vector<std::string>& w) {
    if (w[0] == "adapter") {
      Adapter(w);
    } else if (w[0] == "host") {
      Host(w);
    } else if (w[0] == "option") {
      Option(w);
    } else {
      Fail("unknown statement \"" + w[0] + "\" (expected adapter, host or option)");
    }
  }

  // adapter <n> media on|off [at <ms>]
  void Adapter(const std::vector<std::string>& w) {
    // Four words declare an adapter, and six schedule a media change for one already declared.
    if (w.size() != 4 && w.size() != 6) {
      Fail("expected \"adapter <number> media on|off [at <milliseconds>]\"");
    }
    int64_t index = Integer(w[1], "the adapter number");
    if (w[2] != "media") {
      Fail("expected \"media\" after the adapter number, not \"" + w[2] + "\"");
    }
    if (w[3] != "on" && w[3] != "off") {
      Fail("media must be \"on\" or \"off\", not \"" + w[3] + "\"");
    }
    bool media = w[3] == "on";
    auto count = static_cast<int64_t>(m_scenario.adapters.size());
    if (w.size() == 4) {
      // Adapters must be declared in order 0, 1, 2 and so on. With two declared, "adapter 3 media
      // on" fails as declared before adapter 2, and a negative number fails as already declared.
      if (index < count) {
        Fail("adapter " + w[1] + " is already declared");
      }
      if (index != count) {
        Fail("adapter " + w[1] + " declared before adapter " + std::to_string(count));
      }
      m_scenario.adapters.push_back(AdapterSpec{media, {}});
      return;
    }
    if (w[4] != "at") {
      Fail("expected \"at\" before the time, not \"" + w[4] + "\"");
    }
    if (index < 0 || index >= count) {
      Fail("adapter " + w[1] + " changes media but was never declared");
    }
    int64_t at = Integer(w[5], "the time");
    if (at < 0) {
      Fail("the time must not be negative");
    }
    // Changes are appended in file order and are not sorted by time.
    m_scenario.adapters[static_cast<std::size_t>(index)].changes.push_back(MediaChange{at, media});
  }

  // host <address> [answers|silent] [name <n>] [shares <a>,<b>] [account <user> <password>]...
  void Host(const std::vector<std::string>& w) {
    if (w.size() < 2) {
      Fail("expected an address after \"host\"");
    }
    if (!IsLinkHostAddress(w[1])) {
      Fail("\"" + w[1] + "\" is not an address 192.168.123.1 to 192.168.123.254");
    }
    for (const auto& host : m_scenario.hosts) {
      if (host.address == w[1]) {
        Fail("host " + w[1] + " is already declared");
      }
    }
    HostSpec host;
    host.address = w[1];
    // The argument lambda moves i past each word it consumes, so the loop goes on with the next
    // key.
    for (std::size_t i = 2; i < w.size(); ++i) {
      const std::string& key = w[i];
      auto argument = [&](const char* what) -> const std::string& {
        if (i + 1 >= w.size()) {
          Fail("\"" + key + "\" needs " + what);
        }
        return w[++i];
      };
      // A repeated key overrides the earlier one, except "account", which adds another account
      // each time.
      if (key == "answers" || key == "silent") {
        host.answers = key == "answers";
      } else if (key == "name") {
        host.name = argument("a computer name");
      } else if (key == "shares") {
        host.shares = SplitList(argument("share names separated by commas"));
      } else if (key == "logon") {
        // The code is read as a 64-bit number and then narrowed to int32_t.
        host.logonResult = static_cast<int32_t>(Integer(argument("a result code"), "the logon result"));
      } else if (key == "delay") {
        host.delayMs = Integer(argument("milliseconds"), "the delay");
        if (host.delayMs < 0) {
          Fail("the delay must not be negative");
        }
      } else if (key == "account") {
        Account account;
        account.user = argument("a user name and a password");
        account.password = argument("a password after the user name");
        host.accounts.push_back(account);
      } else {
        Fail("unknown host property \"" + key + "\" (expected answers, silent, name, shares, account, logon or delay)");
      }
    }
    m_scenario.hosts.push_back(host);
  }

  // option <name> <value> with a value from 0 to `highest`.
  int64_t RangedOption(const std::vector<std::string>& w, const char* usage, const char* what, int64_t highest) const {
    // Option checked that w[1] exists before calling, so building this message is always valid.
    if (w.size() != 3) {
      Fail("expected \"option " + w[1] + " " + usage + "\"");
    }
    int64_t value = Integer(w[2], what);
    if (value < 0 || value > highest) {
      Fail(std::string(what) + " must be 0 to " + std::to_string(highest));
    }
    return value;
  }

  // option duration <entry point> <ms> [unanswered <ms>]
  void Duration(const std::vector<std::string>& w) {
    if (w.size() != 4 && w.size() != 6) {
      Fail("expected \"option duration <entry point> <milliseconds> [unanswered <milliseconds>]\"");
    }
    if (std::ranges::none_of(kTimedEntryPoints, [&](const char* e) { return w[2] == e; })) {
      Fail("\"" + w[2] + "\" takes no time in the lab (timed: Ping, NetUse, GetCompuerNameFromIPAddr, CheckNetUse, DelNetUse, AddAccessRight)");
    }
    CallDuration duration;
    duration.answeredMs = Integer(w[3], "the duration");
    // Without an "unanswered" part, both durations are the same value.
    duration.unansweredMs = duration.answeredMs;
    if (w.size() == 6) {
      if (w[4] != "unanswered") {
        Fail("expected \"unanswered\" before the second duration, not \"" + w[4] + "\"");
      }
      duration.unansweredMs = Integer(w[5], "the duration");
    }
    if (duration.answeredMs < 0 || duration.unansweredMs < 0) {
      Fail("a duration must not be negative");
    }
    // A later line for the same entry point replaces an earlier one.
    m_scenario.durations[w[2]] = duration;
  }

  // option result <entry point> <value> [call <n>] | option xpfirewall <byte> | option minpassword <n>
  // | option duration ... | option timings cable
  void Option(const std::vector<std::string>& w) {
    if (w.size() >= 2 && w[1] == "duration") {
      Duration(w);
      return;
    }
    if (w.size() >= 2 && w[1] == "timings") {
      if (w.size() != 3 || w[2] != "cable") {
        Fail("expected \"option timings cable\"");
      }
      // This overwrites the five cable entries where it appears, so a duration line after it wins
      // and one before it is lost.
      for (const auto& [entryPoint, duration] : Scenario::CableTimings()) {
        m_scenario.durations[entryPoint] = duration;
      }
      return;
    }
    if (w.size() >= 2 && w[1] == "minpassword") {
      m_scenario.minPasswordLength = static_cast<uint32_t>(RangedOption(w, "<length>", "the password length", 127));
      return;
    }
    if (w.size() >= 2 && w[1] == "xpfirewall") {
      m_scenario.xpFirewall = static_cast<uint8_t>(RangedOption(w, "<0..255>", "the firewall state", 255));
      return;
    }
    // Only "option result" is left at this point; every other option name ends up in this failure.
    if (w.size() < 2 || w[1] != "result") {
      Fail("unknown option (expected \"option result ...\", \"option xpfirewall ...\", \"option minpassword ...\", "
           "\"option duration ...\" or \"option timings cable\")");
    }
    if (w.size() != 4 && w.size() != 6) {
      Fail("expected \"option result <entry point> <value> [call <n>]\"");
    }
    if (!IsEntryPoint(w[2])) {
      Fail("\"" + w[2] + "\" is not an entry point of the library");
    }
    ForcedResult forced;
    forced.entryPoint = w[2];
    forced.result = static_cast<int32_t>(Integer(w[3], "the result"));
    if (w.size() == 6) {
      if (w[4] != "call") {
        Fail("expected \"call\" before the call number, not \"" + w[4] + "\"");
      }
      int64_t call = Integer(w[5], "the call number");
      if (call < 1) {
        Fail("the call number counts from 1");
      }
      // The call number counts from 1, and without it the forced result has no call limit set.
      forced.onlyCall = static_cast<int>(call);
    }
    // Forced results are kept in file order, and one entry point may have several.
    m_scenario.forcedResults.push_back(forced);
  }

  Scenario m_scenario;
  int m_line = 0;
};

}  // namespace

Scenario Scenario::Default() {
  Scenario scenario;
  // The default is a single adapter, number 0, with media present and no scheduled changes.
  scenario.adapters.push_back(AdapterSpec{true, {}});
  return scenario;
}

std::map<std::string, CallDuration> Scenario::CableTimings() {
  // Each entry gives an answered and an unanswered time, for example Ping takes 1 or 200
  // milliseconds, while DelNetUse takes the same either way.
  return {{"Ping", {1, 200}},
          {"NetUse", {120, 1000}},
          {"GetCompuerNameFromIPAddr", {15, 1000}},
          {"CheckNetUse", {10, 1000}},
          {"DelNetUse", {5, 5}}};
}

ScenarioError::ScenarioError(int line, const std::string& problem)
    : std::runtime_error("line " + std::to_string(line) + ": " + problem), m_line(line) {}

Scenario ParseScenario(std::string_view text) { return Parser{}.Run(text); }

}  // namespace labnet
