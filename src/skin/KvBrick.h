#pragma once
// A skinned picture that can take the focus but is never pressed: normal, focused (also the
// hover look) and disabled pictures. It hears double clicks as such.
#include <string>

#include "skin/KvCustomControl.h"
#include "skin/KvThreeStateAppearance.h"

namespace pontiro {

class KvBrick : public KvCustomControl {
 public:
  explicit KvBrick(Control* parent);

  KvThreeStateAppearance& Appearance() { return m_appearance; }
  void SetAppearance(const KvThreeStateAppearance& appearance) { m_appearance.Assign(appearance); }

  void ShowRaised() override { ShowBitmap(0); }
  void ShowFocused() override { ShowBitmap(1); }
  void ShowDisabled() override { ShowBitmap(2); }
  bool WantsDoubleClicks() const override { return true; }

  bool LoadBitmapA(const FileSystem& files, const SystemText& text, const std::string& folder, const std::string& normal,
                   const std::string& focused, const std::string& disabled) {
    return m_appearance.Load(files, text, folder, normal, focused, disabled);
  }

 private:
  KvThreeStateAppearance m_appearance;
};

}  // namespace pontiro
