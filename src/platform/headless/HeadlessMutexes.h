#pragma once
// Named mutexes of one headless machine: a name exists while some holder keeps it.
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "os/Mutexes.h"

namespace pontiro {

class HeadlessMutexes : public Mutexes {
 public:
  HeadlessMutexes() : m_state(std::make_shared<State>()) {}
  std::unique_ptr<NamedMutex> CreateOwned(const std::string& name) override;
  bool Exists(const std::string& name) const;

 private:
  struct State {
    std::mutex mutex;
    std::map<std::string, int> holders;
  };
  std::shared_ptr<State> m_state;
};

}  // namespace pontiro
