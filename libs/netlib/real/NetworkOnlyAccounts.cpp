/*
 * Creates an account, then denies it the logon rights and hides it; an account that already exists
 * is accepted and restricted the same way.
 */
#include "real/NetworkOnlyAccounts.h"

#include "real/ResultCodes.h"

namespace kvnet {

int32_t AddNetworkOnlyUser(AccountSystem& system, const std::u16string& user, const std::u16string& password) {
  const uint32_t created = system.CreateUser(user, password);
  if (created != 0 && created != kUserExists) return AddUserResult(created);
  uint32_t restricted = system.AddRights(user, kDeniedLogonRights);
  if (restricted == 0) restricted = system.SetHidden(user, true);
  if (restricted != 0) {
    // Only an account this call created is deleted again when restricting it fails.
    if (created == 0) DeleteNetworkOnlyUser(system, user);
    return static_cast<int32_t>(restricted);
  }
  return AddUserResult(created);
}

int32_t DeleteNetworkOnlyUser(AccountSystem& system, const std::u16string& user) {
  system.RemoveRights(user);
  system.SetHidden(user, false);
  return static_cast<int32_t>(system.DeleteUser(user));
}

}  // namespace kvnet
