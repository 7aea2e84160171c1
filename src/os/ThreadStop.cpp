#include "os/ThreadStop.h"

#include <utility>

namespace pontiro {
namespace {

thread_local std::stop_token t_current;

}  // namespace

std::stop_token ThreadStop::Current() { return t_current; }

ThreadStop::ThreadStop(std::stop_token token) : m_previous(std::exchange(t_current, std::move(token))) {}

ThreadStop::~ThreadStop() { t_current = std::move(m_previous); }

}  // namespace pontiro
