#pragma once
// A list box whose items carry a 32-bit value each: optionally sorted (an item takes its place
// by its text, without regard to letter case), optionally with multiple selection (a press
// selects the item alone, Shift extends from the anchor, Ctrl toggles), a fixed item height, and
// a current item. A change of selection by the user is a click. On Windows it is the system's
// own list box.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace pontiro {

class ListBox : public Control {
 public:
  explicit ListBox(Control* parent);

  NativeKind Native() const override { return NativeKind::ListBox; }

  bool Sorted() const { return m_sorted; }
  void SetSorted(bool sorted) { m_sorted = sorted; }
  bool MultiSelect() const { return m_multiSelect; }
  void SetMultiSelect(bool multiSelect) { m_multiSelect = multiSelect; }
  int ItemHeight() const { return m_itemHeight; }
  void SetItemHeight(int height);

  int Count() const { return static_cast<int>(m_items.size()); }
  const std::string& Item(int index) const { return m_items.at(static_cast<size_t>(index)).text; }
  uint32_t ItemData(int index) const { return m_items.at(static_cast<size_t>(index)).data; }
  void SetItemData(int index, uint32_t data);
  // Adds an item; in a sorted list it goes after the items whose text does not sort after its
  // own. Returns its index.
  int AddItem(const std::string& text, uint32_t data);
  void Clear();

  // The current item (the one with the focus rectangle), -1 for none.
  int ItemIndex() const { return m_itemIndex; }
  // Makes the item current and the only one selected; -1 selects none.
  void SetItemIndex(int index);
  bool Selected(int index) const { return m_items.at(static_cast<size_t>(index)).selected; }
  void SetSelected(int index, bool selected);
  int SelCount() const;

  // The user pressed on the item (-1: below the last item), with Shift or Ctrl held.
  void PressItem(int index, bool shift, bool ctrl);
  // The system's control changed the selection (the user clicked it): the state comes back.
  void SelectionChangedBySystem(const std::vector<bool>& selected, int current);

  void MouseDown(MouseButton button, int x, int y) override;
  void Paint(Canvas& canvas) override;

 private:
  struct Entry {
    std::string text;
    uint32_t data = 0;
    bool selected = false;
  };
  void Changed();

  std::vector<Entry> m_items;
  bool m_sorted = false;
  bool m_multiSelect = false;
  int m_itemHeight = 13;
  int m_itemIndex = -1;
  int m_anchor = -1;
};

}  // namespace pontiro
