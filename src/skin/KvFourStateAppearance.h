#pragma once
// Four consecutive state pictures of a control, from a base index: raised, sunken, focused,
// disabled.
#include <string>

#include "skin/KvCtrlAppearance.h"

namespace pontiro {

class KvFourStateAppearance : public KvCtrlAppearance {
 public:
  using KvCtrlAppearance::KvCtrlAppearance;

  const Bitmap& RaisedBmp() const { return Get(0); }
  const Bitmap& SunkenBmp() const { return Get(1); }
  const Bitmap& FocusedBmp() const { return Get(2); }
  const Bitmap& DisabledBmp() const { return Get(3); }
  void SetRaisedBmp(const Bitmap& bitmap) { Set(bitmap, 0); }
  void SetSunkenBmp(const Bitmap& bitmap) { Set(bitmap, 1); }
  void SetFocusedBmp(const Bitmap& bitmap) { Set(bitmap, 2); }
  void SetDisabledBmp(const Bitmap& bitmap) { Set(bitmap, 3); }

  // Copies the other appearance's four pictures, raised first.
  void Assign(const KvFourStateAppearance& other) { CopyFrom(other, 4); }
  bool Load(const FileSystem& files, const SystemText& text, const std::string& folder, const std::string& raised, const std::string& sunken,
            const std::string& focused, const std::string& disabled) {
    return LoadStates(files, text, folder, {&raised, &sunken, &focused, &disabled});
  }
};

}  // namespace pontiro
