/*
 * Holds one node of a menu tree: a name, a caption, an enabled flag, an optional handler and the
 * children it owns, which a menu walks depth first. A caption of exactly "-" marks a separator.
 */
#pragma once
// One item of a menu: caption ("-" for a separator), enabled state, click handler, sub-items.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pontiro {

class MenuItem {
 public:
  // The handler defaults to empty, so Click does nothing until one is given.
  MenuItem(std::string name, std::string caption, std::function<void()> onClick = {});

  const std::string& Name() const { return m_name; }
  const std::string& Caption() const { return m_caption; }
  void SetCaption(std::string caption) { m_caption = std::move(caption); }
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled) { m_enabled = enabled; }
  bool IsSeparator() const { return m_caption == "-"; }

  MenuItem& Add(std::string name, std::string caption, std::function<void()> onClick = {});
  const std::vector<std::unique_ptr<MenuItem>>& Items() const { return m_items; }
  void Click();

 private:
  std::string m_name;
  std::string m_caption;
  bool m_enabled = true;
  std::function<void()> m_onClick;
  std::vector<std::unique_ptr<MenuItem>> m_items;
};

}  // namespace pontiro
