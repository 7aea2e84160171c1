#pragma once
// A user-interface timer: ticks on the user-interface thread while enabled.
#include <functional>
#include <memory>

#include "ui/UiPlatform.h"

namespace pontiro {

class Timer {
 public:
  Timer(UiPlatform& ui, unsigned intervalMs, bool enabled, std::function<void()> onTimer);

  unsigned Interval() const { return m_interval; }
  void SetInterval(unsigned intervalMs);
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);

 private:
  void Tick();

  std::function<void()> m_onTimer;
  unsigned m_interval;
  bool m_enabled;
  std::unique_ptr<NativeTimer> m_native;
};

}  // namespace pontiro
