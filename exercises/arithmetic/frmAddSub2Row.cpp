#include "exercises/arithmetic/frmAddSub2Row.h"

namespace ard {
namespace {

using namespace arith;

constexpr int kComma = 4500, kRowHeight = 465;
constexpr double kRowPoints = 20.25;
constexpr int kTop1 = 1080, kTop2 = 1560;  // lblTH1, lblTH2
constexpr int kAnswerTop = 2580;
constexpr int kBarTop = 2040;
constexpr int kBoxTop = 2100, kBoxWidth = 220, kBoxHeight = 420;

// A number row's three labels (ColumnDigitLook), all in the comma's column.
constexpr LayoutRow Digits(std::string_view row, int top, uint32_t colour) {
  return {row, Indices(0, 2), kComma, top, 0, kRowHeight, ColumnDigitLook, kRowPoints, colour};
}

// The design: the two numbers and the expected answer in the comma's column, the bar and the
// first box under them, the feedback right of the board (with the rows every column screen has).
constexpr LayoutRow kLayout[] = {
    kColumnBoard,
    Digits("lblTH1", kTop1, kWhite),
    Digits("lblTH2", kTop2, kWhite),
    Digits("lblKQDung", kAnswerTop, kSolutionGreen),
    kColumnSign, kColumnMinus, ColumnBar(kBarTop), kColumnTitle, kColumnAnimal,
    {"txtKetQua", 0, 0, kBoxTop, kBoxWidth, kBoxHeight, BlackDigitBox, 20, kWhite},
    kColumnPad,
    {"swfWR", -1, 9480, 1560, 1800, 1800},
    {"imgWR", -1, 9480, 3600, 2220, 1425},
};

ColumnScreenParams AddSub2RowParams() {
  ColumnScreenParams p;
  p.windowName = frmAddSub2Row::kWindowName;
  p.numbers = 2;
  p.teacherCode = "01";
  p.layout = kLayout;
  p.rowTops = {kTop1, kTop2};
  p.geometry = {.commaColumn = kComma, .digitWidth = 210, .commaWidth = 200, .emptyCommaWidth = 0,
                .barToAnswerDecimals = true};
  p.barTop = kBarTop;
  p.boxTop = kBoxTop;
  p.boxWidth = kBoxWidth;
  p.boxHeight = kBoxHeight;
  p.signTopOffset = 250;
  p.minusTopOffset = 450;
  p.resetShowsPad = true;
  p.movesDuringFeedback = false;
  return p;
}

}  // namespace

frmAddSub2Row::frmAddSub2Row() : ColumnAddSubScreen(AddSub2RowParams()) {}

}  // namespace ard
