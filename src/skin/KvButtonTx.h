#pragma once
// The push button of every dialog: a KvButton that draws its caption centred over its picture,
// in a colour per look, moved by (dispX, dispY) on the left and top edges when pressed.
#include <string>

#include "skin/KvButton.h"
#include "skin/KvCaption.h"
#include "skin/KvThreeStateFontColor.h"

namespace pontiro {

class KvButtonTx : public KvButton {
 public:
  explicit KvButtonTx(Control* parent);
  ~KvButtonTx() override;

  void SetDisp(int dx, int dy) { m_caption.SetDisp(dx, dy); }
  void SetTextBounds(int x, int y, int width, int height);
  const Rect& TextBounds() const { return m_caption.TextBounds(); }
  void SetBounds(int left, int top, int width, int height) override;
  void ShowBitmap(int index) override;
  void ShowSunken() override;
  void Repaint() override { DoRepaint(); }
  void DoRepaint();
  void DrawTextA();
  Color GetFontColorOfCurState() const;
  void SetText(const std::string& text) override;
  const std::string& GetText() const { return Text(); }
  // The font's change notification: the caption is drawn again.
  void SetFont(const Font& font) override;
  void FontChange() { DoRepaint(); }
  // The change notification of FontColors.
  void FontColorChange() { DoRepaint(); }
  KvThreeStateFontColor& FontColors() { return m_fontColors; }
  void SetFontColors(const KvThreeStateFontColor& colors) { m_fontColors.Assign(colors); }

 private:
  KvCaption m_caption;
  KvThreeStateFontColor m_fontColors;
};

}  // namespace pontiro
