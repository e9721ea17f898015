#include "exercises/drawing/frmVeDTVuongGocSongSong.h"

#include <span>
#include <string>

#include "platform/movie/Palette.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "shell/services/RandomData.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace drawing;

namespace {

// The board ends above the button bar; its left edge covers the whole of the background's cloud
// behind it (further right, the cloud's edge showed as a dark sliver beside the board).
constexpr int kBoardLeft = 390, kBoardWidth = 9495, kBoardHeight = 5940;
constexpr int kSquareWidth = 1605, kSquareHeight = 1290;
// The set squares start side by side in the board's top right corner, above the grid's first row
// of points (its letters stand 1,320 twips down), where no point of any problem stands; the
// instruction wraps in the width left of them, the note under it.
constexpr int kSquareTop = 30, kSquareGap = 60;
constexpr int kSquareLeft[] = {kBoardWidth - 2 * (kSquareWidth + kSquareGap), kBoardWidth - kSquareWidth - kSquareGap};
constexpr int kInstructionLeft = 900, kInstructionTop = 200;
constexpr int kInstructionWidth = kSquareLeft[0] - 100 - kInstructionLeft;
constexpr int kLastSquarePicture = 6, kLastRulerPicture = 3;
constexpr uint32_t kNoteYellow = 65535;
constexpr uint32_t kTextColour = 0x0040C0;
constexpr int kDPoint = 3;  // the board's place of D when it is none of A, B and C

// The board, clear of the score plate on its right; the instruction and the note under it, left
// of the set squares; the free point with its letter and hit area (placed when it is set); the
// feedback in the right margin, beside the board.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, kBoardLeft, 1320, kBoardWidth, kBoardHeight},
    {"LblYc", -1, kInstructionLeft, kInstructionTop, kInstructionWidth, 330, Look::BoardLabel, 12, kTextColour},
    {"lblNote", -1, kInstructionLeft, 520, 5400, 300},
    {"SHCham2", 0, 2160, 1920, 75, 135, DotLook},
    {"lblPoint2", 0, 0, 0, 255, 255, LetterLook},
    {"ImgTron2", 0, 0, 0, 255, 255},
    {"swfWR", -1, 10170, 2400, 1700, 1700},
    {"imgWR", -1, 10170, 4300, 1700, 1100},
};

FigurePoint GridFigurePoint(int index) {
  const DotPlace dot = GridDot(index);
  FigurePoint p;
  p.dotLeft = dot.left;
  p.dotTop = dot.top;
  // The hit area stands round the dot, as on the join-points grid: from the dot's middle down,
  // it lost the presses on the dot's upper half.
  p.hitLeft = dot.left - 80;
  p.hitTop = dot.top - 35;
  // The letter stands up and to the left of its dot, its words clear of the level lines that end
  // at the dot's anchor (50 twips in): AB, and the parallel hint's line to C. The first row's
  // letters then end where the set squares do.
  p.letterLeft = dot.left - 280;  // a few pixels clear of the dot's disc
  p.letterTop = dot.top - 230;
  return p;
}

// The next picture of a tool's series (after the last back to the first); a picture that cannot
// be read leaves the tool as it is.
void NextPicture(ui::Image& tool, int& number, int last, const std::string& stem, const char* extension) {
  number = number >= last ? 1 : number + 1;
  if (ui::PicturePtr picture = CommonPicture("Khac\\Rulers\\" + stem + std::to_string(number) + extension))
    tool.SetPicture(picture);
  tool.SetVisible(true);
}

}  // namespace

frmVeDTVuongGocSongSong::frmVeDTVuongGocSongSong() : JoinScreen(std::string(kWindowName), Config(), "ImgX") {
  SHCham2.Add(0, &Pic);
  lblPoint2.Add(0, &Pic);
  ImgTron2.Add(0, &Pic);
  LayOut(kLayout);
  Pic.SetBackColor(kBoardLavender);
  PlainBacking(LblYc);
  LblYc.SetWordWrap(true);
  LblYc.SetAutoSize(true);
  LblYc.SetVisible(true);
  // The yellow note on a dark strip, readable on the light board.
  lblNote.SetBackStyle(1);
  lblNote.SetBackColor(movie::palette::kNight);
  lblNote.SetFontName(kScreenFace);
  lblNote.SetFontSize(10.5);
  lblNote.SetFontBold(true);
  lblNote.SetForeColor(kNoteYellow);
  lblNote.SetAutoSize(true);
  lblNote.SetCaption("(Bạn chỉ được phép vẽ 2 đủ 2 đoạn thẳng)");
  // The strip a little taller than the line, so that the dot under "ạ" and the foot of the
  // brackets stay on it at every window size.
  lblNote.SetAutoSize(false);
  lblNote.SetHeight(lblNote.Height() + 2 * ui::kTwipsPerPixel);
  lblNote.SetVisible(true);

  Board.BuildPoints(20);
  Board.Margins = BoardMargins{100, 300, 8540, 5760};
  Board.StartLocked = [this] { return hintGiven_ || swfWR.Visible() || FeedbackShown(); };
  // At most two segments stay: a third one goes at once (its points stay joined).
  Board.Finished = [this](int k) {
    if (k < 0 || Board.Grid.CountedSegments() <= 2) return;
    Board.Grid.Segment(k).visible = false;
    Board.Sync();
  };
  // In the draw-through-a-point task the board places free points and draws the free line.
  Pic.MouseDown = [this, join = Pic.MouseDown](int i, int button, int shift, float x, float y) {
    if (task_ == 1)
      BoardDown(x, y);
    else if (join)
      join(i, button, shift, x, y);
  };
  Pic.MouseMove = [this, join = Pic.MouseMove](int i, int button, int shift, float x, float y) {
    if (task_ == 1)
      BoardMove(x, y);
    else if (join)
      join(i, button, shift, x, y);
  };
  Board.PointerGone = [this] { CancelFreeLine(); };

  lblPoint2[0].SetAlignment(ui::kAlignCenter);
  HitArea& hit = ImgTron2[0];
  hit.SetStretch(true);
  hit.SetMousePointer(ui::kPointerCross);
  hit.SetVisible(false);
  hit.PointerLeft = [this] { Pic.PointerLeft(); };
  ImgTron2.On(&ui::Control::MouseDown, [this](int k, int, int, float, float) { FreePointDown(k); });
  ImgTron2.On(&ui::Control::MouseMove, [this](int k, int, int, float x, float y) {
    ImgTron2[k].SetMousePointer(ui::kPointerCross);
    BoardMove(static_cast<float>(ImgTron2[k].Left()) + x, static_cast<float>(ImgTron2[k].Top()) + y);
  });
  ui::Line& line = Line2.Add(0, &Pic);
  line.SetBorderWidth(2);
  line.SetBorderColor(kGivenMagenta);
  line.SetVisible(false);

  for (int i = 0; i < 2; ++i) {
    ImgRulers.Add(i, &Pic).SetPicture(SetSquarePicture(kSquareWidth, kSquareHeight, i == 0 ? 0 : 2));
    Tools.Bind(ImgRulers[i], true, [this, i] { NextToolPicture(i); });
  }
  ImgRulers2.SetPicture(CommonPicture("Khac\\Rulers\\thuoc1.jpg"));
  RulerDrag.Bind(ImgRulers2, true, [this] { NextRulerPicture(); });
}

void frmVeDTVuongGocSongSong::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  nextTask_ = static_cast<int>(RandomNumber(1, 2));
}

void frmVeDTVuongGocSongSong::DrawProblem() {
  // The teacher's choices hold for the one problem the teacher's data makes.
  const int task = Round().FromTeacher() ? gProblem.ProblemOption : nextTask_;
  ShowTask(task == 2 ? 2 : 1, gProblem.ProblemVariant == kPerpendicular ? kPerpendicular : kParallel);
}

void frmVeDTVuongGocSongSong::ShowTask(int task, int relation) {
  task_ = task;
  relation_ = relation;
  swfdayso.SetVisible(false);
  Board.Cancel();
  free_.Clear();
  hintGiven_ = hintLine_ = false;
  pointD_ = -1;
  given_.clear();

  for (int i = 0; i < 2; ++i) ImgRulers[i].Move(kSquareLeft[i], kSquareTop);
  for (int i = 0; i < 2; ++i) ImgRulers[i].SetVisible(true);
  // The ruler keeps its picture from problem to problem; turned, it is pulled up onto the board.
  ImgRulers2.Move(480, 5000);
  KeepRulerOnBoard();
  ImgRulers2.SetVisible(false);
  ToolPictureNumber = 4;
  RulerPictureNumber = 1;
  Tools.Dragging = RulerDrag.Dragging = false;

  DrawBoardGrid(Pic);
  const bool perpendicular = relation_ == kPerpendicular;
  LblYc.SetAutoSize(true);
  if (task_ == 1) {
    LblYc.SetCaption(perpendicular ? "Vẽ đoạn thẳng đi qua điểm C và vuông góc với AB"
                                   : "Vẽ đoạn thẳng đi qua điểm C và song song với AB");
    std::optional<ThroughPointTask> t;
    while (!t) t = TaskThrough(static_cast<int>(RandomNumber(0, 49)));  // no B right of column 9
    through_ = *t;
    pointD_ = HintPointD(relation_, through_);
    std::vector<FigurePoint> points = {GridFigurePoint(through_.a), GridFigurePoint(through_.b),
                                       GridFigurePoint(through_.c)};
    if (pointD_ != through_.a) points.push_back(GridFigurePoint(pointD_));
    Board.ShowPoints(points, {0, 1, 2});
    for (auto& h : Imgtron) h.SetVisible(false);  // no grid point takes a click here
    Board.Grid.AddSegment(0, 1, kPupilOrange, true);
    Board.Sync();
    ImgRulers2.SetVisible(true);
  } else {
    LblYc.SetCaption(perpendicular ? "Hãy nối các điểm để tạo thành hai đoạn thẳng vuông góc"
                                   : "Hãy nối các điểm để tạo thành hai đoạn thẳng song song");
    const int count = static_cast<int>(RandomNumber(10, 20));
    std::vector<int32_t> picked = PickDistinct(kGridDots - 1, 0, count, true).value_or(std::vector<int32_t>{});
    SortAscending(static_cast<int>(picked.size()), std::span<int32_t>(picked));
    gProblem.ChoiceList.assign(picked.begin(), picked.end());
    std::vector<FigurePoint> points;
    for (int32_t g : picked) {
      given_.push_back(g);
      points.push_back(GridFigurePoint(g));
    }
    Board.ShowPoints(points);
  }
  // The white piece behind the instruction a few pixels taller than its lines: the feet of its
  // letters stay on it at every window size.
  LblYc.SetAutoSize(false);
  LblYc.SetHeight(LblYc.Height() + 4 * ui::kTwipsPerPixel);
  lblNote.SetTop(LblYc.Top() + LblYc.Height() + 40);
  SyncFree();
}

bool frmVeDTVuongGocSongSong::IsDrawingComplete() const {
  // A free line counts once a second point has fixed it, never while it follows the mouse.
  if (task_ == 1) return free_.Finished() || hintLine_;
  return Board.Grid.CountedSegments() >= 2;
}

bool frmVeDTVuongGocSongSong::JudgeRelation() const {
  if (!IsDrawingComplete()) return false;
  if (task_ == 1) {
    const RelationJudge judge(relation_, GridDot(through_.c), through_.AbY());
    if (hintGiven_) return judge.HintLine(GridDot(pointD_));
    const auto& points = free_.Points();
    return judge.FreeLine(points[1].dot, points[0].dot);
  }
  std::vector<BoardSegment> drawn;
  for (const JoinedSegment& s : Board.Grid.Segments()) {
    if (!s.visible || s.given) continue;
    const GridPoint &a = Board.Grid.Point(s.from), &b = Board.Grid.Point(s.to);
    drawn.push_back({a.x, a.y, b.x, b.y});
    if (drawn.size() == 2) break;
  }
  return RelationJudge(relation_).Segments(drawn[0], drawn[1]);
}

void frmVeDTVuongGocSongSong::ButtonPress(int index) {
  CancelFreeLine();
  Board.Cancel();
  // The perpendicular hint of the join task costs nothing.
  if (index == 3 && task_ == 2 && relation_ == kPerpendicular) {
    RevealHint();
    return;
  }
  JoinScreen::ButtonPress(index);
}

void frmVeDTVuongGocSongSong::BoardDown(float x, float y) {
  if (hintGiven_ || swfWR.Visible() || FeedbackShown()) return;
  if (!free_.Place(x, y, GridDot(through_.c))) return;
  if (!free_.Tracking()) Pic.SetMousePointer(0);
  SyncFree();
}

void frmVeDTVuongGocSongSong::BoardMove(float x, float y) {
  if (!free_.HasLine()) return;
  free_.Track(x, y);
  if (!free_.Tracking()) Pic.SetMousePointer(0);
  SyncFree();
}

void frmVeDTVuongGocSongSong::FreePointDown(int k) {
  if (free_.Begun()) {
    Pic.SetMousePointer(0);
    return;
  }
  if (!free_.StartLine(k - 1)) return;
  Pic.SetMousePointer(ui::kPointerCross);
  SyncFree();
}

void frmVeDTVuongGocSongSong::CancelFreeLine() {
  if (!free_.Cancel()) return;
  Pic.SetMousePointer(0);
  SyncFree();
}

void frmVeDTVuongGocSongSong::SyncFree() {
  const auto& points = free_.Points();
  const int n = static_cast<int>(points.size());
  for (int k = SHCham2.UBound(); k > n && k >= 1; --k) {
    SHCham2.Unload(k);
    lblPoint2.Unload(k);
    ImgTron2.Unload(k);
  }
  for (int k = 1; k <= n; ++k) {
    const FreeDrawing::Point& p = points[static_cast<size_t>(k - 1)];
    if (!SHCham2.Exists(k)) {
      SHCham2.Load(k);
      lblPoint2.Load(k);
      ImgTron2.Load(k).PointerLeft = [this] { Pic.PointerLeft(); };
    }
    ui::Shape& dot = SHCham2[k];
    dot.Move(p.dot.left, p.dot.top, 75, 135);
    dot.SetVisible(true);
    dot.ZOrder(0);
    ui::Label& letter = lblPoint2[k];
    letter.SetCaption(std::string(1, p.letter));
    letter.Move(p.dot.left - 250, p.dot.top - 250);
    letter.SetVisible(!p.onC);
    HitArea& hit = ImgTron2[k];
    hit.Move(p.dot.left - 50, p.dot.top - 50, 255, 255);
    hit.SetVisible(true);
    hit.ZOrder(0);
  }
  const bool line = free_.HasLine() || hintLine_;
  if (!line) {
    if (Line2.Exists(1)) Line2.Unload(1);
    return;
  }
  if (!Line2.Exists(1)) Line2.Load(1).ZOrder(0);
  ui::Line& l = Line2[1];
  if (free_.HasLine()) {
    l.SetPoints(static_cast<int>(free_.StartX()), static_cast<int>(free_.StartY()), static_cast<int>(free_.EndX()),
                static_cast<int>(free_.EndY()));
    l.SetBorderColor(kGivenMagenta);
  } else {
    const BoardSegment s = GridSegment(pointD_, through_.c);
    l.SetPoints(s.x1, s.y1, s.x2, s.y2);
    l.SetBorderColor(kPupilOrange);
  }
  l.SetVisible(true);
}

void frmVeDTVuongGocSongSong::ShowPointD() {
  const int at = pointD_ == through_.a ? 0 : kDPoint;
  const FigurePoint p = GridFigurePoint(pointD_);
  shCham[at].Move(p.dotLeft, p.dotTop, 75, 135);
  shCham[at].SetVisible(true);
  lblPoint[at].Move(p.letterLeft, p.letterTop);
  lblPoint[at].SetCaption("D");
  lblPoint[at].SetVisible(true);
}

void frmVeDTVuongGocSongSong::RevealHint() {
  free_.Clear();
  hintGiven_ = true;
  if (task_ == 1) {
    hintLine_ = true;
    ShowPointD();
  } else {
    ClearDrawing();
    for (const auto& [p, q] : HintSegments(relation_, given_)) Board.Grid.AddSegment(p, q, kPupilOrange);
    Board.Sync();
  }
  SyncFree();
}

void frmVeDTVuongGocSongSong::ClearAnswers() {
  if (task_ == 1) {
    if (hintGiven_) {
      // D goes again; when the hint named A "D", A keeps its place and gets its letter back.
      if (pointD_ == through_.a) {
        lblPoint[0].SetCaption("A");
      } else {
        shCham[kDPoint].SetVisible(false);
        lblPoint[kDPoint].SetVisible(false);
      }
    }
    free_.Clear();
    hintLine_ = false;
  } else {
    ClearDrawing();
  }
  hintGiven_ = false;
  SyncFree();
}

void frmVeDTVuongGocSongSong::ClearScreen() { ClearAnswers(); }

void frmVeDTVuongGocSongSong::ResetScreen() { ClearAnswers(); }

void frmVeDTVuongGocSongSong::NextToolPicture(int index) {
  if (ui::Image* tool = ImgRulers.Find(index)) NextPicture(*tool, ToolPictureNumber, kLastSquarePicture, "eke", ".gif");
}

void frmVeDTVuongGocSongSong::NextRulerPicture() {
  NextPicture(ImgRulers2, RulerPictureNumber, kLastRulerPicture, "thuoc", ".jpg");
  // Turned, the ruler takes another shape: it stays wholly on the board, within the pupil's reach.
  KeepRulerOnBoard();
}

void frmVeDTVuongGocSongSong::KeepRulerOnBoard() {
  const ToolSpot at = KeepWhollyOnBoard({static_cast<float>(ImgRulers2.Left()), static_cast<float>(ImgRulers2.Top())},
                                        ImgRulers2.Width(), ImgRulers2.Height(), kBoardWidth, kBoardHeight);
  ImgRulers2.Move(static_cast<int>(at.left), static_cast<int>(at.top));
  // The release that ends a double-click drops the ruler here, not where it was pressed.
  RulerDrag.ToolLeft = at.left;
  RulerDrag.ToolTop = at.top;
}

}  // namespace ard
