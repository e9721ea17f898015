// The figure recognition screen: the kind table and its deals on their own, then the screen
// played from its action codes as a pupil does (framing pictures, check, hint stars, reset,
// continue and the question after the set number of problems, the teacher's kind).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "exercises/numbers/FigureKinds.h"
#include "exercises/numbers/ShapeScreens.h"
#include "exercises/numbers/frmNhanbietHinh.h"
#include "problems/draw/Random.h"
#include "shell/frame/Feedback.h"
#include "state/AppState.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/PupilAnswers.h"

namespace ard {
namespace {

using namespace screentest;
using numbers::DealFigures;
using numbers::FigureKindAt;
using numbers::kFigureKinds;
using numbers::kFigurePlaces;

constexpr uint32_t kGreenFrame = 65280, kMagentaFrame = 16711935;

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The twelve kind names, as the question writes them.
const char* const kKindNames[kFigureKinds] = {
    "tam giác",       "hình vuông", "hình tròn",         "hình chữ nhật",   "tứ giác",  "hình thang",
    "hình bình hành", "hình thoi",  "hình hộp chữ nhật", "hình lập phương", "hình cầu", "hình trụ"};

int Occurrences(const std::vector<std::string>& list, const std::string& name) {
  return static_cast<int>(std::count(list.begin(), list.end(), name));
}

TEST(FigureKinds, NamesAndListsApartAndOnDisk) {
  const std::filesystem::path folder = std::filesystem::path(ARDELUNE_SOURCE_DIR) / "data/Common/HinhHoc/Geomertry";
  for (int kind = 1; kind <= kFigureKinds; ++kind) {
    const auto& k = FigureKindAt(kind);
    SCOPED_TRACE(k.name);
    EXPECT_EQ(numbers::FigureQuestion(kind), std::string("Hình nào dưới đây là ") + kKindNames[kind - 1] + "?");
    EXPECT_GE(k.wrong.size(), 3u);
    for (const auto& name : k.right) {
      EXPECT_FALSE(Contains(k.wrong, name)) << name;
      EXPECT_TRUE(std::filesystem::exists(folder / (name + ".svg"))) << name;
    }
    for (const auto& name : k.wrong) EXPECT_TRUE(std::filesystem::exists(folder / (name + ".svg"))) << name;
  }
  // The lists keep their entries as written: kind 7 names the square h4 twice among 20 right
  // pictures, kind 12 the spheres h79, h84 and h83 twice among 31 wrong ones.
  EXPECT_EQ(FigureKindAt(7).right.size(), 20u);
  EXPECT_EQ(Occurrences(FigureKindAt(7).right, "h4"), 2);
  EXPECT_EQ(FigureKindAt(12).wrong.size(), 31u);
  for (const char* sphere : {"h79", "h84", "h83"}) EXPECT_EQ(Occurrences(FigureKindAt(12).wrong, sphere), 2) << sphere;
}

// Over many deals of every kind: one to three right pictures, each from its own list, every
// entry of both lists (the first ones too) comes up, and a picture shows in two places only when
// its list names it twice, as kinds 7 and 12 do.
TEST(FigureKinds, DealsCoverEveryEntryAndRepeatOnlyTwiceListedPictures) {
  SeedRandom(5);
  for (int kind = 1; kind <= kFigureKinds; ++kind) {
    const auto& k = FigureKindAt(kind);
    SCOPED_TRACE(k.name);
    std::set<std::string> seen;
    std::set<int> counts;
    int repeats = 0;
    for (int round = 0; round < 3000; ++round) {
      const numbers::FigureDeal deal = DealFigures(kind);
      counts.insert(deal.rightCount);
      ASSERT_EQ(static_cast<int>(deal.rightPlaces.size()), deal.rightCount);
      int rights = 0;
      for (int p = 0; p < kFigurePlaces; ++p) {
        const std::string& name = deal.picture[static_cast<size_t>(p)];
        const bool right = deal.right[static_cast<size_t>(p)];
        rights += right;
        const std::vector<std::string>& list = right ? k.right : k.wrong;
        EXPECT_TRUE(Contains(list, name)) << name;
        seen.insert(name);
        const int shown = static_cast<int>(std::count(deal.picture.begin(), deal.picture.end(), name));
        ASSERT_LE(shown, Occurrences(list, name)) << name;
        if (shown > 1) ++repeats;
      }
      EXPECT_EQ(rights, deal.rightCount);
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
    std::set<std::string> listed(k.right.begin(), k.right.end());
    listed.insert(k.wrong.begin(), k.wrong.end());
    EXPECT_EQ(seen, listed);
    EXPECT_EQ(repeats > 0, kind == 7 || kind == 12);
  }
}

class FigureScreenTest : public measuretest::MeasureTest {
 protected:
  void SetUp() override {
    measuretest::MeasureTest::SetUp();
    RegisterShapeScreens();
    gSettings.ShowSolutionFlag = false;
  }
  static void Select(testing::TestDriver& d, frmNhanbietHinh& s, bool right) { SelectFigures(d, s, right); }
  static int Framed(const frmNhanbietHinh& s) {
    int n = 0;
    for (const auto& f : s.ShVien) n += f.Visible();
    return n;
  }
  static std::string Stem(const ui::Image& image) {
    return image.Picture() ? image.Picture()->Path().stem().string() : std::string();
  }
};

TEST_F(FigureScreenTest, EveryCodeAsksForItsKind) {
  const char* codes[kFigureKinds] = {"G5222", "G5223", "G5224", "G5225", "G5226", "G5227",
                                     "G5228", "G5229", "G5231", "G5232", "G5233", "G5234"};
  for (int kind = 1; kind <= kFigureKinds; ++kind) {
    SCOPED_TRACE(codes[kind - 1]);
    PlayCode<frmNhanbietHinh>(codes[kind - 1], [&](frmNhanbietHinh& s) {
      EXPECT_EQ(gProblem.ProblemSize, kind);
      EXPECT_EQ(s.lblQuestion.Caption(), numbers::FigureQuestion(kind));
      for (int i = 0; i < kFigurePlaces; ++i) EXPECT_NE(Stem(s.imgHinh[i]), "");
      // The frames enclose their pictures; pictures and frames each stand apart.
      Select(driver, s, true);
      Select(driver, s, false);
      EXPECT_EQ(measuretest::FirstOverlap({&s.lblQuestion, &s.imgHinh[0], &s.imgHinh[1], &s.imgHinh[2], &s.imgHinh[3]}), "");
      EXPECT_EQ(measuretest::FirstOverlap({&s.lblQuestion, &s.ShVien[0], &s.ShVien[1], &s.ShVien[2], &s.ShVien[3]}), "");
      if (kind == 1 || kind == 9) Png(s, std::string("nhanbiethinh_") + codes[kind - 1]);
    });
  }
}

// A right answer scores at the first check and frames every right picture in magenta; clicks
// are swallowed while the feedback shows.
TEST_F(FigureScreenTest, RightAnswerScoresOnceAndLocksThePictures) {
  PlayCode<frmNhanbietHinh>("G5224", [&](frmNhanbietHinh& s) {
    Select(driver, s, true);
    EXPECT_EQ(Framed(s), s.RightCount);
    EXPECT_EQ(s.ShVien[s.imgHinh[0].Tag() == "True" ? 0 : 1].BorderColor(), kGreenFrame);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    EXPECT_EQ(Stem(s.imgWR), "Dungroi");
    for (int i = 0; i < kFigurePlaces; ++i) {
      EXPECT_TRUE(s.imgHinh[i].Tag() != "True" || s.ShVien[i].BorderColor() == kMagentaFrame) << i;
    }
    Png(s, "nhanbiethinh_right");
    for (int i = 0; i < kFigurePlaces; ++i) driver.Click(s.imgHinh[i]);
    EXPECT_EQ(Framed(s), s.RightCount);
    EXPECT_FALSE(s.btnFlash[kCheck].Visible());  // locked until the next problem
  });
}

// Wrong checks: all right pictures and one wrong one, which keeps its green frame; then no
// picture at all, a counted check whose right pictures all get their magenta frames.
TEST_F(FigureScreenTest, WrongAnswersAreMarkedAndShowTheRightPictures) {
  PlayCode<frmNhanbietHinh>("G5231", [&](frmNhanbietHinh& s) {
    Select(driver, s, true);
    int wrong = 0;
    while (s.imgHinh[wrong].Tag() == "True") ++wrong;
    driver.Click(s.imgHinh[wrong]);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(Stem(s.imgWR), "Sairoi");
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_TRUE(s.ShVien[wrong].Visible());
    EXPECT_EQ(s.ShVien[wrong].BorderColor(), kGreenFrame);
    for (int i = 0; i < kFigurePlaces; ++i) {
      EXPECT_TRUE(s.imgHinh[i].Tag() != "True" || s.ShVien[i].BorderColor() == kMagentaFrame) << i;
    }
    Png(s, "nhanbiethinh_wrong");
    Press(s, kReset);
    EXPECT_EQ(Framed(s), 0);
    EXPECT_FALSE(s.imgWR.Visible());
    Press(s, kContinue);
    Press(s, kCheck);  // nothing framed: a counted wrong check that shows the right pictures
    EXPECT_EQ(gScore.CheckCount, 1);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(Framed(s), s.RightCount);
    EXPECT_EQ(gScore.Score, 0);
  });
}

// The hint costs its points each time, shows a star above each right picture and blinks it white
// and green for about four seconds; Reset and the next problem take the stars away.
TEST_F(FigureScreenTest, HintStarsBlinkOnTheRightPicturesAndGo) {
  PlayCode<frmNhanbietHinh>("G5234", [&](frmNhanbietHinh& s) {
    gScore.Score = 20;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 20 - gScore.HintPenalty);
    EXPECT_EQ(s.lblNhay.Count(), s.RightCount);
    for (const ui::Label& star : s.lblNhay) {
      EXPECT_TRUE(star.Visible());
      bool onRight = false;
      for (int i = 0; i < kFigurePlaces; ++i) {
        // Centred over the picture, clear of it and of its frame.
        const ui::Image& p = s.imgHinh[i];
        const int cx = star.Left() + star.Width() / 2;
        if (std::abs(cx - (p.Left() + p.Width() / 2)) <= 1 && star.Top() + star.Height() <= s.ShVien[i].Top())
          onRight = p.Tag() == "True";
      }
      EXPECT_TRUE(onRight) << star.Left() << "," << star.Top();
    }
    Png(s, "nhanbiethinh_hint");
    driver.AdvanceClock(1000);
    EXPECT_EQ(s.lblNhay[0].ForeColor(), 49152u);
    driver.AdvanceClock(2000);
    EXPECT_TRUE(s.lblNhay[0].Visible());
    Press(s, kHint);  // restarts the course and costs again
    EXPECT_EQ(gScore.Score, 20 - 2 * gScore.HintPenalty);
    driver.AdvanceClock(3000);
    EXPECT_TRUE(s.lblNhay[0].Visible());
    driver.AdvanceClock(1000);
    EXPECT_FALSE(s.lblNhay[0].Visible());
    EXPECT_FALSE(s.Timer1.Enabled());
    Press(s, kHint);
    Press(s, kReset);
    for (const ui::Label& star : s.lblNhay) EXPECT_FALSE(star.Visible());
    EXPECT_FALSE(s.Timer1.Enabled());
    gScore.Score = 0;
    Press(s, kHint);  // nothing left to take
    EXPECT_EQ(gScore.Score, 0);
  });
}

// Continue keeps the kind of the code and deals new pictures; an answer framed but never checked
// is scored silently; after the set number of problems the question comes, and No leaves.
TEST_F(FigureScreenTest, ContinueKeepsTheKindUntilTheQuestion) {
  gSettings.ProblemsBeforeAsk = 3;
  gFrame.LimitProblems = true;
  PlayCode<frmNhanbietHinh>("G5226", [&](frmNhanbietHinh& s) {
    Select(driver, s, true);
    Press(s, kContinue);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    EXPECT_EQ(Framed(s), 0);
    EXPECT_EQ(gProblem.ProblemSize, 5);
    EXPECT_EQ(s.lblQuestion.Caption(), "Hình nào dưới đây là tứ giác?");
    Press(s, kContinue);  // nothing framed: not scored
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    EXPECT_EQ(gScore.RightInRow, 1);
    EXPECT_EQ(gProblem.ProblemSize, 5);
    ContinueUntilTheQuestion(s);
  });
}

// The teacher's data sets the kind; without a kind any kind is dealt.
TEST_F(FigureScreenTest, TeacherDataSetsTheKind) {
  Play<frmNhanbietHinh>("G5222", [&](frmNhanbietHinh& s) {
    Give(s, [] { gProblem.ProblemSize = 10; });
    EXPECT_EQ(openedMode, 11);
    EXPECT_EQ(s.lblQuestion.Caption(), "Hình nào dưới đây là hình lập phương?");
    Give(s, [] {});
    EXPECT_GE(gProblem.ProblemSize, 1);
    EXPECT_LE(gProblem.ProblemSize, kFigureKinds);
    EXPECT_EQ(s.lblQuestion.Caption(), numbers::FigureQuestion(gProblem.ProblemSize));
  });
}

}  // namespace
}  // namespace ard
