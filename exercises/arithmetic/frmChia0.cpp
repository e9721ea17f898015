/*
 * Adds four struck-through zero labels to the shared short division board, two on the problem
 * panel and two on the solution panel. The constructor styles them and lists them in zeroLabels_;
 * each problem then refills them before the board draws itself.
 */
#include "exercises/arithmetic/frmChia0.h"

#include <algorithm>
#include <string>

#include "shell/services/Helpers.h"
#include "state/ProblemRecord.h"
#include "worksheets/WorksheetLook.h"
#include "shell/frame/ScreenLook.h"

namespace ard {
namespace {

// More zeros than a 32-bit number can end in are never meant: the labels stay readable.
constexpr int kMostZeros = 9;

}  // namespace

frmChia0::frmChia0()
    : DivisionBoard(std::string(kWindowName), {.form = arith::DivisionForm::Short,
                                               .instruction = "Thực hiện phép chia có nhẩm sau:",
                                               .teacherCode = "18",
                                               .focusAfterEmptyCheck = true}) {
  ui::FontSpec struck = arith::DigitFont(kDigitFace, 21);
  struck.Strikethrough = true;
  for (ui::Label* l : {&lblTH11, &lblTH22, &lblTH11DA, &lblTH22DA}) {
    l->SetBackStyle(0);
    l->SetFont(struck);
    l->SetAlignment(ui::kAlignRight);
    l->SetAutoSize(true);
    l->SetCaption("0");
    l->SetTop(0);
  }
  lblTH11DA.SetForeColor(arith::kPanelGreen);
  lblTH22DA.SetForeColor(arith::kPanelGreen);
  zeroLabels_ = {&lblTH11, &lblTH22, &lblTH11DA, &lblTH22DA};
}

void frmChia0::PrepareScreen() {
  lblTH11.SetForeColor(arith::kBoardWhite);
  lblTH22.SetForeColor(arith::kBoardWhite);
  DivisionBoard::PrepareScreen();
}

void frmChia0::DrawProblem() {
  // The count is held between 0 and 9: a ProblemOption of 2 gives "00", 12 gives nine zeros, and 0
  // leaves the labels empty.
  const std::string zeros = AppendZeros(std::clamp<int>(gProblem.ProblemOption, 0, kMostZeros), "");
  for (ui::Label* l : {&lblTH11, &lblTH22, &lblTH11DA, &lblTH22DA}) l->SetCaption(zeros);
  // Runs last, so the shared drawing finds the auto-sized labels already at this problem's width.
  DivisionBoard::DrawProblem();
}

}  // namespace ard
