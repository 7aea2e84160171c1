#include "peers/PeerOpening.h"

#include <chrono>

#include "app/Program.h"
#include "app/SystemChecks.h"
#include "os/Text.h"
#include "os/Wipe.h"
#include "peers/BatchText.h"
#include "peers/CommandRunnerLink.h"
#include "peers/NetUseDelete.h"
#include "peers/PeerName.h"
#include "peers/TfrmSearch.h"
#include "sharing/IncomingFolder.h"
#include "sharing/SharingNames.h"

namespace pontiro {
namespace {

constexpr const char* kAccountSuffix = "_pn";
// What the log shows in place of any password.
constexpr const char* kPasswordShown = "********";

}  // namespace

PeerOpening::PeerOpening(Program& program, CommandRunnerLink& runner, WindowHandle owner)
    : m_program(program), m_runner(runner), m_owner(owner) {}

void PeerOpening::kvOpenClick(ListBox& list, Control& kvOpen) {
  if (list.ItemIndex() < 0) {
    kvOpen.SetEnabled(false);
    return;
  }
  for (int index = 0; index < list.Count(); ++index) {
    if (list.Selected(index)) OpenPeer(list, index);
  }
}

void PeerOpening::OpenPeer(ListBox& list, int index) {
  DebugLog& log = m_program.Log();
  const uint32_t tag = list.ItemData(index);
  const uint32_t folderType = tag & kFolderTypeMask;
  const bool marked = (tag >> 24) != 0;
  const std::string name = list.Item(index);
  // The name came from the network and goes into paths, a command line and a batch file.
  if (!IsValidPeerName(name)) {
    log.WriteDebugLog("Peer name refused: " + std::to_string(name.size()) + " characters");
    return;
  }
  const SystemText& text = m_program.Platform().text;
  bool open = true;
  bool typed = false;
  std::string target = "\\\\" + name + "\\" + AsciiNarrow(kSharedFolder);
  std::u16string user;
  std::u16string password;

  if (folderType != kFolderTypeSecure) {
    const ServiceAccount& service = m_program.frmMain().Incoming().Service();
    user = service.user;
    password = service.password;
  } else {
    if (!marked) {
      TfrmAskAccount& dialog = m_program.frmAskAccount();
      dialog.lblTitle.SetText(name + " need logon.");
      dialog.eUser.SetText("");
      dialog.ePass.SetText("");
      if (dialog.ShowModal() == ModalResult::Ok) {
        // Typed in the ANSI code page: the library, the batch file and the own account all get
        // the same characters.
        user = text.FromAnsi(dialog.eUser.Text() + kAccountSuffix);
        password = text.FromAnsi(dialog.ePass.Text());
        typed = true;
      } else {
        open = false;
      }
    }
    target = "\\\\" + name + "\\" + AsciiNarrow(kSecurFolder);
  }

  // Refused before anything is sent, so the library (XP) and the batch file (Vista) alike never
  // hand "net" a switch or a text it would change.
  LanguageLibrary& language = m_program.Language();
  if (IsNetOption(user) || IsNetOption(password)) {
    log.WriteDebugLog("Logon refused for " + target + ": a user name or password reads as an option of net");
    Tell(language.TranslateText("A user name or password cannot begin with \"/\" or be \"*\"."));
    return;
  }
  const bool viaRunner = open && IsVistaOrLater(m_program.Platform().system);
  std::optional<std::string> batch;
  if (viaRunner) {
    batch = OpenFolderBatch(text, AsciiWide(target), user, password);
    if (!batch) {
      log.WriteDebugLog("Batch file refused for " + target + ": a text has no exact form in code page " +
                        std::to_string(text.OemCodePage()) + " or holds a control character");
      Tell(language.TranslateText("The user name or password holds a character that the command prompt of this "
                                  "computer cannot take, so the folder was not opened."));
      return;
    }
  }

  if (marked) {
    log.WriteDebugLog("Logon " + target + " already...");
  } else {
    Shell& shell = m_program.Platform().shell;
    NetUseDelete(shell, name, "IPC$");
    NetUseDelete(shell, name, AsciiNarrow(kSecurFolder));
    NetUseDelete(shell, name, AsciiNarrow(kSharedFolder));
    // The only time the three deletions get before the new logon.
    m_program.Platform().clock.Sleep(std::chrono::milliseconds(200));
    const int32_t result = m_program.NetworkLibrary().NetUse(AsciiWide(target), user, password, 0);
    log.WriteDebugLog("Logon is " + target + ": " + AnsiForDisplay(text, user));
    log.WriteDebugLog(std::string("Pass is: ") + kPasswordShown);
    log.WriteDebugLog("*** Open PC logon return: " + std::to_string(result));
    if (result == kLogonFailure && typed) {
      Tell(FormatText(language.TranslateText("Failure to Login PC: %s."), {name}));
      open = false;
    }
  }

  if (!open) return;
  if (viaRunner) {
    m_runner.RunViaCommandRunner(target, *batch);
    Wipe(*batch);  // it holds the password; the link keeps its own copy only until it is written
  } else {
    m_program.Platform().shell.Execute(m_owner, "", AsciiWide(target));
  }
  list.SetItemData(index, folderType | kLoggedOnMark);
}

void PeerOpening::Tell(const std::string& message) {
  m_program.App().Messages().Show(message, m_program.App().Title(), MessageIcon::None, MessageButtons::Ok);
}

}  // namespace pontiro
