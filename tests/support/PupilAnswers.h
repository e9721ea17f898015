#pragma once
// How a pupil answers the screens whose answer is not typed into their answer boxes from the
// expected answers alone (a written division typed box after box, pictures clicked, a mark put on
// a board): a table by window name of answerers that give the open screen a right or a wrong
// answer through the driver, with the presses, drags and keys a pupil makes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exercises/drawing/DotFigures.h"
#include "exercises/drawing/JoinScreen.h"
#include "exercises/drawing/frmDoveTrungDiem.h"
#include "exercises/drawing/frmKeThemDT.h"
#include "exercises/drawing/frmNoiDiemDT.h"
#include "exercises/drawing/frmNoiHinhYC.h"
#include "exercises/fractions/frmChuyenDoiSTP.h"
#include "exercises/geometry/frmHTruCau.h"
#include "exercises/geometry/frmToMauDT.h"
#include "exercises/numbers/CountingByDoingScreen.h"
#include "exercises/numbers/ShapeSorting.h"
#include "exercises/numbers/frmClickIMG.h"
#include "exercises/numbers/frmNhanbietHinh.h"
#include "exercises/numbers/frmPhanLoai.h"
#include "exercises/numbers/frmToMau.h"
#include "exercises/numbers/frmVietDocSo.h"
#include "exercises/time/ClockDivisionForm.h"
#include "exercises/wordproblems/frmTQType1_HS.h"
#include "platform/testing/Driver.h"
#include "tests/support/ScreenAnswers.h"
#include "worksheets/DivisionBoard.h"

namespace ard::screentest {

struct PupilAnswer {
  // Gives the open screen a right (right) or a wrong answer; false when it could not.
  std::function<bool(ard::testing::Driver&, ExerciseForm&, bool right)> give;
  // Continue gives the points of a right answer never checked; a screen that scores only at
  // its first check (the counting-by-doing pictures) gives none.
  bool continueScores = true;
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
  const std::string wrong = s.ExpectedReading() == "không" ? "một" : "không";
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

}  // namespace pupil

// The screens whose answer the boxes filled from the expected answers do not hold and that no
// answerer answers yet: only their own tests play their checks (points placed in and out of a
// figure, a line drawn with the set square, a circle traced with the compass, the triangle puzzle
// that checks at its eighth piece, the circle's formula line, the jugs poured before the amount is
// typed). An answerer added for one takes it off the list.
inline bool NotAnsweredYet(std::string_view window) {
  for (std::string_view name : {"frmVeDiemTrongNgoai", "frmVeDTVuongGocSongSong", "frmDrawCircle", "frmXepHinh",
                                "frmGeomCircle", "frmtruLit"})
    if (name == window) return true;
  return false;
}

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
  };
  const auto it = answers.find(window);
  return it == answers.end() ? nullptr : &it->second;
}

}  // namespace ard::screentest
