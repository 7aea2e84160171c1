#include "skin/NinePieceFrame.h"

#include "skin/ColorKeyRegion.h"

namespace pontiro {

NinePieceFrame::NinePieceFrame(Control& form, const std::array<Bitmap, 9>& pictures, int width, int height,
                               const Rect& centre) {
  const std::array<Rect, 9> boxes{{
      {0, 0, 29, 55},
      {29, 0, width - 120, 55},
      {width - 91, 0, 91, 55},
      {0, 55, 29, height - 93},
      {width - 91, 55, 91, height - 93},
      {0, height - 38, 29, 38},
      {29, height - 38, width - 120, 38},
      {width - 91, height - 38, 91, 38},
      {centre.left, centre.top, centre.Width(), centre.Height()},
  }};
  for (int i = 0; i < 9; ++i) {
    m_images[i] = std::make_unique<Image>(&form);
    // Boxes here are (left, top, width, height); a negative extent stays as the layout gives it.
    m_images[i]->SetBounds(boxes[i].left, boxes[i].top, boxes[i].right, boxes[i].bottom);
    const bool corner = i == 0 || i == 2 || i == 5 || i == 7;
    m_images[i]->SetStretch(!corner);
    // Image1 takes the size of its picture.
    m_images[i]->SetAutoSize(i == 0);
    m_images[i]->SetPicture(pictures[i]);
  }
}

Region NinePieceFrame::BuildRegion() const {
  // The pixels are read from copies: pictures still read from their files decode into the copy,
  // which goes again with the region built, before the dialog is ever shown.
  const Bitmap image1 = Piece(1).Picture();
  const Color key = image1.IsEmpty() ? 0 : image1.ColorAt(0, 0);
  Region result;
  for (int number : {1, 3, 6, 8}) {
    const Image& corner = Piece(number);
    const Bitmap picture = corner.Picture();
    // A corner whose region cannot be built contributes nothing.
    if (std::optional<Region> part = CreateColorKeyRegion(&picture, key, 0)) {
      part->Offset(corner.Left(), corner.Top());
      result.Union(*part);
    }
  }
  const Image& image2 = Piece(2);
  const Image& image4 = Piece(4);
  const Image& image5 = Piece(5);
  const Image& image7 = Piece(7);
  const Image& image9 = Piece(9);
  result.Union(Region::FromRect(image2.Left(), 0, image2.Left() + image2.Width(), image7.Top() + image7.Height()));
  result.Union(Region::FromRect(0, image4.Top(), image5.Left() + image5.Width(), image4.Top() + image4.Height()));
  result.Union(Region::FromRect(image9.Left(), image9.Top() - 1, image5.Left(), image7.Top()));
  return result;
}

void DragByFrame(Control& source, MouseButton button, UiPlatform& ui, WindowHandle window) {
  if (button != MouseButton::Left) return;
  source.SetMouseCapture(false);
  ui.SendMessage(window, kWmNcLButtonDown, kHitCaption, 0);
}

void NinePieceFrame::DragWith(Control& title, UiPlatform& ui, WindowHandle window) {
  auto drag = [&ui, window](Control& source, MouseButton button, int, int) { DragByFrame(source, button, ui, window); };
  for (int n = 1; n <= 8; ++n) Piece(n).OnMouseDown = drag;
  title.OnMouseDown = drag;
}

}  // namespace pontiro
