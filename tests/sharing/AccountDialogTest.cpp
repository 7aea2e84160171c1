/*
 * Tests drive the account dialog of a started program through the headless machine: a handler set
 * on the modal loop clicks and types while ShowModal runs. Afterwards they check the lab's journal
 * of account calls, its local users, the configuration file, the message boxes shown and what the
 * dialog draws. The own account is made under the typed name plus "_pn", and any older one is
 * deleted first. The password is stored only in protected form, and only the same user can read it
 * back. Blank fields, a password the policy refuses and a failed protection each end differently.
 * The tab order, the XP Home variant and a Japanese language library are checked too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "sharing/StoredPassword.h"
#include "sharing/TfrmUseAccount.h"
#include "support/FakeLanguageLibrary.h"
#include "support/PaintedTexts.h"
#include "support/ProgramTest.h"

namespace pontiro {
namespace {

class AccountDialogTest : public ProgramTest {
 protected:
  TfrmUseAccount& Dialog() { return program().frmUseAccount(); }
  // The host found by the dialog's handle; clicks, typed text, Tab and focus all go through it, as
  // a user's input would.
  HeadlessControlHost& Input() { return *process.controlHosts.HostOf(Dialog().Handle()); }

  void Click(Control& control) { ProgramTest::Click(Input(), control); }

  // Shows the dialog modally; inside, picks the own account when a name is given, types the
  // name and password into the cleared fields and presses "Ok".
  ModalResult Confirm(const std::optional<std::string>& user, const std::string& password = "") {
    // The handler runs inside ShowModal's loop, so the clicks land while the dialog is modal. It
    // is cleared after ShowModal returns, so a later modal loop does not replay it.
    process.ui.OnModalLoop([&] {
      if (user) {
        Click(Dialog().cbPrivate);
        // Both fields are emptied first, so the typed text is the whole value whatever the dialog
        // showed from the configuration or an earlier confirmation.
        for (Edit* edit : {&Dialog().eUser, &Dialog().ePass}) edit->SetText("");
        Click(Dialog().eUser);
        Input().Type(*user);
        Click(Dialog().ePass);
        Input().Type(password);
      } else {
        Click(Dialog().cbPublic);
      }
      Click(Dialog().KvButtonTx3);
    });
    const ModalResult result = Dialog().ShowModal();
    process.ui.OnModalLoop({});
    return result;
  }

  std::vector<std::string> AccountCalls() const {
    std::vector<std::string> calls;
    // Only calls that make, delete or withdraw rights from accounts are kept; each journal line
    // carries the call and, after " = ", its result.
    for (const std::string& line : lab->Journal())
      if (line.starts_with("AddUser(") || line.starts_with("DelUser(") || line.starts_with("RemoveAccessRight("))
        calls.push_back(line);
    return calls;
  }

  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto& shown : process.messageBoxes.Shown()) texts.push_back(shown.text);
    return texts;
  }
};

TEST_F(AccountDialogTest, AliceThenBobMakesBobPnAndKeepsThePasswordProtected) {
  Start();
  EXPECT_EQ(Confirm("alice", "Secret-1"), ModalResult::Ok);
  EXPECT_EQ(Confirm("bob", "Secret-2"), ModalResult::Ok);
  // Each confirmation deletes the account before adding it. alice_pn did not exist yet, so its
  // first DelUser answers 2221, while the later one answers 0. The second confirmation removes
  // alice_pn before it tries bob_pn. The journal shows each password as "***".
  EXPECT_EQ(AccountCalls(), (std::vector<std::string>{
                                "DelUser(\"alice_pn\") = 2221", "AddUser(\"alice_pn\", \"***\") = 0",
                                "DelUser(\"alice_pn\") = 0", "DelUser(\"bob_pn\") = 2221",
                                "AddUser(\"bob_pn\", \"***\") = 0"}));
  EXPECT_EQ(lab->LocalUsers(), (std::map<std::string, std::string>{{"bob_pn", "Secret-2"}}));
  EXPECT_FALSE(Dialog().PublicChosen());
  EXPECT_EQ(Dialog().UserName(), u"bob_pn");
  const std::string config = ReadConfig();
  // The configuration keeps the name as typed, without "_pn", and the password only after
  // "protected:"; the clear text appears nowhere in the file.
  EXPECT_NE(config.find("USER_DEFINED_USER=bob\r\n"), std::string::npos);
  EXPECT_NE(config.find("USER_DEFINED_PASS=protected:"), std::string::npos);
  EXPECT_EQ(config.find("Secret-2"), std::string::npos);
  EXPECT_NE(config.find("USER_DEFINED_PUBLIC=0\r\n"), std::string::npos);

  // The public account afterwards writes only its choice, and keeps the own account until exit.
  EXPECT_EQ(Confirm(std::nullopt), ModalResult::Ok);
  // Choosing the public account rewrites only USER_DEFINED_PUBLIC; the stored name and the bob_pn
  // account stay.
  EXPECT_NE(ReadConfig().find("USER_DEFINED_USER=bob\r\n"), std::string::npos);
  EXPECT_NE(ReadConfig().find("USER_DEFINED_PUBLIC=1\r\n"), std::string::npos);
  EXPECT_EQ(lab->LocalUsers().size(), 1u);
  const size_t before = AccountCalls().size();
  Exit();
  const std::vector<std::string> calls = AccountCalls();
  // Only calls made during Exit are examined. First tnNetUser's right on the incoming folder is
  // withdrawn, then bob_pn is deleted, although the public account was chosen last.
  const std::vector<std::string> atExit(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end());
  ASSERT_GE(atExit.size(), 2u);
  EXPECT_EQ(atExit[0], "RemoveAccessRight(\"C:\\Program Files\\Pontiro\\\\PontiroIncoming\", \"tnNetUser\", 1) = 1332");
  EXPECT_EQ(atExit[1], "DelUser(\"bob_pn\") = 0");
  EXPECT_TRUE(lab->LocalUsers().empty());
}

TEST_F(AccountDialogTest, ThePasswordIsMaskedOnTheScreenAndTheAccountGetsItAsTyped) {
  Start();
  // The password holds "%", a space and "&", so any character altered or dropped on its way to the
  // account would show.
  EXPECT_EQ(Confirm("carol", "p%w &x9A"), ModalResult::Ok);
  EXPECT_TRUE(Dialog().ePass.PasswordMasked());
  EXPECT_FALSE(Dialog().eUser.PasswordMasked());
  // One masking character per typed character: "p%w &x9A" is 8 characters long.
  EXPECT_EQ(PaintedTexts(Dialog().ePass), (std::vector<std::string>{"********"}));
  EXPECT_EQ(PaintedTexts(Dialog().eUser), (std::vector<std::string>{"carol"}));
  EXPECT_EQ(Dialog().ePass.Text(), "p%w &x9A");
  EXPECT_EQ(lab->LocalUsers(), (std::map<std::string, std::string>{{"carol_pn", "p%w &x9A"}}));
}

TEST_F(AccountDialogTest, AStoredAccountIsShownAndReadBackOnlyByItsOwnUser) {
  // The password is stored in clear, as an older file holds it; the account already has the same
  // password.
  WriteConfig({"[SYSTEM]", "USER_DEFINED_USER=alice", "USER_DEFINED_PASS=OldClear9", "USER_DEFINED_PUBLIC=0"});
  lab->AddUser(u"alice_pn", u"OldClear9");
  Start();
  EXPECT_EQ(Dialog().eUser.Text(), "alice");
  EXPECT_EQ(Dialog().ePass.Text(), "OldClear9");
  EXPECT_TRUE(Dialog().cbPrivate.Checked());
  EXPECT_TRUE(Dialog().eUser.Enabled());
  // Ok without typing keeps the shown values; the clear password leaves the file, and the account
  // keeps it unchanged.
  process.ui.OnModalLoop([&] { Click(Dialog().KvButtonTx3); });
  EXPECT_EQ(Dialog().ShowModal(), ModalResult::Ok);
  EXPECT_EQ(ReadConfig().find("OldClear9"), std::string::npos);
  EXPECT_EQ(lab->LocalUsers().at("alice_pn"), "OldClear9");
  Exit();
  // After a restart the protected value is read back to the same clear text.
  Start();  // read back protected
  EXPECT_EQ(Dialog().ePass.Text(), "OldClear9");
  // Another user cannot read it: the field stays empty, and the value is left as it is.
  Exit();
  const std::string stored = ReadConfig();
  // Another current user for the secrets store cannot unprotect the value that was stored.
  process.secrets.user = "Somebody";
  Start();
  EXPECT_EQ(Dialog().ePass.Text(), "");
  // The unreadable value is neither cleared nor rewritten: the file stays byte for byte.
  EXPECT_EQ(ReadConfig(), stored);
}

// A clear value from an older file, and one an older version protected without the program's
// entropy, are stored anew as today's protection at the first start that reads them, before
// any confirmation; a refused write there is logged and the start goes on.
TEST_F(AccountDialogTest, AnOlderStoredPasswordIsProtectedAnewAtTheFirstStartThatReadsIt) {
  struct Case {
    const char* name;
    std::function<std::string()> stored;
  };
  // The two old forms are each tried with a writable and a read-only configuration. stored is a
  // function, so the form without entropy is made from process.secrets each time it is needed.
  const std::vector<Case> cases{
      {"clear", [] { return std::string("OldClear9"); }},
      {"without entropy",
       [&] { return StoredForm(process.secrets.ProtectWithoutEntropy("OldClear9")); }},
  };
  for (const Case& c : cases) {
    for (const bool writable : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (writable ? ", writable" : ", read-only"));
      const std::string old = c.stored();
      WriteConfig({"[SYSTEM]", "USER_DEFINED_USER=alice", "USER_DEFINED_PASS=" + old, "USER_DEFINED_PUBLIC=0"});
      machine.files.SetReadOnly(kConfigPath, !writable);
      process.system.arguments = {"-DEBUG"};
      Start();
      EXPECT_EQ(Dialog().ePass.Text(), "OldClear9");
      // The renewal is silent whether the write succeeds or not: no message box.
      EXPECT_TRUE(process.messageBoxes.Shown().empty());
      const std::string config = ReadConfig();
      if (writable) {
        EXPECT_EQ(config.find(old), std::string::npos);
        const size_t at = config.find("USER_DEFINED_PASS=protected:");
        ASSERT_NE(at, std::string::npos);
        // 18 is the length of "USER_DEFINED_PASS=", so now runs from "protected:" to the end of
        // its line.
        const std::string now = config.substr(at + 18, config.find("\r\n", at) - at - 18);
        EXPECT_EQ(ReadPassword(process.secrets, now).clear, "OldClear9");
        // A value written today needs no further renewal.
        EXPECT_FALSE(ReadPassword(process.secrets, now).renew);
      } else {
        EXPECT_NE(config.find("USER_DEFINED_PASS=" + old + "\r\n"), std::string::npos);
        EXPECT_NE(ReadLog().find("The stored password could not be protected anew: Unable to write to"),
                  std::string::npos);
      }
      // Renewing the stored password makes no account.
      EXPECT_TRUE(Journal("AddUser").empty());
      Exit();
      // The file is made writable again so the next case's WriteConfig can replace it.
      machine.files.SetReadOnly(kConfigPath, false);
    }
  }
}

// The system can fail to protect a password: then no account is deleted or made, nothing is
// stored, and the dialog stays open with the error until the user closes it.
TEST_F(AccountDialogTest, APasswordThatCannotBeProtectedKeepsTheDialogOpenAndChangesNothing) {
  Start();
  ASSERT_EQ(Confirm("alice", "Secret-1"), ModalResult::Ok);
  const std::string config = ReadConfig();
  const size_t calls = lab->Journal().size();
  // From here protection fails; everything below must leave alice's account and the configuration
  // as the first confirmation left them.
  process.secrets.failProtect = true;
  ModalResult afterOk = ModalResult::Ok;
  // Ok is pressed and the modal result read at once. Cancel then closes the dialog, because a
  // refused Ok keeps it open.
  process.ui.OnModalLoop([&] {
    Click(Dialog().cbPrivate);
    Dialog().eUser.SetText("bob");
    Dialog().ePass.SetText("Secret-2");
    Click(Dialog().KvButtonTx3);
    afterOk = Dialog().GetModalResult();
    Click(Dialog().KvButtonTx1);
  });
  EXPECT_EQ(Dialog().ShowModal(), ModalResult::Cancel);
  process.ui.OnModalLoop({});
  EXPECT_EQ(afterOk, ModalResult::None) << "the dialog stays open";
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(Boxes()[0].starts_with("The password could not be protected for storing"));
  EXPECT_EQ(process.messageBoxes.Shown()[0].icon, MessageIcon::Error);
  // Not even alice_pn's deletion reached the lab, so protection comes before any account call.
  EXPECT_EQ(lab->Journal().size(), calls);
  EXPECT_EQ(lab->LocalUsers(), (std::map<std::string, std::string>{{"alice_pn", "Secret-1"}}));
  EXPECT_EQ(Dialog().UserName(), u"alice_pn");
  EXPECT_EQ(ReadConfig(), config);
}

TEST_F(AccountDialogTest, BlankFieldsCancelWithAMessageOnlyForTheOwnAccount) {
  Start();
  const std::string config = ReadConfig();
  const size_t calls = lab->Journal().size();
  // A blank name and a blank password, each with the own account chosen by Confirm.
  for (const auto& [user, password] : {std::pair{"", "pw"}, std::pair{"carol", ""}}) {
    EXPECT_EQ(Confirm(std::string(user), password), ModalResult::Cancel);
  }
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Username or Password cannot be blank.",
                                               "Username or Password cannot be blank."}));
  // An information icon, where a refused or unprotectable password shows an error.
  EXPECT_EQ(process.messageBoxes.Shown()[0].icon, MessageIcon::Information);
  EXPECT_EQ(ReadConfig(), config);
  EXPECT_EQ(lab->Journal().size(), calls);

  Dialog().eUser.SetText("");
  Dialog().ePass.SetText("");
  // Both fields are empty, yet the public account confirms without a message or an account call.
  EXPECT_EQ(Confirm(std::nullopt), ModalResult::Ok);  // not examined for the public account
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(lab->Journal().size(), calls);
}

TEST_F(AccountDialogTest, APasswordThePolicyRefusesCancelsAfterTheOldAccountsAreGone) {
  // A lab scenario whose policy asks for at least 8 characters; "short" has 5.
  UseScenario("adapter 0 media on\noption minpassword 8\n");
  Start();
  ASSERT_EQ(Confirm("alice", "LongEnough1"), ModalResult::Ok);
  const std::string config = ReadConfig();
  EXPECT_EQ(Confirm("bob", "short"), ModalResult::Cancel);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(Boxes()[0].starts_with("The password is shorter than required."));
  EXPECT_EQ(process.messageBoxes.Shown()[0].icon, MessageIcon::Error);
  // Both accounts are gone: alice_pn was deleted before bob_pn's AddUser was refused. The dialog
  // already names bob_pn, while the configuration keeps alice's entries.
  EXPECT_TRUE(lab->LocalUsers().empty());
  EXPECT_EQ(Dialog().UserName(), u"bob_pn");
  EXPECT_EQ(ReadConfig(), config);
}

TEST_F(AccountDialogTest, TheCloseBoxCancelsAndTheFocusMovesInTheDialogsTabOrder) {
  // With USER_DEFINED_PUBLIC=0 the account fields are enabled, so Tab stops on them.
  WriteConfig({"[SYSTEM]", "USER_DEFINED_PUBLIC=0"});
  Start();
  std::vector<Control*> visited;
  process.ui.OnModalLoop([&] {
    visited.push_back(Input().FocusedControl());  // the dialog opens on the first radio button
    Dialog().KvButtonTx1.SetFocus();
    // Six Tab presses from Cancel go round the whole cycle: user, password, Ok, both radio buttons
    // and back to Cancel.
    for (int i = 0; i < 6; ++i) {
      Input().PressKey(kKeyTab);
      visited.push_back(Input().FocusedControl());
    }
    Click(Dialog().KvButtonTx1);
  });
  EXPECT_EQ(Dialog().ShowModal(), ModalResult::Cancel);
  TfrmUseAccount& d = Dialog();
  EXPECT_EQ(visited, (std::vector<Control*>{&d.cbPublic, &d.eUser, &d.ePass, &d.KvButtonTx3, &d.cbPublic,
                                            &d.cbPrivate, &d.KvButtonTx1}));
  // With the public account the account fields are greyed and Tab passes them by.
  d.cbPublic.Click();
  EXPECT_FALSE(d.eUser.Enabled() || d.ePass.Enabled() || d.Label1.Enabled() || d.Label2.Enabled());
}

TEST_F(AccountDialogTest, XpHomeOnlyInformsAndLinksToTheHelpPage) {
  // The version the dialog treats as XP Home, as the expectations below show.
  process.system.versionEx = OsVersion{5, 1, 2600, 0x200};
  WriteConfig({"[SYSTEM]", "USER_DEFINED_PUBLIC=0"});
  Start();
  TfrmUseAccount& d = Dialog();
  // The public choice is checked although the file stored USER_DEFINED_PUBLIC=0.
  EXPECT_TRUE(d.cbPublic.Checked());
  for (Control* hidden : std::initializer_list<Control*>{&d.cbPrivate, &d.cbPublic, &d.Label1, &d.Label2, &d.eUser, &d.ePass})
    EXPECT_FALSE(hidden->Visible());
  EXPECT_TRUE(d.Label5.Visible());
  EXPECT_EQ(d.Label3.Text(), "For Windows XP Home edition.");
  // The notice's colour, the same value the next test finds drawn in its area.
  EXPECT_EQ(d.Label3.GetFont().color, 255u);
  EXPECT_EQ(d.Label3.Top(), 60);
  EXPECT_EQ(d.Label4.Top(), 100);
  EXPECT_TRUE(d.Label4.Text().ends_with(
      "safe. To proceed, please refer to the link below to enable file sharing or click \"Ok\" to continue."));
  process.ui.OnModalLoop([&] {
    EXPECT_EQ(Input().CursorAt(d.Label5.Left() + 3, d.Label5.Top() + 3), Cursor::HandPoint);
    Click(d.Label5);
    Click(d.KvButtonTx3);
  });
  EXPECT_EQ(d.ShowModal(), ModalResult::Ok);
  ASSERT_EQ(process.shell.Executions().size(), 1u);
  EXPECT_EQ(process.shell.Executions()[0].verb, "open");
  // The help page lies in the program folder, under "XPHome".
  EXPECT_EQ(process.shell.Executions()[0].file, std::u16string(kFolder) + u"XPHome\\Sharing.htm");
  // Ok on this variant stores the public choice and makes no account.
  EXPECT_NE(ReadConfig().find("USER_DEFINED_PUBLIC=1"), std::string::npos);
  EXPECT_TRUE(Journal("AddUser").empty());
}

// Wine never reports the Home edition, so this variant is seen only here: its picture is kept
// beside the test results (PONTIRO_TEST_ARTIFACTS) for a reviewer's eye.
TEST_F(AccountDialogTest, XpHomeVariantShowsItsRedNoticeAndBlueLinkWithoutTheChoice) {
  process.system.versionEx = OsVersion{5, 1, 2600, 0x200};
  Start();
  TfrmUseAccount& d = Dialog();
  // Render draws the dialog's host into one bitmap; inkOf counts the pixels of one colour inside a
  // control's rectangle.
  const Bitmap screen = Input().Render();
  auto inkOf = [&screen](const Control& control, Color color) {
    int count = 0;
    for (int y = control.Top(); y < control.Top() + control.Height(); ++y)
      for (int x = control.Left(); x < control.Left() + control.Width(); ++x)
        count += screen.Pixel(x, y) == PixelOf(color) ? 1 : 0;
    return count;
  };
  EXPECT_GT(inkOf(d.Label3, 255), 0) << "the notice is red";
  EXPECT_GT(inkOf(d.Label5, 0xFF0000), 0) << "the link is blue";
  // Where the account choice stands otherwise, no caption or field is drawn.
  EXPECT_EQ(inkOf(d.cbPrivate, 0), 0);
  EXPECT_EQ(inkOf(d.Label1, 0), 0);
  // The picture is written only when the variable names a folder, made if needed.
  if (const char* folder = std::getenv("PONTIRO_TEST_ARTIFACTS")) {
    std::filesystem::create_directories(folder);
    const std::vector<uint8_t> bmp = screen.ToBmp();
    std::ofstream(std::filesystem::path(folder) / "account-dialog-xphome.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
  }
}

TEST_F(AccountDialogTest, JapaneseSetsTheShiftJisCharsetBeforeTheCaptions) {
  // The fake library translates only one caption; every other caption stays in English, as Label1
  // shows.
  FakeLanguageLibrary::Install(process.libraries, machine.files, kFolder, "Japanese", {{"Use my account.", "J-Mine"}});
  Start();
  TfrmUseAccount& d = Dialog();
  EXPECT_EQ(d.GetFont().charset, kShiftJisCharset);
  for (Control* control : std::initializer_list<Control*>{&d.Label3, &d.Label4, &d.cbPublic, &d.cbPrivate, &d.Label1,
                                                         &d.Label2, &d.Label5, &d.KvButtonTx3})
    EXPECT_EQ(control->GetFont().charset, kShiftJisCharset);
  // The title alone keeps the default charset.
  EXPECT_EQ(d.lblTitle.GetFont().charset, kDefaultCharset);
  EXPECT_EQ(d.cbPrivate.Text(), "J-Mine");
  EXPECT_EQ(d.Label1.Text(), "Username: ");
}

}  // namespace
}  // namespace pontiro
