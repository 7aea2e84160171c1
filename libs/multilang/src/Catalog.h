#pragma once
// One language's texts, read from its data file: each English text with its translation.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kvmultilang {

// A line of a data file that was left out, and why.
struct LineProblem {
  int line = 0;  // 1-based
  std::string message;
};

// The data file: code page 932 text, one "English<TAB>translation" pair a line; empty lines
// and lines starting with '#' are comments. Texts are taken byte for byte, without escapes, so
// a double-byte character whose second byte is a backslash stays intact.
class Catalog {
 public:
  // Every good line is kept; each broken one is left out and reported.
  static Catalog Parse(std::string_view fileText, std::vector<LineProblem>& problems);

  // The translation, or null for a text the file does not know. The pointer stays valid for
  // the catalog's lifetime.
  const char* Find(std::string_view english) const;
  std::size_t Size() const { return m_texts.size(); }

 private:
  struct Entry {
    std::string translation;
    int line = 0;
  };
  std::map<std::string, Entry, std::less<>> m_texts;
};

// "line 12: ..." for messages and logs.
std::string Describe(const LineProblem& problem);

}  // namespace kvmultilang
