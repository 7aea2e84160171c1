#include "skin/ColorKeyRegion.h"

#include <algorithm>

#include "skin/RectBatch.h"

namespace pontiro {
namespace {

struct ChannelRange {
  uint32_t low, high;
};

ChannelRange RangeOf(uint8_t key, uint8_t tolerance) {
  return {key, std::min<uint32_t>(255, uint32_t{key} + tolerance)};
}

class Scan {
 public:
  Scan(Color key, Color tolerance)
      : m_red(RangeOf(RedOf(key), RedOf(tolerance))), m_green(RangeOf(GreenOf(key), GreenOf(tolerance))),
        m_blue(RangeOf(BlueOf(key), BlueOf(tolerance))) {}

  bool Transparent(uint32_t pixel) const {
    const uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return r - m_red.low <= m_red.high - m_red.low && g - m_green.low <= m_green.high - m_green.low &&
           b - m_blue.low <= m_blue.high - m_blue.low;
  }

 private:
  ChannelRange m_red, m_green, m_blue;
};

}  // namespace

std::optional<Region> CreateColorKeyRegion(const Bitmap* bitmap, Color key, Color tolerance,
                                           const RectBatchObserver& observer) {
  if (bitmap == nullptr || bitmap->IsEmpty()) return std::nullopt;
  const Scan scan(key, tolerance);
  RectBatch batch;
  Region result;
  // A batch can end in the middle of a row; that row is held back until the next batch has
  // finished it, so every row reaches the region whole and below its last band, the linear path.
  std::vector<Rect> heldRow;
  bool first = true;
  auto flush = [&](bool last) {
    if (observer) observer(batch.Rects(), batch.Bounds(), batch.Capacity());
    const std::span<const Rect> rects = batch.Rects();
    size_t begin = 0;
    if (!heldRow.empty()) {
      while (begin < rects.size() && rects[begin].top == heldRow.front().top) heldRow.push_back(rects[begin++]);
      if (begin < rects.size() || last) {
        result.UnionRowOrdered(heldRow);
        heldRow.clear();
      }
    }
    size_t end = rects.size();
    if (!last) {
      while (end > begin && rects[end - 1].top == rects.back().top) --end;
    }
    result.UnionRowOrdered(rects.subspan(begin, end - begin));
    heldRow.insert(heldRow.end(), rects.begin() + static_cast<long>(end), rects.end());
    if (first && batch.Count() > 0 && batch.Bounds().bottom > 1 && batch.Bounds().bottom < bitmap->Height()) {
      // The rows seen so far tell roughly how many rectangles the whole picture will need; one
      // row alone tells nothing. Never more than the picture can hold: a run and a gap at least
      // per rectangle.
      const int64_t rows = batch.Bounds().bottom;
      const int64_t estimate = static_cast<int64_t>(batch.Count()) * bitmap->Height() / rows;
      const int64_t most = (static_cast<int64_t>(bitmap->Width()) + 1) / 2 * bitmap->Height();
      result.Reserve(static_cast<size_t>(std::min(estimate + estimate / 8, most)));
    }
    first = false;
    batch.Reset();
  };
  const int width = bitmap->Width();
  auto scanRows = [&](auto transparent, auto skipOpaque) {
    for (int y = 0; y < bitmap->Height(); ++y) {
      const uint32_t* row = bitmap->Row(y);
      for (int x = 0; x < width; ++x) {
        const int x0 = x;
        x = skipOpaque(row, x);
        while (x < width && !transparent(row[x])) ++x;
        if (x > x0 && batch.Add({x0, y, x, y + 1})) flush(false);
      }
    }
  };
  // The exact match is the dialogs' case; it gets a loop of its own that steps over long opaque
  // runs four pixels at a time.
  if ((tolerance & 0xFFFFFF) == 0) {
    const uint32_t keyPixel = PixelOf(key) & 0xFFFFFF;
    auto transparent = [keyPixel](uint32_t pixel) { return (pixel & 0xFFFFFF) == keyPixel; };
    scanRows(transparent, [&](const uint32_t* row, int x) {
      while (x + 4 <= width && !transparent(row[x]) && !transparent(row[x + 1]) && !transparent(row[x + 2]) &&
             !transparent(row[x + 3])) {
        x += 4;
      }
      return x;
    });
  } else {
    scanRows([&scan](uint32_t pixel) { return scan.Transparent(pixel); }, [](const uint32_t*, int x) { return x; });
  }
  flush(true);
  return result;
}

}  // namespace pontiro
