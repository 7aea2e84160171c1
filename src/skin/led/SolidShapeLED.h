/*
 * Wraps an owned shape figure as a two-state LED. The constructor copies the figure's original and
 * current bounds into the LED's own Figure base, and Move and Resize then keep both in step. State
 * and colours meet only in StateChanged, which sets the figure's fill; Recolor calls it so that
 * new colours show at once for the current state.
 */
#pragma once
// An LED of two states whose state picks the fill colour of its shape: 0 the dark (unlit)
// colour, 1 the light (lit) one.
#include <memory>

#include "skin/led/LED.h"
#include "skin/led/ShapeFigure.h"

namespace pontiro {

template <class TShapeFigure>
class SolidShapeLED : public ScalableLED {
 public:
  SolidShapeLED(std::unique_ptr<TShapeFigure> figure, Color dark, Color light)
      : m_figure(std::move(figure)), m_dark(dark), m_light(light) {
    KV_ASSERT(Figure()->OriginalWidth() > 0 && Figure()->OriginalHeight() > 0);
    SetOriginal(m_figure->OriginalLeft(), m_figure->OriginalTop(), m_figure->OriginalWidth(), m_figure->OriginalHeight());
    // The qualified base calls set only the LED's own bounds, since the figure already has these
    // values.
    pontiro::Figure::Move(m_figure->Left(), m_figure->Top());
    pontiro::Figure::Resize(m_figure->Width(), m_figure->Height());
    // The fill starts dark whatever the state; StateChanged replaces it.
    m_figure->SetFillColor(m_dark);
  }

  int StateCount() const override { return 2; }
  void Draw() override { m_figure->Draw(); }
  void Move(int left, int top) override {
    pontiro::Figure::Move(left, top);
    m_figure->Move(left, top);
  }
  void Resize(int width, int height) override {
    pontiro::Figure::Resize(width, height);
    m_figure->Resize(width, height);
  }
  void Recolor(Color dark, Color light) override {
    m_dark = dark;
    m_light = light;
    StateChanged();
  }
  const TShapeFigure* Figure() const { return m_figure.get(); }

 protected:
  // Any state other than 1 shows the dark colour.
  void StateChanged() override { m_figure->SetFillColor(State() == 1 ? m_light : m_dark); }

 private:
  std::unique_ptr<TShapeFigure> m_figure;
  Color m_dark, m_light;
};

}  // namespace pontiro
