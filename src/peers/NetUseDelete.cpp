/*
 * Deletes the connection "\\host\share" by running "net use ... /delete" hidden, but only for an
 * empty host, a valid peer name or a dotted address; any other host runs nothing. The Shell
 * overload makes a fresh program group for it.
 */
#include "peers/NetUseDelete.h"

#include "peers/PeerName.h"

namespace pontiro {
namespace {

bool IsDottedAddress(const std::string& text) {
  int parts = 0;
  size_t digits = 0;
  for (char c : text + ".") {
    if (c == '.') {
      if (digits == 0 || digits > 3) return false;
      ++parts;
      digits = 0;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else {
      return false;
    }
  }
  return parts == 4;
}

}  // namespace

void NetUseDelete(ProgramGroup& group, const std::string& host, const std::string& share) {
  if (!host.empty() && !IsValidPeerName(host) && !IsDottedAddress(host)) return;
  group.RunSystemProgramHidden("net", "use \\\\" + host + "\\" + share + " /delete");
}

void NetUseDelete(Shell& shell, const std::string& host, const std::string& share) {
  NetUseDelete(*shell.NewProgramGroup(), host, share);
}

}  // namespace pontiro
