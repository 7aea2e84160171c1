/*
 * Builds menu items that own their sub-items; a click runs the handler only when the item is
 * enabled and has one.
 */
#include "ui/MenuItem.h"

namespace pontiro {

MenuItem::MenuItem(std::string name, std::string caption, std::function<void()> onClick)
    : m_name(std::move(name)), m_caption(std::move(caption)), m_onClick(std::move(onClick)) {}

MenuItem& MenuItem::Add(std::string name, std::string caption, std::function<void()> onClick) {
  m_items.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption), std::move(onClick)));
  // The reference stays valid after later Adds, because each child has its own heap allocation and
  // only the pointers move.
  return *m_items.back();
}

void MenuItem::Click() {
  if (m_enabled && m_onClick) m_onClick();
}

}  // namespace pontiro
