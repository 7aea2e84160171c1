#pragma once
// The peer list's explanation of a search: why each address that answered was not listed or
// offers nothing, how many gave no answer, and one hint per kind of trouble the user can act on.
// Every text goes through the translation; the debug log takes the same sentences in English.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "peers/SearchOutcome.h"

namespace pontiro {

class SearchSummary {
 public:
  using Translate = std::function<std::string(const std::string&)>;

  // Without a translation the sentences stay English (the debug log's).
  SearchSummary() : SearchSummary([](const std::string& english) { return english; }) {}
  explicit SearchSummary(Translate translate) : m_translate(std::move(translate)) {}

  // The whole explanation, one sentence a line ("\n" between them).
  std::string Text(const SearchOutcome& outcome) const;
  // Why an address that answered is not listed or offers nothing; none when all went well or
  // it gave no answer. A refused name is never shown.
  std::optional<std::string> AddressSentence(const AddressOutcome& outcome) const;
  // A failure code of a logon or share check in plain words, with its number.
  std::string Reason(int32_t code) const;

 private:
  std::string T(const std::string& english) const { return m_translate(english); }

  Translate m_translate;
};

}  // namespace pontiro
