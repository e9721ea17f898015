// Time quantities divided on the board: the data of both screens over many seeds against the
// division worked in the smaller unit, the order in which the written method fills the boxes,
// and both screens played as a pupil.
#include "tests/exercises/time/time_support.h"

#include <set>

#include "exercises/time/ClockDivision.h"
#include "exercises/time/frmClockDiv.h"
#include "exercises/time/frmClockDiv2.h"
#include "problems/time/ClockTime.h"
#include "problems/units/Units.h"
#include "state/DispatchState.h"
#include "tests/support/FrameGeometry.h"
#include "tests/support/PupilAnswers.h"

namespace ard::timetest {
namespace {

using clock::MakeClockDivision;

TEST(ClockDivision, BothDataSourcesOverManySeeds) {
  SeedRandom(13);
  std::set<std::pair<int, int>> weeksSeen;
  for (int i = 0; i < 4000; ++i) {
    for (const bool converts : {false, true}) {
      int16_t unit = 0, n = 0, A = 0, B = 0;
      if (converts)
        clock::RandomClockDiv2_1(unit, n, A, B);
      else
        RandomClockDiv1(unit, n, A, B);
      const int64_t f = TimeUnitFactor(static_cast<int16_t>(unit - 1));
      SCOPED_TRACE(std::to_string(A) + " " + std::to_string(B) + " : " + std::to_string(n) + " unit " + std::to_string(unit));
      ASSERT_TRUE(n >= 2 && n <= 9);
      ASSERT_TRUE(B >= 0 && B < f);
      ASSERT_LT(A, TimeUnitMax(unit));
      if (converts) {
        EXPECT_TRUE(A % n >= 1) << "the larger amount leaves a remainder";
        EXPECT_EQ(((A % n) * f + B) % n, 0);
        if (unit == 4 && n >= 8) weeksSeen.insert({n, A % n});
      } else {
        EXPECT_EQ(A % n, 0);
        EXPECT_EQ(B % n, 0);
        EXPECT_GE(A, n);
      }
      const auto d = MakeClockDivision(converts, unit, n, A, B);
      // The result, worked back in the smaller unit, is the quantity divided.
      EXPECT_EQ((d.Quotient1() * f + (d.HasMinor() ? d.Quotient2() : 0)) * n, A * f + B);
      EXPECT_LE(std::to_string(d.Quotient1()).size() + std::to_string(d.Quotient2()).size(), converts ? 5u : 10u);
      EXPECT_EQ(d.HasMinor(), converts || B > 0);
      EXPECT_EQ(d.major.Remainder(), converts ? A % n : 0);
      if (d.HasMinor()) {
        EXPECT_EQ(d.minor.Remainder(), 0);
      }
    }
  }
  EXPECT_FALSE(weeksSeen.empty()) << "weeks divided by 8 or 9 are drawn";
}

// What the boxes expect, in the order the written method fills them.
std::string Order(const ClockDivisionForm& s) {
  std::string out;
  for (int i = 0; i < s.PathLength(); ++i) out += (out.empty() ? "" : " ") + s.PathExpected(i);
  return out;
}

void Problem(int unit, int n, int A, int B) {
  gProblem.UnitLevel = static_cast<int16_t>(unit);
  gProblem.ProblemOption = static_cast<int16_t>(n);
  gProblem.Amount1Major = A;
  gProblem.Amount1Minor = B;
}

TEST_F(TimeTest, ExactDivisionPlayedFromTheActivity) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmClockDiv>("T5204a", [&](frmClockDiv& s) {
    Png(s, "clockdiv_T5204a");
    // Typed straight on, the input follows the written method; here the smaller-unit answer box
    // is clicked before its digits (the result typed straight on is played in
    // tests/exercises/answer_line_handover_test.cpp).
    for (int i = 0; i < s.PathLength(); ++i) {
      if (&s.PathBox(i) == &s.txtValue[1]) driver.Click(s.txtValue[1]);
      EXPECT_TRUE(s.PathBox(i).HasFocus()) << i;
      driver.TypeHere(s.PathExpected(i));
    }
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    EXPECT_TRUE(s.picWR.Visible());
    Press(s, kContinue);
    // One digit typed is a real check: everything else is wrong.
    driver.TypeHere(s.PathExpected(0));
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.PathBox(1).ForeColor(), 8421631u);
    EXPECT_TRUE(s.lblDA.Visible());
    EXPECT_EQ(s.lblDA.Caption(), s.Division().Answer());
    Png(s, "clockdiv_wrong");
    ContinueUntilTheQuestion(s);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(TimeTest, ExactDivisionBoardsAndTheirOrder) {
  Play<frmClockDiv>("T5204a", [&](frmClockDiv& s) {
    struct Case {
      int unit, n, A, B;
      const char *order, *answer;
    } cases[] = {
        {2, 3, 126, 0, "4 0 6 2 0 42", "42 giờ"},
        {2, 3, 6, 30, "2 0 1 0 0 0 0 2 10", "2 giờ 10 phút"},
        {2, 5, 100, 0, "2 0 0 0 0 20", "20 giờ"},
        {2, 4, 9996, 0, "2 1 9 4 3 9 9 3 6 9 0 2499", "2499 giờ"},
        {2, 3, 15, 0, "5 0 5", "5 giờ"},
    };
    for (const Case& c : cases) {
      Give(s, [&] { Problem(c.unit, c.n, c.A, c.B); });
      EXPECT_EQ(openedMode, 4);
      EXPECT_EQ(Order(s), c.order) << c.A << " : " << c.n;
      EXPECT_EQ(s.lblDA.Caption(), c.answer);
      EXPECT_EQ(s.txtValue[1].Visible(), c.B > 0);
    }
    // Down and Up move between the written lines of a division, and back.
    Give(s, [] { Problem(2, 4, 9996, 0); });
    driver.Click(s.PathBox(2));  // the 9 brought down on the first line
    driver.Key(ui::VK_DOWN);
    EXPECT_EQ(s.Current(), 4) << "the 3 under it on the second line";
    driver.Key(ui::VK_UP);
    EXPECT_EQ(s.Current(), 2);
    Give(s, [] { Problem(2, 3, 15, 0); });
    Png(s, "clockdiv_one_step");
    // A smaller board leaves no boxes of the last one.
    int shown = 0;
    for (ui::TextBox& b : s.txtChia) shown += b.Visible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The hint fills the current box and moves on; on the answer line it writes the whole answer.
    gScore.Score = 10;
    Press(s, kHint);
    EXPECT_EQ(s.PathBox(0).Text(), "5");
    EXPECT_EQ(gScore.Score, 10 - gScore.HintPenalty);
    Press(s, kHint);
    Press(s, kHint);
    EXPECT_EQ(s.txtValue[0].Text(), "5");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

TEST_F(TimeTest, RemainderConvertedIntoTheSmallerUnit) {
  Play<frmClockDiv2>("T5204b", [&](frmClockDiv2& s) {
    struct Case {
      int unit, n, A, B;
      const char *order, *answer;
    } cases[] = {
        // The conversion line from its left, the sum from its units digit.
        {2, 4, 7, 40, "1 3 1 8 0 0 2 2 5 2 0 5 0 1 55", "1 giờ 55 phút"},
        {2, 4, 5, 0, "1 1 6 0 1 2 0 5 0 1 15", "1 giờ 15 phút"},
        {2, 4, 3, 20, "0 3 1 8 0 0 0 2 5 0 0 0 0 0 50", "0 giờ 50 phút"},
        {4, 8, 1, 1, "0 1 7 8 1 0 0 1", "0 tuần 1 ngày"},
    };
    for (const Case& c : cases) {
      Give(s, [&] { Problem(c.unit, c.n, c.A, c.B); });
      EXPECT_EQ(openedMode, 5);
      EXPECT_EQ(Order(s), c.order) << c.A << " " << c.B << " : " << c.n;
      EXPECT_EQ(s.lblDA.Caption(), c.answer);
      EXPECT_TRUE(s.txtValue[1].Visible()) << "both answer boxes count";
      EXPECT_EQ(s.PicNgang[1].Visible(), c.B > 0);
      if (c.A == 7) Png(s, "clockdiv2_7h40");
    }
    TypeTheClockDivision(driver, s);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Png(s, "clockdiv2_right");
  });
}

// The shown digit slots of the board, each as "name(index)" with its rectangle, and the pairs of
// them without a pixel of board (15 twips) between them, beside or under one another.
std::vector<std::string> TouchingSlots(ClockDivisionForm& s) {
  std::vector<std::pair<std::string, FormRect>> slots;
  for (ui::ControlArray<ui::TextBox>* array : {&s.txtKetQua, &s.txtKetQua1, &s.txtChia, &s.txtChia1})
    for (ui::TextBox& b : *array)
      if (b.IsShown()) slots.push_back({b.Name() + "(" + std::to_string(b.Index()) + ")", RectOf(b)});
  std::vector<std::string> out;
  for (size_t i = 0; i < slots.size(); ++i)
    for (size_t j = i + 1; j < slots.size(); ++j) {
      const FormRect& a = slots[i].second;
      const FormRect grown{a.l - 14, a.t - 14, a.r + 14, a.b + 14};
      if (grown.Meets(slots[j].second)) out.push_back(slots[i].first + " " + slots[j].first);
    }
  return out;
}

TEST_F(TimeTest, BoardSlotsStandApart) {
  struct Case {
    int unit, n, A, B;
  };
  Play<frmClockDiv>("T5204a", [&](frmClockDiv& s) {
    for (const Case& c : {Case{2, 4, 9996, 0}, Case{2, 3, 6, 30}, Case{2, 5, 100, 0}}) {
      Give(s, [&] { Problem(c.unit, c.n, c.A, c.B); });
      EXPECT_EQ(TouchingSlots(s), std::vector<std::string>{}) << c.A << " " << c.B << " : " << c.n;
    }
  });
  Play<frmClockDiv2>("T5204b", [&](frmClockDiv2& s) {
    for (const Case& c : {Case{2, 4, 7, 40}, Case{2, 4, 3, 20}, Case{4, 8, 1, 1}}) {
      Give(s, [&] { Problem(c.unit, c.n, c.A, c.B); });
      EXPECT_EQ(TouchingSlots(s), std::vector<std::string>{}) << c.A << " " << c.B << " : " << c.n;
    }
  });
}

}  // namespace
}  // namespace ard::timetest
