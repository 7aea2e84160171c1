#include <gtest/gtest.h>

#include <string>

#include "os/Wipe.h"

namespace pontiro {
namespace {

// Every character the buffer held is zero afterwards, the spare capacity too (a longer secret
// held before), whether the text lives inside the string object or on the heap; the buffer
// stays the string's, so reading it back here is reading owned memory.
template <typename Char>
void ExpectWiped(std::basic_string<Char> text, size_t shorter) {
  text.resize(shorter);  // the tail beyond the size still holds the earlier characters
  const Char* buffer = text.data();
  const size_t capacity = text.capacity();
  {
    const WipeOnExit wipe(text);
  }
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(text.data(), buffer);
  for (size_t i = 0; i < capacity; ++i) EXPECT_EQ(buffer[i], Char{}) << i;
}

TEST(WipeTest, OverwritesTheWholeBufferOfNarrowAndWideStrings) {
  ExpectWiped<char>("Secret-1", 3);
  ExpectWiped<char>("A much longer secret that does not fit inside the string object", 10);
  ExpectWiped<char16_t>(u"Secret-1", 3);
  ExpectWiped<char16_t>(u"A much longer secret that does not fit inside the string object", 10);
}

}  // namespace
}  // namespace pontiro
