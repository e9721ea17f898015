#include "exercises/geometry/frmDemDiemDT.h"

#include <string>
#include <vector>

#include "exercises/geometry/FigureLook.h"
#include "exercises/geometry/MeasureBoard.h"
#include "exercises/geometry/PointCounts.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

namespace {

constexpr uint32_t kBoxBack = movie::Rgb(255, 255, 192);
// Magenta never reads on the boxes' light yellow: the typing takes its nearest shade that does.
const uint32_t kTyping = ReadableOn(movie::Rgb(255, 0, 255), kBoxBack);
constexpr uint32_t kWrong = movie::Rgb(0, 128, 0);
constexpr int kBoxLength = 3;
// The answers a wrong check shows, in a blue that reads on their bubble's cream.
const uint32_t kShownAnswer = ReadableOn(movie::palette::kBlue, movie::Rgb(0xFF, 0xF8, 0xE7));
constexpr int kAnswerTop = 5160;  // the boxes of the answer line; its words 60 lower

// The board; the question (under the shine of the board's picture), the picture in its own
// proportions and the answer line stand inside the frame the board's picture draws (375 twips
// deep at this size); the answer's bubble, shown after a wrong check, sits between the picture
// and the line, the solutions over the boxes.
const LayoutRow kLayout[] = {
    {"Pic", -1, 480, 1080, 8640, 6120},
    {"Imganh", -1, 2150, 1000, 4340, 3525},
    {"LblYc", 1, 840, 690, kKeep, kKeep, Look::Label, 12, movie::palette::kInk},
    {"Label3", Indices(0, 1, 2160), 2850, kAnswerTop + 60, kKeep, kKeep, Look::Label, 14, movie::palette::kInk},
    {"Label3", 2, 1560, kAnswerTop + 60, kKeep, kKeep, Look::Label, 14, movie::palette::kInk},
    {"Txtdiem", Indices(0, 1, 2160), 2130, kAnswerTop, 615, 435},
    {"Imgda", Indices(0, 1, 2160), 2130 - 225, kAnswerTop - 630, 1065, 615},
    {"lblDAdiem", -1, 2130 - 105, kAnswerTop - 570, 855, 375, Look::Label, 14, kShownAnswer},
    {"lblDAdoanthang", -1, 4290 - 105, kAnswerTop - 570, 855, 375, Look::Label, 14, kShownAnswer},
    {"swfdayso", -1, 9240, 5400, 2640, 1200},
};

// The value of a box; an empty box reads 0.
int ValueOf(const std::string& typed) {
  int v = 0;
  for (char c : typed) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

frmDemDiemDT::frmDemDiemDT()
    : ExerciseForm(std::string(kWindowName), geometry::BoardConfig("mangsobe.swf", 1, kWrong).Counting(ProblemCounting::AfterFirst)) {
  LblYc.Add(1);
  for (int i = 0; i < 3; ++i) Label3.Add(i);
  for (int i = 0; i < 2; ++i) {
    Txtdiem.Add(i);
    Imgda.Add(i);
  }
  LayOut(kLayout);
  geometry::SetUpBoard(Pic, 0);
  Imganh.SetStretch(true);
  // Each problem shows one of the pictures: those not shown yet are drawn ahead.
  std::vector<std::string> pictures;
  for (int points = 3; points <= 8; ++points)
    for (int variant = 1; geometry::SegmentCount(points, variant) > 0; ++variant)
      pictures.push_back(CommonPath("khac\\hinh1\\" + geometry::SegmentPictureFile(points, variant)));
  Imganh.SetPicturesToCome(std::move(pictures));
  LblYc[1].SetCaption("Hình dưới có bao nhiêu điểm, bao nhiêu đoạn thẳng?");
  static const char* const kLine[] = {"điểm và ", "đoạn thẳng", "Có"};
  for (int i = 0; i < 3; ++i) Label3[i].SetCaption(kLine[i]);
  for (int i = 0; i < 2; ++i) {
    geometry::AnswerBox(Txtdiem[i], kBoxLength, kBoxBack);
    Txtdiem[i].SetForeColor(kTyping);
    Imgda[i].SetStretch(true);
    Imgda[i].SetPicture(CommonPicture("khac\\hinh1\\khungda.gif"));
    Imgda[i].SetVisible(false);
  }
  for (ui::Label* solution : {&lblDAdiem, &lblDAdoanthang}) {
    solution->SetAutoSize(false);
    solution->SetAlignment(ui::kAlignCenter);
    solution->SetVisible(false);
  }
  Txtdiem.On(&ui::Control::KeyDown, [this](int i, int& k, int) { Box_KeyDown(i, k); });
  Txtdiem.On(&ui::Control::GotFocus, [this](int i) { CurrentBox = i; });

  AnswerBoxes = {&Txtdiem[0], &Txtdiem[1]};
  // A digit that finds box 0 full, and a pad key that fills it, go on to box 1 (caret at its end).
  AnswerKinds.assign(2, BoxKind::Digits(kBoxLength).WalkingToEnd().PadMovesOnWhenFull());
  AnswerLabels = {&lblDAdiem, &lblDAdoanthang};
  AnswerForeColor = kTyping;
}

void frmDemDiemDT::MakeProblem() {
  gProblem.ProblemMax = static_cast<int16_t>(RandomNumber(3, 8));
  gProblem.ProblemOption = static_cast<int16_t>(geometry::DrawPictureVariant(gProblem.ProblemMax, !opened_));
  opened_ = true;
}

// From ProblemMax points and picture ProblemOption, drawn here or chosen by the teacher.
void frmDemDiemDT::DrawProblem() {
  points_ = gProblem.ProblemMax;
  variant_ = gProblem.ProblemOption;
  if (const int segments = geometry::SegmentCount(points_, variant_); segments > 0) segments_ = segments;
  Imganh.SetPicture(CommonPicture("khac\\hinh1\\" + geometry::SegmentPictureFile(points_, variant_)));
  SetExpected(0, std::to_string(points_));
  SetExpected(1, std::to_string(segments_));
  for (ui::Image& mark : Imgda) mark.SetVisible(false);
}

bool frmDemDiemDT::IsRight(int box, const std::string& typed) const {
  return ValueOf(typed) == (box == 0 ? points_ : segments_);
}

void frmDemDiemDT::ShowSolution() {
  for (int i = 0; i < 2; ++i) {
    if (IsRight(i, Txtdiem[i].Text())) continue;
    Imgda[i].SetVisible(true);
    AnswerLabels[static_cast<size_t>(i)]->SetVisible(true);
    AnswerLabels[static_cast<size_t>(i)]->ZOrder(0);  // on its bubble
  }
}

void frmDemDiemDT::ClearScreen() {
  ExerciseForm::ClearScreen();
  for (ui::Image& mark : Imgda) mark.SetVisible(false);
}

void frmDemDiemDT::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  CurrentBox = 0;
  FocusBox(0);
}

void frmDemDiemDT::Box_KeyDown(int box, int& keyCode) {
  ui::TextBox& t = Txtdiem[box];
  if (keyCode == ui::VK_RIGHT && box == 0 && t.SelStart() == ui::CharCount(t.Text())) {
    Txtdiem[1].SetFocus();
    Txtdiem[1].SetSelStart(0);
    keyCode = 0;
  } else if (keyCode == ui::VK_LEFT && box == 1 && t.SelStart() == 0) {
    geometry::FocusAtEnd(Txtdiem[0]);
    keyCode = 0;
  }
}

}  // namespace ard
