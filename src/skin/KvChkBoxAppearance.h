#pragma once
// The check box's three picture groups: unchecked (states 0-3), checked (4-7), grayed (8-11),
// each raised, sunken, focused, disabled.
#include "skin/KvFourStateAppearance.h"

namespace pontiro {

class KvChkBoxAppearance {
 public:
  explicit KvChkBoxAppearance(KvCustomControl& control) : m_uncheck(control, 0), m_check(control, 4), m_gray(control, 8) {}
  KvChkBoxAppearance(const KvChkBoxAppearance&) = delete;
  KvChkBoxAppearance& operator=(const KvChkBoxAppearance&) = delete;

  KvFourStateAppearance& Check() { return m_check; }
  KvFourStateAppearance& Uncheck() { return m_uncheck; }
  KvFourStateAppearance& Gray() { return m_gray; }
  void SetCheck(const KvFourStateAppearance& group) { m_check.Assign(group); }
  void SetUncheck(const KvFourStateAppearance& group) { m_uncheck.Assign(group); }
  void SetGray(const KvFourStateAppearance& group) { m_gray.Assign(group); }
  // Copies unchecked, then checked, then grayed.
  void Assign(const KvChkBoxAppearance& other) {
    m_uncheck.Assign(other.m_uncheck);
    m_check.Assign(other.m_check);
    m_gray.Assign(other.m_gray);
  }

 private:
  KvFourStateAppearance m_uncheck;
  KvFourStateAppearance m_check;
  KvFourStateAppearance m_gray;
};

}  // namespace pontiro
