#pragma once
// Stand-in for the login dialog: the window exists from start-up, in its place among the
// program's forms; its contents arrive with the dialog itself.
#include "ui/Form.h"

namespace pontiro {

class TfrmAskAccount : public Form {
 public:
  explicit TfrmAskAccount(Application& application) : Form(application, WindowSpec{"TfrmAskAccount", "Login", Rect{0, 0, 435, 314}, true}) {}
};

}  // namespace pontiro
