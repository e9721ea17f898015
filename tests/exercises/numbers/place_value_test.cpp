// Place value: the split of a number into its places, and the screen played as a pupil (typing
// moves down the boxes, the pad does not, the hint, arrows, rods and cubes, the teacher's number).
#include <string>

#include "dispatch/ActionTable.h"
#include "exercises/numbers/PlaceValue.h"
#include "exercises/numbers/frmPhanTichSo.h"
#include "notation_support.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"

namespace ard::notationtest {
namespace {

using Places = std::array<std::string, 6>;

// The last three digits get a place each, and the digits before them are grouped in threes from
// the right. The leading group may be short, but inner groups keep their zeros: 1034567 gives "1",
// "034", "5", "6", "7". Rows counts the places filled, and they sit at the end of the array. Empty
// input or more than twelve digits gives 0 rows.
TEST(PlaceValue, SplitsEveryLengthIntoItsPlaces) {
  const struct {
    const char* digits;
    int rows;
    Places places;
  } cases[] = {
      {"7", 1, {"", "", "", "", "", "7"}},
      {"45", 2, {"", "", "", "", "4", "5"}},
      {"100", 3, {"", "", "", "1", "0", "0"}},
      {"1234", 4, {"", "", "1", "2", "3", "4"}},
      {"12345", 4, {"", "", "12", "3", "4", "5"}},
      {"1034567", 5, {"", "1", "034", "5", "6", "7"}},
      {"100000000", 5, {"", "100", "000", "0", "0", "0"}},
      {"9876543210", 6, {"9", "876", "543", "2", "1", "0"}},
      {"123456789012", 6, {"123", "456", "789", "0", "1", "2"}},
      {"1234567890123", 0, {}},
      {"", 0, {}},
  };
  for (const auto& c : cases) {
    const numbers::PlaceSplit split = numbers::SplitPlaces(c.digits);
    EXPECT_EQ(split.rows, c.rows) << c.digits;
    EXPECT_EQ(split.places, c.places) << c.digits;
  }
}

TEST(PlaceValue, EverySubCodeGivesANumberWhoseRowsHoldItsDigits) {
  std::vector<std::string> codes;
  // A row without a sub-code is launched by its own code, so that code is what NewProblem must
  // understand.
  for (const ActionRow& row : ActionTable())
    if (row.kind == LaunchKind::Single && row.target == "frmPhanTichSo")
      codes.push_back(row.subCode.empty() ? std::string(row.code) : std::string(row.subCode));
  // An exact count: adding or removing a frmPhanTichSo row in the action table means changing it
  // here too.
  ASSERT_EQ(codes.size(), 18u);
  for (const std::string& code : codes)
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      SeedRandom(seed);
      NewProblem(code);
      const double x = gProblem.RealValue1;
      ASSERT_GE(x, 0) << code;
      // The cast to a whole number matters: std::to_string on the double would append decimals, as
      // in "46.000000".
      const std::string digits = std::to_string(static_cast<int64_t>(x));
      const numbers::PlaceSplit split = numbers::SplitPlaces(digits);
      ASSERT_GT(split.rows, 0) << code << " " << digits;
      std::string joined;
      for (const std::string& p : split.places) joined += p;
      // Joining the places in order must restore the number, so no digit is lost, repeated or
      // padded.
      EXPECT_EQ(joined, digits) << code;
    }
}

class PlaceValueScreenTest : public NotationTest {
 protected:
  static void Number(double x) { gProblem.RealValue1 = x; }
};

TEST_F(PlaceValueScreenTest, TypingMovesDownTheBoxesAndAllRightScores) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmPhanTichSo>("N3101", [&](frmPhanTichSo& s) {
    Press(s, kTeacherData);
    EXPECT_EQ(openedCode, "10");
    Give(s, [] { Number(1034567); });
    EXPECT_EQ(s.NumberText.Text(), "1034567");
    // Seven digits need five rows, which are boxes 1 to 5; box 0 stays hidden.
    EXPECT_FALSE(s.txtSo[0].Visible());
    EXPECT_TRUE(s.txtSo[1].Visible());
    EXPECT_EQ(s.txtSo[1].Top(), 1300);
    EXPECT_EQ(s.txtSo[2].Top(), 1300 + 555 + 100);
    EXPECT_EQ(s.CurrentBox, 1);
    EXPECT_TRUE(s.txtSo[1].HasFocus());
    driver.TypeHere("1");
    EXPECT_TRUE(s.txtSo[2].HasFocus()) << "one digit fills the millions";
    driver.TypeHere("03");
    EXPECT_TRUE(s.txtSo[2].HasFocus());
    // The 4 completes "034" and moves the focus on, the letter is dropped, and 5, 6 and 7 take one
    // box each.
    driver.TypeHere("4a567");
    EXPECT_EQ(s.txtSo[2].Text(), "034");
    EXPECT_EQ(s.txtSo[5].Text(), "7");
    Png(s, "place_value_typed");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(s.imgWR.Visible());

    // "34" for "034" is wrong; the solution shows with the setting on.
    gSettings.ShowSolutionFlag = true;
    Give(s, [] { Number(1034567); });
    driver.TypeHere("1");
    // Two digits do not fill this three-digit box, so the focus stays and the boxes below remain
    // empty.
    driver.TypeHere("34");
    Press(s, kCheck);
    // The 5 points come from the first problem; the wrong answer adds none.
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(s.txtSo[2].ForeColor(), 8421631u);
    EXPECT_TRUE(s.lblKQ[2].Visible());
    EXPECT_EQ(s.lblKQ[2].Caption(), "034");
    EXPECT_FALSE(s.lblKQ[0].Visible());
    Png(s, "place_value_wrong");
  });
}

TEST_F(PlaceValueScreenTest, PadHintArrowsAndTheDrawnTensAndUnits) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmPhanTichSo>("1212", [&](frmPhanTichSo& s) {
    Give(s, [] { Number(7); });
    EXPECT_TRUE(s.txtSo[5].Visible());
    // The top of the first row depends on the row count: 1700 for one row, 1300 for five.
    EXPECT_EQ(s.txtSo[5].Top(), 1700);
    EXPECT_FALSE(s.imgChuc[0].Visible());
    Give(s, [] { Number(90); });
    // Nine tens and no units. Element 0 of a picture array can still be read when nothing is
    // drawn, so an empty group is tested by its visibility, not its count.
    EXPECT_EQ(s.imgChuc.Count(), 9);
    EXPECT_FALSE(s.imgDonVi[0].Visible());
    Give(s, [] { Number(46); });
    // Going from 90 to 46 must also take away the five surplus rods.
    EXPECT_EQ(s.imgChuc.Count(), 4);
    EXPECT_EQ(s.imgDonVi.Count(), 6);
    EXPECT_NE(s.imgChuc[0].Picture()->Path().stem().string().find("1chuc"), std::string::npos);
    // The pad stays in its box; typing moves on.
    Pad(s, {"4", "6"});
    // Both pad digits land in the tens box, where typed keys would have put the 6 in the units
    // box.
    EXPECT_EQ(s.txtSo[4].Text(), "46");
    EXPECT_EQ(s.CurrentBox, 4);
    Png(s, "place_value_rods");
    Press(s, kReset);
    EXPECT_EQ(s.txtSo[4].Text(), "");
    // Arrows move between the shown boxes only.
    driver.Key(ui::VK_UP);
    // Box 4 is the first one shown for a two-digit number, so Up has nowhere to go.
    EXPECT_EQ(s.CurrentBox, 4);
    driver.Key(ui::VK_DOWN);
    EXPECT_EQ(s.CurrentBox, 5);
    EXPECT_TRUE(s.txtSo[5].HasFocus());
    // The hint fills the current box and moves to the next empty one, for a point.
    driver.Key(ui::VK_UP);
    // Starts above zero so that the point taken by the hint can be seen.
    gScore.Score = 3;
    Press(s, kHint);
    EXPECT_EQ(s.txtSo[4].Text(), "4");
    EXPECT_EQ(s.CurrentBox, 5);
    EXPECT_EQ(gScore.Score, 2);
    Press(s, kHint);
    EXPECT_EQ(s.txtSo[5].Text(), "6");
    // No empty box is left to move to, so the current box stays.
    EXPECT_EQ(s.CurrentBox, 5);
    // All boxes empty: the check does nothing.
    Press(s, kReset);
    Press(s, kCheck);
    // No earlier step in this test presses Check, so 0 shows that this press was not counted.
    EXPECT_EQ(gScore.CheckCount, 0);
    // The next problem starts in its first row.
    Press(s, kContinue);
    // The new number is drawn and its length can vary, so the expected box comes from FirstRow().
    EXPECT_EQ(s.CurrentBox, s.FirstRow());
    EXPECT_TRUE(s.txtSo[s.FirstRow()].HasFocus());
    Give(s, [] { Number(9876543210); });
    Png(s, "place_value_ten_digits");
  });
}

TEST_F(PlaceValueScreenTest, ContinueQuestionAndNoGoesBack) { NoAfterTheQuestion<frmPhanTichSo>("3216", kContinue); }

}  // namespace
}  // namespace ard::notationtest
