// The polyline screen: the drawing fits its area with segments proportional to the lengths for
// every generated line and for a teacher's lengths of 1 or of 999; terms in any order, each
// length used once; the screen played from its codes in both kinds, the total worked out from the
// sentence's lengths and one without a segment refused, with the hint, Reset and a teacher's line
// after a longer one; a full box handing the input on along the sum, never to the answer.
#include <cmath>
#include <numeric>
#include <string>

#include "exercises/geometry/MeasuredFigureScreens.h"
#include "tests/support/WordGaps.h"
#include "exercises/geometry/Polyline.h"
#include "exercises/geometry/frmGeomLines.h"
#include "problems/geometry/GeometryScreens.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "tests/exercises/geometry/board_support.h"
#include "tests/support/SentenceMeasures.h"
#include "tests/exercises/measure/measure_support.h"

namespace ard::measuretest {
namespace {

using namespace geometry;

TEST(Polyline, FitsItsAreaProportionalToTheLengths) {
  constexpr int W = 3825, H = 3825;
  std::vector<std::vector<int>> lines;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SeedRandom(seed);
    const int n = 2 + static_cast<int>(seed % 4);
    RandomGeomLines1(static_cast<int16_t>(n));
    lines.emplace_back(gProblem.LengthList.begin() + 1, gProblem.LengthList.begin() + 1 + n);
  }
  lines.push_back({1, 1});
  lines.push_back({1, 1, 1, 1, 1});
  lines.push_back({1, 999});
  lines.push_back({999, 1, 999, 1, 999});
  for (const auto& lengths : lines)
    for (bool staircase : {false, true}) {
      const PolylineFigure f = PlacePolyline(lengths, staircase, W, H, staircase ? 700 : 0);
      ASSERT_GT(f.scale, 0);
      for (size_t i = 1; i < f.x.size(); ++i) {
        EXPECT_TRUE(f.x[i] >= 0 && f.x[i] <= W - 100 && f.y[i] >= 50 && f.y[i] <= H - 100)
            << "vertex " << i << " of " << lengths.size() << " at " << f.x[i] << "," << f.y[i];
        const double drawn = std::hypot(f.x[i] - f.x[i - 1], f.y[i] - f.y[i - 1]);
        EXPECT_NEAR(drawn, lengths[i - 1] * f.scale, 15) << "segment " << i;
      }
    }
}

TEST(Polyline, TermsInAnyOrderEachLengthOnce) {
  const std::vector<int> l = {21, 15, 7};
  struct Case {
    PolylineTexts typed;
    std::array<bool, kPolylineBoxes> wrong;
  } cases[] = {
      {{"21", "15", "7", "43", "", "", "43"}, {}},
      {{"7", "21", "15", "43", "", "", "43"}, {}},
      {{"21", "21", "7", "43", "", "", "43"}, {false, true, false, false, false, false, false}},
      {{"07", "21", "15", "43", "", "", "43"}, {true, false, false, false, false, false, false}},
      {{"43", "15", "7", "43", "", "", "43"}, {true, false, false, false, false, false, false}},
      {{"21", "15", "7", "42", "", "", "4"}, {false, false, false, true, false, false, true}},
  };
  for (const Case& c : cases) {
    const PolylineVerdict v = JudgePolyline(l, true, c.typed);
    EXPECT_EQ(v.wrong, c.wrong) << c.typed[0] << " " << c.typed[1] << " " << c.typed[2];
  }
  EXPECT_EQ(JudgePolyline(l, true, {"21", "21", "7", "43", "", "", "43"}).left, std::vector<int>{15});
  EXPECT_TRUE(JudgePolyline({5, 5}, true, {"5", "5", "10", "", "", "", "10"}).right) << "a length twice";
  EXPECT_TRUE(JudgePolyline(l, false, {"", "", "", "", "", "", "43"}).right) << "answer only: box 6";
  EXPECT_EQ(HintLength(l, {"21", "", "", "", "", "", ""}), 15);
  EXPECT_EQ(HintLength(l, {"21", "15", "7", "", "", "", ""}), -1);
}

class GeomLinesTest : public MeasureTest {
 protected:
  void SetUp() override {
    MeasureTest::SetUp();
    StartScreens(41, &RegisterMeasuredFigureScreens, {"frmInputDiemDt"});
    gSettings.GiftDisplay = false;
    gSettings.ProblemsBeforeAsk = 50;
  }
  // Types the sum of the lengths the sentence lists, its terms backwards (any order is right),
  // and the total worked out here; with `wrong` a total without the last segment.
  void TypeLine(frmGeomLines& s, bool wrong = false) {
    const std::vector<Exact> lengths = NumbersIn(s.lblcauhoi[1].Caption());
    const int n = static_cast<int>(lengths.size());
    ASSERT_TRUE(n >= 2 && n <= 5) << s.lblcauhoi[1].Caption();
    Exact total;
    for (int i = 0; i < n - (wrong ? 1 : 0); ++i) total = total + lengths[static_cast<size_t>(i)];
    if (s.Full()) {
      for (int i = n - 1; i >= 0; --i) driver.Type(s.TxtNum[n - 1 - i], Written(lengths[static_cast<size_t>(i)]));
      driver.Type(s.TxtNum[n], Written(total));
    }
    driver.Type(s.TxtNum[6], Written(total));
  }
  static std::vector<const ui::Control*> Board(const frmGeomLines& s) {
    std::vector<const ui::Control*> c = {&s.lblcauhoi[0], &s.lblcauhoi[1], &s.lblcauhoi[2], &s.lblcauhoi[3],
                                         &s.LblQuestion, &s.Picnen, &s.swfdayso};
    for (int i = 1; i <= 5; ++i) c.push_back(&s.lbNot[i]);
    for (int i = 0; i < kPolylineBoxes; ++i) {
      c.push_back(&s.TxtNum[i]);
      c.push_back(&s.lbldau[i]);
    }
    return c;
  }
};

TEST_F(GeomLinesTest, EachCodeAnsweredInBothKinds) {
  struct Case {
    const char* code;
    int count;  // 0: any of 2 to 5
  } cases[] = {{"Line2201", 3}, {"Line2202", 4}, {"Line2203", 5}, {"Line2204", 0}, {"G3102", 0}};
  bool pictured[2] = {false, false};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PlayCode<frmGeomLines>(c.code, [&](frmGeomLines& s) {
      for (int n = 0; n < 6; ++n) {
        if (n > 0) Press(s, kContinue);
        ASSERT_TRUE(s.Loaded());
        const int count = static_cast<int>(s.Lengths().size());
        if (c.count) {
          EXPECT_EQ(count, c.count);
        }
        EXPECT_TRUE(count >= 2 && count <= 5);
        EXPECT_TRUE(s.TxtNum[s.Full() ? 0 : 6].HasFocus());
        EXPECT_EQ(FirstOverlap(Board(s)), "");
        EXPECT_EQ(BoardCoversTheFrame(s, s.Pic), "");
        if (!pictured[s.Full()]) {
          pictured[s.Full()] = true;
          Png(s, s.Full() ? "geom_lines_full" : "geom_lines_answer");
        }
        const int score = gScore.Score;
        TypeLine(s);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight) << s.lblcauhoi[1].Caption();
        EXPECT_EQ(gScore.Score, score + gScore.PointsPerRight);
      }
      // A total that leaves a segment out is refused.
      Press(s, kContinue);
      const int score = gScore.Score;
      TypeLine(s, true);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight) << s.lblcauhoi[1].Caption();
      EXPECT_EQ(gScore.Score, score);
      EXPECT_EQ(s.TxtNum[6].ForeColor(), 12632256u);
      // The worked numbers and the feedback cover nothing of the line.
      ExpectFeedbackSeen(s);
      std::vector<const ui::Control*> shown = Board(s);
      for (const ui::Label& l : s.lblda) shown.push_back(&l);
      shown.insert(shown.end(), {&s.swfWR, &s.imgWR});
      EXPECT_EQ(FirstOverlap(shown), "");
      EXPECT_EQ(BoardCoversTheFrame(s, s.Pic), "");
      Png(s, s.Full() ? "geom_lines_full_wrong" : "geom_lines_answer_wrong");
      PngLarge(s, s.Full() ? "geom_lines_full_wrong_180" : "geom_lines_answer_wrong_180");
    });
  }
}

TEST_F(GeomLinesTest, WrongHintResetAndTeacherLines) {
  gSettings.ShowSolutionFlag = true;
  gFrame.LockButtonsAfterCheck = false;
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmGeomLines>("Line2203", [&](frmGeomLines& s) {
    // A teacher's three lengths after five: nothing of the longer line is left.
    Give(s, [] {
      gProblem.ProblemOption = 3;
      gProblem.ProblemType = 1;
      gProblem.QuestionKind = 0;
      gProblem.UnitLevel = 3;
      gProblem.LengthList[1] = 21;
      gProblem.LengthList[2] = 15;
      gProblem.LengthList[3] = 7;
      gProblem.LengthList[4] = 900;
    });
    EXPECT_EQ(openedMode, 17);
    EXPECT_EQ(s.lblcauhoi[1].Caption(), "Tính độ dài đường gấp khúc với các đoạn có độ dài là: 21 cm, 15 cm, 7 cm?");
    EXPECT_EQ(s.lbNot[1].Caption(), "a: 21 cm");
    EXPECT_EQ(s.Line1.UBound(), 3);
    EXPECT_TRUE(s.TxtNum[0].HasFocus());
    driver.Type(s.TxtNum[0], "21");
    driver.Type(s.TxtNum[1], "21");
    driver.Type(s.TxtNum[2], "7");
    driver.Type(s.TxtNum[3], "43");
    driver.Type(s.TxtNum[6], "43");
    Png(s, "geom_lines_teacher");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.TxtNum[1].ForeColor(), 12632256u);
    EXPECT_TRUE(s.lblda[1].Visible());
    EXPECT_EQ(s.lblda[1].Caption(), "15");
    for (const ui::Label& l : s.lblda)
      if (l.Visible()) {
        EXPECT_EQ(screentest::TooClose(s, l), std::vector<std::string>{}) << l.Caption();
      }
    EXPECT_FALSE(s.lblda[0].Visible());
    Press(s, kReset);
    EXPECT_TRUE(s.TxtNum[1].Text().empty());
    EXPECT_FALSE(s.lblda[1].Visible());
    // The hint writes a length no box holds, then goes on.
    driver.Type(s.TxtNum[0], "15");
    s.CurrentBox = 1;
    Press(s, kHint);
    EXPECT_EQ(s.TxtNum[1].Text(), "21");
    EXPECT_EQ(s.CurrentBox, 2);
    s.CurrentBox = 3;
    Press(s, kHint);
    EXPECT_EQ(s.TxtNum[3].Text(), "43");
    EXPECT_EQ(s.CurrentBox, 6) << "from the sum to the answer";
    // Teacher lengths of 1 draw without a division by zero, inside the area.
    Give(s, [] {
      gProblem.ProblemOption = 2;
      gProblem.ProblemType = 0;
      gProblem.QuestionKind = 1;
      gProblem.UnitLevel = 1;
      gProblem.LengthList[1] = 1;
      gProblem.LengthList[2] = 1;
    });
    EXPECT_GT(s.Figure().scale, 0);
    EXPECT_TRUE(s.TxtNum[6].HasFocus());
    driver.Type(s.TxtNum[6], "2");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    ContinueUntilTheQuestion(s);
  });
}

// The boxes take digits up to four; a full term hands the input on to the next term and the
// last term to the sum, but a full sum never to the answer box (with five terms it stands right
// after it); the pad's key does the same, and typed keys wait from the check until Reset.
TEST_F(GeomLinesTest, AFullBoxHandsOnAlongTheSumOnly) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmGeomLines>("Line2203", [&](frmGeomLines& s) {
    Give(s, [] {
      gProblem.ProblemOption = 5;
      gProblem.ProblemType = 0;
      gProblem.QuestionKind = 0;
      gProblem.UnitLevel = 3;
      for (int i = 1; i <= 5; ++i) gProblem.LengthList[static_cast<size_t>(i)] = static_cast<int16_t>(10 * i);
    });
    ASSERT_TRUE(s.Full());
    struct Case {
      int box;
      const char* keys;
      const char* text;  // what the box holds
      int current;       // where the input is then
      const char* after; // what that box holds
    } cases[] = {
        {0, "1a2", "12", 0, "12"},
        {0, "123456", "1234", 1, "6"},
        {4, "123456", "1234", 5, "6"},
        {5, "123456", "1234", 5, "1234"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.keys) + " into box " + std::to_string(c.box));
      Press(s, kReset);
      driver.Type(s.TxtNum[c.box], c.keys);
      EXPECT_EQ(s.TxtNum[c.box].Text(), c.text);
      EXPECT_EQ(s.CurrentBox, c.current);
      EXPECT_EQ(s.TxtNum[c.current].Text(), c.after);
      EXPECT_TRUE(s.TxtNum[6].Text().empty());
    }
    // The pad: into the box while it has room, then on along the sum, never to the answer.
    Press(s, kReset);
    driver.Type(s.TxtNum[3], "123");
    s.PadKey("4");
    EXPECT_EQ(s.TxtNum[3].Text(), "1234");
    s.PadKey("5");
    EXPECT_EQ(s.TxtNum[3].Text(), "1234");
    EXPECT_EQ(s.CurrentBox, 4);
    EXPECT_TRUE(s.TxtNum[4].Text().empty()) << "the key that hands on is lost";
    s.CurrentBox = 5;
    s.TxtNum[5].SetText("1500");
    s.PadKey("1");
    EXPECT_EQ(s.CurrentBox, 5);
    EXPECT_TRUE(s.TxtNum[6].Text().empty());
    // After the check the keys wait until Reset.
    Press(s, kCheck);
    driver.Type(s.TxtNum[6], "15");
    EXPECT_TRUE(s.TxtNum[6].Text().empty());
    Press(s, kReset);
    driver.Type(s.TxtNum[6], "15");
    EXPECT_EQ(s.TxtNum[6].Text(), "15");
  });
}

}  // namespace
}  // namespace ard::measuretest
