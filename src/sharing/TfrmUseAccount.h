#pragma once
// Stand-in for the account dialog: the window exists from start-up, in its place among the
// program's forms; its contents arrive with the dialog itself.
#include "ui/Form.h"

namespace pontiro {

class TfrmUseAccount : public Form {
 public:
  explicit TfrmUseAccount(Application& application) : Form(application, WindowSpec{"TfrmUseAccount", "Account", Rect{0, 0, 435, 314}, true}) {}
};

}  // namespace pontiro
