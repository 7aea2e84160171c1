/*
 * Switches sharing of the incoming folder on and off for the main form. The constructor reads the
 * service account from the configuration and decides once, for the whole run, whether switch-ons
 * are refused. SetIncomingState checks the refusals and asks for the account choice unless a
 * resume is pending. Then, under the link lock, it prepares the link and calls
 * UnshareIncomingFolder before ShareIncomingFolder, so each switch-on starts from nothing an
 * earlier one left. ShareIncomingFolder clears the guest setting, adds the service account, shares
 * the folder with its rights, takes a lock file and hands the path and user to the rights
 * propagation; UnshareIncomingFolder undoes these.
 */
#include "sharing/IncomingFolder.h"

#include "app/Program.h"
#include "app/SystemChecks.h"
#include "link/LinkManagement.h"
#include "os/Text.h"
#include "sharing/SharingNames.h"

namespace pontiro {

IncomingFolder::IncomingFolder(Program& program, TfrmMain& form)
    : m_program(program),
      m_form(form),
      m_rights(program.Platform().files, program.Platform().text, program.Platform().ui, program.Log(),
               program.NetworkLibrary()) {
  ConfigFile& config = program.Config();
  const SystemText& text = program.Platform().text;
  // Both settings are ANSI in the configuration and are widened once here; every later step uses
  // these copies.
  m_service.user = text.FromAnsi(config.ReadString("SERVICE_ACCOUNT_USER", ServiceAccount::kDefaultUser));
  m_service.password = text.FromAnsi(config.ReadString("SERVICE_ACCOUNT_PASS", ServiceAccount::kDefaultPassword));
  // SameText ignores case, so a name that differs from the default only in case counts as the
  // default and is never refused. Any other name is refused only when an account by that name
  // already exists on this computer.
  m_serviceRefused = !SameText(AsciiNarrow(m_service.user), ServiceAccount::kDefaultUser) &&
                     program.Platform().system.LocalAccountExists(m_service.user);
  if (m_serviceRefused) program.Log().WriteDebugLog(ServiceRefusal(text, m_service.user));
}

IncomingFolder::~IncomingFolder() = default;

bool IncomingFolder::IsLink(const FileSystem& files, const std::u16string& folder) {
  // A folder whose attributes cannot be read, such as one not yet created, counts as no link.
  const std::optional<uint32_t> attributes = files.Attributes(folder);
  return attributes && (*attributes & kAttributeReparsePoint);
}

std::string IncomingFolder::LinkRefusal(const SystemText& text, const std::u16string& folder) {
  return "The incoming folder \"" + AnsiForDisplay(text, folder) +
         "\" is a link to another place. It is not shared; remove the link or choose another folder.";
}

std::string IncomingFolder::ServiceRefusal(const SystemText& text, const std::u16string& user) {
  return "The service account \"" + AnsiForDisplay(text, user) +
         "\" (SERVICE_ACCOUNT_USER) is an existing account of this computer. The incoming folder is not shared, "
         "so that this account is neither replaced nor deleted; configure a name that is not in use.";
}

void IncomingFolder::Refuse(const std::string& message) {
  m_program.Log().WriteDebugLog(message);
  // The message is captured by value because the lambda runs later on the user-interface thread,
  // while incomingEnabled is cleared at once on the calling thread.
  m_form.OnUiThread([this, message] {
    m_program.App().Messages().Show(message, m_program.App().Title(), MessageIcon::Error, MessageButtons::Ok);
  });
  m_form.incomingEnabled = false;
}

// Returns one of the k* codes. Both refusals are checked before anything else is touched, so a
// refused switch-on changes nothing but incomingEnabled.
int IncomingFolder::SetIncomingState(bool on) {
  const std::u16string folder = IncomingFolderPath(m_form.incomingBase);
  if (on && m_serviceRefused) {
    Refuse(ServiceRefusal(m_program.Platform().text, m_service.user));
    return kServiceNameRefused;
  }
  if (on && IsLink(m_program.Platform().files, folder)) {
    Refuse(LinkRefusal(m_program.Platform().text, folder));
    return kFolderIsLink;
  }
  // The account dialog is shown before the lock is taken: the monitor must not wait on the user.
  if (on) {
    // Set before the dialog and cleared again on each failure path below, so every early return
    // leaves it false.
    m_form.incomingEnabled = true;
    // A resume by the timer skips the dialog; ShareIncomingFolder then reads whatever choice the
    // account form still holds.
    if (!m_form.resumePending) {
      if (m_program.frmUseAccount().ShowModal() != ModalResult::Ok) {
        m_form.incomingEnabled = false;
        return kNotConfirmed;
      }
    } else {
      m_program.Log().WriteDebugLog("Resume incoming by timer.....");
    }
  }
  auto hold = m_form.Link().Switch().Hold();
  if (on) {
    if (m_form.PrepareLink() != 0) {
      m_form.incomingEnabled = false;
      return kLinkFailed;
    }
    // Whatever an earlier switch-on left is withdrawn first, so shares, rights and the watcher do
    // not pile up across switch-ons.
    UnshareIncomingFolder();
    ShareIncomingFolder();
  } else {
    m_form.incomingEnabled = false;
    UnshareIncomingFolder();
  }
  // Handed over to the user-interface thread when the monitor switches.
  m_form.ShowIncomingState(on);
  if (on) m_form.ShowBalloon(m_program.Language().TranslateText("Ready for incoming."));
  return kSwitched;
}

int IncomingFolder::ShareIncomingFolder() {
  PlatformServices& os = m_program.Platform();
  Netlib& netlib = m_program.NetworkLibrary();
  auto hold = m_form.Link().Switch().Hold();

  // The earlier forceguest value is kept for UnshareIncomingFolder before 0 is written. When the
  // key does not open or the value cannot be read, the value kept from before stays.
  if (auto lsa = os.registry.OpenLocalMachine(kLsaKey, true)) {
    if (auto guest = lsa->ReadInteger(kForceGuest)) m_savedGuestSetting = *guest;
    lsa->WriteInteger(kForceGuest, 0);
  }

  TfrmUseAccount& choice = m_program.frmUseAccount();
  const bool publicAccount = choice.PublicChosen();
  // The public choice shares under kSharedFolder and grants the service account. The other choice
  // shares under kSecurFolder, strips the service account's rights and grants only the user picked
  // in the form.
  const std::u16string share = publicAccount ? kSharedFolder : kSecurFolder;
  netlib.AddUser(m_service.user, m_service.password);

  const std::u16string folder = IncomingFolderPath(m_form.incomingBase);
  if (!os.files.DirectoryExists(folder)) os.files.CreateDirectory(folder);
  netlib.ShareFolder(share, folder);

  // On XP Home, Everyone is granted on both share and folder and no watcher is started. Elsewhere
  // Everyone is removed, and the watcher keeps new entries granted for the chosen user.
  const bool xpHome = IsXpHomeEdition(os.system, m_program.Log());
  if (xpHome) {
    netlib.AddAccessRight(share, kEveryone, kShareObject);
    netlib.AddAccessRight(folder, kEveryone, kFileObject);
  } else {
    netlib.RemoveAccessRight(share, kEveryone, kShareObject);
    netlib.RemoveAccessRight(folder, kEveryone, kFileObject);
  }

  std::u16string rightUser;
  if (publicAccount) {
    netlib.AddAccessRight(share, m_service.user, kShareObject);
    netlib.AddAccessRight(folder, m_service.user, kFileObject);
    rightUser = m_service.user;
  } else {
    netlib.RemoveAccessRight(share, m_service.user, kShareObject);
    netlib.RemoveAccessRight(folder, m_service.user, kFileObject);
    netlib.AddAccessRight(share, choice.UserName(), kShareObject);
    netlib.AddAccessRight(folder, choice.UserName(), kFileObject);
    rightUser = choice.UserName();
  }

  // The old handle is let go first, so its file is gone before a new one of the same name is
  // created.
  m_lockFile.reset();
  m_lockFile = os.files.CreateLockFile(folder + kLockFileName);

  // The trailing backslash is what the passes expect, since they append names and "*.*" to the
  // path directly.
  m_rights.SetWatch(folder + u"\\", rightUser);
  if (!xpHome) m_rights.StartFolderWatch();
  return 0;
}

int IncomingFolder::UnshareIncomingFolder() {
  Netlib& netlib = m_program.NetworkLibrary();
  // A pass still running would go on granting the account withdrawn here. It stops at its next
  // step; nobody waits for a library call it is inside.
  m_rights.StopChangeSecurity();
  auto hold = m_form.Link().Switch().Hold();
  // Zero means nothing was saved, so the setting is written back only when a nonzero value was
  // kept.
  if (m_savedGuestSetting != 0) {
    if (auto lsa = m_program.Platform().registry.OpenLocalMachine(kLsaKey, false))
      lsa->WriteInteger(kForceGuest, m_savedGuestSetting);
  }
  // A refused service account is an existing account this program did not make: its rights and the
  // account itself are left alone.
  if (!m_serviceRefused) {
    netlib.RemoveAccessRight(IncomingFolderPath(m_form.incomingBase), m_service.user, kFileObject);
    netlib.RemoveAccessRight(kSharedFolder, m_service.user, kShareObject);
    netlib.DelUser(m_service.user);
  }
  // Both share names are removed, whichever one the last switch-on used.
  for (const char16_t* share : {kSharedFolder, kSharedFolder, kSecurFolder, kSecurFolder}) netlib.RemoveSharedFolder(share);
  m_lockFile.reset();  // the file goes with its handle
  return 0;
}

}  // namespace pontiro
