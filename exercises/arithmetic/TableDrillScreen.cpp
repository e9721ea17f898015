#include "exercises/arithmetic/TableDrillScreen.h"

#include <string>

#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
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

FrameConfig TableDrillConfig() {
  FrameConfig config;
  config.background = 1;
  config.padMovie = "mangso.swf";
  config.pictureSet = 1;
  return config;
}

// The rows stand 1,110 twips apart from the panel's top; a row's bar lies under it.
constexpr int kFirstRowTop = 270;
constexpr int kRowPitch = 1110;
constexpr int kRowHeight = 780;

}  // namespace

TableDrillScreen::TableDrillScreen(std::string windowName, arith::TableOperation operation)
    : ExerciseForm(std::move(windowName), TableDrillConfig()), operation_(operation) {
  using namespace movie::palette;
  Pictable.SetBorderStyle(0);
  Pictable.SetBackColor(kNight);
  Pictable.Move(840, 1260, 5880, 5880);

  const ui::FontSpec numbers{kScreenFace, 28, true};
  for (int i = 0; i < kRows; ++i) {
    const int top = kFirstRowTop + i * kRowPitch;
    auto label = [&](ui::Label& l, int left, int width, int align, uint32_t colour) {
      l.SetBackStyle(0);
      l.SetForeColor(colour);
      l.SetFont(numbers);
      l.SetAlignment(align);
      l.Move(left, top + 30, width, kRowHeight - 60);
    };
    label(lblSH1.Add(i), 120, 1140, ui::kAlignRight, kWhite);
    label(lblNhan.Add(i), 1260, 540, ui::kAlignCenter, kYellow);
    label(lblSH2.Add(i), 1860, 900, ui::kAlignLeft, kWhite);
    label(lblDauBang.Add(i), 2760, 540, ui::kAlignCenter, kYellow);
    ui::TextBox& box = txtKQ.Add(i);
    box.SetBackColor(kBoxBack);
    box.SetForeColor(kBoxText);
    box.SetFont(numbers);
    box.SetAlignment(ui::kAlignCenter);
    box.Move(3360, top, 1260, kRowHeight);
    ui::Label& solution = lblKQ.Add(i);
    label(solution, 4740, 1020, ui::kAlignLeft, kGreen);
    solution.SetVisible(false);
    ui::PictureBox& bar = PicGach.Add(i);
    bar.SetBorderStyle(0);
    bar.SetBackColor(kBlue);
    bar.Move(240, top + kRowHeight + 150, 5400, 45);
  }
  imgAnimal.SetStretch(true);
  imgAnimal.Move(6960, 2160, 2280, 2280);
  imgbtnOut.Move(720, 7300, 8760, 1080);  // behind the button bar: leaving a button hides its tip
  swfdayso.Move(6840, 5640, 3600, 1260);

  for (int i = 0; i < kRows; ++i) {
    AnswerBoxes.push_back(&txtKQ[i]);
    AnswerLabels.push_back(&lblKQ[i]);
  }
  AnswerForeColor = kBoxText;
  txtKQ.On(&ui::TextBox::KeyPress, [this](int row, int& k) { txtKQ_KeyPress(row, k); });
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

int TableDrillScreen::ExpectedLength(int row) const {
  if (row < 0 || row >= static_cast<int>(ExpectedAnswers.size())) return 0;
  return ui::CharCount(ExpectedAnswers[static_cast<size_t>(row)]);
}

void TableDrillScreen::MoveToRow(int row, bool caretAtEnd) {
  CurrentBox = row;
  ui::TextBox& box = txtKQ[row];
  box.SetFocus();
  box.SetSelStart(caretAtEnd ? ui::CharCount(box.Text()) : 0);
}

void TableDrillScreen::txtKQ_KeyPress(int row, int& keyAscii) {
  if (HoldKey(keyAscii)) return;
  if (keyAscii == ui::VK_BACK) return;  // the box deletes the character before the caret
  const int key = keyAscii;
  keyAscii = 0;
  if (key < '0' || key > '9') return;
  // The digit goes to the end of the text wherever the caret stands; a row that is full moves
  // the input on (a full row typed into again still grows).
  CurrentBox = row;
  ui::TextBox& box = txtKQ[row];
  box.SetForeColor(kBoxText);
  box.SetText(box.Text() + static_cast<char>(key));
  if (ui::CharCount(text::Trim(box.Text())) >= ExpectedLength(row) && row < kRows - 1)
    MoveToRow(row + 1, false);
  else
    MoveToRow(row, true);
}

void TableDrillScreen::txtKQ_KeyDown(int row, int& keyCode) {
  CurrentBox = row;
  if (KeysWait()) return;
  if (keyCode == ui::VK_UP && row > 0)
    MoveToRow(row - 1, true);
  else if (keyCode == ui::VK_DOWN && row < kRows - 1)
    MoveToRow(row + 1, true);
}

void TableDrillScreen::PadKey(const std::string& text) {
  const int row = CurrentBox;
  if (row < 0 || row >= kRows) return;
  ui::TextBox& box = txtKQ[row];
  const std::string trimmed = text::Trim(box.Text());
  if (ui::CharCount(trimmed) < ExpectedLength(row)) {
    box.SetForeColor(kBoxText);
    box.SetText(trimmed + text);
    MoveToRow(row, true);
  } else if (row < kRows - 1) {
    MoveToRow(row + 1, false);  // a full row: the key is dropped and the input moves on
  } else {
    MoveToRow(row, true);
  }
}

void TableDrillScreen::RevealHint() {
  const int row = CurrentBox;
  if (row < 0 || row >= kRows) return;
  ui::TextBox& box = txtKQ[row];
  box.SetForeColor(kBoxText);
  box.SetText(ExpectedAnswers[static_cast<size_t>(row)]);
  if (row < kRows - 1)
    MoveToRow(row + 1, false);
  else
    MoveToRow(row, true);
}

}  // namespace ard
