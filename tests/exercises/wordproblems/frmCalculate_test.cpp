// The pocket-calculator screen played as a pupil: opened from each of its activities, a right
// answer scores at the first check, a wrong one shows the calculator's answer under the box, the
// hint fills the box for its point, the key guide scores only what was answered, the question
// after the set number of problems closes the screen and hands the activity back; the box takes
// the keys and pad keys its rules allow; the pages' answers are the calculator's.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "exercises/wordproblems/CalculatorPage.h"
#include "exercises/wordproblems/StatisticsScreens.h"
#include "exercises/wordproblems/frmCalculate.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "state/DispatchState.h"
#include "tests/exercises/wordproblems/wordproblems_support.h"

namespace ard::wordtest {
namespace {

using Screen = frmCalculate;

std::string Comma(const std::string& s) { return text::Replace(s, ".", ","); }

class CalculateTest : public WordTest {
 protected:
  void SetUp() override {
    StartScreens(61, &RegisterStatisticsScreens, {"frmInputData2"});
    gSettings.GiftDisplay = false;
    gActivity.ExerciseMode = 1;
    // The bar stays whole after a check, so that a second check and the hint can be pressed.
    gFrame.LockButtonsAfterCheck = false;
  }
};

// Many problems of both activities, drawn one after another by Continue: the sentence and the
// box stay inside the panel, the box holds the whole answer and the typed answer is right.
TEST_F(CalculateTest, EveryDrawnPageFitsAndCanBeAnswered) {
  gSettings.ProblemsBeforeAsk = 1000;
  for (const char* code : {"C5102", "C5103"}) {
    PlayCode<Screen>(code, [&](Screen& s) {
      for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(s.lblso[0].Caption());
        const ui::Label& line = s.lblso[0];
        EXPECT_LE(std::max(line.Left() + line.Width(), s.txtkq.Left() + s.txtkq.Width()), s.PicLessCalcu.Width());
        EXPECT_GE(ui::FontPixelSize(line.Font()), 14) << "a long sentence is written smaller, yet readable";
        EXPECT_LE(s.txtkq.Top() + s.txtkq.Height(), s.PicLessCalcu.Height());
        EXPECT_GE(s.txtkq.Left(), 0);
        EXPECT_GE(s.txtkq.Width(), ui::TextWidthTwips(s.txtkq.Font(), s.ExpectedText()) + 60);
        driver.Type(s.txtkq, Comma(s.ExpectedText()));
        EXPECT_EQ(Comma(s.txtkq.Text()), Comma(s.ExpectedText()));
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
        Press(s, kContinue);
      }
    });
  }
}

// The calculator's own reading of a page: the operands and the result worked out here from the
// record, not from the screen's texts.
double Value(int32_t m, int places) { return m / std::pow(10.0, places); }

TEST_F(CalculateTest, OperationsAndPercentagesPlayedFromTheirActivities) {
  for (const char* code : {"C5102", "C5103"}) {
    SCOPED_TRACE(code);
    gScore = {};
    gScore.PointsPerRight = 5;
    gScore.HintPenalty = 1;
    PlayCode<Screen>(code, [&](Screen& s) {
      EXPECT_EQ(s.Page().page, code == std::string("C5102") ? 1 : 2);
      EXPECT_TRUE(s.txtkq.Visible());
      EXPECT_TRUE(s.swfdayso.Visible());
      driver.Type(s.txtkq, Comma(s.ExpectedText()));
      Png(s, std::string("calculate_") + code);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight) << s.ExpectedText();
      EXPECT_EQ(gScore.Score, 5);
      Press(s, kCheck);
      EXPECT_EQ(gScore.Score, 5) << "only the first check scores";
      ContinueUntilTheQuestion(s);
    });
  }
}

TEST_F(CalculateTest, WrongAnswerShowsTheCalculatorsAnswerAndTheHintCosts) {
  gScore.PointsPerRight = 5;
  gScore.HintPenalty = 1;
  gSettings.ShowSolutionFlag = false;
  PlayCode<Screen>("C5102", [&](Screen& s) {
    driver.Type(s.txtkq, "9");
    if (s.ExpectedText() == "9") driver.Type(s.txtkq, "8");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblDA.Visible()) << "whatever the solution setting says";
    EXPECT_EQ(s.lblDA.Caption(), s.ExpectedText());
    EXPECT_TRUE(s.imgWR.Visible());
    Png(s, "calculate_wrong");
    gScore.Score = 3;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 2);
    EXPECT_EQ(s.txtkq.Text(), s.ExpectedText());
    Press(s, kReset);
    EXPECT_TRUE(s.txtkq.Text().empty());
    EXPECT_FALSE(s.lblDA.Visible());
  });
}

TEST_F(CalculateTest, KeyGuideScoresNothingWithoutAnAnswer) {
  gScore.PointsPerRight = 5;
  PlayCode<Screen>("C5101", [&](Screen& s) {
    EXPECT_EQ(s.Page().page, 0);
    EXPECT_FALSE(s.txtkq.Visible());
    EXPECT_FALSE(s.swfdayso.Visible());
    for (ui::Label& line : s.LblGuid) EXPECT_TRUE(line.Visible());
    for (ui::PictureBox& key : s.ImgBtnHelp) EXPECT_TRUE(key.Visible());
    Png(s, "calculate_guide");
    Press(s, kCheck);
    EXPECT_FALSE(s.imgWR.Visible()) << "Check on the key guide does nothing";
    Press(s, kContinue);
    Press(s, kContinue);
    EXPECT_EQ(gScore.Score, 0) << "Continue scores only an answer";
    EXPECT_EQ(s.Page().page, 0);
  });
}

// The guide tells the keys of the calculator beside it and no other: every key it shows is one the
// calculator has (which writes its keys "x" and "-" as "×" and "−"), and no line speaks of keys
// to switch it on or off, which it has not.
TEST_F(CalculateTest, KeyGuideShowsTheCalculatorsOwnKeys) {
  PlayCode<Screen>("C5101", [&](Screen& s) {
    const std::vector<std::string> faces = Screen::GuideKeyFaces();
    ASSERT_EQ(static_cast<int>(faces.size()), s.ImgBtnHelp.Count());
    for (const std::string& face : faces) {
      const std::string key = face == "×" ? "x" : face == "−" ? "-" : face;
      EXPECT_TRUE(s.swfCalcu.FindHotSpot(key).has_value()) << face;
    }
    for (const char* key : {"0", "9", "+", "-", "x", ":", ",", "=", "C"})
      EXPECT_TRUE(s.swfCalcu.FindHotSpot(key).has_value()) << key;
    for (const ui::ControlArray<ui::Label>* words : {&s.LblGuid, &s.LblGuidRest})
      for (const ui::Label& line : *words) {
        EXPECT_EQ(line.Caption().find("bật"), std::string::npos) << line.Caption();
        EXPECT_EQ(line.Caption().find("tắt"), std::string::npos) << line.Caption();
        EXPECT_LE(line.Left() + line.Width(), s.PicLessCalcu.Width()) << line.Caption();
      }
    // Each key picture stands inside the panel, over no other.
    for (ui::PictureBox& a : s.ImgBtnHelp) {
      EXPECT_LE(a.Left() + a.Width(), s.PicLessCalcu.Width());
      EXPECT_LE(a.Top() + a.Height(), s.PicLessCalcu.Height());
      for (ui::PictureBox& b : s.ImgBtnHelp)
        if (&a != &b) {
          EXPECT_FALSE(a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
                       a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height())
              << a.Index() << " meets " << b.Index();
        }
    }
  });
}

// The keys the box takes: digits, "." and ","; Backspace; nothing past the expected length; pad
// keys likewise, and the pad's clear key empties the box.
TEST_F(CalculateTest, BoxTakesDigitsAndSignsUpToTheAnswersLength) {
  PlayCode<Screen>("C5103", [&](Screen& s) {
    const size_t length = s.ExpectedText().size();
    driver.Type(s.txtkq, "a-1.,");
    EXPECT_EQ(s.txtkq.Text(), std::string("1.,").substr(0, length));
    driver.Type(s.txtkq, std::string(12, '7'));
    EXPECT_EQ(s.txtkq.Text().size(), length);
    EXPECT_EQ(s.txtkq.ForeColor(), 0x00FFFFu) << "typed text turns yellow";
    PadKey(s, "thua");
    EXPECT_TRUE(s.txtkq.Text().empty());
    for (int i = 0; i < 12; ++i) PadKey(s, "5");
    EXPECT_EQ(s.txtkq.Text(), std::string(length, '5'));
    s.txtkq.SetFocus();
    driver.Key(ui::VK_BACK);
    EXPECT_EQ(s.txtkq.Text().size(), length - 1);
  });
}

// Each key and pad key of the answer box of four characters, from white text: digits, "." and ","
// go in as typed and turn the text yellow, other keys are dropped, a full box is left to its limit
// (with its colour), the pad appends while there is room and its erase key empties the box.
TEST_F(CalculateTest, BoxKeysTable) {
  constexpr uint32_t kWhite = 0xFFFFFF, kYellow = 0x00FFFF;
  const BoxKeyCase cases[] = {
      {"digits and both marks as typed", "", 0, false, "1.,", "1.,", kYellow},
      {"a key goes in at the caret", "12", 1, false, "5", "152", kYellow},
      {"a letter is dropped", "1", 1, false, "a", "1", kWhite},
      {"a minus is dropped", "1", 1, false, "-", "1", kWhite},
      {"a key into the full box is lost", "1234", 4, false, "5", "1234", kWhite},
      {"a pad digit is appended", "12", 0, true, "5", "125", kYellow},
      {"the pad's comma", "12", 2, true, ",", "12,", kYellow},
      {"a pad key into the full box is lost", "1234", 4, true, "5", "1234", kWhite},
      {"the erase key empties the box", "12", 2, true, "thua", "", kWhite},
  };
  PlayCode<Screen>("C5103", [&](Screen& s) {
    s.txtkq.SetMaxLength(4);
    for (const BoxKeyCase& c : cases) {
      SCOPED_TRACE(c.what);
      PressBoxKey(s, s.txtkq, c, kWhite);
    }
    // A selection in the full box is replaced by a key, the colour kept.
    s.txtkq.SetText("1234");
    s.txtkq.SetSelStart(1);
    s.txtkq.SetSelLength(2);
    driver.TypeHere("9");
    EXPECT_EQ(s.txtkq.Text(), "194");
    EXPECT_EQ(s.txtkq.ForeColor(), kWhite);
    // Keys are taken while the feedback shows.
    s.txtkq.SetText("1");
    Press(s, kCheck);
    ASSERT_TRUE(s.imgWR.Visible() || s.swfWR.Visible());
    s.txtkq.SetFocus();
    s.txtkq.SetSelStart(1);
    driver.TypeHere("2");
    EXPECT_EQ(s.txtkq.Text(), "12");
  });
}

TEST_F(CalculateTest, TeacherNumbersAreComparedByValue) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "C5103";
  ScreenFixture::Play<Screen>(Screen::kWindowName, [&](Screen& s) {
    // 12,5 % of 40 is 5; the teacher's percentage is not scaled.
    Give(s, [] {
      gProblem.ProblemType = 2;
      gProblem.UnitLevel = 1;
      gProblem.RealValue1 = 12.5;
      gProblem.RealValue2 = 40;
      gProblem.RealValue3 = 5;
    });
    EXPECT_EQ(openedMode, 9);
    EXPECT_EQ(s.LblCauhoi.Caption(), "Tính tỷ số phần trăm của hai số 5 và 40? (Sử dụng máy tính tính toán)");
    EXPECT_EQ(s.ExpectedText(), "12.5");
    EXPECT_GT(s.txtkq.Top(), s.lblso[0].Top()) << "the ratio is typed under its sentence";
    Png(s, "calculate_ratio");
    PadChars(s, "12,5");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight) << "the pad's comma is the calculator's point";
    // 7,5 : 2,5 = 3 from the teacher's operation.
    Give(s, [] {
      gProblem.ProblemType = 1;
      gProblem.Operation = 3;
      gProblem.RealValue1 = 3;
      gProblem.RealValue2 = 7.5;
      gProblem.RealValue3 = 2.5;
    });
    EXPECT_EQ(s.lblso[0].Caption(), "7,5 : 2,5 =");
    Png(s, "calculate_teacher_operation");
    driver.Type(s.txtkq, "3");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // A number left out: a page of random numbers of the chosen kind.
    Give(s, [] { gProblem.ProblemType = 2; });
    EXPECT_EQ(s.Page().page, 2);
    EXPECT_GT(gProblem.RealValue2, 0);
  });
}

// Every page the generators give, worked out here from the drawn record: the answer the screen
// expects is the calculator's, it fits the box, and it is judged as the calculator shows it.
TEST(CalculatorPage, ExpectedAnswersAreTheCalculatorsOverManyDraws) {
  SeedRandom(7);
  for (int round = 0; round < 400; ++round) {
    ProblemRecord r;
    const int page = 1 + round % 2;
    const int kind = calc::DrawNumbers(r, page);
    const calc::CalculatorPage p = calc::Describe(r, page, kind, false);
    ASSERT_FALSE(p.expected.empty());
    ASSERT_TRUE(IsDecimalText(p.expected)) << p.expected;
    double expected = std::strtod(text::Replace(p.expected, ",", ".").c_str(), nullptr);
    double want = 0;
    if (page == 1) {
      const double a = Value(r.Operand1, r.Operand1Decimals), b = Value(r.Operand2, r.Operand2Decimals);
      switch (r.Operation) {
        case 0: want = a + b; break;
        case 1: want = a - b; break;
        case 2: want = a * b; break;
        default: want = a / b; break;
      }
    } else {
      const double pc = r.RealValue1 / std::pow(10.0, r.ResultDecimals);
      want = kind == 1 ? r.RealValue3 / r.RealValue2 * 100 : kind == 2 ? pc * r.RealValue2 / 100 : r.RealValue3 * 100 / pc;
      ASSERT_GE(r.RealValue2, 1);
      ASSERT_LE(r.RealValue2, 1000);
    }
    EXPECT_GE(want, 0);
    EXPECT_NEAR(expected, want, 1e-6 * std::max(1.0, want)) << p.line << " " << p.expected;
    EXPECT_TRUE(calc::IsRightAnswer(p, Comma(p.expected)));
    EXPECT_TRUE(calc::IsRightAnswer(p, p.expected));
  }
}

// The answers the screen expects and how it writes each operation; a sum or difference is taken
// as the calculator shows it ("4") as well as with every decimal place written out ("4,00").
TEST(CalculatorPage, OperationAnswersAreJudgedByTheirValue) {
  struct Case {
    int16_t op;
    int32_t a;
    int16_t pa;
    int32_t b;
    int16_t pb;
    const char* expected;
    const char* line;
    std::vector<const char*> right, wrong;
  };
  const Case cases[] = {
      {0, 125, 2, 275, 2, "4,00", "1,25 + 2,75 =", {"4", "4,0", "4,00", "4.00", " 4,00 "}, {"5", "0,4", "40"}},
      {0, 75029, 1, 63491, 1, "13852,0", "7502,9 + 6349,1 =", {"13852", "13852,0", "13852.0"}, {"13853", "1385,2"}},
      {1, 1, 0, 25, 2, "0,75", "1 - 0,25 =", {"0,75", "0.75"}, {"0,7", "0,25", "1,25"}},
      {2, 5, 1, 4, 1, "0,2", "0,5 x 0,4 =", {"0,2", "0.2"}, {"2", "0,02", "20"}},  // trailing zeros trimmed
      {2, 125, 1, 8, 0, "100", "12,5 x 8 =", {"100", "100,0"}, {"10", "1000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProblemRecord r;
    r.Operation = c.op;
    r.Operand1 = c.a;
    r.Operand1Decimals = c.pa;
    r.Operand2 = c.b;
    r.Operand2Decimals = c.pb;
    const calc::CalculatorPage p = calc::Describe(r, calc::kOperation, 0, false);
    EXPECT_EQ(p.expected, c.expected);
    EXPECT_EQ(p.line, c.line);
    for (const char* typed : c.right) EXPECT_TRUE(calc::IsRightAnswer(p, typed)) << typed;
    for (const char* typed : c.wrong) EXPECT_FALSE(calc::IsRightAnswer(p, typed)) << typed;
    EXPECT_FALSE(calc::IsRightAnswer(p, "")) << "an empty box";
    EXPECT_FALSE(calc::IsRightAnswer(p, "4,0,0")) << "not a number";
  }
}

// The calculator beside the screen, keyed as the pupil keys it: its display after the operands,
// the operation and "=".
class CalculatorKeys {
 public:
  CalculatorKeys(testing::TestDriver& driver, movie::Movie& calculator) : driver_(driver), calculator_(calculator) {}
  void Key(const std::string& face) {
    auto spot = calculator_.FindHotSpot(face);
    ASSERT_TRUE(spot) << "no calculator key " << face;
    driver_.MouseDown(calculator_, ui::kLeftButton, 0, spot->CenterX(), spot->CenterY());
    driver_.MouseUp(calculator_, ui::kLeftButton, 0, spot->CenterX(), spot->CenterY());
  }
  std::string Work(const std::string& first, const char* op, const std::string& second) {
    Key("C");
    for (char k : first) Key(std::string(1, k));
    EXPECT_EQ(calculator_.GetVariable("display"), first);
    Key(op);
    for (char k : second) Key(std::string(1, k));
    EXPECT_EQ(calculator_.GetVariable("display"), second);
    Key("=");
    return calculator_.GetVariable("display");
  }

 private:
  testing::TestDriver& driver_;
  movie::Movie& calculator_;
};

// A scaled whole number as the pupil keys it: the digits with the comma `places` from the right.
std::string Keyed(int64_t m, int places) {
  std::string digits = std::to_string(m);
  if (places <= 0) return digits;
  if (static_cast<int>(digits.size()) <= places) digits.insert(0, static_cast<size_t>(places) + 1 - digits.size(), '0');
  digits.insert(digits.size() - static_cast<size_t>(places), ",");
  return digits;
}

// The value of a number written with a decimal comma.
double CommaValue(const std::string& s) { return std::strtod(text::Replace(s, ",", ".").c_str(), nullptr); }

// Over many drawn operations: the pupil keys the operands into the calculator beside the problem
// and types what its display shows; the display agrees with the sum, difference, product or
// quotient worked out here from the drawn record, and the screen takes it. A display with its
// last digit changed is refused.
TEST_F(CalculateTest, WhatTheCalculatorShowsIsRightForEveryDrawnOperation) {
  gSettings.ProblemsBeforeAsk = 1000;
  int seen[4] = {}, trimmed = 0;
  for (uint32_t seed : {3u, 17u, 29u, 41u, 58u, 73u}) {
    SeedRandom(seed);
    PlayCode<Screen>("C5102", [&](Screen& s) {
      CalculatorKeys calculator(driver, s.swfCalcu);
      for (int round = 0; round < 50; ++round) {
        const ProblemRecord& r = gProblem;
        SCOPED_TRACE(s.lblso[0].Caption());
        ASSERT_EQ(s.Page().page, calc::kOperation);
        const int pa = r.Operand1Decimals, pb = r.Operand2Decimals;
        const std::string first = Keyed(r.Operand1, pa), second = Keyed(r.Operand2, pb);
        const char* faces[] = {"+", "-", "x", ":"};
        ASSERT_GE(r.Operation, 0);
        ASSERT_LE(r.Operation, 3);
        ++seen[r.Operation];
        // The truth in whole units of the last decimal place, where that is exact.
        double truth = 0;
        const int p = std::max(pa, pb);
        const auto scaled = [&](int64_t m, int places) {
          for (int i = places; i < p; ++i) m *= 10;
          return m;
        };
        switch (r.Operation) {
          case 0: truth = static_cast<double>(scaled(r.Operand1, pa) + scaled(r.Operand2, pb)) / std::pow(10.0, p); break;
          case 1: truth = static_cast<double>(scaled(r.Operand1, pa) - scaled(r.Operand2, pb)) / std::pow(10.0, p); break;
          case 2: truth = static_cast<double>(int64_t{r.Operand1} * r.Operand2) / std::pow(10.0, pa + pb); break;
          default: truth = Value(r.Operand1, pa) / Value(r.Operand2, pb); break;
        }
        const std::string shown = calculator.Work(first, faces[r.Operation], second);
        ASSERT_FALSE(shown.empty());
        EXPECT_NEAR(CommaValue(shown), truth, 1e-9 * std::max(1.0, truth)) << first << faces[r.Operation] << second;
        if (shown.size() < s.ExpectedText().size()) ++trimmed;

        driver.Type(s.txtkq, shown);
        EXPECT_EQ(s.txtkq.Text(), shown) << "the box takes the whole display";
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight) << "typed " << shown;
        EXPECT_FALSE(s.lblDA.Visible());

        Press(s, kReset);
        std::string wrong = shown;
        wrong.back() = wrong.back() == '9' ? '8' : static_cast<char>(wrong.back() + 1);
        driver.Type(s.txtkq, wrong);
        Press(s, kCheck);
        EXPECT_FALSE(gScore.LastCheckRight) << "typed " << wrong;
        Press(s, kContinue);
      }
    });
  }
  for (int op = 0; op < 4; ++op) EXPECT_GT(seen[op], 0) << "operation " << op;
  EXPECT_GT(trimmed, 0) << "some display drops the trailing zeros of the written answer";
}

}  // namespace
}  // namespace ard::wordtest
