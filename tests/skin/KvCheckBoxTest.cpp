/*
 * Drives a KvCheckBox through a headless host and checks which of its twelve state pictures
 * reaches the surface. Each picture gets its own red value, so Form::Shown reads the index back
 * from one surface pixel. The tests cover the click and Space cycles through unchecked, checked
 * and grayed, the look kept across state changes, the fallback for empty pictures, and copying an
 * appearance. Indexes follow CurrentState: three state groups of four looks each, giving state * 4
 * + look.
 */
#include "skin/KvCheckBox.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/HeadlessControlHost.h"

namespace pontiro {
namespace {

// Each state picture in its own colour, so the surface tells which one is shown.
Bitmap StatePicture(int state) { return Bitmap(16, 16, Bitmap::Format::Bits24, PixelOf(RgbColor(10 + state, 100, 200))); }

struct Form {
  // The default loads all twelve pictures. A shorter list leaves the others empty, so the fallback
  // tests can see which picture stands in.
  explicit Form(std::vector<int> loaded = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
    root.SetBounds(0, 0, 100, 100);
    box.SetBounds(10, 10, 16, 16);
    for (int state : loaded) {
      const Bitmap picture = StatePicture(state);
      box.AssignPicture(&picture, state);
    }
    // Every form starts at the raised look, so Shown reflects look 0 of the current state until a
    // test changes it.
    box.ShowRaised();
  }
  // The state picture on the surface.
  int Shown() const { return RedOf(box.Surface().ColorAt(5, 5)) - 10; }
  // Declared before host and box, so when members are built in order, both of them get a root that
  // already exists.
  Control root{nullptr};
  HeadlessControlHost host{root};
  KvCheckBox box{&root};
};

TEST(KvCheckBoxTest, ClicksMoveThroughTheStates) {
  struct Case {
    bool allowGrayed;
    KvCheckState start;
    std::vector<KvCheckState> afterClicks;
  };
  // Without grayed, a click toggles between checked and unchecked, and a grayed start goes to
  // checked. With grayed, the cycle is unchecked, grayed, checked, then back to unchecked.
  const std::vector<Case> cases{
      {false, cbUnchecked, {cbChecked, cbUnchecked, cbChecked}},
      {true, cbUnchecked, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}},
      {false, cbGrayed, {cbChecked, cbUnchecked}},
      {true, cbChecked, {cbUnchecked, cbGrayed}},
  };
  for (const Case& c : cases) {
    Form f;
    f.box.SetAllowGrayed(c.allowGrayed);
    f.box.SetState(c.start);
    int clicks = 0;
    f.box.OnClick = [&clicks](Control&) { ++clicks; };
    for (size_t i = 0; i < c.afterClicks.size(); ++i) {
      // Each click is a move, a press and a release at the same point inside the box, followed by
      // a second of host time before the next one.
      f.host.MouseMove(15, 15);
      f.host.MouseDown(15, 15);
      f.host.MouseUp(15, 15);
      f.host.Elapse(1000);
      EXPECT_EQ(f.box.State(), c.afterClicks[i]) << "click " << i + 1 << (c.allowGrayed ? " with" : " without") << " grayed";
      // GetChecked is true only for cbChecked, so grayed reads as not checked.
      EXPECT_EQ(f.box.GetChecked(), c.afterClicks[i] == cbChecked);
    }
    // OnClick fires once per click, whatever state the click moves to.
    EXPECT_EQ(clicks, static_cast<int>(c.afterClicks.size()));
  }
}

TEST(KvCheckBoxTest, SpaceClicksAndAQuickSecondPressIsASecondClick) {
  Form f;
  f.box.SetFocus();
  f.host.PressKey(kKeySpace);
  EXPECT_EQ(f.box.State(), cbChecked);
  f.host.PressKey(kKeyEnter);  // Enter only shows the box pressed
  EXPECT_EQ(f.box.State(), cbChecked);
  int dbl = 0;
  f.box.OnDblClick = [&dbl](Control&) { ++dbl; };
  // Two press and release pairs 50 ms apart go from checked to unchecked and back, so the end
  // state equals the start and no double click is raised.
  for (int i = 0; i < 2; ++i) {
    f.host.MouseDown(15, 15);
    f.host.MouseUp(15, 15);
    f.host.Elapse(50);
  }
  EXPECT_EQ(f.box.State(), cbChecked);  // two clicks
  EXPECT_EQ(dbl, 0);
}

TEST(KvCheckBoxTest, EachGroupShowsItsLooks) {
  Form f;
  f.box.SetState(cbGrayed);
  f.box.ShowSunken();
  // Grayed is group 2 and sunken is look 1, so 2 * 4 + 1 = 9. Disabled is look 3, which gives 11.
  EXPECT_EQ(f.Shown(), 9);
  f.box.SetEnabled(false);
  EXPECT_EQ(f.Shown(), 11);
  f.box.SetEnabled(true);
  f.box.SetState(cbChecked);
  // Re-enabling returns to the raised look, so checked shows 1 * 4 + 0 = 4.
  EXPECT_EQ(f.Shown(), 4);
}

TEST(KvCheckBoxTest, ChangingTheStateKeepsTheLook) {
  Form f;
  f.box.SetFocus();  // focused look of the unchecked group
  // The focused look is 2: unchecked gives 2, checked gives 6 and grayed gives 10, with the look
  // staying 2 throughout.
  EXPECT_EQ(f.Shown(), 2);
  f.box.SetState(cbChecked);
  EXPECT_EQ(f.Shown(), 6);
  f.box.SetState(cbGrayed);
  EXPECT_EQ(f.Shown(), 10);
  f.box.SetChecked(false);  // from grayed
  EXPECT_EQ(f.box.State(), cbUnchecked);
  // SetChecked(false) from grayed lands on unchecked, and the focused look still holds, giving
  // index 2.
  EXPECT_EQ(f.Shown(), 2);
}

TEST(KvCheckBoxTest, EmptyPicturesFallBackToTheirGroupsRaisedPictureThenTheUncheckedOne) {
  struct Case {
    std::vector<int> loaded;
    KvCheckState state;
    int look;
    int shown;
  };
  // Traces: with only 0 loaded, every empty index falls back to 0. With 0 and 4 loaded, grayed
  // focused (10) finds its raised picture 8 empty too and falls back to 0. With 8 loaded, grayed
  // disabled (11) shows 8.
  const std::vector<Case> cases{
      {{0}, cbUnchecked, 2, 0}, {{0}, cbChecked, 1, 0}, {{0}, cbGrayed, 3, 0}, {{0}, cbChecked, 0, 0},
      {{0, 4}, cbChecked, 2, 4}, {{0, 4}, cbGrayed, 2, 0}, {{0, 4, 8, 9}, cbGrayed, 1, 9}, {{0, 4, 8}, cbGrayed, 3, 8},
  };
  for (const Case& c : cases) {
    Form f(c.loaded);
    f.box.SetState(c.state);
    f.box.ShowChkboxBmp(c.look);
    EXPECT_EQ(f.Shown(), c.shown) << "state " << c.state << " look " << c.look;
    // CurrentState reports the requested index even when a fallback picture is shown.
    EXPECT_EQ(f.box.CurrentState(), c.state * 4 + c.look);
  }
}

TEST(KvCheckBoxTest, AGroupsNewRaisedPictureShowsWhereItStandsIn) {
  Form f({0, 4});
  f.box.SetState(cbChecked);
  f.box.ShowFocused();  // state 6, empty: the checked raised picture stands in
  EXPECT_EQ(f.Shown(), 4);
  const Bitmap replacement = StatePicture(20);
  // Replacing the checked group's raised picture redraws the focused look that borrows it, so the
  // new colour shows at once.
  f.box.Appearance().Check().SetRaisedBmp(replacement);
  EXPECT_EQ(f.Shown(), 20);
}

TEST(KvCheckBoxTest, AssigningAnAppearanceCopiesAllThreeGroups) {
  Form from;
  // Built with no pictures loaded, so every matching picture afterwards came from the assignment.
  Form to(std::vector<int>{});
  to.box.SetAppearance(from.box.Appearance());
  for (int state = 0; state < 12; ++state) {
    EXPECT_TRUE(to.box.GetPicture(state) == from.box.GetPicture(state)) << state;
  }
}

}  // namespace
}  // namespace pontiro
