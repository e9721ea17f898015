#include "exercises/drawing/frmNoiHinhYC.h"

#include <string>

#include "problems/draw/Random.h"
#include "shell/services/frmAnh.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace drawing;

namespace {

constexpr uint32_t kTextBlue = 16711680;
constexpr uint32_t kFrameGreen = 32768;
constexpr uint32_t kAnswerLine = 12648384;
constexpr int kAnswerPoints = 12, kAnswerLines = 20;
constexpr int kBoardLeft = 765, kBoardTop = 1260;

// The board with the task; the frame of the answer drawing; the score above the board's right
// end, between the frame's icons and the board (the board reaches up to where the frame puts
// the score); the feedback: the face on the board's right (a check may move it), the picture
// on the board under it (on the form it would lie under the board).
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, kBoardLeft, kBoardTop, 10320, 6030},
    {"LblYc", -1, 435, 315, 7410, 330, Look::BoardLabel, 12, kTextBlue},
    {"ShDA", -1, 270, 765, 3930, 4920},
    {"lblMark", -1, 9960, 690, 1680, 540},
    {"swfWR", -1, kBoardLeft + 8270, kBoardTop + 3195},
    {"imgWR", -1, 8600, 5040, 1400, 900},
};

}  // namespace

frmNoiHinhYC::frmNoiHinhYC() : JoinScreen(std::string(kWindowName), Config().Counting(ProblemCounting::AfterFirst), "ImgNhan") {
  imgWR.SetContainer(&Pic);
  LayOut(kLayout);
  ShDA.SetShape(ui::kShapeRectangle);
  ShDA.SetBorderColor(kFrameGreen);
  ShDA.SetBorderWidth(2);
  ShDA.SetVisible(false);
  // The pale green answer lines hardly show on the white board: each lies on a line of the
  // frame's dark green two pixels wider on either side, which edges it.
  for (int i = 0; i < kAnswerLines; ++i) {
    ui::Line& e = LineDAEdge.Add(i, &Pic);
    e.SetBorderColor(kFrameGreen);
    e.SetBorderWidth(6);
    e.SetVisible(false);
  }
  for (int i = 0; i < kAnswerLines; ++i) {
    ui::Line& l = LineDA.Add(i, &Pic);
    l.SetBorderColor(kAnswerLine);
    l.SetBorderWidth(2);
    l.SetVisible(false);
  }
  for (int i = 0; i < kAnswerPoints; ++i) {
    StyleDot(shChamDA.Add(i, &Pic));
    StyleLetter(LblDA.Add(i, &Pic));
  }
  Board.BuildPoints(kAnswerPoints);
  // The words stand on plain pieces of the white board, clear of its grid lines.
  PlainBacking(LblYc);
  for (int i = 0; i < kAnswerPoints; ++i)
    for (ui::Label* letter : {static_cast<ui::Label*>(&LblDA[i]), static_cast<ui::Label*>(&lblPoint[i])}) {
      letter->SetAutoSize(true);
      PlainBacking(*letter);
    }
  Board.Margins = {100, 300, 10280, 6000};
  Board.StartLocked = [this] { return solutionShown_ || swfWR.Visible(); };
  swfWR.ZOrder(0);
}

void frmNoiHinhYC::MakeProblem() {
  gProblem.QuestionKind = 1;
  const int kind = static_cast<int>(RandomNumber(1, 3));
  gProblem.ProblemType = static_cast<int16_t>(kind);
  if (kind == kSquares) {
    gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(1, 6));
  } else {
    const std::vector<int>& counts = RandomFigureCounts(kind);
    gProblem.ProblemOption = static_cast<int16_t>(counts[static_cast<size_t>(RandomNumber(0, static_cast<double>(counts.size()) - 1))]);
  }
}

void frmNoiHinhYC::DrawProblem() {
  swfdayso.SetVisible(false);
  kind_ = gProblem.ProblemType;
  asked_ = gProblem.ProblemOption;
  solutionShown_ = false;
  HideSolution();
  LblYc.SetCaption(RequirementText(kind_, asked_));
  LblYc.SetVisible(true);
  Pic.Cls();
  Pic.Surface().PaintPicture(Anh().picbang[2].Picture(), 0, 0, static_cast<float>(Pic.ScaleWidth()),
                             static_cast<float>(Pic.ScaleHeight()));
  switch (kind_) {
    case kTriangles: set_ = static_cast<int>(RandomNumber(1, 2)); break;
    case kSquares: set_ = 3; break;
    case kRectangles: set_ = 1; break;
    case kRhombuses: set_ = 4; break;
    default:
      set_ = 0;
      Board.HideAllPoints();
      Board.Grid.SetPoints({});
      Board.Sync();
      return;
  }
  const JoinFigure& figure = JoinFigureSet(set_);
  const std::vector<int> shown = kind_ == kTriangles && set_ == 1 ? std::vector<int>{0, 1, 2, 3, 8} : std::vector<int>{};
  Board.ShowPoints(figure.points, shown, true, figure.triples);
}

bool frmNoiHinhYC::CompareAnswers() {
  const bool right = set_ != 0 && Formed() == asked_;
  // The feedback stands where it leaves the answer drawing in sight.
  if (right) {
    swfWR.Move(kBoardLeft + 1215, kBoardTop + 3825);
    HideSolution();
  } else {
    swfWR.Move(kBoardLeft + 8270, kBoardTop + 3195);
  }
  return right;
}

void frmNoiHinhYC::HideSolution() {
  ShDA.SetVisible(false);
  for (auto& l : LineDA) l.SetVisible(false);
  for (auto& l : LineDAEdge) l.SetVisible(false);
  for (auto& d : shChamDA) d.SetVisible(false);
  for (auto& l : LblDA) l.SetVisible(false);
}

void frmNoiHinhYC::DrawSolution() {
  ShDA.SetVisible(true);
  if (set_ == 0) return;
  const AnswerDrawing& drawing = AnswerDrawingOf(AnswerDrawingFor(set_));
  for (int i : SolutionPoints(kind_, set_)) {
    const FigurePoint& p = drawing.points[static_cast<size_t>(i)];
    PlaceDot(shChamDA[i], p.dotLeft, p.dotTop);
    shChamDA[i].SetVisible(true);
    LblDA[i].SetCaption(std::string(1, static_cast<char>('A' + i)));
    LblDA[i].Move(p.letterLeft, p.letterTop);
    LblDA[i].SetVisible(true);
  }
  for (int k : SolutionLines(kind_, set_, asked_)) {
    const AnswerLine& a = drawing.lines[static_cast<size_t>(k)];
    for (ui::Line* l : {&LineDAEdge[k], &LineDA[k]}) {
      l->SetPoints(a.x1, a.y1, a.x2, a.y2);
      l->SetVisible(true);
    }
  }
}

void frmNoiHinhYC::ShowSolution() {
  if (!solutionShown_) DrawSolution();
}

void frmNoiHinhYC::RevealHint() {
  if (solutionShown_ || Formed() == asked_) return;
  DrawSolution();
  solutionShown_ = true;
}

void frmNoiHinhYC::ClearScreen() {
  ClearDrawing();
  solutionShown_ = false;
  HideSolution();
}

void frmNoiHinhYC::ResetScreen() { ClearScreen(); }

}  // namespace ard
