/*
 * Checks how AddNetworkOnlyUser and DeleteNetworkOnlyUser drive an AccountSystem: which calls they
 * make, in what order, and what they return when a step fails. RecordedSystem logs every call as a
 * line of text and answers it by the line's first word from a map the test fills. A test can
 * therefore fail any step and compare the resulting call list.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "real/NetworkOnlyAccounts.h"
#include "real/ResultCodes.h"

namespace kvnet {
namespace {

// The system's calls as the library makes them, in order, with answers a test chooses.
class RecordedSystem final : public AccountSystem {
 public:
  // Each line holds the operation's word and the user name, followed for add-rights by each right.
  std::vector<std::string> calls;
  // The map is keyed by the word before the first space, so one answer covers every call of that
  // kind, whatever the user.
  std::map<std::string, uint32_t> answers;  // call name -> its answer (0 when absent)

  // The password is not recorded, so no call line can contain it.
  uint32_t CreateUser(const std::u16string& user, const std::u16string&) override { return Record("create " + Narrow(user)); }
  uint32_t DeleteUser(const std::u16string& user) override { return Record("delete " + Narrow(user)); }
  uint32_t AddRights(const std::u16string& user, std::span<const std::u16string_view> rights) override {
    std::string call = "add-rights " + Narrow(user);
    for (std::u16string_view right : rights) call += " " + Narrow(std::u16string(right));
    return Record(call);
  }
  uint32_t RemoveRights(const std::u16string& user) override { return Record("remove-rights " + Narrow(user)); }
  uint32_t SetHidden(const std::u16string& user, bool hidden) override {
    return Record((hidden ? "hide " : "show ") + Narrow(user));
  }

 private:
  // Each UTF-16 unit is converted to char, which keeps the ASCII names used here intact.
  static std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }
  uint32_t Record(const std::string& call) {
    calls.push_back(call);
    const auto answer = answers.find(call.substr(0, call.find(' ')));
    return answer == answers.end() ? 0 : answer->second;
  }
};

// The four rights in the order AddRights must receive them, joined by single spaces as the
// recorded line shows.
const std::string kDenied =
    "SeDenyInteractiveLogonRight SeDenyRemoteInteractiveLogonRight SeDenyBatchLogonRight SeDenyServiceLogonRight";

// A new account is created, then denied the four logon rights, then hidden, and success returns 0.
TEST(NetworkOnlyAccountsTest, AnAccountIsDeniedEveryLogonButTheNetworkAndHidden) {
  RecordedSystem system;
  EXPECT_EQ(AddNetworkOnlyUser(system, u"tnNetUser", u"secret"), 0);
  EXPECT_EQ(system.calls, (std::vector<std::string>{"create tnNetUser", "add-rights tnNetUser " + kDenied, "hide tnNetUser"}));
}

// Removal undoes the setup in reverse: rights first, then unhiding, then the deletion.
TEST(NetworkOnlyAccountsTest, DeletingTakesTheRightsAndTheHidingFirst) {
  RecordedSystem system;
  system.answers["delete"] = 2221;
  // The restrictions are lifted even when a step fails; the result is the deletion's.
  system.answers["remove-rights"] = 1332;
  EXPECT_EQ(DeleteNetworkOnlyUser(system, u"bob_pn"), 2221);
  EXPECT_EQ(system.calls, (std::vector<std::string>{"remove-rights bob_pn", "show bob_pn", "delete bob_pn"}));
}

TEST(NetworkOnlyAccountsTest, AddingAnswersAndCleansUpByCase) {
  struct Case {
    const char* what;
    std::map<std::string, uint32_t> answers;
    int32_t result;
    std::vector<std::string> calls;
  };
  // A create failure of 2703 is reported as kPasswordPolicy, while other failures such as 5 come
  // back unchanged. Cleanup of a new account follows the same order as deletion.
  const Case cases[] = {
      {"password policy: nothing else happens", {{"create", 2703}}, kPasswordPolicy, {"create a_pn"}},
      {"left by an earlier run: restricted all the same, still reported as existing",
       {{"create", kUserExists}},
       static_cast<int32_t>(kUserExists),
       {"create a_pn", "add-rights a_pn " + kDenied, "hide a_pn"}},
      {"rights refused: the new account goes again",
       {{"add-rights", 5}},
       5,
       {"create a_pn", "add-rights a_pn " + kDenied, "remove-rights a_pn", "show a_pn", "delete a_pn"}},
      {"hiding refused: the new account goes again",
       {{"hide", 5}},
       5,
       {"create a_pn", "add-rights a_pn " + kDenied, "hide a_pn", "remove-rights a_pn", "show a_pn", "delete a_pn"}},
      {"rights refused on an existing account: it is not deleted",
       {{"create", kUserExists}, {"add-rights", 5}},
       5,
       {"create a_pn", "add-rights a_pn " + kDenied}},
  };
  for (const Case& c : cases) {
    // A fresh recorder for each case keeps the call lists from accumulating.
    RecordedSystem system;
    system.answers = c.answers;
    EXPECT_EQ(AddNetworkOnlyUser(system, u"a_pn", u"pw"), c.result) << c.what;
    EXPECT_EQ(system.calls, c.calls) << c.what;
  }
}

}  // namespace
}  // namespace kvnet
