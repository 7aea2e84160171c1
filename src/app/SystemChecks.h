#pragma once
// The system checks the program asks before it acts: administrator, Vista family, XP Media
// Center and XP Home editions.
#include "app/DebugLog.h"
#include "os/SystemInfo.h"

namespace pontiro {

// The token's groups contain the built-in Administrators group (S-1-5-32-544); only the
// identifiers count, not the group attributes.
bool IsAdministrator(const SystemInfo& system);
bool IsVistaOrLater(const SystemInfo& system);
bool IsXpMediaCenter(const SystemInfo& system);
// Writes "Is Home Edition..." to the debug log when it is.
bool IsXpHomeEdition(const SystemInfo& system, DebugLog& log);

}  // namespace pontiro
