/*
 * Keeps the items with their data and selection flags, the current item and the anchor that Shift
 * ranges start from. Changes made by the program repaint and tell the host through Changed; a
 * selection reported by the system is only stored and repainted.
 */
#include "ui/ListBox.h"

#include <algorithm>

#include "os/Text.h"

namespace pontiro {

ListBox::ListBox(Control* parent) : Control(parent) { SetTabStop(true); }

void ListBox::Changed() {
  Repaint();
  if (ControlHost* host = Host()) host->NativeStateChanged(*this);
}

void ListBox::SetItemHeight(int height) {
  // A height of zero or less is refused; MouseDown divides by it.
  if (height == m_itemHeight || height <= 0) return;
  m_itemHeight = height;
  Changed();
}

void ListBox::SetItemData(int index, uint32_t data) {
  // at throws on an index out of range.
  m_items.at(static_cast<size_t>(index)).data = data;
  Changed();
}

int ListBox::AddItem(const std::string& text, uint32_t data) {
  auto at = m_items.end();
  if (m_sorted) {
    const std::string key = UpperCase(text);
    // upper_bound on the upper-cased text puts a new item after those equal to it. Example: with
    // "apple" and "Banana", "BANANA" goes to index 2.
    at = std::ranges::upper_bound(m_items, key, {}, [](const Entry& e) { return UpperCase(e.text); });
  }
  const int index = static_cast<int>(at - m_items.begin());
  m_items.insert(at, Entry{text, data, false});
  // Indices at or after the new item move down by one.
  if (m_itemIndex >= index) ++m_itemIndex;
  if (m_anchor >= index) ++m_anchor;
  Changed();
  return index;
}

void ListBox::Clear() {
  if (m_items.empty() && m_itemIndex == -1) return;
  m_items.clear();
  m_itemIndex = -1;
  m_anchor = -1;
  Changed();
}

void ListBox::SetItemIndex(int index) {
  // An index out of range clears the selection, as -1 does.
  if (index < -1 || index >= Count()) index = -1;
  for (Entry& entry : m_items) entry.selected = false;
  if (index >= 0) m_items[static_cast<size_t>(index)].selected = true;
  m_itemIndex = index;
  m_anchor = index;
  Changed();
}

void ListBox::SetSelected(int index, bool selected) {
  // Without multi-select, selecting one item replaces the selection; clearing a flag leaves the
  // current item as it is.
  if (!m_multiSelect && selected) {
    SetItemIndex(index);
    return;
  }
  m_items.at(static_cast<size_t>(index)).selected = selected;
  Changed();
}

int ListBox::SelCount() const {
  return static_cast<int>(std::ranges::count_if(m_items, [](const Entry& e) { return e.selected; }));
}

void ListBox::PressItem(int index, bool shift, bool ctrl) {
  if (index < 0 || index >= Count()) return;
  // A plain press, or any press without multi-select, selects just that item and moves the anchor
  // to it.
  if (!m_multiSelect || (!shift && !ctrl)) {
    SetItemIndex(index);
    return;
  }
  if (ctrl && !shift) {
    m_items[static_cast<size_t>(index)].selected = !m_items[static_cast<size_t>(index)].selected;
    m_anchor = index;
  } else {
    // Shift, with or without Ctrl, selects from the anchor to the pressed item inclusive and
    // clears the rest; the anchor stays. Example: anchor 2, press 5 selects 2 to 5.
    const int from = m_anchor < 0 ? index : m_anchor;
    for (int i = 0; i < Count(); ++i)
      m_items[static_cast<size_t>(i)].selected = i >= std::min(from, index) && i <= std::max(from, index);
  }
  m_itemIndex = index;
  Changed();
}

void ListBox::SelectionChangedBySystem(const std::vector<bool>& selected, int current) {
  // Only as many flags as both lists hold are copied, and the anchor is kept.
  for (size_t i = 0; i < m_items.size() && i < selected.size(); ++i) m_items[i].selected = selected[i];
  m_itemIndex = current >= 0 && current < Count() ? current : -1;
  Repaint();
}

void ListBox::MouseDown(MouseButton button, int x, int y) {
  Control::MouseDown(button, x, y);
  if (button != MouseButton::Left || y < 0) return;
  // Example: with rows 16 pixels high, y = 40 gives row 2. A row past the last item gives -1,
  // which PressItem ignores.
  const int index = y / m_itemHeight;
  PressItem(index < Count() ? index : -1, false, false);
}

// Headless only: on Windows the system's control paints itself.
void ListBox::Paint(Canvas& canvas) {
  canvas.FillRect({0, 0, Width(), Height()}, 0xFFFFFF);
  canvas.SelectFont(GetFont());
  canvas.SetBackgroundTransparent(true);
  for (int i = 0; i < Count() && i * m_itemHeight < Height(); ++i) {
    const Rect row{2, i * m_itemHeight, Width() - 2, (i + 1) * m_itemHeight};
    const bool selected = m_items[static_cast<size_t>(i)].selected;
    if (selected) canvas.FillRect(row, RgbColor(0, 120, 215));  // the system's highlight
    canvas.SetTextColor(selected ? 0xFFFFFF : 0);
    canvas.DrawText({row.left + 1, row.top, row.right, row.bottom}, m_items[static_cast<size_t>(i)].text,
                    kDrawTextSingleLine | kDrawTextVCenter);
  }
}

}  // namespace pontiro
