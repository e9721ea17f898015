#include "exercises/measure/frmPhepToanTVN.h"

#include <vector>

#include "exercises/measure/MeasureLook.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace measure;

namespace money {
bool OperationResult(int16_t operation, bool twoTerms, int64_t a, int64_t b, int64_t c, int64_t factor,
                     int64_t& result) {
  switch (operation) {
    case 0: result = a + b + (twoTerms ? 0 : c); return true;
    case 1: result = a - b - (twoTerms ? 0 : c); return true;
    case 2: result = a * factor; return true;
    case 3:
      if (factor == 0) return false;
      result = a / factor;
      return true;
    default: return false;
  }
}
}  // namespace money

namespace {
constexpr uint32_t kWrongText = 16744703;  // &HFF80FF
constexpr int kLineTop = 1560, kBoxHeight = 560, kMargin = 150;
}  // namespace

frmPhepToanTVN::frmPhepToanTVN() : ExerciseForm(std::string(kWindowName), MeasureConfig("mangso.swf", kWrongText)) {
  using namespace movie::palette;
  StyleDarkBoard(pic, 360, 1440, 9000, 3900);
  for (ui::Label* l : {&lblTH1, &lblTH2, &lblTH3}) StyleLabel(*l, 18, kWhite);
  for (int i = 0; i < 4; ++i) StyleLabel(lblChu.Add(i), 18, kSky);
  for (int i = 0; i < 2; ++i) {
    StyleLabel(lblDau1.Add(i), 18, kYellow);
    StyleLabel(lblDau2.Add(i), 18, kYellow);
    lblDau2[i].SetCaption("−");
  }
  StyleLabel(lblDauBang, 18, kYellow);
  lblDauBang.SetCaption("=");
  StyleBox(txtKetQua, 18, true);
  StyleLabel(lblDA, 18, kGreen);
  lblDA.SetVisible(false);
  swfdayso.Move(3060, 5640, 3600, 1260);
  txtKetQua.KeyPress = [this](int, int& k) { Box_KeyPress(k); };
  AnswerBoxes = {&txtKetQua};
  AnswerLabels = {&lblDA};
  AnswerForeColor = kNormalText;
}

void frmPhepToanTVN::DrawProblem() {
  const ProblemRecord& p = gProblem;
  const bool twoTerms = p.TermCountOption != 0;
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
  txtKetQua.SetWidth(250 * length + 150);
  txtKetQua.SetText("");
  txtKetQua.SetForeColor(kNormalText);
  lblDA.SetVisible(false);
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
  if (addSub) line.emplace_back(&lblChu[1], 70);
  if (three) {
    line.emplace_back(&sign2, 140);
    line.emplace_back(&lblTH3, 140);
    line.emplace_back(&lblChu[2], 70);
  }
  line.emplace_back(&lblDauBang, 140);
  line.emplace_back(&txtKetQua, 140);
  line.emplace_back(&lblChu[3], 70);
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
  txtKetQua.Move(txtKetQua.Left(), kLineTop - (kBoxHeight - lblDauBang.Height()) / 2, txtKetQua.Width(), kBoxHeight);
  lblDA.SetCaption(expected_);
  lblDA.Move(txtKetQua.Left() + 50, txtKetQua.Bottom() + 150);
  return width <= pic.Width() - 2 * kMargin;
}

void frmPhepToanTVN::Box_KeyPress(int& keyAscii) {
  if (HoldKey(keyAscii, KeyWait::AfterCheck)) return;  // after a check
  if (keyAscii != ui::VK_BACK && !IsDigitKey(keyAscii)) keyAscii = 0;
}

void frmPhepToanTVN::PadKey(const std::string& text) {
  if (swfdayso.Visible()) AmountBoxPad(txtKetQua, kNormalText, text);
}

}  // namespace ard
