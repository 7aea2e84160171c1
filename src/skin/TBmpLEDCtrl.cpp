#include "skin/TBmpLEDCtrl.h"

#include "ui/Assertion.h"
#include "ui/Control.h"
#include "ui/NullTextPainter.h"

namespace pontiro {
TBmpLEDCtrl::TBmpLEDCtrl(Control& host, int stateCount, std::function<void()> repaint)
    : m_host(host), m_repaint(std::move(repaint)) {
  KV_ASSERT(stateCount > 0);
  m_pBitmaps = std::make_unique<std::vector<std::unique_ptr<Bitmap>>>();
  for (int i = 0; i < stateCount; ++i) {
    auto bitmap = std::make_unique<Bitmap>();
    // The holder refreshes when the picture it shows changes.
    bitmap->SetOnChange([this](Bitmap& changed) {
      if (&changed == &Picture(m_state)) Refresh();
    });
    m_pBitmaps->push_back(std::move(bitmap));
  }
  m_painterPtr = std::make_unique<Bitmap>(0, 0, Bitmap::Format::Bits24);
}

int TBmpLEDCtrl::StateCount() const {
  KV_ASSERT(m_pBitmaps);
  return static_cast<int>(m_pBitmaps->size());
}

Bitmap& TBmpLEDCtrl::Picture(int index) {
  KV_ASSERT(m_pBitmaps);
  const std::vector<std::unique_ptr<Bitmap>>& m_bitmaps = *m_pBitmaps;
  KV_ASSERT(index >= 0);
  KV_ASSERT(index < (int) m_bitmaps.size());
  return *m_bitmaps[index];
}

const Bitmap& TBmpLEDCtrl::Picture(int index) const { return const_cast<TBmpLEDCtrl*>(this)->Picture(index); }

const Bitmap& TBmpLEDCtrl::Surface() const {
  KV_ASSERT(m_painterPtr);
  return *m_painterPtr;
}

void TBmpLEDCtrl::Show(int state) {
  KV_ASSERT(state >= 0 && state < StateCount());
  if (state == m_state) return;
  m_state = state;
  Refresh();
}

void TBmpLEDCtrl::Refresh() {
  KV_ASSERT(m_state >= 0 && m_state < StateCount());
  KV_ASSERT(m_painterPtr);
  m_working = Picture(m_state);
  m_working.SetPixelFormat(Bitmap::Format::Bits24);
  Canvas(*m_painterPtr, m_noText).Draw(0, 0, m_working);
  if (m_repaint) m_repaint();
}

void TBmpLEDCtrl::Resize(int width, int height) {
  KV_ASSERT(m_painterPtr);
  // Newly exposed surface starts white, never with leftovers.
  m_painterPtr->SetSize(width, height, PixelOf(0xFFFFFF));
}

void TBmpLEDCtrl::SetTransparentColor(Color color) {
  const ControlHost* host = m_host.Host();
  m_transparentColor = host ? host->Colors().Resolve(color) : (color & 0x00FFFFFF);
}

Canvas TBmpLEDCtrl::SurfaceCanvas() {
  KV_ASSERT(m_painterPtr);
  ControlHost* host = m_host.Host();
  return Canvas(*m_painterPtr, host ? host->Text() : static_cast<TextPainter&>(m_noText));
}

}  // namespace pontiro
