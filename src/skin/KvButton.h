/*
 * Declares the skinned push button, which keeps a four-picture appearance and a modal result. A
 * click, including one made with Space, hands that result to the host form before the ordinary
 * click runs.
 */
#pragma once
// A four-picture push button: raised, sunken, focused (also hover), disabled. Space clicks it,
// Enter only shows it pressed.
#include <string>

#include "os/FileSystem.h"
#include "skin/KvCustomControl.h"
#include "skin/KvFourStateAppearance.h"

namespace pontiro {

class KvButton : public KvCustomControl {
 public:
  explicit KvButton(Control* parent);

  KvFourStateAppearance& Appearance() { return m_appearance; }
  void SetAppearance(const KvFourStateAppearance& appearance) { m_appearance.Assign(appearance); }
  // The result a click hands to the host form; it is 0 unless set.
  int ModalResult() const { return m_modalResult; }
  void SetModalResult(int result) { m_modalResult = result; }

  // The picture indices follow the load order of LoadBitmapA: 1 sunken, 2 focused, 3 disabled.
  void ShowSunken() override { ShowBitmap(1); }
  void ShowFocused() override { ShowBitmap(2); }
  void ShowDisabled() override { ShowBitmap(3); }
  void Click() override;
  void KeyPress(char& key) override;

  bool LoadBitmapA(const FileSystem& files, const SystemText& text, const std::string& folder, const std::string& raised,
                   const std::string& sunken, const std::string& focused, const std::string& disabled) {
    return m_appearance.Load(files, text, folder, raised, sunken, focused, disabled);
  }

 private:
  KvFourStateAppearance m_appearance;
  int m_modalResult = 0;
};

}  // namespace pontiro
