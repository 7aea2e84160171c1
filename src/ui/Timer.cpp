/*
 * Wraps a platform timer whose callback goes through Tick, which runs the handler only while the
 * timer is enabled. Each change of interval or enabled state is passed on to the native timer.
 */
#include "ui/Timer.h"

namespace pontiro {

Timer::Timer(UiPlatform& ui, unsigned intervalMs, bool enabled, std::function<void()> onTimer)
    : m_onTimer(std::move(onTimer)), m_interval(intervalMs), m_enabled(enabled), m_native(ui.CreateTimer([this] { Tick(); })) {
  m_native->Set(m_enabled, m_interval);
}

void Timer::SetInterval(unsigned intervalMs) {
  if (intervalMs == m_interval) return;
  m_interval = intervalMs;
  m_native->Set(m_enabled, m_interval);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == m_enabled) return;
  m_enabled = enabled;
  m_native->Set(m_enabled, m_interval);
}

void Timer::Tick() {
  if (m_enabled && m_onTimer) m_onTimer();
}

}  // namespace pontiro
