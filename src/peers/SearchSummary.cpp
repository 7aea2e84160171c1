/*
 * Turns a search outcome into the user's explanation. Reason puts a failure code into words,
 * AddressSentence picks at most one sentence per address from those codes and the name check, and
 * Text joins header lines, the address sentences in sweep order, the count of silent addresses and
 * the hints. Every text passes through T, so one translation given at construction covers them
 * all.
 */
#include "peers/SearchSummary.h"

#include <algorithm>

#include "outside/LanguageLibrary.h"

namespace pontiro {
namespace {

// Only this code counts as "no such folder"; any other non-zero check result is shown as a check
// that failed.
constexpr int32_t kShareNotFound = 2310;  // NERR_NetNameNotFound: the peer has no such share

// The text is English here and is translated only when Reason uses it.
struct CodeText {
  int32_t code;
  const char* text;
};

// The codes a logon to IPC$ or a share check meets between two PCs on a cable.
constexpr CodeText kCodeTexts[] = {
    {5, "access denied"},
    {53, "the network path was not found"},
    {67, "the network name was not found"},
    {1219, "already connected with another account"},
    {1222, "the network is not present"},
    {1311, "no logon server is available"},
    {1326, "wrong user name or password"},
    {1327, "the account's restrictions refuse the logon"},
    {1330, "the password has expired"},
    {1331, "the account is disabled"},
    {1385, "the account may not log on over the network"},
    {1909, "the account is locked out"},
};

}  // namespace

// Finds the code in the table by its code field, e.g. 1326 gives the translated "wrong user name
// or password" followed by " (1326)".
std::string SearchSummary::Reason(int32_t code) const {
  const std::string number = std::to_string(code);
  const auto known = std::ranges::find(kCodeTexts, code, &CodeText::code);
  // A code outside the table, e.g. 2310, is shown only by its number in the translated "error %d".
  if (known == std::end(kCodeTexts)) return FormatText(T("error %d"), {number});
  return T(known->text) + " (" + number + ")";
}

// The checks run from the earliest step of the sweep to the latest: answer, logon, name, folders.
std::optional<std::string> SearchSummary::AddressSentence(const AddressOutcome& outcome) const {
  if (!outcome.answered || outcome.ownAddress) return std::nullopt;
  // A listed peer is named; any other address stands for itself.
  const std::string who = outcome.Listed() ? outcome.name + " (" + outcome.address + ")" : outcome.address;
  // A refused logon comes before the name check, because the sweep stops at a failed logon and
  // never asks for the name.
  if (outcome.logon && *outcome.logon != 0)
    return FormatText(T("%s answered, but refused the logon: %s."), {who, Reason(*outcome.logon)});
  switch (outcome.nameCheck) {
    // An address whose name was never asked gets no sentence.
    case AddressOutcome::Name::NotAsked:
      return std::nullopt;
    case AddressOutcome::Name::Empty:
      return FormatText(T("%s answered, but did not tell its computer name."), {who});
    case AddressOutcome::Name::Invalid:
      return FormatText(T("%s answered, but its name is not a valid computer name."), {who});
    case AddressOutcome::Name::ThisPc:
      return FormatText(T("%s answered with this PC's own computer name."), {who});
    case AddressOutcome::Name::HostsLine:
      return FormatText(T("%s answered with a name the hosts file already gives to a computer."), {who});
    case AddressOutcome::Name::Valid:
      break;
  }
  // One check with result 0 is enough for a listed peer to offer a folder, so nothing is said.
  if (outcome.SharesAFolder()) return std::nullopt;
  // The first result other than kShareNotFound decides. Results {2310, 53} give "could not be
  // checked: the network path was not found (53)". Results {2310, 2310}, or no checks at all, give
  // "shares no folder".
  const auto failed = std::ranges::find_if(outcome.shareChecks, [](int32_t check) { return check != kShareNotFound; });
  if (failed == outcome.shareChecks.end()) return FormatText(T("%s answered, but shares no folder."), {who});
  return FormatText(T("%s answered, but its folders could not be checked: %s."), {who, Reason(*failed)});
}

// Lines are gathered first and joined at the end, so that their order is fixed here.
std::string SearchSummary::Text(const SearchOutcome& outcome) const {
  std::vector<std::string> lines;
  const auto tried = static_cast<int>(outcome.addresses.size());
  // The count is the addresses tried against the fixed sweep of 8, e.g. "after 3 of 8 addresses".
  if (!outcome.finished)
    lines.push_back(FormatText(T("The search was cancelled after %d of %d addresses."),
                               {std::to_string(tried), std::to_string(SearchOutcome::kAddressesSwept)}));
  if (!outcome.hadLinkAddress) lines.push_back(T("This PC has no address on the link network."));
  // Only addresses whose name check is Valid count as found.
  const auto listed = std::ranges::count_if(outcome.addresses, &AddressOutcome::Listed);
  lines.push_back(listed == 0 ? T("No computer found.") : FormatText(T("Computers found: %d."), {std::to_string(listed)}));

  // Each flag marks one kind of trouble, so each hint appears once however many addresses show it.
  bool anyAnswered = false, logonRefused = false, noFolder = false, badName = false, sameName = false,
       hostsName = false;
  for (const AddressOutcome& address : outcome.addresses) {
    // Set before the sentence test, so that a listed peer that offers a folder still counts as an
    // answer.
    anyAnswered = anyAnswered || (address.answered && !address.ownAddress);
    const auto sentence = AddressSentence(address);
    if (!sentence) continue;
    lines.push_back(*sentence);
    const bool refused = address.logon && *address.logon != 0;
    logonRefused = logonRefused || refused;
    // A listed address gets a sentence only when it offers no folder or its checks failed, which
    // calls for the incoming-folder hint.
    noFolder = noFolder || (!refused && address.Listed());
    badName = badName || (!refused && (address.nameCheck == AddressOutcome::Name::Empty ||
                                       address.nameCheck == AddressOutcome::Name::Invalid));
    sameName = sameName || (!refused && address.nameCheck == AddressOutcome::Name::ThisPc);
    hostsName = hostsName || (!refused && address.nameCheck == AddressOutcome::Name::HostsLine);
  }
  // One silent address takes the singular sentence; none adds no line.
  const auto silent = std::ranges::count_if(outcome.addresses, [](const AddressOutcome& a) { return !a.answered; });
  if (silent == 1) lines.push_back(T("1 address gave no answer."));
  if (silent > 1) lines.push_back(FormatText(T("%d addresses gave no answer."), {std::to_string(silent)}));

  // One hint for each kind of trouble, the most general first.
  if (!outcome.finished) lines.push_back(T("Press Refresh to search again."));
  // The cable-and-program hint appears only for a search that finished. A cancelled search may not
  // have reached the PCs that would answer.
  if (!outcome.hadLinkAddress) {
    lines.push_back(T("Check the cable, then choose Connect again."));
  } else if (outcome.finished && !anyAnswered) {
    lines.push_back(T("Check the cable and that Pontiro runs on the other PC."));
  }
  if (logonRefused) lines.push_back(T("The two PCs must use the same account."));
  if (noFolder) lines.push_back(T("Switch the incoming folder on over there."));
  if (badName) lines.push_back(T("Give that PC a computer name of letters, digits, - and _ only."));
  if (sameName) lines.push_back(T("Give the two PCs different computer names."));
  if (hostsName) lines.push_back(T("Give that PC a computer name the hosts file does not use."));

  std::string text;
  // "\n" goes only between lines, never before the first or after the last.
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace pontiro
