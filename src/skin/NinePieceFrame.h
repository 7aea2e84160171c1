#pragma once
// The frame every dialog is drawn with: nine pictures (corners at their natural size, edges and
// centre stretched), the window region built from them, and moving the dialog by its frame.
#include <array>

#include "ui/Bitmap.h"
#include "ui/Control.h"
#include "ui/Image.h"
#include "ui/Region.h"
#include "ui/UiPlatform.h"

namespace pontiro {

inline constexpr uint32_t kWmNcLButtonDown = 0x00A1;
inline constexpr uintptr_t kHitCaption = 2;

class NinePieceFrame {
 public:
  // Places Image1 to Image9 on `form` for a client area of width x height; `centre` is Image9's
  // box, which each dialog chooses.
  NinePieceFrame(Control& form, const std::array<Bitmap, 9>& pictures, int width, int height, const Rect& centre);

  // Image1 to Image9 by their number.
  Image& Piece(int number) { return *m_images[number - 1]; }
  const Image& Piece(int number) const { return *m_images[number - 1]; }

  // The dialog's window region from the pieces' current positions: the four corners cut at the
  // key colour of Image1's pixel (0, 0), a vertical band, a horizontal band and the centre.
  Region BuildRegion() const;
  // Makes BuildRegion the form's window region (with redraw); built once, when the dialog is
  // created, it is not rebuilt when the pieces move later.
  void ApplyFrameRegion(Control& form) const { form.SetWindowRegion(BuildRegion(), true); }
  // Pressing Image1 to Image8 or the title moves the window (DragByFrame).
  void DragWith(Control& title, UiPlatform& ui, WindowHandle window);

 private:
  std::array<std::unique_ptr<Image>, 9> m_images;
};

// The drag handler of a dialog's frame pictures and title label: the left button lets the system
// move the window as if its caption had been pressed.
void DragByFrame(Control& source, MouseButton button, UiPlatform& ui, WindowHandle window);

}  // namespace pontiro
