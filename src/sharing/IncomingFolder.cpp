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
      m_rights(program.Platform().files, program.Platform().ui, program.Log(), program.NetworkLibrary()) {
  ConfigFile& config = program.Config();
  m_service.user = WideText(config.ReadString("SERVICE_ACCOUNT_USER", ServiceAccount::kDefaultUser));
  m_service.password = WideText(config.ReadString("SERVICE_ACCOUNT_PASS", ServiceAccount::kDefaultPassword));
}

IncomingFolder::~IncomingFolder() = default;

int IncomingFolder::SetIncomingState(bool on) {
  // The account dialog is shown before the lock is taken: the monitor must not wait on the user.
  if (on) {
    m_form.incomingEnabled = true;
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

  if (auto lsa = os.registry.OpenLocalMachine(kLsaKey, true)) {
    if (auto guest = lsa->ReadInteger(kForceGuest)) m_savedGuestSetting = *guest;
    lsa->WriteInteger(kForceGuest, 0);
  }

  TfrmUseAccount& choice = m_program.frmUseAccount();
  const bool publicAccount = choice.PublicChosen();
  const std::u16string share = publicAccount ? kSharedFolder : kSecurFolder;
  netlib.AddUser(m_service.user, m_service.password);

  const std::string folder = IncomingFolderPath(m_form.incomingBase);
  if (!os.files.DirectoryExists(folder)) os.files.CreateDirectory(folder);
  const std::u16string widePath = WideText(folder);
  netlib.ShareFolder(share, widePath);

  const bool xpHome = IsXpHomeEdition(os.system, m_program.Log());
  if (xpHome) {
    netlib.AddAccessRight(share, kEveryone, kShareObject);
    netlib.AddAccessRight(widePath, kEveryone, kFileObject);
  } else {
    netlib.RemoveAccessRight(share, kEveryone, kShareObject);
    netlib.RemoveAccessRight(widePath, kEveryone, kFileObject);
  }

  std::u16string rightUser;
  if (publicAccount) {
    netlib.AddAccessRight(share, m_service.user, kShareObject);
    netlib.AddAccessRight(widePath, m_service.user, kFileObject);
    rightUser = m_service.user;
  } else {
    netlib.RemoveAccessRight(share, m_service.user, kShareObject);
    netlib.RemoveAccessRight(widePath, m_service.user, kFileObject);
    netlib.AddAccessRight(share, choice.UserName(), kShareObject);
    netlib.AddAccessRight(widePath, choice.UserName(), kFileObject);
    rightUser = choice.UserName();
  }

  m_lockFile.reset();
  m_lockFile = os.files.CreateLockFile(folder + kLockFileName);

  m_rights.SetWatch(folder + "\\", rightUser);
  if (!xpHome) m_rights.StartFolderWatch();
  return 0;
}

int IncomingFolder::UnshareIncomingFolder() {
  Netlib& netlib = m_program.NetworkLibrary();
  auto hold = m_form.Link().Switch().Hold();
  if (m_savedGuestSetting != 0) {
    if (auto lsa = m_program.Platform().registry.OpenLocalMachine(kLsaKey, false))
      lsa->WriteInteger(kForceGuest, m_savedGuestSetting);
  }
  const std::u16string widePath = WideText(IncomingFolderPath(m_form.incomingBase));
  netlib.RemoveAccessRight(widePath, m_service.user, kFileObject);
  netlib.RemoveAccessRight(kSharedFolder, m_service.user, kShareObject);
  netlib.DelUser(m_service.user);
  for (const char16_t* share : {kSharedFolder, kSharedFolder, kSecurFolder, kSecurFolder}) netlib.RemoveSharedFolder(share);
  m_lockFile.reset();  // the file goes with its handle
  return 0;
}

}  // namespace pontiro
