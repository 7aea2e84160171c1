#pragma once
// An ordered row of LEDs laid out as one composite figure: the row's natural size is the box of
// its LEDs' natural boxes, and resizing the row scales them all.
#include <memory>
#include <vector>

#include "skin/led/CompositeFigure.h"
#include "skin/led/LED.h"
#include "ui/Assertion.h"

namespace pontiro {

class LED_Collector {
 public:
  virtual ~LED_Collector() = default;
  size_t LEDCount() const { return m_LEDs.size(); }
  ScalableLED& LEDAt(size_t index) {
    KV_ASSERT(index < LEDCount());
    return *m_LEDs[index];
  }
  void SetLEDState(size_t indexOfLED, int state) {
    KV_ASSERT(indexOfLED < m_LEDs.size());
    m_LEDs[indexOfLED]->SetState(state);
  }

 protected:
  void Append(std::unique_ptr<ScalableLED> led) { m_LEDs.push_back(std::move(led)); }
  void RemoveAll() { m_LEDs.clear(); }

 private:
  std::vector<std::unique_ptr<ScalableLED>> m_LEDs;
};

class ScalableLED_Collector : public LED_Collector, public CompositeScalableFig {
 public:
  // Replaces the row: the new LEDs, in order, and the row's natural size.
  void Reset(std::vector<std::unique_ptr<ScalableLED>> leds, int width, int height) {
    ClearScalable();
    RemoveAll();
    SetOriginal(0, 0, width, height);
    Figure::Move(0, 0);
    Figure::Resize(width, height);
    for (auto& led : leds) {
      AddScalable(led.get());
      Append(std::move(led));
    }
  }
};

// The row the display uses.
class BasicLED_Collector final : public ScalableLED_Collector {};

}  // namespace pontiro
