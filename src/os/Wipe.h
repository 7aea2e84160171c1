#pragma once
// Clear secrets the program holds (a typed or stored password) are overwritten before their
// memory goes back to the heap, so that they do not linger there for a later dump to find.
#include <string>

namespace pontiro {

// Overwrites every character the string's buffer holds, its spare capacity included, through a
// volatile pointer the compiler may not drop as a dead store, and leaves the string empty.
template <typename Char>
void Wipe(std::basic_string<Char>& text) {
  text.resize(text.capacity());
  volatile Char* characters = text.data();
  for (size_t i = 0; i < text.size(); ++i) characters[i] = Char{};
  text.clear();
}

// Wipes the string it names when the scope ends, on every way out.
template <typename Char>
class WipeOnExit {
 public:
  explicit WipeOnExit(std::basic_string<Char>& text) : m_text(text) {}
  ~WipeOnExit() { Wipe(m_text); }
  WipeOnExit(const WipeOnExit&) = delete;
  WipeOnExit& operator=(const WipeOnExit&) = delete;

 private:
  std::basic_string<Char>& m_text;
};

}  // namespace pontiro
