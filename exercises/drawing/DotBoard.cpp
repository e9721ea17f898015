/*
 * Lets the pupil join points on a board by pressing one and then another, with a rubber-band line
 * following the mouse in between. Mouse events change only the state in Grid, and Sync then
 * rebuilds the line and mark controls from it, so any change to Grid's segments, marks or open
 * line must be followed by Sync. BuildPoints has to create the controls before ShowPoints places a
 * figure on them. The remaining functions style the dots and letters and paint the background
 * grid.
 */
#include "exercises/drawing/DotBoard.h"

#include <algorithm>

#include "platform/ui/App.h"
#include "platform/ui/Keys.h"
#include "shell/frame/ScreenLook.h"

namespace ard::drawing {

namespace {

constexpr uint32_t kDotRed = 255;
constexpr uint32_t kLetterBlue = 16711680;
constexpr uint32_t kGridLine = 0xE8D0D0;  // a light grid on the lavender surface
// A dot is a disc of this side centred on its point's anchor, which stands this far right of and
// below the dot's corner the figures give.
constexpr int kDotSide = 150, kDotAnchor = 50;
// How far round its dot a point's hit area reaches at the least: a pixel at 100 %, more than
// the half pixel by which a dot drawn at any size can spread past its box.
constexpr int kHitMargin = 15;

// The hit area the figure gives the point, grown where it does not take in the whole of the
// dot: a press anywhere on the dot the pupil sees reaches the point.
void PlaceHitArea(ui::Control& hit, const FigurePoint& p) {
  int left = p.hitLeft, top = p.hitTop, right = p.hitLeft + p.hitWidth, bottom = p.hitTop + p.hitHeight;
  if (p.dot) {
    // For dotLeft = 1000 the disc spans 975 to 1125, so the area must reach at least from 960 to
    // 1140.
    const int dotLeft = p.dotLeft + kDotAnchor - kDotSide / 2, dotTop = p.dotTop + kDotAnchor - kDotSide / 2;
    left = std::min(left, dotLeft - kHitMargin);
    top = std::min(top, dotTop - kHitMargin);
    right = std::max(right, dotLeft + kDotSide + kHitMargin);
    bottom = std::max(bottom, dotTop + kDotSide + kHitMargin);
  }
  hit.Move(left, top, right - left, bottom - top);
}

// Climbs from the hovered control through its parents, so a pointer over a point or mark inside
// the board still counts as on it. With nothing hovered the answer is false.
bool OnBoard(const ui::Control& board) {
  for (const ui::Control* c = ui::App::Get().Hover(); c; c = dynamic_cast<const ui::Control*>(c->Parent()))
    if (c == &board) return true;
  return false;
}

}  // namespace

void JoinBoard::OnMouseLeave() {
  if (PointerLeft) PointerLeft();
}

void HitArea::OnMouseLeave() {
  if (PointerLeft) PointerLeft();
}

DotBoard::DotBoard(JoinBoard& pic, ui::ControlArray<ui::Shape>& dots, ui::ControlArray<HitArea>& hits,
                   ui::ControlArray<PointLetter>& letters, ui::ControlArray<ui::Line>& lines,
                   ui::ControlArray<ui::Label>& marks)
    : pic_(pic), dots_(dots), hits_(hits), letters_(letters), lines_(lines), marks_(marks) {
  pic_.SetBorderStyle(0);  // the cancel margins are measured from the board's own edges
  // Hit areas report leaving to the same handler, since the pointer can go from a point straight
  // off the board.
  pic_.PointerLeft = [this] { LeftBoard(); };
  pic_.MouseMove = [this](int, int, int, float x, float y) {
    pic_.SetMousePointer(Grid.Drawing() ? ui::kPointerCross : 0);
    Track(x, y);
  };
  // A press that reaches the board itself hit no point, and it drops the open line.
  pic_.MouseDown = [this](int, int, int, float, float) { Cancel(); };
  marks_.On(&ui::Control::Click, [this](int index) { MarkClick(index); });
}

// `count` must cover the highest point index that ShowPoints will show, because that method uses
// the point's number as the index into all three arrays.
void DotBoard::BuildPoints(int count) {
  for (int i = 0; i < count; ++i) {
    StyleDot(dots_.Add(i, &pic_));
    StyleLetter(letters_.Add(i, &pic_));
  }
  // The hidden first line and mark that the others are loaded from.
  ui::Line& line = lines_.Add(0, &pic_);
  line.SetBorderColor(kGivenMagenta);
  line.SetBorderWidth(2);
  // Index 0 stays a hidden template, so segment n of Grid is drawn by line n + 1, and marks are
  // shifted in the same way.
  line.SetVisible(false);
  ui::Label& mark = marks_.Add(0, &pic_);
  mark.SetCaption("X");
  mark.SetBackStyle(0);
  mark.SetFontName(kPlainFace);
  mark.SetFontSize(21.75);
  mark.SetAlignment(ui::kAlignCenter);
  mark.Move(0, 0, MarkWidth, MarkHeight);
  mark.SetVisible(false);
  for (int i = 0; i < count; ++i) {
    HitArea& hit = hits_.Add(i, &pic_);
    hit.SetStretch(true);
    hit.Move(0, 0, 225, 225);
    hit.SetMousePointer(ui::kPointerCross);
    hit.SetVisible(false);
    hit.PointerLeft = [this] { LeftBoard(); };
  }
  hits_.On(&ui::Control::MouseDown, [this](int i, int button, int, float, float) { PointDown(i, button); });
  hits_.On(&ui::Control::MouseMove, [this](int i, int, int, float x, float y) {
    // The event's position is relative to the hit area; adding the area's corner gives board
    // coordinates, as Track expects. An area at 960 with x = 40 yields 1000.
    Track(static_cast<float>(hits_[i].Left()) + x, static_cast<float>(hits_[i].Top()) + y);
  });
}

void DotBoard::HideAllPoints() {
  for (auto& d : dots_) d.SetVisible(false);
  for (auto& h : hits_) h.SetVisible(false);
  for (auto& l : letters_) l.SetVisible(false);
}

void DotBoard::ShowPoints(const std::vector<FigurePoint>& points, const std::vector<int>& shown, bool showLetters,
                          std::vector<JoinTriple> triples) {
  // Controls of a previous figure with more points would otherwise stay visible, as the loop below
  // touches only shown points.
  HideAllPoints();
  std::vector<GridPoint> grid = GridPointsOf(points);
  // An empty `shown` list means that every point is shown; otherwise it holds indices from 0.
  for (size_t i = 0; i < grid.size(); ++i)
    grid[i].shown = shown.empty() || std::find(shown.begin(), shown.end(), static_cast<int>(i)) != shown.end();
  Grid.SetPoints(std::move(grid), std::move(triples));
  ui::Canvas& surface = pic_.Surface();
  surface.DrawWidth = 2;
  for (size_t n = 0; n < points.size(); ++n) {
    const int i = static_cast<int>(n);
    if (!Grid.Point(i).shown) continue;
    const FigurePoint& p = points[n];
    PlaceDot(dots_[i], p.dotLeft, p.dotTop);
    // A point without a dot still gets its hit area and letter, so it can be joined.
    dots_[i].SetVisible(p.dot);
    PlaceHitArea(hits_[i], p);
    hits_[i].SetVisible(true);
    hits_[i].ZOrder(0);
    letters_[i].SetCaption(std::string(1, Grid.Point(i).letter));
    letters_[i].Move(p.letterLeft, p.letterTop);
    letters_[i].SetVisible(showLetters);
    // This is painted on the surface rather than held by a control, so DrawBoardGrid, which clears
    // that surface, must run before ShowPoints and not after it.
    surface.Circle(static_cast<float>(p.dotLeft + 40), static_cast<float>(p.dotTop + 40), 5, kDotRed);
  }
  Sync();
}

// The first left press on a shown point opens a line and the second one ends it. StartLocked is
// asked only at the first press, so a line already open can still be finished.
void DotBoard::PointDown(int i, int button) {
  if (button != ui::kLeftButton || !Grid.Point(i).shown) return;
  if (!Grid.Drawing()) {
    if (StartLocked && StartLocked()) return;
    Grid.Start(i);
    pic_.SetMousePointer(ui::kPointerCross);
    Sync();
    return;
  }
  const auto segment = Grid.Finish(i, FinishedColour);
  pic_.SetMousePointer(0);
  Sync();
  // Runs after Sync so that the callback finds the controls matching Grid. It is skipped when
  // Finish yields no segment.
  if (segment && Finished) Finished(*segment);
}

void DotBoard::Track(float x, float y) {
  if (!Grid.Drawing()) return;
  Grid.Track(x, y);
  if (!Margins.Inside(x, y)) Grid.Cancel();
  // Grid is asked again because the line may have ended in the steps above; the cross pointer must
  // not outlast it.
  if (!Grid.Drawing()) pic_.SetMousePointer(0);
  Sync();
}

void DotBoard::LeftBoard() {
  // Moving between the board and its own children also lands here and must not drop the line.
  if (OnBoard(pic_)) return;
  Cancel();
  // Reported even when no line was open, as Cancel then simply returns.
  if (PointerGone) PointerGone();
}

void DotBoard::Cancel() {
  if (!Grid.Drawing()) return;
  Grid.Cancel();
  pic_.SetMousePointer(0);
  Sync();
}

void DotBoard::MarkClick(int mark) {
  // The callback can veto the deletion by returning false; without a callback the deletion goes
  // ahead.
  if (MarkClicked && !MarkClicked(mark)) return;
  Grid.DeleteMarked(mark - 1);
  Sync();
  // -1 tells the listener that the segments changed without a new one being joined.
  if (Finished) Finished(-1);
}

// Makes the controls match Grid, reusing those already loaded. Every property that can differ is
// set again on each pass, since a line that was the rubber band may now be a finished segment.
void DotBoard::Sync() {
  const auto& segments = Grid.Segments();
  const int bandSlot = Grid.Drawing() ? static_cast<int>(segments.size()) + 1 : -1;
  const int wanted = Grid.Drawing() ? bandSlot : static_cast<int>(segments.size());
  // Surplus lines go from the top down, and the k >= 1 test keeps the template at 0.
  for (int k = lines_.UBound(); k > wanted && k >= 1; --k) lines_.Unload(k);
  for (int k = 1; k <= wanted; ++k) {
    if (!lines_.Exists(k)) lines_.Load(k).ZOrder(0);
    ui::Line& l = lines_[k];
    if (k == bandSlot) {
      const GridPoint& s = Grid.Point(Grid.StartPoint());
      l.SetPoints(s.x, s.y, static_cast<int>(Grid.BandX()), static_cast<int>(Grid.BandY()));
      l.SetBorderColor(kPupilOrange);
      l.SetVisible(true);
      continue;
    }
    const JoinedSegment& seg = segments[static_cast<size_t>(k - 1)];
    const GridPoint &a = Grid.Point(seg.from), &b = Grid.Point(seg.to);
    l.SetPoints(a.x, a.y, b.x, b.y);
    l.SetBorderColor(seg.colour);
    l.SetVisible(seg.visible);
  }
  const auto& marks = Grid.Marks();
  const int markCount = static_cast<int>(marks.size());
  for (int k = marks_.UBound(); k > markCount && k >= 1; --k) marks_.Unload(k);
  for (int k = 1; k <= markCount; ++k) {
    if (!marks_.Exists(k)) marks_.Load(k).ZOrder(0);
    const DeleteMark& dm = marks[static_cast<size_t>(k - 1)];
    ui::Label& m = marks_[k];
    // Centres the mark on its segment's midpoint, then shifts it by the mark's own offset.
    m.Move(Grid.MidX(dm.segment) - MarkWidth / 2 + dm.dx, Grid.MidY(dm.segment) - MarkHeight / 2 + dm.dy, MarkWidth,
           MarkHeight);
    // The mark stands on a patch of the board's ground that hides the segment under it, in the
    // nearest shade of its colour that reads there.
    m.SetBackStyle(1);
    m.SetBackColor(pic_.BackColor());
    m.SetForeColor(ReadableOn(dm.colour, pic_.BackColor()));
    m.SetVisible(dm.visible);
  }
}

// The unused row gives this the same signature as LetterLook. The reference cast throws
// std::bad_cast if the control is not a Shape.
void DotLook(ui::Control& c, const LayoutRow&) {
  auto& dot = dynamic_cast<ui::Shape&>(c);
  dot.SetShape(ui::kShapeCircle);
  dot.SetFillStyle(0);
  dot.SetFillColor(kDotRed);
  dot.SetBackColor(kDotRed);
  dot.SetBorderColor(kDotRed);
  dot.SetVisible(false);
}

void StyleDot(ui::Shape& dot) {
  // The row is a placeholder that DotLook ignores; the size set next lasts until PlaceDot gives
  // the real one.
  DotLook(dot, {"", -1, 0, 0});
  dot.Move(0, 0, 75, 135);
}

void PlaceDot(ui::Shape& dot, int dotLeft, int dotTop) {
  dot.Move(dotLeft + kDotAnchor - kDotSide / 2, dotTop + kDotAnchor - kDotSide / 2, kDotSide, kDotSide);
}

void LetterLook(ui::Control& c, const LayoutRow&) {
  auto& letter = dynamic_cast<ui::Label&>(c);
  letter.SetBackStyle(0);
  letter.SetFontName(kScreenFace);
  letter.SetFontSize(10.5);  // 14 pixels
  letter.SetFontBold(true);
  letter.SetForeColor(kLetterBlue);
  letter.SetVisible(false);
}

void StyleLetter(ui::Label& letter) {
  LetterLook(letter, {"", -1, 0, 0});
  letter.Move(0, 0, 270, 270);
}

void PlainBacking(ui::Label& text) {
  text.SetBackStyle(1);
  text.SetBackColor(0xFFFFFF);
}

void DrawBoardGrid(ui::PictureBox& pic) {
  // Wipes everything painted on the surface, including the circles from ShowPoints; dots, letters
  // and lines are controls and are not part of it.
  pic.Cls();
  ui::Canvas& surface = pic.Surface();
  surface.DrawWidth = 1;
  for (int c = 0; c <= 9; ++c) {
    // Columns stand at 480, 1320 and so on up to 8040; the rows below run from 25 to 4825 in steps
    // of 800.
    const auto x = static_cast<float>(480 + 840 * c);
    surface.Line(x, 0, x, static_cast<float>(pic.ScaleHeight()), kGridLine);
  }
  for (int r = 0; r <= 6; ++r) {
    const auto y = static_cast<float>(825 + 800 * r - 800);
    surface.Line(0, y, static_cast<float>(pic.ScaleWidth()), y, kGridLine);
  }
  // Leaves the pen at the width that ShowPoints also uses, so later painting does not inherit the
  // thin grid line.
  surface.DrawWidth = 2;
}

}  // namespace ard::drawing
