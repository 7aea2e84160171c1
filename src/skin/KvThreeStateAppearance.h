#pragma once
// Three consecutive state pictures of a control, from a base index: normal, focused (also the
// hover look), disabled.
#include <string>

#include "skin/KvCtrlAppearance.h"

namespace pontiro {

class KvThreeStateAppearance : public KvCtrlAppearance {
 public:
  using KvCtrlAppearance::KvCtrlAppearance;

  const Bitmap& NormalBmp() const { return Get(0); }
  const Bitmap& FocusedBmp() const { return Get(1); }
  const Bitmap& DisabledBmp() const { return Get(2); }
  void SetNormalBmp(const Bitmap& bitmap) { Set(bitmap, 0); }
  void SetFocusedBmp(const Bitmap& bitmap) { Set(bitmap, 1); }
  void SetDisabledBmp(const Bitmap& bitmap) { Set(bitmap, 2); }

  // Copies normal, focused, disabled, in that order.
  void Assign(const KvThreeStateAppearance& other) { CopyFrom(other, 3); }
  bool Load(const FileSystem& files, const SystemText& text, const std::string& folder, const std::string& normal, const std::string& focused,
            const std::string& disabled) {
    return LoadStates(files, text, folder, {&normal, &focused, &disabled});
  }
};

}  // namespace pontiro
