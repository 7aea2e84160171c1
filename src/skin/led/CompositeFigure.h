#pragma once
// Figures made of child figures. The children are not owned: whoever builds the composite
// keeps them (the LEDs keep their parts).
#include <cstdint>
#include <vector>

#include "skin/led/Figure.h"

namespace pontiro {

class CompositeFigure : public virtual Figure {
 public:
  void Draw() override {
    for (Figure* child : m_children) child->Draw();
  }
  // Moving the composite moves every child by the same distance.
  void Move(int left, int top) override {
    const int dx = left - Left(), dy = top - Top();
    for (Figure* child : m_children) child->Move(child->Left() + dx, child->Top() + dy);
    Figure::Move(left, top);
  }
  const std::vector<Figure*>& Children() const { return m_children; }

 protected:
  void AddChild(Figure* child) { m_children.push_back(child); }
  void ClearChildren() { m_children.clear(); }

 private:
  std::vector<Figure*> m_children;
};

// A composite of scalable figures: resizing it scales each child's natural offset and size by
// the composite's factors (truncated) and places the child relative to the composite.
class CompositeScalableFig : public CompositeFigure, public ScalableFigure {
 public:
  void Move(int left, int top) override { CompositeFigure::Move(left, top); }
  void Resize(int width, int height) override {
    Figure::Resize(width, height);
    for (ScalableFigure* child : m_scalable) {
      child->Move(Left() + static_cast<int>(int64_t{child->OriginalLeft()} * width / OriginalWidth()),
                  Top() + static_cast<int>(int64_t{child->OriginalTop()} * height / OriginalHeight()));
      child->Resize(static_cast<int>(int64_t{child->OriginalWidth()} * width / OriginalWidth()),
                    static_cast<int>(int64_t{child->OriginalHeight()} * height / OriginalHeight()));
    }
  }

 protected:
  void AddScalable(ScalableFigure* child) {
    AddChild(child);
    m_scalable.push_back(child);
  }
  void ClearScalable() {
    ClearChildren();
    m_scalable.clear();
  }

 private:
  std::vector<ScalableFigure*> m_scalable;
};

}  // namespace pontiro
