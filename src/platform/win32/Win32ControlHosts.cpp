/*
 * Makes a host for a control tree inside a form's window and connects its modal-result callback.
 */
#include "platform/win32/Win32ControlHosts.h"

#include "platform/win32/Win32ControlHost.h"

namespace pontiro {

std::unique_ptr<ControlHost> Win32ControlHosts::Attach(Control& root, WindowHandle window,
                                                      std::function<void(int)> modalResult) {
  // The portable window handle is used directly as the form's HWND.
  auto host = std::make_unique<Win32ControlHost>(m_instance, root, reinterpret_cast<HWND>(window));
  host->OnModalResult(std::move(modalResult));
  return host;
}

}  // namespace pontiro
