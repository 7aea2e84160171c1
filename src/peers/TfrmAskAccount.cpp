#include "peers/TfrmAskAccount.h"

#include "app/Program.h"
#include "skin/SkinArt.h"
#include "skin/SkinnedDialog.h"

namespace pontiro {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

}  // namespace

TfrmAskAccount::TfrmAskAccount(Program& program)
    : Form(program.App(), CentredDialogSpec(program.Platform().ui, "TfrmAskAccount", TfrmMain::kCaption, kClientWidth,
                                            kClientHeight)),
      m_frame(m_root, SkinFramePictures(program.Platform().skinArt), kClientWidth, kClientHeight,
              Rect{16, 44, 16 + 278, 44 + 80}),
      m_program(program) {
  Layout();
  Guarded([this] { FormCreate(); });
  m_host = program.Platform().controlHosts.Attach(m_root, Handle(),
                                                  [this](int result) { SetModalResult(static_cast<ModalResult>(result)); });
}

TfrmAskAccount::~TfrmAskAccount() { m_host.reset(); }

void TfrmAskAccount::Layout() {
  Font font;  // Arial, height -12, not scaled with the screen's text size
  SetFont(font);
  m_root.SetFont(font);
  m_root.SetBounds(0, 0, kClientWidth, kClientHeight);
  const SkinArtSource& art = m_program.Platform().skinArt;

  Font title = font;
  title.color = kWhite;
  lblTitle.SetBounds(8, 10, 240, 15);
  lblTitle.SetFont(title);
  lblTitle.SetText("Need login");
  // Right-aligned with their right edges at x = 145, next to the fields.
  Label1.SetBounds(16, 64, 129, 15);
  Label1.SetAlignment(Alignment::Right);
  Label1.SetText("Username: ");
  Label2.SetBounds(16, 96, 129, 15);
  Label2.SetAlignment(Alignment::Right);
  Label2.SetText("Password: ");
  ApplyCloseButtonSkin(art, KvButtonTx1);
  KvButtonTx1.SetBounds(260, 0, 43, 18);
  eUser.SetBounds(152, 56, 121, 23);
  // Masked as every logon field is: nobody beside the screen, and no screenshot, reads it.
  ePass.SetBounds(152, 88, 121, 23);
  ePass.SetPasswordMasked(true);
  ApplyTextButtonSkin(art, KvButtonTx3);
  KvButtonTx3.SetBounds(42, 132, 108, 23);
  KvButtonTx3.SetText("Ok");
  ApplyTextButtonSkin(art, KvButtonTx2);
  KvButtonTx2.SetBounds(162, 132, 108, 23);
  KvButtonTx2.SetText("Cancel");

  SetTabOrders({&KvButtonTx1, &eUser, &ePass, &KvButtonTx3, &KvButtonTx2, &lblTitle, &Label1, &Label2});
  m_frame.DragWith(lblTitle, App().Ui(), Handle());
  KvButtonTx1.OnClick = [this](Control&) { KvButtonTx1Click(); };
  KvButtonTx2.OnClick = [this](Control&) { KvButtonTx2Click(); };
  KvButtonTx3.OnClick = [this](Control&) { KvButtonTx3Click(); };
}

void TfrmAskAccount::FormCreate() {
  m_frame.ApplyFrameRegion(m_root);
  TranslateCaptions();
}

void TfrmAskAccount::TranslateCaptions() {
  LanguageLibrary& language = m_program.Language();
  if (language.IsJapanese()) UseShiftJis(*this, {&lblTitle, &Label1, &Label2, &KvButtonTx3, &KvButtonTx2});
  lblTitle.SetText(language.TranslateText("Need login"));
  // The designed captions end in a blank after the colon: drawn flush right, a colon at the very
  // edge is cut off by the label's bounds under some fonts (seen under Wine).
  Label1.SetText(language.TranslateText("Username") + ": ");
  Label2.SetText(language.TranslateText("Password") + ": ");
  KvButtonTx3.SetText(language.TranslateText("Ok"));
  KvButtonTx2.SetText(language.TranslateText("Cancel"));
}

void TfrmAskAccount::FormShow() { eUser.SetFocus(); }

void TfrmAskAccount::KvButtonTx3Click() { SetModalResult(ModalResult::Ok); }

void TfrmAskAccount::KvButtonTx2Click() { SetModalResult(ModalResult::Cancel); }

void TfrmAskAccount::KvButtonTx1Click() { SetModalResult(ModalResult::Cancel); }

}  // namespace pontiro
