#pragma once
// The peer list: the computer names the last search found, each item tagged with its folder
// type. "Refresh" empties the list and runs a new search; a click that leaves a current item
// makes "Open" available. Below "Open" a summary says why a search found whom it found. At exit it tells the command runner that the program ends; a hand-over to the runner that fails is shown to the user.
#include <memory>

#include "peers/CommandRunnerLink.h"
#include "skin/KvButtonTx.h"
#include "skin/NinePieceFrame.h"
#include "ui/ControlHost.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Memo.h"

namespace pontiro {

class Program;

class TfrmPCList : public Form {
  Control m_root{nullptr};
  NinePieceFrame m_frame;

 public:
  static constexpr int kClientWidth = 352;
  static constexpr int kClientHeight = 289;

  explicit TfrmPCList(Program& program);
  ~TfrmPCList() override;

  void TranslateCaptions();
  void KvButtonTx1Click() { Close(); }
  // "Refresh": disables "Open", empties the list and the summary, runs the search and explains it.
  void KvButtonTx3Click();
  // "Open" follows whether the list has a current item.
  void lbPCListClick();
  // "Open": the selected peers' shared folders (PeerOpening).
  void kvOpenClick();

  CommandRunnerLink& Runner() { return m_runner; }

  // The published components, for the tests and the end-to-end driver.
  Control& Root() { return m_root; }
  Label lblTitle{&m_root};
  ListBox lbPCList{&m_root};
  KvButtonTx KvButtonTx1{&m_root};
  KvButtonTx kvOpen{&m_root};
  KvButtonTx KvButtonTx3{&m_root};
  Memo memSummary{&m_root};

 protected:
  void FormShow() override;

 private:
  void FormCreate();
  void FormDestroy();
  // Tells the user why a folder handed to the command runner did not open.
  void RunnerFailed(const std::string& target, CommandRunnerLink::Failure failure);
  void Layout();

  Program& m_program;
  CommandRunnerLink m_runner;
  std::unique_ptr<ControlHost> m_host;
};

}  // namespace pontiro
