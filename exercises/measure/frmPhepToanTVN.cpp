/*
 * Draws a one-line money calculation on a board and works out the answer the pupil must type.
 * DrawProblem reads the shared gProblem record, gets the result from money::OperationResult, fills
 * the captions and then calls LayOutLine at smaller and smaller font sizes until the line fits.
 * LayOutLine reads the same record to choose the terms and signs on the line, so the captions and
 * the box width must be set before it runs. The text in expected_ serves as the answer, the box's
 * length limit and the caption of the solution label.
 */
#include "exercises/measure/frmPhepToanTVN.h"

#include <vector>

#include "exercises/measure/MeasureLook.h"
#include "platform/movie/Palette.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace measure;

namespace money {
// On false, result keeps the value the caller gave it. With a = 5000, b = 2000, c = 1000,
// operation 0 gives 8000 for three terms and 7000 for two, where c is ignored; factor counts only
// for operations 2 and 3.
bool OperationResult(int16_t operation, bool twoTerms, int64_t a, int64_t b, int64_t c, int64_t factor,
                     int64_t& result) {
  switch (operation) {
    case 0: result = a + b + (twoTerms ? 0 : c); return true;
    case 1: result = a - b - (twoTerms ? 0 : c); return true;
    case 2: result = a * factor; return true;
    case 3:
      if (factor == 0) return false;
      // Integer division drops a remainder: 7000 / 3 gives 2333.
      result = a / factor;
      return true;
    default: return false;
  }
}
}  // namespace money

namespace {
constexpr uint32_t kWrongText = 16744703;  // &HFF80FF
constexpr int kLineTop = 1560, kBoxHeight = 560, kMargin = 150;

// The design: the dark board with the pad under it; the line's terms, signs, box and the answer
// take their places on the board when the problem is drawn.
constexpr LayoutRow kLayout[] = {
    {"pic", -1, 360, 1440, 9000, 3900, Look::DarkBoard},
    {"lblTH1", -1, 0, 0, kKeep, kKeep, Look::Label, 18, movie::palette::kWhite},
    {"lblTH2", -1, 0, 0, kKeep, kKeep, Look::Label, 18, movie::palette::kWhite},
    {"lblTH3", -1, 0, 0, kKeep, kKeep, Look::Label, 18, movie::palette::kWhite},
    {"lblChu", Indices(0, 3), 0, 0, kKeep, kKeep, Look::Label, 18, movie::palette::kSky},
    {"lblDau1", Indices(0, 1), 0, 0, kKeep, kKeep, Look::Label, 18, movie::palette::kYellow},
    {"lblDau2", Indices(0, 1), 0, 0, kKeep, kKeep, Look::Label, 18, movie::palette::kYellow},
    {"lblDauBang", -1, 0, 0, kKeep, kKeep, Look::Label, 18, movie::palette::kYellow},
    {"txtKetQua", -1, 0, 0, kKeep, kKeep, Look::DarkBox, 18, kNormalText},
    {"lblDA", -1, 0, 0, kKeep, kKeep, Look::Label, 18, movie::palette::kGreen},
    {"swfdayso", -1, 3060, 5640, 3600, 1260},
};
}  // namespace

frmPhepToanTVN::frmPhepToanTVN() : ExerciseForm(std::string(kWindowName), MeasureConfig("mangso.swf", kWrongText)) {
  for (int i = 0; i < 4; ++i) lblChu.Add(i);
  for (int i = 0; i < 2; ++i) {
    lblDau1.Add(i);
    lblDau2.Add(i);
  }
  LayOut(kLayout);
  // The minus signs get their caption once, here; the lblDau1 signs depend on the operation and
  // are set for each problem.
  for (ui::Label& l : lblDau2) l.SetCaption("−");
  lblDauBang.SetCaption("=");
  DeclareAnswerBox(txtKetQua, BoxKind::Digits(0, KeyWait::AfterCheck).KeyReplacesSelection(), kNormalText, &lblDA);
}

void frmPhepToanTVN::DrawProblem() {
  const ProblemRecord& p = gProblem;
  const bool twoTerms = p.TermCountOption != 0;
  // Starts at 0 because OperationResult leaves it alone when it returns false; the expected text
  // is then "0".
  int64_t result = 0;
  money::OperationResult(p.Operation, twoTerms, p.Operand1, p.Operand2, p.Operand3, p.ProblemOption, result);
  expected_ = std::to_string(result);
  SetExpected(0, expected_);
  lblTH1.SetCaption(std::to_string(p.Operand1));
  const bool addSub = p.Operation == 0 || p.Operation == 1;
  lblTH2.SetCaption(std::to_string(addSub ? p.Operand2 : p.ProblemOption));
  lblTH3.SetCaption(std::to_string(p.Operand3));
  for (ui::Label& l : lblChu) l.SetCaption("đồng");
  lblDau1[0].SetCaption(p.Operation == 2 ? "x" : p.Operation == 3 ? ":" : "+");
  lblDau1[1].SetCaption("+");
  const int length = static_cast<int>(expected_.size());
  txtKetQua.SetMaxLength(length);
  // Five digits make a box 1400 wide. The width follows the length alone, so the font loop below
  // need not set it again.
  txtKetQua.SetWidth(250 * length + 150);
  txtKetQua.SetText("");
  txtKetQua.SetForeColor(kNormalText);
  lblDA.SetVisible(false);
  // The first size at which the line fits is kept; if none does, the line stays at 13.
  for (double size : {18.0, 15.0, 13.0}) {
    for (ui::Label* l : {&lblTH1, &lblTH2, &lblTH3, &lblDauBang, &lblDA}) l->SetFontSize(size);
    for (ui::Label& l : lblChu) l.SetFontSize(size);
    for (ui::Label& l : lblDau1) l.SetFontSize(size);
    for (ui::Label& l : lblDau2) l.SetFontSize(size);
    txtKetQua.SetFontSize(size);
    if (LayOutLine()) break;
  }
}

bool frmPhepToanTVN::LayOutLine() {
  const ProblemRecord& p = gProblem;
  const bool addSub = p.Operation == 0 || p.Operation == 1;
  const bool three = addSub && p.TermCountOption == 0;
  ui::Label& sign1 = p.Operation == 1 ? lblDau2[0] : lblDau1[0];
  ui::Label& sign2 = p.Operation == 1 ? lblDau2[1] : lblDau1[1];
  // The line from left to right, with the gap before each item.
  std::vector<std::pair<ui::Control*, int>> line{{&lblTH1, 0}, {&lblChu[0], 70}, {&sign1, 140}, {&lblTH2, 140}};
  // The second number carries a unit only when it is an amount; a factor or divisor stands bare.
  if (addSub) line.emplace_back(&lblChu[1], 70);
  if (three) {
    line.emplace_back(&sign2, 140);
    line.emplace_back(&lblTH3, 140);
    line.emplace_back(&lblChu[2], 70);
  }
  line.emplace_back(&lblDauBang, 140);
  line.emplace_back(&txtKetQua, 140);
  line.emplace_back(&lblChu[3], 70);
  // Hide everything first: the problem before may have used a third term or the other set of
  // signs, which this line does not touch.
  for (ui::Control* c : std::vector<ui::Control*>{&lblTH1, &lblTH2, &lblTH3, &lblDauBang, &txtKetQua})
    c->SetVisible(false);
  for (ui::Label& l : lblChu) l.SetVisible(false);
  for (ui::Label& l : lblDau1) l.SetVisible(false);
  for (ui::Label& l : lblDau2) l.SetVisible(false);
  int width = 0;
  for (auto& [c, gap] : line) width += gap + c->Width();
  int x = (pic.Width() - width) / 2;
  for (auto& [c, gap] : line) {
    c->SetLeft(x + gap);
    x = c->Right();
    c->SetTop(kLineTop);
    c->SetVisible(true);
  }
  // The box is taller than the labels, so it rises by half the difference: with labels 400 high
  // its top is 1560 - 80 = 1480.
  txtKetQua.Move(txtKetQua.Left(), kLineTop - (kBoxHeight - lblDauBang.Height()) / 2, txtKetQua.Width(), kBoxHeight);
  lblDA.SetCaption(expected_);
  lblDA.Move(txtKetQua.Left() + 50, txtKetQua.Bottom() + 150);
  // On the 9000 wide board a line of up to 8700 fits. A wider one is still placed and shown; false
  // only tells the caller to try a smaller font.
  return width <= pic.Width() - 2 * kMargin;
}

}  // namespace ard
