// The tray icon, its menu and the main window's messages.
#include <gmock/gmock.h>

#include "support/ProgramTest.h"

namespace pontiro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The record's text fields are fixed-size arrays; only the text up to the first zero counts.
std::string Text(const auto& field) { return std::string(field.data()); }

class TrayTest : public ProgramTest {
 protected:
  // Every test starts with the program running and its icon already added.
  void SetUp() override { Start(); }
  // Registering the same name again gives the same message number the main window compares
  // against.
  uint32_t TaskbarCreated() { return process.ui.RegisterWindowMessage("TaskbarCreated"); }
  std::u16string IconFileShown() { return machine.notifyArea.IconFile(machine.notifyArea.Icons().at(0).icon); }
};

TEST_F(TrayTest, IconRecordCarriesTheDocumentedFields) {
  // The one icon's record as the notify area received it: it belongs to the main window, has id 0,
  // uses the program title as its tip, and has empty balloon text.
  const NotifyIconData icon = machine.notifyArea.Icons().at(0);
  EXPECT_EQ(icon.size, 488u);
  EXPECT_EQ(icon.window, frmMain().Handle());
  EXPECT_EQ(icon.id, 0u);
  EXPECT_EQ(icon.flags, 0x17u);
  EXPECT_EQ(icon.callbackMessage, 0x8100u);
  EXPECT_EQ(Text(icon.tip), "KORVAT Pontiro");
  EXPECT_EQ(Text(icon.info), "");
}

TEST_F(TrayTest, BalloonIsShownOnceAndItsTextIsForgotten) {
  // The balloon is shown by modifying the existing icon. Afterwards the stored record's text is
  // cleared, so later modifications do not show the balloon again.
  frmMain().ShowBalloon("Network media disconnected.");
  const auto calls = machine.notifyArea.Calls();
  const NotifyIconData balloon = calls.back().data;
  EXPECT_EQ(calls.back().action, NotifyAction::Modify);
  EXPECT_EQ(Text(balloon.info), "Network media disconnected.");
  EXPECT_EQ(Text(balloon.infoTitle), "KORVAT Pontiro");
  EXPECT_EQ(balloon.infoFlags, 4u);
  EXPECT_EQ(Text(frmMain().Tray().Record().info), "");

  // Changing the icon goes through the same record, whose balloon text is now empty.
  frmMain().SetTrayIcon(1);
  EXPECT_EQ(Text(machine.notifyArea.Calls().back().data.info), "") << "a later change shows no balloon";
}

TEST_F(TrayTest, LongTextsAreCutToTheirFields) {
  frmMain().ShowBalloon(std::string(400, 'x'));
  // 400 characters are cut to 255.
  EXPECT_EQ(Text(machine.notifyArea.Calls().back().data.info).size(), 255u);
  // The tooltip and the balloon's title come from the caption; a record of our own gets long ones.
  TrayIcon tray(machine.notifyArea);
  tray.Add(frmMain().Handle(), 0, std::string(300, 't'));
  // A 300-character tip is cut to 127, and below, a 100-character title is cut to 63.
  EXPECT_EQ(Text(machine.notifyArea.Calls().back().data.tip), std::string(127, 't'));
  tray.ShowBalloon(std::string(100, 'h'), "text");
  EXPECT_EQ(Text(machine.notifyArea.Calls().back().data.infoTitle), std::string(63, 'h'));
  tray.Remove();
}

TEST_F(TrayTest, SetTrayIconSwitchesThePictureByState) {
  struct Case {
    int state;
    const char* file;
  };
  // Any positive state shows net.ico; zero or a negative state shows net_d.ico.
  for (const Case& c : {Case{1, "Res\\net.ico"}, Case{7, "Res\\net.ico"}, Case{0, "Res\\net_d.ico"}, Case{-1, "Res\\net_d.ico"}}) {
    frmMain().SetTrayIcon(c.state);
    EXPECT_EQ(IconFileShown(), kFolder + W(c.file)) << c.state;
  }
}

TEST_F(TrayTest, ShellRestartBringsTheIconBackWithThePictureOfTheIncomingState) {
  for (bool enabled : {false, true}) {
    frmMain().incomingEnabled = enabled;
    // Restarting the taskbar drops the icons; the TaskbarCreated message adds the icon back with
    // the picture for incomingEnabled.
    machine.notifyArea.RestartTaskbar();
    SendToMain(TaskbarCreated(), 0, 0);
    ASSERT_EQ(machine.notifyArea.Icons().size(), 1u);
    EXPECT_EQ(IconFileShown(), std::u16string(kFolder) + (enabled ? u"Res\\net.ico" : u"Res\\net_d.ico"));
  }
}

// While the taskbar is missing, the timer's ticks add nothing. Once it exists, a tick within 3000
// ms adds the icon and the timer turns itself off.
TEST_F(TrayTest, TimerAddsTheIconOnceTheTaskbarExists) {
  machine.notifyArea.RestartTaskbar();
  machine.notifyArea.SetTaskbarExists(false);
  program().App().MainForm()->Show();  // FormShow enables the timer
  EXPECT_TRUE(process.ui.ApplicationWindowHidden());
  process.ui.Advance(std::chrono::milliseconds(6000));
  EXPECT_THAT(machine.notifyArea.Icons(), IsEmpty());
  machine.notifyArea.SetTaskbarExists(true);
  process.ui.Advance(std::chrono::milliseconds(3000));
  EXPECT_EQ(machine.notifyArea.Icons().size(), 1u);
  EXPECT_FALSE(frmMain().SendTrayIconTimer().Enabled());
}

// The icon from start-up is already there, so the timer's addition is the second call and is
// refused. The timer leaves nothing changed.
TEST_F(TrayTest, TimerAfterASuccessfulAdditionChangesNothing) {
  program().App().MainForm()->Show();
  process.ui.Advance(std::chrono::milliseconds(3000));
  const auto calls = machine.notifyArea.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FALSE(calls[1].succeeded) << "the system refuses the second addition";
  EXPECT_EQ(machine.notifyArea.Icons().size(), 1u);
}

TEST_F(TrayTest, CloseRequestEndsTheProgramOnlyWithParameter153) {
  struct Case {
    uintptr_t command;
    intptr_t parameter;
    bool ends;
  };
  // Only kScClose with parameter 153 ends the program; another command or another parameter leaves
  // it running.
  for (const Case& c : {Case{kScClose, 0, false}, Case{kScClose, 152, false}, Case{0xF020, 153, false}, Case{kScClose, 153, true}}) {
    SendToMain(kWmSysCommand, c.command, c.parameter);
    EXPECT_EQ(process.ui.Quitting(), c.ends) << c.command << " " << c.parameter;
  }
}

TEST_F(TrayTest, LeftClickOpensNothing) {
  // A left-button release brings the main window to the foreground and keeps the application
  // window hidden, but shows no menu.
  SendToMain(TrayIcon::kCallbackMessage, 0, kWmLButtonUp);
  EXPECT_THAT(process.ui.Menus(), IsEmpty());
  EXPECT_EQ(process.ui.Foreground(), frmMain().Handle());
  EXPECT_TRUE(process.ui.ApplicationWindowHidden());
}

TEST_F(TrayTest, RightClickPopsTheMenuUpAtTheCursor) {
  // A right-button release shows the menu at the cursor position.
  process.ui.SetCursorPos({1000, 750});
  SendToMain(TrayIcon::kCallbackMessage, 0, kWmRButtonUp);
  ASSERT_EQ(process.ui.Menus().size(), 1u);
  const ShownMenu& menu = process.ui.Menus()[0];
  EXPECT_EQ(menu.at, (Point{1000, 750}));
  EXPECT_EQ(process.ui.Foreground(), frmMain().Handle());
  // The window is told it has the focus first, so that the menu closes when the user clicks away.
  const std::vector<SentMessage>& sent = process.ui.Sent();
  ASSERT_GE(sent.size(), 2u);
  // The last two messages sent are the callback itself and then kWmSetFocus to the main window,
  // with the main window's handle as wParam.
  EXPECT_EQ(sent[sent.size() - 2].msg, TrayIcon::kCallbackMessage);
  const SentMessage& focus = sent.back();
  EXPECT_EQ(focus.msg, kWmSetFocus);
  EXPECT_EQ(focus.window, frmMain().Handle());
  EXPECT_EQ(focus.wParam, frmMain().Handle());
  std::vector<std::string> captions;
  for (const MenuEntry& entry : menu.items) captions.push_back(entry.caption);
  // The top level holds Connect, Incoming folder and Exit, with separators between them.
  EXPECT_THAT(captions, ElementsAre("Connect", "-", "Incoming folder", "-", "Exit"));
  std::vector<std::string> submenu;
  for (const MenuEntry& entry : menu.items[2].children) submenu.push_back(entry.caption);
  // The change-folder caption shows the default incoming base.
  EXPECT_THAT(submenu, ElementsAre("Enable incoming folder", "Open incoming folder",
                                   "Change incoming folder: C:\\Program Files\\Pontiro\\"));
}

TEST_F(TrayTest, OtherMouseMessagesDoNothing) {
  // Other mouse codes show no menu and leave the foreground at 0.
  SendToMain(TrayIcon::kCallbackMessage, 0, 0x0201);
  SendToMain(TrayIcon::kCallbackMessage, 0, 0x0204);
  EXPECT_THAT(process.ui.Menus(), IsEmpty());
  EXPECT_EQ(process.ui.Foreground(), 0u);
}

TEST_F(TrayTest, ExitChosenFromTheMenuEndsTheProgramAndRemovesTheIcon) {
  // The next menu chooses Exit, which makes the program quit; Exit then removes the icon.
  process.ui.ChooseFromNextMenu({"Exit"});
  SendToMain(TrayIcon::kCallbackMessage, 0, kWmRButtonUp);
  EXPECT_TRUE(process.ui.Quitting());
  Exit();
  EXPECT_THAT(machine.notifyArea.Icons(), IsEmpty());
}

}  // namespace
}  // namespace pontiro
