#include "exercises/arithmetic/ColumnAddSubScreen.h"

#include <algorithm>

#include "platform/files/Paths.h"
#include "platform/ui/Color.h"
#include "platform/ui/Picture.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "shell/services/frmAnh.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"
#include "worksheets/WorksheetLook.h"

namespace ard::arith {

void ColumnDigitLook(ui::Control& c, const LayoutRow& row) {
  auto& l = dynamic_cast<ui::Label&>(c);
  l.SetBackStyle(0);
  l.SetForeColor(row.colour);
  l.SetFont(DigitFont(kDigitFace, row.size));
  l.SetAlignment(row.index == 2 ? ui::kAlignRight : row.index == 1 ? ui::kAlignCenter : ui::kAlignLeft);
}

void ColumnSignLook(ui::Control& c, const LayoutRow& row) {
  auto& sign = dynamic_cast<ui::Label&>(c);
  sign.SetBackStyle(0);
  sign.SetForeColor(row.colour);
  sign.SetAlignment(ui::kAlignCenter);
  // The sign in the sans face, sized as the digits of the face it was drawn with.
  sign.SetFont(DigitFont(kScreenFace, row.size));
}

ColumnAddSubScreen::ColumnAddSubScreen(ColumnScreenParams params)
    : DigitBoxFrame(params.windowName, {.background = 1, .padMovie = "mangso.swf"},
                     BoxRules{BoxOrder::RightToLeft, false, params.movesDuringFeedback}),
      params_(std::move(params)) {
  const ColumnScreenParams& p = params_;
  for (int i = 0; i < p.numbers; ++i)
    for (int k = 0; k < 3; ++k) NumberRowLabels(i).Add(k);
  for (int k = 0; k < 3; ++k) lblKQDung.Add(k);
  swfdayso.SetContainer(&PicTable);
  LayOut(p.layout);
  for (ui::Label& l : lblKQDung) l.SetVisible(false);
  lblCong.SetCaption("+");
  lblCong.SetVisible(p.numbers == 3);
  lblTru.SetVisible(false);
  imgText.SetPicture(CommonPicture("Anh\\ThucHienPhepTinh.gif"));
  PicCusor.SetPicture(UnderlineCaret(16, 29, 4, ui::RGB(250, 241, 7)));
}

ui::ControlArray<ui::Label>& ColumnAddSubScreen::NumberRowLabels(int i) {
  if (params_.numbers == 3) return i == 0 ? lblTH3 : i == 1 ? lblTH1 : lblTH2;
  return i == 0 ? lblTH1 : lblTH2;
}

bool ColumnAddSubScreen::AnyDecimals() const {
  return gProblem.Operand1Decimals > 0 || gProblem.Operand2Decimals > 0 ||
         (params_.numbers == 3 && gProblem.Operand3Decimals > 0);
}

void ColumnAddSubScreen::Form_Load() {
  ExerciseForm::Form_Load();
  // The pad with a comma key when the first problem has decimals; it stays for later problems.
  if (AnyDecimals()) {
    swfdayso.SetMovie(CommonPath("Flash\\Number\\mangsophay.swf"));
    // Where the screen puts it (4245, 3915), kept inside the board it lies on with a margin, so
    // its keys do not touch the board's edge.
    const int w = 3900, h = 1695, margin = 120;
    swfdayso.Move(std::min(4245, PicTable.ScaleWidth() - w - margin), std::min(3915, PicTable.ScaleHeight() - h - margin), w, h);
  }
}

void ColumnAddSubScreen::PutRow(ui::ControlArray<ui::Label>& labels, const NumberRow& row) {
  for (int i = 0; i < 3; ++i) {
    ui::Label& l = labels[i];
    l.SetCaption(row.part[i]);
    l.Move(row.left[i], l.Top(), row.width[i], l.Height());
  }
}

void ColumnAddSubScreen::DrawProblem() {
  const ColumnScreenParams& p = params_;
  ShowDecorationAnimal(imgAnimal);

  std::vector<ScaledNumber> numbers = {{gProblem.Operand1, gProblem.Operand1Decimals},
                                       {gProblem.Operand2, gProblem.Operand2Decimals}};
  if (p.numbers == 3) numbers.push_back({gProblem.Operand3, gProblem.Operand3Decimals});
  const bool subtract = p.numbers == 2 && gProblem.Operation != 0;
  ui::Label& sign = subtract ? lblTru : lblCong;
  sheet_.emplace(numbers, subtract, p.geometry, sign.Width());
  const ColumnWorksheet& sheet = *sheet_;

  RemoveBoxes();

  for (int i = 0; i < p.numbers; ++i) PutRow(NumberRowLabels(i), sheet.Rows()[static_cast<size_t>(i)]);
  PutRow(lblKQDung, sheet.AnswerRow());
  const int firstTop = p.rowTops[0];
  if (p.signBySecondRow)
    sign.SetTop(p.rowTops[1] + 20);
  else
    sign.SetTop(firstTop + (subtract ? p.minusTopOffset : p.signTopOffset));
  sign.SetLeft(sheet.SignLeft());
  sign.SetVisible(true);
  lblGach.Move(sheet.BarLeft(), p.barTop, sheet.BarWidth(), lblGach.Height());

  // One box per character of the answer, box 0 under its last character, the others leftwards.
  const int n = sheet.BoxCount();
  ExpectedAnswers.assign(static_cast<size_t>(n), std::string());
  for (int i = 0; i < n; ++i) ExpectedAnswers[static_cast<size_t>(i)] = sheet.Expected(i);
  ui::TextBox& box0 = txtKetQua[0];
  box0.SetText("");
  box0.SetForeColor(kWhite);
  box0.SetTabIndex(0);
  box0.SetAlignment(ui::kAlignLeft);
  box0.Move(sheet.BarRight() - p.boxWidth, p.boxTop, p.boxWidth, p.boxHeight);
  LoadBoxes(n);
  for (int i = 1; i < n; ++i) {
    ui::TextBox& b = txtKetQua[i];
    const ui::TextBox& right = txtKetQua[i - 1];
    b.SetAlignment(ui::kAlignLeft);
    b.Move(right.Left() - p.boxWidth, p.boxTop, p.boxWidth, p.boxHeight);
    b.SetTabIndex(right.TabIndex() + 1);
    b.SetVisible(true);
  }
}

bool ColumnAddSubScreen::CompareAnswers() {
  bool all = true;
  for (int i = 0; i < BoxCount(); ++i) {
    ui::TextBox& b = txtKetQua[i];
    const bool right = static_cast<size_t>(i) < ExpectedAnswers.size() && b.Text() == ExpectedAnswers[static_cast<size_t>(i)];
    b.SetForeColor(right ? kWhite : kWrongText);
    all = all && right;
  }
  return all;
}

void ColumnAddSubScreen::ShowSolution() {
  for (ui::Label& l : lblKQDung) l.SetVisible(true);
}

void ColumnAddSubScreen::HideSolution(bool hideSigns) {
  for (ui::Label& l : lblKQDung) l.SetVisible(false);
  if (params_.resetShowsPad) swfdayso.SetVisible(true);
  // Continue takes both signs away on the two-number screen, whose sign changes with the problem.
  if (hideSigns && params_.numbers == 2) {
    lblCong.SetVisible(false);
    lblTru.SetVisible(false);
  }
}

void ColumnAddSubScreen::ClearScreen() { HideSolution(true); }

void ColumnAddSubScreen::ResetScreen() {
  // The colours of a check stay until a character is typed again.
  for (ui::TextBox& b : txtKetQua) b.SetText("");
  MoveTo(0);
  HideSolution(false);
}

void ColumnAddSubScreen::SetBoxChar(int box, const std::string& text) {
  ui::TextBox& b = txtKetQua[box];
  b.SetForeColor(kWhite);
  b.SetText(text);
  if (text == ",") b.SetAlignment(ui::kAlignCenter);
}

void ColumnAddSubScreen::PadKey(const std::string& text) {
  if (FeedbackShown() || !txtKetQua.Exists(CurrentBox)) return;
  if (text == "thua") {
    txtKetQua[CurrentBox].SetText("");
  } else {
    const int target = NextBox(CurrentBox);
    SetBoxChar(CurrentBox, text);
    CurrentBox = target;
  }
  MoveTo(CurrentBox);
}

void ColumnAddSubScreen::RevealHint() {
  if (!txtKetQua.Exists(CurrentBox) || static_cast<size_t>(CurrentBox) >= ExpectedAnswers.size()) return;
  SetBoxChar(CurrentBox, ExpectedAnswers[static_cast<size_t>(CurrentBox)]);
  MoveTo(NextBox(CurrentBox));
}

void ColumnAddSubScreen::BoxKeyPress(int box, int& keyAscii) {
  if (keyAscii == 8) {
    BackspaceTyped(box);
    return;
  }
  // A comma is taken on every problem: on a whole-number one it is simply wrong.
  if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == ',') {
    ui::TextBox& b = txtKetQua[box];
    b.SetForeColor(kWhite);
    b.SetText(std::string(1, static_cast<char>(keyAscii)));
    MoveTo(NextBox(box));
  }
  keyAscii = 0;
}

}  // namespace ard::arith
