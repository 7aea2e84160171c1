// minimal-tray: the least a tray program does, as the yardstick of the start-up benchmark
// (bench/startup-under-wine.sh). It registers a window class, creates a hidden window, puts one
// icon into the notification area and runs a message loop; WM_CLOSE (also the SC_CLOSE system
// command, which the default procedure turns into WM_CLOSE) removes the icon and ends it.
#include <windows.h>
#include <shellapi.h>

namespace {

constexpr wchar_t kClassName[] = L"PontiroMinimalTray";
constexpr wchar_t kTitle[] = L"Minimal tray";
constexpr UINT kIconId = 1;
constexpr UINT kTrayCallback = WM_APP + 1;

UINT g_taskbarCreated = 0;
HICON g_icon = nullptr;

NOTIFYICONDATAW IconRecord(HWND window) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof(data);
  data.hWnd = window;
  data.uID = kIconId;
  data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  data.uCallbackMessage = kTrayCallback;
  data.hIcon = g_icon;
  lstrcpynW(data.szTip, kTitle, ARRAYSIZE(data.szTip));
  return data;
}

bool AddIcon(HWND window) {
  NOTIFYICONDATAW data = IconRecord(window);
  return Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

void RemoveIcon(HWND window) {
  NOTIFYICONDATAW data = IconRecord(window);
  Shell_NotifyIconW(NIM_DELETE, &data);
}

LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  // A restarted shell has forgotten every icon; any tray program puts its own back.
  if (msg == g_taskbarCreated && g_taskbarCreated != 0) {
    AddIcon(window);
    return 0;
  }
  switch (msg) {
    case WM_CLOSE:
      RemoveIcon(window);
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, msg, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  g_taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  g_icon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                         GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  if (RegisterClassExW(&windowClass) == 0) {
    return 1;
  }
  HWND window = CreateWindowExW(0, kClassName, kTitle, WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
  if (window == nullptr || !AddIcon(window)) {
    return 1;
  }
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (g_icon != nullptr) {
    DestroyIcon(g_icon);
  }
  return static_cast<int>(msg.wParam);
}
