// A skinned dialog for screenshots: the frame, a title, a close box and two text buttons.
// The close box and "Cancel" end the program; "Ok" toggles whether "Cancel" is enabled.
#include <memory>

#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32ControlHost.h"
#include "platform/win32/Win32SkinArt.h"
#include "platform/win32/Win32UiPlatform.h"
#include "skin/KvButtonTx.h"
#include "skin/NinePieceFrame.h"
#include "skin/SkinArt.h"
#include "ui/Label.h"

using namespace pontiro;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  Win32UiPlatform ui(instance, "Skin gallery");
  const Win32SkinArt art;
  constexpr int kWidth = 420, kHeight = 210;
  Font font;
  font.name = "Arial";
  font.height = -12;
  font.color = 0x000000;

  Control form(nullptr);
  form.SetFont(font);
  form.SetBounds(0, 0, kWidth, kHeight);
  NinePieceFrame frame(form, SkinFramePictures(art), kWidth, kHeight, {24, 48, kWidth - 24, kHeight - 14});

  Label title(&form);
  Font titleFont = font;
  titleFont.color = 0xFFFFFF;
  titleFont.height = -13;
  titleFont.bold = true;
  title.SetFont(titleFont);
  title.SetBounds(8 + 6, 10, 300, 18);
  title.SetText("Pontiro - Connect to a PC");

  Label message(&form);
  message.SetBounds(44, 70, kWidth - 88, 18);
  message.SetText("Two PCs found on the link network. Open the shared folder?");
  Label detail(&form);
  Font grey = font;
  grey.color = 0x6A5A50;
  detail.SetFont(grey);
  detail.SetBounds(44, 94, kWidth - 88, 18);
  detail.SetText("OFFICE-PC    192.168.123.3    shared folder");

  KvButtonTx close(&form);
  ApplyCloseButtonSkin(art, close);
  close.SetBounds(kWidth - 50, 0, 43, 18);
  KvButtonTx ok(&form);
  ApplyTextButtonSkin(art, ok);
  ok.SetBounds(kWidth - 24 - 20 - 2 * 108 - 10, kHeight - 14 - 16 - 23, 108, 23);
  ok.SetText("Open");
  ok.SetModalResult(1);
  KvButtonTx cancel(&form);
  ApplyTextButtonSkin(art, cancel);
  cancel.SetBounds(kWidth - 24 - 20 - 108, kHeight - 14 - 16 - 23, 108, 23);
  cancel.SetText("Cancel");
  cancel.SetModalResult(2);

  Win32ControlHost host(instance, form, "Pontiro skin gallery");
  for (int n = 1; n <= 8; ++n) {
    frame.Piece(n).OnMouseDown = [&](Control& c, MouseButton b, int, int) {
      DragByFrame(c, b, ui, reinterpret_cast<WindowHandle>(host.RootWindow()));
    };
  }
  title.OnMouseDown = frame.Piece(1).OnMouseDown;
  close.OnClick = [&](Control&) { ui.Quit(); };
  cancel.OnClick = [&](Control&) { ui.Quit(); };
  ok.OnClick = [&](Control&) { cancel.SetEnabled(!cancel.Enabled()); };
  form.SetWindowRegion(frame.BuildRegion(), true);
  host.ShowCentred();
  ui.RunMessageLoop();
  return host.ModalResult();
}
