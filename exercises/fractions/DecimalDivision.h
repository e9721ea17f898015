#pragma once
// The three short-form decimal division screens on the division board (worksheets/
// DivisionBoard.h): a decimal divided by a whole number (frmChiaTpNgRG), a whole number divided
// by a decimal (frmChiaNgTpRG) and a decimal divided by a decimal (frmChiaTPTPRG). Each first
// moves the comma of both numbers by the divisor's places, so that the divisor is whole; a
// dividend that keeps decimals takes the decimal-dividend sheet, a whole one the sheet with 0s
// appended, and a whole quotient the short whole-number sheet. The last two show the division
// as stated in a header line over the board.
#include <string>

#include "exercises/fractions/DecimalNumber.h"
#include "platform/ui/Label.h"
#include "worksheets/DivisionBoard.h"

namespace ard::decimals {

// The sheet of dividend : divisor after the comma has moved; the empty sheet when the divisor
// is not above 0 or the shifted dividend leaves 64 bits.
arith::DivisionSheet ShiftedDivisionSheet(DecimalNumber dividend, DecimalNumber divisor);

struct DecimalDivisionLook {
  bool headerLine = true;    // the division as stated, over the board
  std::string teacherCode;   // InputDataCode of frmInputData
  bool focusAfterEmptyCheck = false;
};

class DecimalDivisionBoard : public arith::DivisionBoard {
 public:
  // The header line: dividend, ":", divisor, "=".
  ui::Label lblSH1{&PicTable, "lblSH1"};
  ui::Label lblPT{&PicTable, "lblPT"};
  ui::Label lblSH2{&PicTable, "lblSH2"};
  ui::Label lblDB{&PicTable, "lblDB"};

 protected:
  DecimalDivisionBoard(std::string name, DecimalDivisionLook look);
  arith::DivisionSheet MakeSheet() const override;
  void PrepareScreen() override;
  void DrawProblem() override;

 private:
  const DecimalDivisionLook look_;
};

}  // namespace ard::decimals
