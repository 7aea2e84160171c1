/*
 * Tests of the login dialog, driven through the headless control host of its window after Start
 * has built the program. Show installs a callback that the headless UI runs inside the dialog's
 * modal loop, so typing and clicks happen while ShowModal is still waiting, and it removes the
 * callback once the loop returns. The tests cover the layout, the tab order, the Ok and Cancel
 * results, password masking, a caller's title that survives repeated shows, and which language
 * library switches the fonts to the Shift-JIS charset.
 */
#include <gmock/gmock.h>

#include "peers/TfrmAskAccount.h"
#include "support/FakeLanguageLibrary.h"
#include "support/PaintedTexts.h"
#include "support/ProgramTest.h"

namespace pontiro {
namespace {

class LoginDialogTest : public ProgramTest {
 protected:
  // The program keeps one instance of the dialog, so text typed in one Show is still there in the
  // next unless the test empties it.
  TfrmAskAccount& Dialog() { return program().frmAskAccount(); }
  // The host is looked up by the dialog's window handle and dereferenced unchecked, so this works
  // only after Start has created the dialog.
  HeadlessControlHost& Input() { return *process.controlHosts.HostOf(Dialog().Handle()); }

  void Click(Control& control) { ProgramTest::Click(Input(), control); }

  // Shows the dialog modally and runs `inside` within its loop.
  ModalResult Show(const std::function<void()>& inside) {
    // The callback must be installed before ShowModal, because it is the modal loop that runs it.
    process.ui.OnModalLoop(inside);
    const ModalResult result = Dialog().ShowModal();
    // Clearing it keeps later modal loops from replaying this test's clicks.
    process.ui.OnModalLoop({});
    return result;
  }
};

TEST_F(LoginDialogTest, TheFormAndItsComponentsStandWhereTheyBelong) {
  Start();
  TfrmAskAccount& d = Dialog();
  EXPECT_EQ(d.Root().Width(), TfrmAskAccount::kClientWidth);
  EXPECT_EQ(d.Root().Height(), TfrmAskAccount::kClientHeight);
  EXPECT_EQ(d.lblTitle.Text(), "Need login");
  EXPECT_EQ(d.lblTitle.GetFont().color, 0xFFFFFFu);
  EXPECT_EQ(d.Label1.Text(), "Username: ");
  EXPECT_EQ(d.Label2.Text(), "Password: ");
  for (const Label* label : {&d.Label1, &d.Label2}) {
    EXPECT_EQ(label->GetAlignment(), Alignment::Right);
    // Both labels are right-aligned to x = 145, which leaves a 7-pixel gap before the edits that
    // start at x = 152.
    EXPECT_EQ(label->Left() + label->Width(), 145);
  }
  EXPECT_EQ(d.Label1.Top(), 64);
  EXPECT_EQ(d.Label2.Top(), 96);
  EXPECT_EQ(d.KvButtonTx3.Text(), "Ok");
  EXPECT_EQ(d.KvButtonTx2.Text(), "Cancel");
  EXPECT_EQ((Rect{d.ePass.Left(), d.ePass.Top(), d.ePass.Left() + d.ePass.Width(), d.ePass.Top() + d.ePass.Height()}),
            (Rect{152, 88, 273, 111}));
  EXPECT_TRUE(d.Root().WindowRegion().has_value());
  const HeadlessWindow* window = process.ui.Window(d.Handle());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->spec.className, "TfrmAskAccount");
  // Width 667 - 357 = 310 and height 472 - 295 = 177, so (1024 - 310) / 2 = 357 and (768 - 177) /
  // 2 = 295.5, which is rounded down to 295.
  EXPECT_EQ(window->bounds, (Rect{357, 295, 667, 472}));  // centred on the 1024 x 768 screen
}

TEST_F(LoginDialogTest, OkGivesOneWithWhateverWasTypedEvenNothing) {
  Start();
  std::vector<Control*> visited;
  EXPECT_EQ(Show([&] {
              visited.push_back(Input().FocusedControl());  // the dialog opens in the user name
              Input().Type("alice");
              Input().PressKey(kKeyTab);
              visited.push_back(Input().FocusedControl());
              Input().Type("p%w &x");
              // From the password, three Tabs reach Ok, then Cancel, then the close box
              // KvButtonTx1.
              for (int i = 0; i < 3; ++i) {
                Input().PressKey(kKeyTab);
                visited.push_back(Input().FocusedControl());
              }
              Click(Dialog().KvButtonTx3);
            }),
            ModalResult::Ok);
  TfrmAskAccount& d = Dialog();
  EXPECT_EQ(visited, (std::vector<Control*>{&d.eUser, &d.ePass, &d.KvButtonTx3, &d.KvButtonTx2, &d.KvButtonTx1}));
  EXPECT_EQ(d.eUser.Text(), "alice");
  EXPECT_EQ(d.ePass.Text(), "p%w &x");

  // Emptied by the caller and confirmed as they are: the dialog checks nothing.
  d.eUser.SetText("");
  d.ePass.SetText("");
  EXPECT_EQ(Show([&] { Click(Dialog().KvButtonTx3); }), ModalResult::Ok);
  // No message box appears, so empty fields are accepted.
  EXPECT_TRUE(process.messageBoxes.Shown().empty());
}

TEST_F(LoginDialogTest, ThePasswordIsMaskedOnTheScreenAndReadAsTyped) {
  Start();
  TfrmAskAccount& d = Dialog();
  EXPECT_EQ(Show([&] {
              Click(d.eUser);
              Input().Type("alice");
              Click(d.ePass);
              Input().Type("p%w &x");
              Click(d.KvButtonTx3);
            }),
            ModalResult::Ok);
  EXPECT_TRUE(d.ePass.PasswordMasked());
  EXPECT_FALSE(d.eUser.PasswordMasked());
  // Six characters were typed, and six asterisks are painted for them.
  EXPECT_EQ(PaintedTexts(d.ePass), (std::vector<std::string>{"******"}));
  EXPECT_EQ(PaintedTexts(d.eUser), (std::vector<std::string>{"alice"}));
  EXPECT_EQ(d.ePass.Text(), "p%w &x");
}

TEST_F(LoginDialogTest, CancelAndTheCloseBoxBothGiveTwo) {
  Start();
  // KvButtonTx1 is the close box; it returns the same Cancel result as the Cancel button.
  for (KvButtonTx* button : {&Dialog().KvButtonTx2, &Dialog().KvButtonTx1}) {
    EXPECT_EQ(Show([&] { Click(*button); }), ModalResult::Cancel);
  }
}

TEST_F(LoginDialogTest, ATitleSetByTheCallerStaysOverShows) {
  Start();
  Dialog().lblTitle.SetText("PEER-2 need logon.");
  // ShowModal does not reset the title, whether the dialog was cancelled or confirmed.
  EXPECT_EQ(Show([&] { Click(Dialog().KvButtonTx2); }), ModalResult::Cancel);
  EXPECT_EQ(Show([&] { Click(Dialog().KvButtonTx3); }), ModalResult::Ok);
  EXPECT_EQ(Dialog().lblTitle.Text(), "PEER-2 need logon.");
}

TEST_F(LoginDialogTest, JapaneseSetsTheShiftJisCharsetBeforeTheCaptions) {
  // The library is installed before Start, so it is already present when the program sets up its
  // captions.
  FakeLanguageLibrary::Install(process.libraries, machine.files, kFolder, "JAPANESE",
                               {{"Need login", "J-Login"}, {"Username", "J-User"}, {"Cancel", "J-Cancel"}});
  Start();
  TfrmAskAccount& d = Dialog();
  EXPECT_EQ(d.GetFont().charset, kShiftJisCharset);
  for (Control* control : std::initializer_list<Control*>{&d.lblTitle, &d.Label1, &d.Label2, &d.KvButtonTx3, &d.KvButtonTx2})
    EXPECT_EQ(control->GetFont().charset, kShiftJisCharset);
  // The edits keep the default charset; only the labels, the title and the buttons change.
  EXPECT_EQ(d.eUser.GetFont().charset, kDefaultCharset);
  EXPECT_EQ(d.lblTitle.Text(), "J-Login");
  // The dialog appends ": " to the translated word, just as it does for the English caption.
  EXPECT_EQ(d.Label1.Text(), "J-User: ");
  EXPECT_EQ(d.KvButtonTx2.Text(), "J-Cancel");
}

TEST_F(LoginDialogTest, AnotherLanguageKeepsTheCharsets) {
  // A different language name with an empty table leaves every charset at its default.
  FakeLanguageLibrary::Install(process.libraries, machine.files, kFolder, "Japanese-Kansai", {});
  Start();
  EXPECT_EQ(Dialog().GetFont().charset, kDefaultCharset);
  EXPECT_EQ(Dialog().Label1.GetFont().charset, kDefaultCharset);
}

}  // namespace
}  // namespace pontiro
