/*
 * Answers yes-or-no questions about the running system from SystemInfo; a query that returns
 * nothing always counts as no.
 */
#include "app/SystemChecks.h"

#include <algorithm>

namespace pontiro {

namespace {
constexpr int kSmMediaCenter = 87;
constexpr uint16_t kVerSuitePersonal = 0x200;
const SecurityId kAdministrators{5, {32, 544}};
}  // namespace

bool IsAdministrator(const SystemInfo& system) {
  const auto groups = system.TokenGroups();
  // When the groups cannot be read, the user is treated as not an administrator.
  return groups && std::find(groups->begin(), groups->end(), kAdministrators) != groups->end();
}

bool IsVistaOrLater(const SystemInfo& system) {
  const auto version = system.Version();
  // Any major version above 5 counts.
  return version && version->major > 5;
}

bool IsXpMediaCenter(const SystemInfo& system) {
  const auto version = system.VersionEx();
  // Only systems with major version 5 or lower qualify; on a later system the metric is ignored.
  return version && version->major <= 5 && system.SystemMetric(kSmMediaCenter) != 0;
}

bool IsXpHomeEdition(const SystemInfo& system, DebugLog& log) {
  const auto version = system.VersionEx();
  // The log line is written only on a match, and only while debug logging is enabled.
  if (!version || version->major > 5 || (version->suiteMask & kVerSuitePersonal) == 0) return false;
  log.WriteDebugLog("Is Home Edition...");
  return true;
}

}  // namespace pontiro
