// Place-value analysis: the digits and classes of a number, where the rows stand, and the screen
// played by place, by class and both (keyboard and pad, hint across the sets, check, reset,
// continue, the teacher's twelve-digit number).
#include <array>
#include <string>

#include "exercises/arithmetic/PlaceValue.h"
#include "exercises/arithmetic/frmPhanTichCT.h"
#include "platform/ui/Keys.h"
#include "tests/exercises/arithmetic/number_fact_support.h"

namespace ard::numberfacttest {
namespace {

TEST(PlaceValueSplit, PlacesAndClasses) {
  const struct {
    const char* number;
    int classCount;
    std::array<const char*, 4> classes;
  } cases[] = {
      {"7", 1, {"", "", "", "7"}},
      {"120", 1, {"", "", "", "120"}},
      {"4120", 2, {"", "", "4", "120"}},
      {"1234567", 3, {"", "1", "234", "567"}},
      {"1000045", 3, {"", "1", "000", "045"}},  // inner classes keep their leading zeros
      {"1045200", 3, {"", "1", "045", "200"}},
      {"999999999", 3, {"", "999", "999", "999"}},
      {"10000000000", 4, {"10", "000", "000", "000"}},
      {"123456789012", 4, {"123", "456", "789", "012"}},
      {"1234567890123", 0, {"", "", "", ""}},  // more than twelve digits: no classes
  };
  for (const auto& c : cases) {
    std::array<std::string, 4> classes;
    EXPECT_EQ(arith::SplitClasses(c.number, classes), c.classCount) << c.number;
    for (size_t j = 0; j < 4; ++j) EXPECT_EQ(classes[j], c.classes[j]) << c.number << " class " << j;
  }

  std::array<std::string, 12> places;
  EXPECT_EQ(arith::SplitPlaces("12345", places), 5);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(places[i], "");
  EXPECT_EQ(places[7], "1");
  EXPECT_EQ(places[11], "5");
  EXPECT_EQ(arith::SplitPlaces("987654321012", places), 12);
  EXPECT_EQ(places[0], "9");
  EXPECT_EQ(places[1], "8");
  EXPECT_EQ(places[11], "2");
  EXPECT_EQ(arith::SplitPlaces("1987654321012", places), 13);
  EXPECT_EQ(places[0], "19") << "every digit left of the eleven";

  EXPECT_EQ(arith::NumberDigits(10000000000.0), "10000000000");
  EXPECT_EQ(arith::NumberDigits(45.0), "45");
  EXPECT_EQ(arith::NumberDigits(0.0), "0");

  const struct {
    int digits, top, gap;
  } spacing[] = {{12, 30, 15}, {11, 500, 40}, {10, 700, 40}, {9, 960, 50}, {8, 960, 100},
                 {6, 960, 100}, {5, 1860, 100}, {1, 1860, 100}};
  for (const auto& s : spacing) {
    EXPECT_EQ(arith::PlaceRowSpacing(s.digits).top, s.top) << s.digits;
    EXPECT_EQ(arith::PlaceRowSpacing(s.digits).gap, s.gap) << s.digits;
  }
}

class PlaceValueScreenTest : public ScreenTest {
 protected:
  void GiveNumber(frmPhanTichCT& s, double number, int kind) {
    Give(s, [=] {
      gProblem.RealValue1 = number;
      gProblem.ProblemVariant = static_cast<int16_t>(kind);
    });
  }
  static int ShownPlaceRows(const frmPhanTichCT& s) {
    int n = 0;
    for (const ui::TextBox& b : s.txtSo) n += b.Visible();
    return n;
  }
};

TEST_F(PlaceValueScreenTest, ByPlaceTypedRightThenWrongAndContinued) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "N3235";  // five digits by place
  Play<frmPhanTichCT>("frmPhanTichCT", [&](frmPhanTichCT& s) {
    const std::string n = s.NumberText.Text();
    ASSERT_EQ(n.size(), 5u);
    EXPECT_EQ(s.QuestionKind(), 1);
    EXPECT_FALSE(s.picPTlop.Visible());
    EXPECT_EQ(ShownPlaceRows(s), 5);
    EXPECT_FALSE(s.txtSo[6].Visible());
    EXPECT_EQ(s.lblChu[7].Caption(), "chục nghìn");
    EXPECT_EQ(s.txtSo[7].Top(), 1860);
    EXPECT_EQ(s.txtSo[8].Top(), 1860 + s.txtSo[7].Height() + 100);
    EXPECT_EQ(s.LblKieu[0].Top(), 1860 - 500);
    EXPECT_EQ(s.CurrentSet(), frmPhanTichCT::kPlaceSet);
    EXPECT_EQ(s.CurrentIndex(), 7);
    EXPECT_TRUE(s.txtSo[7].HasFocus());
    driver.TypeHere("x");  // the number box and the answer boxes take digits only
    EXPECT_EQ(s.txtSo[7].Text(), "");
    // One digit per box: the input walks down the places by itself.
    driver.TypeHere(n);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.txtSo[7 + i].Text(), n.substr(static_cast<size_t>(i), 1));
    EXPECT_TRUE(s.txtSo[11].HasFocus());
    Png(s, "phantich_place");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(s.imgWR.Visible());

    // Continue: the next five-digit number; a wrong digit is coloured, the expected ones show.
    Press(s, kContinue);
    const std::string m = s.NumberText.Text();
    EXPECT_TRUE(s.txtSo[7].HasFocus());
    EXPECT_EQ(s.txtSo[7].Text(), "");
    PadChars(s, m.substr(0, 1));
    EXPECT_EQ(s.txtSo[7].Text(), m.substr(0, 1));
    EXPECT_TRUE(s.txtSo[7].HasFocus()) << "the pad does not move on";
    driver.Key(ui::VK_DOWN);
    EXPECT_TRUE(s.txtSo[8].HasFocus());
    driver.TypeHere(m[1] == '9' ? "0" : "9");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(s.txtSo[7].ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(s.txtSo[8].ForeColor(), kWrongColour);
    EXPECT_EQ(s.txtSo[11].ForeColor(), kWrongColour) << "an empty box is wrong";
    for (int i = 7; i < 12; ++i) EXPECT_TRUE(s.lblKQ[i].Visible());
    EXPECT_FALSE(s.lblKQ[6].Visible());
    Png(s, "phantich_place_wrong");
    Press(s, kReset);
    for (int i = 7; i < 12; ++i) {
      EXPECT_EQ(s.txtSo[i].Text(), "");
      EXPECT_FALSE(s.lblKQ[i].Visible());
    }
    EXPECT_TRUE(s.swfdayso.Visible());
  });
}

TEST_F(PlaceValueScreenTest, ByClassTheLeadingZerosAreTyped) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "N4113";
  Play<frmPhanTichCT>("frmPhanTichCT", [&](frmPhanTichCT& s) {
    EXPECT_EQ(s.QuestionKind(), 2);
    GiveNumber(s, 1000045, 2);
    EXPECT_EQ(openedCode, "47");
    EXPECT_EQ(ShownPlaceRows(s), 0);
    EXPECT_TRUE(s.picPTlop.Visible());
    EXPECT_EQ(s.picPTlop.Left(), 3720);
    EXPECT_EQ(s.ClassCount(), 3);
    EXPECT_FALSE(s.txtSoLop[0].Visible());
    EXPECT_EQ(s.txtSoLop[1].Top(), 2250);
    EXPECT_EQ(s.txtSoLop[2].Top(), 2250 + s.txtSoLop[1].Height() + 200);
    EXPECT_EQ(s.LblKieu[1].Top(), 2250 - 500);
    EXPECT_EQ(s.CurrentSet(), frmPhanTichCT::kClassSet);
    EXPECT_EQ(s.CurrentIndex(), 1);
    EXPECT_EQ(s.txtSoLop[1].ForeColor(), 0x00FFFFu) << "class boxes write in yellow";
    // "1" fills the millions; "000" the thousands: the input moves after as many digits.
    driver.TypeHere("1");
    EXPECT_TRUE(s.txtSoLop[2].HasFocus());
    driver.TypeHere("00");
    EXPECT_TRUE(s.txtSoLop[2].HasFocus());
    driver.TypeHere("0");
    EXPECT_TRUE(s.txtSoLop[3].HasFocus());
    driver.TypeHere("45");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight) << "045 must be typed with its zero";
    EXPECT_EQ(s.txtSoLop[3].ForeColor(), kWrongColour);
    EXPECT_EQ(s.lblKQLop[3].Caption(), "045");
    Png(s, "phantich_class_wrong");

    GiveNumber(s, 1234567, 2);
    PadChars(s, "1");
    EXPECT_EQ(s.txtSoLop[1].ForeColor(), 0x00FFFFu);
    driver.Click(s.txtSoLop[2]);
    driver.TypeHere("234567");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
  });
}

TEST_F(PlaceValueScreenTest, BothSideBySideAndTheHintAcrossTheSets) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "N4114";
  Play<frmPhanTichCT>("frmPhanTichCT", [&](frmPhanTichCT& s) {
    EXPECT_EQ(s.QuestionKind(), 3);
    GiveNumber(s, 4506789, 3);
    EXPECT_EQ(s.picPTlop.Left(), 6330);
    // Each class stands level with the place of its name.
    EXPECT_EQ(s.txtSoLop[1].Top(), s.txtSo[5].Top());
    EXPECT_EQ(s.txtSoLop[2].Top(), s.txtSo[8].Top());
    EXPECT_EQ(s.txtSoLop[3].Top(), s.txtSo[11].Top());
    EXPECT_EQ(s.LblKieu[0].Top(), s.txtSo[5].Top() - 500);
    EXPECT_EQ(s.LblKieu[1].Top(), s.LblKieu[0].Top());
    Png(s, "phantich_both");
    // Hints down the places; the one that fills the units moves on to the first class.
    driver.Click(s.txtSo[10]);
    gScore.Score = 4;
    Press(s, kHint);
    EXPECT_EQ(s.txtSo[10].Text(), "8");
    EXPECT_EQ(s.CurrentIndex(), 11);
    Press(s, kHint);
    EXPECT_EQ(s.txtSo[11].Text(), "9");
    EXPECT_EQ(s.CurrentSet(), frmPhanTichCT::kClassSet);
    EXPECT_EQ(s.CurrentIndex(), 1);
    EXPECT_TRUE(s.txtSoLop[1].HasFocus());
    Press(s, kHint);
    EXPECT_EQ(s.txtSoLop[1].Text(), "4");
    EXPECT_EQ(s.CurrentIndex(), 2);
    EXPECT_EQ(gScore.Score, 1);
    Png(s, "phantich_both_hints");
  });
}

TEST_F(PlaceValueScreenTest, TwelveDigitsUseEveryRow) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "N4132";
  Play<frmPhanTichCT>("frmPhanTichCT", [&](frmPhanTichCT& s) {
    EXPECT_GE(s.Digits(), 10);
    GiveNumber(s, 987654321012.0, 1);
    EXPECT_EQ(ShownPlaceRows(s), 12);
    EXPECT_EQ(s.txtSo[0].Top(), 30);
    EXPECT_EQ(s.txtSo[1].Top(), 30 + s.txtSo[0].Height() + 15);
    EXPECT_EQ(s.lblKQ[0].Caption(), "9");
    // No room above the first row: the heading stands beside it, left of the names.
    EXPECT_GE(s.LblKieu[0].Top(), 0);
    EXPECT_LE(s.LblKieu[0].Left() + s.LblKieu[0].Width(), s.lblChu[0].Left());
    // Every row stays inside the panel.
    EXPECT_LE(s.picLine[11].Top() + s.picLine[11].Height(), s.PicTable.Height());
    Png(s, "phantich_twelve");
    GiveNumber(s, 98765432101.0, 3);  // eleven digits, both analyses
    EXPECT_EQ(s.txtSo[1].Top(), 500);
    EXPECT_EQ(s.LblKieu[0].Top(), 0);
    EXPECT_LE(s.picLineLop[3].Top() + s.picLineLop[3].Height(), s.picPTlop.Height());
    Png(s, "phantich_eleven_both");
  });
}

TEST_F(PlaceValueScreenTest, WithoutASubCodeTheScreenDrawsItsOwnNumber) {
  gDispatch.CurrentAction = "N419";
  gDispatch.CurrentSubCode = "";
  Play<frmPhanTichCT>("frmPhanTichCT", [&](frmPhanTichCT& s) {
    EXPECT_GE(s.QuestionKind(), 1);
    EXPECT_LE(s.QuestionKind(), 3);
    EXPECT_FALSE(s.NumberText.Text().empty());
    EXPECT_NE(s.CurrentIndex(), -1);
  });
}

}  // namespace
}  // namespace ard::numberfacttest
