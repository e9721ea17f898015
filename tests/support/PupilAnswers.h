#pragma once
// How a pupil answers the screens whose answer is not typed into their answer boxes from the
// expected answers alone (a written division typed box after box, pictures clicked, a mark put on
// a board): a table by window name of answerers that give the open screen a right or a wrong
// answer through the driver, with the presses, drags and keys a pupil makes.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exercises/drawing/CompassCircle.h"
#include "exercises/drawing/DotFigures.h"
#include "exercises/drawing/JoinScreen.h"
#include "exercises/drawing/ParallelDrawing.h"
#include "exercises/drawing/frmDoveTrungDiem.h"
#include "exercises/drawing/frmDrawCircle.h"
#include "exercises/drawing/frmKeThemDT.h"
#include "exercises/drawing/frmNoiDiemDT.h"
#include "exercises/drawing/frmNoiHinhYC.h"
#include "exercises/drawing/frmVeDTVuongGocSongSong.h"
#include "exercises/fractions/frmChuyenDoiSTP.h"
#include "exercises/geometry/frmGeomCircle.h"
#include "exercises/geometry/frmHTruCau.h"
#include "exercises/geometry/frmToMauDT.h"
#include "exercises/geometry/frmVeDiemTrongNgoai.h"
#include "exercises/measure/frmtruLit.h"
#include "exercises/numbers/CountingByDoingScreen.h"
#include "exercises/numbers/NumberReading.h"
#include "exercises/numbers/ShapeSorting.h"
#include "exercises/numbers/TrianglePuzzle.h"
#include "exercises/numbers/frmClickIMG.h"
#include "exercises/numbers/frmNhanbietHinh.h"
#include "exercises/numbers/frmPhanLoai.h"
#include "exercises/numbers/frmToMau.h"
#include "exercises/numbers/frmVietDocSo.h"
#include "exercises/numbers/frmXepHinh.h"
#include "exercises/time/ClockDivisionForm.h"
#include "exercises/wordproblems/frmTQType1_HS.h"
#include "platform/testing/Driver.h"
#include "tests/support/ScreenAnswers.h"
#include "tests/support/SentenceMeasures.h"
#include "worksheets/DivisionBoard.h"

namespace ard::screentest {

struct PupilAnswer {
  // Gives the open screen a right (right) or a wrong answer; false when it could not.
  std::function<bool(ard::testing::Driver&, ExerciseForm&, bool right)> give;
  // Continue gives the points of a right answer never checked; a screen that scores only at
  // its first check (the counting-by-doing pictures) gives none.
  bool continueScores = true;
  // Only a right answer is worked out so; a wrong one is typed into the answer boxes as any
  // screen's is, one of them mistyped.
  bool rightOnly = false;
};

// Types the written division character after character, the focus walking from box to box in the
// order the input goes; with `mistake` the last box takes one mistake (Mistyped).
inline bool TypeTheDivision(ard::testing::Driver& driver, arith::DivisionBoard& s, bool mistake) {
  const auto order = s.Sheet().TypingOrder();
  for (size_t k = 0; k < order.size(); ++k) {
    const std::string text = s.Sheet().Expected(order[k]);
    driver.TypeHere(mistake && k + 1 == order.size() ? Mistyped(text, {}, 0) : text);
  }
  return !order.empty();
}

// Types the first `count` steps of the clock division in the order the input goes (all of them
// with -1); the smaller unit's answer box is reached by a click once the larger one is full.
inline void TypeTheClockDivision(ard::testing::Driver& driver, ClockDivisionForm& s, int count = -1) {
  for (int i = 0; i < s.PathLength() && (count < 0 || i < count); ++i) {
    if (&s.PathBox(i) == &s.txtValue[1]) driver.Click(s.txtValue[1]);
    driver.TypeHere(s.PathExpected(i));
  }
}

// A press and release on the midpoint board at (x, y) of the board's twips, on the ruler where it
// lies there.
inline void PressOnMidpointBoard(ard::testing::Driver& driver, frmDoveTrungDiem& s, double x, double y) {
  ui::Image& r = s.ImgRulers;
  const float rx = float(x - r.Left()), ry = float(y - r.Top());
  if (r.Visible() && rx >= 0 && ry >= 0 && double(rx) < double(r.Width()) && double(ry) < double(r.Height())) {
    driver.MouseDown(r, ui::kLeftButton, 0, rx, ry);
    driver.MouseUp(r, ui::kLeftButton, 0, rx, ry);
  } else {
    driver.MouseDown(s.Pic, ui::kLeftButton, 0, float(x), float(y));
    driver.MouseUp(s.Pic, ui::kLeftButton, 0, float(x), float(y));
  }
}

// Joins points p and q of a join board: a press on p, the mouse to q and a press on q.
inline void JoinPoints(ard::testing::Driver& driver, drawing::JoinScreen& s, int p, int q) {
  for (int point : {p, q}) {
    if (point == q) driver.MouseMove(s.Imgtron[q]);
    driver.MouseDown(s.Imgtron[point]);
    driver.MouseUp(s.Imgtron[point]);
  }
}

// The segments the pupil draws for the figure-joining screen's answer drawing: a piece that ends
// on a hidden point becomes the whole side it lies on.
inline std::vector<std::pair<int, int>> FigureAnswerSegments(const frmNoiHinhYC& s) {
  const drawing::DotGrid& g = s.Board.Grid;
  const drawing::AnswerDrawing& d = drawing::AnswerDrawingOf(drawing::AnswerDrawingFor(s.PointSet()));
  std::set<std::pair<int, int>> out;
  for (int k : drawing::SolutionLines(s.AskedKind(), s.PointSet(), s.Asked())) {
    int a = g.Find(d.lines[static_cast<size_t>(k)].a), b = g.Find(d.lines[static_cast<size_t>(k)].b);
    for (const drawing::JoinTriple& t : drawing::JoinFigureSet(s.PointSet()).triples) {
      if (g.Point(t[1]).shown) continue;
      if (a == t[1]) a = b == t[0] ? t[2] : t[0];
      if (b == t[1]) b = a == t[0] ? t[2] : t[0];
    }
    out.insert(std::minmax(a, b));
  }
  return {out.begin(), out.end()};
}

// Turns up to `upTo` flower cards whose object has the asked shape (asked) or another one.
inline void TurnFlowerCards(ard::testing::Driver& driver, frmClickIMG& s, bool asked, int upTo) {
  for (int i = 0, n = 0; i < numbers::FlowerCards::kCards && n < upTo; ++i)
    if ((s.Cards().Card(i).group == s.Cards().TargetShape()) == asked) {
      driver.Click(s.PicIMG[i]);
      ++n;
    }
}

// Frames every picture of the asked figure (right) or every other picture.
inline void SelectFigures(ard::testing::Driver& driver, frmNhanbietHinh& s, bool right) {
  for (int i = 0; i < s.imgHinh.Count(); ++i)
    if ((s.imgHinh[i].Tag() == "True") == right) driver.Click(s.imgHinh[i]);
}

// Calls move(pool place, box, place in the box) for every picture of the pool, each to the box of
// its group (with `swap`, to the other box).
template <class MoveFn>
void SortPool(const numbers::ShapeSorting& s, bool swap, MoveFn move) {
  using Area = numbers::ShapeSorting::Area;
  int next[2] = {0, 0};
  for (int i = 0; i < numbers::ShapeSorting::kPool; ++i) {
    const int g = s.At(Area::Pool, i).group;
    if (g == 0) continue;
    const bool first = (g == s.Group(0)) != swap;
    move(i, first ? Area::Box1 : Area::Box2, next[first ? 0 : 1]++);
  }
}

// Drags every picture of the sorting screen's pool into the box of its group (with `swap`, into
// the other box).
inline void SortPictures(ard::testing::Driver& driver, frmPhanLoai& s, bool swap) {
  using Area = numbers::ShapeSorting::Area;
  SortPool(s.Sorting(), swap, [&](int i, Area box, int place) {
    driver.Drag(s.imgAnh[i], (box == Area::Box1 ? s.imgAnhD1 : s.imgAnhD2)[place]);
  });
}

// The paint's pot on the colouring screen.
inline ui::Image& PaintPot(frmToMau& s, uint32_t colour) {
  return colour == numbers::kPaintRed ? s.Imgmaudo : colour == numbers::kPaintYellow ? s.Imgmauvang : s.Imgmauxanh;
}

// A click on the inside/outside board that places a dot with its corner at (left, top).
inline void PlaceFigurePoint(ard::testing::Driver& driver, frmVeDiemTrongNgoai& s, int left, int top) {
  const float x = static_cast<float>(left + 20), y = static_cast<float>(top + 50);
  driver.MouseMove(s.Pic, 0, 0, x, y);
  driver.MouseDown(s.Pic, ui::kLeftButton, 0, x, y);
  driver.MouseUp(s.Pic, ui::kLeftButton, 0, x, y);
}

// What the inside/outside question asks, as the pupil reads it ("Hãy vẽ 2 điểm ở trong hình
// tròn và 1 điểm ở ngoài hình tròn?"): the figure (1 triangle, 2 square, 3 circle, 0 none named)
// and how many points inside and outside.
struct PointsAsked {
  int figure = 0, inside = 0, outside = 0;
};
inline PointsAsked AskedPoints(const frmVeDiemTrongNgoai& s) {
  const std::string& question = s.lblcauhoi.Caption();
  PointsAsked asked;
  const char* const figures[] = {"tam giác", "hình vuông", "hình tròn"};
  for (int k = 0; k < 3; ++k)
    if (question.find(figures[k]) != std::string::npos) asked.figure = k + 1;
  const std::vector<measuretest::Exact> counts = measuretest::NumbersIn(question);
  if (counts.size() == 2) {
    asked.inside = static_cast<int>(counts[0].mantissa);
    asked.outside = static_cast<int>(counts[1].mantissa);
  }
  return asked;
}

// Where the k-th point inside (or outside) the figure is placed: rows of three, 400 twips apart,
// clear of the outline and of each other's hit areas (the triangle's rows go up, away from its
// base).
inline std::pair<int, int> FigurePointPlace(int figure, bool inside, int k) {
  static constexpr int kInside[4][2] = {{0, 0}, {2500, 3300}, {3000, 3000}, {3800, 3200}};
  static constexpr int kOutside[4][2] = {{0, 0}, {6500, 1500}, {7000, 3000}, {7000, 1000}};
  const int(&first)[2] = (inside ? kInside : kOutside)[figure];
  const int rowStep = inside && figure == 1 ? -400 : 400;
  return {first[0] + 400 * (k % 3), first[1] + rowStep * (k / 3)};
}

// Where a free point's dot of the set-square board is to stand: a click there places it.
inline void PlaceFreePoint(ard::testing::Driver& driver, frmVeDTVuongGocSongSong& s, drawing::DotPlace dot,
                           bool second) {
  const float x = float(dot.left + (second ? 60 : 20)), y = float(dot.top + 60);
  driver.MouseMove(s.Pic, 0, 0, x, y);
  driver.MouseDown(s.Pic, ui::kLeftButton, 0, x, y);
  driver.MouseUp(s.Pic, ui::kLeftButton, 0, x, y);
}

// E on C, the line from E, and F where `f` says; false when no line was fixed.
inline bool DrawFreeLine(ard::testing::Driver& driver, frmVeDTVuongGocSongSong& s, drawing::DotPlace f) {
  PlaceFreePoint(driver, s, drawing::GridDot(s.Through().c), false);
  driver.MouseDown(s.ImgTron2[1]);
  driver.MouseUp(s.ImgTron2[1]);
  PlaceFreePoint(driver, s, f, true);
  return s.Free().Finished();
}

// A right F: straight up or down from C past AB, or along C's row.
inline drawing::DotPlace RightFreeEnd(const frmVeDTVuongGocSongSong& s) {
  const drawing::DotPlace c = drawing::GridDot(s.Through().c);
  if (s.Relation() == drawing::kParallel) return {c.left > 4000 ? c.left - 1500 : c.left + 1500, c.top + 30};
  const int y = s.Through().AbY();
  return {c.left + 20, c.top > y ? y - 200 : y + 200};
}

// The relation between segments p-q and u-v of grid points, worked out from their columns and
// rows: at a right angle when the dot product of their directions is 0, alongside when the
// cross product is (and they are two segments).
inline bool HoldsOnGrid(int relation, int p, int q, int u, int v) {
  const int dx1 = q % 10 - p % 10, dy1 = q / 10 - p / 10, dx2 = v % 10 - u % 10, dy2 = v / 10 - u / 10;
  if (relation == drawing::kPerpendicular) return dx1 * dx2 + dy1 * dy2 == 0;
  const bool same = (p == u && q == v) || (p == v && q == u);
  return dx1 * dy2 - dy1 * dx2 == 0 && !same;
}

// The set squares lie over the last column's top rows; the pupil moves them to reach those.
inline bool ReachableGivenPoint(const frmVeDTVuongGocSongSong& s, int position) {
  const int g = s.GivenPoints()[size_t(position)];
  return g % 10 != 9 || g / 10 > 2;
}

// The mouse going round O at distance d, from `from` to `to` degrees counter-clockwise from east
// (clockwise when `to` is less), and d swinging by `wobble` five times a turn, as a hand does.
inline std::vector<drawing::CirclePoint> ArcPath(double d, int from, int to, int step = 3, double wobble = 0) {
  std::vector<drawing::CirclePoint> path;
  const int dir = to >= from ? 1 : -1;
  for (int deg = from; dir * (to - deg) >= 0; deg += dir * step) {
    const double t = deg * M_PI / 180, at = d + wobble * std::sin(5 * t);
    path.push_back({drawing::kCentreX + at * std::cos(t), drawing::kCentreY - at * std::sin(t)});
  }
  return path;
}

// The compass's radius: a press on O, the mouse to (x, y) and a click there.
inline void DrawCompassRadius(ard::testing::Driver& driver, frmDrawCircle& s, float x, float y) {
  driver.MouseDown(s.ImgTron2[0]);
  driver.MouseUp(s.ImgTron2[0]);
  driver.MouseMove(s.Pic, 0, 0, x, y);
  driver.MouseDown(s.Pic, ui::kLeftButton, 0, x, y);
  driver.MouseUp(s.Pic, ui::kLeftButton, 0, x, y);
}

// Picks the compass up at A and moves the mouse along `path` (twips on the board), through the
// pointer's routing as a pupil's mouse goes: pressed on A and held down to the end of the path,
// where the button is let go, or clicked on A, moved without a button and ended by a click on
// the board. `atMove` sees each point before the mouse goes there. True when the compass was up.
inline bool TraceCompass(ard::testing::Driver& driver, frmDrawCircle& s, const std::vector<drawing::CirclePoint>& path,
                         bool held = true, const std::function<void(const drawing::CirclePoint&)>& atMove = nullptr) {
  driver.MouseDown(s.ImgTron2[1]);
  if (!held) driver.MouseUp(s.ImgTron2[1]);
  const bool up = s.PenDown;
  for (const drawing::CirclePoint& p : path) {
    if (atMove) atMove(p);
    driver.MouseMove(s.Pic, held ? ui::kLeftButton : 0, 0, float(p.x), float(p.y));
  }
  const drawing::CirclePoint end = path.back();
  if (!held) driver.MouseDown(s.Pic, ui::kLeftButton, 0, float(end.x), float(end.y));
  driver.MouseUp(s.Pic, ui::kLeftButton, 0, float(end.x), float(end.y));
  return up;
}

// The turns of the eight triangles of the puzzle, cell by cell.
using PuzzleTurns = std::array<int, 8>;

// The corners of each turn's triangle in halves of the box (0 left/top, 1 middle, 2 right/bottom).
inline constexpr int kPuzzleCorners[8][3][2] = {
    {{0, 2}, {0, 0}, {2, 2}},  // 1: right angle bottom-left
    {{0, 1}, {2, 0}, {2, 2}},  // 2: middle of the left side
    {{0, 0}, {2, 0}, {0, 2}},  // 3: top-left
    {{1, 0}, {0, 2}, {2, 2}},  // 4: middle of the top
    {{2, 0}, {0, 0}, {2, 2}},  // 5: top-right
    {{2, 1}, {0, 0}, {0, 2}},  // 6: middle of the right side
    {{2, 2}, {2, 0}, {0, 2}},  // 7: bottom-right
    {{1, 2}, {0, 0}, {2, 0}},  // 8: middle of the bottom
};

// A filling each figure accepts, written out here (pairs as 1 with 5 or 3 with 7).
inline const std::map<int, PuzzleTurns>& PuzzleFillings() {
  static const std::map<int, PuzzleTurns> fillings = {
      {1, {6, 7, 3, 1, 2, 6, 2, 5}},  {2, {6, 8, 2, 2, 6, 8, 4, 4}},  {3, {3, 1, 5, 1, 5, 3, 7, 7}},
      {4, {1, 3, 7, 1, 5, 1, 5, 5}},  {6, {3, 1, 5, 7, 1, 3, 7, 7}},  {7, {1, 7, 1, 3, 7, 1, 7, 5}},
      {8, {5, 7, 1, 3, 7, 3, 5, 1}},  {9, {3, 5, 3, 7, 1, 1, 7, 5}},  {10, {1, 5, 3, 1, 5, 3, 7, 7}},
      {11, {7, 5, 3, 5, 1, 1, 7, 3}}, {13, {3, 7, 1, 1, 5, 3, 5, 7}}, {14, {7, 4, 2, 5, 1, 8, 6, 3}},
      {15, {3, 6, 8, 1, 5, 2, 4, 7}}};
  return fillings;
}

// A point inside the triangle of turn t: its centre of gravity.
inline std::pair<float, float> InsidePuzzleTurn(int turn) {
  const numbers::TwipSize box = numbers::TurnBox(turn);
  float x = 0, y = 0;
  for (const auto& c : kPuzzleCorners[turn - 1]) {
    x += static_cast<float>(c[0] * box.width) / 6.0f;
    y += static_cast<float>(c[1] * box.height) / 6.0f;
  }
  return {x, y};
}

// Double-clicks inside the piece's triangle until it shows turn t (at most a whole round).
inline void TurnPuzzlePiece(ard::testing::Driver& driver, frmXepHinh& s, int turn) {
  for (int i = 0; i < 8 && s.TurnIndex() + 1 != turn; ++i) {
    const auto [x, y] = InsidePuzzleTurn(s.TurnIndex() + 1);
    driver.ClickAt(static_cast<float>(s.Piece().ScreenLeft()) + x, static_cast<float>(s.Piece().ScreenTop()) + y, true);
  }
}

// Drags the piece, as it is turned, so that its box comes to (left, top) of the figure's box.
inline void DragPuzzlePiece(ard::testing::Driver& driver, frmXepHinh& s, float left, float top) {
  const auto [x, y] = InsidePuzzleTurn(s.TurnIndex() + 1);
  driver.MouseDown(s.Piece(), ui::kLeftButton, 0, x, y);
  driver.MouseMove(s.PicHinh[s.FigureNo()], ui::kLeftButton, 0, left + x, top + y);
  driver.MouseUp(s.PicHinh[s.FigureNo()], ui::kLeftButton, 0, left + x, top + y);
}

// The jug of the pouring screen dragged so that its top left lands at (left, top) of the board.
inline void DragJugTo(ard::testing::Driver& driver, frmtruLit& s, ui::Image& img, int left, int top) {
  const float x = static_cast<float>(left + 100), y = static_cast<float>(top + 100);
  driver.MouseDown(img, ui::kLeftButton, 0, 100, 100);
  driver.MouseMove(s.Pic, ui::kLeftButton, 0, x, y);  // the picture holds the mouse
  driver.MouseUp(s.Pic, ui::kLeftButton, 0, x, y);
}
inline void PlaceJug(ard::testing::Driver& driver, frmtruLit& s, int slot) {
  DragJugTo(driver, s, s.Imgdrag, s.SlotHome(slot) + 200, 690 - 150);
}
// `times` litres poured from the jug above bucket `slot`, each after the one before has ended.
inline void PourTimes(ard::testing::Driver& driver, frmtruLit& s, int slot, int times) {
  for (int i = 0; i < times; ++i) {
    ui::Image& place = s.Imgvo[slot];
    if (!place.Visible()) driver.AdvanceClock(1200);  // the pour before has ended
    driver.DblClick(place);
  }
}

// The line of the circle screen worked out from the measure its sentence gives, by the textbook:
// r x 2 x 3,14 = C, D x 3,14 = C, r x r x 3,14 = S; with `wrong` the result of the formula a
// pupil confuses it with (no factor 2, twice the diameter, the circumference for the area).
inline std::vector<std::string> CircleLineOf(bool diameter, bool area, const std::string& sentence, bool wrong = false) {
  using namespace measuretest;
  const std::vector<Exact> n = NumbersIn(sentence);
  const Exact x = n.size() == 1 ? n[0] : Exact{};
  const Exact truth = diameter ? x * kPi314 : area ? x * x * kPi314 : x * Whole(2) * kPi314;
  Exact result = truth;
  if (wrong) {
    result = diameter ? Whole(2) * x * kPi314 : area ? x * Whole(2) * kPi314 : x * kPi314;
    if (result == truth) result = result + Whole(1);  // r = 2: r x r is r x 2
  }
  if (diameter) return {Written(x), Written(result)};
  return {Written(x), area ? Written(x) : "2", Written(result)};
}

namespace pupil {

// The answer boxes filled from the expected answers, one of them mistyped for a wrong answer.
inline bool Boxes(ard::testing::Driver& driver, ExerciseForm& s, bool right) {
  return FillRightAnswers(driver, s, 0) && s.Loaded() && (right || MistypeOne(s));
}

// The decimal fractions ticked (a tick given and taken back for a wrong answer); a problem of
// another kind is typed into its boxes.
inline bool DecimalFractions(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmChuyenDoiSTP&>(f);
  if (s.ProblemKind() != 1) return Boxes(driver, s, right);
  for (ui::Image& tick : s.ImgCheck)
    if (right ? tick.Tag().starts_with('1') : tick.Index() == 0) driver.Click(tick);
  if (!right) driver.Click(s.ImgCheck[0]);
  return true;
}

// The cards of the asked shape turned up, or one card of another shape.
inline bool FlowerCards(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmClickIMG&>(f);
  TurnFlowerCards(driver, s, right, right ? s.Cards().TargetCount() : 1);
  return true;
}

// The pictures of the asked figure framed, and for a wrong answer one other picture too.
inline bool FigureRecognition(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmNhanbietHinh&>(f);
  SelectFigures(driver, s, true);
  if (right) return true;
  for (ui::Image& picture : s.imgHinh)
    if (picture.Visible() && picture.Tag() != "True") {
      driver.Click(picture);
      return true;
    }
  return false;
}

// Every picture in the box of its group; for a wrong answer the first of each box changes places.
inline bool ShapeSorting(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmPhanLoai&>(f);
  SortPictures(driver, s, false);
  if (!right) {
    driver.Drag(s.imgAnhD1[0], s.imgAnh[0]);
    driver.Drag(s.imgAnhD2[0], s.imgAnhD1[0]);
    driver.Drag(s.imgAnh[0], s.imgAnhD2[0]);
  }
  return true;
}

// The asked object painted in the asked colour, or in another one.
inline bool Colouring(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmToMau&>(f);
  const uint32_t asked = s.Colouring().Target();
  const uint32_t other = asked == numbers::kPaintRed ? numbers::kPaintBlue : numbers::kPaintRed;
  driver.Click(PaintPot(s, right ? asked : other));
  driver.Click(s.ClickArea(s.Colouring().TargetIndex()));
  return true;
}

// Joins the segments of `pairs`; for a wrong answer the last is left out, or, the only one, drawn
// between the first two shown points not joined that `wrong` finds wrong in its place.
inline bool JoinSegments(ard::testing::Driver& driver, drawing::JoinScreen& s, std::vector<std::pair<int, int>> pairs,
                         bool right, const std::function<bool(int, int)>& wrong = [](int, int) { return true; }) {
  if (pairs.empty()) return false;
  if (!right && pairs.size() > 1) {
    pairs.pop_back();
  } else if (!right) {
    const drawing::DotGrid& g = s.Board.Grid;
    const int points = static_cast<int>(g.Points().size());
    pairs.clear();
    for (int p = 0; p < points && pairs.empty(); ++p)
      for (int q = p + 1; q < points && pairs.empty(); ++q)
        if (g.Point(p).shown && g.Point(q).shown && !g.Joined(p, q) && wrong(p, q)) pairs.emplace_back(p, q);
    if (pairs.empty()) return false;
  }
  for (const auto& [p, q] : pairs) JoinPoints(driver, s, p, q);
  return !s.Board.Grid.Segments().empty();
}

// As many segments as asked for, or one more: the first pairs of the given points.
inline bool JoinCount(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmNoiDiemDT&>(f);
  const int points = static_cast<int>(s.Board.Grid.Points().size());
  const int count = s.Required() + (right ? 0 : 1);
  std::vector<std::pair<int, int>> pairs;
  for (int p = 0; p < points && static_cast<int>(pairs.size()) < count; ++p)
    for (int q = p + 1; q < points && static_cast<int>(pairs.size()) < count; ++q) pairs.emplace_back(p, q);
  for (const auto& [p, q] : pairs) JoinPoints(driver, s, p, q);
  return static_cast<int>(pairs.size()) == count;
}

// The figures' answer drawing, or one segment of it left out.
inline bool JoinFigures(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmNoiHinhYC&>(f);
  return JoinSegments(driver, s, FigureAnswerSegments(s), right);
}

// The first accepted cut of the outline, or one segment of it left out.
inline bool CutOutline(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmKeThemDT&>(f);
  std::vector<std::pair<int, int>> pairs;
  for (const std::string& pair : drawing::CutFigureOf(s.Figure(), s.Variant()).alternatives.at(0).pairs)
    pairs.emplace_back(s.Board.Grid.Find(pair[0]), s.Board.Grid.Find(pair[1]));
  return JoinSegments(driver, s, pairs, right, [&](int p, int q) {
    drawing::DotGrid one = s.Board.Grid;
    one.AddSegment(p, q, drawing::kPupilOrange);
    return !drawing::JudgeCutFigure(one, s.Figure(), s.Variant(), one.CountedSegments());
  });
}

inline bool Division(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  return TypeTheDivision(driver, static_cast<arith::DivisionBoard&>(f), !right);
}

// Right: the whole division; wrong: its first step only.
inline bool ClockDivision(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<ClockDivisionForm&>(f);
  TypeTheClockDivision(driver, s, right ? -1 : 1);
  return s.PathLength() > 1;
}

// As many pictures clicked as the question asks for, or one fewer (one more when it asks for one).
inline bool CountingByDoing(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<CountingByDoingScreen&>(f);
  auto& pictures = s.Items() == DoingItems::Candles ? s.imgThan : s.imgTRung;
  const int count = right ? s.Target() : s.Target() > 1 ? s.Target() - 1 : s.Target() + 1;
  if (count > pictures.Count()) return false;
  for (int i = 0; i < count; ++i) driver.Click(pictures[i]);
  return true;
}

// The mark on the segment's midpoint, or a centimetre short of it.
inline bool Midpoint(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmDoveTrungDiem&>(f);
  const drawing::MidpointLayout& m = s.Layout();
  const double length = std::hypot(m.end.x - m.start.x, m.end.y - m.start.y);
  const double shortBy = right ? 0 : 840;
  PressOnMidpointBoard(driver, s, m.middle.x - shortBy * (m.end.x - m.start.x) / length,
                       m.middle.y - shortBy * (m.end.y - m.start.y) / length);
  return s.shCham2.Visible();
}

// The number's reading typed, or another number's.
inline bool Reading(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmVietDocSo&>(f);
  const std::string wrong = numbers::ReadingMatches("không", s.ExpectedReading()) ? "một" : "không";
  driver.Type(s.AnswerBox(), right ? s.ExpectedReading() : wrong);
  return !s.AnswerBox().Text().empty();
}

// The asked segment painted in the asked colour, or the other segment; the kind that names the
// segments is typed into its boxes.
inline bool SegmentColouring(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmToMauDT&>(f);
  if (s.QuestionKind() == 3) return Boxes(driver, s, right);
  const int side = s.QuestionKind() == 2 ? 2 : 1;  // the shorter, else the longer
  const uint32_t colour = s.TargetColour();
  driver.Click(colour == numbers::kPaintRed ? s.Imgmaudo : colour == numbers::kPaintYellow ? s.Imgmauvang : s.Imgmauxanh);
  driver.Click(s.Image1[s.Pair().Target(right ? side : 3 - side)]);
  return true;
}

// The pictures of the asked solids chosen, and for a wrong answer one picture more; the kinds that
// count the solids are typed into their boxes.
inline bool SolidsChosen(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmHTruCau&>(f);
  if (s.Problem().kind >= 5) return Boxes(driver, s, right);
  bool other = right;
  for (size_t i = 0; i < s.Problem().pictures.size(); ++i) {
    const bool answer = s.Problem().pictures[i].answer;
    if (answer || !other) driver.Click(s.ImgMinhHoa[static_cast<int>(i)]);
    other = other || !answer;
  }
  return other;
}

// The story told by its picture alone (no summary to write), then its equation and its answer
// typed; a wrong answer mistypes the last box.
inline bool PictureStory(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmTQType1_HS&>(f);
  const auto spot = s.SwfExe.FindHotSpot("N");
  if (!spot) return false;
  driver.MouseDown(s.SwfExe, ui::kLeftButton, 0, spot->CenterX(), spot->CenterY());
  driver.MouseUp(s.SwfExe, ui::kLeftButton, 0, spot->CenterX(), spot->CenterY());
  const auto& st = s.Story();
  const std::string result = std::to_string(st.result);
  const std::vector<std::string> texts = {std::to_string(st.x), st.sign, std::to_string(st.y), result,
                                          right ? result : Mistyped(result, {}, 0)};
  for (size_t i = 0; i < texts.size(); ++i) driver.Type(s.answers.BoxAt(static_cast<int>(i) + 2), texts[i]);
  return true;
}

// The points the question asks for placed inside and outside its figure; a wrong answer places
// one point more outside.
inline bool PointsInAndOut(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmVeDiemTrongNgoai&>(f);
  const PointsAsked asked = AskedPoints(s);
  if (asked.figure == 0 || asked.inside + asked.outside == 0) return false;
  const int outside = asked.outside + (right ? 0 : 1);
  for (bool inside : {true, false})
    for (int k = 0; k < (inside ? asked.inside : outside); ++k) {
      const auto [left, top] = FigurePointPlace(asked.figure, inside, k);
      PlaceFigurePoint(driver, s, left, top);
    }
  return static_cast<int>(s.Drawing().Points().size()) == asked.inside + outside;
}

// Through C: the free line drawn with F where it is right, or 300 twips off C's line. Joining:
// two segments among the points in reach that hold the asked relation on the grid, or two that
// do not.
inline bool SetSquareDrawing(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmVeDTVuongGocSongSong&>(f);
  if (s.TaskType() == 1) {
    drawing::DotPlace end = RightFreeEnd(s);
    if (!right) (s.Relation() == drawing::kPerpendicular ? end.left : end.top) += 300;
    return DrawFreeLine(driver, s, end);
  }
  const std::vector<int>& g = s.GivenPoints();
  const int n = static_cast<int>(g.size());
  for (int p = 0; p < n; ++p)
    for (int q = p + 1; q < n; ++q)
      for (int u = p; u < n; ++u)
        for (int v = u + 1; v < n; ++v) {
          if (u == p && v <= q) continue;
          if (!ReachableGivenPoint(s, p) || !ReachableGivenPoint(s, q) || !ReachableGivenPoint(s, u) ||
              !ReachableGivenPoint(s, v))
            continue;
          if (HoldsOnGrid(s.Relation(), g[size_t(p)], g[size_t(q)], g[size_t(u)], g[size_t(v)]) != right) continue;
          JoinPoints(driver, s, p, q);
          JoinPoints(driver, s, u, v);
          return s.IsDrawingComplete();
        }
  return false;
}

// The radius of the asked length drawn and the compass taken round O; a wrong circle goes half
// round only.
inline bool CompassCircle(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmDrawCircle&>(f);
  const double radius = 840 * s.ProblemRadius;
  DrawCompassRadius(driver, s, float(drawing::kCentreX + radius), float(drawing::kCentreY));
  if (!s.RadiusDone) return false;
  return TraceCompass(driver, s, ArcPath(s.RadiusLength, 0, right ? 360 : 180)) && s.TraceDots() > 0;
}

// The figure filled piece by piece, turned and dragged, one piece a turn off for a wrong answer:
// the eighth piece checks the figure.
inline bool TrianglePuzzle(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmXepHinh&>(f);
  const auto filling = PuzzleFillings().find(s.FigureNo());
  if (filling == PuzzleFillings().end()) return false;
  PuzzleTurns turns = filling->second;
  const size_t off = static_cast<size_t>(s.FigureNo() % 8);
  if (!right) turns[off] = turns[off] % 8 + 1;
  for (size_t k = 0; k < turns.size(); ++k) {
    TurnPuzzlePiece(driver, s, turns[k]);
    const numbers::TwipSpot at = s.Board().Figure().cells[k];
    DragPuzzlePiece(driver, s, static_cast<float>(at.left), static_cast<float>(at.top));
  }
  return s.Board().Turns() == turns;
}

// The line worked out from the measure the sentence gives (its kind read from the sentence too).
inline bool CircleFormulaLine(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmGeomCircle&>(f);
  const std::string& sentence = s.lblcauhoi[1].Caption();
  const bool diameter = sentence.find("đường kính") != std::string::npos;
  const bool area = sentence.find("diện tích") != std::string::npos;
  const std::vector<std::string> line = CircleLineOf(diameter, area, sentence, !right);
  for (size_t i = 0; i < line.size(); ++i) driver.Type(s.TxtNum[static_cast<int>(i)], line[i]);
  return measuretest::NumbersIn(sentence).size() == 1;
}

// The jug on the first bucket, three litres poured, and what the subtraction the pours wrote
// leaves typed, or one more.
inline bool PouringLitres(ard::testing::Driver& driver, ExerciseForm& f, bool right) {
  auto& s = static_cast<frmtruLit&>(f);
  PlaceJug(driver, s, 0);
  PourTimes(driver, s, 0, 3);
  driver.AdvanceClock(1200);  // the last pour ends
  const std::vector<measuretest::Exact> litres = measuretest::NumbersIn(s.lblda[2].Caption());
  if (litres.size() < 2) return false;
  int64_t left = litres[0].mantissa;
  for (size_t i = 1; i < litres.size(); ++i) left -= litres[i].mantissa;
  driver.Type(s.txtda[0], std::to_string(left + (right ? 0 : 1)));
  return true;
}

}  // namespace pupil

// The answerer of the screen named `window`; nullptr for a screen its answer boxes answer.
inline const PupilAnswer* PupilAnswerFor(std::string_view window) {
  static const std::map<std::string, PupilAnswer, std::less<>> answers = {
      {"frmChiaKRG", {pupil::Division}},
      {"frmChiaRG", {pupil::Division}},
      {"frmChia0", {pupil::Division}},
      {"frmClockDiv", {pupil::ClockDivision}},
      {"frmClockDiv2", {pupil::ClockDivision}},
      {"frmCountLearn2", {pupil::CountingByDoing, false}},
      {"frmCountLearn3", {pupil::CountingByDoing, false}},
      {"frmDoveTrungDiem", {pupil::Midpoint}},
      {"frmVietDocSo", {pupil::Reading}},
      {"frmChuyenDoiSTP", {pupil::DecimalFractions}},
      {"frmClickIMG", {pupil::FlowerCards}},
      {"frmNhanbietHinh", {pupil::FigureRecognition}},
      {"frmPhanLoai", {pupil::ShapeSorting}},
      {"frmToMau", {pupil::Colouring}},
      {"frmToMauDT", {pupil::SegmentColouring}},
      {"frmHTruCau", {pupil::SolidsChosen}},
      {"frmTQType1_HS", {pupil::PictureStory}},
      {"frmNoiDiemDT", {pupil::JoinCount}},
      {"frmNoiHinhYC", {pupil::JoinFigures}},
      {"frmKeThemDT", {pupil::CutOutline}},
      {"frmVeDiemTrongNgoai", {pupil::PointsInAndOut}},
      {"frmVeDTVuongGocSongSong", {pupil::SetSquareDrawing}},
      {"frmDrawCircle", {pupil::CompassCircle}},
      {"frmXepHinh", {pupil::TrianglePuzzle}},
      {"frmGeomCircle", {pupil::CircleFormulaLine, true, true}},
      {"frmtruLit", {pupil::PouringLitres}},
  };
  const auto it = answers.find(window);
  return it == answers.end() ? nullptr : &it->second;
}

}  // namespace ard::screentest
