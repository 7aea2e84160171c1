#pragma once
// The colours of an LED display: lit and unlit segments, the cell background and the surface's
// transparent colour. Stored with system colours resolved, read back without the top byte.
#include <functional>

#include "ui/Color.h"

namespace pontiro {

class KvLedColors {
 public:
  enum class Which { Light, Dark, Background, Transparent };

  KvLedColors() = default;
  KvLedColors(const KvLedColors&) = delete;
  KvLedColors& operator=(const KvLedColors&) = delete;

  Color LightColor() const { return m_light & 0x00FFFFFF; }
  Color DarkColor() const { return m_dark & 0x00FFFFFF; }
  Color BackgroundColor() const { return m_background & 0x00FFFFFF; }
  Color TransparentColor() const { return m_transparent & 0x00FFFFFF; }
  void SetLightColor(Color color) { Store(m_light, color, Which::Light); }
  void SetDarkColor(Color color) { Store(m_dark, color, Which::Dark); }
  void SetBackgroundColor(Color color) { Store(m_background, color, Which::Background); }
  void SetTransparentColor(Color color) { Store(m_transparent, color, Which::Transparent); }
  // Copies light, dark, background and transparent colour, in that order.
  void Assign(const KvLedColors& other) {
    SetLightColor(other.LightColor());
    SetDarkColor(other.DarkColor());
    SetBackgroundColor(other.BackgroundColor());
    SetTransparentColor(other.TransparentColor());
  }

  // Turns system colours into RGB; without one, only the top byte is cleared.
  std::function<Color(Color)> Resolve;
  std::function<void(Which)> OnChange;

 private:
  void Store(Color& field, Color color, Which which) {
    field = Resolve ? Resolve(color) : (color & 0x00FFFFFF);
    if (OnChange) OnChange(which);
  }

  Color m_light = RgbColor(10, 240, 10);
  Color m_dark = RgbColor(14, 38, 62);
  Color m_background = RgbColor(0, 0, 0);
  Color m_transparent = RgbColor(0, 0, 0);
};

}  // namespace pontiro
