/*
 * Makes a brick: a control that takes the tab focus and has a three-picture appearance.
 */
#include "skin/KvBrick.h"

namespace pontiro {

KvBrick::KvBrick(Control* parent) : KvCustomControl(parent, true, 3), m_appearance(*this, 0) { SetTabStop(true); }

}  // namespace pontiro
