#pragma once
// What stands behind KvNumLed: the row of cells built from the format, their value states and
// on-flags, the stored values, and the image surface on the display's parent that shows them.
#include <memory>
#include <string>
#include <vector>

#include "skin/led/Builder.h"
#include "skin/led/DateTime.h"
#include "skin/led/LEDCollector.h"
#include "skin/led/Layers.h"
#include "skin/led/SimplePainter.h"

namespace pontiro {

enum NumLedType { nledFloat, nledTime, nledDate };
enum NumLedStyle { nledRectangle7_s };

class KvNumLed_imp {
 public:
  using Painter = SimplePainter<ImageLayer>;

  KvNumLed_imp(Control* parent, Color dark, Color light, Color background);

  NumLedType Type() const { return m_type; }
  void SetType(NumLedType type);
  NumLedStyle Style() const { return m_style; }
  void SetStyle(NumLedStyle style);
  bool ZeroLeading() const { return m_zeroLeading; }
  void SetZeroLeading(bool zeroLeading);
  bool KeepRatio() const { return m_keepRatio; }
  void SetKeepRatio(bool keepRatio) { m_keepRatio = keepRatio; }
  const std::string& Format() const { return m_format; }
  // False, and nothing changes, when a character of the format has no cell in the style.
  bool SetFormat(const std::string& format);

  void SetValue(double value);
  void SetValue(DateTime value);
  bool GetValue(double& value) const;
  bool GetValue(DateTime& value) const;
  void On(unsigned n);
  void Off(unsigned n);

  // Places and sizes the surface (uniformly scaled with KeepRatio) and scales the row to it.
  void SetBounds(int left, int top, int width, int height);
  int NaturalWidth() const { return m_collector.OriginalWidth(); }
  int NaturalHeight() const { return m_collector.OriginalHeight(); }
  void SetColors(Color dark, Color light);
  void SetBackground(Color color);
  void SetTransparent(bool transparent, Color color);
  void Repaint();

  Image& Surface() { return m_layer.Surface(); }
  size_t CellCount() const { return m_collector.LEDCount(); }
  // The state each cell shows now (0 when switched off).
  int CellState(size_t index) { return m_collector.LEDAt(index).State(); }

 private:
  bool Build(const std::string& format);
  void ShowValue();
  void ShowFloat();
  void ShowDateTime();
  void ApplyStates();
  void Redraw();

  ImageLayer m_layer;
  Painter m_painter{m_layer};
  Builder_r7_s<Painter> m_builder{m_painter};
  BasicLED_Collector m_collector;
  Color m_dark, m_light;
  Color m_background;
  std::string m_format;
  NumLedType m_type = nledFloat;
  NumLedStyle m_style = nledRectangle7_s;
  bool m_zeroLeading = false;
  bool m_keepRatio = false;
  std::vector<int> m_valueStates;
  std::vector<bool> m_onFlags;
  double m_value = 0;
  DateTime m_dateTime;
};

}  // namespace pontiro
