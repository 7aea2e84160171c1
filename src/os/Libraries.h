#pragma once
// Dynamic libraries loaded from a full path, never through the default search.
#include <memory>
#include <string>

namespace pontiro {

class Library {
 public:
  virtual ~Library() = default;
  virtual void* Symbol(const std::string& name) const = 0;
  // What the library says it is: the description in its version record; empty without one.
  virtual std::string Description() const = 0;
};

class Libraries {
 public:
  virtual ~Libraries() = default;
  // Null when the file is missing or is no loadable library.
  virtual std::unique_ptr<Library> Load(const std::u16string& fullPath) = 0;
};

}  // namespace pontiro
