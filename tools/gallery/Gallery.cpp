// Skinned windows for screenshots, hosted the way the program's dialogs host their controls.
//   skin-gallery            a dialog: the frame, a title, a close box and two text buttons. The
//                           close box and "Cancel" end the program; "Open" toggles whether
//                           "Cancel" is enabled.
//   skin-gallery toolkit    the toolkit page: a live LED clock, an LED value that a scroll bar
//                           drives, check boxes in their three groups (enabled and disabled) and
//                           bricks. The close box ends the program.
//   skin-gallery edits      two edit boxes, the system's own: "bob" shown as typed, "s3cret" masked
//                           with the system's password character; "Swap" swaps which is masked.
//   ... -farewell           after its message loop has ended, a message box, as the program shows
//                           one for an error at shutdown.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32ControlHosts.h"
#include "platform/win32/Win32MessageBoxes.h"
#include "platform/win32/Win32SkinArt.h"
#include "platform/win32/Win32UiPlatform.h"
#include "skin/KvBar.h"
#include "skin/KvBrickTx.h"
#include "skin/KvButtonTx.h"
#include "skin/KvCheckBox.h"
#include "skin/led/KvNumLed.h"
#include "skin/NinePieceFrame.h"
#include "skin/SkinArt.h"
#include "ui/Application.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Timer.h"

namespace pontiro {
namespace {

constexpr int kWidth = 420, kHeight = 210;

Rect Centred(const Rect& screen, int width = kWidth, int height = kHeight) {
  const int left = screen.left + (screen.Width() - width) / 2, top = screen.top + (screen.Height() - height) / 2;
  return {left, top, left + width, top + height};
}

Font WithColour(Font font, uint32_t color, int height, bool bold) {
  font.color = color;
  font.height = height;
  font.bold = bold;
  return font;
}

// A borderless page dressed with the frame, a title and a close box that ends the program,
// moved by its frame and title. Subclasses place their controls on Root() and then Attach.
class SkinnedPage : public Form {
 public:
  SkinnedPage(Application& app, const WindowSpec& spec, const SkinArtSource& art, const std::string& title)
      : Form(app, spec),
        m_width(spec.bounds.Width()),
        m_height(spec.bounds.Height()),
        m_frame(m_root, SkinFramePictures(art), m_width, m_height, {24, 48, m_width - 24, m_height - 14}) {
    m_root.SetFont(Font());
    m_root.SetBounds(0, 0, m_width, m_height);
    m_title.SetFont(WithColour(Font(), 0xFFFFFF, -13, true));
    m_title.SetBounds(14, 10, 300, 18);
    m_title.SetText(title);
    ApplyCloseButtonSkin(art, m_close);
    m_close.SetBounds(m_width - 50, 0, 43, 18);
  }

 protected:
  Control& Root() { return m_root; }
  // Puts the controls into the window; call once every control is placed.
  void Attach(ControlHosts& hosts) {
    m_host = hosts.Attach(m_root, Handle(), [this](int result) { SetModalResult(static_cast<ModalResult>(result)); });
    m_frame.DragWith(m_title, App().Ui(), Handle());
    m_close.OnClick = [this](Control&) { Close(); };
    m_frame.ApplyFrameRegion(m_root);
  }

 private:
  int m_width, m_height;
  Control m_root{nullptr};
  NinePieceFrame m_frame;
  Label m_title{&m_root};
  KvButtonTx m_close{&m_root};
  std::unique_ptr<ControlHost> m_host;
};

class TfrmSkinGallery : public SkinnedPage {
 public:
  TfrmSkinGallery(Application& app, ControlHosts& hosts, const SkinArtSource& art)
      : SkinnedPage(app, {"TfrmSkinGallery", "Pontiro skin gallery", Centred(app.Ui().ScreenBounds()), true}, art,
                    "Pontiro - Connect to a PC") {
    m_message.SetBounds(44, 70, kWidth - 88, 18);
    m_message.SetText("Two PCs found on the link network. Open the shared folder?");
    m_detail.SetFont(WithColour(Font(), 0x6A5A50, -12, false));
    m_detail.SetBounds(44, 94, kWidth - 88, 18);
    m_detail.SetText("OFFICE-PC    192.168.123.3    shared folder");
    ApplyTextButtonSkin(art, m_open);
    m_open.SetBounds(kWidth - 24 - 20 - 2 * 108 - 10, kHeight - 14 - 16 - 23, 108, 23);
    m_open.SetText("Open");
    m_open.SetModalResult(1);
    ApplyTextButtonSkin(art, m_cancel);
    m_cancel.SetBounds(kWidth - 24 - 20 - 108, kHeight - 14 - 16 - 23, 108, 23);
    m_cancel.SetText("Cancel");
    m_cancel.SetModalResult(2);
    m_cancel.OnClick = [this](Control&) { Close(); };
    m_open.OnClick = [this](Control&) { m_cancel.SetEnabled(!m_cancel.Enabled()); };
    Attach(hosts);
  }

 private:
  Label m_message{&Root()};
  Label m_detail{&Root()};
  KvButtonTx m_open{&Root()};
  KvButtonTx m_cancel{&Root()};
};

// The toolkit page, 540 x 330. Positions in the client area, which the Wine test reads too:
// clock 240 x 54 at (44, 64); value display 156 x 54 at (300, 64), twice the natural size,
// showing 12.34 until the bar moves; bar 200 x 20 at (300, 140), its indicator centred on
// (10, 10) + position; check boxes 16 x 16 at (44 + 40 i, 190), i = 0..5: unchecked, checked,
// grayed, then the same three disabled; bricks 120 x 28 at (44, 240), (180, 240), (316, 240),
// the last disabled.
constexpr int kPageWidth = 540, kPageHeight = 330;

class TfrmToolkitGallery : public SkinnedPage {
 public:
  TfrmToolkitGallery(Application& app, ControlHosts& hosts, const SkinArtSource& art, const Clock& clock)
      : SkinnedPage(app,
                    {"TfrmToolkitGallery", "Pontiro toolkit gallery",
                     Centred(app.Ui().ScreenBounds(), kPageWidth, kPageHeight), true},
                    art, "Pontiro - Toolkit"),
        m_clock(clock) {

    m_time.SetFormat("HH.MM.SS");
    m_time.SetType(nledTime);
    m_time.SetBounds(44, 64, 240, 54);
    m_value.SetFormat("88.88");
    m_value.SetBounds(300, 64, 156, 54);
    m_value.SetValue(12.34);
    ApplyBarSkin(art, m_bar);
    m_bar.SetBounds(300, 140, 200, 20);
    m_bar.OnScroll = [this](Control&, int& position, bool) {
      m_value.SetValue(std::round(position * 9999.0 / m_bar.Length()) / 100.0);
    };

    for (int i = 0; i < 6; ++i) {
      KvCheckBox& box = *m_boxes.emplace_back(std::make_unique<KvCheckBox>(&Root()));
      ApplyCheckBoxSkin(art, box);
      box.SetBounds(44 + 40 * i, 190, 16, 16);
      box.SetAllowGrayed(true);
      box.SetState(static_cast<KvCheckState>(i % 3));
      if (i >= 3) box.SetEnabled(false);
    }
    for (int i = 0; i < 3; ++i) {
      KvBrickTx& brick = *m_bricks.emplace_back(std::make_unique<KvBrickTx>(&Root()));
      ApplyBrickSkin(art, brick);
      brick.SetBounds(44 + 136 * i, 240, 120, 28);
    }
    m_bricks[1]->SetText("Brick");
    m_bricks[2]->SetText("Disabled");
    m_bricks[2]->SetEnabled(false);
    // A double click on the plain brick swaps the clock's colours, so it can be seen to arrive.
    m_bricks[0]->OnDblClick = [this](Control&) {
      const Color light = m_time.LedColors().LightColor();
      m_time.LedColors().SetLightColor(m_time.LedColors().DarkColor());
      m_time.LedColors().SetDarkColor(light);
    };

    Attach(hosts);
    ShowTime();
  }

 private:
  void ShowTime() {
    const LocalTime now = m_clock.Now();
    m_time.SetValue(EncodeTime(now.hour, now.minute, now.second));
  }

  const Clock& m_clock;
  KvNumLed m_time{&Root()};
  KvNumLed m_value{&Root()};
  KvBar m_bar{&Root()};
  std::vector<std::unique_ptr<KvCheckBox>> m_boxes;
  std::vector<std::unique_ptr<KvBrickTx>> m_bricks;
  Timer m_tick{App().Ui(), 250, true, [this] { ShowTime(); }};
};

// The edit-box page, 320 x 180: the plain box at (40, 64), the masked one at (40, 96), each
// 121 x 23; "Swap" 108 x 23 at (180, 130).
class TfrmEditGallery : public SkinnedPage {
 public:
  TfrmEditGallery(Application& app, ControlHosts& hosts, const SkinArtSource& art)
      : SkinnedPage(app, {"TfrmEditGallery", "Pontiro edit gallery", Centred(app.Ui().ScreenBounds(), 320, 180), true},
                    art, "Pontiro - Edit boxes") {
    m_plain.SetBounds(40, 64, 121, 23);
    m_plain.SetText("bob");
    m_masked.SetBounds(40, 96, 121, 23);
    m_masked.SetText("s3cret");
    m_masked.SetPasswordMasked(true);
    ApplyTextButtonSkin(art, m_swap);
    m_swap.SetBounds(180, 130, 108, 23);
    m_swap.SetText("Swap");
    m_swap.OnClick = [this](Control&) {
      const bool masked = m_masked.PasswordMasked();
      m_masked.SetPasswordMasked(m_plain.PasswordMasked());
      m_plain.SetPasswordMasked(masked);
    };
    Attach(hosts);
  }

 private:
  Edit m_plain{&Root()};
  Edit m_masked{&Root()};
  KvButtonTx m_swap{&Root()};
};

}  // namespace
}  // namespace pontiro

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  using namespace pontiro;
  Win32UiPlatform ui(instance, "Skin gallery");
  Win32MessageBoxes messages;
  Application app(ui, messages);
  app.SetTitle("Skin gallery");
  Win32ControlHosts hosts(instance);
  const Win32SkinArt art;
  if (commandLine && std::strstr(commandLine, "toolkit")) {
    const Win32Clock clock;
    TfrmToolkitGallery page(app, hosts, art, clock);
    app.Run();
    return 0;
  }
  if (commandLine && std::strstr(commandLine, "edits")) {
    TfrmEditGallery page(app, hosts, art);
    app.Run();
    return 0;
  }
  TfrmSkinGallery gallery(app, hosts, art);
  app.Run();
  if (commandLine && std::strstr(commandLine, "-farewell"))
    messages.Show("The gallery has closed.", app.Title(), MessageIcon::Information, MessageButtons::Ok);
  return 0;
}
