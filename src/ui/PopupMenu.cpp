/*
 * Shows the item tree through the platform's popup and clicks the chosen item after the popup
 * returns. Describe and FindByCommand number the items in the same depth-first order from 1, so a
 * command maps back to its item.
 */
#include "ui/PopupMenu.h"

namespace pontiro {

namespace {

// Numbers the items depth first from 1, the order in which FindByCommand walks them.
std::vector<MenuEntry> Describe(const MenuItem& parent, int& next) {
  std::vector<MenuEntry> entries;
  for (const auto& item : parent.Items()) {
    MenuEntry entry{item->Caption(), item->Enabled(), next++, {}};
    entry.children = Describe(*item, next);
    entries.push_back(std::move(entry));
  }
  return entries;
}

MenuItem* FindByCommand(MenuItem& parent, int command, int& next) {
  for (const auto& item : parent.Items()) {
    if (next++ == command) return item.get();
    if (MenuItem* found = FindByCommand(*item, command, next)) return found;
  }
  return nullptr;
}

}  // namespace

PopupMenu::PopupMenu(UiPlatform& ui, std::string name) : m_ui(ui), m_root(std::move(name), "") {}

void PopupMenu::Popup(Point at, WindowHandle owner) {
  int next = 1;
  const int command = m_ui.TrackPopupMenu(Describe(m_root, next), at, owner);
  if (command == 0) return;
  // The count restarts so that it matches Describe: root children A (holding A1) and then B are
  // numbered 1, 2 and 3.
  next = 1;
  if (MenuItem* chosen = FindByCommand(m_root, command, next); chosen && !chosen->IsSeparator()) chosen->Click();
}

}  // namespace pontiro
