/*
 * Turns the record's dividend and divisor into a division sheet with a whole divisor and, where
 * the look asks for it, a header line stating the division unshifted. Both read the same operands
 * from gProblem, so the record must be filled before a sheet is made or the header drawn. The
 * board's own drawing is left to the base class.
 */
#include "exercises/fractions/DecimalDivision.h"

#include <utility>

#include "platform/ui/Fonts.h"
#include "shell/services/Layout.h"
#include "state/ProblemRecord.h"
#include "worksheets/WorksheetLook.h"
#include "shell/frame/ScreenLook.h"

namespace ard::decimals {
namespace {

arith::DivisionBoardConfig BoardConfig(const DecimalDivisionLook& look) {
  arith::DivisionBoardConfig c;
  c.form = arith::DivisionForm::DecimalDividend;
  c.padMovie = "mangsophayBe.swf";
  c.teacherCode = look.teacherCode;
  c.commaKeys = true;
  c.lockKeysAfterCheck = true;
  c.focusAfterEmptyCheck = look.focusAfterEmptyCheck;
  return c;
}

// The header's numbers and signs, in the board's digits.
void HeaderText(ui::Control& c, const LayoutRow&) {
  // The reference cast throws std::bad_cast if a layout row using this look names a control that
  // is not a label.
  auto& label = dynamic_cast<ui::Label&>(c);
  label.SetBackStyle(0);
  label.SetForeColor(arith::kBoardWhite);
  label.SetFont(arith::DigitFont(kDigitFace, 21));
  label.SetAutoSize(true);
}

// The header line over the worksheet: the division as given (placed when drawn).
constexpr LayoutRow kLayout[] = {
    {"lblSH1", -1, 300, 120, 600, 465, HeaderText},
    {"lblPT", -1, 300, 120, 600, 465, HeaderText},
    {"lblSH2", -1, 300, 120, 600, 465, HeaderText},
    {"lblDB", -1, 300, 120, 600, 465, HeaderText},
};

DecimalNumber Dividend() { return {gProblem.Operand1, gProblem.Operand1Decimals}; }
DecimalNumber Divisor() { return {gProblem.Operand2, gProblem.Operand2Decimals}; }

}  // namespace

arith::DivisionSheet ShiftedDivisionSheet(DecimalNumber dividend, DecimalNumber divisor) {
  dividend = Normalized(dividend);
  divisor = Normalized(divisor);
  if (divisor.mantissa <= 0 || dividend.mantissa < 0) return {};
  // Moving both commas by the divisor's places leaves this many in the dividend: 7,25 : 0,5 gives
  // 2 - 1 = 1, so 72,5 : 5.
  const int places = dividend.places - divisor.places;
  if (places > 0) return arith::DivisionSheet::DecimalDividend(dividend.mantissa, places, divisor.mantissa);
  const std::optional<int64_t> factor = PowerOfTen(-places);
  // With no places left the dividend gains zeros instead: 3 : 0,25 becomes 300 : 25. Dividing
  // INT64_MAX by the factor tests the product before it can overflow.
  if (!factor || dividend.mantissa > INT64_MAX / *factor) return {};
  const int64_t whole = dividend.mantissa * *factor;
  const int p = arith::TerminatingPlaces(whole, divisor.mantissa);
  return arith::DivisionSheet::Decimal(whole, divisor.mantissa, arith::QuotientMantissa(whole, divisor.mantissa, p), p);
}

DecimalDivisionBoard::DecimalDivisionBoard(std::string name, DecimalDivisionLook look)
    : DivisionBoard(std::move(name), BoardConfig(look)), look_(std::move(look)) {
  // Read look_ from here on, since the parameter has been moved from; BoardConfig could still use
  // it because the base is built first.
  imgText.SetVisible(false);
  LayOut(kLayout);
  for (ui::Label* l : {&lblSH1, &lblPT, &lblSH2, &lblDB}) l->SetVisible(look_.headerLine);
  lblPT.SetCaption(":");
  lblDB.SetCaption("=");
}

void DecimalDivisionBoard::PrepareScreen() {
  DivisionBoard::PrepareScreen();
  if (look_.headerLine) SetLabelsWhite(*this);
}

arith::DivisionSheet DecimalDivisionBoard::MakeSheet() const { return ShiftedDivisionSheet(Dividend(), Divisor()); }

// The header states the division as given: each number in its shortest form, 80 twips apart.
void DecimalDivisionBoard::DrawProblem() {
  if (look_.headerLine) {
    lblSH1.SetCaption(DecimalText(Dividend()));
    lblSH2.SetCaption(DecimalText(Divisor()));
    // Each position needs the previous label's final width, so captions come first and labels go
    // left to right: a 900 wide dividend at 300 puts the colon at 1280.
    lblPT.SetLeft(lblSH1.Left() + lblSH1.Width() + 80);
    lblSH2.SetLeft(lblPT.Left() + lblPT.Width() + 80);
    lblDB.SetLeft(lblSH2.Left() + lblSH2.Width() + 80);
  }
  DivisionBoard::DrawProblem();
}

}  // namespace ard::decimals
