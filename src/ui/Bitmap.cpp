/*
 * Reads and writes uncompressed 24- and 32-bit BMP files, and holds Bitmap's copying, resizing and
 * comparison. ReadBmpLayout checks a file and finds its rows. FromBmpView keeps only the checked
 * span, and Decode runs the same check again to fill m_pixels when they are first read. OwnPixels
 * turns a view into owned pixels before any write, dropping the span once the pixels may differ
 * from the file. ToBmp goes the other way, bottom-up with a plain 40-byte info header.
 */
#include "ui/Bitmap.h"

#include <algorithm>
#include <cstring>

#include "ui/Assertion.h"

namespace pontiro {
namespace {

// Builds the value from the highest byte down, so the bytes {0x36, 0x00} read as 54; the caller
// keeps at + bytes inside data.
uint32_t ReadLe(std::span<const uint8_t> data, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | data[at + i];
  return value;
}

// Lowest byte first: 40 in 4 bytes appends 40, 0, 0, 0.
void WriteLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
// Compression code for BI_BITFIELDS.
constexpr uint32_t kBitFields = 3;

// Where a BMP file keeps its pixels, after every check the reader makes; none for a file it
// refuses.
struct BmpLayout {
  int width;
  int height;
  uint32_t bits;
  bool topDown;
  size_t dataOffset;
  // Bytes per file row, padded to a multiple of 4.
  size_t stride;
};

std::optional<BmpLayout> ReadBmpLayout(std::span<const uint8_t> file) {
  // At least 54 bytes, so every fixed-offset read below, up to offset 33, stays inside the file.
  if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  const uint32_t dataOffset = ReadLe(file, 10, 4);
  const uint32_t headerSize = ReadLe(file, 14, 4);
  const int32_t width = static_cast<int32_t>(ReadLe(file, 18, 4));
  const int32_t rawHeight = static_cast<int32_t>(ReadLe(file, 22, 4));
  const uint32_t planes = ReadLe(file, 26, 2);
  const uint32_t bits = ReadLe(file, 28, 2);
  const uint32_t compression = ReadLe(file, 30, 4);
  // Longer info headers are accepted; their extra fields are skipped through dataOffset.
  if (headerSize < kInfoHeaderSize || planes != 1 || (bits != 24 && bits != 32)) return std::nullopt;
  // Sizes in 64 bits: on the 32-bit build a product of two header fields can wrap past the
  // size check.
  uint64_t headersEnd = uint64_t{kFileHeaderSize} + headerSize;
  if (compression == kBitFields && bits == 32) {
    // BI_BITFIELDS with the usual masks is how some tools write 32-bit files; other masks
    // would need a conversion we do not do. The masks follow a plain info header and sit at
    // the same place inside the longer ones.
    const size_t masksEnd = kFileHeaderSize + kInfoHeaderSize + 12;
    if (file.size() < masksEnd || ReadLe(file, 54, 4) != 0x00FF0000u || ReadLe(file, 58, 4) != 0x0000FF00u ||
        ReadLe(file, 62, 4) != 0x000000FFu) {
      return std::nullopt;
    }
    headersEnd = std::max<uint64_t>(headersEnd, masksEnd);
  } else if (compression != 0) {
    return std::nullopt;
  }
  const bool topDown = rawHeight < 0;
  // Negated in 64 bits, so INT32_MIN does not overflow; it then fails the limit below.
  const int64_t height = topDown ? -int64_t{rawHeight} : rawHeight;
  if (width <= 0 || width > 65535 || height == 0 || height > 65535) return std::nullopt;
  // Width 3 at 24 bits: 9 bytes, rounded up to 12.
  const uint64_t stride = (uint64_t{static_cast<uint32_t>(width)} * bits / 8 + 3) & ~uint64_t{3};
  const uint64_t imageSize = stride * static_cast<uint64_t>(height);
  // dataOffset is checked against the size before the subtraction, so the unsigned difference
  // cannot wrap.
  if (dataOffset < headersEnd || dataOffset > file.size() || file.size() - dataOffset < imageSize) return std::nullopt;
  return BmpLayout{width, static_cast<int>(height), bits, topDown, dataOffset, static_cast<size_t>(stride)};
}

}  // namespace

// Negative sizes become 0, giving an empty picture with no pixels.
Bitmap::Bitmap(int width, int height, Format format, uint32_t fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_format(format),
      m_pixels(static_cast<size_t>(m_width) * m_height, fill) {}

// A copy of a file view is a view too: it decodes only if it is read itself.
Bitmap::Bitmap(const Bitmap& other)
    : m_width(other.m_width), m_height(other.m_height), m_format(other.m_format), m_file(other.m_file),
      m_pixels(other.m_file.empty() ? other.m_pixels : std::vector<uint32_t>()),
      m_transparentColor(other.m_transparentColor) {}

// Like the copy constructor: a view's copy holds no decoded pixels and decodes on its own, and the
// listener stays this picture's.
Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this == &other) return *this;
  m_width = other.m_width;
  m_height = other.m_height;
  m_format = other.m_format;
  m_file = other.m_file;
  m_pixels = other.m_file.empty() ? other.m_pixels : std::vector<uint32_t>();
  m_transparentColor = other.m_transparentColor;
  return *this;
}

void Bitmap::SetSize(int width, int height, uint32_t fill) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == m_width && height == m_height) return;
  // Makes the pixels owned and decoded first, so Row(y) reads real pixels and the view is dropped.
  // For example, 4x2 to 2x3 keeps the first 2 pixels of rows 0 and 1 and fills row 2.
  OwnPixels();
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, fill);
  for (int y = 0; y < std::min(height, m_height); ++y) {
    std::copy_n(Row(y), std::min(width, m_width), pixels.data() + static_cast<size_t>(y) * width);
  }
  m_pixels = std::move(pixels);
  m_width = width;
  m_height = height;
}

Color Bitmap::TransparentColor() const {
  if (m_transparentColor) return *m_transparentColor;
  if (IsEmpty()) return 0;
  // Rows are stored top first, so row m_height - 1 is the bottom one.
  return ColorAt(0, m_height - 1);
}

// Null resets to an empty default picture; operator= leaves m_onChange alone, so the listener
// survives either way.
void Bitmap::Assign(const Bitmap* other) {
  if (other) {
    *this = *other;
  } else {
    *this = Bitmap();
  }
  Changed();
}

void Bitmap::Changed() {
  if (m_onChange) m_onChange(*this);
}

std::optional<Bitmap> Bitmap::FromBmp(std::span<const uint8_t> file) {
  std::optional<Bitmap> bitmap = FromBmpView(file);
  // The caller's bytes may go right after: the pixels become the picture's own.
  if (bitmap) bitmap->OwnPixels();
  return bitmap;
}

std::optional<Bitmap> Bitmap::FromBmpView(std::span<const uint8_t> file) {
  const std::optional<BmpLayout> layout = ReadBmpLayout(file);
  if (!layout) return std::nullopt;
  Bitmap bitmap;
  bitmap.m_width = layout->width;
  bitmap.m_height = layout->height;
  bitmap.m_format = layout->bits == 24 ? Format::Bits24 : Format::Bits32;
  bitmap.m_file = file;
  return bitmap;
}

// Const because it only fills the mutable m_pixels cache.
void Bitmap::Decode() const {
  // The view passed these checks when the picture was made from it.
  const BmpLayout layout = *ReadBmpLayout(m_file);
  m_pixels.resize(static_cast<size_t>(m_width) * m_height);
  for (int y = 0; y < m_height; ++y) {
    // Bottom-up files keep the picture's top row last.
    const size_t fileRow = layout.topDown ? y : static_cast<size_t>(m_height - 1 - y);
    const uint8_t* src = m_file.data() + layout.dataOffset + fileRow * layout.stride;
    uint32_t* dst = m_pixels.data() + Index(0, y);
    for (int x = 0; x < m_width; ++x) {
      if (layout.bits == 24) {
        // Bytes come blue, green, red; 24-bit pixels get a fourth byte of 0xFF, and 32-bit ones
        // keep the file's.
        dst[x] = 0xFF000000u | (uint32_t{src[2]} << 16) | (uint32_t{src[1]} << 8) | src[0];
        src += 3;
      } else {
        dst[x] = (uint32_t{src[3]} << 24) | (uint32_t{src[2]} << 16) | (uint32_t{src[1]} << 8) | src[0];
        src += 4;
      }
    }
  }
}

uint32_t* Bitmap::OwnPixels() {
  if (!m_file.empty()) {
    if (!IsDecoded()) Decode();
    // With the span empty, IsDecoded is true from now on and Decode never runs again.
    m_file = {};
  }
  return m_pixels.data();
}

void Bitmap::ShareFileOf(const Bitmap& undecoded) {
  // A decoded source may differ from its file, so only an undecoded one may share it.
  KV_ASSERT(!undecoded.IsDecoded());
  m_width = undecoded.m_width;
  m_height = undecoded.m_height;
  m_file = undecoded.m_file;
  // Clearing the pixels makes this picture decode from the shared span when it is next read.
  m_pixels = {};
}

bool Bitmap::operator==(const Bitmap& other) const {
  if (m_width != other.m_width || m_height != other.m_height) return false;
  // Two views of one file are the same picture, decoded or not.
  if (!m_file.empty() && m_file.data() == other.m_file.data() && m_file.size() == other.m_file.size()) return true;
  // Otherwise both are decoded and compared pixel by pixel; the formats are not compared.
  return std::equal(Pixels(), Pixels() + Index(0, m_height), other.Pixels());
}

std::vector<uint8_t> Bitmap::ToBmp() const {
  const int bits = m_format == Format::Bits24 ? 24 : 32;
  const size_t stride = (static_cast<size_t>(m_width) * bits / 8 + 3) & ~size_t{3};
  const size_t imageSize = stride * m_height;
  std::vector<uint8_t> out;
  out.reserve(kFileHeaderSize + kInfoHeaderSize + imageSize);
  out.push_back('B');
  out.push_back('M');
  WriteLe(out, static_cast<uint32_t>(kFileHeaderSize + kInfoHeaderSize + imageSize), 4);
  WriteLe(out, 0, 4);
  WriteLe(out, kFileHeaderSize + kInfoHeaderSize, 4);
  WriteLe(out, kInfoHeaderSize, 4);
  WriteLe(out, static_cast<uint32_t>(m_width), 4);
  // A positive height marks the file as bottom-up.
  WriteLe(out, static_cast<uint32_t>(m_height), 4);
  WriteLe(out, 1, 2);
  WriteLe(out, bits, 2);
  WriteLe(out, 0, 4);
  WriteLe(out, static_cast<uint32_t>(imageSize), 4);
  WriteLe(out, 2835, 4);  // 72 dots per inch
  WriteLe(out, 2835, 4);
  WriteLe(out, 0, 4);
  WriteLe(out, 0, 4);
  for (int y = m_height - 1; y >= 0; --y) {
    const size_t rowStart = out.size();
    for (int x = 0; x < m_width; ++x) {
      // The fourth byte is dropped for 24-bit output.
      const uint32_t p = Pixel(x, y);
      out.push_back(static_cast<uint8_t>(p));
      out.push_back(static_cast<uint8_t>(p >> 8));
      out.push_back(static_cast<uint8_t>(p >> 16));
      if (bits == 32) out.push_back(static_cast<uint8_t>(p >> 24));
    }
    // Pads the row to the stride with zeros.
    out.resize(rowStart + stride, 0);
  }
  return out;
}

}  // namespace pontiro
