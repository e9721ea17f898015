/*
 * Sets up the shared division board for the decimal form with comma keys, and builds its sheet
 * from the current problem record.
 */
#include "exercises/arithmetic/frmChiaRuRG.h"

#include "state/ProblemRecord.h"

namespace ard {
namespace {

arith::DivisionBoardConfig ScreenConfig() {
  arith::DivisionBoardConfig c;
  c.form = arith::DivisionForm::Decimal;
  c.instruction = "Chia số tự nhiên cho số tự nhiên:";
  c.instructionWidth = 4800;
  c.padMovie = "mangsophayBe.swf";
  c.teacherCode = "23";
  c.commaKeys = true;
  return c;
}

}  // namespace

frmChiaRuRG::frmChiaRuRG() : DivisionBoard(std::string(kWindowName), ScreenConfig()) {}

arith::DivisionSheet frmChiaRuRG::MakeSheet() const {
  // Result carries no comma: 7 : 4 is stored as Result 175 with ResultDecimals 2, meaning 1,75.
  return arith::DivisionSheet::Decimal(gProblem.Operand1, gProblem.Operand2, gProblem.Result, gProblem.ResultDecimals);
}

}  // namespace ard
