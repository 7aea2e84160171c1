#include "os/ThreadStop.h"

#include <utility>

namespace pontiro {
namespace {

// Only a pointer to the installing scope's token: a thread-local object with a destructor is
// destroyed at thread exit by the Windows runtime in no fixed order with the storage that holds
// it, and could then write into freed memory.
thread_local const ThreadStop* t_current = nullptr;

}  // namespace

std::stop_token ThreadStop::Current() { return t_current ? t_current->m_token : std::stop_token{}; }

ThreadStop::ThreadStop(std::stop_token token) : m_token(std::move(token)), m_previous(t_current) { t_current = this; }

ThreadStop::~ThreadStop() { t_current = m_previous; }

}  // namespace pontiro
