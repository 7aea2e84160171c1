// Local accounts, disk shares and access rights through NetApi32 and the advapi32 security calls.
#include <windows.h>
#include <aclapi.h>
#include <lm.h>
#include <ntsecapi.h>

#include <cstring>
#include <memory>

#include "real/AccessRights.h"
#include "real/NetworkOnlyAccounts.h"
#include "real/ResultCodes.h"
#include "realdll/RealNetlib.h"

namespace kvnet::win {

namespace {

wchar_t* Mutable(const std::wstring& text) { return const_cast<wchar_t*>(text.c_str()); }

struct LocalFreeDeleter {
  void operator()(void* memory) const { LocalFree(memory); }
};
template <typename T>
using LocalMemory = std::unique_ptr<T, LocalFreeDeleter>;

// A file handle that closes itself; empty for "no handle" (CreateFileW's INVALID_HANDLE_VALUE).
struct FileHandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
class OwnedFile {
 public:
  void reset(HANDLE handle) { m_handle.reset(handle == INVALID_HANDLE_VALUE ? nullptr : handle); }
  HANDLE get() const { return m_handle.get(); }
  explicit operator bool() const { return m_handle != nullptr; }

 private:
  std::unique_ptr<void, FileHandleCloser> m_handle;
};

// The account's SID: the fixed one for accounts whose names the system translates, otherwise
// the system's look-up (local accounts before domain ones).
std::vector<uint8_t> AccountSid(const std::wstring& account, DWORD& status) {
  const std::u16string name(account.begin(), account.end());
  if (const auto known = WellKnownAccount(name)) return SidBytes(*known);
  DWORD sidSize = 0;
  DWORD domainSize = 0;
  SID_NAME_USE use;
  LookupAccountNameW(nullptr, account.c_str(), nullptr, &sidSize, nullptr, &domainSize, &use);
  if (sidSize == 0) {
    status = GetLastError();
    return {};
  }
  std::vector<uint8_t> sid(sidSize);
  std::wstring domain(domainSize + 1, L'\0');
  if (!LookupAccountNameW(nullptr, account.c_str(), sid.data(), &sidSize, domain.data(), &domainSize, &use)) {
    status = GetLastError();
    return {};
  }
  return sid;
}

bool SameAcl(const ACL* a, const ACL* b) {
  if (!a || !b) return a == b;
  return a->AclSize == b->AclSize && std::memcmp(a, b, a->AclSize) == 0;
}

std::u16string Utf16(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }
std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

LSA_UNICODE_STRING LsaText(std::u16string_view text) {
  LSA_UNICODE_STRING lsa{};
  lsa.Buffer = const_cast<PWSTR>(reinterpret_cast<const wchar_t*>(text.data()));
  lsa.Length = static_cast<USHORT>(text.size() * sizeof(wchar_t));
  lsa.MaximumLength = lsa.Length;
  return lsa;
}

class LsaPolicy {
 public:
  explicit LsaPolicy(ACCESS_MASK access) {
    LSA_OBJECT_ATTRIBUTES attributes{};
    m_status = LsaNtStatusToWinError(LsaOpenPolicy(nullptr, &attributes, access, &m_handle));
  }
  ~LsaPolicy() {
    if (m_status == ERROR_SUCCESS) LsaClose(m_handle);
  }
  LsaPolicy(const LsaPolicy&) = delete;
  LsaPolicy& operator=(const LsaPolicy&) = delete;
  DWORD Status() const { return m_status; }
  LSA_HANDLE Handle() const { return m_handle; }

 private:
  LSA_HANDLE m_handle = nullptr;
  DWORD m_status = ERROR_SUCCESS;
};

// The logon screen leaves out the accounts named here with the value 0. The key is the system's
// own on 64-bit Windows too, whatever this library's word size.
constexpr const wchar_t* kHiddenAccountsKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon\\SpecialAccounts\\UserList";

class WindowsAccounts final : public AccountSystem {
 public:
  uint32_t CreateUser(const std::u16string& user, const std::u16string& password) override {
    std::wstring name = Wide(user);
    std::wstring secret = Wide(password);
    USER_INFO_1 info{};
    info.usri1_name = name.data();
    info.usri1_password = secret.data();
    info.usri1_priv = USER_PRIV_USER;
    info.usri1_flags = UF_SCRIPT | UF_NORMAL_ACCOUNT | UF_DONT_EXPIRE_PASSWD;
    DWORD badField = 0;
    const NET_API_STATUS status = NetUserAdd(nullptr, 1, reinterpret_cast<LPBYTE>(&info), &badField);
    SecureZeroMemory(secret.data(), secret.size() * sizeof(wchar_t));
    return status;
  }

  uint32_t DeleteUser(const std::u16string& user) override { return NetUserDel(nullptr, Wide(user).c_str()); }

  uint32_t AddRights(const std::u16string& user, std::span<const std::u16string_view> rights) override {
    DWORD status = ERROR_NONE_MAPPED;
    std::vector<uint8_t> sid = AccountSid(Wide(user), status);
    if (sid.empty()) return status;
    const LsaPolicy policy(POLICY_CREATE_ACCOUNT | POLICY_LOOKUP_NAMES);
    if (policy.Status() != ERROR_SUCCESS) return policy.Status();
    std::vector<LSA_UNICODE_STRING> names;
    for (std::u16string_view right : rights) names.push_back(LsaText(right));
    return LsaNtStatusToWinError(
        LsaAddAccountRights(policy.Handle(), sid.data(), names.data(), static_cast<ULONG>(names.size())));
  }

  uint32_t RemoveRights(const std::u16string& user) override {
    DWORD status = ERROR_NONE_MAPPED;
    std::vector<uint8_t> sid = AccountSid(Wide(user), status);
    if (sid.empty()) return status;
    const LsaPolicy policy(POLICY_LOOKUP_NAMES);
    if (policy.Status() != ERROR_SUCCESS) return policy.Status();
    status = LsaNtStatusToWinError(LsaRemoveAccountRights(policy.Handle(), sid.data(), TRUE, nullptr, 0));
    // An account without rights has no entry in the policy.
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
  }

  uint32_t SetHidden(const std::u16string& user, bool hidden) override {
    const std::wstring name = Wide(user);
    HKEY key = nullptr;
    LSTATUS status = hidden ? RegCreateKeyExW(HKEY_LOCAL_MACHINE, kHiddenAccountsKey, 0, nullptr, 0,
                                              KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &key, nullptr)
                            : RegOpenKeyExW(HKEY_LOCAL_MACHINE, kHiddenAccountsKey, 0, KEY_SET_VALUE | KEY_WOW64_64KEY, &key);
    if (status == ERROR_FILE_NOT_FOUND && !hidden) return ERROR_SUCCESS;
    if (status != ERROR_SUCCESS) return static_cast<uint32_t>(status);
    const DWORD shown = 0;
    status = hidden ? RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&shown), sizeof(shown))
                    : RegDeleteValueW(key, name.c_str());
    RegCloseKey(key);
    return status == ERROR_FILE_NOT_FOUND && !hidden ? ERROR_SUCCESS : static_cast<uint32_t>(status);
  }
};

}  // namespace

int32_t AddUser(const std::wstring& user, const std::wstring& password) {
  WindowsAccounts accounts;
  return AddNetworkOnlyUser(accounts, Utf16(user), Utf16(password));
}

int32_t DelUser(const std::wstring& user) {
  WindowsAccounts accounts;
  return DeleteNetworkOnlyUser(accounts, Utf16(user));
}

int32_t ShareFolder(const std::wstring& share, const std::wstring& path) {
  std::vector<uint8_t> descriptor = SelfRelativeDescriptor(NewShareAcl());
  if (!IsValidSecurityDescriptor(descriptor.data())) return ERROR_INVALID_SECURITY_DESCR;
  std::wstring remark = L"KORVAT Pontiro incoming folder";
  SHARE_INFO_502 info{};
  info.shi502_netname = Mutable(share);
  info.shi502_type = STYPE_DISKTREE;
  info.shi502_remark = remark.data();
  info.shi502_max_uses = SHI_USES_UNLIMITED;
  info.shi502_path = Mutable(path);
  info.shi502_security_descriptor = descriptor.data();
  DWORD badField = 0;
  return static_cast<int32_t>(NetShareAdd(nullptr, 502, reinterpret_cast<LPBYTE>(&info), &badField));
}

int32_t RemoveSharedFolder(const std::wstring& share) {
  return static_cast<int32_t>(NetShareDel(nullptr, Mutable(share), 0));
}

int32_t ChangeAccessRight(const std::wstring& object, const std::wstring& account, uint32_t kind, bool grant) {
  const auto objectKind = ParseObjectKind(kind);
  if (!objectKind) return kInvalidParameter;
  DWORD status = ERROR_NONE_MAPPED;
  std::vector<uint8_t> sid = AccountSid(account, status);
  if (sid.empty()) return static_cast<int32_t>(status);

  // A file or folder is opened as itself, never through a link: whoever writes into a shared
  // folder could plant a junction there, and a grant through it would land wherever it points.
  // Its security is then read and written through that handle, not by name again.
  OwnedFile file;
  bool isFolder = false;
  if (*objectKind == ObjectKind::kFileOrFolder) {
    file.reset(CreateFileW(object.c_str(), READ_CONTROL | WRITE_DAC, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) return static_cast<int32_t>(GetLastError());
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file.get(), &information)) return static_cast<int32_t>(GetLastError());
    if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return kLinkRefused;
    isFolder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  }

  PACL oldDacl = nullptr;
  PSECURITY_DESCRIPTOR rawDescriptor = nullptr;
  status = file ? GetSecurityInfo(file.get(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &oldDacl,
                                  nullptr, &rawDescriptor)
                : GetNamedSecurityInfoW(Mutable(object), SE_LMSHARE, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                        &oldDacl, nullptr, &rawDescriptor);
  if (status != ERROR_SUCCESS) return static_cast<int32_t>(status);
  LocalMemory<void> descriptor(rawDescriptor);
  // No DACL (or a null one) lets everybody do everything: an explicit list made from it would
  // lock out all but this account, and there is nothing to take away.
  if (!oldDacl) return kSuccess;

  const AccessEntry entry = AccessFor(*objectKind, isFolder);
  EXPLICIT_ACCESSW access{};
  access.grfAccessPermissions = entry.mask;
  // Granting adds to what the account already holds; revoking takes away every right the
  // account was given on the object itself (inherited ones stay with the parent).
  access.grfAccessMode = grant ? GRANT_ACCESS : REVOKE_ACCESS;
  access.grfInheritance = entry.inheritance;
  access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
  access.Trustee.TrusteeType = TRUSTEE_IS_UNKNOWN;
  access.Trustee.ptstrName = reinterpret_cast<LPWSTR>(sid.data());
  PACL rawNewDacl = nullptr;
  status = SetEntriesInAclW(1, &access, oldDacl, &rawNewDacl);
  if (status != ERROR_SUCCESS) return static_cast<int32_t>(status);
  LocalMemory<ACL> newDacl(rawNewDacl);
  // Writing a folder's DACL makes the system walk its whole tree to pass inheritable entries on;
  // the rights pass asks again for every entry, so an unchanged list is not written.
  if (SameAcl(oldDacl, newDacl.get())) return kSuccess;
  return static_cast<int32_t>(
      file ? SetSecurityInfo(file.get(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, newDacl.get(), nullptr)
           : SetNamedSecurityInfoW(Mutable(object), SE_LMSHARE, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                   newDacl.get(), nullptr));
}

}  // namespace kvnet::win
