// Motion problems: the problem built from a template record (texts, units, expected answers,
// numbers that make no problem refused), the judges of the one-line row and of the fraction rows
// (every equivalent fraction and no other), and the screen played from its action codes: scoring,
// marking with the solution, the hint's cost, keys and pad, every layout drawn and pictured,
// every sub-code drawn many times with distance = speed x time, colours afresh with each
// problem, the teacher's numbers and a template that gives no problem.
#include <filesystem>
#include <fstream>

#include "exercises/wordproblems/Motion.h"
#include "exercises/wordproblems/ReductionScreens.h"
#include "exercises/wordproblems/frmTQphysics.h"
#include "platform/files/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/Readability.h"

namespace ard {
namespace {

using namespace screentest;
using namespace wordproblems;

// In Content the "+" comes out as a comma and the closing tab is dropped: the distance problem
// reads "Xe đi <S> km, 42,5 km/giờ, 4 giờ.". Sline passes through untouched, its marker included.
// The expectations below show which units the levels pick: l = 6 gives km, and t = 0, 1, 2 give
// seconds, minutes and hours.
TQphysics Record(int type, int subType, int l, int t) {
  TQphysics r;
  r.TQType = static_cast<int16_t>(type);
  r.SubType = static_cast<int16_t>(subType);
  r.Content = "Xe đi <S> km+ <V> km/giờ+ <t> giờ.\t";
  r.Sline = "Lời <S>:";
  r.l_level = static_cast<int16_t>(l);
  r.t_level = static_cast<int16_t>(t);
  return r;
}

// The numbers go in as S, v, t, and the kind after the record says which one is asked: 1 speed, 2
// distance, 3 time. The marker of the asked number stays unfilled in the text, so the statement
// does not give the answer away.
TEST(MotionProblem, TextsUnitsAndExpectedAnswersOfEachKind) {
  const auto distance = BuildMotionProblem(Record(2, 0, 6, 2), 2, 0, {170, 42.5, 4});
  ASSERT_TRUE(distance);
  EXPECT_EQ(distance->text, "Xe đi <S> km, 42,5 km/giờ, 4 giờ.");
  EXPECT_EQ(distance->sentence, "Lời <S>:");
  // Slots 0 to 3 hold operand, sign, operand and result, and slot 4 repeats the result as the
  // answer. Slots 5 to 7 stay empty here; the time row split into two units fills them.
  EXPECT_EQ(distance->line, (std::array<std::string, 8>{"42,5", "x", "4", "170", "170", "", "", ""}));
  EXPECT_EQ(distance->reveal[0], "42,5 x 4 = 170 (km)");
  EXPECT_EQ(distance->reveal[1], "170 (km)");
  EXPECT_EQ(distance->units[1], "(km)");

  // Speed divides, 170 : 4 = 42,5, and keeps the plain row even though level 2 is passed. SubType
  // 1 names the unit in full, length over time; with SubType 0 below, the unit is a bare length.
  const auto speed = BuildMotionProblem(Record(1, 1, 6, 2), 1, 2, {170, 42.5, 4});
  ASSERT_TRUE(speed);
  EXPECT_EQ(speed->text, "Xe đi 170 km, <V> km/giờ, 4 giờ.");
  EXPECT_EQ(speed->line, (std::array<std::string, 8>{"170", ":", "4", "42,5", "42,5", "", "", ""}));
  EXPECT_EQ(speed->units[2], "(km/giờ)");
  EXPECT_EQ(BuildMotionProblem(Record(1, 0, 1, 1), 1, 0, {170, 42.5, 4})->units[2], "(cm)")
      << "the distance in one time unit";

  // Level 0 asks for the time as one whole number in the record's own unit, here 45 : 9 = 5
  // seconds.
  const auto whole = BuildMotionProblem(Record(3, 0, 3, 0), 3, 0, {45, 9, 5});
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->text, "Xe đi 45 km, 9 km/giờ, <t> giờ.");
  EXPECT_EQ(whole->line, (std::array<std::string, 8>{"45", ":", "9", "5", "5", "", "", ""}));
  EXPECT_EQ(whole->units[1], "giây");

  // 90 minutes at 50 m a minute: 1 hour 30 minutes, the hour the larger unit.
  const auto hm = BuildMotionProblem(Record(3, 1, 3, 1), 3, 1, {4500, 50, 90});
  ASSERT_TRUE(hm);
  // The quotient 90 sits in slot 3, its split 90 = 1 x 60 + 30 in slots 4 and 5, and the answer
  // repeats the split in slots 6 and 7. The row thus has two answer boxes where the plain one has
  // a single box in slot 4.
  EXPECT_EQ(hm->line, (std::array<std::string, 8>{"4500", ":", "50", "90", "1", "30", "1", "30"}));
  EXPECT_EQ(hm->units, (std::array<std::string, 8>{"=", "phút =", "giờ", "", "", "phút", "giờ", "phút"}));
  EXPECT_EQ(hm->reveal[0], "4500 : 50 = 90 phút = 1 giờ 30 phút");
  EXPECT_EQ(hm->reveal[1], "1 giờ 30 phút");

  // 150 minutes at 36 km an hour: 90 km, 150/60 hours, 2 30/60 hours, 2 hours 30 minutes.
  const auto fr = BuildMotionProblem(Record(3, 2, 6, 2), 3, 2, {90, 36, 150});
  ASSERT_TRUE(fr);
  // Slots 0 to 2 are the division, 3/4 and 5/6 two fractions, 7 with 8/9 the mixed number, 10 and
  // 11 hours and minutes, 12 and 13 the answer. The time is given in minutes though the speed is
  // per hour: 36 x 150 : 60 = 90.
  EXPECT_EQ(fr->fraction, (std::array<std::string, 14>{"90", ":", "36", "150", "60", "150", "60", "2", "30", "60", "2",
                                                       "30", "2", "30"}));
  EXPECT_EQ(fr->fractionUnits,
            (std::array<std::string, 8>{"=", "giờ", "giờ =", "giờ =", "giờ", "phút", "giờ", "phút"}));
  EXPECT_EQ(fr->fractionReveal[11], "2 giờ 30 phút");
}

// A refused set gives an empty result, not a half-filled problem, so a caller has to test the
// result before reading it.
TEST(MotionProblem, NumbersOrUnitsThatMakeNoProblemAreRefused) {
  struct Case {
    int type, level, tLevel;
    MotionNumbers n;
  };
  // Several rows keep S = v x t true so that another rule has to refuse them: 0 = 0 x 4, 17,25 =
  // 4,3125 x 4 and 4500 = 50 x 90. The last two rows carry sound numbers with a kind of 4 and a
  // level of 3, neither of which exists.
  const Case cases[] = {
      {2, 0, 2, {171, 42.5, 4}},    // S is not v x t
      {2, 0, 2, {0, 0, 4}},          // nothing to divide by
      {1, 0, 2, {170, 42.5, 0}},
      {2, 0, 2, {17.25, 4.3125, 4}},  // more than one decimal
      {3, 1, 2, {4500, 50, 90}},     // hours have no larger unit here
      {3, 2, 0, {90, 36, 150}},      // seconds have no smaller unit
      {3, 2, 2, {90, 36, 149}},      // 36 x 149 : 60 is not 90
      {4, 0, 2, {170, 42.5, 4}},
      {3, 3, 2, {90, 36, 150}},
  };
  // SubType 0 and length level 6 are held fixed, so the outcome depends on kind, level, time unit
  // and numbers alone.
  for (const Case& c : cases)
    EXPECT_FALSE(BuildMotionProblem(Record(c.type, 0, 6, c.tLevel), c.type, c.level, c.n))
        << c.type << " " << c.level << " " << c.n.S;
}

// The judge returns one flag for each of the eight slots, true meaning "do not mark". A slot the
// row does not use, or does not ask for, is therefore true even when empty.
TEST(MotionProblem, OneLineJudge) {
  const MotionProblem distance = *BuildMotionProblem(Record(2, 0, 6, 2), 2, 0, {170, 42.5, 4});
  const MotionProblem speed = *BuildMotionProblem(Record(1, 1, 6, 2), 1, 0, {170, 42.5, 4});
  const MotionProblem hm = *BuildMotionProblem(Record(3, 1, 3, 1), 3, 1, {4500, 50, 90});
  using Typed = std::array<std::string, 8>;
  using Right = std::array<bool, 8>;
  const bool T = true, F = false;
  struct Case {
    const MotionProblem* p;
    Typed typed;
    bool answerOnly;
    Right right;
  };
  // A product takes its factors in either order, but each factor counts once: in 42,5 x 42,5 the
  // first box uses it up and the second is marked. In 5 x 4 the 4 still matches, so the first box
  // is marked alone. Outer spaces are ignored, while "42.5" with a point fails. With answerOnly
  // set, the answer slots alone are judged: slot 4, or slots 6 and 7 for hours and minutes.
  const Case cases[] = {
      {&distance, {"42,5", "x", "4", "170", "170"}, false, {T, T, T, T, T, T, T, T}},
      {&distance, {"4", "x", "42,5", "170", " 170 "}, false, {T, T, T, T, T, T, T, T}},  // t x v
      {&distance, {"42,5", "x", "42,5", "170", "170"}, false, {T, T, F, T, T, T, T, T}},
      {&distance, {"4", "x", "4", "170", "170"}, false, {T, T, F, T, T, T, T, T}},
      {&distance, {"5", "x", "4", "170", "170"}, false, {F, T, T, T, T, T, T, T}},
      {&distance, {"42.5", ":", "4", "", "17"}, false, {F, F, T, F, F, T, T, T}},
      {&distance, {"", "", "", "", "170"}, true, {T, T, T, T, T, T, T, T}},
      {&speed, {"170", ":", "4", "42,5", "42,5"}, false, {T, T, T, T, T, T, T, T}},
      {&speed, {"4", ":", "170", "42,5", "42x5"}, false, {F, T, F, T, F, T, T, T}},  // no either order here
      {&speed, {"", "", "", "", "42,5"}, true, {T, T, T, T, T, T, T, T}},
      {&hm, {"4500", ":", "50", "90", "1", "30", "1", "30"}, false, {T, T, T, T, T, T, T, T}},
      {&hm, {"4500", ":", "50", "90", "1", "3", "1", "30"}, false, {T, T, T, T, T, F, T, T}},
      {&hm, {"", "", "", "", "", "", "1", "50"}, true, {T, T, T, T, T, T, T, F}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JudgeMotionLine(*c.p, c.typed, c.answerOnly), c.right) << c.typed[0] << " " << c.typed[2];
  // The hint completes the pair of factors already begun.
  EXPECT_EQ(MotionHint(distance, 2, "4", ""), "42,5");
  // The last two arguments are the texts of the two factor boxes. With 42,5 already in the second,
  // the first is offered 4, not its own stored 42,5, which would repeat a factor. With both empty
  // the stored order applies, and outside the factors the hint is the expected text of that slot.
  EXPECT_EQ(MotionHint(distance, 0, "", "42,5"), "4");
  EXPECT_EQ(MotionHint(distance, 0, "", ""), "42,5");
  EXPECT_EQ(MotionHint(speed, 3, "", ""), "42,5");
}

// Over every numerator and denominator a pupil can write in the boxes, the judge agrees with
// exact arithmetic: n / 60 equals a / b exactly when a x 60 = n x b and b is not 0.
TEST(MotionProblem, EveryEquivalentFractionAndNoOther) {
  // 90/60 and 150/60 reduce to 3/2 and 5/2, and 5/60 to 1/12. 59/60 cannot be reduced, so it has a
  // single match in this range, and 0 matches every fraction with numerator 0 and a denominator
  // above 0.
  for (int64_t n : {90, 150, 5, 59, 0}) {
    for (int64_t a = 0; a <= 300; ++a)
      for (int64_t b = 0; b <= 99; ++b) {
        // Cross-multiplying keeps the reference in whole numbers, with no rounding. The test b > 0
        // is needed because 0/0 would otherwise satisfy 0 x 60 = n x 0 for any n.
        const bool equal = b > 0 && a * 60 == n * b;
        // ASSERT stops at the first disagreement; there are 30100 pairs for each n, and a broken
        // judge would otherwise flood the log.
        ASSERT_EQ(SameFraction(std::to_string(a), std::to_string(b), n, 60), equal) << n << ": " << a << "/" << b;
      }
    // An empty numerator is not read as 0: the check also runs with n = 0, where a zero would
    // match.
    EXPECT_FALSE(SameFraction("", "60", n, 60));
    EXPECT_FALSE(SameFraction(std::to_string(n), "060", n, 60)) << "a leading zero is no whole number";
    EXPECT_FALSE(SameFraction(std::to_string(n), "6,0", n, 60));
    EXPECT_FALSE(SameFraction(std::to_string(n) + "x", "60", n, 60));
  }
  // A comma decimal is allowed in the numerator, and its value decides: 7,5 : 5 = 1,5 = 90 : 60,
  // while 1,4 : 1 is not. Compare the "6,0" refused as a denominator above.
  EXPECT_TRUE(SameFraction("1,5", "1", 90, 60));
  EXPECT_TRUE(SameFraction("7,5", "5", 90, 60));
  EXPECT_FALSE(SameFraction("1,4", "1", 90, 60));
  // Twelve digits times 60 is about 6 x 10^13, far past 32 bits, so the comparison must not wrap
  // round into a match.
  EXPECT_FALSE(SameFraction("999999999999", "99", 90, 60));

  // On the rows: 100 over 70 is not 90 over 60 in any fraction; 3 over 2 is.
  const MotionProblem p = *BuildMotionProblem(Record(3, 2, 6, 2), 3, 2, {54, 36, 90});
  using Typed = std::array<std::string, 14>;
  const auto judge = [&](Typed t) { return JudgeFractionTime(p, t, false); };
  // 54 : 36 = 3/2 = 90/60 = 1 1/2, then 1 hour 30 minutes twice. Box 8 over 9 takes 1/2 although
  // the problem stores 30/60, because the fractions of the mixed number are judged by value too.
  Typed right = {"54", ":", "36", "3", "2", "90", "60", "1", "1", "2", "1", "30", "1", "30"};
  EXPECT_EQ(judge(right), (std::array<bool, 14>{true, true, true, true, true, true, true, true, true, true, true,
                                                true, true, true}));
  Typed seventy = right;
  // 100/70 is about 1,43, not 1,5. Both fractions of the row get it, to show that each is judged
  // against the problem and not against its neighbour.
  seventy[3] = seventy[5] = "100";
  seventy[4] = seventy[6] = "70";
  const auto r = judge(seventy);
  EXPECT_FALSE(r[3]);
  EXPECT_FALSE(r[5]);
  EXPECT_TRUE(r[4] && r[6]) << "the numerator is the box marked";
  Typed zero = right;
  // An unusable denominator, whether zero or empty, takes the mark in place of its numerator. Box
  // 8 is left unmarked although 0 is not the 30 minutes asked, so one fraction gives one marked
  // box here.
  zero[4] = "0";
  zero[9] = "";
  zero[8] = "0";
  const auto z = judge(zero);
  EXPECT_FALSE(z[4]) << "a zero denominator is marked, never divided by";
  EXPECT_TRUE(z[3]) << "its numerator keeps its colour";
  EXPECT_FALSE(z[9]);
  EXPECT_TRUE(z[8]);
  // With the answer alone asked, boxes 12 and 13 decide and the twelve empty boxes before them
  // must not be marked.
  Typed answer{};
  answer[12] = "1";
  answer[13] = "30";
  EXPECT_EQ(JudgeFractionTime(p, answer, true), (std::array<bool, 14>{true, true, true, true, true, true, true, true,
                                                                       true, true, true, true, true, true}));
  // A whole hour: 0 over 60 minutes is 0 over any denominator.
  const MotionProblem hour = *BuildMotionProblem(Record(3, 2, 6, 2), 3, 2, {36, 36, 60});
  // 36 km at 36 km an hour takes 60 minutes: 1/1 = 60/60 = 1 0/5, 1 hour 0 minutes. The remainder
  // is zero, so 0/5 is as good as 0/60.
  Typed h = {"36", ":", "36", "1", "1", "60", "60", "1", "0", "5", "1", "0", "1", "0"};
  const auto hr = JudgeFractionTime(hour, h, false);
  for (bool b : hr) EXPECT_TRUE(b);
}

using measuretest::FirstOverlap;

// Helpers shared by the screen tests. They read the expected answers from the boxes' tags, so the
// same code can play any kind and layout.
class MotionTest : public measuretest::MeasureTest {
 protected:
  // The base set-up runs first, since the screens are started on what it prepares.
  void SetUp() override {
    MeasureTest::SetUp();
    StartScreens(41, &RegisterReductionScreens, {"frmInputData2"});
    gSettings.GiftDisplay = false;
  }
  template <class F>
  void Open(const std::string& code, F play) {
    Play<frmTQphysics>(code, play);
  }
  // Line boxes come before fraction boxes, each in index order. Callers rely on this: back() is
  // taken as the final answer box of whichever layout is on show.
  static std::vector<ui::TextBox*> ShownBoxes(frmTQphysics& s) {
    std::vector<ui::TextBox*> v;
    for (ui::TextBox& b : s.TxtNum)
      if (b.Visible()) v.push_back(&b);
    for (ui::TextBox& b : s.TxtNumT3_Tt2)
      if (b.Visible()) v.push_back(&b);
    return v;
  }
  // Each box carries its expected text in its Tag, so typing the tags gives a fully right
  // solution.
  void Answer(frmTQphysics& s) {
    for (ui::TextBox* b : ShownBoxes(s)) driver.Type(*b, b->Tag());
  }
  // Labels with no caption are left out, since they show nothing that could collide. The text
  // boxes go in whether filled or not.
  static std::vector<const ui::Control*> Items(frmTQphysics& s) {
    std::vector<const ui::Control*> v{&s.Pic, &s.swfdayso, &s.lblcauhoi[0], &s.lblcauhoi[1], &s.lblcauhoi[2],
                                      &s.lblloigiai, &s.LblDapSo};
    for (auto* a : {&s.lblnhan, &s.lblDA, &s.lblnhanT3_2, &s.lbldaT3_2})
      for (const ui::Label& l : *a)
        if (!l.Caption().empty()) v.push_back(&l);
    for (const ui::TextBox& b : s.TxtNum) v.push_back(&b);
    for (const ui::TextBox& b : s.TxtNumT3_Tt2) v.push_back(&b);
    return v;
  }
  // Everything revealed, as after a wrong check with the solution shown.
  void ExpectTidyWithSolution(frmTQphysics& s, const std::string& png) {
    // A check needs something typed, hence the lone 9 after all boxes are emptied. The solution
    // flag has to be set before the check, which is when the solution labels appear. The closing
    // reset takes them away again, but the flag stays on for the rest of the test.
    for (ui::TextBox* b : ShownBoxes(s)) b->SetText("");
    driver.Type(*ShownBoxes(s).back(), "9");
    gSettings.ShowSolutionFlag = true;
    Press(s, kCheck);
    EXPECT_EQ(FirstOverlap(Items(s)), "") << png;
    ScreenFixture::Png(s, png);
    Press(s, kReset);
  }
  // Fills the shared problem record the way the screen expects a teacher's numbers: S in
  // RealValue1, v in RealValue2. The casts match the record's 16-bit fields.
  void GiveProblem(frmTQphysics& s, int type, int level, double S, double v, int32_t t, int size = 0) {
    Give(s, [=] {
      gProblem.ProblemType = static_cast<int16_t>(type);
      gProblem.UnitLevel = static_cast<int16_t>(level);
      gProblem.ProblemSize = static_cast<int16_t>(size);
      gProblem.RealValue1 = S;
      gProblem.RealValue2 = v;
      // The time travels in a different field for the split-unit kind: in Operation for kind 3,
      // level 1, and in ResultMajor otherwise. A value put in the wrong one would not reach the
      // problem.
      if (type == 3 && level == 1) {
        gProblem.Operation = static_cast<int16_t>(t);
      } else {
        gProblem.ResultMajor = t;
      }
    });
  }
};

TEST_F(MotionTest, PlayedFromItsActionCodes) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = false;
  for (const char* code : {"FTQPh5201", "FTQPh5202", "FTQPh5203", "FTQPh5203a", "FTQPh5203b"}) {
    SCOPED_TRACE(code);
    // The score is shared state that outlives a screen, so it is cleared for each code; the 5
    // expected below is then the gain of one right check.
    gScore.Score = 0;
    PlayCode<frmTQphysics>(code, [&](frmTQphysics& s) {
      ASSERT_TRUE(s.Problem());
      // The ninth character is the kind and an optional tenth the level: "FTQPh5203b" gives 3 and
      // 2. For a nine-character code, code[9] is the closing null character, so the level falls to
      // 0.
      const int kind = code[8] - '0';
      const int level = code[9] == 'a' ? 1 : code[9] == 'b' ? 2 : 0;
      Answer(s);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_FALSE(s.swfdayso.Visible());
      // A wrong answer after Continue: marked grey, the score stays.
      for (int problem = 0; problem < 4; ++problem) {
        Press(s, kContinue);
        ASSERT_TRUE(s.Problem());
        EXPECT_EQ(s.Problem()->kind, kind);
        EXPECT_EQ(s.Problem()->level, level) << "each problem keeps the sub-code's level";
        if (kind == 3) {
          EXPECT_FALSE(s.AnswerOnly());
        }
        EXPECT_TRUE(s.swfdayso.Visible());
        for (ui::TextBox* b : ShownBoxes(s)) {
          EXPECT_EQ(b->Text(), "");
          EXPECT_NE(b->ForeColor(), 12632256u) << "colours start afresh with each problem";
        }
        ui::TextBox& last = *ShownBoxes(s).back();
        // The digit must be wrong whatever was drawn, so 8 replaces 9 when 9 is the answer. The
        // other boxes stay empty, which is enough for a check since one box is filled.
        driver.Type(last, last.Tag() == "9" ? "8" : "9");
        Press(s, kCheck);
        EXPECT_FALSE(gScore.LastCheckRight);
        EXPECT_EQ(last.ForeColor(), 12632256u);
        EXPECT_EQ(gScore.Score, 5);
      }
      ContinueUntilTheQuestion(s);
    });
  }
}

// One long play, in which the steps depend on each other: the marks left by the wrong check are
// what Reset must keep and the next problem must clear.
TEST_F(MotionTest, DistanceRowMarkingSolutionHintAndKeys) {
  gSettings.ShowSolutionFlag = true;
  Open("FTQPh5202", [&](frmTQphysics& s) {
    GiveProblem(s, 2, 0, 170, 42.5, 4);
    EXPECT_EQ(openedMode, 7);
    ASSERT_TRUE(s.Problem());
    EXPECT_FALSE(s.AnswerOnly()) << "the teacher's problem asks the whole solution";
    EXPECT_NE(s.lblcauhoi[1].Caption().find("42,5"), std::string::npos);
    // Four characters is the length of "42,5". The box for the 4 is just as wide, because a pupil
    // may write the factors the other way round and a narrow box would betray the order.
    EXPECT_EQ(s.TxtNum[0].MaxLength(), 4);
    EXPECT_EQ(s.TxtNum[2].Width(), s.TxtNum[0].Width()) << "the factor boxes share the longer length";
    EXPECT_EQ(s.TxtNum[3].Width(), 900);
    EXPECT_EQ(s.CurrentBox, 0);
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0) << "nothing typed: no check";
    // The letter is dropped, and the four characters left fill the box. The further "1" finds it
    // full, and the input then stands at the sign box.
    driver.Type(s.TxtNum[0], "42,5a");
    EXPECT_EQ(s.TxtNum[0].Text(), "42,5");
    driver.Type(s.TxtNum[0], "1");
    EXPECT_EQ(s.CurrentBox, 1) << "a full box sends the input on";
    driver.Type(s.TxtNum[1], "x");
    // The repeated 42,5 is the deliberate mistake: box 0 claims that factor, so box 2 is marked
    // while box 0 keeps its white.
    driver.Type(s.TxtNum[2], "42,5");
    driver.Type(s.TxtNum[3], "170");
    driver.Type(s.TxtNum[4], "170");
    // The pad's keys take a finger and their labels read at the default window.
    EXPECT_EQ(SmallKeys(s.swfdayso), std::vector<std::string>{});
    EXPECT_EQ(SmallTexts(s), std::vector<std::string>{});
    EXPECT_EQ(CutTexts(s), std::vector<std::string>{});
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    ScreenFixture::Png(s, "motion_distance_typed");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.TxtNum[2].ForeColor(), 12632256u);
    EXPECT_EQ(s.TxtNum[0].ForeColor(), 16777215u);
    EXPECT_TRUE(s.lblDA[0].Visible());
    EXPECT_EQ(s.lblDA[0].Caption(), "42,5 x 4 = 170 (km)");
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    ScreenFixture::Png(s, "motion_distance_wrong");
    // The check freezes the boxes until Reset or a new problem; otherwise the marked answer could
    // be altered under its mark.
    driver.Type(s.TxtNum[4], "9");
    EXPECT_EQ(s.TxtNum[4].Text(), "170") << "keys are dead after a check";
    // Reset empties the boxes, hides the solution and returns to the first box. The marks survive
    // it, so the colour test after the next GiveProblem proves that a new problem clears them, not
    // the reset.
    Press(s, kReset);
    EXPECT_EQ(s.TxtNum[2].Text(), "");
    EXPECT_EQ(s.TxtNum[2].ForeColor(), 12632256u) << "Reset leaves the colours";
    EXPECT_FALSE(s.lblDA[0].Visible());
    EXPECT_EQ(s.CurrentBox, 0);
    // The factors in the other order score at the first check of a new problem.
    GiveProblem(s, 2, 0, 170, 42.5, 4);
    EXPECT_EQ(s.TxtNum[2].ForeColor(), 16777215u) << "colours start afresh with a new problem";
    gScore.Score = 0;
    driver.Type(s.TxtNum[0], "4");
    driver.Type(s.TxtNum[1], "x");
    driver.Type(s.TxtNum[2], "42,5");
    driver.Type(s.TxtNum[3], "170");
    driver.Type(s.TxtNum[4], "170");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    // The hint: each press costs, the pair of factors completed.
    GiveProblem(s, 2, 0, 170, 42.5, 4);
    gScore.Score = 10;
    // The 4 goes in first so that the hint must complete the pair: with an empty first box, box 2
    // would not have to offer 42,5.
    driver.Type(s.TxtNum[0], "4");
    driver.Click(s.TxtNum[2]);
    Press(s, kHint);
    EXPECT_EQ(s.TxtNum[2].Text(), "42,5");
    EXPECT_EQ(s.TxtNum[2].ForeColor(), 65535u);
    EXPECT_EQ(s.CurrentBox, 3);
    // One hint takes one point, 10 to 9, and the input moves on to the next box.
    EXPECT_EQ(gScore.Score, 9);
    // Pad and arrows.
    driver.Click(s.TxtNum[3]);
    PadChars(s, "1701");
    // The box takes three characters, the length of "170", so the pad's fourth key cannot lengthen
    // it and the input passes to box 4.
    EXPECT_EQ(s.TxtNum[3].Text(), "170");
    EXPECT_EQ(s.CurrentBox, 4);
    PadKey(s, "THUA");
    driver.Click(s.TxtNum[3]);
    // The caret is put at the start of the text because the left arrow is to leave the box here,
    // from 3 to 2, instead of moving within "170".
    s.TxtNum[3].SetSelStart(0);
    driver.Key(ui::VK_LEFT);
    EXPECT_EQ(s.CurrentBox, 2);
    driver.Key(ui::VK_UP);
    EXPECT_EQ(s.CurrentBox, 1);
  });
}

// The same problem, 36 x 90 : 60 = 54, is given four times, each time to start again with empty,
// unmarked boxes.
TEST_F(MotionTest, FractionRowsJudgedByValue) {
  gSettings.ShowSolutionFlag = true;
  Open("FTQPh5203b", [&](frmTQphysics& s) {
    GiveProblem(s, 3, 2, 54, 36, 90);
    ASSERT_TRUE(s.Problem());
    EXPECT_TRUE(s.TxtNumT3_Tt2[0].Visible());
    EXPECT_FALSE(s.TxtNum[0].Visible());
    EXPECT_EQ(s.TxtNumT3_Tt2[3].Width(), 900);
    // The stored numerator 90 needs two characters, yet three are allowed: an equivalent fraction
    // may need more digits, such as the 100 typed further down.
    EXPECT_EQ(s.TxtNumT3_Tt2[3].MaxLength(), 3);
    // CurrentBox numbers both sets of boxes in one sequence; fraction box i is kFraction0 + i.
    EXPECT_EQ(s.CurrentBox, frmTQphysics::kFraction0);
    // None of the three fractions is written as stored: 3/2 and 15/10 stand for 90/60, and 1/2 for
    // 30/60.
    const char* typed[14] = {"54", ":", "36", "3", "2", "15", "10", "1", "1", "2", "1", "30", "1", "30"};
    for (int i = 0; i < 14; ++i) driver.Type(s.TxtNumT3_Tt2[i], typed[i]);
    driver.Type(s.TxtNumT3_Tt2[4], "x");
    EXPECT_EQ(s.TxtNumT3_Tt2[4].Text(), "2") << "no x in a fraction box";
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight) << "equivalent fractions pass";
    GiveProblem(s, 3, 2, 54, 36, 90);
    EXPECT_NE(s.TxtNumT3_Tt2[3].ForeColor(), 12632256u);
    // Two different mistakes: 100/70 has a wrong value and marks its numerator, while 90 over
    // nothing marks the empty denominator.
    const char* wrong[14] = {"54", ":", "36", "100", "70", "90", "", "1", "30", "60", "1", "30", "1", "30"};
    for (int i = 0; i < 14; ++i) driver.Type(s.TxtNumT3_Tt2[i], wrong[i]);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.TxtNumT3_Tt2[3].ForeColor(), 12632256u);
    EXPECT_EQ(s.TxtNumT3_Tt2[6].ForeColor(), 12632256u) << "the empty denominator is marked";
    EXPECT_NE(s.TxtNumT3_Tt2[5].ForeColor(), 12632256u) << "its filled numerator keeps its colour";
    for (const ui::Label& l : s.lbldaT3_2) EXPECT_TRUE(l.Visible());
    EXPECT_EQ(s.lbldaT3_2[11].Caption(), "1 giờ 30 phút");
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    ScreenFixture::Png(s, "motion_fraction_wrong");
    // The arrows between numerator and denominator, and the hint along the rows.
    GiveProblem(s, 3, 2, 54, 36, 90);
    driver.Click(s.TxtNumT3_Tt2[4]);
    driver.Key(ui::VK_UP);
    EXPECT_EQ(s.CurrentBox, frmTQphysics::kFraction0 + 3);
    driver.Key(ui::VK_DOWN);
    EXPECT_EQ(s.CurrentBox, frmTQphysics::kFraction0 + 4);
    // From box 12 the hint fills in the hours and steps to the minutes. Box 13 is the last one, so
    // the second hint fills it and the input stays there.
    driver.Click(s.TxtNumT3_Tt2[12]);
    Press(s, kHint);
    EXPECT_EQ(s.TxtNumT3_Tt2[12].Text(), "1");
    EXPECT_EQ(s.CurrentBox, frmTQphysics::kFraction0 + 13);
    Press(s, kHint);
    EXPECT_EQ(s.TxtNumT3_Tt2[13].Text(), "30");
    EXPECT_EQ(s.CurrentBox, frmTQphysics::kFraction0 + 13);
    // Teacher's numbers that are not a problem: refused, the problem stays.
    GiveProblem(s, 3, 2, 55, 36, 90);
    // 36 x 90 : 60 is 54, not 55, so the numbers are refused and the problem already on the screen
    // remains in use.
    EXPECT_EQ(s.Problem()->S, "54");
  });
}

// A marked fraction box typed into again turns light yellow (a line box white); the pad writes
// into the boxes on show, whichever box was current.
TEST_F(MotionTest, ATypedFractionBoxTurnsLightYellowAndThePadWritesIntoTheBoxesOnShow) {
  Open("FTQPh5203b", [&](frmTQphysics& s) {
    GiveProblem(s, 3, 2, 54, 36, 90);
    const char* wrong[14] = {"54", ":", "36", "100", "70", "90", "", "1", "30", "60", "1", "30", "1", "30"};
    for (int i = 0; i < 14; ++i) driver.Type(s.TxtNumT3_Tt2[i], wrong[i]);
    Press(s, kCheck);
    ASSERT_EQ(s.TxtNumT3_Tt2[3].ForeColor(), 12632256u);
    // Reset makes the boxes writable again but keeps the mark, so the change of colour below comes
    // from the typing itself.
    Press(s, kReset);
    s.TxtNumT3_Tt2[3].SetText("");
    driver.Type(s.TxtNumT3_Tt2[3], "3");
    EXPECT_EQ(s.TxtNumT3_Tt2[3].ForeColor(), 12648447u);
    // Set by hand to an index whose box is hidden in this layout. The pad must fall back to the
    // first box on show; otherwise the key would go into a box nobody can see.
    s.CurrentBox = 2;  // a line box, not on show
    PadChars(s, "5");
    EXPECT_EQ(s.TxtNumT3_Tt2[0].Text(), "5");
    EXPECT_EQ(s.CurrentBox, frmTQphysics::kFraction0);
  });
}

// Every layout pictured and checked for overlaps with its solution shown, over every sub-code
// drawn many times: distance = speed x time in what the boxes expect, in the units shown, and
// every box long enough for its answer.
TEST_F(MotionTest, EverySubCodeGivesAnAnswerableProblem) {
  gFrame.LimitProblems = false;
  Open("FTQPh5201", [&](frmTQphysics& s) {
    for (const char* code : {"FTQPh5201", "FTQPh5202", "FTQPh5203", "FTQPh5203a", "FTQPh5203b"}) {
      // The screen stays open while the sub-code changes under it; the next Continue draws from
      // the new code.
      gDispatch.CurrentSubCode = code;
      // Index 0 is the full solution, 1 the answer alone. Both arrays start afresh for each code,
      // so each code is pictured once in every layout it shows.
      bool layouts[2] = {false, false}, pictured[2] = {false, false};
      for (int round = 0; round < 80; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        ASSERT_TRUE(s.Loaded());
        ASSERT_TRUE(s.Problem());
        const MotionProblem& p = *s.Problem();
        // The problem holds its numbers as shown to the pupil, with a decimal comma, which has to
        // become a point before Val reads them. The time is a whole number and needs no replacing.
        const double S = text::Val(text::Replace(p.S, ",", ".")), v = text::Val(text::Replace(p.v, ",", "."));
        const double t = text::Val(p.t);
        EXPECT_GT(S, 0);
        EXPECT_GT(v, 0);
        EXPECT_GT(t, 0);
        if (p.kind == 3 && p.level == 2) {
          // Here t is in minutes and v per hour, so both sides are scaled by 60: 90 x 60 = 36 x
          // 150 = 5400.
          EXPECT_NEAR(S * 60, v * t, 1e-6);
          EXPECT_EQ(p.fraction[12], std::to_string(p.n / 60));
          EXPECT_EQ(p.fraction[13], std::to_string(p.n % 60));
        } else {
          EXPECT_NEAR(S, v * t, 1e-6);
          if (p.level == 1) {
            // The two answer boxes must add up to the time in the smaller unit: 1 x 60 + 30 = 90.
            EXPECT_EQ(text::Val(p.line[6]) * 60 + text::Val(p.line[7]), t);
          }
        }
        // What the boxes expect is what the problem says.
        const std::string& answer = p.kind == 1 ? p.v : p.kind == 2 ? p.S : p.t;
        if (p.level == 0) {
          EXPECT_EQ(s.TxtNum[4].Tag(), answer);
        }
        // Building a problem leaves the asked number's marker in the text, so a template that
        // names it would show a raw "<V>" to the pupil. This catches such a record.
        EXPECT_EQ(p.text.find('<'), std::string::npos) << p.text;
        for (ui::TextBox* b : ShownBoxes(s)) {
          EXPECT_FALSE(b->Tag().empty());
          EXPECT_GE(b->MaxLength(), ui::CharCount(b->Tag())) << b->Tag();
        }
        const int layout = s.AnswerOnly() ? 1 : 0;
        layouts[layout] = true;
        EXPECT_EQ(FirstOverlap(Items(s)), "");
        // The picture is taken after the overlap check of the untouched layout, because it fills,
        // checks and resets the screen.
        if (!pictured[layout]) {
          pictured[layout] = true;
          ExpectTidyWithSolution(s, std::string("motion_") + code + (layout ? "_answer" : "_full"));
        }
      }
      EXPECT_TRUE(layouts[0]);
      // Plain string order separates the codes: "FTQPh5201" and "FTQPh5202" sort before
      // "FTQPh5203", while the forms ending in a and b sort after it.
      EXPECT_EQ(layouts[1], std::string(code) < "FTQPh5203") << "only speed and distance ask the answer alone";
    }
  });
}

TEST_F(MotionTest, TemplateWithoutANeighbouringTimeUnitGoesBack) {
  // A private application folder with a single template, so that the draw has no other record to
  // fall back on.
  const std::filesystem::path app = Pictures() / "app";
  std::filesystem::create_directories(app / "Common" / "AnhDem" / "50x50");
  // The stream is a temporary: it is closed, and the line written out, at the end of this
  // statement, before any screen reads the file.
  std::ofstream(app / "Common" / "AnhDem" / "50x50" / "TQphysics1.gif")
      << "3|1|Xe di <S> km voi <V> km/gio.|Thoi gian:|6|2|3000|9000|50|80\n";
  files::SetAppPath(app.string());
  for (const char* code : {"FTQPh5203a", "FTQPh5203b"}) {  // hours without a larger unit; no record
    std::string message;
    // The handler is registered before the screen opens, because the message comes up during
    // OpenScreen. It copies the text first and then unloads the dialog, since the label goes with
    // it.
    driver.ExpectModal("DialogCom", [&](ui::Form& d) {
      message = d.FindControl("LblMsg")->Caption();
      d.Unload();
    });
    gActivity.ExerciseMode = 1;
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = code;
    OpenScreen("frmTQphysics");  // returns only once the screen has closed
    EXPECT_EQ(message, "Dữ liệu của bài toán bị lỗi. Bạn hãy chọn bài khác.") << code;
  }
}

}  // namespace
}  // namespace ard
