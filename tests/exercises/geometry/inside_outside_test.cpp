// The two inside/outside screens: the points a pupil draws (letters, erasing, the hint's greyed
// points and examples, the solution), and both screens played from their action codes.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "exercises/geometry/DrawnPoints.h"
#include "exercises/geometry/PointFigures.h"
#include "exercises/geometry/frmDiemTrongNgoaiDS.h"
#include "exercises/geometry/frmVeDiemTrongNgoai.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "state/DispatchState.h"
#include "tests/exercises/geometry/board_support.h"
#include "tests/exercises/geometry/figure_support.h"
#include "tests/support/PupilAnswers.h"

namespace ard::measuretest {
namespace {

using namespace geometry;

// Corners inside and outside each figure, clear of the refused strips.
constexpr DotPlace kIn[4] = {{}, {2500, 3300}, {3000, 3000}, {3800, 3200}};
constexpr DotPlace kOut[4] = {{}, {6500, 1500}, {7000, 3000}, {7000, 1000}};
constexpr DotPlace kIn2[4] = {{}, {3400, 3500}, {4500, 2500}, {3400, 2800}};

bool Inside(int kind, DotPlace p) {
  const FigureOutline o = Outline(kind, FigureLayout::Large);
  if (o.circle) return std::hypot(p.left - o.centreX, p.top - o.centreY) < o.radius;
  // Left of every side walked clockwise on the screen (y downward): a convex figure.
  std::vector<LineEnds> ring = kind == kTriangle ? std::vector<LineEnds>{{2160, 1640, 5520, 4040}, {5520, 4040, 2160, 4040}, {2160, 4040, 2160, 1640}}
                                                 : std::vector<LineEnds>{{2160, 1640, 5520, 1640}, {5520, 1640, 5520, 4840}, {5520, 4840, 2160, 4840}, {2160, 4840, 2160, 1640}};
  for (const LineEnds& e : ring)
    if (static_cast<long long>(e.x2 - e.x1) * (p.top - e.y1) - static_cast<long long>(e.y2 - e.y1) * (p.left - e.x1) <= 0)
      return false;
  return true;
}

TEST(DrawnPoints, LettersErasingAndTheHint) {
  SeedRandom(3);
  for (int kind : {kTriangle, kSquare, kCircle}) {
    // Asked 2 inside and 1 outside; four drawn inside.
    DrawnPoints d;
    d.Start(kind, 2, 1);
    EXPECT_EQ(d.Place(2180, 3000), 0) << "a click on the outline is refused";
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(d.Place(kIn[kind].left + 90 * i, kIn[kind].top + 60 * i));
    ASSERT_EQ(d.InsideCount(), 4) << kind;
    EXPECT_EQ(d.Points()[3].letter, 3);
    EXPECT_FALSE(d.Right());
    d.GiveHint();
    // A and B greyed; one example outside, lettered after the pupil's letters.
    EXPECT_TRUE(d.Points()[0].grey && d.Points()[1].grey);
    EXPECT_FALSE(d.Points()[2].grey || d.Points()[3].grey);
    ASSERT_EQ(d.Examples().size(), 1u);
    const ExamplePoint e = d.Examples()[0];
    EXPECT_FALSE(e.inside);
    EXPECT_FALSE(Inside(kind, {e.left, e.top})) << "an outside example lies outside";
    EXPECT_EQ(e.letter, 4) << "E: no pupil's point has it";
    EXPECT_FALSE(d.Erase(ids[2])) << "after the hint only greyed points go";
    EXPECT_TRUE(d.Erase(ids[0]));
    EXPECT_TRUE(d.Erase(ids[1]));
    EXPECT_TRUE(d.Right());
    EXPECT_EQ(d.Place(kIn[kind].left, kIn[kind].top) > 0, true) << "the model places; the screen stops drawing";
  }
}

TEST(DrawnPoints, ExamplesLieOnTheirSideClearOfThePupilsPointsWithFreeLetters) {
  SeedRandom(11);
  for (int round = 0; round < 300; ++round) {
    const int kind = 1 + round % 3;
    const int askedIn = 1 + round % 5, askedOut = 1 + (round / 5) % 5;
    DrawnPoints d;
    d.Start(kind, askedIn, askedOut);
    for (int i = 0; i < 30; ++i) d.Place(kOut[kind].left, kOut[kind].top);  // letters run round
    while (d.OutsideCount() > 0) d.Erase(d.Points().front().id);
    d.Place(kIn[kind].left, kIn[kind].top);
    d.Place(kOut[kind].left, kOut[kind].top);
    d.GiveHint();
    std::set<int> letters;
    for (const DrawnPoint& p : d.Points()) letters.insert(p.letter);
    for (const ExamplePoint& e : d.Examples()) {
      EXPECT_EQ(Inside(kind, {e.left, e.top}), e.inside) << kind << " (" << e.left << ", " << e.top << ")";
      EXPECT_TRUE(letters.insert(e.letter).second) << "letter " << e.letter << " shown twice, round " << round;
      for (const DrawnPoint& p : d.Points()) {
        if (p.inside == e.inside) {
          EXPECT_FALSE(std::abs(p.left - e.left) < 200 && std::abs(p.top - e.top) < 200) << "crowds a pupil's point";
        }
      }
    }
    EXPECT_EQ(d.InsideCount(), std::max(askedIn, 1));
    EXPECT_EQ(d.OutsideCount(), std::max(askedOut, 1));
  }
}

class InsideOutsideTest : public FigureTest {
 protected:
  // A click on the drawing area that places a dot with its corner at (left, top).
  void Click(frmVeDiemTrongNgoai& s, int left, int top) { screentest::PlaceFigurePoint(driver, s, left, top); }
};

TEST_F(InsideOutsideTest, DrawPointsPlayedFromItsActionCode) {
  gSettings.ShowSolutionFlag = true;
  // The alternating launcher's second screen (after the true/false screen, see below).
  bool trueFalseNext = false;
  Play<frmVeDiemTrongNgoai>("G2104", [&](frmVeDiemTrongNgoai& s) {
    auto click = [&](DotPlace p) { Click(s, p.left, p.top); };
    for (int kind : {kTriangle, kSquare, kCircle}) {
      Give(s, [kind] {
        gProblem.ProblemType = static_cast<int16_t>(kind);
        gProblem.Operator1 = 2;
        gProblem.Operator2 = 1;
      });
      EXPECT_EQ(openedMode, 6);
      EXPECT_EQ(s.shpTron.Visible(), kind == kCircle);
      EXPECT_EQ(s.Line1[0].Visible(), kind == kSquare);
      EXPECT_EQ(s.Line1.Count(), kind == kCircle ? 1 : 4);
      click(kIn[kind]);
      click(kIn2[kind]);
      click(kOut[kind]);
      click({2180, 3000});  // on the left side of every figure but the circle, or its inside
      Png(s, "vediem_" + std::to_string(kind));
    }
    // (2180, 3000) lies in a refused strip or band of each figure.
    EXPECT_EQ(s.Drawing().Points().size(), 3u);
    EXPECT_EQ(s.lblcauhoi.Caption(), "Hãy vẽ 2 điểm ở trong hình tròn và 1 điểm ở ngoài hình tròn?");
    // Letters run on through the teacher's problems.
    EXPECT_EQ(s.lblPoint[s.Drawing().Points().back().id].Caption(), "I");
    // The draw tool ignores a click on a point; the hand erases it.
    const int id = s.Drawing().Points().front().id;
    driver.Click(s.Imgtron[id]);
    EXPECT_EQ(s.Drawing().Points().size(), 3u);
    driver.Click(s.imgChon[1]);
    EXPECT_TRUE(s.EraseOn());
    driver.Click(s.Imgtron[id]);
    EXPECT_EQ(s.Drawing().Points().size(), 2u);
    EXPECT_FALSE(s.shCham.Exists(id));
    click(kIn[kCircle]);
    EXPECT_EQ(s.Drawing().Points().size(), 2u) << "the hand draws nothing";
    // One inside, one outside: wrong, the solution adds an inside example.
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_FALSE(s.OptChon[0].Visible() || s.imgChon[0].Visible() || s.imgChon[1].Visible());
    EXPECT_EQ(s.shChamCheck.Count(), 2);
    EXPECT_EQ(s.shChamOut.Count(), 1);
    Png(s, "vediem_wrong");
    // Reset keeps the check: right now, but no points.
    Press(s, kReset);
    EXPECT_TRUE(s.DrawOn());
    EXPECT_EQ(s.shCham.Count(), 1);
    click(kIn[kCircle]);
    EXPECT_EQ(s.lblPoint[s.Drawing().Points().back().id].Caption(), "A") << "Reset starts the letters again";
    click(kIn2[kCircle]);
    click(kOut[kCircle]);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 0);
    // The hint: examples in orange, the hand; Check then shows what its judgement gives.
    Give(s, [] {
      gProblem.ProblemType = kSquare;
      gProblem.Operator1 = 3;
      gProblem.Operator2 = 2;
    });
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0) << "nothing drawn: no check";
    EXPECT_TRUE(s.DrawOn());
    click(kIn[kSquare]);
    click(kOut[kSquare]);
    click({kOut[kSquare].left, kOut[kSquare].top + 600});
    click({kOut[kSquare].left, kOut[kSquare].top + 1200});
    gScore.Score = 5;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 5 - gScore.HintPenalty);
    EXPECT_TRUE(s.EraseOn());
    EXPECT_EQ(s.shChamCheck.Count(), 3) << "two inside examples and the template";
    EXPECT_EQ(s.shChamCheck[1].FillColor(), movie::palette::kOrange);
    EXPECT_EQ(s.shCham[s.Drawing().Points()[1].id].FillColor(), 8421504u) << "the first superfluous point is grey";
    // Every letter drawn reads on the board's white, a greyed one too.
    for (const geometry::DrawnPoint& p : s.Drawing().Points()) {
      const uint32_t ink = s.lblPoint[p.id].ForeColor();
      EXPECT_EQ(ReadableOn(ink, 0xFFFFFF), ink) << "letter of point " << p.id << (p.grey ? ", greyed" : "");
    }
    driver.Click(s.imgChon[0]);
    EXPECT_FALSE(s.DrawOn()) << "the tools are locked after the hint";
    Png(s, "vediem_hint");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight) << "a grey point is left";
    ASSERT_TRUE(s.imgWR.Visible() && s.imgWR.Picture());
    EXPECT_EQ(s.imgWR.Picture()->Path().stem(), "Sairoi") << "after a hint the feedback follows the judgement";
    EXPECT_EQ(s.shChamCheck.Count(), 3) << "the examples the counts need stay";
    EXPECT_EQ(gScore.Score, 5 - gScore.HintPenalty);
    ContinueUntilNoOpens(s, "frmDiemTrongNgoaiDS", trueFalseNext);
  });
  EXPECT_TRUE(trueFalseNext) << "the launcher alternates the two screens";
}

TEST_F(InsideOutsideTest, DrawPointsRightAfterAHintShowsRight) {
  Play<frmVeDiemTrongNgoai>("1230", [&](frmVeDiemTrongNgoai& s) {
    Give(s, [] {
      gProblem.ProblemType = kTriangle;
      gProblem.Operator1 = 2;
      gProblem.Operator2 = 1;
    });
    Click(s, 2500, 3300);
    Press(s, kHint);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight) << "one drawn and the examples make the counts";
    ASSERT_TRUE(s.imgWR.Picture());
    EXPECT_EQ(s.imgWR.Picture()->Path().stem(), "Dungroi");
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
  });
}

TEST_F(InsideOutsideTest, TrueFalsePlayedFromItsActionCode) {
  gSettings.ShowSolutionFlag = true;
  bool drawNext = false;
  PlayCode<frmDiemTrongNgoaiDS>("G2104", [&](frmDiemTrongNgoaiDS& s) {
    for (int kind : {kTriangle, kSquare, kCircle}) {
      Give(s, [kind] { gProblem.ProblemType = static_cast<int16_t>(kind); });
      EXPECT_EQ(openedMode, 7);
      int shown = 0;
      for (int i = 0; i < kCandidateCount; ++i) shown += s.shCham[i].Visible() ? 1 : 0;
      EXPECT_EQ(shown, 5);
      for (int j = 0; j < 5; ++j) {
        const int c = s.Chosen(j);
        EXPECT_EQ(s.lblPoint[c].Caption(), std::string(1, static_cast<char>('A' + j)));
        const std::string statement = s.LblYc[j].Caption();
        const bool saysInside = statement.find(" trong ") != std::string::npos;
        EXPECT_EQ(s.ExpectedAnswers[static_cast<size_t>(j)], saysInside == CandidateInside(kind, c) ? "Đúng" : "Sai");
      }
      Png(s, "dungsai_" + std::to_string(kind));
      std::vector<const ui::Control*> shownControls = {&s.Label2};
      for (int j = 0; j < 5; ++j) shownControls.insert(shownControls.end(), {&s.LblYc[j], &s.txtDA[j]});
      EXPECT_EQ(FirstOverlap(shownControls), "");
      EXPECT_EQ(BoardCoversTheFrame(s, s.Pic), "");
      EXPECT_EQ(FirstOverlap({&s.Pic, &s.swfdayso}), "");
    }
    // Each box holds the longer answer whole, in its own type.
    for (const ui::TextBox& box : s.txtDA)
      EXPECT_GE(box.Width() - 2 * box.TextInset(), ui::TextWidthTwips(box.Font(), "Đúng")) << box.Index();
    // Hint and pad before a box is clicked: box 0 first.
    Press(s, kHint);
    EXPECT_EQ(s.txtDA[0].Text(), s.ExpectedAnswers[0]);
    PadKey(s, "0");
    EXPECT_EQ(s.txtDA[1].Text(), "Sai");
    Press(s, kReset);
    // Typed: spaces and case of a to z do not matter; plain letters for Đúng are wrong.
    for (int j = 0; j < 5; ++j) {
      s.txtDA[j].SetText("");
      driver.Click(s.txtDA[j]);
      const bool right = s.ExpectedAnswers[static_cast<size_t>(j)] == "Đúng";
      Type(j == 0 ? (right ? "DDungs" : "SAI") : right ? "ddungs" : " sai");
    }
    EXPECT_EQ(s.txtDA[0].Text(), s.ExpectedAnswers[0] == "Đúng" ? "Đúng" : "SAI");
    s.txtDA[4].SetText("");
    driver.Click(s.txtDA[4]);
    Type("123456789");
    EXPECT_EQ(s.txtDA[4].Text(), "9") << "digits 1 to 8 never reach a box";
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtDA[4].ForeColor(), ReadableOn(movie::Rgb(0, 128, 0), s.txtDA[4].BackColor())) << "green, as it reads on the box";
    EXPECT_TRUE(s.lblda[4].Visible() && s.ImgDA[4].Visible());
    EXPECT_FALSE(s.lblda[0].Visible());
    EXPECT_FALSE(s.swfdayso.Visible());
    Png(s, "dungsai_wrong");
    PngLarge(s, "dungsai_wrong_180");
    // The feedback, the marks and the revealed answers cover nothing and nothing covers them.
    ExpectFeedbackSeen(s);
    std::vector<const ui::Control*> afterCheck = {&s.Label2, &s.swfWR, &s.imgWR};
    for (int j = 0; j < 5; ++j) afterCheck.insert(afterCheck.end(), {&s.LblYc[j], &s.txtDA[j], &s.ImgDA[j], &s.lblda[j]});
    EXPECT_EQ(FirstOverlap(afterCheck), "");
    for (int i = 0; i < kCandidateCount; ++i) {
      EXPECT_EQ(FirstOverlap({&s.swfWR, &s.imgWR, &s.shCham[i]}), "");
      EXPECT_EQ(FirstOverlap({&s.swfWR, &s.imgWR, &s.lblPoint[i]}), "");
    }
    driver.Click(s.txtDA[0]);
    Type("x");
    EXPECT_EQ(s.txtDA[0].Text(), s.ExpectedAnswers[0] == "Đúng" ? "Đúng" : "SAI") << "no key after a check";
    Press(s, kReset);
    for (int j = 0; j < 5; ++j) {
      driver.Click(s.txtDA[j]);
      PadKey(s, s.ExpectedAnswers[static_cast<size_t>(j)] == "Đúng" ? "1" : "0");
    }
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 0) << "checked before the reset";
    Press(s, kContinue);
    for (int j = 0; j < 5; ++j) Press(s, kHint);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    ContinueUntilNoOpens(s, "frmVeDiemTrongNgoai", drawNext);
  });
  EXPECT_TRUE(drawNext) << "the launcher alternates the two screens";
  // The screen is closed: typing is off and the hooks are gone, keys pass unchanged.
  struct Plain : ui::Form {
    ui::TextBox txt{this, "txt"};
    Plain() : Form("frmPlain") { txt.Move(0, 0, 3000, 400); }
  } plain;
  plain.Show();
  driver.Click(plain.txt);
  driver.TypeHere("ddungs");
  EXPECT_EQ(plain.txt.Text(), "ddungs");
}

}  // namespace
}  // namespace ard::measuretest
