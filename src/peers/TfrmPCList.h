#pragma once
// Stand-in for the pc list dialog: the window exists from start-up, in its place among the
// program's forms; its contents arrive with the dialog itself.
#include "ui/Form.h"

namespace pontiro {

class TfrmPCList : public Form {
 public:
  explicit TfrmPCList(Application& application) : Form(application, WindowSpec{"TfrmPCList", "PC list", Rect{0, 0, 435, 314}, true}) {}
};

}  // namespace pontiro
