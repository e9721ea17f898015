#include "exercises/arithmetic/TableDrillScreen.h"

#include <string>

#include "exercises/arithmetic/RowLooks.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "shell/services/frmAnh.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kBoxText = 0xFFFFFF;  // the rows' boxes hold white text
constexpr uint32_t kBoxBack = movie::Rgb(0x10, 0x22, 0x3B);

// The rows stand 1,110 twips apart from the panel's top; a row's bar lies under it.
constexpr int kFirstRowTop = 270;
constexpr int kRowPitch = 1110;
constexpr int kRowHeight = 780;
constexpr double kPoints = 28;
constexpr uint32_t kWhite = movie::palette::kWhite;
constexpr uint32_t kYellow = movie::palette::kYellow;
constexpr uint32_t kGreen = movie::palette::kGreen;

constexpr int RowTop(int row) { return kFirstRowTop + row * kRowPitch; }

// A row's answer box: white digits on the dark blue of the boxes.
constexpr TextStyle kRowBox{
    .face = kScreenFace, .size = kPoints, .fore = kBoxText, .back = kBoxBack, .alignment = ui::kAlignCenter};
// A row of the drill, left to right: m, the sign, n, "=", the answer box, the expected answer;
// its bar under it.
constexpr LayoutRow First(int i) {
  return {"lblSH1", i, 120, RowTop(i) + 30, 1140, kRowHeight - 60, arith::RightText(kPoints, kWhite)};
}
constexpr LayoutRow Sign(int i) {
  return {"lblNhan", i, 1260, RowTop(i) + 30, 540, kRowHeight - 60, arith::CentredText(kPoints, kYellow)};
}
constexpr LayoutRow Second(int i) {
  return {"lblSH2", i, 1860, RowTop(i) + 30, 900, kRowHeight - 60, Look::BoardLabel, kPoints, kWhite};
}
constexpr LayoutRow Equals(int i) {
  return {"lblDauBang", i, 2760, RowTop(i) + 30, 540, kRowHeight - 60, arith::CentredText(kPoints, kYellow)};
}
constexpr LayoutRow Answer(int i) { return {"txtKQ", i, 3360, RowTop(i), 1260, kRowHeight, kRowBox}; }
constexpr LayoutRow Solution(int i) {
  return {"lblKQ", i, 4740, RowTop(i) + 30, 1020, kRowHeight - 60, Look::BoardLabel, kPoints, kGreen};
}
constexpr LayoutRow Bar(int i) { return {"PicGach", i, 240, RowTop(i) + kRowHeight + 150, 5400, 45, Look::Board, 0, movie::palette::kBlue}; }

// The design: the panel with its five rows, the animal beside it, the strip behind the button
// bar (leaving a button hides its tip) and the pad under the animal.
constexpr LayoutRow kLayout[] = {
    {"Pictable", -1, 840, 1260, 5880, 5880, Look::DarkBoard},
    First(0), Sign(0), Second(0), Equals(0), Answer(0), Solution(0), Bar(0),
    First(1), Sign(1), Second(1), Equals(1), Answer(1), Solution(1), Bar(1),
    First(2), Sign(2), Second(2), Equals(2), Answer(2), Solution(2), Bar(2),
    First(3), Sign(3), Second(3), Equals(3), Answer(3), Solution(3), Bar(3),
    First(4), Sign(4), Second(4), Equals(4), Answer(4), Solution(4), Bar(4),
    {"imgAnimal", -1, 6960, 2160, 2280, 2280, Look::Stretched},
    {"imgbtnOut", -1, 720, 7300, 8760, 1080},
    {"swfdayso", -1, 6840, 5640, 3600, 1260},
};

}  // namespace

TableDrillScreen::TableDrillScreen(std::string windowName, arith::TableOperation operation)
    : ExerciseForm(std::move(windowName), {.background = 1, .padMovie = "mangso.swf", .pictureSet = 1}),
      operation_(operation) {
  for (int i = 0; i < kRows; ++i) {
    lblSH1.Add(i);
    lblNhan.Add(i);
    lblSH2.Add(i);
    lblDauBang.Add(i);
    txtKQ.Add(i);
    lblKQ.Add(i);
    PicGach.Add(i);
  }
  LayOut(kLayout);
  for (int i = 0; i < kRows; ++i) lblKQ[i].SetVisible(false);

  for (int i = 0; i < kRows; ++i) {
    AnswerBoxes.push_back(&txtKQ[i]);
    AnswerLabels.push_back(&lblKQ[i]);
  }
  // Each row's digits go at the end of its text; a row that holds its answer's length moves the
  // input on to the next row.
  AnswerKinds.assign(kRows, BoxKind::Digits().ToAnswer());
  AnswerForeColor = kBoxText;
  txtKQ.On(&ui::TextBox::KeyDown, [this](int row, int& k, int) { txtKQ_KeyDown(row, k); });
  txtKQ.On(&ui::TextBox::Click, [this](int row) { CurrentBox = row; });
  imgbtnOut.MouseMove = [this](int, int, int, float, float) { SetToolTipVisible(*this, false); };
}

TeacherDialog TableDrillScreen::TeacherDataDialog() const {
  return TeacherDialog::ByCode("frmInputData", operation_ == arith::TableOperation::Multiply ? "04" : "03");
}

void TableDrillScreen::DrawProblem() {
  ShowDecorationAnimal(imgAnimal);
  rows_ = arith::MakeTableDrill(gProblem.ProblemOption, operation_);
  const char* sign = operation_ == arith::TableOperation::Multiply ? "x" : ":";
  for (int i = 0; i < kRows; ++i) {
    const arith::TableRow& row = rows_[static_cast<size_t>(i)];
    txtKQ[i].SetText("");
    lblSH1[i].SetCaption(std::to_string(row.first));
    lblNhan[i].SetCaption(sign);
    lblSH2[i].SetCaption(std::to_string(row.second));
    lblDauBang[i].SetCaption("=");
    SetExpected(i, std::to_string(row.answer));
  }
}

void TableDrillScreen::txtKQ_KeyDown(int row, int& keyCode) {
  CurrentBox = row;
  if (KeysWait()) return;
  if (keyCode == ui::VK_UP && row > 0)
    MoveInput(row - 1, true);
  else if (keyCode == ui::VK_DOWN && row < kRows - 1)
    MoveInput(row + 1, true);
}

void TableDrillScreen::RevealHint() {
  const int row = CurrentBox;
  if (row < 0 || row >= kRows) return;
  ui::TextBox& box = txtKQ[row];
  box.SetForeColor(kBoxText);
  box.SetText(ExpectedAnswers[static_cast<size_t>(row)]);
  MoveOnWhenAnswered(row);
}

}  // namespace ard
