/*
 * Turns a language data file into a sorted map from English text to translation and line number.
 * Each line is checked by CheckPair and a duplicate test, and a line that fails is reported and
 * dropped rather than stopping the parse. Find looks texts up by string_view, without building a
 * std::string, through the map's transparent comparator.
 */
#include "Catalog.h"

#include "Cp932.h"
#include "FormatConversions.h"

namespace kvmultilang {

namespace {

// Space-separated list for messages: {"%s","%d"} gives "%s %d", and an empty list reads "none".
std::string Join(const std::vector<std::string>& parts) {
  if (parts.empty()) {
    return "none";
  }
  std::string joined;
  for (const auto& part : parts) {
    joined += (joined.empty() ? "" : " ") + part;
  }
  return joined;
}

// Why a pair cannot be used, or an empty text when it can.
std::string CheckPair(std::string_view english, std::string_view translation) {
  // Checks run cheapest first and stop at the first failure, so one line reports a single reason.
  if (english.empty()) {
    return "empty English text";
  }
  if (translation.empty()) {
    return "empty translation of \"" + std::string(english) + "\"";
  }
  // Parse splits at the first tab, so a tab left in the translation means the line held two or
  // more.
  if (translation.find('\t') != std::string_view::npos) {
    return "more than one tab; a text cannot contain a tab";
  }
  if (const auto bad = FindInvalidCp932Byte(translation)) {
    // The offset is reported 1-based, so a bad first byte reads as byte 1.
    return "translation is not code page 932 text at byte " + std::to_string(*bad + 1);
  }
  const auto englishConversions = FormatConversions(english);
  const auto translatedConversions = FormatConversions(translation);
  // The vectors compare element by element, so order and spelling must match: "%s %d" against "%d
  // %s" fails.
  if (englishConversions != translatedConversions) {
    return "format conversions differ: English has " + Join(englishConversions) +
           ", translation has " + Join(translatedConversions);
  }
  return {};
}

}  // namespace

Catalog Catalog::Parse(std::string_view fileText, std::vector<LineProblem>& problems) {
  Catalog catalog;
  int lineNumber = 0;
  while (!fileText.empty()) {
    ++lineNumber;
    const auto end = fileText.find('\n');
    std::string_view line = fileText.substr(0, end);
    // Drops the line and its '\n'. A last line without one consumes the rest of the text.
    fileText.remove_prefix(end == std::string_view::npos ? fileText.size() : end + 1);
    // A "\r\n" file ends each line in '\r', which would otherwise become part of the translation.
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    if (line.empty() || line.front() == '#') {
      continue;
    }
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) {
      problems.push_back({lineNumber, "no tab between the English text and its translation"});
      continue;
    }
    const auto english = line.substr(0, tab);
    const auto translation = line.substr(tab + 1);
    if (auto why = CheckPair(english, translation); !why.empty()) {
      problems.push_back({lineNumber, std::move(why)});
      continue;
    }
    // The first pair for a text wins. A later duplicate is reported together with the line that
    // already holds it.
    if (const auto earlier = catalog.m_texts.find(english); earlier != catalog.m_texts.end()) {
      problems.push_back({lineNumber, "\"" + std::string(english) + "\" is already translated on line " +
                                          std::to_string(earlier->second.line)});
      continue;
    }
    catalog.m_texts.emplace(std::string(english), Entry{std::string(translation), lineNumber});
  }
  return catalog;
}

const char* Catalog::Find(std::string_view english) const {
  const auto found = m_texts.find(english);
  return found == m_texts.end() ? nullptr : found->second.translation.c_str();
}

std::string Describe(const LineProblem& problem) {
  return "line " + std::to_string(problem.line) + ": " + problem.message;
}

}  // namespace kvmultilang
