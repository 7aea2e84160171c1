/*
 * Drives a small dialog of edit boxes, radio buttons and a link label through a headless host,
 * which turns simulated presses, key strokes and typing into focus changes, text edits, group
 * checks and click callbacks. The fixture places every control as a child of one root at fixed
 * bounds, and the tests pick points inside those bounds to hit a given control. Members are built
 * in declaration order, so the host is created from a root that already has all its children.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessControlHost.h"
#include "support/PaintedTexts.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/RadioButton.h"

namespace pontiro {
namespace {

// A small dialog: two edit boxes, a group of two radio buttons, a link label.
class ControlsTest : public testing::Test {
 protected:
  ControlsTest() {
    root.SetBounds(0, 0, 300, 200);
    user.SetBounds(10, 10, 100, 20);
    pass.SetBounds(10, 40, 100, 20);
    first.SetBounds(10, 70, 100, 17);
    second.SetBounds(10, 90, 100, 17);
    link.SetBounds(10, 120, 100, 15);
    link.SetCursor(Cursor::HandPoint);
    link.OnClick = [this](Control&) { ++linkClicks; };
    first.SetChecked(true);
  }

  Control root{nullptr};
  Edit user{&root};
  Edit pass{&root};
  RadioButton first{&root};
  RadioButton second{&root};
  Label link{&root};
  int linkClicks = 0;
  // Declared last so that it is built after the root and every child control.
  HeadlessControlHost host{root};
};

TEST_F(ControlsTest, TypingGoesIntoTheFocusedEditBox) {
  std::vector<std::string> changes;
  user.OnChange = [&](Edit& e) { changes.push_back(e.Text()); };
  // The point 15,15 lies inside the user box, which spans 10..110 across and 10..30 down, so the
  // press and release focus it.
  host.MouseDown(15, 15);
  host.MouseUp(15, 15);
  ASSERT_TRUE(user.Focused());
  host.Type("bob");
  host.PressKey(kKeyBack);
  host.Type("x!");
  EXPECT_EQ(user.Text(), "box!");
  EXPECT_EQ(pass.Text(), "");
  // Each typed character and the backspace raise one change carrying the whole text, so the
  // backspace reports "bo" again.
  EXPECT_EQ(changes, (std::vector<std::string>{"b", "bo", "bob", "bo", "box", "box!"}));
  user.SetText("box!");  // no change, no notification
  EXPECT_EQ(changes.size(), 6u);
}

TEST_F(ControlsTest, AMaskedEditBoxShowsTheMaskButKeepsWhatWasTyped) {
  // What the edit boxes draw as their text (an empty box draws none).
  const auto shownTexts = [&] {
    // Texts the two boxes painted, user's first; while the user box is empty it adds nothing.
    std::vector<std::string> texts = PaintedTexts(user);
    for (const std::string& text : PaintedTexts(pass)) texts.push_back(text);
    return texts;
  };
  pass.SetPasswordMasked(true);
  pass.SetFocus();
  host.Type("s3 cr%t");
  EXPECT_EQ(pass.Text(), "s3 cr%t");
  EXPECT_TRUE(pass.PasswordMasked());
  EXPECT_FALSE(user.PasswordMasked());  // edit boxes show what is typed unless asked to mask
  // One asterisk per typed character, the space and the percent sign included.
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"*******"}));
  user.SetText("bob");
  pass.SetPasswordMasked(false);
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"bob", "s3 cr%t"}));
}

TEST_F(ControlsTest, RadioButtonsOfOneParentFormOneGroup) {
  Control other(&root);
  other.SetBounds(150, 0, 150, 200);
  RadioButton elsewhere(&other);
  elsewhere.SetChecked(true);

  int clicks = 0;
  second.OnClick = [&](Control&) { ++clicks; };
  // The point 15,95 lies in the second button, which spans rows 90..107.
  host.MouseDown(15, 95);
  host.MouseUp(15, 95);
  EXPECT_TRUE(second.Checked());
  EXPECT_FALSE(first.Checked());
  EXPECT_TRUE(elsewhere.Checked());  // another parent, another group
  EXPECT_EQ(clicks, 1);

  first.SetFocus();
  host.PressKey(kKeySpace);
  EXPECT_TRUE(first.Checked());
  EXPECT_FALSE(second.Checked());
  second.SetChecked(false);  // unchecking checks nothing else
  EXPECT_TRUE(first.Checked());
  first.SetChecked(false);
  EXPECT_FALSE(first.Checked() || second.Checked());
}

TEST_F(ControlsTest, TabMovesTheFocusInTabOrderSkippingWhatCannotTakeIt) {
  // Tab order: pass, first, user, second; the label is no tab stop.
  pass.SetTabOrder(0);
  first.SetTabOrder(1);
  user.SetTabOrder(2);
  second.SetTabOrder(3);
  std::vector<Control*> visited;
  pass.SetFocus();
  for (int i = 0; i < 4; ++i) {
    host.PressKey(kKeyTab);
    // Four Tabs from the last stop wrap round to the first.
    visited.push_back(host.FocusedControl());
  }
  EXPECT_EQ(visited, (std::vector<Control*>{&first, &user, &second, &pass}));

  // Shift held makes Tab go backwards, so from user the focus returns to second.
  host.KeyDown(kKeyShift);
  host.PressKey(kKeyTab);
  host.KeyUp(kKeyShift);
  EXPECT_EQ(host.FocusedControl(), &second);

  user.SetEnabled(false);
  first.SetVisible(false);
  pass.SetFocus();
  // User is disabled and first hidden, so from pass Tab skips both and lands on second, then wraps
  // back to pass.
  host.PressKey(kKeyTab);
  EXPECT_EQ(host.FocusedControl(), &second);
  host.PressKey(kKeyTab);
  EXPECT_EQ(host.FocusedControl(), &pass);
}

TEST_F(ControlsTest, ALinkLabelShowsTheHandAndClicks) {
  Font font = link.GetFont();
  font.color = 0xFF0000;
  font.underline = true;
  link.SetFont(font);
  // The point 15,125 lies in the link, rows 120..135.
  EXPECT_EQ(host.CursorAt(15, 125), Cursor::HandPoint);
  EXPECT_EQ(host.CursorAt(15, 15), Cursor::Default);
  host.MouseDown(15, 125);
  host.MouseUp(15, 125);
  EXPECT_EQ(linkClicks, 1);
  EXPECT_EQ(host.FocusedControl(), nullptr);  // a label takes no focus
  link.SetVisible(false);
  host.MouseDown(15, 125);
  host.MouseUp(15, 125);
  EXPECT_EQ(linkClicks, 1);
}

TEST_F(ControlsTest, RightAlignedLabelEndsAtItsRightEdge) {
  Label label(&root);
  label.SetBounds(0, 150, 155, 15);
  label.SetAlignment(Alignment::Right);
  label.SetText("Username: ");
  // Drops the calls recorded while the dialog was set up, so only the label's own paint is
  // counted.
  host.TextCalls().ClearCalls();
  Bitmap picture(155, 15);
  Canvas canvas(picture, host.Text());
  label.Paint(canvas);
  ASSERT_EQ(host.TextCalls().Calls().size(), 1u);
  // The label is 155 wide, so right alignment puts the text's right edge at 155.
  EXPECT_EQ(host.TextCalls().Calls()[0].ink.right, 155);
}

}  // namespace
}  // namespace pontiro
