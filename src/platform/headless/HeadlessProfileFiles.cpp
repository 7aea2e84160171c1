/*
 * Reads and writes INI-style profile files held in the headless file system. The whole file is
 * parsed into lines, each keeping its original text plus a section name or key and value when it
 * is one. Reads scan the keys of the matching section in file order. WriteString edits or inserts
 * one line and rewrites the file with CR LF ends, so untouched lines keep their text. Section and
 * key comparisons use SameText.
 */
#include "platform/headless/HeadlessProfileFiles.h"

#include <optional>

#include "os/Text.h"

namespace pontiro {

namespace {

struct Line {
  std::string text;
  std::optional<std::string> section;  // set on a "[name]" line
  std::optional<std::string> key;      // set on a "key=value" line
  std::string value;
};

// One pair of the same quote at both ends is removed: "\"x\"" gives x, while "\"x'" is kept as it
// is.
std::string Unquote(const std::string& value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::vector<Line> Parse(const std::string& content) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string text = content.substr(start, end - start);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    Line line{text, {}, {}, {}};
    const std::string trimmed = Trim(text);
    // A trimmed line starting with '[' is a section even without ']', and then the rest of the
    // line is the name.
    if (!trimmed.empty() && trimmed.front() == '[') {
      const auto close = trimmed.find(']');
      line.section = Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    } else if (const auto eq = text.find('='); eq != std::string::npos && !trimmed.empty() && trimmed.front() != ';') {
      line.key = Trim(text.substr(0, eq));
      line.value = Unquote(Trim(text.substr(eq + 1)));
    }
    lines.push_back(std::move(line));
    // A final '\n' adds no empty trailing line, because the loop stops at content.size().
    start = end + 1;
  }
  return lines;
}

std::string Join(const std::vector<Line>& lines) {
  std::string content;
  // Every line gets CR LF, the last one included.
  for (const Line& line : lines) content += line.text + "\r\n";
  return content;
}

// Calls visit(index) for each key line of the section, in file order.
template <typename Visit>
void ForEachKey(const std::vector<Line>& lines, const std::string& section, Visit visit) {
  bool inSection = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    // A repeated header resumes its section, so keys from all occurrences of it are visited.
    if (lines[i].section)
      inSection = SameText(*lines[i].section, section);
    else if (inSection && lines[i].key)
      visit(i);
  }
}

std::string CutToBuffer(const std::string& text, size_t bufferChars) {
  // This acts like a buffer that needs room for a terminator: 5 keeps 4 characters, and 0 gives an
  // empty string.
  return bufferChars == 0 ? std::string() : text.substr(0, bufferChars - 1);
}

}  // namespace

std::string HeadlessProfileFiles::ReadString(const std::u16string& path, const std::string& section,
                                             const std::string& key, const std::string& defaultValue,
                                             size_t bufferChars) {
  const auto content = m_files.ReadFile(path);
  std::optional<std::string> found;
  if (content) {
    const auto lines = Parse(*content);
    ForEachKey(lines, section, [&](size_t i) {
      // When a key repeats, the first match wins.
      if (!found && SameText(*lines[i].key, key)) found = lines[i].value;
    });
  }
  return CutToBuffer(found ? *found : defaultValue, bufferChars);
}

bool HeadlessProfileFiles::WriteString(const std::u16string& path, const std::string& section, const std::string& key,
                                       const std::string& value) {
  // A missing file parses as empty, so the first write creates both the file and the section.
  auto lines = Parse(m_files.ReadFile(path).value_or(""));
  std::optional<size_t> keyLine, lastLineOfSection;
  bool inSection = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].section) inSection = SameText(*lines[i].section, section);
    if (!inSection) continue;
    // Skipping blank lines keeps lastLineOfSection on the last non-blank line, so a new key goes
    // before the blank lines that trail the section.
    if (!lines[i].section && Trim(lines[i].text).empty()) continue;  // blank lines stay between sections
    lastLineOfSection = i;
    if (lines[i].key && !keyLine && SameText(*lines[i].key, key)) keyLine = i;
  }
  if (keyLine) {
    // The key keeps its original spelling; the value is written exactly as given, without quotes
    // or trimming.
    lines[*keyLine].text = *lines[*keyLine].key + "=" + value;
  } else if (lastLineOfSection) {
    lines.insert(lines.begin() + static_cast<long>(*lastLineOfSection) + 1, Line{key + "=" + value, {}, {}, {}});
  } else {
    // A section not found anywhere is appended at the end of the file.
    lines.push_back(Line{"[" + section + "]", {}, {}, {}});
    lines.push_back(Line{key + "=" + value, {}, {}, {}});
  }
  return m_files.WriteFile(path, Join(lines));
}

std::vector<std::string> HeadlessProfileFiles::ReadKeyNames(const std::u16string& path, const std::string& section,
                                                            size_t bufferChars) {
  std::vector<std::string> names;
  const auto content = m_files.ReadFile(path);
  // A buffer shorter than two characters holds no name at all.
  if (!content || bufferChars < 2) return names;
  const auto lines = Parse(*content);
  // Room for the names with their terminators; the list's own final terminator takes the last.
  size_t room = bufferChars - 1;
  bool full = false;
  // With bufferChars 10 and the names "abc" and "defgh", room starts at 9. "abc" takes 4 and
  // leaves 5. "defgh" needs 6, so "defg" is kept and the listing stops.
  ForEachKey(lines, section, [&](size_t i) {
    if (full) return;
    const std::string& name = *lines[i].key;
    if (name.size() + 1 <= room) {
      names.push_back(name);
      room -= name.size() + 1;
    } else {
      // room > 1 means at least one character fits beside its terminator; otherwise the cut name
      // is dropped.
      if (room > 1) names.push_back(name.substr(0, room - 1));
      full = true;
    }
  });
  return names;
}

}  // namespace pontiro
