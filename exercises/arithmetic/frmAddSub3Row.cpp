#include "exercises/arithmetic/frmAddSub3Row.h"

namespace ard {
namespace {

arith::ColumnScreenParams AddSub3RowParams() {
  arith::ColumnScreenParams p;
  p.windowName = frmAddSub3Row::kWindowName;
  p.numbers = 3;
  p.teacherCode = "02";
  p.rowTops = {960, 1440, 1920};  // lblTH3, lblTH1, lblTH2
  p.rowHeight = 480;
  p.rowPoints = 21.75;
  p.answerTop = 2940;
  p.geometry = {.commaColumn = 5000, .digitWidth = 240, .commaWidth = 240, .emptyCommaWidth = 240,
                .barToAnswerDecimals = false};
  p.barTop = 2400;
  p.boxTop = 2460;
  p.boxWidth = 230;
  p.boxHeight = 480;
  p.boxPoints = 22;
  p.signBySecondRow = true;
  p.movieLeft = 9480, p.movieTop = 1560, p.movieSize = 2055;
  p.pictureLeft = 9600, p.pictureTop = 3615;  // just under the movie, which is 2,055 high
  p.resetShowsPad = false;
  p.movesDuringFeedback = true;
  return p;
}

}  // namespace

frmAddSub3Row::frmAddSub3Row() : ColumnAddSubScreen(AddSub3RowParams()) {}

}  // namespace ard
