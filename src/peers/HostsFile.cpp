#include "peers/HostsFile.h"

#include <optional>

namespace pontiro {
namespace {

constexpr size_t kLineBuffer = 255;
constexpr size_t kPathBuffer = 260;
// A read takes at most 511 characters: the buffer holds 512 with the terminator.
constexpr size_t kPieceLength = 511;

// What a text-mode read gives: CR LF becomes LF.
std::string FromTextMode(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

// What a text-mode write puts on the disk: LF becomes CR LF.
std::string ToTextMode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

// The old file's text (LF line ends) without the pieces that carry the marker: every line of
// other origin, in its old order.
std::string KeptText(const std::string* oldBytes) {
  std::string kept;
  if (!oldBytes) return kept;
  const std::string text = FromTextMode(*oldBytes);
  bool dropped = false;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    const size_t length = std::min(end == std::string::npos ? text.size() - at : end + 1 - at, kPieceLength);
    const std::string_view piece = std::string_view(text).substr(at, length);
    at += length;
    if (piece.find(kHostsMarker) != std::string_view::npos) {
      dropped = true;
      continue;
    }
    // A kept piece of a long line whose next piece was dropped ends there: the line that
    // follows must not be joined onto it.
    if (dropped && !kept.empty() && kept.back() != '\n') kept += '\n';
    dropped = false;
    kept += piece;
  }
  if (dropped && !kept.empty() && kept.back() != '\n') kept += '\n';
  return kept;
}

}  // namespace

std::string FormatHostsLine(std::string_view address, std::string_view name) {
  std::string line = std::string(address) + "\t" + std::string(name) + "\t\t\t#" + kHostsMarker + "\n";
  return line.size() < kLineBuffer ? line : std::string();
}

std::u16string HostsFilePath(const SystemInfo& system) {
  const std::u16string folder = system.SystemDirectory(kPathBuffer);
  return folder.empty() ? std::u16string() : folder + u"\\drivers\\etc\\hosts";
}

std::string MergedHostsFile(const std::string* oldBytes, std::string_view hostsText) {
  std::string kept = KeptText(oldBytes);
  // An old last line without a line end keeps its own line.
  if (!kept.empty() && kept.back() != '\n' && !hostsText.empty()) kept += '\n';
  return ToTextMode(kept) + ToTextMode(hostsText);
}

std::vector<std::string> ForeignHostNames(const std::string* oldBytes) {
  constexpr std::string_view kBlanks = " \t\r";
  std::vector<std::string> names;
  const std::string kept = KeptText(oldBytes);
  for (size_t at = 0; at < kept.size();) {
    const size_t end = std::min(kept.find('\n', at), kept.size());
    std::string_view line = std::string_view(kept).substr(at, end - at);
    at = end + 1;
    line = line.substr(0, line.find('#'));
    bool address = true;  // the first field is the address, every other one a name
    for (size_t from = line.find_first_not_of(kBlanks); from != std::string_view::npos;) {
      const size_t to = std::min(line.find_first_of(kBlanks, from), line.size());
      if (!address) names.emplace_back(line.substr(from, to - from));
      address = false;
      from = line.find_first_not_of(kBlanks, to);
    }
  }
  return names;
}

std::vector<std::string> ForeignHostNames(FileSystem& files, const SystemInfo& system) {
  const std::u16string path = HostsFilePath(system);
  const std::optional<std::string> bytes = path.empty() ? std::nullopt : files.ReadFile(path);
  return ForeignHostNames(bytes ? &*bytes : nullptr);
}

void UpdateHostsFile(FileSystem& files, const SystemInfo& system, std::string_view hostsText) {
  const std::u16string path = HostsFilePath(system);
  if (path.empty()) return;
  const std::optional<std::string> old = files.ReadFile(path);
  if (!old && files.FileExists(path)) return;  // there but unreadable: its lines must not be lost
  files.ReplaceContents(path, MergedHostsFile(old ? &*old : nullptr, hostsText));
}

}  // namespace pontiro
