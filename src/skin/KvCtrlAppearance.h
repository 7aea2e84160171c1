#pragma once
// Groups of a control's state pictures as named properties; stored forms keep each picture as
// a 32-bit length followed by a complete BMP file.
#include <cstdint>
#include <optional>
#include <span>

#include "ui/Bitmap.h"

namespace pontiro {

class KvCustomControl;

class KvCtrlAppearance {
 public:
  explicit KvCtrlAppearance(KvCustomControl& control) : m_control(control) {}
  virtual ~KvCtrlAppearance() = default;
  KvCtrlAppearance(const KvCtrlAppearance&) = delete;
  KvCtrlAppearance& operator=(const KvCtrlAppearance&) = delete;

  KvCustomControl& Control() const { return m_control; }

  // A stored picture: 32-bit little-endian length, then the BMP file. None when malformed.
  static std::optional<Bitmap> ReadStoredPicture(std::span<const uint8_t> data);
  static std::vector<uint8_t> WriteStoredPicture(const Bitmap& picture);

 private:
  KvCustomControl& m_control;
};

}  // namespace pontiro
