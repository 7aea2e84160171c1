/*
 * Checks KvNumLed, a row of LED cells built from a format string in which each character is one
 * cell. It covers how numbers, times and dates map to cell states, and how a refused format or a
 * value of the other kind is ignored. It also covers switching cells off and on, and scaling to
 * the display's bounds. Shown turns cell states into a string. Display gives each case a root
 * control, a headless host and the display. Pixel checks use the surface bitmap, or the host's
 * whole render when the result depends on visibility, parent or transparency. A reference renderer
 * tests each cell's polygons pixel by pixel.
 */
#include "skin/led/KvNumLed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/HeadlessControlHost.h"
#include "skin/led/StateTables.h"

namespace pontiro {
namespace {

// What each cell shows, one character per cell: ' ' blank (state 0), a digit d (state d + 1),
// '*' every part lit (a point or symbol cell in its lit state, or a digit cell in state 11).
std::string Shown(KvNumLed& led) {
  std::string shown;
  for (size_t i = 0; i < led.CellCount(); ++i) {
    const int state = led.CellState(i);
    // The format is indexed by cell number, one format character per cell. Digit cells are the '8'
    // cells and the date and time letters.
    const bool digitCell = std::string("8DHMSYdhmsy").find(led.GetFormat()[i]) != std::string::npos;
    if (state == 0) {
      shown += ' ';
    } else if (digitCell && state <= 10) {
      shown += static_cast<char>('0' + state - 1);
    } else {
      shown += '*';
    }
  }
  return shown;
}

struct Display {
  // The root gets bounds large enough for every case before the format builds the cells.
  explicit Display(const std::string& format) {
    root.SetBounds(0, 0, 800, 300);
    led.SetFormat(format);
  }
  // Members are built in declaration order: the root first, then the host over it, then the
  // display as the root's child. This order means the parent exists before the display is created.
  Control root{nullptr};
  HeadlessControlHost host{root};
  KvNumLed led{&root};
};

TEST(KvNumLedTest, DigitToSegmentTable) {
  // Segments a to g are parts 0 to 6, in the order CellShapes lists the '8' polygons: top, upper
  // right, lower right, bottom, lower left, upper left, middle.
  const std::map<int, std::string> segments{
      {0, "abcdef"}, {1, "bc"},    {2, "abdeg"},   {3, "abcdg"}, {4, "bcfg"},
      {5, "acdfg"},  {6, "acdefg"}, {7, "abc"},     {8, "abcdefg"}, {9, "abcdfg"},
  };
  const SevenSegTbl table;
  // Twelve states: 0 blank, 1 to 10 the digits 0 to 9, and 11 every segment lit.
  ASSERT_EQ(table.StateCount(), 12);
  for (int part = 0; part < 7; ++part) {
    EXPECT_EQ(table.PartState(0, part), 0) << "blank, part " << part;
    EXPECT_EQ(table.PartState(11, part), 1) << "every segment, part " << part;
    for (const auto& [digit, lit] : segments) {
      const bool on = lit.find(static_cast<char>('a' + part)) != std::string::npos;
      // Digit d is state d + 1. For example, digit 1 is state 2, with only parts 1 and 2 (b, c)
      // lit.
      EXPECT_EQ(table.PartState(digit + 1, part), on ? 1 : 0) << "digit " << digit << ", segment " << char('a' + part);
    }
  }
}

TEST(KvNumLedTest, FloatingPointValues) {
  struct Case {
    std::string format;
    bool zeroLeading;
    std::vector<double> values;  // set in order; the display shows the last
    std::string shown;
  };
  // Worked cases: 12345 in four cells keeps its four lowest digits, "2345". 2.5 in two cells
  // rounds to 3. -7 loses its sign. 0.05 shows the integer 0 even without leading zeros. A
  // trailing point in "88." is lit. 12.34 in "8.8" keeps one digit each side of the point, "2*3".
  const std::vector<Case> cases{
      {"88.88", false, {3.14159}, " 3*14"},
      {"88.88", true, {3.14159}, "03*14"},
      {"8888", false, {12345}, "2345"},
      {"8888", false, {12345, 0}, "   0"},
      {"8888", true, {12345, 0}, "0000"},
      {"88", false, {2.5}, " 3"},
      {"88", false, {-7}, " 7"},
      {"88.88", false, {0.05}, " 0*05"},
      {"8.8", false, {12.34}, "2*3"},
      {"88.", false, {40}, "40*"},
      // Not a number to split into digits: shown as zero.
      {"8888", false, {12345, INFINITY}, "   0"},
      {"8888", false, {12345, NAN}, "   0"},
  };
  for (const Case& c : cases) {
    Display d(c.format);
    d.led.SetZeroLeading(c.zeroLeading);
    for (double v : c.values) d.led.SetValue(v);
    // The case label names the format and whether leading zeros were on, so a failing case can be
    // found.
    EXPECT_EQ(Shown(d.led), c.shown) << c.format << (c.zeroLeading ? " with" : " without") << " leading zeros";
    double stored = 0;
    // Infinity and NaN are shown as zero but still stored as given. NaN is skipped in the equality
    // check because it never equals itself.
    EXPECT_TRUE(d.led.GetValue(stored));
    if (!std::isnan(c.values.back())) {
      EXPECT_EQ(stored, c.values.back());
    }
  }
}

TEST(KvNumLedTest, TimesAndDatesShowEveryDigitWithLeadingZeros) {
  struct Case {
    std::string format;
    NumLedType type;
    DateTime value;
    std::string shown;
  };
  // Time and date digits are always padded with zeros. A date value with a time fraction still
  // shows only its date. Letters of the other kind keep their lit state. Out-of-range and
  // non-finite values blank only the digit cells, while the point cells stay lit.
  const std::vector<Case> cases{
      {"HH.MM", nledTime, EncodeTime(9, 5, 0), "09*05"},
      {"HH.MM.SS", nledTime, EncodeTime(23, 59, 7), "23*59*07"},
      {"DD.MM", nledDate, EncodeDate(2026, 3, 7), "07*03"},
      {"YYYY.MM.DD", nledDate, {EncodeDate(1999, 12, 31).value + EncodeTime(18, 0, 0).value}, "1999*12*31"},
      // A time format keeps date letters as they were (every segment lit), and the other way round.
      {"DD.HH", nledTime, EncodeTime(7, 0, 0), "***07"},
      // Negative values: the day counts toward zero, the fraction is the time all the same.
      {"YYYY.MM.DD", nledDate, {-18095.25}, "1850*06*15"},
      {"HH.MM", nledTime, {-18095.25}, "06*00"},
      // A value the date type cannot hold shows blank digits, whatever was shown before.
      {"YYYY.MM.DD", nledDate, {-700000}, "    *  *  "},
      {"YYYY.MM.DD", nledDate, {NAN}, "    *  *  "},
      {"HH.MM.SS", nledTime, {NAN}, "  *  *  "},
      {"HH.MM", nledTime, {-INFINITY}, "  *  "},
  };
  for (const Case& c : cases) {
    Display d(c.format);
    d.led.SetType(c.type);
    d.led.SetValue(c.value);
    EXPECT_EQ(Shown(d.led), c.shown) << c.format << " showing " << c.value.value;
    DateTime stored;
    // After a date or time is stored, only the date/time getter succeeds: the number getter
    // refuses it.
    EXPECT_TRUE(d.led.GetValue(stored));
    double number = 0;
    EXPECT_FALSE(d.led.GetValue(number));
  }
}

TEST(KvNumLedTest, ChangingTheTypeOrLeadingZerosShowsTheStoredValueAgain) {
  Display d("HH88");  // hours for a time, two integer digits for a number
  d.led.SetValue(5.0);
  // In number mode the HH cells keep the new display's all-lit state, and the "88" cells show 5
  // without a leading zero.
  EXPECT_EQ(Shown(d.led), "** 5");
  d.led.SetType(nledTime);
  // Switching to time shows the stored time, 00:00, in the HH cells, while the "88" cells keep "
  // 5".
  EXPECT_EQ(Shown(d.led), "00 5");  // the stored time, 00:00
  d.led.SetValue(EncodeTime(7, 0, 0));
  d.led.SetValue(9.0);  // a value of the other kind is ignored
  // The 9.0 set while in time mode changes neither the cells nor the stored number.
  EXPECT_EQ(Shown(d.led), "07 5");
  d.led.SetType(nledFloat);
  d.led.SetZeroLeading(true);
  // Back in number mode the HH cells keep "07", and the stored 5 comes back with a leading zero.
  // So the number set before the switch stayed stored through the time mode.
  EXPECT_EQ(Shown(d.led), "0705");
  double stored = 0;
  ASSERT_TRUE(d.led.GetValue(stored));
  EXPECT_EQ(stored, 5.0);
}

TEST(KvNumLedTest, RefusedFormatsKeepThePreviousOne) {
  // Formats with an unknown character, with a space, and an empty format are all refused.
  for (const std::string bad : {"8+8", "88x", "", "8 8"}) {
    Display d("88.88");
    d.led.SetValue(1.25);
    // The surface bitmap is copied before the refused format, so it can be compared afterwards
    // pixel for pixel.
    const Bitmap before = d.led.SurfacePicture();
    d.led.SetFormat(bad);
    EXPECT_EQ(d.led.GetFormat(), "88.88") << '"' << bad << '"';
    EXPECT_EQ(Shown(d.led), " 1*25") << '"' << bad << '"';
    EXPECT_TRUE(d.led.SurfacePicture() == before) << '"' << bad << '"';
  }
}

TEST(KvNumLedTest, NewFormatShowsTheStoredValue) {
  Display d("8888");
  EXPECT_EQ(Shown(d.led), "****");  // a new display lights every segment
  d.led.SetValue(42);
  d.led.SetFormat("8.8^C&");
  // Six format characters make six cells: digit, point, digit, and three symbols.
  EXPECT_EQ(d.led.CellCount(), 6u);
  // With one digit on each side of the point, 42 keeps its low integer digit 2 and a fraction of
  // 0. The three symbol cells keep every part lit.
  EXPECT_EQ(Shown(d.led), "2*0***");
  // The new row is scaled into the display's bounds, which stay.
  EXPECT_EQ(d.led.Width(), 72);
  EXPECT_EQ(d.led.Height(), 22);
}

TEST(KvNumLedTest, CellsSwitchOffAndOn) {
  Display d("8888");
  d.led.SetValue(1234);
  // Index 0 addresses every cell. Index n from 1 addresses cell n - 1, so On(2) brings back only
  // the second cell's digit of 1234.
  d.led.Off(0);
  EXPECT_EQ(Shown(d.led), "    ");
  d.led.On(2);
  EXPECT_EQ(Shown(d.led), " 2  ");
  // With four cells, index 9 addresses none, so neither call changes anything.
  d.led.On(9);  // beyond the cells: nothing
  d.led.Off(9);
  EXPECT_EQ(Shown(d.led), " 2  ");
  d.led.Off(2);
  d.led.On(4);
  EXPECT_EQ(Shown(d.led), "   4");
  // Every cell on: every segment lit, until the value is shown again.
  d.led.On(0);
  // On(0) lights every segment instead of the digits. The value only shows again on the next
  // SetValue.
  EXPECT_EQ(Shown(d.led), "****");
  d.led.SetValue(5678);
  EXPECT_EQ(Shown(d.led), "5678");
}

// The cells' parts as polygons in cell coordinates, with each cell's box width.
struct CellShape {
  // Width of the cell's box in natural pixels. Cells sit side by side, so the widths add up to the
  // row's natural width.
  int width;
  // Parts in the order of their indices in the state table, with corners in the cell's own
  // coordinates.
  std::vector<std::vector<Point>> parts;
};

const std::map<char, CellShape>& CellShapes() {
  // Each entry gives a cell's box width and its part polygons at natural size.
  static const std::map<char, CellShape> shapes{
      {'8', {18,
             {{{4, 2}, {12, 2}, {12, 3}, {4, 3}},
              {{14, 4}, {15, 4}, {15, 9}, {14, 9}},
              {{14, 12}, {15, 12}, {15, 17}, {14, 17}},
              {{4, 18}, {12, 18}, {12, 19}, {4, 19}},
              {{2, 12}, {3, 12}, {3, 17}, {2, 17}},
              {{2, 4}, {3, 4}, {3, 9}, {2, 9}},
              {{4, 10}, {12, 10}, {12, 11}, {4, 11}}}}},
      {'.', {6, {{{2, 22}, {4, 22}, {4, 24}, {2, 24}}}}},
      {'^', {9,
             {{{2, 2}, {8, 2}, {8, 3}, {2, 3}},
              {{1, 3}, {3, 3}, {3, 9}, {1, 9}},
              {{6, 3}, {8, 3}, {8, 6}, {6, 6}},
              {{6, 7}, {8, 7}, {8, 11}, {2, 11}, {2, 10}, {6, 10}}}}},
      {'C', {19,
             {{{4, 4}, {5, 3}, {17, 3}, {15, 5}, {5, 5}},
              {{2, 5}, {3, 5}, {4, 6}, {4, 12}, {3, 13}, {2, 13}, {1, 12}, {1, 6}},
              {{1, 16}, {2, 15}, {3, 15}, {4, 16}, {4, 21}, {3, 22}, {2, 22}, {1, 21}},
              {{4, 23}, {5, 22}, {15, 22}, {17, 24}, {5, 24}}}}},
      {'&', {47,
             {{{2, 12}, {9, 12}, {8, 13}, {3, 13}},
              {{10, 13}, {9, 14}, {9, 17}, {10, 17}},
              {{1, 13}, {2, 14}, {2, 17}, {1, 17}},
              {{1, 19}, {2, 20}, {2, 22}, {1, 23}},
              {{3, 18}, {9, 18}, {9, 19}, {3, 19}},
              {{8, 20}, {10, 23}, {6, 20}},
              {{14, 13}, {15, 14}, {15, 17}, {14, 17}},
              {{15, 12}, {23, 12}, {22, 13}, {16, 13}},
              {{23, 14}, {23, 17}, {24, 17}, {24, 13}},
              {{16, 18}, {23, 18}, {23, 19}, {16, 19}},
              {{14, 19}, {14, 24}, {15, 23}, {15, 19}},
              {{27, 13}, {27, 17}, {28, 16}, {28, 14}},
              {{27, 19}, {27, 24}, {28, 23}, {28, 20}},
              {{28, 12}, {44, 12}, {43, 13}, {37, 13}, {37, 24}, {36, 24}, {36, 13}, {29, 13}},
              {{44, 14}, {44, 16}, {45, 17}, {45, 13}},
              {{44, 20}, {44, 23}, {45, 24}, {45, 19}}}}},
  };
  // The map is built once, on the first call, and shared by every later call.
  return shapes;
}

// The point lies in the closed polygon (inside or on its outline).
bool InClosedPolygon(const std::vector<Point>& polygon, double px, double py) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    // When the cross product is zero the point is on the edge's line. With the bounding-box check
    // this means it lies on the edge itself, which counts as inside.
    const double cross = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    if (cross == 0 && px >= std::min(a.x, b.x) && px <= std::max(a.x, b.x) && py >= std::min(a.y, b.y) &&
        py <= std::max(a.y, b.y)) {
      return true;
    }
    // Even-odd ray cast to the right. The half-open test on y counts a vertex shared by two edges
    // only once. Each edge that straddles py and meets the ray right of px flips inside.
    if ((a.y > py) != (b.y > py) && a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y) > px) inside = !inside;
  }
  return inside;
}

// A slanted outline passes within half a pixel across its direction: the line drawing may or
// may not take that pixel.
bool NearSlantedOutline(const std::vector<Point>& polygon, int x, int y) {
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    // Axis-aligned edges are skipped, because their pixels are exact and never in doubt.
    if (a.x == b.x || a.y == b.y) continue;
    if (x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x) &&
        std::abs(a.y + double(x - a.x) * (b.y - a.y) / (b.x - a.x) - y) <= 0.5) {
      return true;
    }
    if (y >= std::min(a.y, b.y) && y <= std::max(a.y, b.y) &&
        std::abs(a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y) - x) <= 0.5) {
      return true;
    }
  }
  return false;
}

TEST(KvNumLedTest, CellsMatchAReferenceRenderingOfTheirPolygons) {
  struct Case {
    std::string format;
    std::function<void(KvNumLed&)> setUp;
    std::string shown;
  };
  const std::vector<Case> cases{
      {"8888888888", [](KvNumLed& led) { led.SetValue(1234567890); }, "1234567890"},
      {"88.88", [](KvNumLed& led) { led.SetValue(3.14159); }, " 3*14"},
      {"8.^C&", [](KvNumLed& led) { led.On(0); }, "*****"},
      {"8.^C&", [](KvNumLed& led) { led.Off(0); }, "     "},
  };
  const SevenSegTbl sevenSeg;
  for (const Case& c : cases) {
    Display d(c.format);
    // Setting 1000 x 1000 before KeepRatio starts the display oversized. Bounds set later have to
    // bring it back to the natural width.
    d.led.SetBounds(0, 0, 1000, 1000);  // too big: the display keeps its natural size only with KeepRatio
    d.led.SetKeepRatio(true);
    int natural = 0;
    for (char ch : c.format) natural += CellShapes().at(ch == '8' ? '8' : ch).width;
    // With KeepRatio on, the natural width and a height of 27 give a scale of one. Surface pixels
    // can then be compared directly with the unscaled polygons.
    d.led.SetBounds(0, 0, natural, 27);
    c.setUp(d.led);
    ASSERT_EQ(Shown(d.led), c.shown) << c.format;
    const Bitmap& surface = d.led.SurfacePicture();
    ASSERT_EQ(surface.Width(), natural);
    const KvLedColors& colors = d.led.LedColors();
    int cellLeft = 0;
    for (size_t cell = 0; cell < c.format.size(); ++cell) {
      const CellShape& shape = CellShapes().at(c.format[cell]);
      for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < shape.width; ++x) {
          // By default a pixel shows the background. A part polygon containing it sets the lit or
          // dark colour, and a later part overrides an earlier one.
          std::optional<Color> expected = colors.BackgroundColor();
          for (size_t part = 0; part < shape.parts.size(); ++part) {
            const char s = c.shown[cell];
            // A '*' cell has every part lit and a blank cell has none. A digit character is turned
            // back into its state (digit + 1) and looked up per part.
            const bool lit = s == '*' || (s != ' ' && sevenSeg.PartState(s - '0' + 1, static_cast<int>(part)) == 1);
            if (InClosedPolygon(shape.parts[part], x, y)) {
              expected = lit ? colors.LightColor() : colors.DarkColor();
            } else if (NearSlantedOutline(shape.parts[part], x, y)) {
              // A pixel near a slanted outline may fall to either side, so it is not checked. The
              // break also keeps later parts from setting a colour for it.
              expected.reset();
              break;
            }
          }
          if (!expected) continue;
          ASSERT_EQ(surface.ColorAt(cellLeft + x, y), *expected)
              << c.format << " as \"" << c.shown << "\", cell " << cell << ", pixel " << x << "," << y;
        }
      }
      // The next cell starts where this one's box ends.
      cellLeft += shape.width;
    }
  }
}

// The wide symbol lit at its natural size, as the system draws its polygons (filled, with a
// one-pixel outline): '#' lit, '.' background. Its edge (10,23)-(6,20) passes exactly between
// two pixels at x = 8, where the system takes the upper one, (8,21).
TEST(KvNumLedTest, TheWideSymbolMatchesTheSystemsDrawingToThePixel) {
  const std::vector<std::string> expected{
      "...............................................",
      "...............................................",
      "...............................................",
      "...............................................",
      "...............................................",
      "...............................................",
      "...............................................",
      "...............................................",
      "...............................................",
      "...............................................",
      "...............................................",
      "...............................................",
      "..########.....#########....#################..",
      ".#.######.#...#.#######.#..#.###############.#.",
      ".##......##...##.......##..##.......##......##.",
      ".##......##...##.......##..##.......##......##.",
      ".##......##...##.......##..##.......##......##.",
      ".##......##...##.......##..#........##.......#.",
      "...#######......########............##.........",
      ".#.#######....##########...#........##.......#.",
      ".##...###.....##...........##.......##......##.",
      ".##....###....##...........##.......##......##.",
      ".##......#....##...........##.......##......##.",
      ".#........#...##...........##.......##......##.",
      "..............#............#........##.......#.",
      "...............................................",
      "...............................................",
  };
  // A single symbol cell, lit in full at exactly its natural 47 x 27.
  Display d("&");
  d.led.SetBounds(0, 0, 47, 27);
  d.led.On(0);
  const Bitmap& surface = d.led.SurfacePicture();
  ASSERT_EQ(surface.Width(), 47);
  ASSERT_EQ(surface.Height(), 27);
  std::vector<std::string> drawn;
  for (int y = 0; y < surface.Height(); ++y) {
    std::string row;
    for (int x = 0; x < surface.Width(); ++x) row += surface.ColorAt(x, y) == d.led.LedColors().LightColor() ? '#' : '.';
    drawn.push_back(row);
  }
  std::string picture;
  // On failure, the drawn rows are printed in the same form as the expected table.
  for (const std::string& row : drawn) picture += "\n      \"" + row + "\",";
  EXPECT_EQ(drawn, expected) << picture;
}

TEST(KvNumLedTest, TheSurfaceFollowsTheDisplaysVisibilityAndParent) {
  Display d("8");
  Control panel{&d.root};
  panel.SetBounds(200, 100, 100, 60);
  // Natural size 18 x 22 at (10,10), so cell pixel (14,5), in segment b, lands on screen pixel
  // (24,15).
  d.led.SetBounds(10, 10, 18, 22);
  d.led.SetValue(1);  // segments b and c lit
  const Color lit = d.led.LedColors().LightColor();
  // The host's resolution of system colour 15, which shows where the display does not paint.
  const Color face = d.host.Colors().Resolve(SystemColor(15));
  EXPECT_EQ(d.host.Render().ColorAt(10 + 14, 10 + 5), lit);
  d.led.SetVisible(false);
  EXPECT_EQ(d.host.Render().ColorAt(10 + 14, 10 + 5), face);
  d.led.SetVisible(true);
  EXPECT_EQ(d.host.Render().ColorAt(10 + 14, 10 + 5), lit);

  // Bounds are relative to the parent. After the move the same cell pixel appears at the panel's
  // offset (200,100) plus (10,10), and its old place shows the host colour.
  d.led.SetParent(&panel);
  EXPECT_EQ(d.led.Parent(), &panel);
  const Bitmap moved = d.host.Render();
  EXPECT_EQ(moved.ColorAt(10 + 14, 10 + 5), face);
  EXPECT_EQ(moved.ColorAt(200 + 10 + 14, 100 + 10 + 5), lit);
  // On its new parent the display still moves, shows values and hides with its surface.
  d.led.SetBounds(20, 10, 18, 22);
  // Segment a's polygon includes cell pixel (5,2), which is lit for 7 but not for 1.
  d.led.SetValue(7);  // segment a lit too
  EXPECT_EQ(d.host.Render().ColorAt(200 + 20 + 5, 100 + 10 + 2), lit);
  d.led.SetVisible(false);
  EXPECT_EQ(d.host.Render().ColorAt(200 + 20 + 5, 100 + 10 + 2), d.host.Colors().Resolve(SystemColor(15)));
}

TEST(KvNumLedTest, ScalesToItsBoundsWithAndWithoutKeepingTheRatio) {
  Display d("8888");  // natural 72 x 22
  d.led.SetBounds(10, 20, 360, 200);
  // Without KeepRatio the bounds are taken as given. BoundsRect reads as left, top, right, bottom.
  EXPECT_EQ(d.led.BoundsRect(), (Rect{10, 20, 370, 220}));
  d.led.SetKeepRatio(true);
  // With KeepRatio the scale is the smaller whole factor: 360 / 72 = 5 against 200 / 22 = 9. The
  // size becomes 5 x (72, 22) = 360 x 110.
  EXPECT_EQ(d.led.BoundsRect(), (Rect{10, 20, 370, 130}));
  const Bitmap& surface = d.led.SurfacePicture();
  ASSERT_EQ(surface.Width(), 360);
  ASSERT_EQ(surface.Height(), 110);
  // Five times the natural size: segment a of the first cell spans (20, 10) to (60, 15).
  const KvLedColors& colors = d.led.LedColors();
  // Segment a's natural corners (4,2) and (12,3) times 5 give (20,10) and (60,15), both included.
  // The pixels just outside are background. The second cell starts 5 x 18 = 90 to the right.
  for (const auto& [x, y, color] : std::vector<std::tuple<int, int, Color>>{
           {20, 10, colors.LightColor()}, {60, 15, colors.LightColor()}, {19, 10, colors.BackgroundColor()},
           {61, 12, colors.BackgroundColor()}, {40, 9, colors.BackgroundColor()}, {40, 16, colors.BackgroundColor()},
           {90 + 20, 10, colors.LightColor()}}) {
    EXPECT_EQ(surface.ColorAt(x, y), color) << x << "," << y;
  }
  // Not a whole factor: the size is truncated, the ratio kept.
  d.led.SetBounds(0, 0, 100, 100);
  EXPECT_EQ(d.led.Width(), 100);
  EXPECT_EQ(d.led.Height(), 30);
  d.led.SetKeepRatio(false);
  d.led.SetBounds(0, 0, 100, 100);
  // With KeepRatio off again, the same bounds are kept as given, 100 high.
  EXPECT_EQ(d.led.Height(), 100);
}

TEST(KvNumLedTest, ColoursApplyAtOnceAndSystemColoursAreResolved) {
  Display d("8");
  d.led.SetBounds(0, 0, 18, 27);
  // Digit 1 lights segment b, which includes (14,5). It leaves segment a, which includes (5,2),
  // unlit. Pixel (0,0) lies outside every part.
  d.led.SetValue(1);  // segments b and c lit; a unlit
  const Bitmap& surface = d.led.SurfacePicture();
  // The default colours: lit (10, 240, 10), unlit (14, 38, 62), background black.
  EXPECT_EQ(surface.ColorAt(14, 5), RgbColor(10, 240, 10));
  EXPECT_EQ(surface.ColorAt(5, 2), RgbColor(14, 38, 62));
  EXPECT_EQ(surface.ColorAt(0, 0), RgbColor(0, 0, 0));
  d.led.LedColors().SetLightColor(RgbColor(255, 0, 0));
  d.led.LedColors().SetDarkColor(RgbColor(0, 0, 90));
  d.led.LedColors().SetBackgroundColor(SystemColor(15));
  const Color face = d.host.Colors().Resolve(SystemColor(15));
  // A system colour set as the background reads back already resolved through the host.
  EXPECT_EQ(d.led.LedColors().BackgroundColor(), face);
  // The surface referenced before the change already shows the new colours, without setting the
  // value again.
  EXPECT_EQ(surface.ColorAt(14, 5), RgbColor(255, 0, 0));
  EXPECT_EQ(surface.ColorAt(5, 2), RgbColor(0, 0, 90));
  EXPECT_EQ(surface.ColorAt(0, 0), face);
  // Assigning copies every colour.
  KvLedColors other;
  other.Assign(d.led.LedColors());
  EXPECT_EQ(other.LightColor(), RgbColor(255, 0, 0));
  EXPECT_EQ(other.BackgroundColor(), face);
}

TEST(KvNumLedTest, TheSurfaceLeavesThePointerToTheDisplay) {
  Display d("88");
  // "88" at its natural 36 x 22, placed at (30,40), so (40,50) is inside it.
  d.led.SetBounds(30, 40, 36, 22);
  int clicks = 0;
  d.led.OnClick = [&clicks](Control&) { ++clicks; };
  // Hit-testing finds the display itself, not its surface, so the press and release reach the
  // display's OnClick exactly once.
  EXPECT_EQ(d.host.ControlAt(40, 50), &d.led);
  d.host.MouseDown(40, 50);
  d.host.MouseUp(40, 50);
  EXPECT_EQ(clicks, 1);
}

TEST(KvNumLedTest, TransparentSurfaceLeavesItsTransparentColourUnpainted) {
  Display d("8");
  d.led.SetBounds(0, 0, 18, 22);
  d.led.SetValue(1);
  d.led.SetTransparent(true);
  const Bitmap screen = d.host.Render();
  const Color face = d.host.Colors().Resolve(SystemColor(15));
  // With transparency on, pixels in the background colour are not painted, while lit segments
  // still are.
  EXPECT_EQ(screen.ColorAt(0, 0), face);  // the black background lets the form show through
  EXPECT_EQ(screen.ColorAt(14, 5), RgbColor(10, 240, 10));
}

}  // namespace
}  // namespace pontiro
