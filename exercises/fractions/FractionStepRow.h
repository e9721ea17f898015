#pragma once
// The row the two calculation screens share (frmPSCongTru, frmPSNhanChia and frmPSNguyen): the
// given fractions on bars 0 and 1, then the unreduced result (boxes 0 over 3 on bar 2 after "="
// 0), "=" 1, the whole-number box 4 or the lowest terms (boxes 1 over 2 on bar 3), and under it
// the solution row that a wrong check reveals for the steps on the screen.
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "exercises/fractions/FractionScreen.h"
#include "platform/ui/ControlArray.h"

namespace ard::fractions {

// The tops of the row's parts, as each screen's design has them.
struct StepRowTops {
  int numerator, denominator, bar, equals;
  std::array<int, 5> box, answer;
  int answerBar4, answerBar5, answerEquals;
};

// The width of the row's "=" labels.
constexpr int kStepEquals = 315;

// The design table of a step-row screen: its table at (left, top), `height` high, the row's parts
// at `tops` (their lefts set when drawn), the feedback and the pad on the table (the picture would
// lie under the table if it stood on the form), then the screen's `own` rows.
template <size_t N>
constexpr std::array<LayoutRow, 23 + N> StepRowLayout(int left, int top, int height, const StepRowTops& t,
                                                      const std::array<LayoutRow, N>& own);

class FractionStepRow : public FractionScreen {
 public:
  ui::Image imgText{&PicTable, "imgText"};
  ui::ControlArray<ui::Label> lblTu{&PicTable, "lblTu"};    // 1 first fraction, 0 second
  ui::ControlArray<ui::Label> lblMau{&PicTable, "lblMau"};
  ui::ControlArray<ui::PictureBox> lblGach{&PicTable, "lblGach"};  // 0..5
  ui::ControlArray<ui::Label> lblDauBang{&PicTable, "lblDauBang"};  // 0..3
  ui::ControlArray<ui::TextBox> txtSo{&PicTable, "txtSo"};          // 0..4
  ui::ControlArray<ui::Label> lblKQ{&PicTable, "lblKQ"};            // 0..4

 protected:
  static constexpr int kBoxPerDigit = kDigitWidth, kEquals = kStepEquals;
  // The screen lays out its table (StepRowLayout) in its own constructor.
  FractionStepRow(std::string name, std::string tableName);
  // The solution row under the boxes, bars and signs of the row as placed.
  void PlaceSolutionRow();
  void ShowSolution() override;
  void ClearScreen() override;
};

template <size_t N>
constexpr std::array<LayoutRow, 23 + N> StepRowLayout(int left, int top, int height, const StepRowTops& t,
                                                      const std::array<LayoutRow, N>& own) {
  constexpr int kBar = 40, kBox = kDigitWidth;
  const std::array<LayoutRow, 23> row = {{
      {"PicTable", -1, left, top, 10380, height},
      kAnimalRow,
      {"imgText", -1, 0, 20, 3690, 555},
      {"lblTu", Indices(0, 1), 0, t.numerator, kKeep, kKeep, NumberLook, kNumberSize, kBoxText},
      {"lblMau", Indices(0, 1), 0, t.denominator, kKeep, kKeep, NumberLook, kNumberSize, kBoxText},
      {"lblGach", Indices(0, 3), 0, t.bar, kKeep, kBar, Look::Board, 0, kBoxText},
      {"lblGach", 4, 0, t.answerBar4, kKeep, kBar, Look::Board, 0, kAnswerGreen},
      {"lblGach", 5, 0, t.answerBar5, kKeep, kBar, Look::Board, 0, kAnswerGreen},
      {"lblDauBang", Indices(0, 1), 0, t.equals, kStepEquals, 555, EqualsLook, 0, kBoxText},
      {"lblDauBang", Indices(2, 3), 0, t.answerEquals, kStepEquals, 555, EqualsLook, 0, kAnswerGreen},
      {"txtSo", 0, 0, t.box[0], kBox, 450},
      {"lblKQ", 0, 0, t.answer[0], kKeep, kKeep, NumberLook, kNumberSize, kAnswerGreen},
      {"txtSo", 1, 0, t.box[1], kBox, 450},
      {"lblKQ", 1, 0, t.answer[1], kKeep, kKeep, NumberLook, kNumberSize, kAnswerGreen},
      {"txtSo", 2, 0, t.box[2], kBox, 450},
      {"lblKQ", 2, 0, t.answer[2], kKeep, kKeep, NumberLook, kNumberSize, kAnswerGreen},
      {"txtSo", 3, 0, t.box[3], kBox, 450},
      {"lblKQ", 3, 0, t.answer[3], kKeep, kKeep, NumberLook, kNumberSize, kAnswerGreen},
      {"txtSo", 4, 0, t.box[4], kBox, 450},
      {"lblKQ", 4, 0, t.answer[4], kKeep, kKeep, NumberLook, kNumberSize, kAnswerGreen},
      {"swfWR", -1, 3195, 3915, 1740, 1635},
      {"imgWR", -1, 4905, 4530, 1500, 600},
      {"swfdayso", -1, 6705, 4275, 3615, 1275},
  }};
  return [&]<size_t... I, size_t... J>(std::index_sequence<I...>, std::index_sequence<J...>) {
    return std::array<LayoutRow, 23 + N>{{row[I]..., own[J]...}};
  }(std::make_index_sequence<23>(), std::make_index_sequence<N>());
}

}  // namespace ard::fractions
