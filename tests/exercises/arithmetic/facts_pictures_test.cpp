// Multiplication and division facts with pictures: where the groups and the counting badges
// stand, and the screen played through (pictures, keyboard and pad, the counting hint, check,
// reset, continue, teacher's facts too large for pictures).
#include <algorithm>
#include <string>
#include <vector>

#include "exercises/arithmetic/FactPictures.h"
#include "exercises/arithmetic/frmNhanChiaHS.h"
#include "platform/ui/Picture.h"
#include "tests/exercises/arithmetic/number_fact_support.h"

namespace ard::numberfacttest {
namespace {

using arith::FactPanel;
using arith::LayoutFactPictures;

FactPanel Panel() {
  FactPanel p;
  p.width = 8520;
  p.top = 660;
  p.height = 3330;
  p.objectWidth = 1005;
  p.objectHeight = 1200;
  p.badgeWidth = p.badgeHeight = 420;
  return p;
}

TEST(FactPictureLayout, GroupsBadgesAndTheFactsTooLargeForPictures) {
  const struct {
    int a, b, operation, quotient;
    bool drawn;
    int pictures, objects, badges, lastBadgePicture;
  } cases[] = {
      {3, 4, 2, 0, true, 4, 3, 12, 3},    // 3 x 4: four groups of three, counted 1 to 12
      {12, 4, 3, 3, true, 4, 3, 3, 0},    // 12 : 4: four groups of three, one group counted
      {6, 6, 2, 0, true, 6, 6, 36, 5},    //
      {1, 1, 2, 0, true, 1, 1, 1, 0},     //
      {7, 2, 2, 0, false, 0, 0, 0, 0},    // a column of seven is too large
      {2, 7, 2, 0, false, 0, 0, 0, 0},    // seven groups too
      {24, 2, 3, 12, false, 0, 0, 0, 0},  // the teacher's 24 : 2
      {6, 1, 3, 6, true, 1, 6, 6, 0},
  };
  for (const auto& c : cases) {
    const auto layout = LayoutFactPictures(c.a, c.b, c.operation, c.quotient, Panel());
    SCOPED_TRACE(std::to_string(c.a) + (c.operation == 2 ? " x " : " : ") + std::to_string(c.b));
    EXPECT_EQ(layout.drawn, c.drawn);
    if (!c.drawn) {
      EXPECT_TRUE(layout.badges.empty());
      continue;
    }
    EXPECT_EQ(layout.pictures, c.pictures);
    EXPECT_EQ(layout.objects, c.objects);
    ASSERT_EQ(static_cast<int>(layout.badges.size()), c.badges);
    EXPECT_EQ(layout.badges.back().picture, c.lastBadgePicture);
    EXPECT_LE(layout.height, Panel().height);
    EXPECT_GE(layout.top, Panel().top);
    EXPECT_EQ(layout.gap, (Panel().width - layout.width * c.b + 1) / (c.b + 1));
    EXPECT_LE(layout.lefts.back() + layout.width, Panel().width);
    const int slot = layout.height / layout.objects;
    for (const arith::FactBadge& badge : layout.badges) {
      // Counting order: down a picture, then the next one; each badge on its object's slot.
      EXPECT_EQ(badge.picture, (badge.number - 1) / layout.objects);
      const int row = (badge.number - 1) % layout.objects;
      EXPECT_EQ(badge.top, layout.top + row * slot + (slot - 420) / 2);
      EXPECT_EQ(badge.left, layout.lefts[static_cast<size_t>(badge.picture)] + (layout.width - 420) / 2);
    }
  }
}

TEST(FactPictureLayout, PicturesKeepTheirShape) {
  for (int e = 1; e <= 6; ++e) {
    const auto layout = LayoutFactPictures(e, 3, 2, 0, Panel());
    EXPECT_NEAR(static_cast<double>(layout.height) / layout.width, 1200.0 * e / 1005, 0.02) << e;
  }
}

class FactsScreenTest : public ScreenTest {
 protected:
  void GiveFact(frmNhanChiaHS& s, int a, int operation, int b) {
    Give(s, [=] {
      gProblem.Operand1 = a;
      gProblem.Operand2 = b;
      gProblem.Operation = static_cast<int16_t>(operation);
    });
  }
  static int VisibleBadges(const frmNhanChiaHS& s) {
    int n = 0;
    for (const ui::Image& b : s.picNumber) n += b.Visible();
    return n;
  }
  static int VisiblePictures(const frmNhanChiaHS& s) {
    int n = 0;
    for (const ui::Image& p : s.imgDem) n += p.Visible() && p.Picture() != nullptr;
    return n;
  }
};

TEST_F(FactsScreenTest, MultiplicationCountedWithBadgesThenCheckedAndContinued) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "22120";
  Play<frmNhanChiaHS>("frmNhanChiaHS", [&](frmNhanChiaHS& s) {
    EXPECT_EQ(s.lblPT.Caption(), "x");
    EXPECT_EQ(s.lblCauHoi.Caption(), "Học bảng nhân bằng hình ảnh");
    EXPECT_EQ(VisiblePictures(s), gProblem.Operand2);
    EXPECT_FALSE(s.swfCompany.Visible());
    EXPECT_TRUE(s.txtKetQua.HasFocus());

    GiveFact(s, 3, 2, 4);
    EXPECT_EQ(openedCode, "30");
    EXPECT_EQ(s.lblSS.Caption(), "3");
    EXPECT_EQ(s.lblSS1.Caption(), "4");
    EXPECT_EQ(s.txtKetQua.MaxLength(), 2);
    EXPECT_EQ(VisiblePictures(s), 4);
    EXPECT_EQ(s.picNumber.Count(), 12);
    EXPECT_EQ(VisibleBadges(s), 0);
    // The answer row reads from the pad leftwards: a, sign, b, "=", box, solution, pad.
    EXPECT_LT(s.lblSS.Left(), s.lblPT.Left());
    EXPECT_LT(s.lblPT.Left(), s.lblSS1.Left());
    EXPECT_LT(s.lblDauBang.Left(), s.txtKetQua.Left());
    EXPECT_EQ(s.lblKQDung.Left(), s.swfdayso.Left() - s.txtKetQua.Width() - 200);
    EXPECT_EQ(s.txtKetQua.Left() + s.txtKetQua.Width() + 100, s.lblKQDung.Left());
    Png(s, "nhanchia_3x4");

    // The hint costs a point and counts the objects, one badge every 600 ms.
    gScore.Score = 3;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 2);
    EXPECT_TRUE(s.TimerDem.Enabled());
    driver.AdvanceClock(600);
    EXPECT_EQ(VisibleBadges(s), 1);
    EXPECT_TRUE(s.picNumber[0].Visible());
    driver.AdvanceClock(600 * 4);
    EXPECT_EQ(VisibleBadges(s), 5);
    EXPECT_TRUE(s.picNumber[4].Visible()) << "badges come in counting order";
    Press(s, kHint);  // a hint while counting costs the point and lets the count run on
    EXPECT_EQ(gScore.Score, 1);
    driver.AdvanceClock(600 * 7);
    EXPECT_EQ(VisibleBadges(s), 12);
    driver.AdvanceClock(600);
    EXPECT_FALSE(s.TimerDem.Enabled());
    Png(s, "nhanchia_counted");

    // A third digit is refused from the keyboard and from the pad.
    driver.TypeHere("123");
    EXPECT_EQ(s.txtKetQua.Text(), "12");
    PadChars(s, "4");
    EXPECT_EQ(s.txtKetQua.Text(), "12");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 6);
    EXPECT_TRUE(s.imgWR.Visible());
    ASSERT_TRUE(s.imgWR.Picture());
    EXPECT_NE(s.imgWR.Picture()->Path().string().find("rightAnser"), std::string::npos) << "picture set 2";
    Png(s, "nhanchia_right");

    // Continue: the next generated fact, badges gone, the box empty and in use again.
    Press(s, kContinue);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_EQ(s.txtKetQua.Text(), "");
    EXPECT_EQ(VisibleBadges(s), 0);
    EXPECT_EQ(s.picNumber.Count(), gProblem.Operand1 * gProblem.Operand2);
    EXPECT_EQ(VisiblePictures(s), gProblem.Operand2);
  });
}

TEST_F(FactsScreenTest, DivisionWrongResetAndAFactTooLargeForPictures) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "2213";
  Play<frmNhanChiaHS>("frmNhanChiaHS", [&](frmNhanChiaHS& s) {
    EXPECT_EQ(s.lblPT.Caption(), ":");
    EXPECT_EQ(s.lblCauHoi.Caption(), "Học bảng chia bằng hình ảnh");
    GiveFact(s, 12, 3, 4);
    EXPECT_EQ(VisiblePictures(s), 4);
    EXPECT_EQ(s.Pictures().objects, 3);
    EXPECT_EQ(s.picNumber.Count(), 3) << "one group is numbered";
    EXPECT_EQ(s.txtKetQua.MaxLength(), 1);
    Press(s, kHint);
    driver.AdvanceClock(600 * 4);
    EXPECT_EQ(VisibleBadges(s), 3);
    Png(s, "nhanchia_12_4_counted");

    PadChars(s, "4");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_EQ(s.txtKetQua.ForeColor(), kWrongColour);
    EXPECT_TRUE(s.lblKQDung.Visible());
    EXPECT_EQ(s.lblKQDung.Caption(), "3");
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_NE(s.imgWR.Picture()->Path().string().find("wrongAnser"), std::string::npos);
    driver.TypeHere("3");
    EXPECT_EQ(s.txtKetQua.Text(), "4") << "keys wait while the feedback shows";
    Png(s, "nhanchia_wrong");

    Press(s, kReset);
    EXPECT_EQ(s.txtKetQua.Text(), "");
    EXPECT_EQ(s.txtKetQua.ForeColor(), 0xFFFFFFu);
    EXPECT_FALSE(s.lblKQDung.Visible());
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(VisibleBadges(s), 0);
    EXPECT_TRUE(s.txtKetQua.HasFocus());

    // The teacher's 24 : 2 is too large for pictures: the panel shows none, the hint counts nothing.
    GiveFact(s, 24, 3, 2);
    EXPECT_EQ(VisiblePictures(s), 0);
    EXPECT_FALSE(s.Pictures().drawn);
    Press(s, kHint);
    driver.AdvanceClock(1200);
    EXPECT_EQ(VisibleBadges(s), 0);
    EXPECT_FALSE(s.TimerDem.Enabled());
    driver.TypeHere("12");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Png(s, "nhanchia_24_2");
  });
}

// Every column a fact shows stands at a place named ahead for its picture, so that it is drawn
// before the fact comes: the generated facts of both sub-codes, and the corners of what the
// generator and the teacher's data give, up to the largest fact drawn.
TEST_F(FactsScreenTest, TheColumnsAFactShowsAreNamedAheadAtTheirPlaces) {
  const auto shownAreNamed = [](const frmNhanChiaHS& s, const std::string& fact) {
    const std::vector<ui::PlacedPicture>& named = s.imgDem[0].PlacedPicturesToCome();
    int shown = 0;
    for (const ui::Image& p : s.imgDem) {
      if (!p.Visible() || !p.Picture()) continue;
      ++shown;
      const bool found = std::any_of(named.begin(), named.end(), [&](const ui::PlacedPicture& n) {
        return ui::ResolvePicturePath(n.file) == p.Picture()->Path() && n.left == p.Left() && n.top == p.Top() &&
               n.width == p.Width() && n.height == p.Height();
      });
      EXPECT_TRUE(found) << fact << ": " << p.Picture()->Path() << " at " << p.Left() << ", " << p.Top() << " "
                         << p.Width() << " x " << p.Height();
    }
    EXPECT_EQ(shown, s.Pictures().pictures) << fact;
  };
  const struct {
    int a, operation, b;
  } facts[] = {
      {1, 2, 1},  {5, 2, 5},  {5, 2, 1}, {1, 2, 5}, {3, 2, 4}, {6, 2, 6}, {6, 2, 1}, {1, 2, 6},  // a x b
      {25, 3, 5}, {5, 3, 5},  {5, 3, 1}, {1, 3, 1}, {8, 3, 2},                                   // a : b
      {36, 3, 6}, {6, 3, 1},  {6, 3, 6},                                                         // the teacher's
  };
  gSettings.ProblemsBeforeAsk = 1000;
  for (const char* code : {"22120", "2213"}) {
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = code;
    Play<frmNhanChiaHS>("frmNhanChiaHS", [&](frmNhanChiaHS& s) {
      for (const auto& f : facts) {
        // Each column of either set: the set is drawn with the fact.
        for (int i = 0; i < 8; ++i) {
          GiveFact(s, f.a, f.operation, f.b);
          shownAreNamed(s, std::to_string(f.a) + (f.operation == 2 ? " x " : " : ") + std::to_string(f.b));
        }
      }
      for (int i = 0; i < 60; ++i) {
        Press(s, kContinue);
        shownAreNamed(s, std::string(code) + " generated " + std::to_string(gProblem.Operand1) + ", " +
                             std::to_string(gProblem.Operand2));
      }
    });
  }
}

TEST_F(FactsScreenTest, ClosingStopsTheCount) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "22120";
  Play<frmNhanChiaHS>("frmNhanChiaHS", [&](frmNhanChiaHS& s) {
    Press(s, kHint);
    EXPECT_TRUE(s.TimerDem.Enabled());
    Press(s, kClose);
    EXPECT_FALSE(s.TimerDem.Enabled());
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

}  // namespace
}  // namespace ard::numberfacttest
