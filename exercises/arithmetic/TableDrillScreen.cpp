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

// A row's answer box: white digits on the dark blue of the boxes.
constexpr TextStyle kRowBox{
    .face = kScreenFace, .size = kPoints, .fore = kBoxText, .back = kBoxBack, .alignment = ui::kAlignCenter};
// The drill's rows, one under another; each column of them is one run.
constexpr Indices kRowRun(0, TableDrillScreen::kRows - 1, 0, kRowPitch);

// The design: the panel; its rows, left to right m, the sign, n, "=", the answer box, the
// expected answer, and each row's bar under it; the animal beside it, the strip behind the button
// bar (leaving a button hides its tip) and the pad under the animal.
constexpr LayoutRow kLayout[] = {
    {"Pictable", -1, 840, 1260, 5880, 5880, Look::DarkBoard},
    {"lblSH1", kRowRun, 120, kFirstRowTop + 30, 1140, kRowHeight - 60, arith::RightText(kPoints, kWhite)},
    {"lblNhan", kRowRun, 1260, kFirstRowTop + 30, 540, kRowHeight - 60, arith::CentredText(kPoints, kYellow)},
    {"lblSH2", kRowRun, 1860, kFirstRowTop + 30, 900, kRowHeight - 60, Look::BoardLabel, kPoints, kWhite},
    {"lblDauBang", kRowRun, 2760, kFirstRowTop + 30, 540, kRowHeight - 60, arith::CentredText(kPoints, kYellow)},
    {"txtKQ", kRowRun, 3360, kFirstRowTop, 1260, kRowHeight, kRowBox},
    {"lblKQ", kRowRun, 4740, kFirstRowTop + 30, 1020, kRowHeight - 60, Look::BoardLabel, kPoints, kGreen},
    {"PicGach", kRowRun, 240, kFirstRowTop + kRowHeight + 150, 5400, 45, Look::Board, 0, movie::palette::kBlue},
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
