#pragma once
// The account choice dialog: before the incoming folder is switched on, the user picks the
// public account or an own account made from a typed user name and password. For the own
// account the dialog creates the system account when confirmed; it remembers the choice in the
// configuration (the password protected for the current user) and deletes the own account at
// exit. On XP Home edition it only informs, with a link to a help page about file sharing.
#include <memory>
#include <string>

#include "skin/KvButtonTx.h"
#include "skin/NinePieceFrame.h"
#include "ui/ControlHost.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/RadioButton.h"

namespace pontiro {

class Program;

class TfrmUseAccount : public Form {
  // The client area and its frame come first: every component below lives in them.
  Control m_root{nullptr};
  NinePieceFrame m_frame;

 public:
  static constexpr int kClientWidth = 429;
  static constexpr int kClientHeight = 314;
  static constexpr int32_t kPasswordPolicyRefused = 2245;
  static constexpr const char* kAccountSuffix = "_pn";

  explicit TfrmUseAccount(Program& program);
  ~TfrmUseAccount() override;

  void TranslateCaptions();
  void UpdateAccountFields();
  void KvButtonTx1Click();
  void KvButtonTx3Click();
  void Label5Click();

  bool PublicChosen() const { return cbPublic.Checked(); }
  // FUserName: the own account as created, suffix included; empty when none.
  const std::u16string& UserName() const { return FUserName; }

  // The published components, for the tests and the end-to-end driver.
  Control& Root() { return m_root; }
  Label lblTitle{&m_root};
  KvButtonTx KvButtonTx1{&m_root};
  Label Label3{&m_root};
  Label Label4{&m_root};
  RadioButton cbPublic{&m_root};
  RadioButton cbPrivate{&m_root};
  Label Label5{&m_root};
  Label Label1{&m_root};
  Edit eUser{&m_root};
  Label Label2{&m_root};
  Edit ePass{&m_root};
  KvButtonTx KvButtonTx3{&m_root};

 protected:
  void FormShow() override;

 private:
  void FormCreate();
  void FormDestroy();
  void Layout();
  void ApplyXpHome();
  void RenewStoredPassword(const std::string& clear);

  Program& m_program;
  std::u16string FUserName;
  std::u16string FPassword;  // only while the account is made
  std::unique_ptr<ControlHost> m_host;
};

}  // namespace pontiro
