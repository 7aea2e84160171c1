// The peer list's summary after a search, for lab scenarios, in English and (with the shipped
// Japanese texts) in Japanese: why each answering address was not listed or offers nothing, how
// many gave no answer, one hint per kind of trouble; the debug log carries the same reasons.
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "Catalog.h"
#include "Translator.h"
#include "peers/PeerSearchTest.h"
#include "support/Cp932Text.h"

namespace pontiro {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// One lab scenario with its expected list items and the summary expected in each language.
struct SummaryCase {
  const char* title;
  std::string scenario;
  std::string ownAddress;
  std::vector<std::string> items;
  std::string english;
  // Converted back with Cp932ToUtf8 before comparing.
  std::string japanese;  // UTF-8 here; the program shows it in code page 932
  // Written to the hosts file before start only when not empty.
  std::string hosts = {};  // the hosts file before the search; none when empty
};

// Makes gtest print a failing parameter by its title instead of dumping its bytes.
void PrintTo(const SummaryCase& c, std::ostream* out) { *out << c.title; }

// The translator the shipped KvMultiLang.dll builds from the shipped Japanese data file.
kvmultilang::Translator g_translator;
// Returns a pointer owned by g_translator. It stays valid only until UseJapanese assigns a new
// translator.
const char* KV_STDCALL TranslateStr(const char* english) { return g_translator.Translate(english); }
const char* KV_STDCALL LanguageName() { return "Japanese"; }

// A name look-up that answers with what no scenario can spell: line ends, escapes, a forged log line.
constexpr char16_t kHostileName[] = u"EVIL\r\nPing 192.168.123.9 :0\x1b[2J";
// Ignores the address and always returns the same static text. The text holds line ends, a line
// shaped like a log line and an escape sequence.
const char16_t* KV_STDCALL HostileName(const char16_t*) { return kHostileName; }

// Parameterized by a scenario and by whether the Japanese texts are installed.
class SearchSummaryTest : public PeerSearchTest, public testing::WithParamInterface<std::tuple<SummaryCase, bool>> {
 protected:
  const SummaryCase& Case() const { return std::get<0>(GetParam()); }
  bool InJapanese() const { return std::get<1>(GetParam()); }

  // Parses the shipped Japanese data file with the real catalog parser and fails at once on any
  // problem line. It then registers both entry points under KvMultiLang.dll and writes a file by
  // that name into the program folder.
  void UseJapanese() {
    std::ifstream file(KVMULTILANG_JAPANESE, std::ios::binary);
    const std::string shipped{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<kvmultilang::LineProblem> problems;
    g_translator = kvmultilang::Translator("Japanese", KVMULTILANG_JAPANESE, kvmultilang::Catalog::Parse(shipped, problems));
    ASSERT_THAT(problems, IsEmpty());
    process.libraries.Register("KvMultiLang.dll", {{"KvTranslateStr", reinterpret_cast<void*>(&TranslateStr)},
                                                   {"KvGetLangName", reinterpret_cast<void*>(&LanguageName)}});
    machine.files.WriteFile(std::u16string(kFolder) + u"KvMultiLang.dll", "MZ");
  }

  // Copies all lab exports and overrides only the name look-up with the hostile one.
  void UseHostileNames() {
    std::map<std::string, void*> symbols;
    for (const auto& [name, address] : labnet::LabExports::Symbols()) symbols[name] = address;
    symbols["GetCompuerNameFromIPAddr"] = reinterpret_cast<void*>(&HostileName);
    process.libraries.Register("KvNetlib.dll", symbols);
  }

  std::string Summary() { return program().frmPCList().memSummary.Text(); }
};

// Every address from .2 to .9 is pinged. An address with no line counts as giving no answer, but
// this PC's own address does not count: with own address .2, nobody answering gives 7, and each
// answering host lowers that by one. Without a link address all 8 count. A hint appears once for
// each kind of trouble, after the per-address lines.
const SummaryCase kCases[] = {
    {"NobodyAnswers", "adapter 0 media on\nhost 192.168.123.5 silent name GONE\n", "192.168.123.2", {},
     "No computer found.\n"
     "7 addresses gave no answer.\n"
     "Check the cable and that Pontiro runs on the other PC.",
     "コンピューターが見つかりませんでした。\n"
     "7 個のアドレスから応答がありませんでした。\n"
     "ケーブルと、相手の PC で Pontiro が動いていることを確認してください。"},
    {"OneRefusesTheLogon", "adapter 0 media on\nhost 192.168.123.3 name LOCKED shares tnSecurFolder$ logon 1326\n",
     "192.168.123.2", {},
     "No computer found.\n"
     "192.168.123.3 answered, but refused the logon: wrong user name or password (1326).\n"
     "6 addresses gave no answer.\n"
     "The two PCs must use the same account.",
     "コンピューターが見つかりませんでした。\n"
     "192.168.123.3 は応答しましたが、ログオンを拒否しました: ユーザー名またはパスワードが正しくありません (1326)。\n"
     "6 個のアドレスから応答がありませんでした。\n"
     "2 台の PC で同じアカウントを使う必要があります。"},
    {"OneSharesNoFolder", "adapter 0 media on\nhost 192.168.123.4 name BARE-PC\n", "192.168.123.2", {"BARE-PC:0"},
     "Computers found: 1.\n"
     "BARE-PC (192.168.123.4) answered, but shares no folder.\n"
     "6 addresses gave no answer.\n"
     "Switch the incoming folder on over there.",
     "見つかったコンピューター: 1 台。\n"
     "BARE-PC (192.168.123.4) は応答しましたが、共有しているフォルダーがありません。\n"
     "6 個のアドレスから応答がありませんでした。\n"
     "相手の PC で受信フォルダーを有効にしてください。"},
    {"OneHasAHostileName", "adapter 0 media on\nhost 192.168.123.5 shares tnSharedFolder$\n", "192.168.123.2", {},
     "No computer found.\n"
     "192.168.123.5 answered, but its name is not a valid computer name.\n"
     "6 addresses gave no answer.\n"
     "Give that PC a computer name of letters, digits, - and _ only.",
     "コンピューターが見つかりませんでした。\n"
     "192.168.123.5 は応答しましたが、その名前は有効なコンピューター名ではありません。\n"
     "6 個のアドレスから応答がありませんでした。\n"
     "その PC のコンピューター名には英数字、- と _ だけを使ってください。"},
    {"TwoPeersAndOneRefused",
     "adapter 0 media on\nhost 192.168.123.3 name SHARED-PC shares tnSharedFolder$\n"
     "host 192.168.123.4 name SECURE-PC shares tnSecurFolder$\nhost 192.168.123.6 name LOCKED logon 1326\n",
     "192.168.123.2", {"SECURE-PC:0", "SHARED-PC:1"},
     "Computers found: 2.\n"
     "192.168.123.6 answered, but refused the logon: wrong user name or password (1326).\n"
     "4 addresses gave no answer.\n"
     "The two PCs must use the same account.",
     "見つかったコンピューター: 2 台。\n"
     "192.168.123.6 は応答しましたが、ログオンを拒否しました: ユーザー名またはパスワードが正しくありません (1326)。\n"
     "4 個のアドレスから応答がありませんでした。\n"
     "2 台の PC で同じアカウントを使う必要があります。"},
    // The search window is closed before the carrier's call comes: nothing is swept.
    {"Cancelled", "adapter 0 media on\nhost 192.168.123.3 name SHARED-PC shares tnSharedFolder$\n", "192.168.123.2", {},
     "The search was cancelled after 0 of 8 addresses.\n"
     "No computer found.\n"
     "Press Refresh to search again.",
     "検索は取り消されました (0/8 個のアドレスを確認済み)。\n"
     "コンピューターが見つかりませんでした。\n"
     "「最新の情報に更新」を押して、もう一度検索してください。"},
    {"NoLinkAddress", "adapter 0 media on\n", "", {},
     "This PC has no address on the link network.\n"
     "No computer found.\n"
     "8 addresses gave no answer.\n"
     "Check the cable, then choose Connect again.",
     "この PC にはリンク ネットワークのアドレスがありません。\n"
     "コンピューターが見つかりませんでした。\n"
     "8 個のアドレスから応答がありませんでした。\n"
     "ケーブルを確認してから、もう一度「接続」を選んでください。"},
    {"UncheckedSharesAndAnUnknownCode",
     "adapter 0 media on\nhost 192.168.123.3 name PEER shares tnSharedFolder$\nhost 192.168.123.4 name ODD logon 4321\n"
     "option result CheckNetUse 5\n",
     "192.168.123.2", {"PEER:0"},
     "Computers found: 1.\n"
     "PEER (192.168.123.3) answered, but its folders could not be checked: access denied (5).\n"
     "192.168.123.4 answered, but refused the logon: error 4321.\n"
     "5 addresses gave no answer.\n"
     "The two PCs must use the same account.\n"
     "Switch the incoming folder on over there.",
     "見つかったコンピューター: 1 台。\n"
     "PEER (192.168.123.3) は応答しましたが、フォルダーを確認できませんでした: アクセスが拒否されました (5)。\n"
     "192.168.123.4 は応答しましたが、ログオンを拒否しました: エラー 4321。\n"
     "5 個のアドレスから応答がありませんでした。\n"
     "2 台の PC で同じアカウントを使う必要があります。\n"
     "相手の PC で受信フォルダーを有効にしてください。"},
    // scripts/run.sh's lab: its third peer offers nothing.
    {"RunScriptLab",
     "adapter 0 media on\noption timings cable\nhost 192.168.123.3 name OFFICE-PC shares tnSharedFolder$\n"
     "host 192.168.123.5 name SECURE-PC shares tnSecurFolder$ account tnNetUser tn47Qe!Kub@82#19$Wor*pp "
     "account demo_pn Demo-1234\nhost 192.168.123.8 name EMPTY-PC\n",
     "192.168.123.2", {"EMPTY-PC:0", "OFFICE-PC:1", "SECURE-PC:0"},
     "Computers found: 3.\n"
     "EMPTY-PC (192.168.123.8) answered, but shares no folder.\n"
     "4 addresses gave no answer.\n"
     "Switch the incoming folder on over there.",
     "見つかったコンピューター: 3 台。\n"
     "EMPTY-PC (192.168.123.8) は応答しましたが、共有しているフォルダーがありません。\n"
     "4 個のアドレスから応答がありませんでした。\n"
     "相手の PC で受信フォルダーを有効にしてください。"},
    {"ThisPcsNameAndNoName",
     "adapter 0 media on\nhost 192.168.123.3 name PONTIRO-PC shares tnSharedFolder$\n"
     "host 192.168.123.4 shares tnSharedFolder$\n",
     "192.168.123.2", {},
     "No computer found.\n"
     "192.168.123.3 answered with this PC's own computer name.\n"
     "192.168.123.4 answered, but did not tell its computer name.\n"
     "5 addresses gave no answer.\n"
     "Give that PC a computer name of letters, digits, - and _ only.\n"
     "Give the two PCs different computer names.",
     "コンピューターが見つかりませんでした。\n"
     "192.168.123.3 はこの PC と同じコンピューター名で応答しました。\n"
     "192.168.123.4 は応答しましたが、コンピューター名を返しませんでした。\n"
     "5 個のアドレスから応答がありませんでした。\n"
     "その PC のコンピューター名には英数字、- と _ だけを使ってください。\n"
     "2 台の PC に別々のコンピューター名を付けてください。"},
    {"ANameTheHostsFileGives", "adapter 0 media on\nhost 192.168.123.3 name fileserver shares tnSharedFolder$\n",
     "192.168.123.2", {},
     "No computer found.\n"
     "192.168.123.3 answered with a name the hosts file already gives to a computer.\n"
     "6 addresses gave no answer.\n"
     "Give that PC a computer name the hosts file does not use.",
     "コンピューターが見つかりませんでした。\n"
     "192.168.123.3 は、hosts ファイルに既に記載されているコンピューター名で応答しました。\n"
     "6 個のアドレスから応答がありませんでした。\n"
     "その PC には、hosts ファイルで使われていないコンピューター名を付けてください。",
     "127.0.0.1 localhost\r\n10.0.0.5 FILESERVER\r\n"},
};

TEST_P(SearchSummaryTest, ExplainsTheSearchBelowOpen) {
  if (InJapanese()) UseJapanese();
  // Only this case answers every name look-up with the hostile text.
  if (std::string(Case().title) == "OneHasAHostileName") UseHostileNames();
  if (!Case().hosts.empty()) machine.files.WriteFile(kHosts, Case().hosts);
  StartOn(Case().scenario, Case().ownAddress);
  // Clicks Cancel as soon as the search window's modal loop starts, before any address is swept.
  if (std::string(Case().title) == "Cancelled") process.ui.OnModalLoop([this] { Search().KvButtonTx2Click(); });
  // Leftover text that the new summary must replace, not append to.
  program().frmPCList().memSummary.SetText("from an earlier search");
  Refresh();
  // Clears the modal-loop hook so it does not reach the fixture's exit.
  process.ui.OnModalLoop({});

  EXPECT_EQ(Items(), Case().items);
  if (InJapanese()) {
    EXPECT_EQ(Cp932ToUtf8(Summary()), Case().japanese);
    EXPECT_EQ(program().frmPCList().memSummary.GetFont().charset, kShiftJisCharset);
  } else {
    EXPECT_EQ(Summary(), Case().english);
  }
  // The hostile text is never echoed into the summary in either language.
  EXPECT_THAT(Summary(), Not(HasSubstr("EVIL")));
  // The log gives each address's reason in English, whatever the user's language.
  std::string english = Case().english;
  // Splits the English summary on '\n'. std::min turns npos for the last line into the string's
  // size, so the loop ends after that line.
  for (size_t at = 0, end = 0; at < english.size(); at = end + 1) {
    end = std::min(english.find('\n', at), english.size());
    const std::string line = english.substr(at, end - at);
    // Only the per-address reason lines are also logged; the counts and hints are not.
    if (line.find(" answered") != std::string::npos) {
      EXPECT_THAT(LogLines(), Contains(line));
    }
  }
  if (std::string(Case().title) == "Cancelled") {
    EXPECT_THAT(Calls("Ping"), IsEmpty());
  }
}

// Every scenario runs in both languages. Names are the title plus InJapanese or InEnglish, for
// example NobodyAnswersInEnglish.
INSTANTIATE_TEST_SUITE_P(Scenarios, SearchSummaryTest, testing::Combine(testing::ValuesIn(kCases), testing::Bool()),
                         [](const testing::TestParamInfo<SearchSummaryTest::ParamType>& info) {
                           return std::string(std::get<0>(info.param).title) +
                                  (std::get<1>(info.param) ? "InJapanese" : "InEnglish");
                         });

}  // namespace
}  // namespace pontiro
