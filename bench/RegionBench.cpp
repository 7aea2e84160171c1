// Building a window region from a picture: our scan with its batches of 2000 rectangles merged
// by union, against pixman fed the same batches, pixman fed all rectangles at once, and a bare
// scan that builds nothing. Checks that all regions agree, then prints the ratios.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "skin/ColorKeyRegion.h"

namespace pontiro {
namespace {

// Pixels of this colour fall outside the region; ScanRuns below hands on only the runs of other
// colours.
constexpr Color kKey = RgbColor(255, 126, 241);
const uint32_t kKeyPixel = PixelOf(kKey);

struct Picture {
  const char* name;
  Bitmap bitmap;
};

// Every pixel whose distance from the nearest corner centre exceeds the radius becomes
// key-coloured.
Bitmap DialogFrame() {
  // A 435 x 314 dialog with rounded corners of radius 10 and a key-coloured notch in the title.
  Bitmap b(435, 314, Bitmap::Format::Bits32, PixelOf(RgbColor(40, 60, 90)));
  const int r = 10;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      // cx clamps x into [r, width - r - 1], so inside the middle band the distance is 0; at (0,
      // 0) the centre is (10, 10) and 100 + 100 > 100 cuts the pixel, while (0, 10) gives exactly
      // 100 and stays.
      const int cx = x < r ? r : (x >= b.Width() - r ? b.Width() - r - 1 : x);
      const int cy = y < r ? r : (y >= b.Height() - r ? b.Height() - r - 1 : y);
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) b.SetPixel(x, y, kKeyPixel);
    }
  }
  // The notch: 40 pixels wide (x 300 to 339) and 6 rows tall at the top edge.
  for (int y = 0; y < 6; ++y) {
    for (int x = 300; x < 340; ++x) b.SetPixel(x, y, kKeyPixel);
  }
  return b;
}

Bitmap Scattered() {
  // A fixed seed, so every run of the benchmark builds the same picture.
  std::mt19937 random(42);
  Bitmap b(1920, 1080, Bitmap::Format::Bits32, 0);
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      // About one pixel in ten is set to the key; the rest get a random colour with the top byte
      // set.
      b.SetPixel(x, y, random() % 10 == 0 ? kKeyPixel : 0xFF000000u | (random() & 0x7F7F7F));
    }
  }
  return b;
}

// Key pixels alternate and shift by one each row, so every run is one pixel long and no two rows
// line up: 512 runs per row, 393216 in all.
Bitmap Checkerboard() {
  Bitmap b(1024, 768, Bitmap::Format::Bits32, PixelOf(RgbColor(1, 2, 3)));
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = (y & 1); x < b.Width(); x += 2) b.SetPixel(x, y, kKeyPixel);
  }
  return b;
}

std::vector<Picture>& Pictures() {
  // Built once on first use and shared by the agreement check in main and by every benchmark.
  static std::vector<Picture> pictures{{"frame435x314", DialogFrame()},
                                       {"photo1920x1080", Scattered()},
                                       {"checker1024x768", Checkerboard()},
                                       {"nokey1920x1080", Bitmap(1920, 1080, Bitmap::Format::Bits32, 0xFF808080u)}};
  return pictures;
}

// The same scan as the region builder's, handing each run to `emit`.
template <typename Emit>
void ScanRuns(const Bitmap& bitmap, Emit&& emit) {
  // Only the low 24 bits are compared, so the top byte of a pixel never decides.
  const uint32_t key = kKeyPixel & 0xFFFFFF;
  const int width = bitmap.Width();
  for (int y = 0; y < bitmap.Height(); ++y) {
    const uint32_t* row = bitmap.Row(y);
    for (int x = 0; x < width; ++x) {
      const int x0 = x;
      while (x < width && (row[x] & 0xFFFFFF) != key) ++x;
      // The run is half open, [x0, x), on row y.
      if (x > x0) emit(x0, y, x);
    }
  }
}

std::vector<pixman_box32_t> PixmanBatched(const Bitmap& bitmap) {
  pixman_region32_t result;
  pixman_region32_init(&result);
  std::vector<pixman_box32_t> batch;
  batch.reserve(2000);
  // Called again after the scan even when the batch is empty, which unions an empty region and
  // changes nothing.
  auto flush = [&] {
    pixman_region32_t part;
    pixman_region32_init_rects(&part, batch.data(), static_cast<int>(batch.size()));
    pixman_region32_union(&result, &result, &part);
    pixman_region32_fini(&part);
    batch.clear();
  };
  ScanRuns(bitmap, [&](int x0, int y, int x) {
    // Each run becomes a box one row tall, y to y + 1.
    batch.push_back({x0, y, x, y + 1});
    if (batch.size() == 2000) flush();
  });
  flush();
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&result, &n);
  // The boxes point into the region's storage, so they are copied before pixman_region32_fini
  // frees it.
  std::vector<pixman_box32_t> out(boxes, boxes + n);
  pixman_region32_fini(&result);
  return out;
}

std::vector<pixman_box32_t> PixmanAll(const Bitmap& bitmap) {
  std::vector<pixman_box32_t> all;
  ScanRuns(bitmap, [&](int x0, int y, int x) { all.push_back({x0, y, x, y + 1}); });
  pixman_region32_t region;
  pixman_region32_init_rects(&region, all.data(), static_cast<int>(all.size()));
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&region, &n);
  std::vector<pixman_box32_t> out(boxes, boxes + n);
  pixman_region32_fini(&region);
  return out;
}

// Compares box by box in order, so the two regions must list their boxes in the same order as well
// as cover the same area.
bool Same(const Region& ours, const std::vector<pixman_box32_t>& theirs) {
  if (ours.Boxes().size() != theirs.size()) return false;
  for (size_t i = 0; i < theirs.size(); ++i) {
    const Rect& a = ours.Boxes()[i];
    if (a.left != theirs[i].x1 || a.top != theirs[i].y1 || a.right != theirs[i].x2 || a.bottom != theirs[i].y2) {
      return false;
    }
  }
  return true;
}

void Ours(benchmark::State& state, int picture) {
  const Bitmap& bitmap = Pictures()[picture].bitmap;
  for (auto _ : state) benchmark::DoNotOptimize(CreateColorKeyRegion(&bitmap, kKey, 0));
}

void PixmanBatches(benchmark::State& state, int picture) {
  const Bitmap& bitmap = Pictures()[picture].bitmap;
  for (auto _ : state) benchmark::DoNotOptimize(PixmanBatched(bitmap));
}

void PixmanAllAtOnce(benchmark::State& state, int picture) {
  const Bitmap& bitmap = Pictures()[picture].bitmap;
  for (auto _ : state) benchmark::DoNotOptimize(PixmanAll(bitmap));
}

void BareScan(benchmark::State& state, int picture) {
  const Bitmap& bitmap = Pictures()[picture].bitmap;
  for (auto _ : state) {
    int64_t sum = 0;
    // The sum only keeps the scan's work from being optimised away; the value means nothing.
    ScanRuns(bitmap, [&](int x0, int y, int x) { sum += x - x0 + y; });
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace
}  // namespace pontiro

int main(int argc, char** argv) {
  using namespace pontiro;
  bool agree = true;
  for (const Picture& p : Pictures()) {
    // The agreement check runs before any timing, with both pixman variants compared to ours for
    // each picture.
    const Region ours = *CreateColorKeyRegion(&p.bitmap, kKey, 0);
    const bool batched = Same(ours, PixmanBatched(p.bitmap));
    const bool all = Same(ours, PixmanAll(p.bitmap));
    std::printf("%-16s %8zu boxes  pixman batched %s  pixman all %s\n", p.name, ours.Boxes().size(),
                batched ? "same" : "DIFFERENT", all ? "same" : "DIFFERENT");
    agree = agree && batched && all;
  }
  // Any disagreement ends the program with exit code 1 and no benchmark runs.
  if (!agree) return 1;
  for (int i = 0; i < static_cast<int>(Pictures().size()); ++i) {
    const std::string name = Pictures()[i].name;
    // Names are "kind/picture", the keys the ratio table looks up in reporter.times after the run.
    benchmark::RegisterBenchmark(("ours/" + name).c_str(), Ours, i)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("pixman_batched/" + name).c_str(), PixmanBatches, i)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("pixman_all/" + name).c_str(), PixmanAllAtOnce, i)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("scan/" + name).c_str(), BareScan, i)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-16s %14s %14s %18s\n", "picture", "ours/pixman_all", "ours/scan", "pixman_batched/all");
  for (const Picture& p : Pictures()) {
    const std::string n = p.name;
    auto t = [&](const char* kind) {
      auto it = reporter.times.find(std::string(kind) + "/" + n);
      // A benchmark left out (for instance by a filter) reads as 0, and its picture's row is
      // skipped.
      return it == reporter.times.end() ? 0.0 : it->second;
    };
    if (t("ours") == 0 || t("pixman_all") == 0 || t("scan") == 0) continue;
    std::printf("%-16s %14.2fx %13.2fx %17.2fx\n", p.name, t("ours") / t("pixman_all"), t("ours") / t("scan"),
                t("pixman_batched") / t("pixman_all"));
  }
  benchmark::Shutdown();
  return 0;
}
