#pragma once
// Groups of a control's state pictures as named properties: consecutive states from a base
// index. Stored forms keep each picture as a 32-bit length followed by a complete BMP file.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "os/FileSystem.h"
#include "os/SystemText.h"
#include "ui/Bitmap.h"

namespace pontiro {

class KvCustomControl;

// The platform's picture-loading error: a picture file that cannot be read.
class PictureLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KvCtrlAppearance {
 public:
  KvCtrlAppearance(KvCustomControl& control, int base) : m_control(control), m_base(base) {}
  virtual ~KvCtrlAppearance() = default;
  KvCtrlAppearance(const KvCtrlAppearance&) = delete;
  KvCtrlAppearance& operator=(const KvCtrlAppearance&) = delete;

  KvCustomControl& Control() const { return m_control; }
  int Base() const { return m_base; }

  // A stored picture: 32-bit little-endian length, then the BMP file. None when malformed.
  static std::optional<Bitmap> ReadStoredPicture(std::span<const uint8_t> data);
  static std::vector<uint8_t> WriteStoredPicture(const Bitmap& picture);

 protected:
  const Bitmap& Get(int position) const;
  void Set(const Bitmap& bitmap, int position);
  // Copies the other appearance's first `count` pictures into this one's, in order.
  void CopyFrom(const KvCtrlAppearance& other, int count);
  // Loads one file per state from `base`, in order. Reads every named file first; only when
  // all could be read do the pictures change. An empty name keeps its state's picture. An empty
  // folder throws std::out_of_range ("Range check error"), an unreadable file PictureLoadError.
  bool LoadStates(const FileSystem& files, const SystemText& text, const std::string& folder, std::initializer_list<const std::string*> names);

 private:
  KvCustomControl& m_control;
  int m_base;
};

}  // namespace pontiro
