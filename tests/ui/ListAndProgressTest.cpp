// The list box with tagged items and the progress bar, on the headless host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessControlHost.h"
#include "ui/ListBox.h"
#include "ui/ProgressBar.h"

namespace pontiro {
namespace {

class ListAndProgressTest : public testing::Test {
 protected:
  ListAndProgressTest() {
    root.SetBounds(0, 0, 300, 300);
    list.SetBounds(16, 40, 209, 233);
    list.SetItemHeight(15);
    list.SetSorted(true);
    list.SetMultiSelect(true);
    list.OnClick = [this](Control&) { ++clicks; };
    bar.SetBounds(16, 280, 200, 10);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Item(i));
    return texts;
  }
  // Presses and releases the mouse on row `row` of the list.
  void ClickRow(int row) {
    host.MouseDown(20, 40 + row * 15 + 7);
    host.MouseUp(20, 40 + row * 15 + 7);
  }

  Control root{nullptr};
  ListBox list{&root};
  ProgressBar bar{&root};
  int clicks = 0;
  HeadlessControlHost host{root};
};

TEST_F(ListAndProgressTest, ASortedListPutsEachItemInItsPlaceWithItsTag) {
  const struct {
    const char* text;
    uint32_t tag;
  } added[] = {{"PEER-C", 1}, {"alpha", 0}, {"Peer-b", 0x01000001}, {"ZED", 0}, {"peer-c", 7}};
  for (const auto& item : added) list.AddItem(item.text, item.tag);
  // Without regard to case; an equal text goes after the one already there.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"alpha", "Peer-b", "PEER-C", "peer-c", "ZED"}));
  EXPECT_EQ(list.ItemData(1), 0x01000001u);
  EXPECT_EQ(list.ItemData(2), 1u);
  EXPECT_EQ(list.ItemData(3), 7u);
  list.SetItemData(2, 1 | (1u << 24));
  EXPECT_EQ(list.ItemData(2), 0x01000001u);

  ListBox unsorted{&root};
  unsorted.AddItem("b", 0);
  unsorted.AddItem("a", 0);
  EXPECT_EQ(unsorted.Item(0), "b");
}

TEST_F(ListAndProgressTest, AClickMakesTheItemCurrentAndSelectedAndIsReported) {
  for (const char* name : {"A", "B", "C"}) list.AddItem(name, 0);
  EXPECT_EQ(list.ItemIndex(), -1);
  ClickRow(1);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_TRUE(list.Selected(1));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(list.Focused());
  // Shift extends from the anchor, Ctrl toggles one item; the current item follows the press.
  list.PressItem(2, true, false);
  EXPECT_EQ(list.SelCount(), 2);
  list.PressItem(0, false, true);
  EXPECT_EQ(list.SelCount(), 3);
  EXPECT_EQ(list.ItemIndex(), 0);
  list.PressItem(1, false, true);
  EXPECT_FALSE(list.Selected(1));
  // A plain press selects that item alone.
  ClickRow(2);
  EXPECT_EQ(list.SelCount(), 1);
  EXPECT_TRUE(list.Selected(2));
  // Below the last item nothing changes.
  ClickRow(9);
  EXPECT_EQ(list.ItemIndex(), 2);
}

TEST_F(ListAndProgressTest, AnItemAddedBeforeTheCurrentOneKeepsTheCurrentItemAndClearEmptiesAll) {
  list.AddItem("M", 0);
  list.SetItemIndex(0);
  list.AddItem("A", 0);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(list.Item(list.ItemIndex()), "M");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.SelCount(), 0);
}

TEST_F(ListAndProgressTest, TheProgressBarHoldsItsPositionWithinItsRange) {
  bar.SetMax(8);
  bar.SetStep(1);
  for (int i = 0; i < 10; ++i) bar.StepIt();
  EXPECT_EQ(bar.Position(), 8);
  bar.SetPosition(-3);
  EXPECT_EQ(bar.Position(), 0);
  bar.SetPosition(4);
  bar.SetMax(2);
  EXPECT_EQ(bar.Position(), 2);
  // A press does not give it the focus: it is no tab stop.
  host.MouseDown(20, 285);
  host.MouseUp(20, 285);
  EXPECT_FALSE(bar.Focused());
}

TEST_F(ListAndProgressTest, ASmoothBarFillsItsShareOfTheWidth) {
  bar.SetSmooth(true);
  bar.SetMax(8);
  bar.SetPosition(4);
  const Bitmap screen = host.Render();
  const uint32_t green = screen.Pixel(16 + 50, 285);
  EXPECT_NE(green, screen.Pixel(16 + 150, 285));
  EXPECT_EQ(green, screen.Pixel(16 + 1, 285));
  EXPECT_EQ(green, screen.Pixel(16 + 98, 285));   // the last filled column: 1 + 198 * 4 / 8 - 1
  EXPECT_NE(green, screen.Pixel(16 + 100, 285));
}

}  // namespace
}  // namespace pontiro
