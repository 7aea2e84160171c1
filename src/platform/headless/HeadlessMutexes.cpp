/*
 * Counts the holders of each name in a shared state. Each returned mutex decrements its name's
 * count when destroyed and erases the name at zero, so Exists reports whether any holder remains.
 */
#include "platform/headless/HeadlessMutexes.h"

namespace pontiro {

namespace {

class HeadlessNamedMutex : public NamedMutex {
 public:
  HeadlessNamedMutex(std::function<void()> release, bool existed) : m_release(std::move(release)), m_existed(existed) {}
  ~HeadlessNamedMutex() override { m_release(); }
  bool AlreadyExisted() const override { return m_existed; }

 private:
  std::function<void()> m_release;
  bool m_existed;
};

}  // namespace

std::unique_ptr<NamedMutex> HeadlessMutexes::CreateOwned(const std::string& name) {
  std::lock_guard lock(m_state->mutex);
  // The name already existed when its count was above zero before this call; a second
  // CreateOwned("A") sees 1.
  const bool existed = m_state->holders[name]++ > 0;
  // The lambda keeps the state alive through a shared pointer, so a mutex may be released after
  // HeadlessMutexes is gone.
  auto release = [state = m_state, name] {
    std::lock_guard lock(state->mutex);
    if (--state->holders[name] == 0) state->holders.erase(name);
  };
  return std::make_unique<HeadlessNamedMutex>(release, existed);
}

bool HeadlessMutexes::Exists(const std::string& name) const {
  std::lock_guard lock(m_state->mutex);
  return m_state->holders.count(name) != 0;
}

}  // namespace pontiro
