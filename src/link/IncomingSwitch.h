#pragma once
// The incoming-folder switch (SetIncomingState) as link management calls it: on link loss and
// suspend to switch the folder off, when the media returns to switch it on again. The incoming
// folder installs it; without it the folder is never on, so link management never calls it.
#include <functional>

namespace pontiro {

using IncomingSwitch = std::function<int(bool on)>;

}  // namespace pontiro
