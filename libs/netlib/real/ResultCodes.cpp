/*
 * Turns raw system statuses into the values callers test for, and checks NetUse's mode bits; each
 * function is a pure mapping with no state.
 */
#include "real/ResultCodes.h"

namespace kvnet {

int32_t AddUserResult(uint32_t status) {
  switch (status) {
    case 1324:  // ERROR_ILL_FORMED_PASSWORD
    case 1325:  // ERROR_PASSWORD_RESTRICTION (complexity)
    case 2244:  // NERR_PasswordHistConflict
    case 2245:  // NERR_PasswordTooShort
    case 2246:  // NERR_PasswordTooRecent
    case 2703:  // NERR_PasswordTooLong
      return kPasswordPolicy;
    default:
      return static_cast<int32_t>(status);
  }
}

int32_t NetUseResult(uint32_t status, uint32_t providerStatus) {
  if (static_cast<int32_t>(status) == kExtendedError && providerStatus != 0) return static_cast<int32_t>(providerStatus);
  return static_cast<int32_t>(status);
}

std::optional<NetUseMode> ParseNetUseMode(uint32_t mode) {
  // Any bit above the low two is refused, so mode 4 gives nothing; mode 3 sets both flags.
  if (mode & ~3u) return std::nullopt;
  return NetUseMode{(mode & 1) != 0, (mode & 2) != 0};
}

}  // namespace kvnet
