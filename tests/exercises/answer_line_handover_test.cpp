// The answer lines written in a larger and a smaller unit, where a full larger-unit box hands the
// input on to the smaller-unit one: the time divisions on the board and the division layout of
// the two quantity column screens. A digit that finds the larger box full lands in the smaller
// one, typed or pressed on the pad, so that a pupil who writes the result straight on writes it
// whole; a full smaller box, or a line with no smaller box, keeps the focus and drops the digit.
#include <functional>
#include <string>
#include <tuple>

#include "exercises/Screens.h"
#include "exercises/time/frmClockDiv.h"
#include "exercises/time/frmClockDiv2.h"
#include "state/DispatchState.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest {
namespace {

void TimeDivision(int unit, int n, int A, int B) {
  gProblem.UnitLevel = static_cast<int16_t>(unit);
  gProblem.ProblemOption = static_cast<int16_t>(n);
  gProblem.Amount1Major = A;
  gProblem.Amount1Minor = B;
}

void QuantityDivision(int kind, int level, int A, int B, int n) {
  gProblem.Operation = 3;
  gProblem.ProblemVariant = static_cast<int16_t>(kind);
  gProblem.UnitLevel = static_cast<int16_t>(level);
  gProblem.CompoundUnits = 1;
  gProblem.Amount1Major = A;
  gProblem.Amount1Minor = B;
  gProblem.ProblemOption = static_cast<int16_t>(n);
  gProblem.ProblemSize = 1;
}

struct AnswerLine {
  const char* window;
  const char* subCode;
  std::function<void()> record;
  int larger;           // the index of the larger-unit box in txtValue; the smaller one follows it
  const char* typed;    // the result written straight on, and one digit more
  const char* inLarger;  // what the boxes then hold, worked out by hand ("-": no smaller box)
  const char* inSmaller;
};

const AnswerLine kLines[] = {
    // 2598 giờ 32 phút : 2 = 1299 giờ 16 phút
    {"frmClockDiv", "T5204a", [] { TimeDivision(2, 2, 2598, 32); }, 0, "1299167", "1299", "16"},
    // 126 giờ : 3 = 42 giờ, no smaller part
    {"frmClockDiv", "T5204a", [] { TimeDivision(2, 3, 126, 0); }, 0, "427", "42", "-"},
    // 25 giờ 30 phút : 2 = 12 giờ 45 phút (the 1 giờ left over is 60 phút more)
    {"frmClockDiv2", "T5204b", [] { TimeDivision(2, 2, 25, 30); }, 0, "12457", "12", "45"},
    // 36 dm 15 cm : 3 = 12 dm 5 cm
    {"frmTinhtoanDLdoc", "FTU4102", [] { QuantityDivision(1, 2, 36, 15, 3); }, 2, "1257", "12", "5"},
    // 84 m : 4 = 21 m, no smaller part
    {"frmTinhtoanDLdoc", "FTU4102", [] { QuantityDivision(1, 3, 84, 0, 4); }, 2, "217", "21", "-"},
    // 24 giờ 30 phút : 2 = 12 giờ 15 phút
    {"frmTQTimeOperation", "T5205d", [] { QuantityDivision(0, 2, 24, 30, 2); }, 2, "12157", "12", "15"},
};

// How the digits are given: all typed, all on the pad, or the pad and the keyboard in turn (a
// digit the pad put into the smaller box leaves the caret behind it for the next typed one).
enum class Entry { Keys, Pad, Both };

class AnswerLineHandover : public ScreenFixture, public ::testing::WithParamInterface<std::tuple<AnswerLine, Entry>> {};

TEST_P(AnswerLineHandover, AFullLargerBoxPassesTheDigitOn) {
  const auto& [c, entry] = GetParam();
  StartScreens(7, &RegisterExerciseScreens, {"frmInputClock", "frmInputTinhtoanDL", "frmInputTQTimer"});
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = c.subCode;
  Play<ExerciseForm>(c.window, [&](ExerciseForm& s) {
    Give(s, c.record);
    auto& larger = static_cast<ui::TextBox&>(driver.Find(s, "txtValue", c.larger));
    auto& smaller = static_cast<ui::TextBox&>(driver.Find(s, "txtValue", c.larger + 1));
    const bool twoBoxes = std::string(c.inSmaller) != "-";
    ASSERT_EQ(smaller.Visible(), twoBoxes);
    driver.Click(larger);
    for (const char* k = c.typed; *k; ++k) {
      if (entry == Entry::Pad || (entry == Entry::Both && (k - c.typed) % 2 == 0))
        PadKey(s, std::string(1, *k));
      else
        driver.TypeHere(std::string(1, *k));
    }
    EXPECT_EQ(larger.Text(), c.inLarger);
    if (twoBoxes) {
      EXPECT_EQ(smaller.Text(), c.inSmaller);
    }
    EXPECT_TRUE((twoBoxes ? smaller : larger).HasFocus()) << "the input stays in the last box";
  });
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<AnswerLine, Entry>>& info) {
  static const char* const kEntries[] = {"keys", "pad", "both"};
  return std::string(std::get<0>(info.param).window) + "_" + std::to_string(info.index / 3) + "_" +
         kEntries[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Screens, AnswerLineHandover,
                         ::testing::Combine(::testing::ValuesIn(kLines),
                                            ::testing::Values(Entry::Keys, Entry::Pad, Entry::Both)),
                         CaseName);

// A pupil who writes the whole board and the result straight on, never touching the mouse, is
// judged by the right answer: 2598 giờ 32 phút : 2 is 1299 giờ 16 phút, and 25 giờ 30 phút : 2 is
// 12 giờ 45 phút.
class StraightOnPlay : public ScreenFixture {};

TEST_F(StraightOnPlay, TheClockDivisionsAreJudgedByTheResultTyped) {
  StartScreens(7, &RegisterExerciseScreens, {"frmInputClock"});
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gSettings.GiftDisplay = false;
  struct Case {
    const char* window;
    const char* subCode;
    std::function<void()> record;
    const char* result;
  } plays[] = {{"frmClockDiv", "T5204a", [] { TimeDivision(2, 2, 2598, 32); }, "129916"},
               {"frmClockDiv2", "T5204b", [] { TimeDivision(2, 2, 25, 30); }, "1245"}};
  for (const auto& p : plays) {
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = p.subCode;
    Play<ClockDivisionForm>(p.window, [&](ClockDivisionForm& s) {
      const auto before = gScore.Score;
      Give(s, p.record);
      for (int i = 0; i < s.PathLength() && &s.PathBox(i) != &s.txtValue[0]; ++i) driver.TypeHere(s.PathExpected(i));
      ASSERT_TRUE(s.txtValue[0].HasFocus()) << p.window;
      driver.TypeHere(p.result);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight) << p.window << ": " << s.txtValue[0].Text() << " " << s.txtValue[1].Text();
      EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight) << p.window;
      Png(s, std::string(p.window) + "_straight_on");
    });
  }
}

}  // namespace
}  // namespace ard::screentest
