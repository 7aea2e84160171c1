#pragma once
// A popup menu: a tree of items shown at a screen point; the chosen item's handler runs after
// the menu has closed.
#include <string>

#include "ui/MenuItem.h"
#include "ui/UiPlatform.h"

namespace pontiro {

class PopupMenu {
 public:
  PopupMenu(UiPlatform& ui, std::string name);

  MenuItem& Items() { return m_root; }
  void Popup(Point at, WindowHandle owner);

 private:
  UiPlatform& m_ui;
  MenuItem m_root;
};

}  // namespace pontiro
