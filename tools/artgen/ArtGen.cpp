// Draws the skin's artwork: the nine frame pictures, the close button and the text button in
// four looks each, the check box in three groups of four looks, the brick and the scroll bar's
// track in three looks, the scroll bar's indicator, and the two tray icons. Deterministic: the same program writes the same
// bytes, so the files in res/ can be reviewed against it.
//   artgen <output folder for res/>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ui/Bitmap.h"

namespace pontiro {
namespace {

struct Rgb {
  double r, g, b;
};

constexpr Rgb kKey{255, 126, 241};
constexpr Rgb kOutline{22, 30, 44};
constexpr Rgb kTitleTop{62, 86, 120};
constexpr Rgb kTitleBottom{40, 58, 86};
constexpr Rgb kBody{36, 52, 78};
constexpr Rgb kHighlight{98, 124, 160};
constexpr Rgb kPanel{242, 244, 247};
constexpr Rgb kPanelEdge{190, 199, 212};
constexpr Rgb kAccent{109, 171, 189};  // the close button's corner colour, the skin's accent
constexpr Rgb kButtonCorner{234, 234, 234};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

uint32_t Pixel(Rgb c, double alpha = 1.0) {
  auto q = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
  return (q(alpha * 255) << 24) | (q(c.r) << 16) | (q(c.g) << 8) | q(c.b);
}

// Distance-based coverage of a rounded rectangle's corner: 1 inside, 0 outside.
double RoundedInside(double x, double y, double w, double h, double radius) {
  const double cx = std::clamp(x + 0.5, radius, w - radius);
  const double cy = std::clamp(y + 0.5, radius, h - radius);
  const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
  return std::clamp(radius - d + 0.5, 0.0, 1.0);
}

// The whole dialog, W x H; the frame pictures are cut out of it. Everything varies only near the
// edges or with y in the title, so that the edge slices can be stretched.
constexpr int kPanelLeft = 24, kPanelTop = 48, kPanelRightGap = 24, kPanelBottomGap = 14;
constexpr int kTitleHeight = 38;

Rgb DialogColor(int x, int y, int w, int h, bool* cut) {
  const double inside = RoundedInside(x, y, w, h, 9);
  *cut = inside < 0.5;
  if (*cut) return kKey;
  // 1-pixel outline along the rounded edge, then a highlight inside it.
  const double inner = RoundedInside(x - 1, y - 1, w - 2, h - 2, 8);
  if (inner < 0.5) return kOutline;
  const double inner2 = RoundedInside(x - 2, y - 2, w - 4, h - 4, 7);
  Rgb base;
  if (y < kTitleHeight) {
    base = Mix(kTitleTop, kTitleBottom, y / double(kTitleHeight));
    // A thin accent line closes the title bar.
    if (y >= kTitleHeight - 2) base = Mix(kAccent, kTitleBottom, 0.35);
  } else {
    base = kBody;
  }
  if (inner2 < 0.5) base = y < kTitleHeight ? Mix(base, kHighlight, 0.55) : Mix(base, kHighlight, 0.25);
  // The client panel with its edge; Image9 covers the panel itself.
  const int pl = kPanelLeft, pt = kPanelTop, pr = w - kPanelRightGap, pb = h - kPanelBottomGap;
  if (x >= pl - 1 && x <= pr && y >= pt - 1 && y <= pb) {
    const bool edge = x == pl - 1 || x == pr || y == pt - 1 || y == pb;
    return edge ? kPanelEdge : kPanel;
  }
  // A soft shadow line under the panel's top edge area inside the body.
  if (x >= pl - 2 && x <= pr + 1 && y == pt - 2) return Mix(base, kOutline, 0.35);
  return base;
}

Bitmap Dialog(int w, int h) {
  Bitmap b(w, h, Bitmap::Format::Bits24);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bool cut = false;
      const Rgb c = DialogColor(x, y, w, h, &cut);
      b.SetPixel(x, y, Pixel(c));
    }
  }
  return b;
}

Bitmap Cut(const Bitmap& from, int left, int top, int w, int h) {
  Bitmap b(w, h, Bitmap::Format::Bits24);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, from.Pixel(left + x, top + y));
  }
  return b;
}

void Save(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::printf("%s (%zu bytes)\n", path.c_str(), bytes.size());
}

// The close button: a tab hanging from the top edge with a white cross.
Bitmap CloseButton(int look) {
  const int w = 43, h = 18;
  const Rgb fills[4] = {{70, 96, 130}, {52, 98, 116}, {196, 64, 58}, {78, 90, 108}};
  const Rgb crosses[4] = {{235, 240, 246}, {220, 232, 238}, {255, 255, 255}, {130, 140, 154}};
  Bitmap b(w, h, Bitmap::Format::Bits24);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // A square accent outline around a face whose lower corners are rounded into it.
      const double face = RoundedInside(x - 1, y + 4, w - 2, h + 3, 3);
      Rgb c = kAccent;
      if (face > 0 && x > 0 && x < w - 1 && y < h - 1) {
        const Rgb shade = Mix(Mix(fills[look], {255, 255, 255}, 0.16), fills[look], y / double(h - 1));
        c = Mix(kAccent, shade, face);
        // The cross: two diagonals through the centre, moved with the pressed look.
        const double cx = w / 2.0 + (look == 1 ? 0.5 : 0), cy = (h - 1) / 2.0 + (look == 1 ? 0.5 : 0);
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        if (std::abs(dx) <= 4.2 && std::abs(dy) <= 4.2) {
          const double d = std::min(std::abs(dx - dy), std::abs(dx + dy)) / std::sqrt(2.0);
          c = Mix(c, crosses[look], std::clamp(1.25 - d, 0.0, 1.0));
        }
      }
      b.SetPixel(x, y, Pixel(c));
    }
  }
  b.SetPixel(0, h - 1, Pixel(kAccent));
  return b;
}

// The text button: a rounded, softly shaded face with a one-pixel border.
Bitmap TextButton(int look) {
  const int w = 108, h = 23;
  const Rgb tops[4] = {{253, 253, 254}, {196, 220, 232}, {236, 246, 250}, {240, 240, 241}};
  const Rgb bottoms[4] = {{232, 236, 241}, {214, 232, 242}, {212, 234, 243}, {236, 236, 237}};
  const Rgb borders[4] = {{160, 172, 188}, {70, 126, 146}, {109, 171, 189}, {204, 206, 210}};
  Bitmap b(w, h, Bitmap::Format::Bits24);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double outer = RoundedInside(x, y, w, h, 4);
      const double inner = RoundedInside(x - 1, y - 1, w - 2, h - 2, 3);
      Rgb c = Mix(kButtonCorner, borders[look], outer);
      if (inner > 0) c = Mix(c, Mix(tops[look], bottoms[look], y / double(h - 1)), inner);
      // A light inner line on top of the raised and focused faces.
      if (look != 1 && look != 3 && y == 1 && inner >= 1.0) c = Mix(c, {255, 255, 255}, 0.7);
      b.SetPixel(x, y, Pixel(c));
    }
  }
  for (auto [x, y] : {std::pair{0, h - 1}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}}) b.SetPixel(x, y, Pixel(kButtonCorner));
  return b;
}

// A rounded box on the dialog's panel: `border` one pixel wide, the face shaded from `top` to
// `bottom`. The corners show the panel, so the box sits on it without a region.
Bitmap PanelBox(int w, int h, double radius, Rgb border, Rgb top, Rgb bottom) {
  Bitmap b(w, h, Bitmap::Format::Bits24);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double outer = RoundedInside(x, y, w, h, radius);
      const double inner = RoundedInside(x - 1, y - 1, w - 2, h - 2, std::max(radius - 1, 0.5));
      Rgb c = Mix(kPanel, border, outer);
      if (inner > 0) c = Mix(c, Mix(top, bottom, y / double(h - 1)), inner);
      b.SetPixel(x, y, Pixel(c));
    }
  }
  return b;
}

// The looks' border, face top and face bottom: raised, sunken, focused (hover), disabled.
constexpr Rgb kLookBorder[4] = {{150, 162, 178}, {70, 126, 146}, {109, 171, 189}, {204, 206, 210}};
constexpr Rgb kLookTop[4] = {{255, 255, 255}, {196, 220, 232}, {236, 246, 250}, {242, 242, 243}};
constexpr Rgb kLookBottom[4] = {{226, 232, 240}, {214, 232, 242}, {208, 232, 242}, {236, 236, 237}};

// A check box, 16 x 16: group 0 empty, 1 a tick, 2 a grey square; look as above.
Bitmap CheckBox(int group, int look) {
  Bitmap b = PanelBox(16, 16, 3, kLookBorder[look], kLookTop[look], kLookBottom[look]);
  const Rgb ink = look == 3 ? Rgb{170, 174, 182} : Rgb{40, 58, 86};
  const double shift = look == 1 ? 0.5 : 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const double px = x + 0.5 - shift, py = y + 0.5 - shift;
      double cover = 0;
      if (group == 1) {
        // Two strokes: down from (4, 8) to (7, 11), then up to (12, 4).
        auto stroke = [&](double x0, double y0, double x1, double y1) {
          const double dx = x1 - x0, dy = y1 - y0;
          const double t = std::clamp(((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
          return std::clamp(1.6 - std::hypot(px - x0 - t * dx, py - y0 - t * dy), 0.0, 1.0);
        };
        cover = std::max(stroke(4, 8, 7, 11), stroke(7, 11, 12, 4.5));
      } else if (group == 2) {
        cover = (px > 4 && px < 12 && py > 4 && py < 12) ? 1.0 : 0.0;
      }
      if (cover > 0) {
        const uint32_t old = b.Pixel(x, y);
        const Rgb oc{double((old >> 16) & 255), double((old >> 8) & 255), double(old & 255)};
        b.SetPixel(x, y, Pixel(Mix(oc, group == 2 ? Mix(ink, {255, 255, 255}, 0.3) : ink, cover)));
      }
    }
  }
  return b;
}

// A brick: a flat 120 x 28 plate in the normal, focused (hover) and disabled looks.
Bitmap Brick(int look) {
  const int map[3] = {0, 2, 3};
  return PanelBox(120, 28, 5, kLookBorder[map[look]], kLookTop[map[look]], kLookBottom[map[look]]);
}

// A scroll bar's track, 200 x 20: a groove along the middle, in the three looks.
Bitmap BarTrack(int look) {
  const Rgb grooves[3] = {{96, 112, 134}, {70, 140, 162}, {196, 200, 206}};
  Bitmap b(200, 20, Bitmap::Format::Bits24, Pixel(kPanel));
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 200; ++x) {
      const double groove = RoundedInside(x - 4, y - 7, 192, 6, 3);
      if (groove > 0) b.SetPixel(x, y, Pixel(Mix(kPanel, Mix(grooves[look], {0, 0, 0}, (y - 7) / 12.0), groove)));
    }
  }
  return b;
}

// The scroll bar's indicator: an 11 x 20 thumb.
Bitmap BarIndicator() { return PanelBox(11, 20, 3, {40, 58, 86}, {98, 124, 160}, {62, 86, 120}); }

// A tray icon: two linked screens; the active icon in the accent colours, the idle one grey.
Bitmap TrayIcon(int size, bool active) {
  Bitmap b(size, size, Bitmap::Format::Bits32, 0);
  const double s = size / 16.0;
  const Rgb frame = active ? Rgb{40, 58, 86} : Rgb{96, 100, 108};
  const Rgb screen = active ? Rgb{109, 171, 189} : Rgb{170, 174, 180};
  const Rgb cable = active ? Rgb{238, 150, 52} : Rgb{140, 144, 150};
  auto box = [&](double x0, double y0, double x1, double y1, Rgb c) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const double cover = std::clamp(std::min(x + 1.0, x1 * s) - std::max(double(x), x0 * s), 0.0, 1.0) *
                             std::clamp(std::min(y + 1.0, y1 * s) - std::max(double(y), y0 * s), 0.0, 1.0);
        if (cover <= 0) continue;
        const uint32_t old = b.Pixel(x, y);
        const double a0 = (old >> 24) / 255.0;
        const Rgb oc{double((old >> 16) & 255), double((old >> 8) & 255), double(old & 255)};
        const double a = cover + a0 * (1 - cover);
        b.SetPixel(x, y, Pixel(a > 0 ? Mix(oc, c, cover / a) : c, a));
      }
    }
  };
  // Left screen, right screen, stands, and the link between them.
  box(0.5, 2, 7.5, 8, frame);
  box(1.5, 3, 6.5, 7, screen);
  box(3, 8, 5, 9.5, frame);
  box(1.5, 9.5, 6.5, 10.5, frame);
  box(8.5, 5.5, 15.5, 11.5, frame);
  box(9.5, 6.5, 14.5, 10.5, screen);
  box(11, 11.5, 13, 13, frame);
  box(9.5, 13, 14.5, 14, frame);
  box(4, 10.5, 5, 13.5, cable);
  box(4, 12.5, 9.5, 13.5, cable);
  return b;
}

std::vector<uint8_t> Icon(const std::vector<Bitmap>& images) {
  std::vector<uint8_t> out;
  auto le = [&out](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  le(0, 2);
  le(1, 2);
  le(static_cast<uint32_t>(images.size()), 2);
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
  std::vector<std::vector<uint8_t>> bodies;
  for (const Bitmap& image : images) {
    std::vector<uint8_t> body;
    auto ble = [&body](uint32_t v, int n) {
      for (int i = 0; i < n; ++i) body.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const int size = image.Width();
    const int maskStride = ((size + 31) / 32) * 4;
    ble(40, 4);
    ble(size, 4);
    ble(size * 2, 4);
    ble(1, 2);
    ble(32, 2);
    ble(0, 4);
    ble(size * size * 4 + maskStride * size, 4);
    for (int i = 0; i < 4; ++i) ble(0, 4);
    for (int y = size - 1; y >= 0; --y) {
      for (int x = 0; x < size; ++x) ble(image.Pixel(x, y), 4);
    }
    for (int y = size - 1; y >= 0; --y) {
      std::vector<uint8_t> row(maskStride, 0);
      for (int x = 0; x < size; ++x) {
        if ((image.Pixel(x, y) >> 24) == 0) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
      body.insert(body.end(), row.begin(), row.end());
    }
    out.push_back(static_cast<uint8_t>(size == 256 ? 0 : size));
    out.push_back(static_cast<uint8_t>(size == 256 ? 0 : size));
    out.push_back(0);
    out.push_back(0);
    le(1, 2);
    le(32, 2);
    le(static_cast<uint32_t>(body.size()), 4);
    le(offset, 4);
    offset += static_cast<uint32_t>(body.size());
    bodies.push_back(std::move(body));
  }
  for (const auto& body : bodies) out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace
}  // namespace pontiro

int main(int argc, char** argv) {
  using namespace pontiro;
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen <repository root>\n");
    return 2;
  }
  const std::string root = argv[1];
  const std::string res = root + "/res";
  // A dialog large enough that no piece overlaps another.
  const int w = 29 + 12 + 91, h = 55 + 62 + 38;
  const Bitmap dialog = Dialog(w, h);
  struct Piece {
    const char* name;
    int left, top, width, height;
  };
  const Piece pieces[9] = {{"frame1", 0, 0, 29, 55},       {"frame2", 29, 0, 12, 55},      {"frame3", w - 91, 0, 91, 55},
                           {"frame4", 0, 55, 29, 62},      {"frame5", w - 91, 55, 91, 62}, {"frame6", 0, h - 38, 29, 38},
                           {"frame7", 29, h - 38, 12, 38}, {"frame8", w - 91, h - 38, 91, 38}, {"frame9", 29, 55, 12, 62}};
  auto picture = [&](const std::string& name, const Bitmap& bitmap) { Save(res + "/skin/" + name + ".bmp", bitmap.ToBmp()); };
  for (const Piece& p : pieces) picture(p.name, Cut(dialog, p.left, p.top, p.width, p.height));
  const char* looks[4] = {"raised", "sunken", "focused", "disabled"};
  for (int i = 0; i < 4; ++i) {
    picture(std::string("close_") + looks[i], CloseButton(i));
    picture(std::string("button_") + looks[i], TextButton(i));
  }
  const char* groups[3] = {"uncheck", "check", "gray"};
  for (int g = 0; g < 3; ++g) {
    for (int i = 0; i < 4; ++i) picture(std::string("chk_") + groups[g] + "_" + looks[i], CheckBox(g, i));
  }
  const char* brickLooks[3] = {"normal", "focused", "disabled"};
  for (int i = 0; i < 3; ++i) {
    picture(std::string("brick_") + brickLooks[i], Brick(i));
    picture(std::string("bar_") + brickLooks[i], BarTrack(i));
  }
  picture("bar_indicator", BarIndicator());
  Save(res + "/net.ico", Icon({TrayIcon(16, true), TrayIcon(32, true)}));
  Save(res + "/net_d.ico", Icon({TrayIcon(16, false), TrayIcon(32, false)}));
  return 0;
}
