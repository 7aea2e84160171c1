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
  std::string kept;
  if (oldBytes) {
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
  }
  // An old last line without a line end keeps its own line.
  if (!kept.empty() && kept.back() != '\n' && !hostsText.empty()) kept += '\n';
  return ToTextMode(kept) + ToTextMode(hostsText);
}

void UpdateHostsFile(FileSystem& files, const SystemInfo& system, std::string_view hostsText) {
  const std::u16string path = HostsFilePath(system);
  if (path.empty()) return;
  const std::optional<std::string> old = files.ReadFile(path);
  if (!old && files.FileExists(path)) return;  // there but unreadable: its lines must not be lost
  files.ReplaceContents(path, MergedHostsFile(old ? &*old : nullptr, hostsText));
}

}  // namespace pontiro
