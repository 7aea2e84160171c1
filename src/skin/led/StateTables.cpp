#include "skin/led/StateTables.h"

#include "ui/Assertion.h"

namespace pontiro {
namespace {

// Rows are states, columns the segments a, b, c, d, e, f, g.
constexpr int kSevenSegments[12][7] = {
    {0, 0, 0, 0, 0, 0, 0},  // blank
    {1, 1, 1, 1, 1, 1, 0},  // 0
    {0, 1, 1, 0, 0, 0, 0},  // 1
    {1, 1, 0, 1, 1, 0, 1},  // 2
    {1, 1, 1, 1, 0, 0, 1},  // 3
    {0, 1, 1, 0, 0, 1, 1},  // 4
    {1, 0, 1, 1, 0, 1, 1},  // 5
    {1, 0, 1, 1, 1, 1, 1},  // 6
    {1, 1, 1, 0, 0, 0, 0},  // 7
    {1, 1, 1, 1, 1, 1, 1},  // 8
    {1, 1, 1, 1, 0, 1, 1},  // 9
    {1, 1, 1, 1, 1, 1, 1},  // every segment
};

}  // namespace

int SevenSegTbl::PartState(int state, int part) const {
  KV_ASSERT(state >= 0 && state < StateCount());
  KV_ASSERT(part >= 0 && part < PartCount());
  return kSevenSegments[state][part];
}

}  // namespace pontiro
