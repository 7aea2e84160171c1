#pragma once
// A numeric read-out drawn like a segment LED display: one cell per format character, lit and
// unlit segments on a background, showing a number, a time or a date. It draws nothing itself:
// an image surface on the same parent, at the display's place and size, shows the cells.
#include <memory>
#include <string>

#include "skin/led/KvLedColors.h"
#include "skin/led/KvNumLed_imp.h"
#include "ui/Control.h"

namespace pontiro {

class KvNumLed : public Control {
 public:
  explicit KvNumLed(Control* parent);
  ~KvNumLed() override;

  bool IsWindowed() const override { return false; }

  NumLedType GetType() const { return m_imp->Type(); }
  void SetType(NumLedType type) { m_imp->SetType(type); }
  NumLedStyle GetStyle() const { return m_imp->Style(); }
  void SetStyle(NumLedStyle style) { m_imp->SetStyle(style); }
  bool GetZeroLeading() const { return m_imp->ZeroLeading(); }
  void SetZeroLeading(bool zeroLeading) { m_imp->SetZeroLeading(zeroLeading); }
  bool GetKeepRatio() const { return m_imp->KeepRatio(); }
  void SetKeepRatio(bool keepRatio);
  const std::string& GetFormat() const { return m_imp->Format(); }
  // A format with a character the style has no cell for is refused and changes nothing.
  void SetFormat(const std::string& format);
  bool GetTransparent() const { return m_transparent; }
  void SetTransparent(bool transparent);
  KvLedColors& LedColors() { return m_colors; }
  void SetLedColors(const KvLedColors& colors) { m_colors.Assign(colors); }

  void SetValue(double value) { m_imp->SetValue(value); }
  void SetValue(DateTime value) { m_imp->SetValue(value); }
  bool GetValue(double& value) const { return m_imp->GetValue(value); }
  bool GetValue(DateTime& value) const { return m_imp->GetValue(value); }
  // Cell n from 1, or every cell for 0; switched on it shows its value (every segment, for 0).
  void On(unsigned n) { m_imp->On(n); }
  void Off(unsigned n) { m_imp->Off(n); }

  void Repaint() override;
  void SetBounds(int left, int top, int width, int height) override;
  // The surface follows the display: shown and hidden with it, moved to its new parent.
  void SetVisible(bool visible) override;
  void SetParent(Control* parent) override;

  // For tests and the gallery: the surface and what each cell shows.
  const Bitmap& SurfacePicture() { return m_imp->Surface().Picture(); }
  size_t CellCount() const { return m_imp->CellCount(); }
  int CellState(size_t index) { return m_imp->CellState(index); }

 private:
  void ColorChanged(KvLedColors::Which which);

  KvLedColors m_colors;
  std::unique_ptr<KvNumLed_imp> m_imp;
  bool m_transparent = false;
};

}  // namespace pontiro
