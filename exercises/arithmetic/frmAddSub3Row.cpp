#include "exercises/arithmetic/frmAddSub3Row.h"

namespace ard {
namespace {

using namespace arith;

constexpr int kComma = 5000, kRowHeight = 480;
constexpr double kRowPoints = 21.75;
constexpr int kTop3 = 960, kTop1 = 1440, kTop2 = 1920;  // lblTH3, lblTH1, lblTH2
constexpr int kAnswerTop = 2940;
constexpr int kBarTop = 2400;
constexpr int kBoxTop = 2460, kBoxWidth = 230, kBoxHeight = 480;

// A number row's three labels (ColumnDigitLook), all in the comma's column.
constexpr LayoutRow Digits(std::string_view row, int top, uint32_t colour) {
  return {row, Indices(0, 2), kComma, top, 0, kRowHeight, ColumnDigitLook, kRowPoints, colour};
}

// The design: the three numbers and the expected answer in the comma's column, the bar and the
// first box under them, the feedback movie right of the board with its picture just under it
// (the movie is 2,055 high), with the rows every column screen has.
constexpr LayoutRow kLayout[] = {
    kColumnBoard,
    Digits("lblTH3", kTop3, kWhite),
    Digits("lblTH1", kTop1, kWhite),
    Digits("lblTH2", kTop2, kWhite),
    Digits("lblKQDung", kAnswerTop, kSolutionGreen),
    kColumnSign, kColumnMinus, ColumnBar(kBarTop), kColumnTitle, kColumnAnimal,
    {"txtKetQua", 0, 0, kBoxTop, kBoxWidth, kBoxHeight, BlackDigitBox, 22, kWhite},
    kColumnPad,
    {"swfWR", -1, 9480, 1560, 2055, 2055},
    {"imgWR", -1, 9600, 3615, 2220, 1425},
};

ColumnScreenParams AddSub3RowParams() {
  ColumnScreenParams p;
  p.windowName = frmAddSub3Row::kWindowName;
  p.numbers = 3;
  p.teacherCode = "02";
  p.layout = kLayout;
  p.rowTops = {kTop3, kTop1, kTop2};
  p.geometry = {.commaColumn = kComma, .digitWidth = 240, .commaWidth = 240, .emptyCommaWidth = 240,
                .barToAnswerDecimals = false};
  p.barTop = kBarTop;
  p.boxTop = kBoxTop;
  p.boxWidth = kBoxWidth;
  p.boxHeight = kBoxHeight;
  p.signBySecondRow = true;
  p.resetShowsPad = false;
  p.movesDuringFeedback = true;
  return p;
}

}  // namespace

frmAddSub3Row::frmAddSub3Row() : ColumnAddSubScreen(AddSub3RowParams()) {}

}  // namespace ard
