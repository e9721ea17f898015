/*
 * Asks how many of the dots shown lie on a line or segment, or how many do not. The constructor
 * creates every line, tick and dot once; DrawProblem then shows a random choice of them and stores
 * the count in expected_, which IsRight, the solution label and RevealHint all read. MakeProblem
 * must come before DrawProblem when the screen draws its own problem, since it sets the figure
 * kind and the question.
 */
#include "exercises/geometry/frmDiemTrenDuongDoan.h"

#include <string>

#include "exercises/geometry/FigureLook.h"
#include "exercises/geometry/MeasureBoard.h"
#include "exercises/geometry/PointCounts.h"
#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/services/RandomData.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

namespace {

using geometry::LineEnds;

constexpr uint32_t kBoxBack = movie::Rgb(192, 192, 255);
// Red typing and green checked text, each in its nearest shade that reads on the box's lavender.
const uint32_t kTyping = ReadableOn(movie::Rgb(255, 0, 0), kBoxBack);
const uint32_t kChecked = ReadableOn(movie::Rgb(0, 128, 0), kBoxBack);
constexpr uint32_t kLineColour = movie::Rgb(0, 0, 255);
// Two digits are enough for the answer box because the answer can't exceed the 30 dots drawn at
// most.
constexpr int kBoxLength = 2, kMostDots = 30;
constexpr uint32_t kOrange = movie::Rgb(255, 128, 0);
constexpr uint32_t kShown = movie::Rgb(192, 64, 0);

// The board with the question; the answer line "Có [ ] điểm" and the solution under it.
const LayoutRow kLayout[] = {
    {"Pic", -1, 480, 1080, 8640, 6120},
    {"lblCauHoi", -1, 600, 240, kKeep, kKeep, Look::Label, 13, movie::Rgb(255, 0, 0)},
    {"lblCo", -1, 750, 4950, kKeep, kKeep, Look::Label, 14, kOrange},
    {"lblDiem", -1, 2010, 4950, kKeep, kKeep, Look::Label, 14, kOrange},
    {"txtDa", -1, 1350, 4860, 615, 495},
    {"lblDa", Indices(0, 1, 780), 1320, 5400, kKeep, kKeep, Look::Label, 14, kShown},
    {"swfdayso", -1, 9240, 5400, 2640, 1200},
};

// Lines start hidden; DrawProblem shows the ones the problem needs.
void PlaceLine(ui::Line& line, const LineEnds& e, int width) {
  line.SetPoints(e.x1, e.y1, e.x2, e.y2);
  line.SetBorderColor(kLineColour);
  line.SetBorderWidth(width);
  line.SetVisible(false);
}

}  // namespace

frmDiemTrenDuongDoan::frmDiemTrenDuongDoan()
    : ExerciseForm(std::string(kWindowName), geometry::BoardConfig("mangso.swf", 1, kChecked).Counting(ProblemCounting::AfterFirst)) {
  for (int i = 0; i < 2; ++i) lblDa.Add(i);
  LayOut(kLayout);
  geometry::SetUpBoard(Pic, 2);
  for (int l = 0; l < geometry::kLineCount; ++l) {
    PlaceLine(LDuongThang.Add(l), geometry::StraightLine(l), 2);
    PlaceLine(LDoanThang.Add(l), geometry::SegmentOf(l), 2);
    for (int t = 0; t < 2; ++t) PlaceLine(LGach.Add(2 * l + t), geometry::SegmentTick(l, t), 2);
  }
  for (int d = 0; d < geometry::kDotCount; ++d) {
    geometry::StyleDot(ShpDiem.Add(d), movie::Rgb(255, 0, 0), geometry::Dot(d).left, geometry::Dot(d).top, 75, 135);
  }
  lblCo.SetCaption("Có");
  lblDiem.SetCaption("điểm");
  geometry::AnswerBox(txtDa, kBoxLength, kBoxBack);
  txtDa.SetForeColor(kTyping);
  lblDa[1].SetCaption("điểm");
  for (ui::Label& l : lblDa) l.SetVisible(false);

  // Digits and Backspace while the pad shows; a digit over a selection of the full box still
  // replaces it.
  DeclareAnswerBox(txtDa, BoxKind::Digits(kBoxLength, KeyWait::AfterCheck).KeyReplacesSelection(), kTyping);
  geometry::WriteOnGridPaper(Pic);
}

void frmDiemTrenDuongDoan::MakeProblem() {
  gProblem.ProblemType = static_cast<int16_t>(RandomNumber(1, 2));
  gProblem.ProblemVariant = static_cast<int16_t>(RandomNumber(1, 2));
}

// Kind ProblemType (1 straight line, 2 segment) and question ProblemVariant (1 on it, 2 not on
// it), drawn here or chosen by the teacher; the line and the dots are always drawn afresh.
void frmDiemTrenDuongDoan::DrawProblem() {
  const bool segment = gProblem.ProblemType == 2;
  // Just the value 2 asks for the dots off the line; any other value counts those on it.
  // ProblemType works the same way, with 2 for the segment.
  const bool onIt = gProblem.ProblemVariant != 2;
  // Everything is hidden first, because the previous problem may have shown another line and other
  // dots.
  for (auto* lines : {&LDuongThang, &LDoanThang, &LGach})
    for (ui::Line& l : *lines) l.SetVisible(false);
  for (ui::Shape& dot : ShpDiem) dot.SetVisible(false);
  for (ui::Label& l : lblDa) l.SetVisible(false);

  line_ = static_cast<int>(RandomNumber(0, geometry::kLineCount - 1));
  // The number of dots is drawn here and replaces whatever ProblemOption held, so it is not a
  // value the teacher can fix.
  gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(1, kMostDots));
  // Cleared before the draw, so if PickDistinct gives no result no dot is shown, rather than those
  // of the last problem.
  dots_.clear();
  if (auto drawn = PickDistinct(geometry::kDotCount - 1, 0, gProblem.ProblemOption, true))
    dots_.assign(drawn->begin(), drawn->end());
  if (segment) {
    LDoanThang[line_].SetVisible(true);
    LGach[2 * line_].SetVisible(true);
    LGach[2 * line_ + 1].SetVisible(true);
  } else {
    LDuongThang[line_].SetVisible(true);
  }
  for (int d : dots_) ShpDiem[d].SetVisible(true);
  const int on = geometry::DotsOnLine(dots_, line_);
  // Dots off the line are found by subtraction: with 12 dots shown and 5 on the line, the answer
  // is 5 or 12 - 5 = 7.
  expected_ = onIt ? on : static_cast<int>(dots_.size()) - on;
  geometry::SetCaptionWithRoom(lblCauHoi, std::string("Có bao nhiêu điểm ") + (onIt ? "" : "không ") + "nằm trên " +
                                              (segment ? "đoạn thẳng ?" : "đường thẳng ?"));
  lblDa[0].SetCaption(std::to_string(expected_));
  ExpectedAnswers = {std::to_string(expected_)};
}

bool frmDiemTrenDuongDoan::IsRight(int, const std::string& typed) const {
  // An empty box would otherwise read as 0 and pass as right whenever the expected count is 0.
  if (typed.empty()) return false;
  int v = 0;
  for (char c : typed) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  // The value is compared, not the text, so "07" is right for 7.
  return v == expected_;
}

void frmDiemTrenDuongDoan::CheckRefused() { txtDa.SetFocus(); }

void frmDiemTrenDuongDoan::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  // Set after the base class has finished, so this colour is the one that stays.
  txtDa.SetForeColor(kChecked);  // right or wrong
  if (!right && gSettings.ShowSolutionFlag)
    for (ui::Label& l : lblDa) l.SetVisible(true);
  // Also set after the base call: whether the pad shows now depends on FeedbackStyle alone, and it
  // does so for 0.
  swfdayso.SetVisible(gSettings.FeedbackStyle == 0);
  geometry::FocusAtEnd(txtDa);
}

// The hint is the full answer, typed into the box with the caret after it; nothing is judged here.
void frmDiemTrenDuongDoan::RevealHint() {
  txtDa.SetText(std::to_string(expected_));
  geometry::FocusAtEnd(txtDa);
}

}  // namespace ard
