// The chart reading screen played as a pupil: opened from its activities, a typed or padded
// answer scores at the first check and a wrong one is marked with the answer shown after the box,
// the hint fills the answer for its point, the keys stop at the box's length and while the
// feedback shows; the answer the screen expects is read back here from the drawn chart for every
// record of the chart file; the teacher's values make the problem, a pie's question 3 included.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "dispatch/Random.h"
#include "exercises/wordproblems/CalculatorPage.h"
#include "exercises/wordproblems/ChartProblem.h"
#include "exercises/wordproblems/StatisticsScreens.h"
#include "exercises/wordproblems/WordStories.h"
#include "exercises/wordproblems/frmTQChart.h"
#include "platform/files/Paths.h"
#include "platform/render/Png.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "shell/frame/ScreenLook.h"
#include "state/DispatchState.h"
#include "tests/exercises/wordproblems/wordproblems_support.h"

namespace ard::wordtest {
namespace {

using Screen = frmTQChart;
using charts::CategoryNames;
using wordproblems::WithCommas;

constexpr uint32_t kBlue = 0xFF0000, kMagenta = 0xFF00FF;

class ChartTest : public WordTest {
 protected:
  void SetUp() override {
    StartScreens(41, &RegisterStatisticsScreens, {"frmInputData2"});
    gSettings.GiftDisplay = false;
    gActivity.ExerciseMode = 1;
    gFrame.LockButtonsAfterCheck = false;
  }
  void Shot(const Screen& s, const std::string& name) { Png(s, "chart_" + name, {"Bieudo", "BieudoPie"}); }
  // The teacher's problem: chart kind, question, record of the kind and the values.
  void Teach(Screen& s, int kind, int question, int record, std::vector<double> values) {
    Give(s, [=] {
      gProblem.ProblemType = static_cast<int16_t>(kind);
      gProblem.QuestionKind = static_cast<int16_t>(question);
      gProblem.ProblemOption = static_cast<int16_t>(record);
      gProblem.ChoiceList = {0};
      double total = 0;
      for (double v : values) {
        gProblem.ChoiceList.push_back(v);
        total += v;
      }
      gProblem.ResultMajor = static_cast<int32_t>(total);
    });
  }
};

// What the pupil reads off the chart on the screen: each column's or sector's name and value
// (from the bar's height on the axis, or the sector's sweep of the total), checked against the
// labels written on it.
struct Reading {
  std::vector<std::string> names;
  std::vector<double> values;
};

Reading Read(Screen& s) {
  Reading out;
  const bool bar = s.PicChartBar.Visible();
  EXPECT_NE(bar, s.PicChartPie.Visible()) << "exactly one chart shows";
  ui::Chart& chart = bar ? s.Bieudo : s.BieudoPie;
  double total = 0;
  for (int i = 1; i <= chart.ColumnCount(); ++i) {
    chart.SetColumn(i);
    total += chart.Data();
  }
  for (int i = 1; i <= chart.ColumnCount(); ++i) {
    chart.SetColumn(i);
    out.names.push_back(chart.ColumnLabel());
    if (bar) {
      const ui::Chart::Box b = chart.BarOf(i);
      const double v = std::round(chart.ValueAtY(b.top));
      out.values.push_back(v);
      const ui::Label& value = s.txtLabel3[i - 1];
      EXPECT_EQ(text::Val(value.Caption()), v);
      // The value label stands on its bar, the name under it.
      EXPECT_NEAR(value.Top() + value.Height(), static_cast<float>(chart.Top()) + b.top, 1.5) << i;
      EXPECT_NEAR(s.txtLabel4[i - 1].Left() + s.txtLabel4[i - 1].Width() / 2.0, static_cast<float>(chart.Left()) + b.left + b.width / 2, 1);
      EXPECT_EQ(s.txtLabel4[i - 1].Caption(), chart.ColumnLabel());
    } else {
      const double v = std::round(chart.SectorOf(i).sweep * total / (2 * std::numbers::pi));
      out.values.push_back(v);
      EXPECT_EQ(s.txtLabel[i - 1].Caption(), charts::ShareText(100 * v / total));
    }
    EXPECT_EQ((bar ? s.LbLegent : s.LbLegentPie)[i - 1].Caption().rfind(chart.ColumnLabel(), 0), 0u);
  }
  return out;
}

// The answer to the question shown, from what was read: the record gives the question's wording.
double Worked(const Screen& s, const Reading& r) {
  const ChartRecord& record = s.ChartRecords().at(static_cast<size_t>(gProblem.ProblemOption));
  const std::vector<std::string> names = CategoryNames(record);
  EXPECT_EQ(names.size(), r.names.size());
  const std::string shown = s.LblQuestion[1].Caption();
  const auto with = [](std::string q, const std::string& a, const std::string& b) {
    return WithCommas(text::Replace(text::Replace(q, "<index2>", b), "<index1>", a));
  };
  double sum = 0;
  for (double v : r.values) sum += v;
  if (shown == WithCommas(record.Question3)) return sum;
  for (size_t i = 0; i < names.size(); ++i) {
    if (shown == with(record.Question1, names[i], "")) return r.values[i];
    for (size_t j = 0; j < names.size(); ++j)
      if (j != i && shown == with(record.Question2, names[i], names[j])) return r.values[i] + r.values[j];
  }
  ADD_FAILURE() << "no question of the record reads " << shown;
  return -1;
}

std::string Expected(const Screen& s) { return s.ExpectedAnswers.at(0); }

TEST_F(ChartTest, PlayedFromTheActivityRightWrongHintResetAndNo) {
  gScore.PointsPerRight = 5;
  gSettings.ShowSolutionFlag = true;
  PlayCode<Screen>("C4101", [&](Screen& s) {
    EXPECT_EQ(gProblem.QuestionKind, 1);
    EXPECT_TRUE(s.txtanser.HasFocus());
    EXPECT_EQ(Worked(s, Read(s)), s.ExpectedAnswer());
    // Right at the first check, by the pad.
    PadChars(s, Expected(s));
    EXPECT_EQ(s.txtanser.Text(), Expected(s));
    EXPECT_EQ(s.txtanser.ForeColor(), 0xFF00FFu);
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_FALSE(s.swfdayso.Visible());
    driver.Type(s, "txtanser", "9");  // the pad is hidden: keys do nothing
    EXPECT_EQ(s.txtanser.Text(), Expected(s));
    Shot(s, "right");

    // Wrong: marked, the answer shown after the box, no points.
    Press(s, kContinue);
    EXPECT_EQ(s.txtanser.Text(), "");
    EXPECT_EQ(gDispatch.CurrentSubCode, "C4101");
    driver.Type(s, "txtanser", "0" + Expected(s));  // a leading zero is not the number
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.LblAnser.Visible());
    EXPECT_EQ(s.LblAnser.Caption(), Expected(s));
    Shot(s, "wrong");
    Press(s, kReset);
    EXPECT_EQ(s.txtanser.Text(), "");
    EXPECT_FALSE(s.LblAnser.Visible());
    EXPECT_TRUE(s.swfdayso.Visible());
    driver.Type(s, "txtanser", Expected(s) + ",0");  // a decimal comma is not a whole answer
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);

    // The hint writes the answer for its point; an empty box makes Check do nothing.
    Press(s, kContinue);
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_TRUE(s.txtanser.HasFocus());
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 4);
    EXPECT_EQ(s.txtanser.Text(), Expected(s));
    EXPECT_EQ(s.txtanser.ForeColor(), ReadableOn(33023u, 0xFFFFFF));  // orange, in a shade that reads on white

    // Seven characters at most, digits, ":" and "," only.
    Press(s, kContinue);
    driver.Type(s, "txtanser", "12a3-4,5678");
    EXPECT_EQ(s.txtanser.Text(), "1234,56");
    ContinueUntilTheQuestion(s);
  });
}

// The key filter takes ":" but no point (it is no comma); the pad stops at a full box and leaves
// its text, its colour and the caret as they are.
TEST_F(ChartTest, APointIsRefusedAndAFullBoxTakesNoPadKey) {
  PlayCode<Screen>("C4101", [&](Screen& s) {
    driver.Type(s, "txtanser", "1.2:3");
    EXPECT_EQ(s.txtanser.Text(), "12:3");
    EXPECT_EQ(s.txtanser.ForeColor(), kMagenta);
    Press(s, kReset);
    s.txtanser.SetText("1234567");
    s.txtanser.SetForeColor(33023);
    s.txtanser.SetSelStart(2);
    PadChars(s, "8");
    EXPECT_EQ(s.txtanser.Text(), "1234567");
    EXPECT_EQ(s.txtanser.ForeColor(), 33023u);
    EXPECT_EQ(s.txtanser.SelStart(), 2);
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(ChartTest, TheAnswerExpectedIsTheOneReadOffEveryRecordsChart) {
  gSettings.ProblemsBeforeAsk = 10000;
  std::vector<ChartRecord> file;
  ReadRecords10(files::AppPath() + std::string(templates::kCharts), file);
  for (const char* code : {"C4101", "C4102", "C4103", "C5201", "C5202", "C5203"}) {
    std::map<int, std::set<int>> seen;  // chart kind -> records shown
    PlayCode<Screen>(code, [&](Screen& s) {
      for (int round = 0; round < 240; ++round) {
        const Reading r = Read(s);
        EXPECT_EQ(Worked(s, r), s.ExpectedAnswer()) << code << " " << s.LblQuestion[1].Caption();
        EXPECT_EQ(Expected(s), calc::CommaNumber(s.ExpectedAnswer()));
        EXPECT_LE(Expected(s).size(), 7u) << "the answer fits its box";
        for (double v : r.values) EXPECT_GE(v, 1);
        if (gProblem.ProblemType == 1) {
          EXPECT_EQ(s.Bieudo.AxisMaximum(), charts::RoundUpMaxData(*std::max_element(r.values.begin(), r.values.end())));
        }
        EXPECT_FALSE(gProblem.ProblemType == 2 && gProblem.QuestionKind == 3);
        seen[gProblem.ProblemType].insert(gProblem.ProblemOption);
        Press(s, kContinue);
      }
    });
    // Every record of each kind the code draws was on the screen.
    for (const auto& [kind, shown] : seen) {
      size_t records = 0;
      for (const ChartRecord& r : file) records += r.Kind == kind;
      EXPECT_EQ(shown.size(), records) << code << " kind " << kind;
    }
    EXPECT_EQ(seen.count(1), std::string(code).rfind("C52", 0) == 0 ? 0u : 1u) << code;
  }
}

// The words stand on a ground of their own, so that no cloud or hill of the background runs
// through them, and the answer shown after a wrong check stands after the unit, level with the
// box, above the button bar's plate (486 of the background's 600 pixels down), beside the
// feedback: with questions of one line and of two.
TEST_F(ChartTest, WordsAndSolutionStandClearOfTheBackgroundAndTheBar) {
  constexpr int kBarPlateTop = 7290;
  gSettings.ShowSolutionFlag = true;
  gSettings.ProblemsBeforeAsk = 1000;
  std::set<int> questionHeights;
  for (const char* code : {"C4101", "C4102", "C4103", "C5201", "C5202", "C5203"}) {
    PlayCode<Screen>(code, [&](Screen& s) {
      for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(std::string(code) + " " + s.LblQuestion[1].Caption());
        driver.Type(s, "txtanser", "0" + Expected(s));
        Press(s, kCheck);
        ASSERT_TRUE(s.LblAnser.Visible());
        for (const ui::Label& l : s.LblQuestion) {
          EXPECT_TRUE(l.Visible());
          EXPECT_EQ(l.BackStyle(), 1) << l.Index();
        }
        const ui::Label& unit = s.LblQuestion[3];
        const ui::Label& a = s.LblAnser;
        EXPECT_GT(a.Left(), unit.Left() + unit.Width());
        EXPECT_NEAR(a.Top() + a.Height() / 2.0, s.txtanser.Top() + s.txtanser.Height() / 2.0, 1);
        EXPECT_LE(a.Top() + a.Height(), kBarPlateTop);
        EXPECT_LE(a.Left() + a.Width(), s.swfWR.Left());
        questionHeights.insert(s.LblQuestion[1].Height());
        for (const ui::Control* c : s.AllControls())
          if (c != &a && c->IsShown() && !c->IsContainer()) {
            const bool meets = c->ScreenLeft() < a.ScreenLeft() + a.Width() && a.ScreenLeft() < c->ScreenLeft() + c->Width() &&
                               c->ScreenTop() < a.ScreenTop() + a.Height() && a.ScreenTop() < c->ScreenTop() + c->Height();
            EXPECT_FALSE(meets) << "the answer covers " << c->Name() << "(" << c->Index() << ")";
          }
        Press(s, kContinue);
      }
    });
  }
  EXPECT_EQ(questionHeights, (std::set<int>{330, 590})) << "questions of one line and of two were seen";
}

TEST_F(ChartTest, MixedActivityDrawsItsCodeForEveryProblem) {
  SetDispatchRandomSource([](int low, int high) { return static_cast<int>(RandomNumber(low, high)); });
  gSettings.ProblemsBeforeAsk = 100;
  std::set<std::string> codes;
  PlayCode<Screen>("C4104", [&](Screen& s) {
    EXPECT_EQ(gDispatch.CurrentAction, "C4104");
    for (int round = 0; round < 12; ++round) {
      codes.insert(gDispatch.CurrentSubCode);
      Press(s, kContinue);
      if (!s.Loaded()) break;
    }
  });
  SetDispatchRandomSource(nullptr);
  EXPECT_GE(codes.size(), 2u);
  for (const std::string& c : codes) EXPECT_TRUE(c == "C4101" || c == "C4102" || c == "C4103") << c;
}

TEST_F(ChartTest, TeacherValuesMakeTheChartAndLayouts) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "C4101";
  Play<Screen>([&](Screen& s) {
    // Three columns: the fourth and fifth names, values and legend rows hidden.
    Teach(s, 1, 1, 1, {30, 45, 12});
    EXPECT_TRUE(s.PicChartBar.Visible());
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(s.txtLabel4[i].Visible(), i < 3) << i;
      EXPECT_EQ(s.txtLabel3[i].Visible(), i < 3) << i;
      EXPECT_EQ(s.LbLegent[i].Visible(), i < 3) << i;
      EXPECT_EQ(s.Lbllegent[i].Visible(), i < 3) << i;
    }
    EXPECT_EQ(Read(s).values, (std::vector<double>{30, 45, 12}));
    EXPECT_EQ(s.Bieudo.AxisMaximum(), 45);
    Shot(s, "bar3");
    // Four columns from 1200, 1330 apart, each value a quarter into its name.
    Teach(s, 1, 2, 2, {12, 30, 25, 8});
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(s.txtLabel4[i].Left(), 1200 + 1330 * i) << i;
      EXPECT_EQ(s.txtLabel3[i].Left(), s.txtLabel4[i].Left() + s.txtLabel4[i].Width() / 4) << i;
    }
    EXPECT_FALSE(s.txtLabel4[4].Visible());
    EXPECT_EQ(Worked(s, Read(s)), s.ExpectedAnswer());
    Shot(s, "bar4");
    // Five columns at their lefts.
    Teach(s, 1, 3, 3, {120, 95, 40, 88, 101});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.txtLabel4[i].Left(), 840 + 1200 * i) << i;
    EXPECT_EQ(s.ExpectedAnswer(), 444);
    EXPECT_EQ(s.Bieudo.AxisMaximum(), 165);
    Shot(s, "bar5");

    // A pie of three, its third slice blue too.
    Teach(s, 2, 1, 2, {100, 250, 150});
    EXPECT_EQ(s.BieudoPie.ColumnColor(3), kBlue);
    EXPECT_EQ(s.txtLabel[1].Caption(), "50%");
    EXPECT_FALSE(s.txtLabel[3].Visible());
    Shot(s, "pie3");
    // A pie of four: the third slice blue; the shares written round it and in the legend.
    Teach(s, 2, 2, 1, {400, 200, 300, 100});
    EXPECT_TRUE(s.PicChartPie.Visible());
    EXPECT_EQ(s.BieudoPie.ColumnColor(3), kBlue);
    EXPECT_EQ(s.txtLabel[2].ForeColor(), kBlue);
    EXPECT_EQ(s.txtLabel[0].Caption(), "40%");
    EXPECT_EQ(s.LbLegentPie[3].Caption(), "Múa (10%)");
    EXPECT_FALSE(s.LbLegentPie[4].Visible());
    EXPECT_NE(s.LblQuestion[0].Caption().find("1000"), std::string::npos);
    Shot(s, "pie4");
    // A pie of five: the third magenta, the fifth blue.
    Teach(s, 2, 1, 3, {16, 8, 10, 4, 2});
    EXPECT_EQ(s.BieudoPie.ColumnColor(3), kMagenta);
    EXPECT_EQ(s.BieudoPie.ColumnColor(5), kBlue);
    EXPECT_EQ(s.LbllegentPie[2].BackColor(), kMagenta);
    EXPECT_EQ(s.txtLabel[2].ForeColor(), ReadableOn(kMagenta, 0xFFFFFF));  // its slice's, readable on white
    EXPECT_EQ(s.txtLabel[4].Caption(), "5%");
    Shot(s, "pie5");

    // A pie with question 3 asks for its total in the record's own words, through the button.
    GiveByDataButton(s, [] {
      gProblem.ProblemType = 2;
      gProblem.QuestionKind = 3;
      gProblem.ProblemOption = 2;
      gProblem.ChoiceList = {0, 50, 30, 20};
      gProblem.ResultMajor = 100;
    });
    EXPECT_EQ(openedMode, 4);
    const ChartRecord& r = s.ChartRecords().at(2);
    EXPECT_EQ(s.LblQuestion[1].Caption(), WithCommas(r.Question3));
    EXPECT_EQ(s.ExpectedAnswer(), 100);
    driver.Type(s, "txtanser", "100");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  }, 3);
}

}  // namespace
}  // namespace ard::wordtest
