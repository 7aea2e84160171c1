#pragma once
// How the driver's command line names a window: "0x1A2B" is a handle, "CLASS|TITLE" a
// top-level window by class and title, where an empty side matches any.
#include <windows.h>

#include <string>

namespace e2edriver {

struct WindowSpec {
  HWND handle = nullptr;
  std::string className;
  std::string title;
};

WindowSpec ParseWindowSpec(const std::string& text);

// The window now, or null.
HWND FindSpecWindow(const WindowSpec& spec);

}  // namespace e2edriver
