#include "peers/PeerOpening.h"

#include <chrono>

#include "app/Program.h"
#include "app/SystemChecks.h"
#include "os/Text.h"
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
  std::string user;
  std::string password;

  if (folderType != kFolderTypeSecure) {
    const ServiceAccount& service = m_program.frmMain().Incoming().Service();
    // Read from the ANSI configuration file, so they have their exact ANSI form.
    user = text.ToAnsi(service.user).value_or("");
    password = text.ToAnsi(service.password).value_or("");
  } else {
    if (!marked) {
      TfrmAskAccount& dialog = m_program.frmAskAccount();
      dialog.lblTitle.SetText(name + " need logon.");
      dialog.eUser.SetText("");
      dialog.ePass.SetText("");
      if (dialog.ShowModal() == ModalResult::Ok) {
        user = dialog.eUser.Text() + kAccountSuffix;
        password = dialog.ePass.Text();
        typed = true;
      } else {
        open = false;
      }
    }
    target = "\\\\" + name + "\\" + AsciiNarrow(kSecurFolder);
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
    const int32_t result = m_program.NetworkLibrary().NetUse(AsciiWide(target), text.FromAnsi(user), text.FromAnsi(password), 0);
    log.WriteDebugLog("Logon is " + target + ": " + user);
    log.WriteDebugLog(std::string("Pass is: ") + kPasswordShown);
    log.WriteDebugLog("*** Open PC logon return: " + std::to_string(result));
    if (result == kLogonFailure && typed) {
      LanguageLibrary& language = m_program.Language();
      m_program.App().Messages().Show(FormatText(language.TranslateText("Failure to Login PC: %s."), {name}),
                                      m_program.App().Title(), MessageIcon::None, MessageButtons::Ok);
      open = false;
    }
  }

  if (!open) return;
  if (IsVistaOrLater(m_program.Platform().system)) {
    m_runner.RunViaCommandRunner(target, user, password);
  } else {
    m_program.Platform().shell.Execute(m_owner, "", AsciiWide(target));
  }
  list.SetItemData(index, folderType | kLoggedOnMark);
}

}  // namespace pontiro
