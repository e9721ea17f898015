#include "exercises/arithmetic/RowLooks.h"

#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ScreenLook.h"
#include "worksheets/WorksheetLook.h"

namespace ard::arith {
namespace {


void Digits(ui::Control& c, const LayoutRow& row, const char* face) {
  auto& label = dynamic_cast<ui::Label&>(c);
  label.SetBackStyle(0);
  label.SetForeColor(row.colour);
  label.SetFont(DigitFont(face, row.size));
  label.SetAutoSize(true);
}

}  // namespace

void SerifDigits(ui::Control& label, const LayoutRow& row) { Digits(label, row, kDigitFace); }
void SansDigits(ui::Control& label, const LayoutRow& row) { Digits(label, row, kScreenFace); }

void PaintedBar(ui::Control& c, const LayoutRow& row) {
  auto& bar = dynamic_cast<ui::Label&>(c);
  bar.SetBackStyle(1);
  bar.SetBackColor(row.colour);
}

void SilverRule(ui::Control& c, const LayoutRow&) {
  constexpr uint32_t kSilver = 0xC0C0C0;
  auto& rule = dynamic_cast<ui::Shape&>(c);
  rule.SetFillStyle(ui::kFillSolid);
  rule.SetFillColor(kSilver);
  rule.SetBorderColor(kSilver);
}

void BlackDigitBox(ui::Control& c, const LayoutRow& row) {
  auto& box = dynamic_cast<ui::TextBox&>(c);
  box.SetBackColor(kBoardBlack);
  box.SetForeColor(row.colour);
  box.SetFont(DigitFont(kDigitFace, row.size));
}

}  // namespace ard::arith
