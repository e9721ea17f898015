#pragma once
// A double click on a row of the lesson player's list, as the teacher starts an activity.
#include "platform/ui/App.h"
#include "platform/ui/ListView.h"
#include "shell/lessons/frmBaiGiang.h"

namespace ard {

// Row from 1.
inline void DoubleClickPlayerRow(frmBaiGiang& p, int row) {
  ui::ListView& lv = p.ViewMathFile;
  ui::App& app = ui::App::Get();
  const float x = static_cast<float>(lv.ScreenLeft() + 3000);
  const float y = static_cast<float>(lv.ScreenTop() + 30 + lv.HeaderHeight() + lv.RowHeight() * (row - 1) +
                                     lv.RowHeight() / 2);
  app.MouseMove(x, y, 0, 0);
  app.MouseDown(x, y, ui::kLeftButton, 0);
  app.MouseUp(x, y, ui::kLeftButton, 0);
  app.MouseDown(x, y, ui::kLeftButton, 0, true);
  app.MouseUp(x, y, ui::kLeftButton, 0);
}

}  // namespace ard
