#include "peers/TfrmSearch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/Program.h"
#include "os/Text.h"
#include "peers/HostsFile.h"
#include "peers/NetUseDelete.h"
#include "peers/PeerName.h"
#include "peers/SearchSummary.h"
#include "sharing/IncomingFolder.h"
#include "sharing/SharingNames.h"
#include "skin/SkinArt.h"
#include "skin/SkinnedDialog.h"

namespace pontiro {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr const char* kIpcShare = "IPC$";
constexpr const char* kSharedFolderName = "tnSharedFolder$";
constexpr const char* kSecurFolderName = "tnSecurFolder$";

// The dotted address as a 32-bit number, most significant byte first; 0 when it is not one.
uint32_t AddressValue(const std::string& dotted) {
  unsigned a = 0, b = 0, c = 0, d = 0;
  char extra = 0;
  if (std::sscanf(dotted.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &extra) != 4 || a > 255 || b > 255 || c > 255 ||
      d > 255)
    return 0;
  return (a << 24) | (b << 16) | (c << 8) | d;
}

std::string DottedText(uint32_t address) {
  return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 255) + "." +
         std::to_string((address >> 8) & 255) + "." + std::to_string(address & 255);
}

}  // namespace

TfrmSearch::TfrmSearch(Program& program)
    : Form(program.App(), CentredDialogSpec(program.Platform().ui, "TfrmSearch", TfrmMain::kCaption, kClientWidth,
                                            kClientHeight)),
      m_frame(m_root, SkinFramePictures(program.Platform().skinArt), kClientWidth, kClientHeight,
              Rect{8, 32, kClientWidth - 8, kClientHeight - 7}),
      m_program(program) {
  Layout();
  Guarded([this] { FormCreate(); });
  m_host = program.Platform().controlHosts.Attach(m_root, Handle(),
                                                  [this](int result) { SetModalResult(static_cast<ModalResult>(result)); });
}

TfrmSearch::~TfrmSearch() {
  m_thread.reset();
  Guarded([this] { FormDestroy(); });
  m_host.reset();
}

void TfrmSearch::Layout() {
  Font font;  // Arial, height -12
  SetFont(font);
  m_root.SetFont(font);
  m_root.SetBounds(0, 0, kClientWidth, kClientHeight);
  const SkinArtSource& art = m_program.Platform().skinArt;
  Font title = font;
  title.color = kWhite;
  lblTitle.SetFont(title);
  lblTitle.SetBounds(8, 10, 200, 15);
  lblTitle.SetText("Searching");
  ApplyCloseButtonSkin(art, KvButtonTx1);
  KvButtonTx1.SetBounds(385, 0, 43, 18);
  pbSearch.SetBounds(16, 40, 289, 25);
  pbSearch.SetMin(0);
  pbSearch.SetMax(kLastHost - kFirstHost + 1);
  pbSearch.SetSmooth(true);
  ApplyTextButtonSkin(art, KvButtonTx2);
  KvButtonTx2.SetBounds(312, 40, 108, 23);
  KvButtonTx2.SetText("Cancel");
  // No drag handler: the search window stays where it opened.
  KvButtonTx1.OnClick = [this](Control&) { KvButtonTx1Click(); };
  KvButtonTx2.OnClick = [this](Control&) { KvButtonTx2Click(); };
}

void TfrmSearch::FormCreate() {
  m_frame.ApplyFrameRegion(m_root);
  TranslateCaptions();
}

void TfrmSearch::FormDestroy() {
  // Every IPC$ logon any search made, in order, duplicates included.
  Netlib& netlib = m_program.NetworkLibrary();
  for (const std::string& connection : m_ipcConnections) netlib.DelNetUse(AsciiWide(connection));
}

void TfrmSearch::TranslateCaptions() {
  LanguageLibrary& language = m_program.Language();
  if (language.IsJapanese()) UseShiftJis(*this, {&lblTitle, &KvButtonTx2});
  lblTitle.SetText(language.TranslateText("Searching"));
  KvButtonTx2.SetText(language.TranslateText("Cancel"));
}

void TfrmSearch::StartSearch() {
  pbSearch.SetPosition(0);
  pbSearch.SetMax(kLastHost - kFirstHost + 1);
  m_outcome = {};
  // The previous carrier ended with its call; a new one carries this search.
  m_thread = std::make_unique<TSearchThread>(App(), [this] { SyncSearch(); });
  m_thread->Resume();
  ShowModal();
  // A window closed before the carrier's call ran withdraws the call: no sweep runs behind a
  // closed window, and the outcome says the search was cancelled.
  m_thread.reset();
}

void TfrmSearch::SyncSearch() {
  // Drawn now: the user-interface thread is busy until the sweep ends.
  Repaint();
  try {
    RunSearch();
  } catch (const std::exception& error) {
    App().ShowException(error);
  }
  SetModalResult(ModalResult::Cancel);
  Close();
}

void TfrmSearch::RunSearch() {
  const uint32_t network = AddressValue(kLinkNetwork);
  std::string hostsText;
  const std::vector<std::string> foreignNames =
      ForeignHostNames(m_program.Platform().files, m_program.Platform().system);
  m_outcome.hadLinkAddress = !m_program.frmMain().linkAddress.empty();
  for (int host = kFirstHost; host <= kLastHost; ++host) {
    AddressOutcome& outcome = m_outcome.addresses.emplace_back();
    outcome.address = DottedText((network & 0xFFFFFF00u) | static_cast<uint32_t>(host));
    SearchHost(outcome, foreignNames, hostsText);
    if (const auto why = SearchSummary().AddressSentence(outcome)) m_program.Log().WriteDebugLog(*why);
    // One step per host, whatever happened to it; shown at once, as the thread stays busy.
    pbSearch.SetPosition(pbSearch.Position() + 1);
    Repaint();
  }
  m_outcome.finished = true;
  // A search that listed nobody leaves the hosts file alone, earlier lines included.
  if (!hostsText.empty()) UpdateHostsFile(m_program.Platform().files, m_program.Platform().system, hostsText);
}

void TfrmSearch::SearchHost(AddressOutcome& outcome, const std::vector<std::string>& foreignNames,
                            std::string& hostsText) {
  DebugLog& log = m_program.Log();
  Netlib& netlib = m_program.NetworkLibrary();
  TfrmMain& main = m_program.frmMain();
  const std::string& address = outcome.address;
  const int32_t ping = netlib.Ping(address);
  log.WriteDebugLog("Ping " + address + " :" + std::to_string(ping));
  outcome.answered = ping >= 0;
  outcome.ownAddress = address == main.linkAddress;
  if (!outcome.answered || outcome.ownAddress) return;

  log.WriteDebugLog("Ping " + address + " replied.");
  NetUseDelete(m_program.Platform().shell, address, kIpcShare);
  const std::string path = "\\\\" + address + "\\" + kIpcShare;
  const ServiceAccount& service = main.Incoming().Service();
  const int32_t logon = netlib.NetUse(AsciiWide(path), service.user, service.password, kSweepNetUseMode);
  outcome.logon = logon;
  if (logon != 0) {
    log.WriteDebugLog("pNetUse - " + address + " Err: " + std::to_string(logon));
    return;
  }
  m_ipcConnections.push_back(path);
  log.WriteDebugLog("pNetUse " + path + " ok.");

  const std::u16string reported = netlib.GetCompuerNameFromIPAddr(AsciiWide(address));
  std::string name = Trim(AsciiNarrow(reported));
  outcome.nameCheck = name.empty() ? AddressOutcome::Name::Empty : AddressOutcome::Name::Valid;
  const auto refuse = [&](AddressOutcome::Name why, const std::string& reason) {
    log.WriteDebugLog("pGetCompuerNameFromIPAddr " + address + " refused, " + reason + ": " + EscapedForLog(reported));
    outcome.nameCheck = why;
  };
  // Names are compared as Windows resolves them, without regard to ASCII case.
  const auto named = [&](const std::string& other) { return SameText(name, other); };
  if (!name.empty() && !IsValidPeerName(name)) {
    // The name came from the network: it reaches no list, hosts file, path or command line.
    refuse(AddressOutcome::Name::Invalid, "not a computer name");
    name.clear();
  } else if (!name.empty() && named(main.computerName)) {
    // A hosts line for it would send this PC's own name to the peer.
    refuse(AddressOutcome::Name::ThisPc, "this PC's own name");
  } else if (!name.empty() && std::ranges::any_of(foreignNames, named)) {
    // The user's own line for that name (a server relied on) must keep sending it there.
    refuse(AddressOutcome::Name::HostsLine, "the hosts file already names it");
  }
  uint32_t folderType = kFolderTypeSecure;
  if (outcome.nameCheck == AddressOutcome::Name::Valid) {
    outcome.name = name;
    log.WriteDebugLog("pGetCompuerNameFromIPAddr " + name);
    const std::u16string server = AsciiWide("\\\\" + address);
    // Each check's result is kept for the summary; the calls and their order are the sweep's.
    const auto check = [&](const std::u16string& share) {
      return outcome.shareChecks.emplace_back(netlib.CheckNetUse(server, share));
    };
    if (check(kSecurFolder) == 0) {
      folderType = kFolderTypeSecure;
      netlib.DelNetUse(u"");
      log.WriteDebugLog(address + " TESSELNET_SECUR_FOLDER.");
    } else if (check(kSharedFolder) == 0) {
      folderType = kFolderTypeShared;
      netlib.DelNetUse(u"");
      log.WriteDebugLog(address + " TESSELNET_FOLDER.");
    } else {
      log.WriteDebugLog(address + " unknown type.");
    }
    m_program.frmPCList().lbPCList.AddItem(name, folderType);
    hostsText += FormatHostsLine(address, name);
  }
  if (folderType == kFolderTypeSecure) RemoveLogons(address, name);
}

void TfrmSearch::RemoveLogons(const std::string& address, const std::string& name) {
  m_program.Log().WriteDebugLog("Remove logon information for TESSELNET_SECUR_FOLDER.");
  Shell& shell = m_program.Platform().shell;
  for (int pass = 0; pass < kRemovalPasses; ++pass) {
    // Each pass lets its "net" runs finish before the next pass or host; one that hangs holds
    // the sweep no longer than the limit.
    const std::unique_ptr<ProgramGroup> runs = shell.NewProgramGroup();
    NetUseDelete(*runs, address, kIpcShare);
    NetUseDelete(*runs, name, kSharedFolderName);
    NetUseDelete(*runs, name, kSecurFolderName);
    runs->WaitForAll(std::chrono::milliseconds(kRemovalWaitLimitMs));
  }
}

}  // namespace pontiro
