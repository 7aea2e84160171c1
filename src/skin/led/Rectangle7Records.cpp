// The cells of the rectangle seven-segment style, as shape records.
#include "skin/led/Builder.h"

namespace pontiro {
namespace {

// Each record begins with a five-value header. One part follows per row in the factory's layout:
// shape type 0 for a polygon, the point count, then that many x, y pairs.
constexpr int kDigit[] = {
    7, 0, 0, 18, 22,
    0, 4, 4, 2, 12, 2, 12, 3, 4, 3,        // a, top
    0, 4, 14, 4, 15, 4, 15, 9, 14, 9,      // b, upper right
    0, 4, 14, 12, 15, 12, 15, 17, 14, 17,  // c, lower right
    0, 4, 4, 18, 12, 18, 12, 19, 4, 19,    // d, bottom
    0, 4, 2, 12, 3, 12, 3, 17, 2, 17,      // e, lower left
    0, 4, 2, 4, 3, 4, 3, 9, 2, 9,          // f, upper left
    0, 4, 4, 10, 12, 10, 12, 11, 4, 11,    // g, middle
};

constexpr int kPoint[] = {
    1, 0, 0, 6, 27,
    0, 4, 2, 22, 4, 22, 4, 24, 2, 24,
};

constexpr int kCaret[] = {
    4, 0, 0, 9, 27,
    0, 4, 2, 2, 8, 2, 8, 3, 2, 3,
    0, 4, 1, 3, 3, 3, 3, 9, 1, 9,
    0, 4, 6, 3, 8, 3, 8, 6, 6, 6,
    0, 6, 6, 7, 8, 7, 8, 11, 2, 11, 2, 10, 6, 10,
};

// Rows differ in length with their point count, which tells the reader where the next part begins.
constexpr int kLetterC[] = {
    4, 0, 0, 19, 27,
    0, 5, 4, 4, 5, 3, 17, 3, 15, 5, 5, 5,
    0, 8, 2, 5, 3, 5, 4, 6, 4, 12, 3, 13, 2, 13, 1, 12, 1, 6,
    0, 8, 1, 16, 2, 15, 3, 15, 4, 16, 4, 21, 3, 22, 2, 22, 1, 21,
    0, 5, 4, 23, 5, 22, 15, 22, 17, 24, 5, 24,
};

constexpr int kWide[] = {
    16, 0, 0, 47, 27,
    0, 4, 2, 12, 9, 12, 8, 13, 3, 13,
    0, 4, 10, 13, 9, 14, 9, 17, 10, 17,
    0, 4, 1, 13, 2, 14, 2, 17, 1, 17,
    0, 4, 1, 19, 2, 20, 2, 22, 1, 23,
    0, 4, 3, 18, 9, 18, 9, 19, 3, 19,
    0, 3, 8, 20, 10, 23, 6, 20,
    0, 4, 14, 13, 15, 14, 15, 17, 14, 17,
    0, 4, 15, 12, 23, 12, 22, 13, 16, 13,
    0, 4, 23, 14, 23, 17, 24, 17, 24, 13,
    0, 4, 16, 18, 23, 18, 23, 19, 16, 19,
    0, 4, 14, 19, 14, 24, 15, 23, 15, 19,
    0, 4, 27, 13, 27, 17, 28, 16, 28, 14,
    0, 4, 27, 19, 27, 24, 28, 23, 28, 20,
    0, 8, 28, 12, 44, 12, 43, 13, 37, 13, 37, 24, 36, 24, 36, 13, 29, 13,
    0, 4, 44, 14, 44, 16, 45, 17, 45, 13,
    0, 4, 44, 20, 44, 23, 45, 24, 45, 19,
};

// The state tables that go with the records; the four-segment table serves both the caret and the
// letter C.
const SevenSegTbl kSevenSeg;
const SingleSegTbl kSingleSeg;
const FourSegBinStateTbl kFourSeg;
const ThirteenSegBinStateTbl kThirteenSeg;

}  // namespace

// Maps one format character to its shape record and state table.
CellRecord Rectangle7Record(char c) {
  switch (c) {
    // Every digit character of the float and date-time formats, in either case, gets the same
    // seven-segment cell.
    case '8': case 'D': case 'H': case 'M': case 'S': case 'Y':
    case 'd': case 'h': case 'm': case 's': case 'y':
      return {kDigit, &kSevenSeg};
    case '.': return {kPoint, &kSingleSeg};
    case '^': return {kCaret, &kFourSeg};
    case 'C': return {kLetterC, &kFourSeg};
    case '&': return {kWide, &kThirteenSeg};
    // Any other character gets an empty record, because the style has no cell for it.
    default: return {nullptr, nullptr};
  }
}

}  // namespace pontiro
