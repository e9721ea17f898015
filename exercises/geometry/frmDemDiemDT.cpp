#include "exercises/geometry/frmDemDiemDT.h"

#include <string>

#include "exercises/geometry/FigureLook.h"
#include "exercises/geometry/PointCounts.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

namespace {

constexpr uint32_t kTyping = movie::Rgb(255, 0, 255);
constexpr uint32_t kWrong = movie::Rgb(0, 128, 0);
constexpr int kBoxLength = 3;
constexpr int kAnswerTop = 5160;  // the boxes of the answer line; its words 60 lower

FrameConfig CountConfig() {
  FrameConfig config;
  config.background = 0;
  config.padMovie = "mangsobe.swf";
  config.wrongColor = kWrong;
  return config;
}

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

frmDemDiemDT::frmDemDiemDT() : ExerciseForm(std::string(kWindowName), CountConfig()) {
  using namespace movie::palette;
  geometry::SetUpBoard(Pic, 0, 480, 1080, 8640, 6120);
  // The question (under the shine of the board's picture), the picture in its own proportions
  // and the answer line stand inside the frame the board's picture draws (375 twips deep at
  // this size); the answer's bubble, shown after a wrong check, sits between the picture and
  // the line.
  Imganh.SetStretch(true);
  Imganh.Move(2150, 1000, 4340, 3525);
  geometry::TextLabel(LblYc.Add(1), 840, 690, 12, kWhite);
  LblYc[1].SetCaption("Hình dưới có bao nhiêu điểm, bao nhiêu đoạn thẳng?");
  static const char* const kLine[] = {"điểm và ", "đoạn thẳng", "Có"};
  static const int kLeft[] = {2850, 5010, 1560};
  for (int i = 0; i < 3; ++i) {
    geometry::TextLabel(Label3.Add(i), kLeft[i], kAnswerTop + 60, 14, kInk);
    Label3[i].SetCaption(kLine[i]);
  }
  static const int kBoxLeft[] = {2130, 4290};
  for (int i = 0; i < 2; ++i) {
    ui::TextBox& box = Txtdiem.Add(i);
    geometry::AnswerBox(box, kBoxLeft[i], kAnswerTop, 615, 435, kBoxLength, movie::Rgb(255, 255, 192));
    box.SetForeColor(kTyping);
    ui::Image& mark = Imgda.Add(i);
    mark.SetStretch(true);
    mark.SetPicture(CommonPicture("khac\\hinh1\\khungda.gif"));
    mark.Move(kBoxLeft[i] - 225, kAnswerTop - 630, 1065, 615);
    mark.SetVisible(false);
  }
  ui::Label* solution[] = {&lblDAdiem, &lblDAdoanthang};
  for (int i = 0; i < 2; ++i) {
    geometry::TextLabel(*solution[i], 0, kAnswerTop - 570, 14, kBlue);
    solution[i]->SetAutoSize(false);
    solution[i]->SetAlignment(ui::kAlignCenter);
    solution[i]->Move(kBoxLeft[i] - 105, kAnswerTop - 570, 855, 375);
    solution[i]->SetVisible(false);
  }
  Txtdiem.On(&ui::Control::KeyPress, [this](int i, int& k) { Box_KeyPress(i, k); });
  Txtdiem.On(&ui::Control::KeyDown, [this](int i, int& k, int) { Box_KeyDown(i, k); });
  Txtdiem.On(&ui::Control::GotFocus, [this](int i) { CurrentBox = i; });
  swfdayso.Move(9240, 5400, 2640, 1200);

  AnswerBoxes = {&Txtdiem[0], &Txtdiem[1]};
  AnswerLabels = {&lblDAdiem, &lblDAdoanthang};
  AnswerForeColor = kTyping;
}

void frmDemDiemDT::MakeProblem() {
  if (opened_) gScore.ProblemCount += 1;  // the first problem of a visit is not counted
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

void frmDemDiemDT::PadKey(const std::string& text) {
  if (!swfdayso.Visible() || text.size() != 1 || text[0] < '0' || text[0] > '9') return;
  ui::TextBox& box = Txtdiem[CurrentBox == 1 ? 1 : 0];
  DigitBoxPad(box, kBoxLength, text, false);
  if (CurrentBox != 1 && ui::CharCount(box.Text()) >= kBoxLength) {
    CurrentBox = 1;
    geometry::FocusAtEnd(Txtdiem[1]);
  }
}

void frmDemDiemDT::Box_KeyPress(int box, int& keyAscii) {
  CurrentBox = box;
  const bool full = ui::CharCount(Txtdiem[box].Text()) >= kBoxLength;
  const bool digit = keyAscii >= '0' && keyAscii <= '9';
  DigitBoxKey(Txtdiem[box], kBoxLength, keyAscii);
  if (box == 0 && full && digit && !FeedbackShown()) geometry::FocusAtEnd(Txtdiem[1]);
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
