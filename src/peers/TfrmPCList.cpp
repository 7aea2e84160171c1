/*
 * Holds the peer list with its "Open" and "Refresh" buttons and the summary memo. It owns the
 * command runner link, whose failures come back here as warning messages. "Refresh" runs the
 * search window modally; that window's sweep fills lbPCList, and the outcome is then explained in
 * the memo. Each "Open" click builds a new PeerOpening that shares this form's runner. At
 * destruction the runner is told the program ends before the control host is released.
 */
#include "peers/TfrmPCList.h"

#include "app/Program.h"
#include "peers/PeerOpening.h"
#include "peers/SearchSummary.h"
#include "skin/SkinArt.h"
#include "skin/SkinnedDialog.h"

namespace pontiro {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

}  // namespace

// The runner is handed a callback into this form, so a hand-over that fails later is reported by
// RunnerFailed.
TfrmPCList::TfrmPCList(Program& program)
    : Form(program.App(), CentredDialogSpec(program.Platform().ui, "TfrmPCList", TfrmMain::kCaption, kClientWidth,
                                            kClientHeight)),
      m_frame(m_root, SkinFramePictures(program.Platform().skinArt), kClientWidth, kClientHeight,
              Rect{8, 32, kClientWidth - 8, kClientHeight - 8}),
      m_program(program),
      m_runner(program.Platform().files, program.Platform().ui, program.Log(), program.Config(), program.ProgramFolder(),
               [this](const std::string& target, CommandRunnerLink::Failure failure) { RunnerFailed(target, failure); }) {
  // Layout sets the English captions and bounds first. FormCreate then applies the frame region
  // and puts the translated captions over them.
  Layout();
  Guarded([this] { FormCreate(); });
  m_host = program.Platform().controlHosts.Attach(m_root, Handle(),
                                                  [this](int result) { SetModalResult(static_cast<ModalResult>(result)); });
}

TfrmPCList::~TfrmPCList() {
  // The runner hears that the program ends before the control host is released.
  Guarded([this] { FormDestroy(); });
  m_host.reset();
}

// The runner hears that the program ends; the batch file goes whatever it holds.
void TfrmPCList::FormDestroy() { m_runner.ProgramEnds(); }

// NoAnswer picks the time-out text and any other failure the text about the user. The target is
// filled into %s.
void TfrmPCList::RunnerFailed(const std::string& target, CommandRunnerLink::Failure failure) {
  const char* text = failure == CommandRunnerLink::Failure::NoAnswer
                         ? "The command runner did not finish opening %s in time."
                         : "%s was not opened: the command runner's user could not be determined.";
  m_program.App().Messages().Show(FormatText(m_program.Language().TranslateText(text), {target}),
                                  m_program.App().Title(), MessageIcon::Warning, MessageButtons::Ok);
}

void TfrmPCList::Layout() {
  Font font;  // Arial, height -12
  SetFont(font);
  m_root.SetFont(font);
  m_root.SetBounds(0, 0, kClientWidth, kClientHeight);
  const SkinArtSource& art = m_program.Platform().skinArt;
  Font title = font;
  title.color = kWhite;
  lblTitle.SetFont(title);
  lblTitle.SetBounds(8, 10, 240, 15);
  // The list ends at x = 225, just left of the buttons at x = 228.
  lbPCList.SetBounds(16, 40, 209, 233);
  lbPCList.SetItemHeight(15);
  // Multi-select, because "Open" acts on every selected item. Sorted, so items follow name order
  // and not sweep order.
  lbPCList.SetMultiSelect(true);
  lbPCList.SetSorted(true);
  ApplyCloseButtonSkin(art, KvButtonTx1);
  KvButtonTx1.SetBounds(302, 0, 43, 18);
  ApplyTextButtonSkin(art, kvOpen);
  kvOpen.SetBounds(228, 40, 108, 23);
  kvOpen.SetText("Open");
  // Stays disabled until a click leaves a current item.
  kvOpen.SetEnabled(false);
  ApplyTextButtonSkin(art, KvButtonTx3);
  KvButtonTx3.SetBounds(228, 248, 108, 23);
  KvButtonTx3.SetText("Refresh");
  // The free space between "Open" and "Refresh".
  memSummary.SetBounds(228, 70, 108, 171);

  m_frame.DragWith(lblTitle, App().Ui(), Handle());
  KvButtonTx1.OnClick = [this](Control&) { KvButtonTx1Click(); };
  KvButtonTx3.OnClick = [this](Control&) { KvButtonTx3Click(); };
  lbPCList.OnClick = [this](Control&) { lbPCListClick(); };
  kvOpen.OnClick = [this](Control&) { kvOpenClick(); };
}

void TfrmPCList::FormCreate() {
  m_frame.ApplyFrameRegion(m_root);
  TranslateCaptions();
}

void TfrmPCList::TranslateCaptions() {
  LanguageLibrary& language = m_program.Language();
  // The summary memo switches too, since it shows translated sentences.
  if (language.IsJapanese()) UseShiftJis(*this, {&kvOpen, &KvButtonTx3, &memSummary});
  kvOpen.SetText(language.TranslateText("Open"));
  KvButtonTx3.SetText(language.TranslateText("Refresh"));
}

// The title copies the main window's caption each time the list is shown.
void TfrmPCList::FormShow() { lblTitle.SetText(m_program.frmMain().Caption()); }

// Clears first, so a cancelled search leaves no items or summary from the last one.
void TfrmPCList::KvButtonTx3Click() {
  kvOpen.SetEnabled(false);
  lbPCList.Clear();
  memSummary.SetText("");
  // Returns only after the search window has closed; its sweep has already added the found peers
  // to lbPCList.
  m_program.frmSearch().StartSearch();
  const LanguageLibrary& language = m_program.Language();
  const SearchSummary summary([&language](const std::string& english) { return language.TranslateText(english); });
  // The outcome is explained even when cancelled, which the summary then reports.
  memSummary.SetText(summary.Text(m_program.frmSearch().Outcome()));
}

// No current item, e.g. after the list is cleared, disables "Open" again.
void TfrmPCList::lbPCListClick() { kvOpen.SetEnabled(lbPCList.ItemIndex() >= 0); }

// The form's own runner is passed, so a hand-over failure from any click comes back to
// RunnerFailed.
void TfrmPCList::kvOpenClick() { PeerOpening(m_program, m_runner, Handle()).kvOpenClick(lbPCList, kvOpen); }

}  // namespace pontiro
