#pragma once
// The login dialog: asks for a user name and a password when a peer's secure folder is opened.
// It checks and keeps nothing itself; it answers which button closed it, and the caller reads
// the two fields.
#include <memory>

#include "skin/KvButtonTx.h"
#include "skin/NinePieceFrame.h"
#include "ui/ControlHost.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace pontiro {

class Program;

class TfrmAskAccount : public Form {
  // The client area and its frame come first: every component below lives in them.
  Control m_root{nullptr};
  NinePieceFrame m_frame;

 public:
  static constexpr int kClientWidth = 310;
  static constexpr int kClientHeight = 177;

  explicit TfrmAskAccount(Program& program);
  ~TfrmAskAccount() override;

  void TranslateCaptions();
  void KvButtonTx1Click();
  void KvButtonTx2Click();
  void KvButtonTx3Click();

  // The published components, for the caller, the tests and the end-to-end driver.
  Control& Root() { return m_root; }
  Label lblTitle{&m_root};
  Label Label1{&m_root};
  Label Label2{&m_root};
  KvButtonTx KvButtonTx1{&m_root};
  Edit eUser{&m_root};
  Edit ePass{&m_root};
  KvButtonTx KvButtonTx3{&m_root};
  KvButtonTx KvButtonTx2{&m_root};

 protected:
  void FormShow() override;

 private:
  void FormCreate();
  void Layout();

  Program& m_program;
  std::unique_ptr<ControlHost> m_host;
};

}  // namespace pontiro
