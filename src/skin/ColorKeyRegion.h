#pragma once
// Turns a picture into the region of its pixels that do not match a key colour.
#include <functional>
#include <optional>
#include <span>

#include "ui/Bitmap.h"
#include "ui/Color.h"
#include "ui/Region.h"

namespace pontiro {

// Sees each batch of rectangles as it is turned into a region (for tests and measurements).
using RectBatchObserver = std::function<void(std::span<const Rect> batch, const Rect& bounds, int capacity)>;

// A pixel is transparent when key <= pixel <= min(255, key + tolerance) in each of red, green
// and blue. Returns none for no bitmap or for one without pixels (no drawing surface can be made
// for it). The region is in the bitmap's coordinates.
std::optional<Region> CreateColorKeyRegion(const Bitmap* bitmap, Color key, Color tolerance,
                                           const RectBatchObserver& observer = {});

}  // namespace pontiro
