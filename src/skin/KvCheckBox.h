#pragma once
// The skinned check box: unchecked, checked or grayed, each drawn in four looks (twelve
// pictures). A click or Space moves it on; an empty look falls back to its group's raised
// picture, and an empty raised picture to the unchecked one.
#include <string>

#include "skin/KvChkBoxAppearance.h"
#include "skin/KvCustomControl.h"

namespace pontiro {

enum KvCheckState { cbUnchecked = 0, cbChecked = 1, cbGrayed = 2 };

class KvCheckBox : public KvCustomControl {
 public:
  explicit KvCheckBox(Control* parent);

  KvCheckState State() const { return m_state; }
  void SetState(KvCheckState state);
  bool AllowGrayed() const { return m_allowGrayed; }
  void SetAllowGrayed(bool allowGrayed) { m_allowGrayed = allowGrayed; }
  bool GetChecked() const override { return m_state == cbChecked; }
  void SetChecked(bool checked) override { SetState(checked ? cbChecked : cbUnchecked); }
  KvChkBoxAppearance& Appearance() { return m_appearance; }
  void SetAppearance(const KvChkBoxAppearance& appearance) { m_appearance.Assign(appearance); }

  void ShowRaised() override { ShowChkboxBmp(0); }
  void ShowSunken() override { ShowChkboxBmp(1); }
  void ShowFocused() override { ShowChkboxBmp(2); }
  void ShowDisabled() override { ShowChkboxBmp(3); }
  // Shows `look` (0 raised, 1 sunken, 2 focused, 3 disabled) in the group of the check state.
  void ShowChkboxBmp(int look);
  int Substitute(int index) override { return index % 4 == 0 ? 0 : index - index % 4; }
  void Click() override;
  void KeyPress(char& key) override;

  bool LoadChecked(const FileSystem& files, const SystemText& text, const std::string& folder, const std::string& raised,
                   const std::string& sunken, const std::string& focused, const std::string& disabled) {
    return m_appearance.Check().Load(files, text, folder, raised, sunken, focused, disabled);
  }
  bool LoadUnchecked(const FileSystem& files, const SystemText& text, const std::string& folder, const std::string& raised,
                     const std::string& sunken, const std::string& focused, const std::string& disabled) {
    return m_appearance.Uncheck().Load(files, text, folder, raised, sunken, focused, disabled);
  }
  bool LoadGrayed(const FileSystem& files, const SystemText& text, const std::string& folder, const std::string& raised,
                  const std::string& sunken, const std::string& focused, const std::string& disabled) {
    return m_appearance.Gray().Load(files, text, folder, raised, sunken, focused, disabled);
  }

 protected:
  void BitmapChanged(Bitmap& changed) override;

 private:
  KvCheckState m_state = cbUnchecked;
  KvChkBoxAppearance m_appearance;
  bool m_allowGrayed = false;
};

}  // namespace pontiro
