#pragma once
// A picture of 32-bit pixels (blue, green, red, fourth byte in memory), stored top row first. It
// remembers whether it is a 24-bit or a 32-bit picture, which decides the BMP files it writes,
// and tells an optional listener when its picture changes. A picture read from a file view keeps
// the view and decodes its pixels when they are first read, so that pictures nobody looks at
// cost no memory; like every picture it belongs to one thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "ui/Color.h"

namespace pontiro {

class Bitmap {
 public:
  enum class Format { Bits24, Bits32 };

  Bitmap() = default;
  Bitmap(int width, int height, Format format = Format::Bits32, uint32_t fill = 0xFF000000u);
  // Copies take the picture, never the listener.
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
  Format PixelFormat() const { return m_format; }
  void SetPixelFormat(Format format) { m_format = format; }

  // Reading decodes a file view's pixels; writing also lets the view go, as the pixels are then
  // the picture's own.
  uint32_t Pixel(int x, int y) const { return Pixels()[Index(x, y)]; }
  void SetPixel(int x, int y, uint32_t pixel) { OwnPixels()[Index(x, y)] = pixel; }
  Color ColorAt(int x, int y) const { return ColorOfPixel(Pixel(x, y)); }
  const uint32_t* Row(int y) const { return Pixels() + Index(0, y); }
  uint32_t* Row(int y) { return OwnPixels() + Index(0, y); }
  bool operator==(const Bitmap& other) const;

  // False while a picture read from a file view holds no decoded pixels.
  bool IsDecoded() const { return m_file.empty() || !m_pixels.empty(); }
  // Shares a not yet decoded picture's file view at its size: this picture then shows the same
  // pixels without holding a second decoded copy. Format, transparent colour and listener stay.
  void ShareFileOf(const Bitmap& undecoded);

  // Changes the size; pixels that stay keep their value, new ones take `fill`.
  void SetSize(int width, int height, uint32_t fill = 0xFF000000u);

  // The colour that counts as transparent: the one set explicitly, else the bottom-left pixel's.
  Color TransparentColor() const;
  void SetTransparentColor(std::optional<Color> color) { m_transparentColor = color; }

  // Copies another picture (or clears this one) and tells the listener.
  void Assign(const Bitmap* other);
  void Changed();
  void SetOnChange(std::function<void(Bitmap&)> onChange) { m_onChange = std::move(onChange); }
  const std::function<void(Bitmap&)>& OnChange() const { return m_onChange; }

  // BMP files: reads uncompressed 24- and 32-bit pictures, bottom-up or top-down; none otherwise.
  static std::optional<Bitmap> FromBmp(std::span<const uint8_t> file);
  // The same picture with the same checks, decoded when its pixels are first read. The file's
  // bytes must outlive the picture and every copy of it (resources, compiled-in data); copies
  // share the view and decode on their own.
  static std::optional<Bitmap> FromBmpView(std::span<const uint8_t> file);
  // Writes a bottom-up BMP file with this picture's bit count.
  std::vector<uint8_t> ToBmp() const;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_width + x; }
  const uint32_t* Pixels() const {
    if (!IsDecoded()) Decode();
    return m_pixels.data();
  }
  uint32_t* OwnPixels();
  void Decode() const;

  int m_width = 0;
  int m_height = 0;
  Format m_format = Format::Bits32;
  // The BMP file this picture still stands for; empty once its pixels are its own.
  std::span<const uint8_t> m_file;
  mutable std::vector<uint32_t> m_pixels;
  std::optional<Color> m_transparentColor;
  std::function<void(Bitmap&)> m_onChange;
};

}  // namespace pontiro
