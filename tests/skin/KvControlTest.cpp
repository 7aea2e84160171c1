/*
 * Checks the look transitions and mouse capture of KvControl through a recorder subclass that logs
 * each Show call instead of drawing. A Board places the control at (10, 10), sized 40 by 20,
 * beside a second focusable control. The helpers move, press or leave at fixed points inside or
 * outside it. The table test runs a setup, clears the log and then fires one event, so only that
 * event's look is judged. Later tests cover capture release, mouse-over and clicks switched off,
 * disabling while pressed, and key presses during a mouse press.
 */
#include "skin/KvControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessControlHost.h"

namespace pontiro {
namespace {

// A control that only records the looks it is asked for.
class LookRecorder : public KvControl {
 public:
  // clicksDisabled goes straight to KvControl, so Board can build a control that never shows the
  // sunken look on a press.
  LookRecorder(Control* parent, bool clicksDisabled) : KvControl(parent, clicksDisabled) {}
  void ShowRaised() override { looks.push_back("raised"); }
  void ShowSunken() override { looks.push_back("sunken"); }
  void ShowFocused() override { looks.push_back("focused"); }
  void ShowDisabled() override { looks.push_back("disabled"); }
  // An empty log reads as raised, the look a control has before any event asks for another.
  std::string Look() const { return looks.empty() ? "raised" : looks.back(); }
  std::vector<std::string> looks;
};

// A form with the control under test at (10, 10, 40 x 20) and a second focusable control.
struct Board {
  // Both controls are tab stops, so a press or a key may move the focus between them.
  explicit Board(bool clicksDisabled = false) : control(&root, clicksDisabled), other(&root, false) {
    root.SetBounds(0, 0, 200, 100);
    control.SetBounds(10, 10, 40, 20);
    control.SetTabStop(true);
    other.SetBounds(100, 10, 40, 20);
    other.SetTabStop(true);
  }
  Control root{nullptr};
  HeadlessControlHost host{root};
  LookRecorder control;
  LookRecorder other;
};

struct LookCase {
  const char* name;
  std::function<void(Board&)> before;
  std::function<void(Board&)> event;
  const char* expected;
};

// (20, 15) lies inside the control, and (80, 50) lies outside both controls.
void Hover(Board& b) { b.host.MouseMove(20, 15); }
void Leave(Board& b) { b.host.MouseMove(80, 50); }
void Press(Board& b) {
  b.host.MouseMove(20, 15);
  b.host.MouseDown(20, 15);
}
void Nothing(Board&) {}

TEST(KvControlTest, LookTable) {
  // Leaving while the button is held shows focused because the press gave the control the focus.
  // Coming back over it with the button still down returns to sunken.
  const std::vector<LookCase> cases{
      {"raised, pointer comes inside", Nothing, Hover, "focused"},
      {"hover, pointer leaves", Hover, Leave, "raised"},
      {"raised, left button down inside", Hover, [](Board& b) { b.host.MouseDown(20, 15); }, "sunken"},
      {"pressed, pointer leaves with button held (focused)", Press, Leave, "focused"},
      {"held outside, pointer comes back", [](Board& b) { Press(b); Leave(b); }, Hover, "sunken"},
      {"pressed, left button up inside", Press, [](Board& b) { b.host.MouseUp(20, 15); }, "focused"},
      {"focused, Space down", [](Board& b) { b.control.SetFocus(); }, [](Board& b) { b.host.KeyDown(kKeySpace); }, "sunken"},
      {"focused, Enter down", [](Board& b) { b.control.SetFocus(); }, [](Board& b) { b.host.KeyDown(kKeyEnter); },
       "sunken"},
      {"key pressed, Space up", [](Board& b) { b.control.SetFocus(); b.host.KeyDown(kKeySpace); },
       [](Board& b) { b.host.KeyUp(kKeySpace); }, "focused"},
      {"raised, focus gained", Nothing, [](Board& b) { b.control.SetFocus(); }, "focused"},
      {"focused, focus lost", [](Board& b) { b.control.SetFocus(); }, [](Board& b) { b.other.SetFocus(); }, "raised"},
      {"hover, disabled", Hover, [](Board& b) { b.control.SetEnabled(false); }, "disabled"},
      {"disabled, enabled", [](Board& b) { b.control.SetEnabled(false); }, [](Board& b) { b.control.SetEnabled(true); },
       "raised"},
  };
  for (const LookCase& c : cases) {
    Board board;
    c.before(board);
    // Clearing after the setup drops the setup's looks, so Look reports only what the event asked
    // for, or raised when it asked for nothing.
    board.control.looks.clear();
    c.event(board);
    EXPECT_EQ(board.control.Look(), c.expected) << c.name;
  }
}

TEST(KvControlTest, AKeyPressOnAnUnfocusedTabStopTakesTheFocus) {
  Board board;
  board.other.SetFocus();
  int key = kKeyEnter;
  // Called on the control itself, not through the host, while the other control holds the focus.
  board.control.KeyDown(key);
  EXPECT_TRUE(board.control.Focused());
  // The one key both moves the focus and shows the pressed look.
  EXPECT_EQ(board.control.Look(), "sunken");
}

// After each sequence the control may hold the capture only while the pointer is over it; the
// next click on the other control must reach that control.
TEST(KvControlTest, TheCaptureEndsWithThePointerOutsideOrTheRelease) {
  struct CaptureCase {
    const char* name;
    bool clicksDisabled;
    bool showMouseOver;
    std::function<void(Board&)> sequence;
    bool keepsCapture;
  };
  // There is no MouseMove first, so the control is not hovered when pressed.
  auto pressRelease = [](Board& b) {
    b.host.MouseDown(20, 15);
    b.host.MouseUp(20, 15);
  };
  auto hoverPressReleaseOutside = [](Board& b) {
    Press(b);
    Leave(b);
    b.host.MouseUp(80, 50);
  };
  // A release inside after a hover keeps the capture, which belongs to the hover. Releasing
  // outside, never hovering, or being disabled while held drops it. Without mouse-over, even a
  // hover leaves no capture.
  const std::vector<CaptureCase> cases{
      {"press and release without a move inside first", false, true, pressRelease, false},
      {"hover, press and release inside", false, true, [](Board& b) { Press(b); b.host.MouseUp(20, 15); }, true},
      {"clicks disabled, released outside", true, true, hoverPressReleaseOutside, false},
      {"clicks disabled, released inside after a hover", true, true,
       [](Board& b) { Press(b); b.host.MouseUp(20, 15); }, true},
      {"clicks disabled without mouse-over, press and release", true, false, pressRelease, false},
      {"clicks disabled without mouse-over, hover, press and release", true, false,
       [](Board& b) { Press(b); b.host.MouseUp(20, 15); }, false},
      {"without mouse-over, press and release", false, false, pressRelease, false},
      {"disabled while held", false, true,
       [](Board& b) { b.host.MouseDown(20, 15); b.control.SetEnabled(false); b.host.MouseUp(20, 15); }, false},
      {"clicks disabled without mouse-over, disabled while held", true, false,
       [](Board& b) { b.host.MouseDown(20, 15); b.control.SetEnabled(false); }, false},
  };
  for (const CaptureCase& c : cases) {
    Board board(c.clicksDisabled);
    board.control.SetShowMouseOver(c.showMouseOver);
    int otherClicks = 0;
    board.other.OnClick = [&](Control&) { ++otherClicks; };
    c.sequence(board);
    // Only a kept capture may point at the control, and no case may leave the button held.
    EXPECT_EQ(board.host.CaptureControl() == &board.control, c.keepsCapture) << c.name;
    EXPECT_FALSE(board.control.ButtonHeld()) << c.name;
    // A full click on the other control must reach its OnClick exactly once, which shows that no
    // capture still holds the pointer.
    board.host.MouseMove(110, 15);
    board.host.MouseDown(110, 15);
    board.host.MouseUp(110, 15);
    EXPECT_EQ(otherClicks, 1) << c.name;
  }
}

TEST(KvControlTest, WithoutMouseOverOrClicksTheirRowsDoNotApply) {
  Board noHover;
  noHover.control.SetShowMouseOver(false);
  // With mouse-over off, entering asks for no look at all.
  Hover(noHover);
  EXPECT_TRUE(noHover.control.looks.empty());

  Board noClicks(true);
  // With clicks disabled, the press and Space add nothing beyond the hover's focused look.
  Press(noClicks);
  noClicks.host.KeyDown(kKeySpace);
  EXPECT_EQ(noClicks.control.looks, (std::vector<std::string>{"focused"}));
}

TEST(KvControlTest, PressedWithoutTabStopLeavesToRaised) {
  Board board;
  // Without a tab stop the press does not take the focus, so leaving while held falls back to
  // raised rather than focused.
  board.control.SetTabStop(false);
  Press(board);
  Leave(board);
  EXPECT_EQ(board.control.Look(), "raised");
  EXPECT_FALSE(board.control.Focused());
}

TEST(KvControlTest, DragOutAndBackInThenReleaseOutside) {
  Board board;
  Press(board);
  Leave(board);
  Hover(board);
  // The hover gives focused, the press gives sunken, leaving while held gives focused, and coming
  // back gives sunken.
  EXPECT_EQ(board.control.looks, (std::vector<std::string>{"focused", "sunken", "focused", "sunken"}));
  Leave(board);
  // After a release outside, no further look is asked for except focused, and the capture and both
  // press flags are cleared.
  board.host.MouseUp(80, 50);
  EXPECT_EQ(board.control.Look(), "focused");  // it took the focus when pressed
  EXPECT_EQ(board.host.CaptureControl(), nullptr);
  EXPECT_FALSE(board.control.ButtonHeld());
  EXPECT_FALSE(board.control.MousePressed());
}

TEST(KvControlTest, HoverTakesCaptureAndLeavingReleasesIt) {
  Board board;
  int enters = 0, leaves = 0;
  board.control.OnMouseEnter = [&](Control&) { ++enters; };
  board.control.OnMouseLeave = [&](Control&) { ++leaves; };
  Hover(board);
  EXPECT_EQ(board.host.CaptureControl(), &board.control);
  Leave(board);
  EXPECT_EQ(board.host.CaptureControl(), nullptr);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(leaves, 1);
}

TEST(KvControlTest, CaptureTakenByAnotherWindowEndsHoverAndPress) {
  Board board;
  Press(board);
  // Another window taking the capture ends both the hover and the press, leaving the focused look
  // from the focus taken at the press.
  board.host.StealCapture();
  EXPECT_EQ(board.control.Look(), "focused");
  EXPECT_FALSE(board.control.MouseInside());
  EXPECT_FALSE(board.control.ButtonHeld());
}

TEST(KvControlTest, SpaceDuringMousePressNeitherPressesAgainNorReleases) {
  Board board;
  Press(board);
  board.control.looks.clear();
  // During a mouse press, Space neither sinks the control again nor releases it, and the mouse
  // press stays in force.
  board.host.KeyDown(kKeySpace);
  board.host.KeyUp(kKeySpace);
  EXPECT_TRUE(board.control.looks.empty());
  EXPECT_TRUE(board.control.MousePressed());
  // Releasing the mouse afterwards shows the released look instead of staying pressed.
  board.host.MouseUp(20, 15);
  EXPECT_EQ(board.control.Look(), "focused");
  // KeyPressed is false after the mouse release, so no key press outlives it.
  EXPECT_FALSE(board.control.KeyPressed());
}

TEST(KvControlTest, DisablingPressedOrHotControlShowsDisabledAndReleasesCapture) {
  // Runs once while pressed and once while only hovered; in both cases the control holds the
  // capture before it is disabled.
  for (bool pressed : {true, false}) {
    Board board;
    if (pressed) Press(board); else Hover(board);
    ASSERT_EQ(board.host.CaptureControl(), &board.control);
    board.control.SetEnabled(false);
    EXPECT_EQ(board.control.Look(), "disabled") << pressed;
    EXPECT_EQ(board.host.CaptureControl(), nullptr) << pressed;
    // Disabling clears every pointer flag as well as the capture.
    EXPECT_FALSE(board.control.MousePressed() || board.control.ButtonHeld() || board.control.MouseInside()) << pressed;
  }
}

TEST(KvControlTest, SwitchingMouseOverOffEndsTheHover) {
  Board board;
  Hover(board);
  // Turning mouse-over off while hovered drops the hover and its capture, and returns to raised.
  board.control.SetShowMouseOver(false);
  EXPECT_EQ(board.control.Look(), "raised");
  EXPECT_FALSE(board.control.MouseInside());
  EXPECT_EQ(board.host.CaptureControl(), nullptr);
}

TEST(KvControlTest, DisablingClicksLeavesAPressReenablingCancelsIt) {
  Board board;
  Press(board);
  // Disabling clicks in the middle of a press keeps the press. Turning clicks back on cancels it
  // and, with the pointer still inside, shows focused.
  board.control.SetClicksDisabled(true);
  EXPECT_TRUE(board.control.MousePressed());
  board.control.SetClicksDisabled(false);
  EXPECT_FALSE(board.control.MousePressed());
  EXPECT_FALSE(board.control.ButtonHeld());
  EXPECT_EQ(board.control.Look(), "focused");
}

TEST(KvControlTest, EnableSetterIgnoresUnchangedValue) {
  Board board;
  // Setting the value the control already has asks for no look.
  board.control.SetEnabled(true);
  EXPECT_TRUE(board.control.looks.empty());
}

}  // namespace
}  // namespace pontiro
