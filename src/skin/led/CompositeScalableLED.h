#pragma once
// An LED made of part LEDs: its state table gives each part's state for the LED's own state.
#include <memory>
#include <vector>

#include "skin/led/CompositeFigure.h"
#include "skin/led/LED.h"
#include "skin/led/StateTables.h"

namespace pontiro {

class CompositeScalableLED : public ScalableLED {
 public:
  // The LED's natural box is (left, top, width, height); it starts in state 0 with every part
  // unlit.
  CompositeScalableLED(const LED_Director& director, int left, int top, int width, int height)
      : m_director(director) {
    SetOriginal(left, top, width, height);
    m_layout.SetOriginal(left, top, width, height);
    Figure::Move(left, top);
    Figure::Resize(width, height);
    m_layout.Move(left, top);
    m_layout.Resize(width, height);
  }

  int StateCount() const override { return m_director.StateCount(); }
  // A part whose natural box is in the LED's own natural coordinates, placed there now.
  void AddPart(std::unique_ptr<ScalableLED> part) {
    part->Move(Left() + part->OriginalLeft(), Top() + part->OriginalTop());
    m_layout.Add(part.get());
    m_parts.push_back(std::move(part));
  }
  int PartCount() const { return static_cast<int>(m_parts.size()); }
  ScalableLED& Part(int index) { return *m_parts.at(index); }
  void Draw() override { m_layout.Draw(); }
  void Recolor(Color dark, Color light) override {
    for (auto& part : m_parts) part->Recolor(dark, light);
  }
  void Move(int left, int top) override {
    Figure::Move(left, top);
    m_layout.Move(left, top);
  }
  void Resize(int width, int height) override {
    Figure::Resize(width, height);
    m_layout.Resize(width, height);
  }

 protected:
  void StateChanged() override {
    for (int i = 0; i < PartCount(); ++i) m_parts[i]->SetState(m_director.PartState(State(), i));
  }

 private:
  struct Layout : CompositeScalableFig {
    void Add(ScalableFigure* figure) { AddScalable(figure); }
  };
  const LED_Director& m_director;
  std::vector<std::unique_ptr<ScalableLED>> m_parts;
  Layout m_layout;
};

}  // namespace pontiro
