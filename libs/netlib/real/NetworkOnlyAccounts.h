#pragma once
// AddUser and DelUser: the service account "tnNetUser", whose password is published, and the own
// "_pn" accounts only serve the network. Each is made a plain local user, denied every logon but
// the network one, and hidden from the logon screen; the rights and the hiding go with it.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kvnet {

// The logons such an account is refused: at the keyboard, over remote desktop, as a batch job
// and as a service. The network logon stays.
inline constexpr std::array<std::u16string_view, 4> kDeniedLogonRights = {
    u"SeDenyInteractiveLogonRight", u"SeDenyRemoteInteractiveLogonRight", u"SeDenyBatchLogonRight",
    u"SeDenyServiceLogonRight"};

// NetUserAdd's answer for an account that exists already.
inline constexpr uint32_t kUserExists = 2224;

// The system's local accounts and their two restrictions. Each call answers 0 or the system's
// error code.
class AccountSystem {
 public:
  virtual ~AccountSystem() = default;
  virtual uint32_t CreateUser(const std::u16string& user, const std::u16string& password) = 0;
  virtual uint32_t DeleteUser(const std::u16string& user) = 0;
  virtual uint32_t AddRights(const std::u16string& user, std::span<const std::u16string_view> rights) = 0;
  // Every right the account holds, and its entry in the security policy with them.
  virtual uint32_t RemoveRights(const std::u16string& user) = 0;
  virtual uint32_t SetHidden(const std::u16string& user, bool hidden) = 0;
};

// AddUser's result (see AddUserResult). An account that exists already is restricted too: one
// left by a run that ended without deleting it may predate the restrictions. When they cannot be
// made, an account made here is deleted again and the failure returned: an account anybody may
// log on to at the keyboard with the published password is worse than none.
int32_t AddNetworkOnlyUser(AccountSystem& system, const std::u16string& user, const std::u16string& password);
// DelUser's result, NetUserDel's code. The rights and the hiding go first, while the name still
// leads to the account.
int32_t DeleteNetworkOnlyUser(AccountSystem& system, const std::u16string& user);

}  // namespace kvnet
