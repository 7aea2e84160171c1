// netlib-probe <full path of KvNetlib.dll> <scratch folder>
// netlib-probe describe <full path of KvNetlib.dll>
//
// Prints, one per line:
//   library <description from the version record>
//   refused <case>            a bad argument was turned down with the failure result
//   NOT-REFUSED <case> ...    it was not (the probe then ends with code 1)
//   call <entry point> = <result> <verdict>
//   stub <entry point> ...    the system answered success for something that cannot succeed
// where the verdict is "works", "unsupported" (the system answered "not supported" or "not
// implemented": a stub) or "failed". Ends with code 2 when the library or an entry point is missing.
#include <windows.h>
#include <lm.h>
#include <ntsecapi.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "KvNetlibApi.h"
#include "platform/win32/Win32Libraries.h"

using namespace kvnetlib;

namespace {

// One pointer per library entry point, filled in main by copying the resolved addresses in one
// block. The member order must match kEntryPointNames. Adding, removing or reordering a member
// shifts every later pointer to the wrong function.
struct Api {
  AddIPFn AddIP;
  DeleteIPFn DeleteIP;
  PingFn Ping;
  GetConnectedNicCountFn GetConnectedNicCount;
  GetNicStatusFn GetNicStatus;
  AddUserFn AddUser;
  DelUserFn DelUser;
  ShareFolderFn ShareFolder;
  RemoveSharedFolderFn RemoveSharedFolder;
  GetCompuerNameFromIPAddrFn GetCompuerNameFromIPAddr;
  NetUseFn NetUse;
  CheckNetUseFn CheckNetUse;
  DelNetUseFn DelNetUse;
  AddAccessRightFn AddAccessRight;
  RemoveAccessRightFn RemoveAccessRight;
  SetVistaWindowsFirewallFn SetVistaWindowsFirewall;
  SetNetworkAwarenessFn SetNetworkAwareness;
  SetXpFirewallFn SetXpFirewall;
  GetXpFirewallFn GetXpFirewall;
};

// Counts the bad-argument cases the library accepted. Only Refused increments it, and main exits
// with 1 when it is not zero.
int g_notRefused = 0;

// Prints one refused or NOT-REFUSED line. The result is printed only on failure, and callers that
// test the call inline pass 0, so their NOT-REFUSED lines show 0 rather than the real answer.
void Refused(const char* what, bool refused, long long result) {
  if (refused) {
    std::printf("refused %s\n", what);
  } else {
    std::printf("NOT-REFUSED %s = %lld\n", what, result);
    ++g_notRefused;
  }
}

// The codes with which a system says it does not have a function at all.
bool Unsupported(long long result) {
  // Compares as a 32-bit value, so an int32 HRESULT such as E_NOTIMPL still matches its case after
  // being widened to a negative long long.
  switch (static_cast<uint32_t>(result)) {
    case 1:            // ERROR_INVALID_FUNCTION
    case 50:           // ERROR_NOT_SUPPORTED
    case 120:          // ERROR_CALL_NOT_IMPLEMENTED
    case 0x80004001:   // E_NOTIMPL
    case 0x80040154:   // REGDB_E_CLASSNOTREG
    case 0x80070032:   // HRESULT of ERROR_NOT_SUPPORTED
    case 0x80070078:   // HRESULT of ERROR_CALL_NOT_IMPLEMENTED
      return true;
    default:
      return false;
  }
}

// The caller's own success test decides first. Only a result judged not working is checked against
// the not-supported codes: 50 prints "unsupported", while 5 prints "failed".
void Call(const char* what, long long result, bool works) {
  std::printf("call %s = %lld %s\n", what, result, works ? "works" : Unsupported(result) ? "unsupported" : "failed");
}

// Widens each byte to one UTF-16 unit without any code-page conversion, so only ASCII text comes
// through as written.
std::u16string U16(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// Each case expects a refusal. Most entry points must answer 87 (ERROR_INVALID_PARAMETER). Ping
// and GetNicStatus must answer a negative value and GetCompuerNameFromIPAddr null. AddIP on an
// absent adapter and DeleteIP(0) only need a result other than 0.
void BadArguments(const Api& a) {
  const char16_t* const none = nullptr;
  // Longer than any accepted text, and without a terminator inside the length the library reads.
  std::string longNarrow(400, '1');
  std::u16string longWide(40000, u'x');
  uint32_t context = 0;
  Refused("AddIP(null address)", a.AddIP(nullptr, "255.255.255.0", &context, 0) == 87, 0);
  Refused("AddIP(long address)", a.AddIP(longNarrow.c_str(), "255.255.255.0", &context, 0) == 87, 0);
  // Only three dotted parts, so this is not a full address.
  Refused("AddIP(not an address)", a.AddIP("192.168.123", "255.255.255.0", &context, 0) == 87, 0);
  Refused("AddIP(null mask)", a.AddIP("192.168.123.77", nullptr, &context, 0) == 87, 0);
  // The set bits of this mask are not contiguous.
  Refused("AddIP(broken mask)", a.AddIP("192.168.123.77", "255.0.255.0", &context, 0) == 87, 0);
  Refused("AddIP(null context)", a.AddIP("192.168.123.77", "255.255.255.0", nullptr, 0) == 87, 0);
  // Index 0xFFFFFFFF lies beyond any adapter. The result is kept here, so this is the one case
  // whose NOT-REFUSED line shows the real answer.
  const int32_t noAdapter = a.AddIP("192.168.123.77", "255.255.255.0", &context, 0xFFFFFFFF);
  Refused("AddIP(adapter out of range)", noAdapter != 0, noAdapter);
  Refused("DeleteIP(0)", a.DeleteIP(0) != 0, 0);
  Refused("Ping(null)", a.Ping(nullptr) < 0, 0);
  Refused("Ping(long)", a.Ping(longNarrow.c_str()) < 0, 0);
  // A host name is expected to be refused rather than resolved.
  Refused("Ping(name)", a.Ping("peer") < 0, 0);
  Refused("GetNicStatus(out of range)", a.GetNicStatus(0xFFFFFFFF) < 0, 0);
  Refused("AddUser(null user)", a.AddUser(none, u"pw") == 87, 0);
  Refused("AddUser(empty user)", a.AddUser(u"", u"pw") == 87, 0);
  Refused("AddUser(null password)", a.AddUser(u"tnProbe", none) == 87, 0);
  Refused("AddUser(long user)", a.AddUser(longWide.c_str(), u"pw") == 87, 0);
  Refused("DelUser(null)", a.DelUser(none) == 87, 0);
  Refused("ShareFolder(null share)", a.ShareFolder(none, u"C:\\") == 87, 0);
  Refused("ShareFolder(null path)", a.ShareFolder(u"tnProbe$", none) == 87, 0);
  Refused("RemoveSharedFolder(null)", a.RemoveSharedFolder(none) == 87, 0);
  Refused("GetCompuerNameFromIPAddr(null)", a.GetCompuerNameFromIPAddr(none) == nullptr, 0);
  Refused("GetCompuerNameFromIPAddr(name)", a.GetCompuerNameFromIPAddr(u"peer") == nullptr, 0);
  Refused("NetUse(null path)", a.NetUse(none, u"u", u"p", 3) == 87, 0);
  Refused("NetUse(not UNC)", a.NetUse(u"peer\\IPC$", u"u", u"p", 3) == 87, 0);
  Refused("NetUse(null user)", a.NetUse(u"\\\\127.0.0.1\\IPC$", none, u"p", 3) == 87, 0);
  // RealCalls uses mode 3; 4 is expected to lie outside the accepted modes.
  Refused("NetUse(unknown mode)", a.NetUse(u"\\\\127.0.0.1\\IPC$", u"u", u"p", 4) == 87, 0);
  Refused("CheckNetUse(null server)", a.CheckNetUse(none, u"IPC$") == 87, 0);
  Refused("CheckNetUse(not UNC)", a.CheckNetUse(u"127.0.0.1", u"IPC$") == 87, 0);
  Refused("CheckNetUse(null share)", a.CheckNetUse(u"\\\\127.0.0.1", none) == 87, 0);
  Refused("DelNetUse(long)", a.DelNetUse(longWide.c_str()) == 87, 0);
  Refused("AddAccessRight(null object)", a.AddAccessRight(none, u"Everyone", 1) == 87, 0);
  Refused("AddAccessRight(null account)", a.AddAccessRight(u"C:\\", none, 1) == 87, 0);
  // RealCalls uses kind 1 with folder and file paths and kind 5 with share names; kinds 2 and 0
  // are expected to be refused.
  Refused("AddAccessRight(kind 2)", a.AddAccessRight(u"C:\\", u"Everyone", 2) == 87, 0);
  Refused("RemoveAccessRight(null object)", a.RemoveAccessRight(none, u"Everyone", 5) == 87, 0);
  Refused("RemoveAccessRight(kind 0)", a.RemoveAccessRight(u"C:\\", u"Everyone", 0) == 87, 0);
  Refused("SetXpFirewall(null)", a.SetXpFirewall(nullptr) == 87, 0);
  Refused("GetXpFirewall(null)", a.GetXpFirewall(nullptr) == 87, 0);
}

// The logon screen's list of hidden accounts: the account's value there, or -1 when it has none.
long long HiddenValue(const wchar_t* account) {
  // KEY_WOW64_64KEY opens the 64-bit registry view, so a 32-bit build of the probe does not read
  // the redirected one.
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon\\SpecialAccounts\\UserList",
                    0, KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS) {
    return -1;
  }
  // The value's type is not checked. Data larger than four bytes makes the query fail, and the
  // account then counts as having no value (-1).
  DWORD value = 0;
  DWORD size = sizeof(value);
  const LSTATUS status = RegQueryValueExW(key, account, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return status == ERROR_SUCCESS ? static_cast<long long>(value) : -1;
}

// The account's rights in the security policy, as one text ("" when it holds none), or the
// system's error code when they cannot be read.
DWORD AccountRights(const wchar_t* account, std::string& rights) {
  // The buffer is sized for the largest SID, so no size query is needed. A failed look-up returns
  // its error before the policy is opened.
  BYTE sid[SECURITY_MAX_SID_SIZE] = {};
  DWORD sidSize = sizeof(sid);
  wchar_t domain[256] = {};
  DWORD domainSize = 256;
  SID_NAME_USE use;
  if (!LookupAccountNameW(nullptr, account, sid, &sidSize, domain, &domainSize, &use)) return GetLastError();
  LSA_OBJECT_ATTRIBUTES attributes{};
  LSA_HANDLE policy = nullptr;
  // NTSTATUS results go through LsaNtStatusToWinError, so this function returns Win32 codes just
  // as the look-up path does.
  DWORD status = LsaNtStatusToWinError(LsaOpenPolicy(nullptr, &attributes, POLICY_LOOKUP_NAMES, &policy));
  if (status != ERROR_SUCCESS) return status;
  PLSA_UNICODE_STRING names = nullptr;
  ULONG count = 0;
  status = LsaNtStatusToWinError(LsaEnumerateAccountRights(policy, sid, &names, &count));
  if (status == ERROR_SUCCESS) {
    for (ULONG i = 0; i < count; ++i) {
      // Names are joined with single spaces; two rights give "SeA SeB".
      rights += i ? " " : "";
      // Length counts bytes, hence the division. Each UTF-16 unit is cut to one char, which keeps
      // the ASCII right names intact.
      for (USHORT c = 0; c < names[i].Length / sizeof(wchar_t); ++c) rights += static_cast<char>(names[i].Buffer[c]);
    }
    // The name array is freed only after a successful enumeration; the policy handle is closed on
    // both paths.
    LsaFreeMemory(names);
  }
  LsaClose(policy);
  return status;
}

// AddUser's account may only log on over the network and is hidden from the logon screen; DelUser
// takes both away with it. Wine keeps the registry; its security policy may only be a stub.
void NetworkOnlyAccount(const Api& a) {
  // The restrictions need the new account's SID; a system that cannot look up an account it
  // just made (Wine keeps NetUserAdd's accounts apart from its look-up) makes AddUser refuse.
  std::wstring lookupUser = L"tnProbeLookup";
  std::wstring lookupPassword = L"Pr0be!Passw0rd#42";
  USER_INFO_1 info{};
  info.usri1_name = lookupUser.data();
  info.usri1_password = lookupPassword.data();
  info.usri1_priv = USER_PRIV_USER;
  info.usri1_flags = UF_SCRIPT | UF_NORMAL_ACCOUNT;
  // The look-up check only prints a note and does not change what follows. The throwaway account
  // is deleted whether or not the look-up worked.
  if (NetUserAdd(nullptr, 1, reinterpret_cast<LPBYTE>(&info), nullptr) == NERR_Success) {
    BYTE sid[SECURITY_MAX_SID_SIZE] = {};
    DWORD sidSize = sizeof(sid);
    wchar_t domain[256] = {};
    DWORD domainSize = 256;
    SID_NAME_USE use;
    if (!LookupAccountNameW(nullptr, lookupUser.c_str(), sid, &sidSize, domain, &domainSize, &use)) {
      std::printf("stub LookupAccountName does not find an account that NetUserAdd made (%lu)\n",
                  static_cast<unsigned long>(GetLastError()));
    }
    NetUserDel(nullptr, lookupUser.c_str());
  }
  const int32_t user = a.AddUser(u"tnProbeUser", u"Pr0be!Passw0rd#42");
  Call("AddUser", user, user == 0);
  // AddUser is expected to write 0 under the account's name in the hidden-accounts key; -1 would
  // mean no value was written.
  const long long hidden = HiddenValue(L"tnProbeUser");
  Call("AddUser(hidden from the logon screen)", hidden, hidden == 0);
  std::string rights;
  const DWORD read = AccountRights(L"tnProbeUser", rights);
  const char* const denied[] = {"SeDenyInteractiveLogonRight", "SeDenyRemoteInteractiveLogonRight",
                                "SeDenyBatchLogonRight", "SeDenyServiceLogonRight"};
  if (read != ERROR_SUCCESS) {
    std::printf("stub AddUser(denied-logons) cannot be read back from the security policy (%lu)\n",
                static_cast<unsigned long>(read));
  } else {
    bool all = true;
    // Each right is found by a substring search in the joined text, so all four must be present.
    // The number printed is the text's length, not a code.
    for (const char* right : denied) all = all && rights.find(right) != std::string::npos;
    Call("AddUser(denied logons)", static_cast<long long>(rights.size()), all);
    std::printf("rights of the account: %s\n", rights.c_str());
  }
  const int32_t deleted = a.DelUser(u"tnProbeUser");
  Call("DelUser", deleted, deleted == 0);
  // After DelUser the value must be gone, so -1 counts as success here.
  const long long shown = HiddenValue(L"tnProbeUser");
  Call("DelUser(hiding removed)", shown, shown == -1);
}

// Calls each entry point against the real machine. Most changes come in pairs that undo each
// other: add then delete the address, share then unshare, grant then revoke, connect then
// disconnect.
void RealCalls(const Api& a, const std::string& scratch) {
  const uint32_t count = a.GetConnectedNicCount();
  Call("GetConnectedNicCount", count, true);
  // Only indices 0 to 3 are read, and each status is printed as returned, even for an index past
  // the real adapters.
  for (uint32_t i = 0; i < 4; ++i) {
    const int32_t status = a.GetNicStatus(i);
    std::printf("adapter %u status %d\n", i, status);
  }
  const int32_t loopback = a.Ping("127.0.0.1");
  Call("Ping(127.0.0.1)", loopback, loopback >= 0);

  // AddIP runs only when an adapter is connected, always on index 0. DeleteIP gets only the
  // context that a successful AddIP filled in.
  if (count > 0) {
    uint32_t context = 0;
    const int32_t added = a.AddIP("192.168.123.77", "255.255.255.0", &context, 0);
    Call("AddIP", added, added == 0);
    if (added == 0) {
      const int32_t removed = a.DeleteIP(context);
      Call("DeleteIP", removed, removed == 0);
    }
  } else {
    std::printf("skip AddIP: no connected adapter\n");
  }

  NetworkOnlyAccount(a);

  const std::u16string folder = U16(scratch);
  const int32_t shared = a.ShareFolder(u"tnProbeShare$", folder.c_str());
  Call("ShareFolder", shared, shared == 0);
  const int32_t shareRight = a.AddAccessRight(u"tnProbeShare$", u"Everyone", 5);
  Call("AddAccessRight(share)", shareRight, shareRight == 0);
  const int32_t shareRevoke = a.RemoveAccessRight(u"tnProbeShare$", u"Everyone", 5);
  Call("RemoveAccessRight(share)", shareRevoke, shareRevoke == 0);
  const int32_t unshared = a.RemoveSharedFolder(u"tnProbeShare$");
  Call("RemoveSharedFolder", unshared, unshared == 0);

  // A share that was never made cannot be removed or given rights: success means a stub.
  const int32_t removeUnknown = a.RemoveSharedFolder(u"tnNeverShared$");
  if (removeUnknown == 0) std::printf("stub RemoveSharedFolder answers 0 for a share that does not exist\n");
  const int32_t rightUnknown = a.AddAccessRight(u"tnNeverShared$", u"Everyone", 5);
  if (rightUnknown == 0) std::printf("stub AddAccessRight(share) answers 0 for a share that does not exist\n");

  // The folder and the probe.txt that main created get kind 1 rights; only the folder's right is
  // revoked afterwards.
  const int32_t folderRight = a.AddAccessRight(folder.c_str(), u"Everyone", 1);
  Call("AddAccessRight(folder)", folderRight, folderRight == 0);
  const std::u16string file = folder + u"\\probe.txt";
  const int32_t fileRight = a.AddAccessRight(file.c_str(), u"Everyone", 1);
  Call("AddAccessRight(file)", fileRight, fileRight == 0);
  const int32_t folderRevoke = a.RemoveAccessRight(folder.c_str(), u"Everyone", 1);
  Call("RemoveAccessRight(folder)", folderRevoke, folderRevoke == 0);
  // The answer for a file that does not exist is printed without a verdict.
  const int32_t missing = a.AddAccessRight((folder + u"\\no such file").c_str(), u"Everyone", 1);
  std::printf("missing AddAccessRight(no such file) = %d\n", missing);

  const char16_t* name = a.GetCompuerNameFromIPAddr(u"127.0.0.1");
  // A name that is present but empty still counts as failed.
  std::printf("call GetCompuerNameFromIPAddr = %s %s\n", name ? "name" : "null", name && *name ? "works" : "failed");
  const int32_t used = a.NetUse(u"\\\\127.0.0.1\\IPC$", u"tnNetUser", u"pw", 3);
  Call("NetUse", used, used == 0);
  const int32_t checked = a.CheckNetUse(u"\\\\127.0.0.1", u"tnSharedFolder$");
  Call("CheckNetUse", checked, checked == 0);
  const int32_t cancelled = a.DelNetUse(u"\\\\127.0.0.1\\IPC$");
  Call("DelNetUse", cancelled, cancelled == 0);
  const int32_t nothing = a.DelNetUse(nullptr);
  const int32_t empty = a.DelNetUse(u"");
  // Here "refused" means both the null and the empty name were answered with 0. Otherwise the line
  // shows the null call's result.
  Refused("DelNetUse(empty) succeeds", nothing == 0 && empty == 0, nothing);

  const int32_t awareness = a.SetNetworkAwareness();
  Call("SetNetworkAwareness", awareness, awareness == 0);
  const int32_t vista = a.SetVistaWindowsFirewall();
  Call("SetVistaWindowsFirewall", vista, vista == 0);
  // A sentinel: if it is still 7 after the call, the flag counts as not filled.
  uint8_t state = 7;
  const int32_t got = a.GetXpFirewall(&state);
  std::printf("xp firewall state %u\n", state);
  Call("GetXpFirewall", got, got == 0);
  Refused("GetXpFirewall fills the flag", state != 7, state);
  // Writes back the state just read, so SetXpFirewall is exercised without changing the setting
  // when the read worked.
  const int32_t set = a.SetXpFirewall(&state);
  Call("SetXpFirewall", set, set == 0);
}

// Several threads at once on the calls that read the machine: same answers, no crash.
void Threads(const Api& a) {
  // The count taken on one thread is the reference. Only the adapter count is compared; the other
  // three calls only have to return without crashing.
  const uint32_t expected = a.GetConnectedNicCount();
  std::vector<std::thread> threads;
  // Each thread writes only its own slot, so the counters need no lock. They are summed after
  // every thread has joined.
  int mismatches[4] = {};
  for (int t = 0; t < 4; ++t) {
    // Captures the Api and the counters by reference, which stays valid because all threads are
    // joined before the function returns.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 20; ++i) {
        if (a.GetConnectedNicCount() != expected) ++mismatches[t];
        a.GetNicStatus(0);
        a.GetCompuerNameFromIPAddr(u"127.0.0.1");
        uint8_t state = 0;
        a.GetXpFirewall(&state);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  const int total = mismatches[0] + mismatches[1] + mismatches[2] + mismatches[3];
  Refused("threads agree on the adapter count", total == 0, total);
}

}  // namespace

int main(int argc, char** argv) {
  // Describe mode only loads the library and prints its version description; no entry point is
  // resolved or called.
  if (argc == 3 && std::strcmp(argv[1], "describe") == 0) {
    pontiro::Win32Libraries libraries;
    auto library = libraries.Load(U16(argv[2]));
    if (!library) return 2;
    std::printf("library %s\n", library->Description().c_str());
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: netlib-probe <full path of KvNetlib.dll> <scratch folder>\n"
                         "       netlib-probe describe <full path of KvNetlib.dll>\n");
    return 2;
  }
  // stdout is unbuffered, so every line is already written if a later call ends the process.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  pontiro::Win32Libraries libraries;
  auto library = libraries.Load(U16(argv[1]));
  if (!library) {
    std::printf("cannot load %s\n", argv[1]);
    return 2;
  }
  std::printf("library %s\n", library->Description().c_str());
  void* entries[kEntryPointCount];
  for (int i = 0; i < kEntryPointCount; ++i) {
    entries[i] = library->Symbol(kEntryPointNames[i]);
    // A missing entry point ends the probe with code 2 before any call is made.
    if (!entries[i]) {
      std::printf("missing entry point %s\n", kEntryPointNames[i]);
      return 2;
    }
  }
  // kEntryPointNames is in binding order, which is the order of Api's members.
  Api api;
  // This checks only that the sizes agree, not that the order matches.
  static_assert(sizeof(Api) == sizeof(entries));
  std::memcpy(&api, entries, sizeof(api));

  const std::string scratch = argv[2];
  // The folder may already exist, and CreateDirectoryA's result is ignored. probe.txt is created
  // empty so that AddAccessRight(file) has a target.
  CreateDirectoryA(scratch.c_str(), nullptr);
  if (FILE* f = std::fopen((scratch + "\\probe.txt").c_str(), "w")) std::fclose(f);

  // Bad-argument cases run first, then the real calls, then the thread check, all against the same
  // Api.
  BadArguments(api);
  RealCalls(api, scratch);
  Threads(api);
  std::printf("done\n");
  // Only refusals decide the exit code. A failed or unsupported call is printed but still ends
  // with 0.
  return g_notRefused == 0 ? 0 : 1;
}
