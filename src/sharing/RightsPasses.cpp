/*
 * Runs the rights passes. A pass takes copies of the watch path and rights user, then walks the
 * tree pre-order and grants the right on each plain entry that is not a link. Every step except
 * the library grant runs through Gated under m_gate, which also checks the stop token and
 * m_closed. The grant itself runs outside the gate, counted in m_inCalls. Close sets m_closed
 * under the same gate, so once it returns no further step starts, and a pass coming back from a
 * grant stops without touching anything else.
 */
#include "sharing/RightsPasses.h"

#include <optional>

#include "app/DebugLog.h"
#include "os/FileSystem.h"
#include "os/SystemText.h"
#include "os/Text.h"
#include "outside/Netlib.h"
#include "sharing/SharingNames.h"

namespace pontiro {

namespace {

// A name that joins onto its folder as one more level, and nothing else.
bool IsPlainName(std::u16string_view name) {
  // A separator or colon would make folder + name point somewhere the folder does not hold: "..",
  // "a\..\x" and "c:x" are all refused. An embedded NUL is refused because it would cut the joined
  // path short.
  return !name.empty() && name != u"." && name != u".." && name.find_first_of(u"\\/:", 0) == std::u16string_view::npos &&
         name.find(u'\0') == std::u16string_view::npos;
}

}  // namespace

RightsPasses::RightsPasses(FileSystem& files, const SystemText& text, DebugLog& log, Netlib& netlib)
    : m_files(files), m_text(text), m_log(log), m_netlib(netlib) {}

void RightsPasses::SetWatch(const std::u16string& watchPath, const std::u16string& rightUser) {
  std::lock_guard lock(m_watchMutex);
  g_szWatchPath = watchPath;
  g_wszRightUser = rightUser;
}

std::u16string RightsPasses::WatchPath() const {
  std::lock_guard lock(m_watchMutex);
  return g_szWatchPath;
}

std::u16string RightsPasses::RightUser() const {
  std::lock_guard lock(m_watchMutex);
  return g_wszRightUser;
}

// Once set, m_closed is never cleared, so the passes stay shut for good.
bool RightsPasses::Close() {
  std::lock_guard lock(m_gate);
  m_closed = true;
  return m_inCalls == 0;
}

template <typename Step>
bool RightsPasses::Gated(const std::stop_token& stop, Step step) {
  std::lock_guard lock(m_gate);
  // Checked under the lock that Close takes, so no step can begin after Close has returned.
  if (m_closed || stop.stop_requested()) return false;
  step();
  return true;
}

int RightsPasses::ChangeSecurityThread(std::stop_token stop) {
  const std::u16string watchPath = WatchPath();
  const std::u16string account = RightUser();
  // A pass already stopped or closed logs nothing and does not walk the tree.
  if (Gated(stop, [&] {
        m_log.WriteDebugLog("Set right to " + AnsiForDisplay(m_text, watchPath) + " with user " +
                            AnsiForDisplay(m_text, account));
      }))
    GrantRightsRecursive(watchPath, account, stop);
  return 0;
}

bool RightsPasses::GrantRightsRecursive(const std::u16string& folder, const std::u16string& account,
                                        std::stop_token stop) {
  std::optional<std::vector<DirectoryEntry>> entries;
  // The folder must end in "\" for the "*.*" pattern and the joined paths to come out right.
  if (!Gated(stop, [&] { entries = m_files.ListDirectory(folder + u"*.*"); })) return false;
  if (!entries) return true;  // a folder that cannot be listed is skipped
  for (const DirectoryEntry& entry : *entries) {
    if (entry.name == u"." || entry.name == u"..") continue;
    const std::u16string path = folder + entry.name;
    std::optional<Netlib::KeptAddAccessRight> grant;
    const bool going = Gated(stop, [&] {
      if (!IsPlainName(entry.name)) {
        m_log.WriteDebugLog("Skipped, not a plain name: " + EscapedForLog(entry.name));
      } else if (entry.attributes & kAttributeReparsePoint) {
        m_log.WriteDebugLog("Skipped, a link: " + AnsiForDisplay(m_text, path));
      } else {
        m_log.WriteDebugLog(AnsiForDisplay(m_text, path));
        // The bound call is taken and counted under the gate, so Close, seeing m_inCalls above
        // zero, knows a pass is inside a library call.
        grant = m_netlib.KeepAddAccessRight();
        ++m_inCalls;
      }
    });
    if (!going) return false;
    if (!grant) continue;
    // Outside the gate: nobody waits for this call, and after it only the gate is touched.
    (*grant)(path, account, kFileObject);
    {
      // If Close ran while the grant was under way, the pass returns at once and touches nothing
      // beyond the gate.
      std::lock_guard lock(m_gate);
      --m_inCalls;
      if (m_closed) return false;
    }
    // Only a plain folder is entered: hidden, system or read-only folders get their own right and
    // keep their contents to themselves.
    if (entry.attributes == kAttributeDirectory && !GrantRightsRecursive(path + u"\\", account, stop)) return false;
  }
  return true;
}

}  // namespace pontiro
