// Measuring and drawing with rulers: the figure of segments and its boxes, the teacher's lengths
// on the shown segments, the rulers that always come back fully onto the board, and the drawing
// of a segment with its points, erasing, hint and check, each way played from its action codes.
#include "tests/exercises/measure/measure_support.h"

#include <algorithm>

#include "exercises/measure/frmDo_VeBangthuoc.h"
#include "tests/support/Readability.h"

namespace ard::measuretest {
namespace {

class RulerTest : public MeasureTest {
 protected:
  void Figure(frmDo_VeBangthuoc& s, const char* unit, int set, int count, std::array<int, 4> codes) {
    Give(s, [=] {
      gProblem.UnitText = unit;
      gProblem.ProblemType = static_cast<int16_t>(set);
      gProblem.UnitLevel = static_cast<int16_t>(count);
      for (size_t k = 0; k < 4; ++k) gProblem.LengthList[k] = static_cast<int16_t>(codes[k]);
    });
  }
  void Segment(frmDo_VeBangthuoc& s, const char* unit, int n) {
    Give(s, [=] {
      gProblem.UnitText = unit;
      gProblem.ProblemType = static_cast<int16_t>(n);
    });
  }
  // A click on the board, as a pupil places a point.
  void ClickBoard(frmDo_VeBangthuoc& s, float x, float y) {
    driver.MouseDown(s.Pic, ui::kLeftButton, 0, x, y);
    driver.MouseUp(s.Pic, ui::kLeftButton, 0, x, y);
  }
  // From the last point a segment to (x, y): the press on its ring, the mouse to the end, the click.
  void SegmentTo(frmDo_VeBangthuoc& s, float x, float y) {
    ui::Image& ring = s.Imgtron2[s.Imgtron2.UBound()];
    driver.MouseDown(ring);
    driver.MouseUp(ring);
    driver.MouseMove(s.Pic, 0, 0, x, y);
    ClickBoard(s, x, y);
  }
  std::vector<const ui::Control*> FigureItems(const frmDo_VeBangthuoc& s) {
    std::vector<const ui::Control*> items = {&s.LblYc, &s.lblNote};
    for (int k = 0; k < 8; ++k) items.insert(items.end(), {&s.TxtDo[k], &s.LblName[2 * k], &s.LblName[2 * k + 1]});
    return items;
  }
};

TEST_F(RulerTest, MeasuringPlayedFromItsActionCodes) {
  gActivity.ExerciseMode = 1;
  for (const char* code : {"1240a", "M2101", "M2204"})
    PlayCode<frmDo_VeBangthuoc>(code, [&](frmDo_VeBangthuoc& s) {
      ASSERT_FALSE(s.Drawing()) << code;
      const auto& shown = s.ShownSegments();
      ASSERT_GE(shown.size(), 1u);
      ASSERT_LE(shown.size(), 4u);
      EXPECT_EQ(s.CurrentBox, *std::min_element(shown.begin(), shown.end()));
      EXPECT_EQ(s.ImgRulers.Left(), 420);
      EXPECT_EQ(s.ImgRulers.Top(), 1470);
      EXPECT_EQ(FirstOverlap(FigureItems(s)), "") << code;
      Png(s, std::string("VeBangthuoc_") + code);
      // Every shown box by the pad, in index order.
      std::vector<int> boxes(shown.begin(), shown.end());
      std::sort(boxes.begin(), boxes.end());
      for (int k : boxes) {
        EXPECT_EQ(s.CurrentBox, k);
        PadChars(s, s.lblda[k].Caption());
      }
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight) << code;
      EXPECT_EQ(gScore.Score, 5);
      gScore.Score = 0;
    });
}

TEST_F(RulerTest, FiguresOfEachUnitAndTheTeachersLengths) {
  gSettings.ShowSolutionFlag = true;
  gFrame.LockButtonsAfterCheck = false;
  Play<frmDo_VeBangthuoc>("1240a", [&](frmDo_VeBangthuoc& s) {
    // Every segment of both sets at its longest, for each unit: nothing overlaps or leaves.
    for (const char* unit : {"cm", "mm", "dm"})
      for (int set : {1, 2}) {
        Figure(s, unit, set, 4, {5, 5, 5, 5});
        EXPECT_EQ(FirstOverlap(FigureItems(s)), "") << unit << set;
        // Boxes, pad and texts as the default window shows them.
        EXPECT_EQ(SmallBoxes(s), std::vector<std::string>{}) << unit << set;
        EXPECT_EQ(SmallKeys(s.swfdayso), std::vector<std::string>{});
        EXPECT_EQ(SmallTexts(s), std::vector<std::string>{}) << unit << set;
        if (set == 1) Png(s, std::string("VeBangthuoc_set1_") + unit);
      }
    EXPECT_EQ(s.lblda[7].Caption(), "3") << "a code-5 decimetre segment measures 3";
    EXPECT_EQ(openedMode, 3);
    Figure(s, "mm", 2, 4, {4, 4, 4, 4});
    EXPECT_EQ(s.TxtDo[1].MaxLength(), 2);
    EXPECT_EQ(s.lblda[1].Caption(), "50");
    // Three segments from the teacher: the i-th length on the i-th shown segment.
    Figure(s, "cm", 1, 3, {1, 2, 3, 0});
    std::vector<int> shown = s.ShownSegments();
    ASSERT_EQ(shown.size(), 3u);
    ASSERT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(s.lblda[shown[i]].Caption(), std::to_string(i + 2)) << shown[i];
    // Typed answers are numbers: "30" is right for 30, an empty shown box counts as 0.
    Figure(s, "mm", 1, 4, {2, 3, 1, 1});
    for (int k : {0, 2, 4}) {
      s.TxtDo[k].SetFocus();
      Type(s.lblda[k].Caption());
    }
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.TxtDo[6].ForeColor(), 0x8000u);
    EXPECT_NE(s.TxtDo[0].ForeColor(), 0x8000u);
    EXPECT_TRUE(s.Imgda[6].Visible());
    EXPECT_FALSE(s.Imgda[0].Visible());
    EXPECT_EQ(s.lblda[0].Caption(), "30");
    Png(s, "VeBangthuoc_wrong");
    // Reset: empty boxes, the ruler at its second place, no score for the check after it.
    Press(s, kReset);
    EXPECT_EQ(s.TxtDo[6].Text(), "");
    EXPECT_FALSE(s.Imgda[6].Visible());
    EXPECT_EQ(s.ImgRulers.Left(), 3000);
    EXPECT_EQ(s.CurrentBox, 0);
    const int score = gScore.Score;
    for (int k : {0, 2, 4, 6}) PadChars(s, s.lblda[k].Caption());
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score);
    // One segment: only its box is visited; arrows and the pad stay on it.
    Figure(s, "cm", 2, 1, {2, 2, 2, 2});
    const int only = s.ShownSegments()[0];
    EXPECT_EQ(s.CurrentBox, only);
    PadChars(s, "37");
    EXPECT_EQ(s.TxtDo[only].Text(), "3");
    driver.Key(ui::VK_DOWN);
    driver.Key(ui::VK_UP);
    EXPECT_EQ(s.CurrentBox, only);
    // The hint fills the current box and goes on; every press costs a point.
    Figure(s, "cm", 1, 2, {1, 1, 1, 1});
    gScore.Score = 5;
    for (int press = 0; press < 3; ++press) Press(s, kHint);
    EXPECT_EQ(gScore.Score, 2);
    for (int k : s.ShownSegments()) EXPECT_EQ(s.TxtDo[k].Text(), "2");
    // Turning the ruler: 2, 3, 1 after a new problem.
    const char* const turns[] = {"thuoccm2.svg", "thuoccm3.svg", "thuoccm1.svg"};
    for (const char* picture : turns) {
      driver.DblClick(s.ImgRulers);
      EXPECT_EQ(s.ImgRulers.Picture()->Path().filename().string(), picture);
    }
  });
}

// The length boxes key by key: digits only, as many as a box holds; a digit for a full box is
// lost and the input goes down its column to the next shown box (caret at the start), not past
// the last; a pad key that fills a box goes on there (caret at the end); after a check keys and
// the pad wait.
TEST_F(RulerTest, LengthBoxesTypeAndWalkDownTheirColumn) {
  Play<frmDo_VeBangthuoc>("M2101", [&](frmDo_VeBangthuoc& s) {
    Figure(s, "cm", 1, 4, {1, 1, 1, 1});
    std::vector<int> column;
    for (int k : s.ShownSegments())
      if (k % 2 == s.ShownSegments()[0] % 2) column.push_back(k);
    std::sort(column.begin(), column.end());
    ASSERT_GE(column.size(), 2u);
    const int first = column[0], second = column[1], last = column.back();
    s.TxtDo[first].SetFocus();
    Type("x4");
    EXPECT_EQ(s.TxtDo[first].Text(), "4");
    Type("7");
    EXPECT_EQ(s.TxtDo[first].Text(), "4");
    EXPECT_EQ(s.CurrentBox, second) << "a full box hands the key on, without its digit";
    EXPECT_EQ(s.TxtDo[second].Text(), "");
    EXPECT_EQ(s.TxtDo[second].SelStart(), 0);
    PadChars(s, "5");
    EXPECT_EQ(s.TxtDo[second].Text(), "5");
    EXPECT_EQ(s.TxtDo[second].ForeColor(), measure::RulerTypedInk());
    EXPECT_EQ(s.CurrentBox, column.size() > 2 ? column[2] : second);
    s.TxtDo[last].SetFocus();
    Type("12");
    EXPECT_EQ(s.TxtDo[last].Text(), "1");
    EXPECT_EQ(s.CurrentBox, last) << "the last box of the column keeps the input";
    Press(s, kCheck);
    s.TxtDo[last].SetFocus();
    Type("\b");
    EXPECT_EQ(s.TxtDo[last].Text(), "1") << "keys wait after a check";
  });
}

// Dropped anywhere over and far beyond the board, each ruler ends with all of it on the board.
TEST_F(RulerTest, TheRulersAlwaysEndOnTheBoard) {
  Play<frmDo_VeBangthuoc>("M2101", [&](frmDo_VeBangthuoc& s) {
    for (int turn = 0; turn < 3; ++turn) {
      driver.DblClick(s.ImgRulers);
      ExpectEveryDropEndsOnBoard(s.ImgRulers, s.Pic);
    }
    // Its rules' place above the board comes down onto it.
    DropToolAt(s.ImgRulers, 1000, -2000);
    EXPECT_EQ(s.ImgRulers.Left(), 1000);
    EXPECT_EQ(s.ImgRulers.Top(), 0);
  });
  Play<frmDo_VeBangthuoc>("M2102", [&](frmDo_VeBangthuoc& s) {
    ExpectEveryDropEndsOnBoard(s.ImgRulers2, s.Pic);
    DropToolAt(s.ImgRulers2, 300, 500);
    EXPECT_EQ(s.ImgRulers2.Left(), 300);
    EXPECT_EQ(s.ImgRulers2.Top(), 1000);
    DropToolAt(s.ImgRulers2, -5000, 3000);
    EXPECT_EQ(s.ImgRulers2.Left(), 0);
  });
}

TEST_F(RulerTest, DrawingPlayedFromItsActionCodes) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = true;
  for (const char* code : {"1240b", "M2102", "M2205"})
    PlayCode<frmDo_VeBangthuoc>(code, [&](frmDo_VeBangthuoc& s) {
      ASSERT_TRUE(s.Drawing()) << code;
      const int n = s.RequiredLength(), scale = s.Unit() == "mm" ? 84 : s.Unit() == "dm" ? 1680 : 840;
      EXPECT_EQ(s.LblYc2.Caption(), "Hãy vẽ 1 đoạn thẳng có độ dài bằng " + std::to_string(n) + " " + s.Unit() + "?");
      EXPECT_FALSE(s.swfdayso.Visible());
      // Two clicks n units apart on one row make a right segment.
      const float y = 3000;
      ClickBoard(s, 300, y);
      SegmentTo(s, static_cast<float>(300 + n * scale), y + 30);
      EXPECT_EQ(s.RunTimePoints(), 2);
      EXPECT_EQ(s.shCham2[2].Top(), s.shCham2[1].Top()) << "the end comes onto the start row";
      Png(s, std::string("VeBangthuoc_") + code);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight) << code;
      EXPECT_EQ(gScore.Score, 5);
      ClickBoard(s, 500, 1000);
      EXPECT_EQ(s.RunTimePoints(), 2) << "no clicks while the feedback shows";
      // The next problem keeps the way and starts empty.
      Press(s, kContinue);
      EXPECT_TRUE(s.Drawing());
      EXPECT_EQ(s.RunTimePoints(), 0);
      gScore.Score = 0;
    });
}

TEST_F(RulerTest, PointsSegmentsAndTheEraser) {
  gSettings.ShowSolutionFlag = true;
  Play<frmDo_VeBangthuoc>("1240b", [&](frmDo_VeBangthuoc& s) {
    Segment(s, "cm", 4);
    EXPECT_EQ(openedMode, 4);
    ClickBoard(s, 1000, 2000);
    ClickBoard(s, 3000, 2000);
    EXPECT_EQ(s.RunTimePoints(), 1) << "the second point only ends a segment";
    // An end click 71 twips off the start row is refused and takes its point away; 70 is taken.
    SegmentTo(s, 3000, 2000 - 71);
    EXPECT_EQ(s.RunTimePoints(), 1);
    EXPECT_EQ(s.RunTimeLines(), 0);
    EXPECT_FALSE(s.LineStarted);
    // Leaving the board's edge cancels the following segment; the point stays.
    driver.MouseDown(s.Imgtron2[1]);
    driver.MouseUp(s.Imgtron2[1]);
    driver.MouseMove(s.Pic, 0, 0, 9291, 2000);
    EXPECT_EQ(s.RunTimeLines(), 0);
    EXPECT_EQ(s.DrawStep, 1);
    SegmentTo(s, 3000, 2000 - 70);
    EXPECT_EQ(s.RunTimePoints(), 2);
    EXPECT_EQ(s.Line2[1].Y2(), s.Line2[1].Y1());
    // The eraser: the strip of a drawn segment takes it and both points away.
    driver.Click(s.imgclick[1]);
    EXPECT_TRUE(s.EraseMode);
    driver.Click(s.ImgLine[1]);
    EXPECT_EQ(s.RunTimePoints(), 0);
    EXPECT_EQ(s.RunTimeLines(), 0);
    ClickBoard(s, 1000, 2000);
    EXPECT_EQ(s.RunTimePoints(), 0) << "no point while erasing";
    driver.Click(s.imgclick[0]);
    ClickBoard(s, 1000, 2000);
    driver.Click(s.imgclick[1]);
    driver.MouseDown(s.Imgtron2[1]);
    driver.MouseUp(s.Pic, ui::kLeftButton, 0, 1000, 2000);
    EXPECT_EQ(s.RunTimePoints(), 0) << "a point without a segment goes at its ring";
    // d = 3400 is right for 4 cm, d = 3440 is not.
    driver.Click(s.imgclick[0]);
    ClickBoard(s, 1000, 2000);
    SegmentTo(s, 4440, 2000);
    EXPECT_EQ(s.shCham2[2].Left() - s.shCham2[1].Left(), 3400);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Segment(s, "cm", 4);
    ClickBoard(s, 1000, 2000);
    SegmentTo(s, 4480, 2000);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    // The wrong check draws the right segment beside the pupil's grey one, with the cross.
    EXPECT_TRUE(s.ImgGCdo.Visible());
    EXPECT_EQ(s.RunTimeLines(), 2);
    EXPECT_EQ(s.Line2[1].BorderColor(), 0x808080u);
    EXPECT_EQ(s.Line2[2].BorderColor(), 0xFF00FFu);
    Png(s, "VeBangthuoc_drawn_wrong");
    // One point and a segment still following the mouse: answered, and wrong; the right one
    // drawn by the check does not follow the mouse.
    Segment(s, "dm", 5);
    ClickBoard(s, 1000, 2000);
    driver.MouseDown(s.Imgtron2[1]);
    driver.MouseUp(s.Imgtron2[1]);
    driver.MouseMove(s.Pic, 0, 0, 2000, 2000);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.shCham2[s.shCham2.UBound()].Left(), 8870) << "5 dm: the right segment's second dot";
    const ui::Line& right = s.Line2[s.Line2.UBound()];
    const int x2 = right.X2();
    driver.MouseMove(s.Pic, 0, 0, 3000, 2500);
    EXPECT_EQ(right.X2(), x2);
  });
}

TEST_F(RulerTest, TheHintDrawsTheSegmentAndTakesTheCheck) {
  Play<frmDo_VeBangthuoc>("M2205", [&](frmDo_VeBangthuoc& s) {
    // A segment within 200 twips of 50 mm is left alone; 3900 twips gets the cross and the
    // right segment.
    Segment(s, "mm", 50);
    ClickBoard(s, 1000, 2000);
    SegmentTo(s, 5240, 2000);  // d = 4200
    gScore.Score = 8;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 7);
    EXPECT_EQ(s.RunTimeLines(), 1);
    EXPECT_FALSE(s.ImgGCdo.Visible());
    // A hint before the first check: the check counts the problem right but scores nothing.
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 7);
    Segment(s, "mm", 50);
    ClickBoard(s, 1000, 2000);
    SegmentTo(s, 4940, 2000);  // d = 3900
    Press(s, kHint);
    EXPECT_TRUE(s.ImgGCdo.Visible());
    EXPECT_EQ(s.RunTimeLines(), 2);
    EXPECT_FALSE(s.btnClick[0].Visible());
    Png(s, "VeBangthuoc_hint");
    Press(s, kHint);
    EXPECT_EQ(s.RunTimeLines(), 2) << "a second hint draws nothing more";
    // The cross takes the pupil's segment away.
    driver.Click(s.ImgGCdo);
    EXPECT_FALSE(s.Line2[1].Visible());
    const int score = gScore.Score;
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score);
    // Reset clears the drawing and the hint, not the check count.
    Press(s, kReset);
    EXPECT_EQ(s.RunTimePoints(), 0);
    EXPECT_FALSE(s.HintShown);
    EXPECT_TRUE(s.btnClick[0].Visible());
  });
}

}  // namespace
}  // namespace ard::measuretest
