#pragma once
// Named kernel mutexes, the single-instance guard.
#include <memory>
#include <string>

namespace pontiro {

class NamedMutex {
 public:
  virtual ~NamedMutex() = default;
  virtual bool AlreadyExisted() const = 0;
};

class Mutexes {
 public:
  virtual ~Mutexes() = default;
  // Creates the mutex with initial ownership; the handle lives as long as the object.
  virtual std::unique_ptr<NamedMutex> CreateOwned(const std::string& name) = 0;
};

}  // namespace pontiro
