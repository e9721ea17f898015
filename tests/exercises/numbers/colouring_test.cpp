// Colouring the asked object: the questions, sizes and painting rule on their own, then the
// screen played from its action codes with clicks on the paints and the objects.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "exercises/numbers/Colouring.h"
#include "exercises/numbers/ShapeScreens.h"
#include "exercises/numbers/frmToMau.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/PupilAnswers.h"

namespace ard {
namespace {

using namespace screentest;
using numbers::Colouring;

TEST(Colouring, QuestionsAndSizes) {
  SeedRandom(5);
  const char* texts[8] = {"cột đèn cao hơn", "cột đèn thấp hơn", "bút chì dài hơn", "bút chì ngắn hơn",
                          "cột đèn cao nhất", "cột đèn thấp nhất", "bút chì dài nhất", "bút chì ngắn nhất"};
  const std::set<int> drawn[8] = {{2, 4}, {2, 4}, {0, 1}, {0, 1}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2}, {0, 1, 2}};
  for (int kind = 1; kind <= 8; ++kind)
    for (int round = 0; round < 200; ++round) {
      Colouring c;
      c.NewQuestion(kind, "vàng");
      ASSERT_EQ(c.Question(), std::string("Hãy tô màu vàng cho ") + texts[kind - 1]);
      EXPECT_EQ(c.Target(), 65535u);
      EXPECT_EQ(std::set<int>(c.Drawn().begin(), c.Drawn().end()), drawn[kind - 1]);
      std::set<int> values;
      int best = c.Drawn().front();
      for (int i : c.Drawn()) {
        values.insert(c.Value(i));
        EXPECT_GE(c.Value(i), 2);
        EXPECT_LE(c.Value(i), c.Posts() ? 6 : 11);  // a pencil is at most 6600 twips long
        if (kind % 2 == 1 ? c.Value(i) > c.Value(best) : c.Value(i) < c.Value(best)) best = i;
      }
      EXPECT_EQ(values.size(), c.Drawn().size()) << "sizes never repeat";
      if (kind >= 5 && kind <= 6) {
        EXPECT_EQ(values, (std::set<int>{2, 3, 4, 5, 6}));
      }
      EXPECT_EQ(c.TargetIndex(), best);
      EXPECT_EQ(c.Direction(), kind % 2 == 1 ? 1 : 2);
    }
  EXPECT_EQ(numbers::ColourValue("xanh"), 16711680u);
  EXPECT_EQ(numbers::ColourValue("đỏ"), 255u);
  EXPECT_EQ(numbers::ColourValue("tím"), 0u);
}

TEST(Colouring, PaintingKeepsTheAskedColourOnOneObject) {
  SeedRandom(6);
  Colouring c;
  c.NewQuestion(7, "đỏ");
  const int t = c.TargetIndex(), other = t == 0 ? 1 : 0, third = 3 - t - other;
  EXPECT_FALSE(c.Right()) << "nothing painted";
  c.Paint(t, numbers::kPaintBlue);
  EXPECT_FALSE(c.Right()) << "the right object in another colour";
  c.Paint(other, numbers::kPaintRed);
  c.Paint(t, numbers::kPaintRed);
  EXPECT_EQ(c.Colour(other), numbers::kPaintWhite) << "the asked colour moves";
  c.Paint(other, numbers::kPaintBlue);
  c.Paint(third, numbers::kPaintBlue);
  EXPECT_EQ(c.Colour(t), numbers::kPaintRed) << "another colour leaves it";
  EXPECT_TRUE(c.Right());
  c.Paint(t, 0);
  EXPECT_EQ(c.Colour(t), numbers::kPaintWhite) << "no colour chosen paints white";
  c.PaintHint();
  EXPECT_TRUE(c.Right());
  EXPECT_EQ(c.Colour(other), numbers::kPaintBlue);
  c.Paint(3, numbers::kPaintRed);  // not drawn
  EXPECT_TRUE(c.Right());
}

class ColouringScreenTest : public measuretest::MeasureTest {
 protected:
  void SetUp() override {
    measuretest::MeasureTest::SetUp();
    RegisterShapeScreens();
  }
  ui::Image& PaintFor(frmToMau& s, uint32_t colour) { return PaintPot(s, colour); }
  uint32_t OtherColour(uint32_t colour) { return colour == numbers::kPaintRed ? numbers::kPaintBlue : numbers::kPaintRed; }
  int NotTarget(const frmToMau& s) {
    for (int i : s.Colouring().Drawn())
      if (i != s.Colouring().TargetIndex()) return i;
    return -1;
  }
  std::string Overlap(frmToMau& s) {
    std::vector<const ui::Control*> controls = {&s.lblcauhoi, &s.imggachcheo};
    for (int i = 0; i < Colouring::kPosts; ++i) controls.push_back(&s.Imgcotden[i]);
    for (int i = 0; i < Colouring::kPencils; ++i) controls.push_back(&s.imgbutchi[i]);
    std::string inside = measuretest::FirstOverlap(controls);
    if (!inside.empty()) return inside;
    return measuretest::FirstOverlap({&s.Picture1, &s.Imgmaudo, &s.Imgmauvang, &s.Imgmauxanh, &s.PicColorSelect,
                                      &s.swfWR, &s.imgWR, &s.lblMark});
  }
};

TEST_F(ColouringScreenTest, PaintCheckHintAndResetOnBothCodes) {
  gFrame.LockButtonsAfterCheck = false;  // the hint and a second check after a check
  for (const char* code : {"G1111", "G1112"}) {
    SCOPED_TRACE(code);
    gScore.Score = 0;
    PlayCode<frmToMau>(code, [&](frmToMau& s) {
      const bool extreme = std::string(code) == "G1112";
      EXPECT_EQ(s.Colouring().Kind() >= 5, extreme);
      EXPECT_FALSE(s.swfdayso.Visible());
      EXPECT_FALSE(s.PicColorSelect.Visible());
      EXPECT_EQ(Overlap(s), "");
      Png(s, std::string("tomau_") + code);
      const int t = s.Colouring().TargetIndex(), other = NotTarget(s);
      const uint32_t asked = s.Colouring().Target();
      // Before any colour is chosen a click leaves the object white.
      driver.Click(s.ClickArea(t));
      EXPECT_EQ(s.Body(t).BackColor(), numbers::kPaintWhite);
      driver.Click(PaintFor(s, asked));
      EXPECT_TRUE(s.PicColorSelect.Visible());
      EXPECT_EQ(s.PicColorSelect.BackColor(), asked);
      driver.Click(s.ClickArea(other));
      driver.Click(s.ClickArea(t));
      EXPECT_EQ(s.Body(t).BackColor(), asked);
      EXPECT_EQ(s.Body(other).BackColor(), numbers::kPaintWhite);
      driver.Click(PaintFor(s, OtherColour(asked)));
      driver.Click(s.ClickArea(other));
      Png(s, std::string("tomau_painted_") + code);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
      EXPECT_FALSE(s.Imgmaudo.Visible());
      driver.Click(s.ClickArea(t));  // no painting after the check: the paints are gone
      // The colour of one question is still the paint colour of the next, the sample hidden.
      Press(s, kContinue);
      EXPECT_EQ(s.PaintColour(), OtherColour(asked));
      EXPECT_FALSE(s.PicColorSelect.Visible());
      EXPECT_TRUE(s.Imgmaudo.Visible());
      // The right object in another colour: wrong, the cross on the right object.
      const int t2 = s.Colouring().TargetIndex();
      const uint32_t paint = s.Colouring().Target() == OtherColour(asked) ? asked : OtherColour(asked);
      driver.Click(PaintFor(s, paint));
      driver.Click(s.ClickArea(t2));
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_TRUE(s.imggachcheo.Visible());
      EXPECT_EQ(s.imggachcheo.Left(), s.Colouring().Posts() ? s.Body(t2).Left() - 300 : s.Body(t2).Left() + 300);
      Png(s, std::string("tomau_wrong_") + code);
      // The hint after a check paints the answer and costs.
      Press(s, kHint);
      EXPECT_FALSE(s.imggachcheo.Visible());
      EXPECT_EQ(s.Body(t2).BackColor(), s.Colouring().Target());
      EXPECT_EQ(gScore.Score, gScore.PointsPerRight - gScore.HintPenalty);
      // Reset keeps the check: a right painting now is right but scores nothing.
      Press(s, kReset);
      EXPECT_EQ(s.Body(t2).BackColor(), numbers::kPaintWhite);
      EXPECT_TRUE(s.PicColorSelect.Visible());
      EXPECT_EQ(gScore.CheckCount, 1);
      driver.Click(PaintFor(s, s.Colouring().Target()));
      driver.Click(s.ClickArea(t2));
      const int scored = gScore.Score;
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, scored);
      // A reset before a check keeps the first check; Continue with nothing painted scores
      // nothing and ends the run of right answers.
      Press(s, kContinue);
      driver.Click(PaintFor(s, s.Colouring().Target()));
      driver.Click(s.ClickArea(s.Colouring().TargetIndex()));
      Press(s, kReset);
      driver.Click(s.ClickArea(s.Colouring().TargetIndex()));
      const int before = gScore.Score;
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);
      Press(s, kContinue);
      gScore.RightInRow = 2;
      Press(s, kContinue);
      EXPECT_EQ(gScore.RightInRow, 0);
      EXPECT_FALSE(gScore.LastCheckRight);
    });
  }
}

// With the buttons locked after a check, clicks on the objects stay ignored after a reset.
TEST_F(ColouringScreenTest, LockedButtonsStopThePaintingUntilTheNextQuestion) {
  PlayCode<frmToMau>("G1111", [&](frmToMau& s) {
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight) << "nothing painted";
    EXPECT_TRUE(s.imggachcheo.Visible());
    Press(s, kReset);
    const int t = s.Colouring().TargetIndex();
    driver.Click(PaintFor(s, s.Colouring().Target()));
    driver.Click(s.ClickArea(t));
    EXPECT_EQ(s.Body(t).BackColor(), numbers::kPaintWhite);
    Press(s, kContinue);
    driver.Click(PaintFor(s, s.Colouring().Target()));
    driver.Click(s.ClickArea(s.Colouring().TargetIndex()));
    EXPECT_EQ(s.Body(s.Colouring().TargetIndex()).BackColor(), s.Colouring().Target());
  });
}

TEST_F(ColouringScreenTest, TeacherQuestionAndTheContinueQuestion) {
  gSettings.ProblemsBeforeAsk = 2;
  gFrame.LimitProblems = true;
  Play<frmToMau>("G1111", [&](frmToMau& s) {
    const int count = gScore.ProblemCount;
    Give(s, [] {
      gProblem.QuestionKind = 8;
      gProblem.ProblemData.v = std::string("xanh");
    });
    EXPECT_EQ(openedMode, 14);
    EXPECT_EQ(gScore.ProblemCount, count);
    EXPECT_EQ(s.lblcauhoi.Caption(), "Hãy tô màu xanh cho bút chì ngắn nhất");
    EXPECT_EQ(Overlap(s), "");
    Png(s, "tomau_teacher");
    // A colour the question cannot ask for is replaced by one it can; a kind outside 1..8 asks
    // for the taller post.
    Give(s, [] {
      gProblem.QuestionKind = 0;
      gProblem.ProblemData.v = std::string("tím");
    });
    EXPECT_NE(s.Colouring().Target(), 0u);
    EXPECT_EQ(s.Colouring().Kind(), 1);
    EXPECT_TRUE(s.lblcauhoi.Caption().ends_with(" cho cột đèn cao hơn"));
    ContinueUntilTheQuestion(s);
  });
}

}  // namespace
}  // namespace ard
