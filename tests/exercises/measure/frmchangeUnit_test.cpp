// The unit conversion: its lines for every shape and side of the box, the decimal comparison,
// the screen played as a pupil (from its action code, typed and padded, hints box by box, a wrong
// second box, the question after the set number of problems), the litre names kept off a mass,
// and every sub-code drawn many times: an exact conversion by our own factor table, a line on
// the board, boxes long enough, and the hints giving a right answer.
#include "tests/exercises/measure/measure_support.h"

#include <cstdint>

#include "exercises/measure/ConversionLine.h"
#include "exercises/measure/MeasureLook.h"
#include "exercises/measure/frmchangeUnit.h"
#include "platform/ui/Keys.h"
#include "state/DispatchState.h"

namespace ard::measuretest {
namespace {

using measure::BuildConversionLine;
using measure::ConversionProblem;
using measure::LineItem;

std::string Written(const std::vector<LineItem>& side) {
  std::string s;
  for (const LineItem& item : side) {
    if (!s.empty()) s += " ";
    s += item.box >= 0 ? "[" + item.text + "]" : item.text;
    if (item.exponent) s += "^";
  }
  return s;
}

// The problem 2350 kg = ? tấn ? kg.
void TonnesAndKilograms() {
  gProblem.ProblemType = 4;
  gProblem.QuestionKind = 3;
  gProblem.Date1Day = 3;
  gProblem.Date2Day = 6;
  gProblem.Operand1 = 2350;
  gProblem.Operand2 = 2;
  gProblem.Operand3 = 350;
  gProblem.ProblemOption = 1;
}

// Where an expected text shows after a wrong check: over its box (its bottom on the box's top,
// 20 twips in from the box's left edge), on the board and clear of everything on the line.
std::string AnswerPlace(const frmchangeUnit& s, const ui::Label& answer, const ui::TextBox& box) {
  if (answer.Top() + answer.Height() != box.Top() || answer.Left() != box.Left() + 20)
    return answer.Name() + " is not over its box";
  if (answer.Top() < 0 || answer.Left() + answer.Width() > s.picTable.Width())
    return answer.Name() + " leaves the board";
  std::vector<const ui::Control*> line = {&s.LblBang, &s.txtKetQua, &s.Txtketqua2};
  for (const ui::Label& l : s.lblvaluenew) line.push_back(&l);
  for (const ui::Label& l : s.lblmu) line.push_back(&l);
  for (const ui::Control* c : line) {
    if (!c->Visible()) continue;
    const bool apart = answer.Left() + answer.Width() <= c->Left() || c->Left() + c->Width() <= answer.Left() ||
                       answer.Top() + answer.Height() <= c->Top() || c->Top() + c->Height() <= answer.Top();
    if (!apart) return answer.Name() + " / " + c->Name() + "(" + std::to_string(c->Index()) + ")";
  }
  return {};
}

TEST(ConversionLine, ArrangementsByKindShapeDirectionAndSide) {
  struct Case {
    ConversionProblem p;
    const char* line;
  };
  // kind, shape, from, to, A, B, dA, dB, R, C, option
  const Case cases[] = {
      {{1, 1, 2, 1, 7, 70, 0, 0, 0, 0, 1}, "70 cm = [7] dm"},
      {{1, 1, 2, 1, 7, 70, 0, 0, 0, 0, 2}, "[70] cm = 7 dm"},
      {{4, 1, 6, 3, 2, 2000, 0, 0, 0, 0, 2}, "[2000] kg = 2 tấn"},
      {{2, 1, 3, 2, 4, 400, 0, 0, 0, 0, 1}, "4 m^ = [400] dm^"},
      {{2, 1, 3, 2, 4, 400, 0, 0, 0, 0, 2}, "[4] m^ = 400 dm^"},
      // Shape 2: the number of the larger unit carries the decimal comma.
      {{3, 2, 2, 3, 12345, 12345, 0, 3, 0, 0, 2}, "[12,345] m^ = 12345 dm^"},
      {{3, 2, 2, 3, 12345, 12345, 0, 3, 0, 0, 1}, "12,345 m^ = [12345] dm^"},
      {{1, 2, 3, 1, 25, 250, 1, 0, 0, 0, 1}, "2,5 m = [250] cm"},
      {{1, 2, 3, 1, 25, 250, 1, 0, 0, 0, 2}, "[2,5] m = 250 cm"},
      {{1, 2, 1, 3, 250, 25, 0, 1, 0, 0, 2}, "[250] cm = 2,5 m"},
      // Shape 3, both directions and both sides.
      {{1, 3, 2, 1, 4, 45, 0, 0, 5, 0, 1}, "4 dm 5 cm = [45] cm"},
      {{1, 3, 2, 1, 4, 45, 0, 0, 5, 0, 2}, "[4] dm [5] cm = 45 cm"},
      {{4, 3, 3, 6, 2350, 2, 0, 0, 0, 350, 1}, "2350 kg = [2] tấn [350] kg"},
      {{4, 3, 3, 6, 2350, 2, 0, 0, 0, 350, 2}, "[2350] kg = 2 tấn 350 kg"},
  };
  for (const Case& c : cases) {
    const auto line = BuildConversionLine(c.p);
    EXPECT_EQ(Written(line.left) + " = " + Written(line.right), c.line);
  }
  // Hectares carry no exponent; the other unit keeps its "2". A mass never reads "lit".
  ConversionProblem ha{2, 1, 5, 3, 3, 30000, 0, 0, 0, 0, 1, 1};
  EXPECT_EQ(Written(BuildConversionLine(ha).left) + " = " + Written(BuildConversionLine(ha).right),
            "3 ha = [30000] m^");
  ConversionProblem kg{4, 1, 3, 0, 2, 2000, 0, 0, 0, 0, 2, 1};
  EXPECT_EQ(Written(BuildConversionLine(kg).right), "2 kg");
  EXPECT_FALSE(BuildConversionLine(ConversionProblem{}).valid);
}

TEST(ConversionLine, DecimalTextsAndTheirComparison) {
  EXPECT_EQ(measure::ScaledText(12345, 3), "12.345");
  EXPECT_EQ(measure::ScaledText(12300, 3), "12.3");
  EXPECT_EQ(measure::ScaledText(5, 2), "0.05");
  EXPECT_EQ(measure::ScaledText(700, 0), "700");
  struct Case {
    const char* typed;
    bool right;
  };
  for (const Case& c : {Case{"12,345", true}, Case{"12,3450", true}, Case{"12.345", true}, Case{"12", false},
                        Case{"12,3", false}, Case{"012,345", false}, Case{",345", false}, Case{"12,,345", false},
                        Case{"", false}})
    EXPECT_EQ(measure::SameDecimal(c.typed, "12,345"), c.right) << c.typed;
}

TEST_F(MeasureTest, ConversionPlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmchangeUnit>("M2106c", [&](frmchangeUnit& s) {
    EXPECT_EQ(gDispatch.CurrentSubCode, "FCU2103");
    EXPECT_FALSE(s.btnFlash[kTeacherData].Visible());
    const auto line = s.Line();
    ASSERT_TRUE(line.valid);
    Type("x");
    EXPECT_EQ(s.txtKetQua.Text(), "") << "letters are swallowed";
    Type(line.expected[0]);
    if (line.boxes == 2) {
      driver.Key(ui::VK_RIGHT);  // at the end of the first box
      EXPECT_TRUE(s.Txtketqua2.HasFocus());
      Type(line.expected[1]);
    }
    Png(s, "changeunit_FCU2103");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_FALSE(s.swfdayso.Visible());
    Press(s, kReset);
    Type(line.expected[0]);
    if (line.boxes == 2) Type(line.expected[1]);
    s.CheckAnswer();
    EXPECT_EQ(gScore.Score, 5) << "only the first check scores";
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(MeasureTest, ConversionWrongBoxesHintsAndTheirColours) {
  gSettings.ShowSolutionFlag = true;
  Play<frmchangeUnit>("FCU5205", [&](frmchangeUnit& s) {
    // ? m³ = 12345 dm³
    Give(s, [] {
      gProblem.ProblemType = 3;
      gProblem.QuestionKind = 2;
      gProblem.Date1Day = 3;
      gProblem.Date2Day = 2;
      gProblem.Operand1 = 12345;
      gProblem.Operand1Decimals = 3;
      gProblem.Operand2 = 12345;
      gProblem.ProblemOption = 2;
    });
    EXPECT_EQ(openedCode, "05");
    EXPECT_EQ(s.txtKetQua.MaxLength(), 7);
    Pad(s, {"1", "2", ",", "3", "4", "5", "0"});
    EXPECT_EQ(s.txtKetQua.Text(), "12,3450");
    PadKey(s, "9");
    EXPECT_EQ(s.txtKetQua.Text(), "12,3450") << "the box is full";
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Press(s, kReset);
    Pad(s, {"1", "2", ",", "3"});
    s.CheckAnswer();  // the check button gives way to its picture until the next problem
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtKetQua.ForeColor(), 16777088u);
    EXPECT_TRUE(s.lblDA.Visible());
    EXPECT_EQ(s.lblDA.Caption(), "12,345");
    EXPECT_EQ(AnswerPlace(s, s.lblDA, s.txtKetQua), "");
    Type("5");
    EXPECT_EQ(s.txtKetQua.Text(), "12,3") << "keys are swallowed after a check";
    Png(s, "changeunit_wrong");

    // 2350 kg = ? tấn ? kg: a wrong second box alone is wrong, and only its answer is added.
    Give(s, TonnesAndKilograms);
    EXPECT_TRUE(s.Txtketqua2.Visible());
    EXPECT_EQ(s.txtKetQua.MaxLength(), 2);
    Type("291");
    EXPECT_EQ(s.txtKetQua.Text(), "29");
    EXPECT_TRUE(s.Txtketqua2.HasFocus()) << "a key for a full box only hands over";
    EXPECT_EQ(s.Txtketqua2.Text(), "");
    Press(s, kReset);
    Type("2");
    driver.Key(ui::VK_RIGHT);
    Type("35");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtKetQua.ForeColor(), measure::kNormalText);
    EXPECT_EQ(s.Txtketqua2.ForeColor(), 16777088u);
    EXPECT_TRUE(s.lblDA.Visible());
    EXPECT_TRUE(s.LblDA2.Visible());
    EXPECT_EQ(FirstOverlap({&s.lblvaluenew[0], &s.LblBang, &s.txtKetQua, &s.Txtketqua2, &s.lblDA, &s.LblDA2,
                            &s.lblvaluenew[1]}),
              "");
    EXPECT_EQ(AnswerPlace(s, s.lblDA, s.txtKetQua), "");
    EXPECT_EQ(AnswerPlace(s, s.LblDA2, s.Txtketqua2), "");
    Png(s, "changeunit_mass");
    // Hints: box 1, then box 2, each a point while there are any.
    Press(s, kReset);
    gScore.Score = 1;
    s.ShowHint();
    EXPECT_EQ(s.txtKetQua.Text(), "2");
    EXPECT_EQ(s.CurrentBox, 1);
    s.ShowHint();
    EXPECT_EQ(s.Txtketqua2.Text(), "350");
    EXPECT_EQ(gScore.Score, 0) << "hints never take the score below 0";
    s.CheckAnswer();
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

// The factor from unit i to unit j (i > j) of our own table: 10 a step for length and mass, 100
// for area, 1000 for volume.
int64_t Factor(int kind, int from, int to) {
  const int64_t step = kind == 2 ? 100 : kind == 3 ? 1000 : 10;
  int64_t f = 1;
  for (int i = to; i < from; ++i) f *= step;
  return f;
}

TEST_F(MeasureTest, ConversionEverySubCodeIsExactFitsAndCanBeAnswered) {
  std::vector<std::string> codes{"FCU2101", "FCU2102", "FCU2103", "FCU2104", "FCU2201", "FCU2202", "FCU2203",
                                 "FCU3101", "FCU3102", "FCU3103", "FCU3104", "FCU4101", "FCU4102", "FCU4104",
                                 "FCU4105", "FCU4106", "FCU4107", "FCU4111", "FCU4112", "FCU4114", "FCU4115",
                                 "FCU4201", "FCU4202", "FCU5101", "FCU5102", "FCU5103", "FCU5109", "FCU5110",
                                 "FCU5114", "FCU5115", "FCU5201", "FCU5202", "FCU5203", "FCU5204", "FCU5205"};
  gFrame.LimitProblems = false;
  Play<frmchangeUnit>("FCU2101", [&](frmchangeUnit& s) {
    for (const std::string& code : codes) {
      gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(code + " round " + std::to_string(round));
        Press(s, kContinue);
        const ProblemRecord& p = gProblem;
        ASSERT_TRUE(s.Line().valid);
        ASSERT_NE(p.Date1Day, p.Date2Day);
        // Both measures in the smaller unit, scaled to the same places, must be equal.
        const bool fromLarger = p.Date1Day > p.Date2Day;
        const int64_t f = fromLarger ? Factor(p.ProblemType, p.Date1Day, p.Date2Day)
                                     : Factor(p.ProblemType, p.Date2Day, p.Date1Day);
        int64_t larger = fromLarger ? p.Operand1 : p.Operand2;
        int64_t smaller = fromLarger ? p.Operand2 : p.Operand1;
        const int largerPlaces = fromLarger ? p.Operand1Decimals : p.Operand2Decimals;
        ASSERT_EQ(fromLarger ? p.Operand2Decimals : p.Operand1Decimals, 0);
        int64_t scale = 1;
        for (int i = 0; i < largerPlaces; ++i) scale *= 10;
        if (p.QuestionKind == 3) {
          smaller -= fromLarger ? p.Result : p.Operand3;
          EXPECT_LT(fromLarger ? p.Result : p.Operand3, f);
        }
        EXPECT_EQ(larger * f, smaller * scale);
        EXPECT_GT(larger, 0);
        for (int i = 0; i < s.Line().boxes; ++i) {
          const ui::TextBox& box = i == 0 ? s.txtKetQua : s.Txtketqua2;
          EXPECT_GT(box.MaxLength(), static_cast<int>(s.Line().expected[i].size()) - 1);
        }
        EXPECT_EQ(FirstOverlap({&s.lblvaluenew[0], &s.lblvaluenew[1], &s.lblvaluenew[2], &s.LblBang, &s.txtKetQua,
                                &s.Txtketqua2}),
                  "");
        EXPECT_EQ(AnswerPlace(s, s.lblDA, s.txtKetQua), "");
        if (s.Txtketqua2.Visible()) {
          EXPECT_EQ(AnswerPlace(s, s.LblDA2, s.Txtketqua2), "");
        }
        Press(s, kHint);
        if (s.Txtketqua2.Visible()) Press(s, kHint);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
        // After a mass problem from any source the litre names stay away.
        if (p.ProblemType == 4) {
          for (const ui::Label& l : s.lblvaluenew) EXPECT_EQ(l.Caption().find("lit"), std::string::npos);
        }
      }
      Png(s, "changeunit_" + code);
    }
  });
}

// The two boxes key by key: digits and the comma (not the point) go in at the end of the text,
// Backspace where the caret stands; a key for a full box 1 is lost and the input goes to the end
// of box 2; a pad key goes on from box 1 only when it fills it (one for a full box is lost), and
// the pad's erase key empties the current box.
TEST_F(MeasureTest, ConversionBoxesKeyByKey) {
  Play<frmchangeUnit>("FCU2101", [&](frmchangeUnit& s) {
    Give(s, TonnesAndKilograms);  // boxes of 2 and 4 characters
    ui::TextBox &first = s.txtKetQua, &second = s.Txtketqua2;
    ASSERT_EQ(first.MaxLength(), 2);
    ASSERT_EQ(second.MaxLength(), 4);
    second.SetFocus();
    Type("3.5");
    second.SetSelStart(0);
    Type(",");
    EXPECT_EQ(second.Text(), "35,") << "the point is swallowed, a key goes in at the end";
    second.SetSelStart(1);
    Type("\b");
    EXPECT_EQ(second.Text(), "5,");
    first.SetFocus();
    Type("124");
    EXPECT_EQ(first.Text(), "12");
    EXPECT_TRUE(second.HasFocus());
    EXPECT_EQ(second.SelStart(), 2) << "the hand-over puts the caret at the end";

    Press(s, kReset);
    Pad(s, {"2"});
    EXPECT_TRUE(first.HasFocus());
    Pad(s, {","});
    EXPECT_TRUE(second.HasFocus()) << "the pad key that fills box 1 goes on";
    first.SetFocus();
    Pad(s, {"7"});
    EXPECT_EQ(first.Text(), "2,");
    EXPECT_TRUE(first.HasFocus()) << "a pad key for a full box is lost";
    EXPECT_EQ(first.SelStart(), 2);
    Pad(s, {"thua"});
    EXPECT_EQ(first.Text(), "");
    EXPECT_TRUE(first.HasFocus());
  });
}

}  // namespace
}  // namespace ard::measuretest
