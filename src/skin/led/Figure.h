#pragma once
// The figures of the LED library: something with a position and a size that draws itself.
// Scalable figures also know their natural box, so that a composite can scale them.
#include "ui/Assertion.h"

namespace pontiro {

class Figure {
 public:
  virtual ~Figure() = default;
  Figure(const Figure&) = delete;
  Figure& operator=(const Figure&) = delete;

  int Left() const { return m_left; }
  int Top() const { return m_top; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  virtual void Draw() = 0;
  virtual void Move(int left, int top) {
    m_left = left;
    m_top = top;
  }
  virtual void Resize(int width, int height) {
    m_width = width;
    m_height = height;
    KV_ASSERT(m_width >=0 && m_height >=0);
  }

 protected:
  Figure() = default;

 private:
  int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};

// A figure with a natural box: its offset inside the composite that holds it and its natural
// size. A new one starts at its natural box.
class ScalableFigure : public virtual Figure {
 public:
  int OriginalLeft() const { return m_originalLeft; }
  int OriginalTop() const { return m_originalTop; }
  int OriginalWidth() const { return m_originalWidth; }
  int OriginalHeight() const { return m_originalHeight; }
  void SetOriginal(int left, int top, int width, int height) {
    InitOriginal(left, top, width, height);
    KV_ASSERT(m_originalWidth > 0 && m_originalHeight > 0);
  }

 protected:
  // For a figure whose owner checks the natural size (a shape may be flat until then).
  void InitOriginal(int left, int top, int width, int height) {
    m_originalLeft = left;
    m_originalTop = top;
    m_originalWidth = width;
    m_originalHeight = height;
  }

 private:
  int m_originalLeft = 0, m_originalTop = 0, m_originalWidth = 0, m_originalHeight = 0;
};

}  // namespace pontiro
