#pragma once
// A skinned control with a caption drawn over its picture (KvCaption), redrawn whenever the
// look, the text, the font, a caption colour, the text rectangle or the bounds change.
// `FontColors` holds the caption colours of the looks; the subclass picks the colour per state.
#include <string>

#include "skin/KvCaption.h"
#include "skin/KvCtrlFontColor.h"
#include "ui/Color.h"

namespace pontiro {

template <class Base, class FontColorSet>
class KvCaptioned : public Base {
 public:
  explicit KvCaptioned(Control* parent) : Base(parent) {
    m_fontColors.OnChange = [this](KvCtrlFontColor&) { FontColorChange(); };
  }
  ~KvCaptioned() override { m_fontColors.OnChange = nullptr; }

  void SetDisp(int dx, int dy) { m_caption.SetDisp(dx, dy); }
  void SetTextBounds(int x, int y, int width, int height) {
    m_caption.SetTextBounds(x, y, width, height);
    DoRepaint();
  }
  const Rect& TextBounds() const { return m_caption.TextBounds(); }
  // New bounds reset the text rectangle to the whole control.
  void SetBounds(int left, int top, int width, int height) override {
    SetTextBounds(0, 0, width, height);
    Base::SetBounds(left, top, width, height);
  }
  void ShowBitmap(int index) override {
    Base::ShowBitmap(index);
    DoRepaint();
  }
  void Repaint() override { DoRepaint(); }
  void DoRepaint() {
    this->Pictures().Refresh();
    DrawTextA();
    Control::Repaint();
  }
  void DrawTextA() { m_caption.Draw(*this, GetFontColorOfCurState()); }
  virtual Color GetFontColorOfCurState() const = 0;
  void SetText(const std::string& text) override {
    Base::SetText(text);
    DoRepaint();
  }
  const std::string& GetText() const { return this->Text(); }
  // The font's change notification: the caption is drawn again.
  void SetFont(const Font& font) override {
    Base::SetFont(font);
    FontChange();
  }
  void FontChange() { DoRepaint(); }
  // The change notification of FontColors.
  void FontColorChange() { DoRepaint(); }
  FontColorSet& FontColors() { return m_fontColors; }
  const FontColorSet& FontColors() const { return m_fontColors; }
  void SetFontColors(const FontColorSet& colors) { m_fontColors.Assign(colors); }

 protected:
  KvCaption& Caption() { return m_caption; }
  // The disabled look's colour: its own, else the system's grey-text colour.
  static Color DisabledColorOr(Color chosen) {
    return chosen == kColorNone ? SystemColor(kSystemColorGrayText) : chosen;
  }
  // The font's colour, or `chosen` when the look has a colour of its own.
  Color FontColorOr(Color chosen) const {
    return chosen == kColorNone ? static_cast<Color>(this->GetFont().color) : chosen;
  }

 private:
  KvCaption m_caption;
  FontColorSet m_fontColors;
};

}  // namespace pontiro
