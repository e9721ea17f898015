#include "exercises/fractions/frmNgangChiaTP.h"

#include "exercises/fractions/DecimalLook.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "shell/frame/Feedback.h"
#include "state/ProblemRecord.h"
#include "worksheets/WorksheetLook.h"

namespace ard {

using namespace decimals;

namespace {

constexpr int kBoardWidth = 8100, kLineTop = 1380, kBoxWidth = 225, kBoxHeight = 465, kGap = 200;

// The design: the board and its heading; on the line (placed when drawn) the numbers and signs,
// the minus bar, the answer's boxes with the rule under them; the pad inside the board's right
// edge, so that its last keys show whole; the animal.
constexpr LayoutRow kLayout[] = {
    {"PicTable", -1, 960, 1400, kBoardWidth, 5480},
    {"Image1", -1, 240, 150, kKeep, kKeep, Look::Label, 16, movie::palette::kYellow},
    {"lblTH1", -1, 0, 0, kKeep, kKeep, NumberText, 20, kWhiteText},
    {"lblTH2", -1, 0, 0, kKeep, kKeep, NumberText, 20, kWhiteText},
    {"lblDaubang", -1, 0, 0, kKeep, kKeep, NumberText, 20, kWhiteText},
    {"lblCongChia", -1, 0, 0, kKeep, kKeep, NumberText, 20, kWhiteText},
    {"lblNhan", -1, 0, 0, kKeep, kKeep, NumberText, 20, kWhiteText},
    {"lblKQDung", -1, 0, 0, kKeep, kKeep, NumberText, 20, 65280},  // &HFF00
    {"lblTru", -1, 1320, kLineTop + 220, 260, 60},
    {"txtKetQua", 0, 0, kLineTop, kBoxWidth, kBoxHeight},
    {"shKe", -1, 0, kLineTop + 450, kBoxWidth, 15},
    {"swfdayso", -1, kBoardWidth - 3795 - 120, 3870, 3795, 1395},
    {"imgAnimal", -1, 9600, 5160, 1800, 1800},
};

BoxRules LineRules() {
  BoxRules r;
  r.order = BoxOrder::LeftToRight;
  r.swallowArrowsAtEnds = true;
  return r;
}

}  // namespace

frmNgangChiaTP::frmNgangChiaTP()
    : DigitBoxFrame(std::string(kWindowName), DecimalConfig(1, "mangsophay.swf", SpanGap(7000)), LineRules()) {
  swfdayso.SetContainer(&PicTable);
  LayOut(kLayout);
  PicTable.SetBackColor(0);
  Image1.SetCaption("Thực hiện phép tính sau:");
  lblNhan.SetCaption("x");
  lblDaubang.SetCaption("=");
  lblKQDung.SetVisible(false);
  lblTru.SetBorderStyle(0);
  lblTru.SetBackColor(kWhiteText);
  ui::TextBox& box = txtKetQua[0];
  box.SetBackColor(0);
  box.SetForeColor(kWhiteText);
  box.SetFont(NumberFont());
  shKe.SetShape(0);
  shKe.SetFillStyle(0);
  shKe.SetFillColor(12632256);
  shKe.SetBorderColor(12632256);
  PicCusor.SetPicture(arith::UnderlineCaret(16, 31, 4, kWhiteText));
  imgAnimal.SetStretch(true);
  AnswerForeColor = kWhiteText;
  AnswerLabels = {&lblKQDung};
}

void frmNgangChiaTP::DrawProblem() {
  ShowDecorationAnimal(imgAnimal);
  const std::optional<DecimalLine> line =
      MakeDecimalLine(gProblem.Operation, {gProblem.Operand1, gProblem.Operand1Decimals},
                      {gProblem.Operand2, gProblem.Operand2Decimals}, {gProblem.Result, gProblem.ResultDecimals});
  line_ = line ? *line : DecimalLine{};
  lblTH1.SetCaption(line_.first);
  lblTH2.SetCaption(line_.second);
  lblKQDung.SetCaption(line_.result);
  // The line centred on the board: the minus bar and the answer label stand for the sign and
  // the boxes, whatever the operation.
  const int total = lblTH1.Width() + lblTru.Width() + lblTH2.Width() + lblDaubang.Width() + lblKQDung.Width();
  const int left = (kBoardWidth - total - 4 * kGap) / 2;
  lblTH1.Move(left, kLineTop);
  const int op = line_.operation;
  lblNhan.SetVisible(op == 2);
  lblTru.SetVisible(op == 1);
  lblCongChia.SetVisible(op == 0 || op == 3);
  lblCongChia.SetCaption(op == 3 ? ":" : "+");
  ui::Control& sign = op == 2 ? static_cast<ui::Control&>(lblNhan)
                              : (op == 1 ? static_cast<ui::Control&>(lblTru) : static_cast<ui::Control&>(lblCongChia));
  sign.SetLeft(lblTH1.Right() + kGap);
  if (&sign != &lblTru) sign.SetTop(kLineTop);
  lblTH2.Move(sign.Right() + kGap, kLineTop);
  lblDaubang.Move(lblTH2.Right() + kGap, kLineTop);
  const int boxLeft = lblDaubang.Right() + kGap;
  lblKQDung.Move(boxLeft, 2025);
  // One box per character, from box 0 rightwards.
  const int n = std::max<int>(1, static_cast<int>(line_.chars.size()));
  LoadBoxes(n);
  for (int i = 0; i < n; ++i) {
    ui::TextBox& box = txtKetQua[i];
    box.SetText("");
    box.SetForeColor(kWhiteText);
    box.SetTabIndex(i);
    box.Move(boxLeft + i * kBoxWidth, kLineTop, kBoxWidth, kBoxHeight);
    box.SetVisible(true);
  }
  shKe.Move(boxLeft, kLineTop + kBoxHeight, n * kBoxWidth, 15);
  ExpectedAnswers = line_.chars;
}

// Keys stop at the check (the pad hides) until Reset or the next problem. A digit, or the
// comma when the answer has one, replaces the current box and the input goes on.
void frmNgangChiaTP::BoxKeyPress(int box, int& keyAscii) {
  if (keyAscii == ui::VK_BACK) {
    BackspaceTyped(box);
    return;
  }
  const int key = keyAscii == '.' ? ',' : keyAscii;
  keyAscii = 0;
  if (KeysWait(KeyWait::AfterCheck) || KeysWait()) return;
  const bool digit = key >= '0' && key <= '9';
  if (!digit && !(key == ',' && line_.HasComma())) return;
  CurrentBox = box;
  Fill(std::string(1, static_cast<char>(key)));
}

void frmNgangChiaTP::Fill(const std::string& text) {
  ui::TextBox* box = txtKetQua.Find(CurrentBox);
  if (!box) return;
  box->SetForeColor(kWhiteText);
  box->SetText(text);
  if (text == ",") box->SetAlignment(ui::kAlignCenter);
  if (!text.empty())
    MoveTo(NextBox(CurrentBox));
  else
    MoveTo(CurrentBox);
}

// The pad's clear key, and a comma the answer has no room for, empty the current box.
void frmNgangChiaTP::PadKey(const std::string& text) {
  if (KeysWait(KeyWait::AfterCheck)) return;
  std::string t = text;
  if (t == "thua" || (t == "," && !line_.HasComma())) t.clear();
  Fill(t);
}

void frmNgangChiaTP::RevealHint() {
  if (CurrentBox < 0 || CurrentBox >= static_cast<int>(ExpectedAnswers.size())) return;
  Fill(ExpectedAnswers[static_cast<size_t>(CurrentBox)]);
}

}  // namespace ard
