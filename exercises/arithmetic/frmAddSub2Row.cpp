#include "exercises/arithmetic/frmAddSub2Row.h"

namespace ard {
namespace {

arith::ColumnScreenParams AddSub2RowParams() {
  arith::ColumnScreenParams p;
  p.windowName = frmAddSub2Row::kWindowName;
  p.numbers = 2;
  p.teacherCode = "01";
  p.rowTops = {1080, 1560};  // lblTH1, lblTH2
  p.rowHeight = 465;
  p.answerTop = 2580;
  p.geometry = {.commaColumn = 4500, .digitWidth = 210, .commaWidth = 200, .emptyCommaWidth = 0,
                .barToAnswerDecimals = true};
  p.barTop = 2040;
  p.boxTop = 2100;
  p.boxWidth = 220;
  p.boxHeight = 420;
  p.signTopOffset = 250;
  p.minusTopOffset = 450;
  p.movieLeft = 9480, p.movieTop = 1560, p.movieSize = 1800;
  p.pictureLeft = 9480, p.pictureTop = 3600;
  p.resetShowsPad = true;
  p.movesDuringFeedback = false;
  return p;
}

}  // namespace

frmAddSub2Row::frmAddSub2Row() : ColumnAddSubScreen(AddSub2RowParams()) {}

}  // namespace ard
