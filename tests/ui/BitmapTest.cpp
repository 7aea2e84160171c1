/*
 * Tests the BMP reader and writer through round trips of a small sample picture. Helpers write the
 * sample, then rewrite its header and rows into the other layouts the reader accepts. The tests
 * check that those layouts decode to the same pixels and that damaged or malformed files are
 * refused without throwing. They also check that file views decode lazily on first read and become
 * independent once written. Offsets follow the 14-byte file header and the 40-byte info header, so
 * the writer's pixels start at 54.
 */
#include "ui/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace pontiro {
namespace {

using File = std::vector<uint8_t>;

void Put(File& file, size_t at, uint32_t value, int bytes) {
  // Writes little-endian, lowest byte first; the file must already hold at + bytes bytes.
  for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A 3 x 2 picture whose every pixel differs, as a bottom-up file.
File Sample(Bitmap::Format format) {
  Bitmap picture(3, 2, format);
  for (int y = 0; y < 2; ++y) {
    // Each pixel gets a distinct multiple of 0x102030, from 1 to 6 in row order, with full alpha;
    // pixel (2, 1) gets 6.
    for (int x = 0; x < 3; ++x) picture.SetPixel(x, y, 0xFF000000u | static_cast<uint32_t>(0x102030 * (1 + x + 3 * y)));
  }
  return picture.ToBmp();
}

// The 32-bit sample rewritten as BI_BITFIELDS with the given masks between header and pixels.
File WithMasks(uint32_t red, uint32_t green, uint32_t blue) {
  File file = Sample(Bitmap::Format::Bits32);
  // Twelve zero bytes make room for three masks after the info header. The pixel offset at 10
  // becomes 66 and the compression at 30 becomes 3, the bit-field value.
  file.insert(file.begin() + 54, 12, 0);
  Put(file, 10, 66, 4);
  Put(file, 30, 3, 4);
  Put(file, 54, red, 4);
  Put(file, 58, green, 4);
  Put(file, 62, blue, 4);
  return file;
}

// The sample flipped into a top-down file: negative height, rows stored top first.
File TopDown(Bitmap::Format format) {
  File file = Sample(format);
  const size_t stride = 12;  // three pixels of either size, padded to four bytes
  // Swaps the two 12-byte rows: the first row is saved, the second is copied over it, and the
  // saved row is written after. A height of -2 then marks the file as top-down.
  std::vector<uint8_t> first(file.begin() + 54, file.begin() + 54 + static_cast<long>(stride));
  std::copy(file.begin() + 54 + static_cast<long>(stride), file.begin() + 54 + 2 * static_cast<long>(stride),
            file.begin() + 54);
  std::copy(first.begin(), first.end(), file.begin() + 54 + static_cast<long>(stride));
  Put(file, 22, static_cast<uint32_t>(-2), 4);
  return file;
}

TEST(BitmapTest, ReadsWhatItWritesInEveryLayoutItAccepts) {
  const Bitmap expected24 = *Bitmap::FromBmp(Sample(Bitmap::Format::Bits24));
  const Bitmap expected32 = *Bitmap::FromBmp(Sample(Bitmap::Format::Bits32));
  EXPECT_EQ(expected24.Width(), 3);
  EXPECT_EQ(expected24.Pixel(2, 1), 0xFF000000u | 0x102030u * 6);
  EXPECT_EQ(expected24.PixelFormat(), Bitmap::Format::Bits24);
  struct Layout {
    const char* name;
    File file;
    // A reference, so every layout compares against one of the pictures decoded above, which
    // outlive the vector.
    const Bitmap& expected;
  };
  const std::vector<Layout> layouts{
      {"top-down 24-bit", TopDown(Bitmap::Format::Bits24), expected24},
      {"top-down 32-bit", TopDown(Bitmap::Format::Bits32), expected32},
      {"32-bit with the usual bit fields", WithMasks(0x00FF0000u, 0x0000FF00u, 0x000000FFu), expected32},
  };
  for (const Layout& layout : layouts) {
    const std::optional<Bitmap> read = Bitmap::FromBmp(layout.file);
    ASSERT_TRUE(read) << layout.name;
    EXPECT_EQ(*read, layout.expected) << layout.name;
  }
}

TEST(BitmapTest, MalformedFilesAreRefused) {
  struct Malformed {
    const char* name;
    std::function<File()> make;
  };
  // Builds a case that rewrites one header field of a fresh sample. The fields are 10 pixel
  // offset, 14 info-header size, 18 width, 22 height, 26 planes, 28 bits per pixel and 30
  // compression.
  auto changed = [](Bitmap::Format format, size_t at, uint32_t value, int bytes) {
    return [=] {
      File file = Sample(format);
      Put(file, at, value, bytes);
      return file;
    };
  };
  constexpr auto k24 = Bitmap::Format::Bits24;
  constexpr auto k32 = Bitmap::Format::Bits32;
  const std::vector<Malformed> cases{
      {"last row one byte short", [] { File f = Sample(k24); f.pop_back(); return f; }},
      {"top-down, last row one byte short", [] { File f = TopDown(k32); f.pop_back(); return f; }},
      {"header only", [] { File f = Sample(k24); f.resize(54); return f; }},
      {"shorter than the headers", [] { File f = Sample(k24); f.resize(40); return f; }},
      {"not a BMP", changed(k24, 0, 'X', 1)},
      {"zero width", changed(k24, 18, 0, 4)},
      {"negative width", changed(k24, 18, static_cast<uint32_t>(-3), 4)},
      {"huge width", changed(k24, 18, 65536, 4)},
      {"zero height", changed(k24, 22, 0, 4)},
      {"huge height", changed(k24, 22, 65536, 4)},
      {"huge top-down height", changed(k24, 22, static_cast<uint32_t>(-65536), 4)},
      {"most negative height", changed(k24, 22, 0x80000000u, 4)},
      {"no plane", changed(k24, 26, 0, 2)},
      {"two planes", changed(k24, 26, 2, 2)},
      {"16 bits per pixel", changed(k24, 28, 16, 2)},
      {"run-length compressed", changed(k24, 30, 1, 4)},
      {"bit fields on a 24-bit picture", changed(k24, 30, 3, 4)},
      {"core header", changed(k24, 14, 12, 4)},
      {"pixels start inside the header", changed(k24, 10, 30, 4)},
      {"pixels start past the end", changed(k24, 10, 1000, 4)},
      {"pixels start at the most distant offset", changed(k24, 10, 0xFFFFFFFFu, 4)},
      {"header longer than the file", changed(k24, 14, 0xFFFFFFF0u, 4)},
      {"bit fields with red and blue swapped", [] { return WithMasks(0x000000FFu, 0x0000FF00u, 0x00FF0000u); }},
      {"bit fields of 16-bit colour", [] { return WithMasks(0xF800u, 0x07E0u, 0x001Fu); }},
      {"bit fields without their masks", [] { File f = Sample(k32); Put(f, 30, 3, 4); f.resize(60); return f; }},
      {"bit fields whose pixels overlap the masks", [] {
         File f = WithMasks(0x00FF0000u, 0x0000FF00u, 0x000000FFu);
         // A pixel offset of 54 points at the masks themselves, so the mask bytes would double as
         // pixels.
         Put(f, 10, 54, 4);
         return f;
       }},
      // Stride times height wraps to a small number in 32 bits: 262140 * 16385 = 2^32 + 196604.
      {"sizes whose product wraps in 32 bits", [] {
         File f = Sample(k32);
         Put(f, 18, 65535, 4);
         Put(f, 22, 16385, 4);
         // The file is long enough only if the pixel size is taken modulo 2^32.
         f.resize(54 + 196604 + 16);
         return f;
       }},
  };
  for (const Malformed& c : cases) {
    const File file = c.make();
    std::optional<Bitmap> read;
    // Both entry points must refuse every case: FromBmp without throwing, and FromBmpView with an
    // empty result.
    EXPECT_NO_THROW(read = Bitmap::FromBmp(file)) << c.name;
    EXPECT_FALSE(read) << c.name;
    EXPECT_FALSE(Bitmap::FromBmpView(file)) << c.name << " (view)";
  }
}

// Random damage to valid files: the reader either refuses a file or returns a picture of the
// size its header gives, and never reads outside the file (which the sanitizer trees check).
// The seed is printed on failure; PONTIRO_FUZZ builds the same reader for libFuzzer.
TEST(BitmapTest, RandomlyDamagedFilesAreReadOrRefusedSafely) {
  // A new seed each run. It appears in every failure message, so fixing it here replays a failing
  // round.
  const uint32_t seed = std::random_device{}();
  std::mt19937 random(seed);
  const std::vector<File> samples{Sample(Bitmap::Format::Bits24), Sample(Bitmap::Format::Bits32),
                                  TopDown(Bitmap::Format::Bits24),
                                  WithMasks(0x00FF0000u, 0x0000FF00u, 0x000000FFu)};
  // The header fields that steer the reader, where damage matters most.
  const std::vector<size_t> fields{2, 10, 14, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 30, 54, 58, 62};
  for (int round = 0; round < 20000; ++round) {
    File file = samples[random() % samples.size()];
    // Each round applies one to four damages: a random byte, a steering header byte, truncation to
    // any length, or up to 15 inserted 0xFF bytes.
    const int damages = 1 + static_cast<int>(random() % 4);
    for (int d = 0; d < damages; ++d) {
      switch (random() % 4) {
        case 0: file[random() % file.size()] = static_cast<uint8_t>(random()); break;
        case 1: file[fields[random() % fields.size()] % file.size()] = static_cast<uint8_t>(random()); break;
        case 2: file.resize(random() % (file.size() + 1)); break;
        default: file.insert(file.begin() + static_cast<long>(random() % (file.size() + 1)), random() % 16, 0xFF); break;
      }
      // An emptied file gets one byte back, so the next modulo by file.size() never divides by
      // zero.
      if (file.empty()) file.push_back('B');
    }
    std::optional<Bitmap> read;
    ASSERT_NO_THROW(read = Bitmap::FromBmp(file)) << "seed " << seed << ", round " << round;
    if (!read) continue;
    // Reading bytes 18 to 25 relies on an accepted file holding its whole header. A negative
    // top-down height must come back as its magnitude.
    const int32_t width = static_cast<int32_t>(file[18] | file[19] << 8 | file[20] << 16 | uint32_t{file[21]} << 24);
    const int32_t height = static_cast<int32_t>(file[22] | file[23] << 8 | file[24] << 16 | uint32_t{file[25]} << 24);
    ASSERT_EQ(read->Width(), width) << "seed " << seed << ", round " << round;
    ASSERT_EQ(read->Height(), height < 0 ? -height : height) << "seed " << seed << ", round " << round;
    // A view of the same bytes decodes to the same picture, inside the file too.
    const std::optional<Bitmap> view = Bitmap::FromBmpView(file);
    ASSERT_TRUE(view) << "seed " << seed << ", round " << round;
    // The view must stay undecoded until a pixel is read, then compare equal to FromBmp's picture.
    ASSERT_FALSE(view->IsDecoded());
    ASSERT_EQ(*view, *read) << "seed " << seed << ", round " << round;
  }
}

// Every layout the reader accepts: the view has the file's size and format before it decodes,
// decodes on the first pixel read to exactly what FromBmp gives, and a copy stays a view.
TEST(BitmapTest, FileViewsDecodeOnFirstReadToWhatTheReaderGives) {
  const std::vector<std::pair<const char*, File>> files{
      {"bottom-up 24-bit", Sample(Bitmap::Format::Bits24)},
      {"bottom-up 32-bit", Sample(Bitmap::Format::Bits32)},
      {"top-down 24-bit", TopDown(Bitmap::Format::Bits24)},
      {"top-down 32-bit", TopDown(Bitmap::Format::Bits32)},
      {"32-bit with the usual bit fields", WithMasks(0x00FF0000u, 0x0000FF00u, 0x000000FFu)},
  };
  using Read = std::function<uint32_t(const Bitmap&)>;
  const std::vector<std::pair<const char*, Read>> firstReads{
      {"Pixel", [](const Bitmap& b) { return b.Pixel(2, 1); }},
      {"Row", [](const Bitmap& b) { return b.Row(1)[2]; }},
      {"TransparentColor", [](const Bitmap& b) { return b.TransparentColor(); }},
  };
  for (const auto& [name, file] : files) {
    const Bitmap expected = *Bitmap::FromBmp(file);
    for (const auto& [readName, read] : firstReads) {
      // A fresh view for each accessor, so each one is tried as the read that triggers decoding.
      const Bitmap view = *Bitmap::FromBmpView(file);
      EXPECT_EQ(view.Width(), 3) << name;
      EXPECT_EQ(view.Height(), 2) << name;
      EXPECT_EQ(view.PixelFormat(), expected.PixelFormat()) << name;
      EXPECT_FALSE(view.IsDecoded()) << name;
      // Copied before the first read, so the copy must still be undecoded after the view decodes.
      const Bitmap copy = view;
      EXPECT_EQ(read(view), read(expected)) << name << ", " << readName;
      EXPECT_TRUE(view.IsDecoded()) << name << ", " << readName;
      EXPECT_FALSE(copy.IsDecoded()) << name << ", " << readName;
      for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(view.Pixel(x, y), expected.Pixel(x, y)) << name << " " << x << "," << y;
      }
      EXPECT_EQ(copy, expected) << name;
    }
  }
}

// Writing to a view makes the pixels the picture's own: other views of the file keep showing it
// as it is, and the changed picture compares and copies as any other.
TEST(BitmapTest, AChangedViewOwnsItsPixelsAndLeavesTheFileAlone) {
  const File file = Sample(Bitmap::Format::Bits24);
  const Bitmap original = *Bitmap::FromBmp(file);
  struct Change {
    const char* name;
    std::function<void(Bitmap&)> apply;
  };
  const std::vector<Change> changes{
      {"SetPixel", [](Bitmap& b) { b.SetPixel(1, 1, 0xFF123456u); }},
      {"writable Row", [](Bitmap& b) { b.Row(1)[1] = 0xFF123456u; }},
      {"SetSize", [](Bitmap& b) { b.SetSize(4, 2, 0xFF123456u); }},
  };
  for (const Change& change : changes) {
    Bitmap changed = *Bitmap::FromBmpView(file);
    // Copied before the change, so the sibling shares the undecoded file view and must not see the
    // change.
    const Bitmap sibling = changed;
    change.apply(changed);
    EXPECT_TRUE(changed.IsDecoded()) << change.name;
    // Pixel (0, 0) is untouched by every change, including SetSize's growth to 4 by 2. So it shows
    // the file's pixels were decoded into the picture before the change.
    EXPECT_EQ(changed.Pixel(0, 0), original.Pixel(0, 0)) << change.name;
    EXPECT_NE(changed, original) << change.name;
    EXPECT_EQ(sibling, original) << change.name;
    EXPECT_EQ(*Bitmap::FromBmpView(file), original) << change.name;
    const Bitmap copy = changed;
    EXPECT_TRUE(copy.IsDecoded()) << change.name;
    EXPECT_EQ(copy, changed) << change.name;
  }
  // Neither format nor transparent colour touch the pixels.
  Bitmap view = *Bitmap::FromBmpView(file);
  view.SetPixelFormat(Bitmap::Format::Bits32);
  view.SetTransparentColor(RgbColor(1, 2, 3));
  EXPECT_FALSE(view.IsDecoded());
  EXPECT_EQ(view.TransparentColor(), RgbColor(1, 2, 3));
}

TEST(BitmapTest, AssigningAViewTellsTheListenerAndCopiesNeverTakeIt) {
  const File file = Sample(Bitmap::Format::Bits24);
  const Bitmap view = *Bitmap::FromBmpView(file);
  Bitmap target;
  std::vector<std::pair<int, int>> sizes;
  target.SetOnChange([&](Bitmap& changed) { sizes.emplace_back(changed.Width(), changed.Height()); });
  // Assign takes the view without decoding it and fires the listener once with its size of 3 by 2.
  target.Assign(&view);
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{3, 2}}));
  EXPECT_FALSE(target.IsDecoded());
  EXPECT_EQ(target, *Bitmap::FromBmp(file));
  const Bitmap copy = target;
  EXPECT_FALSE(copy.OnChange());
  // Assigning null empties the target and fires the listener a second time.
  target.Assign(nullptr);
  EXPECT_EQ(sizes.size(), 2u);
  EXPECT_TRUE(target.IsEmpty());
}

}  // namespace
}  // namespace pontiro
