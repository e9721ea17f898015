// Counting figures in lettered drawings: every drawing's figure table against the figures counted
// here from its own points and lines, the draw of the drawings, then the screen played from its
// action code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "exercises/numbers/LetteredDrawings.h"
#include "exercises/numbers/ShapeScreens.h"
#include "exercises/numbers/frmDemHinhYC.h"
#include "platform/movie/Palette.h"
#include "shell/frame/ScreenLook.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"
#include "tests/exercises/measure/measure_support.h"

namespace ard {
namespace {

using namespace screentest;
namespace n = numbers;

struct Pt {
  long x = 0, y = 0;
};

long Cross(Pt a, Pt b, Pt c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
long Dot(Pt a, Pt b, Pt c) { return (b.x - a.x) * (c.x - a.x) + (b.y - a.y) * (c.y - a.y); }
// Whether c lies on the segment from a to b, its ends excluded.
bool Inside(Pt a, Pt b, Pt c) { return Cross(a, b, c) == 0 && Dot(c, a, b) < 0; }

std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end());
  return s;
}

// The figures a drawing holds, counted from its points and lines alone: two letters are joined
// when one line holds both; a triangle is three joined letters not on one line, a rectangle four
// letters joined round in some order with four right angles, a square one with equal sides.
struct Counted {
  std::set<std::string> squares, rectangles, triangles;
};

class DrawingGeometry {
 public:
  explicit DrawingGeometry(const n::LetteredDrawing& d) : d_(d) {
    for (const n::LetteredPoint& p : d.points) at_[p.letter] = Pt{p.x, p.y};
  }
  Pt At(char c) const { return at_.at(c); }
  bool Joined(char a, char b) const {
    for (const std::string& line : d_.lines)
      if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
  }
  Counted Count() const {
    Counted c;
    std::string letters;
    for (const auto& [letter, p] : at_) letters += letter;
    const size_t k = letters.size();
    for (size_t i = 0; i < k; ++i)
      for (size_t j = i + 1; j < k; ++j)
        for (size_t l = j + 1; l < k; ++l) {
          const char a = letters[i], b = letters[j], e = letters[l];
          if (Joined(a, b) && Joined(b, e) && Joined(a, e) && Cross(At(a), At(b), At(e)) != 0)
            c.triangles.insert(Sorted({a, b, e}));
          for (size_t m = l + 1; m < k; ++m) {
            const char f = letters[m];
            const std::string orders[] = {{a, b, e, f}, {a, b, f, e}, {a, e, b, f}};
            for (const std::string& o : orders) {
              if (!IsRectangle(o)) continue;
              const Pt p0 = At(o[0]), p1 = At(o[1]), p2 = At(o[2]);
              const long s1 = Dot(p0, p1, p1), s2 = Dot(p1, p2, p2);
              (s1 == s2 ? c.squares : c.rectangles).insert(Sorted(o));
            }
          }
        }
    return c;
  }
  // Four letters in this order are joined round and meet at right angles.
  bool IsRectangle(const std::string& o) const {
    for (size_t i = 0; i < 4; ++i) {
      const char prev = o[(i + 3) % 4], cur = o[i], next = o[(i + 1) % 4];
      if (!Joined(cur, next)) return false;
      if (Cross(At(cur), At(prev), At(next)) == 0 || Dot(At(cur), At(prev), At(next)) != 0) return false;
    }
    return true;
  }

 private:
  const n::LetteredDrawing& d_;
  std::map<char, Pt> at_;
};

std::set<std::string> SortedNames(const std::vector<std::string>& names) {
  std::set<std::string> s;
  for (const std::string& name : names) s.insert(Sorted(name));
  return s;
}

// The circles of the drawings that hold some, as the question about circles expects them.
const std::map<int, int> kCircles = {{3, 4}, {10, 1}, {14, 5}, {15, 6}, {16, 3}, {18, 8}};

TEST(LetteredDrawings, TheDataDrawsWhatItSays) {
  for (int d = 1; d <= n::kLetteredDrawings; ++d) {
    SCOPED_TRACE("drawing " + std::to_string(d));
    const n::LetteredDrawing& drawing = n::GetLetteredDrawing(d);
    std::set<char> letters;
    for (const n::LetteredPoint& p : drawing.points) {
      EXPECT_TRUE(p.letter >= 'A' && p.letter <= 'Z');
      EXPECT_TRUE(letters.insert(p.letter).second) << "letter " << p.letter << " twice";
      // Room for the letter all round.
      EXPECT_TRUE(p.x >= 20 && p.x <= n::kLetteredWidth - 14 && p.y >= 20 && p.y <= n::kLetteredHeight - 14) << p.letter;
    }
    DrawingGeometry g(drawing);
    // A line runs straight through its letters in their order, and a letter the line passes
    // over is one of its own.
    for (const std::string& line : drawing.lines) {
      ASSERT_GE(line.size(), 2u) << line;
      for (char c : line) ASSERT_TRUE(letters.count(c)) << line;
      for (size_t i = 1; i + 1 < line.size(); ++i)
        EXPECT_TRUE(Inside(g.At(line.front()), g.At(line.back()), g.At(line[i])) &&
                    Inside(g.At(line[i - 1]), g.At(line[i + 1]), g.At(line[i])))
            << line;
      for (char c : letters) {
        if (line.find(c) != std::string::npos) continue;
        EXPECT_FALSE(Inside(g.At(line.front()), g.At(line.back()), g.At(c))) << c << " on " << line;
      }
    }
    // Lines meet only at letters: no corner of a figure goes without its letter.
    for (size_t i = 0; i < drawing.lines.size(); ++i)
      for (size_t j = i + 1; j < drawing.lines.size(); ++j) {
        const std::string &u = drawing.lines[i], &v = drawing.lines[j];
        const Pt a = g.At(u.front()), b = g.At(u.back()), c = g.At(v.front()), e = g.At(v.back());
        const long c1 = Cross(a, b, c), c2 = Cross(a, b, e), c3 = Cross(c, e, a), c4 = Cross(c, e, b);
        const bool crossing = ((c1 > 0 && c2 < 0) || (c1 < 0 && c2 > 0)) && ((c3 > 0 && c4 < 0) || (c3 < 0 && c4 > 0));
        const bool overlapping = c1 == 0 && c2 == 0 && (Inside(a, b, c) || Inside(a, b, e) || Inside(c, e, a));
        const bool meetAtLetter = u.find_first_of(v) != std::string::npos;
        EXPECT_FALSE((crossing && !meetAtLetter) || overlapping) << u << " and " << v;
      }
    for (const n::LetteredCircle& c : drawing.circles)
      EXPECT_TRUE(c.r > 0 && c.cx - c.r > 0 && c.cy - c.r > 0 && c.cx + c.r < n::kLetteredWidth &&
                  c.cy + c.r < n::kLetteredHeight);
  }
}

TEST(LetteredDrawings, EveryTableHoldsTheFiguresCountedInItsDrawing) {
  for (int d = 1; d <= n::kLetteredDrawings; ++d) {
    SCOPED_TRACE("drawing " + std::to_string(d));
    DrawingGeometry g(n::GetLetteredDrawing(d));
    const Counted counted = g.Count();
    EXPECT_EQ(SortedNames(n::FigureNames(d, n::kAskSquares)), counted.squares);
    EXPECT_EQ(SortedNames(n::FigureNames(d, n::kAskRectangles)), counted.rectangles);
    EXPECT_EQ(SortedNames(n::FigureNames(d, n::kAskTriangles)), counted.triangles);
    // Each name goes round its figure.
    for (int kind : {n::kAskSquares, n::kAskRectangles})
      for (const std::string& name : n::FigureNames(d, kind)) EXPECT_TRUE(name.size() == 4 && g.IsRectangle(name)) << name;
    for (const std::string& name : n::FigureNames(d, n::kAskTriangles)) EXPECT_EQ(name.size(), 3u) << name;
    const auto circles = kCircles.find(d);
    EXPECT_EQ(n::CircleCount(d), circles == kCircles.end() ? 0 : circles->second);
    for (int kind = n::kAskRectangles; kind <= n::kAskCircles; ++kind) {
      const int expected = kind == n::kAskCircles ? n::CircleCount(d) : static_cast<int>(n::FigureNames(d, kind).size());
      EXPECT_EQ(n::ExpectedFigureCount(d, kind), expected);
      // A drawing is drawn for a kind exactly when it holds figures of that kind.
      for (bool repeated : {false, true}) {
        const std::vector<int> list = n::DrawingCandidates(kind, repeated);
        EXPECT_EQ(std::count(list.begin(), list.end(), d) > 0, expected > 0) << "kind " << kind;
      }
    }
  }
  EXPECT_EQ(n::ExpectedFigureCount(2, n::kAskRectangles), 13);
  EXPECT_EQ(n::FigureNames(15, n::kAskRectangles), std::vector<std::string>{"ABDC"});
  EXPECT_EQ(n::ExpectedFigureCount(18, n::kAskCircles), 8);
  EXPECT_EQ(n::ExpectedFigureCount(0, n::kAskSquares), 0);
  EXPECT_EQ(n::ExpectedFigureCount(19, n::kAskCircles), 0);
}

TEST(LetteredDrawings, TheDrawNeverRepeatsThePreviousDrawing) {
  const std::vector<int> triangleLists[2] = {n::DrawingCandidates(n::kAskTriangles, false),
                                             n::DrawingCandidates(n::kAskTriangles, true)};
  EXPECT_EQ(triangleLists[0].size(), 22u);
  EXPECT_EQ(triangleLists[1].size(), 21u);
  SeedRandom(5);
  int previous = 0;
  std::set<int> seen[5];
  for (int i = 0; i < 4000; ++i) {
    const int kind = 1 + i % 4;
    const int d = n::ChooseDrawing(kind, previous);
    ASSERT_NE(d, previous);
    const std::vector<int> list = n::DrawingCandidates(kind);
    ASSERT_TRUE(std::count(list.begin(), list.end(), d)) << kind << " " << d;
    seen[kind].insert(d);
    previous = d;
  }
  for (int kind = 1; kind <= 4; ++kind) {
    const std::vector<int> list = n::DrawingCandidates(kind);
    EXPECT_EQ(seen[kind], std::set<int>(list.begin(), list.end())) << kind;
  }
  EXPECT_EQ(n::CountQuestion(n::kAskRectangles), "Hình dưới có bao nhiêu hình chữ nhật?");
  EXPECT_EQ(n::CountQuestion(n::kAskCircles), "Hình dưới có bao nhiêu hình tròn?");
}

class LetteredScreenTest : public measuretest::MeasureTest {
 protected:
  void SetUp() override {
    measuretest::MeasureTest::SetUp();
    RegisterShapeScreens();
  }
  static std::string Answer(const frmDemHinhYC& s) { return std::to_string(n::ExpectedFigureCount(s.DrawingNo(), s.FigureKind())); }
  static std::string Wrong(const frmDemHinhYC& s) { return Answer(s) == "1" ? "2" : "1"; }
  // The kind through the teacher's data, again and again until the screen shows drawing `d`.
  void ShowDrawing(frmDemHinhYC& s, int d, int kind) {
    for (int tries = 0; tries < 400 && !(s.DrawingNo() == d && s.FigureKind() == kind); ++tries)
      ScreenFixture::Give(s, [kind] { gProblem.Denominator = kind; });
    ASSERT_EQ(s.DrawingNo(), d);
    ASSERT_EQ(s.FigureKind(), kind);
  }
  void ExpectNoOverlap(frmDemHinhYC& s) {
    std::vector<const ui::Control*> shown = {&s.LblYc, &s.txtda, &s.Imghinh, &s.swfdayso, &s.swfWR, &s.imgWR};
    if (s.lbldaCheck.Visible()) shown.push_back(&s.lbldaCheck);
    EXPECT_EQ(measuretest::FirstOverlap(shown), "");
    // The letters clear of each other and of the question; the list's names of each other.
    std::vector<const ui::Control*> letters = {&s.LblYc, &s.txtda};
    for (const ui::Label& l : s.LblChu)
      if (l.Visible()) letters.push_back(&l);
    EXPECT_EQ(measuretest::FirstOverlap(letters), "");
    std::vector<const ui::Control*> list = {&s.Pic, &s.lblMark};
    for (const ui::Label& l : s.LblDaHelp)
      if (l.Visible()) {
        list.push_back(&l);
        EXPECT_TRUE(l.Left() >= s.Shape1.Left() && l.Left() + l.Width() <= s.Shape1.Left() + s.Shape1.Width() &&
                    l.Top() >= s.Shape1.Top() && l.Top() + l.Height() <= s.Shape1.Top() + s.Shape1.Height() &&
                    s.Shape1.Top() + s.Shape1.Height() <= s.btnFlash[0].Top())
            << l.Caption();
      }
    EXPECT_EQ(measuretest::FirstOverlap(list), "");
  }
  // Each letter's box (its plain backing) keeps a pixel clear of every line, dot and circle the
  // drawing paints, and stands nearer its own point than any other: nothing of the drawing is
  // hidden under a letter, nothing drawn across one.
  void ExpectLettersClear(const frmDemHinhYC& s) {
    const n::LetteredDrawing& d = n::GetLetteredDrawing(s.DrawingNo());
    const auto pt = [&d](char c) {
      for (const n::LetteredPoint& p : d.points)
        if (p.letter == c) return p;
      return n::LetteredPoint{};
    };
    for (size_t k = 0; k < d.points.size(); ++k) {
      const ui::Label& l = s.LblChu[static_cast<int>(k)];
      const double left = (l.Left() - s.Imghinh.Left()) / 15.0, top = (l.Top() - s.Imghinh.Top()) / 15.0;
      const double right = left + l.Width() / 15.0, bottom = top + l.Height() / 15.0;
      const auto away = [&](double x, double y) {
        return std::hypot(std::max({left - x, 0.0, x - right}), std::max({top - y, 0.0, y - bottom}));
      };
      SCOPED_TRACE(std::string("letter ") + d.points[k].letter);
      for (const std::string& line : d.lines) {
        const n::LetteredPoint a = pt(line.front()), b = pt(line.back());
        for (double t = 0; t <= 1; t += 0.002)
          ASSERT_GE(away(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)), 1.5 + 1) << line;
      }
      for (const n::LetteredCircle& c : d.circles) EXPECT_GE(away(c.cx, c.cy), c.r + 1.25 + 1);
      const double cx = (left + right) / 2, cy = (top + bottom) / 2;
      for (const n::LetteredPoint& q : d.points) {
        EXPECT_GE(away(q.x, q.y), 4.25 + 1) << q.letter;
        if (q.letter != d.points[k].letter) {
          EXPECT_LT(std::hypot(cx - d.points[k].x, cy - d.points[k].y), std::hypot(cx - q.x, cy - q.y)) << q.letter;
        }
      }
    }
  }
};

TEST_F(LetteredScreenTest, EveryDrawingAndKindThroughTheTeachersData) {
  Play<frmDemHinhYC>("1132", [&](frmDemHinhYC& s) {
    for (int kind = n::kAskRectangles; kind <= n::kAskCircles; ++kind) {
      const std::vector<int> list = n::DrawingCandidates(kind);
      const std::set<int> candidates(list.begin(), list.end());
      std::set<int> shown;
      for (int tries = 0; tries < 300 && shown.size() < candidates.size(); ++tries) {
        const int before = s.DrawingNo();
        Give(s, [kind] { gProblem.Denominator = kind; });
        ASSERT_EQ(openedMode, 10);
        ASSERT_EQ(s.FigureKind(), kind);
        ASSERT_NE(s.DrawingNo(), before);
        if (!shown.insert(s.DrawingNo()).second) continue;
        const int d = s.DrawingNo();
        SCOPED_TRACE("drawing " + std::to_string(d) + " kind " + std::to_string(kind));
        EXPECT_EQ(s.LblYc.Caption(), n::CountQuestion(kind));
        EXPECT_EQ(s.txtda.Left(), s.LblYc.Left() + s.LblYc.Width() + 50);
        int letters = 0;
        for (const ui::Label& l : s.LblChu) letters += l.Visible();
        EXPECT_EQ(letters, static_cast<int>(n::GetLetteredDrawing(d).points.size()));
        // The hint: the list by corner letters, or the number where the figures lie apart.
        Press(s, kHint);
        const bool number = kind == n::kAskCircles || n::HintWritesNumber(d);
        EXPECT_EQ(s.ListShown(), !number);
        EXPECT_EQ(s.txtda.Text(), number ? Answer(s) : "");
        if (!number) {
          EXPECT_EQ(s.LblDaHelp.Count() - 1, s.FigureCount());
          for (int i = 1; i <= s.FigureCount(); ++i)
            EXPECT_EQ(s.LblDaHelp[i].Caption(), s.FigureNames()[static_cast<size_t>(i - 1)]);
        }
        ExpectNoOverlap(s);
        ExpectLettersClear(s);
        if (d == 2 && kind == n::kAskRectangles) Png(s, "demhinh_list_13");
        if (d == 18 && kind == n::kAskCircles) Png(s, "demhinh_circles");
        if (kind == n::kAskTriangles) Png(s, "demhinh_" + std::to_string(d));
      }
      EXPECT_EQ(shown, candidates) << "kind " << kind;
    }
    // The same question again keeps its width: the box stays where it stood.
    const int width = s.LblYc.Width();
    ShowDrawing(s, n::kLetteredDrawings, n::kAskCircles);
    ShowDrawing(s, 3, n::kAskCircles);
    ShowDrawing(s, n::kLetteredDrawings, n::kAskCircles);
    EXPECT_EQ(s.LblYc.Width(), width);
    // A kind outside the four from the teacher's data: one of the four all the same.
    Give(s, [] { gProblem.Denominator = 7; });
    EXPECT_GE(s.FigureKind(), 1);
    EXPECT_LE(s.FigureKind(), 4);
  });
}

// The answer box and the count a wrong check shows stand on the question's line, on the paper:
// below the board's wooden frame and the paper's edge line (the board's drawing: 20 pixels of
// wood, then a 2-pixel line), with a pixel of paper above them.
TEST_F(LetteredScreenTest, AnswerBoxStandsOnTheQuestionsLine) {
  gSettings.ShowSolutionFlag = true;
  Play<frmDemHinhYC>("1132", [&](frmDemHinhYC& s) {
    for (int kind = n::kAskRectangles; kind <= n::kAskCircles; ++kind) {
      Give(s, [kind] { gProblem.Denominator = kind; });
      SCOPED_TRACE(kind);
      s.txtda.SetText(Wrong(s));
      s.CheckAnswer();
      ASSERT_TRUE(s.lbldaCheck.Visible());
      const double line = s.LblYc.Top() + s.LblYc.Height() / 2.0;
      for (const ui::Control* c : std::initializer_list<const ui::Control*>{&s.txtda, &s.lbldaCheck}) {
        EXPECT_GE(c->Top(), 22 * 15) << c->Name();
        EXPECT_NEAR(c->Top() + c->Height() / 2.0, line, 15) << c->Name();
      }
    }
  });
}

TEST_F(LetteredScreenTest, PupilChecksTakesTheHintResetsAndGoesOn) {
  gSettings.ProblemsBeforeAsk = 5;
  gFrame.LimitProblems = true;
  gFrame.LockButtonsAfterCheck = false;  // a second check after a reset
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmDemHinhYC>("1132", [&](frmDemHinhYC& s) {
    ShowDrawing(s, 1, n::kAskTriangles);
    Press(s, kCheck);  // an empty box: nothing
    EXPECT_EQ(gScore.CheckCount, 0);
    // Wrong: the number and the list of triangles appear.
    driver.Type(s.txtda, "5");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lbldaCheck.Visible());
    EXPECT_EQ(s.lbldaCheck.Caption(), "6");
    EXPECT_TRUE(s.ListShown());
    EXPECT_EQ(s.txtda.ForeColor(), movie::Rgb(128, 64, 0));
    ExpectNoOverlap(s);
    Png(s, "demhinh_wrong");
    driver.Type(s.txtda, "6");  // swallowed while the feedback shows
    EXPECT_EQ(s.txtda.Text(), "5");
    // Reset keeps the check: right now scores nothing.
    Press(s, kReset);
    EXPECT_FALSE(s.lbldaCheck.Visible());
    EXPECT_FALSE(s.ListShown());
    EXPECT_TRUE(s.txtda.Text().empty());
    driver.Type(s.txtda, "6");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_EQ(gScore.CheckCount, 2);

    // A new problem never shows the same drawing; every hint press costs, only the first shows.
    const int drawing = s.DrawingNo();
    Press(s, kContinue);
    EXPECT_NE(s.DrawingNo(), drawing);
    ShowDrawing(s, 16, n::kAskSquares);
    gScore.Score = 5;
    Press(s, kHint);
    EXPECT_EQ(s.txtda.Text(), "5");
    EXPECT_FALSE(s.ListShown());
    s.txtda.SetText("");
    Press(s, kHint);
    EXPECT_EQ(s.txtda.Text(), "");
    EXPECT_EQ(gScore.Score, 5 - 2 * gScore.HintPenalty);
    // Wrong on a drawing of figures apart: the number, no list.
    driver.Type(s.txtda, "4");
    Press(s, kCheck);
    EXPECT_TRUE(s.lbldaCheck.Visible());
    EXPECT_FALSE(s.ListShown());

    // Keys: two digits at most, no letters; the pad adds its digit.
    Press(s, kContinue);
    driver.Type(s.txtda, "1a23");
    EXPECT_EQ(s.txtda.Text(), "12");
    s.txtda.SetText("");
    PadKey(s, Answer(s).substr(0, 1));
    if (Answer(s).size() > 1) PadKey(s, Answer(s).substr(1));
    EXPECT_EQ(s.txtda.Text(), Answer(s));
    // Magenta as dark as reads on the box's light green.
    EXPECT_EQ(s.txtda.ForeColor(), ReadableOn(movie::Rgb(255, 0, 255), movie::Rgb(192, 255, 192)));
    const int score = gScore.Score;
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score + gScore.PointsPerRight);
    // An answer never checked is scored silently on Continue.
    Press(s, kContinue);
    driver.Type(s.txtda, Answer(s));
    const int before = gScore.Score;
    Press(s, kContinue);
    EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(LetteredScreenTest, OpensFromItsActionCodes) {
  for (const char* code : {"1132", "G2102"})
    PlayCode<frmDemHinhYC>(code, [&](frmDemHinhYC& s) {
      EXPECT_GE(s.DrawingNo(), 1);
      EXPECT_LE(s.DrawingNo(), n::kLetteredDrawings);
      EXPECT_GE(n::ExpectedFigureCount(s.DrawingNo(), s.FigureKind()), 1);
      driver.Type(s.txtda, Wrong(s));
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_TRUE(s.imgWR.Visible());
    });
}

}  // namespace
}  // namespace ard
