#pragma once
// Internal errors: the program stops with a message that names the violated condition.

namespace pontiro {

[[noreturn]] void FailAssertion(const char* condition, const char* file, int line);

}  // namespace pontiro

#define KV_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : ::pontiro::FailAssertion(#condition, __FILE__, __LINE__))
