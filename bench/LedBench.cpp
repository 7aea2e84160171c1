// Drawing the LED display and dragging the scroll bar, each against a plain Canvas fill of the
// same area: one full 8-cell display at 100 x 30 and at 800 x 240, and one drag step of the
// skinned scroll bar (the pointer moves, the indicator follows, and the bar with its indicator
// is painted as its window shows it). Prints the ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "RatioReporter.h"
#include "platform/headless/HeadlessControlHost.h"
#include "platform/headless/HeadlessSkinArt.h"
#include "skin/KvBar.h"
#include "skin/SkinArt.h"
#include "skin/led/KvNumLed.h"
#include "ui/NullTextPainter.h"

namespace pontiro {
namespace {

struct Size {
  const char* name;
  int width, height;
};
constexpr Size kSizes[] = {{"100x30", 100, 30}, {"800x240", 800, 240}};
constexpr Size kBarSize{"200x20", 200, 20};

void Display(benchmark::State& state, Size size) {
  Control root(nullptr);
  root.SetBounds(0, 0, size.width, size.height);
  KvNumLed led(&root);
  led.SetFormat("88888888");
  led.SetBounds(0, 0, size.width, size.height);
  led.SetValue(1234.5678);
  for (auto _ : state) {
    led.Repaint();
    benchmark::DoNotOptimize(led.SurfacePicture().Pixel(0, 0));
  }
}

void Fill(benchmark::State& state, Size size) {
  Bitmap target(size.width, size.height, Bitmap::Format::Bits24);
  NullTextPainter text;
  Canvas canvas(target, text);
  Color color = 0;
  for (auto _ : state) {
    canvas.FillRect({0, 0, size.width, size.height}, color++);
    benchmark::DoNotOptimize(target.Pixel(0, 0));
  }
}

void DragStep(benchmark::State& state) {
  Control root(nullptr);
  root.SetBounds(0, 0, kBarSize.width, kBarSize.height);
  HeadlessControlHost host(root);
  KvBar bar(&root);
  const HeadlessSkinArt art;
  ApplyBarSkin(art, bar);
  bar.SetBounds(0, 0, kBarSize.width, kBarSize.height);
  host.MouseMove(10, 10);
  host.MouseDown(10, 10);
  int x = 10, step = 1;
  for (auto _ : state) {
    // Back and forth over the whole travel, one pixel per step, as a slow drag moves.
    if (x >= 190 || x <= 10) step = -step;
    x += step;
    host.MouseMove(x, 10);
    benchmark::DoNotOptimize(host.Render().Pixel(0, 0));
  }
  host.MouseUp(x, 10);
}

}  // namespace
}  // namespace pontiro

int main(int argc, char** argv) {
  using namespace pontiro;
  for (const Size& size : kSizes) {
    benchmark::RegisterBenchmark((std::string("display/") + size.name).c_str(), Display, size)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("fill/") + size.name).c_str(), Fill, size)->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("drag_step/200x20", DragStep)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("fill/200x20", Fill, kBarSize)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto t = [&](const std::string& name) {
    auto it = reporter.times.find(name);
    return it == reporter.times.end() ? 0.0 : it->second;
  };
  std::printf("\n%-28s %12s\n", "what", "/ plain fill");
  for (const std::string row : {"display/100x30", "display/800x240", "drag_step/200x20"}) {
    const std::string area = row.substr(row.find('/') + 1);
    if (t(row) == 0 || t("fill/" + area) == 0) continue;
    std::printf("%-28s %11.1fx\n", row.c_str(), t(row) / t("fill/" + area));
  }
  benchmark::Shutdown();
  return 0;
}
