#include "sharing/TfrmUseAccount.h"

#include "app/Program.h"
#include "app/SystemChecks.h"
#include "os/Text.h"
#include "os/Wipe.h"
#include "sharing/IncomingFolder.h"
#include "sharing/SharingNames.h"
#include "sharing/StoredPassword.h"
#include "skin/SkinArt.h"
#include "skin/SkinnedDialog.h"

namespace pontiro {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlue = 0xFF0000;  // red in the low byte
constexpr uint32_t kRed = 255;

Font Coloured(Font font, uint32_t color) {
  font.color = color;
  return font;
}

}  // namespace

TfrmUseAccount::TfrmUseAccount(Program& program)
    : Form(program.App(), CentredDialogSpec(program.Platform().ui, "TfrmUseAccount", TfrmMain::kCaption, kClientWidth,
                                            kClientHeight)),
      m_frame(m_root, SkinFramePictures(program.Platform().skinArt), kClientWidth, kClientHeight,
              Rect{24, 48, 24 + 337, 48 + 242}),
      m_program(program) {
  Layout();
  try {
    FormCreate();
  } catch (const std::exception& error) {
    App().ShowException(error);
  }
  m_host = program.Platform().controlHosts.Attach(m_root, Handle(),
                                                  [this](int result) { SetModalResult(static_cast<ModalResult>(result)); });
}

TfrmUseAccount::~TfrmUseAccount() {
  try {
    FormDestroy();
  } catch (const std::exception& error) {
    App().ShowException(error);
  }
  m_host.reset();
}

void TfrmUseAccount::Layout() {
  Font font;  // Arial, height -12, not scaled with the screen's text size
  SetFont(font);
  m_root.SetFont(font);
  m_root.SetBounds(0, 0, kClientWidth, kClientHeight);
  const SkinArtSource& art = m_program.Platform().skinArt;

  lblTitle.SetBounds(8, 10, 200, 15);
  lblTitle.SetFont(Coloured(font, kWhite));
  lblTitle.SetText(TfrmMain::kCaption);
  ApplyCloseButtonSkin(art, KvButtonTx1);
  KvButtonTx1.SetBounds(379, 0, 43, 18);
  Label3.SetBounds(32, 48, 361, 41);
  Label3.SetWordWrap(true);
  Label4.SetBounds(32, 88, 361, 57);
  Label4.SetWordWrap(true);
  // The radio buttons stand on white (the panel's art beneath them) with the font's own colour.
  cbPublic.SetBounds(64, 144, 225, 17);
  cbPublic.SetChecked(true);
  cbPrivate.SetBounds(64, 168, 225, 17);
  Label5.SetBounds(32, 184, 163, 15);
  Font link = Coloured(font, kBlue);
  link.underline = true;
  Label5.SetFont(link);
  Label5.SetCursor(Cursor::HandPoint);
  Label5.SetVisible(false);
  Label1.SetBounds(32, 200, 123, 15);
  Label1.SetAlignment(Alignment::Right);
  eUser.SetBounds(160, 192, 201, 23);
  Label2.SetBounds(32, 232, 123, 15);
  Label2.SetAlignment(Alignment::Right);
  // Masked as every logon field is: nobody beside the screen, and no screenshot, reads it.
  ePass.SetBounds(160, 224, 201, 23);
  ePass.SetPasswordMasked(true);
  ApplyTextButtonSkin(art, KvButtonTx3);
  KvButtonTx3.SetBounds(157, 260, 108, 23);

  // Tab order: the close box, the two edit boxes, "Ok", then the two radio buttons.
  SetTabOrders({&KvButtonTx1, &eUser, &ePass, &KvButtonTx3, &cbPublic, &cbPrivate, &lblTitle, &Label3, &Label4, &Label5,
                &Label1, &Label2});

  m_frame.DragWith(lblTitle, App().Ui(), Handle());
  KvButtonTx1.OnClick = [this](Control&) { KvButtonTx1Click(); };
  KvButtonTx3.OnClick = [this](Control&) { KvButtonTx3Click(); };
  cbPublic.OnClick = [this](Control&) { UpdateAccountFields(); };
  cbPrivate.OnClick = [this](Control&) { UpdateAccountFields(); };
  Label5.OnClick = [this](Control&) { Label5Click(); };
}

void TfrmUseAccount::FormCreate() {
  ConfigFile& config = m_program.Config();
  const std::string user = config.ReadString("USER_DEFINED_USER", "");
  eUser.SetText(user);
  const SystemText& text = m_program.Platform().text;
  if (!user.empty()) FUserName = text.FromAnsi(user + kAccountSuffix);
  // The edit box keeps the password for the dialog; FPassword holds it only while the account
  // is made.
  std::string stored = config.ReadString("USER_DEFINED_PASS", "");
  const WipeOnExit wipeStored(stored);  // a clear value from an older file
  UnprotectedSecret password = ReadPassword(m_program.Platform().secrets, stored);
  const WipeOnExit wipePassword(password.clear);
  ePass.SetText(password.clear);
  if (password.renew) RenewStoredPassword(password.clear);
  if (config.ReadBool("USER_DEFINED_PUBLIC", true)) {
    cbPublic.SetChecked(true);
  } else {
    cbPrivate.SetChecked(true);
  }
  TranslateCaptions();
  UpdateAccountFields();
  m_frame.ApplyFrameRegion(m_root);
  if (IsXpHomeEdition(m_program.Platform().system, m_program.Log())) ApplyXpHome();
}

void TfrmUseAccount::ApplyXpHome() {
  LanguageLibrary& language = m_program.Language();
  Label3.SetFont(Coloured(Label3.GetFont(), kRed));
  Label3.SetBounds(Label3.Left(), 60, Label3.Width(), Label3.Height());
  Label3.SetText(language.TranslateText("For Windows XP Home edition."));
  cbPublic.SetChecked(true);
  Label4.SetBounds(Label4.Left(), 100, Label4.Width(), Label4.Height());
  Label4.SetText(language.TranslateText("Before enabling this function, please ensure that your Internet environment is safe.") +
                 " " +
                 language.TranslateText("To proceed, please refer to the link below to enable file sharing or click \"Ok\" to continue."));
  for (Control* hidden : std::initializer_list<Control*>{&cbPrivate, &cbPublic, &Label1, &Label2, &eUser, &ePass})
    hidden->SetVisible(false);
  Label5.SetVisible(true);
}

void TfrmUseAccount::TranslateCaptions() {
  LanguageLibrary& language = m_program.Language();
  if (language.IsJapanese())
    UseShiftJis(*this, {&Label3, &Label4, &cbPublic, &cbPrivate, &Label1, &Label2, &Label5, &KvButtonTx3});
  Label3.SetText(language.TranslateText(
      "Setting your own ID and password while enabling the incoming folder function is strongly recommended."));
  Label4.SetText(language.TranslateText("Failure to do so may cause your data in the incoming folder to be shared with "
                                        "any other unallowable user after connecting to a network."));
  cbPublic.SetText(language.TranslateText("Use public account."));
  cbPrivate.SetText(language.TranslateText("Use my account."));
  Label1.SetText(language.TranslateText("Username") + ": ");
  Label2.SetText(language.TranslateText("Password") + ": ");
  Label5.SetText(language.TranslateText("Steps of enabling file sharing."));
  KvButtonTx3.SetText(language.TranslateText("Ok"));
}

void TfrmUseAccount::UpdateAccountFields() {
  const bool own = !cbPublic.Checked();
  for (Control* field : std::initializer_list<Control*>{&Label1, &Label2, &eUser, &ePass}) field->SetEnabled(own);
}

void TfrmUseAccount::FormShow() {
  if (cbPublic.Visible()) cbPublic.SetFocus();
}

void TfrmUseAccount::KvButtonTx1Click() { SetModalResult(ModalResult::Cancel); }

void TfrmUseAccount::RenewStoredPassword(const std::string& clear) {
  // Stored as today's protection at the first start that reads an older value, not only at the
  // next confirmation; a refusal leaves the value as it was and the program runs on.
  const std::optional<std::string> stored = ProtectPassword(m_program.Platform().secrets, clear);
  if (!stored) {
    m_program.Log().WriteDebugLog("The stored password could not be protected anew; it stays as it was.");
    return;
  }
  try {
    m_program.Config().WriteString("USER_DEFINED_PASS", *stored);
  } catch (const ConfigWriteError& error) {
    m_program.Log().WriteDebugLog(std::string("The stored password could not be protected anew: ") + error.what());
  }
}

void TfrmUseAccount::KvButtonTx3Click() {
  ConfigFile& config = m_program.Config();
  LanguageLibrary& language = m_program.Language();
  if (!cbPublic.Checked()) {
    const std::string& password = ePass.Text();
    if (eUser.Text().empty() || password.empty()) {
      App().Messages().Show(language.TranslateText("Username or Password cannot be blank."), App().Title(),
                            MessageIcon::Information, MessageButtons::Ok);
      SetModalResult(ModalResult::Cancel);
      return;
    }
    // Protected before any account is touched: when the system cannot protect it, nothing is
    // deleted, made or stored, and the dialog stays open.
    const std::optional<std::string> stored = ProtectPassword(m_program.Platform().secrets, password);
    if (!stored) {
      App().Messages().Show(language.TranslateText("The password could not be protected for storing, so the account "
                                                   "was not made. Please try again."),
                            App().Title(), MessageIcon::Error, MessageButtons::Ok);
      return;
    }
    Netlib& netlib = m_program.NetworkLibrary();
    if (!FUserName.empty()) netlib.DelUser(FUserName);
    // Typed in the ANSI code page; the account is made of the same characters the peers will type.
    const SystemText& text = m_program.Platform().text;
    FUserName = text.FromAnsi(eUser.Text() + kAccountSuffix);
    FPassword = text.FromAnsi(password);
    netlib.DelUser(FUserName);
    const int32_t added = netlib.AddUser(FUserName, FPassword);
    Wipe(FPassword);  // the account is made: the clear copy has done its work
    if (added == kPasswordPolicyRefused) {
      App().Messages().Show(
          language.TranslateText("The password is shorter than required. (The password could also be too long, be too "
                                 "recent in its change history, not have enough unique characters, or not meet another "
                                 "password policy requirement.)"),
          App().Title(), MessageIcon::Error, MessageButtons::Ok);
      SetModalResult(ModalResult::Cancel);
      return;
    }
    config.WriteString("USER_DEFINED_USER", eUser.Text());
    // Protected for the current user: the clear password never lies on disk.
    config.WriteString("USER_DEFINED_PASS", *stored);
  }
  config.WriteBool("USER_DEFINED_PUBLIC", cbPublic.Checked());
  SetModalResult(ModalResult::Ok);
}

void TfrmUseAccount::Label5Click() {
  m_program.Platform().shell.Execute(0, "open", m_program.ProgramFolder() + u"XPHome\\Sharing.htm");
}

void TfrmUseAccount::FormDestroy() {
  if (FUserName.empty()) return;
  Netlib& netlib = m_program.NetworkLibrary();
  if (!netlib.Loaded()) return;
  const IncomingFolder& incoming = m_program.frmMain().Incoming();
  // A refused service name is an account the program did not make: it is left alone.
  if (!incoming.ServiceRefused())
    netlib.RemoveAccessRight(IncomingFolderPath(m_program.frmMain().incomingBase), incoming.Service().user, kFileObject);
  netlib.DelUser(FUserName);
}

}  // namespace pontiro
