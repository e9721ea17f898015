// Counting shapes in composite drawings: every drawing's counts against the figures counted here
// from its own data, then the screen played from its action code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "exercises/numbers/CompositeDrawings.h"
#include "exercises/numbers/ShapeScreens.h"
#include "exercises/numbers/frmGroupIMG.h"
#include "state/AppState.h"
#include "tests/exercises/measure/measure_support.h"

namespace ard {
namespace {

using namespace screentest;
namespace n = numbers;

// The kind of a figure by its geometry alone: 0 square, 1 circle, 2 rectangle, 3 triangle.
int CountedKind(const n::CompositeFigure& f) {
  switch (f.form) {
    case 'C': return f.v.size() == 3 && f.v[2] > 0 ? 1 : -1;
    case 'T': {
      if (f.v.size() != 6) return -1;
      const long area = std::labs(1L * (f.v[2] - f.v[0]) * (f.v[5] - f.v[1]) - 1L * (f.v[3] - f.v[1]) * (f.v[4] - f.v[0]));
      return area > 0 ? 3 : -1;
    }
    case 'R':
      if (f.v.size() != 4 || f.v[2] <= 0 || f.v[3] <= 0) return -1;
      return f.v[2] == f.v[3] ? 0 : 2;
    default: return -1;
  }
}

// Whether the point lies on the figure (a hint number must stand on its figure).
bool OnFigure(const n::CompositeFigure& f, int x, int y) {
  if (f.form == 'C') return (x - f.v[0]) * (x - f.v[0]) + (y - f.v[1]) * (y - f.v[1]) <= f.v[2] * f.v[2];
  if (f.form == 'R') return x >= f.v[0] && x <= f.v[0] + f.v[2] && y >= f.v[1] && y <= f.v[1] + f.v[3];
  long s[3];
  for (int i = 0; i < 3; ++i) {
    const int ax = f.v[2 * i], ay = f.v[2 * i + 1], bx = f.v[(2 * i + 2) % 6], by = f.v[(2 * i + 3) % 6];
    s[i] = 1L * (bx - ax) * (y - ay) - 1L * (by - ay) * (x - ax);
  }
  return (s[0] >= 0 && s[1] >= 0 && s[2] >= 0) || (s[0] <= 0 && s[1] <= 0 && s[2] <= 0);
}

TEST(CompositeDrawings, EveryCountIsWhatTheDrawingHolds) {
  for (int d = 1; d <= n::kCompositeDrawings; ++d) {
    int counted[4] = {};
    for (const n::CompositeFigure& f : n::CompositeFigures(d)) {
      const int kind = CountedKind(f);
      ASSERT_GE(kind, 0) << "drawing " << d << ": a figure of no kind";
      EXPECT_EQ(n::KindOf(f), kind);
      counted[kind] += 1;
      int x = 0, y = 0;
      n::CentreOf(f, x, y);
      EXPECT_TRUE(OnFigure(f, x, y)) << "drawing " << d << " kind " << kind;
      EXPECT_TRUE(x > 0 && x < n::kCompositeWidth && y > 0 && y < n::kCompositeHeight);
    }
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(n::AnswerCount(d, kind), counted[kind]) << d << " " << kind;
  }
  EXPECT_EQ(n::AnswerCount(1, 3), 8);
  EXPECT_EQ(n::AnswerCount(3, 3), 1);
  EXPECT_EQ(n::AnswerCount(0, 0), 0);
  EXPECT_EQ(n::AnswerCount(1, 4), 0);
}

class GroupScreenTest : public measuretest::MeasureTest {
 protected:
  void SetUp() override {
    measuretest::MeasureTest::SetUp();
    RegisterShapeScreens();
  }
  std::string Answer(frmGroupIMG& s) { return std::to_string(n::AnswerCount(s.DrawingNo(), s.FigureKind())); }
  bool NumbersShown(frmGroupIMG& s) {
    bool all = true;
    for (const ui::Label& l : s.Numbers(s.DrawingNo(), s.FigureKind())) all = all && l.Visible();
    return all && s.Numbers(s.DrawingNo(), s.FigureKind()).Count() > 0;
  }
};

TEST_F(GroupScreenTest, EveryDrawingWithItsNumbersThroughTheTeachersData) {
  Play<frmGroupIMG>("1131", [&](frmGroupIMG& s) {
    for (int d = 1; d <= n::kCompositeDrawings; ++d)
      for (int kind = 0; kind < 4; ++kind) {
        Give(s, [d, kind] {
          gProblem.ProblemOption = static_cast<int16_t>(d);
          gProblem.Operand1 = kind;
        });
        ASSERT_EQ(openedMode, 26);
        ASSERT_EQ(s.DrawingNo(), d);
        for (int other = 0; other < n::kCompositeDrawings; ++other)
          EXPECT_EQ(s.picHome[other].Visible(), other == d - 1);
        EXPECT_EQ(s.Numbers(d, kind).Count(), n::AnswerCount(d, kind));
        EXPECT_EQ(s.lblCauhoi.Caption(), "Bạn hãy đếm xem hình trên có bao nhiêu " + n::KindName(kind) + "?");
        Press(s, kHint);
        EXPECT_TRUE(NumbersShown(s));
        for (const ui::Label& l : s.Numbers(d, kind)) EXPECT_EQ(l.Caption(), std::to_string(l.Index() + 1));
        EXPECT_EQ(measuretest::FirstOverlap({&s.picHome[d - 1], &s.lblCauhoi, &s.Txtketqua, &s.swfdayso, &s.swfWR,
                                             &s.imgWR, &s.lblMark}),
                  "");
        if (kind == (d + 2) % 4) Png(s, "groupimg_" + std::to_string(d));
      }
    // The same question again keeps its width: its backing fits its words, not the last width.
    const int width = s.lblCauhoi.Width();
    Give(s, [] {
      gProblem.ProblemOption = n::kCompositeDrawings;
      gProblem.Operand1 = 3;
    });
    EXPECT_EQ(s.lblCauhoi.Width(), width);
    // Teacher's data out of range: a drawing and kind of the table all the same.
    Give(s, [] {
      gProblem.ProblemOption = 9;
      gProblem.Operand1 = -2;
    });
    EXPECT_GE(s.DrawingNo(), 1);
    EXPECT_LE(s.DrawingNo(), 5);
    EXPECT_GE(s.FigureKind(), 0);
    EXPECT_LE(s.FigureKind(), 3);
  });
}

// Keys: digits and Backspace up to two characters; an accepted digit goes at the end of the
// text, wherever the caret stood, and turns the text magenta.
TEST_F(GroupScreenTest, AnAcceptedDigitGoesAtTheEndInMagenta) {
  const struct {
    const char* before;
    int caret;
    const char* typed;
    const char* text;
    int caretAfter;
  } cases[] = {
      {"1", 0, "2", "12", 2},   // the caret before the digit typed first
      {"", 0, "a5-", "5", 1},   // letters and signs swallowed
      {"12", 0, "3", "12", 0},  // a full box takes no more, the caret stays
      {"12", 0, "\b", "1", 1},  // Backspace from the end
  };
  PlayCode<frmGroupIMG>("1131", [&](frmGroupIMG& s) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.before) + " + " + c.typed);
      s.Txtketqua.SetText(c.before);
      s.Txtketqua.SetForeColor(s.Config.wrongColor);
      s.Txtketqua.SetFocus();
      s.Txtketqua.SetSelStart(c.caret);
      driver.TypeHere(c.typed);
      EXPECT_EQ(s.Txtketqua.Text(), c.text);
      EXPECT_EQ(s.Txtketqua.SelStart(), c.caretAfter);
    }
    s.Txtketqua.SetText("");
    driver.Type(s.Txtketqua, "4");
    EXPECT_EQ(s.Txtketqua.ForeColor(), 16711935u);
  });
}

TEST_F(GroupScreenTest, PupilTypesChecksAndTakesTheHint) {
  gSettings.ProblemsBeforeAsk = 2;
  gFrame.LimitProblems = true;
  gFrame.LockButtonsAfterCheck = false;  // a second check after a reset
  PlayCode<frmGroupIMG>("1131", [&](frmGroupIMG& s) {
    Press(s, kCheck);  // an empty box: nothing
    EXPECT_EQ(gScore.CheckCount, 0);
    const std::string right = Answer(s);
    driver.Type(s.Txtketqua, right == "1" ? "2" : "1");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblKQdung.Visible());
    EXPECT_EQ(s.lblKQdung.Caption(), right);
    EXPECT_EQ(s.Txtketqua.ForeColor(), 16711935u);  // a wrong number keeps its magenta
    Png(s, "groupimg_wrong");
    driver.Type(s.Txtketqua, "5");  // swallowed while the feedback shows
    EXPECT_EQ(s.Txtketqua.Text().size(), 1u);
    // Reset keeps the check: right now scores nothing.
    Press(s, kReset);
    EXPECT_FALSE(s.lblKQdung.Visible());
    EXPECT_TRUE(s.Txtketqua.Text().empty());
    driver.Type(s.Txtketqua, right);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 0);
    // A new problem: the hint costs on every press; the keyboard keeps the numbers, the pad
    // hides them.
    Press(s, kContinue);
    gScore.Score = 5;
    Press(s, kHint);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 5 - 2 * gScore.HintPenalty);
    EXPECT_TRUE(NumbersShown(s));
    driver.Type(s.Txtketqua, "1");
    EXPECT_TRUE(NumbersShown(s));
    driver.Type(s.Txtketqua, "23");  // two characters at most
    EXPECT_EQ(s.Txtketqua.Text(), "12");
    PadKey(s, Answer(s));
    EXPECT_EQ(s.Txtketqua.Text(), Answer(s));
    EXPECT_FALSE(NumbersShown(s));
    const int score = gScore.Score;
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score + gScore.PointsPerRight);
    // An answer never checked is scored silently on Continue.
    Press(s, kContinue);
    driver.Type(s.Txtketqua, Answer(s));
    const int before = gScore.Score;
    Press(s, kContinue);
    EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);
    EXPECT_FALSE(s.imgWR.Visible());
    ContinueUntilTheQuestion(s);
  });
}

}  // namespace
}  // namespace ard
