/*
 * Turns a command-line window description into a WindowSpec and resolves it to a live window. A
 * text starting with 0x becomes a handle that is checked with IsWindow; any other text is split
 * into class and title for FindWindowA.
 */
#include "WindowSpec.h"

#include <cstdlib>

namespace e2edriver {

WindowSpec ParseWindowSpec(const std::string& text) {
  WindowSpec spec;
  if (text.rfind("0x", 0) == 0) {
    spec.handle = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(text.c_str(), nullptr, 16)));
    return spec;
  }
  const auto bar = text.find('|');
  spec.className = text.substr(0, bar);
  // Without a bar the whole text is the class name and the title stays empty, so any title
  // matches.
  spec.title = bar == std::string::npos ? std::string() : text.substr(bar + 1);
  return spec;
}

HWND FindSpecWindow(const WindowSpec& spec) {
  if (spec.handle != nullptr) {
    return IsWindow(spec.handle) ? spec.handle : nullptr;
  }
  return FindWindowA(spec.className.empty() ? nullptr : spec.className.c_str(),
                     spec.title.empty() ? nullptr : spec.title.c_str());
}

}  // namespace e2edriver
