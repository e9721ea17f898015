#include "exercises/numbers/frmCongHinhHS.h"

#include <algorithm>
#include <string>

#include "exercises/numbers/CountingLooks.h"
#include "exercises/numbers/RowLooks.h"
#include "platform/ui/Picture.h"
#include "problems/draw/Random.h"
#include "shell/services/Layout.h"
#include "shell/services/WordLists.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kBoxText = 0xFFFFFF;
constexpr uint32_t kLine = 0xFFFFFF;
constexpr uint32_t kSolution = 8454016;  // light green
constexpr int kCell = 750, kPitch = 800, kBadge = 495;
constexpr int kLineTop = 5805;

// The minus sign: a bar in the line's colour.
void MinusBar(ui::Control& shape, const LayoutRow&) {
  auto& bar = dynamic_cast<ui::Shape&>(shape);
  bar.SetShape(ui::kShapeRectangle);
  bar.SetFillStyle(0);
  bar.SetFillColor(kLine);
  bar.SetBorderColor(kLine);
}

// The design: the two papers of pictures with their first picture and badge (the others placed
// when drawn), the written line below them (a, words, sign, b, words, "=", the box, packed
// from the left when drawn) with the solution under the box, the feedback and the pad.
constexpr LayoutRow kLayout[] = {
    {"picTH1", -1, 1005, 1560, 4635, 3800, numbers::kFramedPaperBoard},
    {"picTH2", -1, 6375, 1560, 4635, 3800, numbers::kFramedPaperBoard},
    {"imgTH1", 0, 0, 0, kCell, kCell, Look::Stretched},
    {"imgTH2", 0, 0, 0, kCell, kCell, Look::Stretched},
    {"imgDem", 0, 0, 0, kBadge, kBadge, Look::Stretched},
    {"imgDem2", 0, 0, 0, kBadge, kBadge, Look::Stretched},
    {"lblSS", -1, 0, kLineTop + 30, 300, 420, Look::Label, 16, kLine},
    {"lblText", Indices(0, 1), 0, kLineTop + 30, 300, 420, Look::Label, 16, kLine},
    {"lblPT", -1, 0, kLineTop + 30, 300, 420, Look::Label, 16, kLine},
    {"lblSS1", -1, 0, kLineTop + 30, 300, 420, Look::Label, 16, kLine},
    {"lblDauBang", -1, 0, kLineTop + 30, 300, 420, Look::Label, 16, kLine},
    {"shPT", -1, 0, kLineTop + 230, 260, 60, MinusBar},
    {"txtKetQua", -1, 7590, kLineTop, 525, 480, numbers::GreenAnswerBox(16, kBoxText)},
    {"lblKQDung", -1, 7590, kLineTop + 540, 525, 480, numbers::CentredText(16, kSolution)},
    {"swfWR", -1, 780, 5430, 1380, 1380},
    {"imgWR", -1, 2160, 6360, 1500, 600},
    {"swfdayso", -1, 8295, 5730, 2880, 1215},
};

std::string BadgePath(int number) {
  return CommonPath("AnhDem\\Number\\" + (number == 0 ? std::string("delete") : std::to_string(number)) + ".gif");
}

}  // namespace

frmCongHinhHS::frmCongHinhHS()
    : ExerciseForm(std::string(kWindowName), {.background = 3, .padMovie = "mangso.swf", .pictureSet = 2}) {
  for (auto* pictures : {&imgTH1, &imgTH2, &imgDem, &imgDem2}) pictures->Add(0);
  lblText.Add(0);
  lblText.Add(1);
  LayOut(kLayout);
  for (auto* pictures : {&imgTH1, &imgTH2, &imgDem, &imgDem2}) (*pictures)[0].SetVisible(false);
  lblPT.SetCaption("+");
  lblDauBang.SetCaption("=");
  shPT.SetVisible(false);
  // As many digits as the count has; a pad key replaces a one-digit count.
  DeclareAnswerBox(txtKetQua, BoxKind::Digits().LastKeyWins(), kBoxText, &lblKQDung);
  Unloading = [this](int&) { counting_.Stop(); };
}

void frmCongHinhHS::DrawProblem() {
  counting_.Stop();
  for (auto* array : {&imgTH1, &imgTH2, &imgDem, &imgDem2}) {
    for (int i = array->UBound(); i > 0; --i) array->Unload(i);
    (*array)[0].SetVisible(false);
  }
  const int op = gProblem.Operation;
  const int a = static_cast<int>(gProblem.Operand1), b = static_cast<int>(gProblem.Operand2);
  int r = 0;
  if (op == 0) {
    r = a + b;
    lblPT.SetVisible(true);
    shPT.SetVisible(false);
  } else if (op == 1) {
    r = a - b;
    lblPT.SetVisible(false);
    shPT.SetVisible(true);
  }
  lblSS.SetCaption(std::to_string(a));
  lblSS1.SetCaption(std::to_string(b));
  const std::string expected = std::to_string(r);
  SetExpected(0, expected);
  txtKetQua.SetMaxLength(static_cast<int>(expected.size()));

  const int kind = static_cast<int>(RandomNumber(0, 14));
  const std::string words = GetObjectClassifiers()[static_cast<size_t>(kind)] + " " +
                            GetObjectNouns()[static_cast<size_t>(kind)];
  lblText[0].SetCaption(words);
  lblText[1].SetCaption(words);
  const int variant = static_cast<int>(RandomNumber(1, 4));
  picture_ = CommonPicture("AnhDem\\50x50\\" + std::to_string(kind) + std::to_string(variant) + ".gif");
  LayoutLine();

  // The first box: the first number, or what is taken away; the second: the second number, or
  // what remains.
  const int first = op == 1 ? b : a;
  const int second = op == 1 ? r : b;
  DrawGroup(first, imgTH1, imgDem);
  DrawGroup(second, imgTH2, imgDem2);
  steps_ = numbers::SumHintSteps(op, a, b);
}

// The written line packed from the left: a, words, sign, b, words, "=", the box.
void frmCongHinhHS::LayoutLine() {
  int x = imgWR.Left() + 200;
  auto place = [&](ui::Control& c, int gapBefore) {
    x += gapBefore;
    c.SetLeft(x);
    x += c.Width();
  };
  place(lblSS, 0);
  place(lblText[1], 50);
  place(lblPT.Visible() ? static_cast<ui::Control&>(lblPT) : static_cast<ui::Control&>(shPT), 150);
  if (lblPT.Visible()) shPT.SetLeft(lblPT.Left());
  else lblPT.SetLeft(shPT.Left());
  place(lblSS1, 150);
  place(lblText[0], 50);
  place(lblDauBang, 150);
  place(txtKetQua, 150);
  lblKQDung.SetLeft(txtKetQua.Left());
  // The longest words push the box towards the pad: the pad then stands aside.
  swfdayso.SetLeft(std::max(8295, x + 150));
}

void frmCongHinhHS::DrawGroup(int n, ui::ControlArray<ui::Image>& pictures, ui::ControlArray<ui::Image>& badges) {
  if (n < 1) return;
  const numbers::GridShape grid = numbers::SumGridFor(n);
  const auto spots = numbers::GridSpots(n, grid, kCell, kCell, kPitch - kCell, kPitch - kCell, picTH1.Width(), picTH1.Height());
  for (size_t e = 0; e < spots.size(); ++e) {
    const int i = static_cast<int>(e);
    ui::Image& picture = i == 0 ? pictures[0] : pictures.Load(i);
    picture.SetPicture(picture_);
    picture.Move(spots[e].left, spots[e].top, kCell, kCell);
    picture.SetVisible(true);
  }
  for (size_t e = 0; e < spots.size(); ++e) {
    const int i = static_cast<int>(e);
    ui::Image& badge = i == 0 ? badges[0] : badges.Load(i);
    badge.Move(spots[e].left + kCell / 2, spots[e].top + kCell / 2, kBadge, kBadge);
    badge.SetVisible(false);
    badge.ZOrder(0);
  }
}

// A hint while the count runs costs its point and lets it run on.
void frmCongHinhHS::RevealHint() {
  ShowScoreLabel();
  txtKetQua.SetForeColor(kBoxText);
  counting_.Start();
  txtKetQua.SetFocus();
}

bool frmCongHinhHS::ShowStep(int n) {
  if (n >= static_cast<int>(steps_.size())) return false;
  const numbers::CountStep& step = steps_[static_cast<size_t>(n)];
  ui::ControlArray<ui::Image>& badges = step.box == 0 ? imgDem : imgDem2;
  if (ui::Image* badge = badges.Find(step.index)) {
    badge->SetPicture(ui::LoadPicture(BadgePath(step.number)));
    badge->SetVisible(true);
  }
  return true;
}

void frmCongHinhHS::ClearScreen() {
  ExerciseForm::ClearScreen();
  counting_.Stop();
  for (auto* badges : {&imgDem, &imgDem2})
    for (ui::Image& badge : *badges) badge.SetVisible(false);
  swfdayso.SetVisible(true);
}

}  // namespace ard
