#pragma once
// Four consecutive state pictures of a control, from a base index: raised, sunken, focused,
// disabled.
#include <stdexcept>
#include <string>

#include "os/FileSystem.h"
#include "skin/KvCtrlAppearance.h"

namespace pontiro {

// The platform's picture-loading error: a picture file that cannot be read.
class PictureLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KvFourStateAppearance : public KvCtrlAppearance {
 public:
  KvFourStateAppearance(KvCustomControl& control, int base) : KvCtrlAppearance(control), m_base(base) {}

  int Base() const { return m_base; }
  const Bitmap& RaisedBmp() const { return Get(0); }
  const Bitmap& SunkenBmp() const { return Get(1); }
  const Bitmap& FocusedBmp() const { return Get(2); }
  const Bitmap& DisabledBmp() const { return Get(3); }
  void SetRaisedBmp(const Bitmap& bitmap) { Set(bitmap, 0); }
  void SetSunkenBmp(const Bitmap& bitmap) { Set(bitmap, 1); }
  void SetFocusedBmp(const Bitmap& bitmap) { Set(bitmap, 2); }
  void SetDisabledBmp(const Bitmap& bitmap) { Set(bitmap, 3); }

  // Copies the other appearance's four pictures, raised first.
  void Assign(const KvFourStateAppearance& other);
  // Reads every named file first; only when all could be read do the pictures change. An empty
  // name keeps its state's picture. An empty folder throws std::out_of_range ("Range check
  // error"), an unreadable file PictureLoadError.
  bool Load(const FileSystem& files, const std::string& folder, const std::string& raised, const std::string& sunken,
            const std::string& focused, const std::string& disabled);

 private:
  const Bitmap& Get(int position) const;
  void Set(const Bitmap& bitmap, int position);

  int m_base;
};

}  // namespace pontiro
