// A skinned dialog for screenshots: a borderless form dressed with the frame, a title, a close
// box and two text buttons, hosted the way the program's dialogs host their controls.
// The close box and "Cancel" end the program; "Open" toggles whether "Cancel" is enabled.
#include <memory>

#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32ControlHosts.h"
#include "platform/win32/Win32MessageBoxes.h"
#include "platform/win32/Win32SkinArt.h"
#include "platform/win32/Win32UiPlatform.h"
#include "skin/KvButtonTx.h"
#include "skin/NinePieceFrame.h"
#include "skin/SkinArt.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace pontiro {
namespace {

constexpr int kWidth = 420, kHeight = 210;

Rect Centred(const Rect& screen) {
  const int left = screen.left + (screen.Width() - kWidth) / 2, top = screen.top + (screen.Height() - kHeight) / 2;
  return {left, top, left + kWidth, top + kHeight};
}

Font WithColour(Font font, uint32_t color, int height, bool bold) {
  font.color = color;
  font.height = height;
  font.bold = bold;
  return font;
}

class TfrmSkinGallery : public Form {
 public:
  TfrmSkinGallery(Application& app, ControlHosts& hosts, const SkinArtSource& art)
      : Form(app, {"TfrmSkinGallery", "Pontiro skin gallery", Centred(app.Ui().ScreenBounds()), true}),
        m_frame(m_root, SkinFramePictures(art), kWidth, kHeight, {24, 48, kWidth - 24, kHeight - 14}) {
    Font font;
    m_root.SetFont(font);
    m_root.SetBounds(0, 0, kWidth, kHeight);
    m_title.SetFont(WithColour(font, 0xFFFFFF, -13, true));
    m_title.SetBounds(14, 10, 300, 18);
    m_title.SetText("Pontiro - Connect to a PC");
    m_message.SetBounds(44, 70, kWidth - 88, 18);
    m_message.SetText("Two PCs found on the link network. Open the shared folder?");
    m_detail.SetFont(WithColour(font, 0x6A5A50, -12, false));
    m_detail.SetBounds(44, 94, kWidth - 88, 18);
    m_detail.SetText("OFFICE-PC    192.168.123.3    shared folder");
    ApplyCloseButtonSkin(art, m_close);
    m_close.SetBounds(kWidth - 50, 0, 43, 18);
    ApplyTextButtonSkin(art, m_open);
    m_open.SetBounds(kWidth - 24 - 20 - 2 * 108 - 10, kHeight - 14 - 16 - 23, 108, 23);
    m_open.SetText("Open");
    m_open.SetModalResult(1);
    ApplyTextButtonSkin(art, m_cancel);
    m_cancel.SetBounds(kWidth - 24 - 20 - 108, kHeight - 14 - 16 - 23, 108, 23);
    m_cancel.SetText("Cancel");
    m_cancel.SetModalResult(2);

    m_host = hosts.Attach(m_root, Handle(), [this](int result) { SetModalResult(static_cast<ModalResult>(result)); });
    auto drag = [this](Control& source, MouseButton button, int, int) { DragByFrame(source, button, App().Ui(), Handle()); };
    for (int n = 1; n <= 8; ++n) m_frame.Piece(n).OnMouseDown = drag;
    m_title.OnMouseDown = drag;
    m_close.OnClick = [this](Control&) { Close(); };
    m_cancel.OnClick = [this](Control&) { Close(); };
    m_open.OnClick = [this](Control&) { m_cancel.SetEnabled(!m_cancel.Enabled()); };
    m_frame.ApplyFrameRegion(m_root);
  }

 private:
  Control m_root{nullptr};
  NinePieceFrame m_frame;
  Label m_title{&m_root};
  Label m_message{&m_root};
  Label m_detail{&m_root};
  KvButtonTx m_close{&m_root};
  KvButtonTx m_open{&m_root};
  KvButtonTx m_cancel{&m_root};
  std::unique_ptr<ControlHost> m_host;
};

}  // namespace
}  // namespace pontiro

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  using namespace pontiro;
  Win32UiPlatform ui(instance, "Skin gallery");
  Win32MessageBoxes messages;
  Application app(ui, messages);
  app.SetTitle("Skin gallery");
  Win32ControlHosts hosts(instance);
  const Win32SkinArt art;
  TfrmSkinGallery gallery(app, hosts, art);
  app.Run();
  return 0;
}
