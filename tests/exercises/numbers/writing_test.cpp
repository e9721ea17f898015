// Writing numbers: the reading shown and spoken, the number typed or padded and judged as text,
// fractions with their two boxes, the hint on the box last used, and kind 0 of the review code
// "4105" taken as a whole number.
#include <filesystem>
#include <string>

#include "exercises/numbers/frmDocVietSo.h"
#include "notation_support.h"
#include "platform/text/Strings.h"
#include "tests/support/KeyRows.h"

namespace ard::notationtest {
namespace {

class WritingScreenTest : public NotationTest {
 protected:
  static void Whole(double x) {
    gProblem.ProblemSize = 1;
    gProblem.RealValue1 = x;
  }
  static void Decimal(double mantissa, int places) {
    gProblem.ProblemSize = 2;
    gProblem.RealValue1 = mantissa;
    gProblem.ResultDecimals = static_cast<int16_t>(places);
  }
  static void Fraction(double n, double d) {
    gProblem.ProblemSize = 3;
    gProblem.RealValue1 = n;
    gProblem.RealValue3 = d;
  }
};

TEST_F(WritingScreenTest, TypedAndPaddedNumbersAreJudgedAsText) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmDocVietSo>("1213", [&](frmDocVietSo& s) {
    Press(s, kTeacherData);
    EXPECT_EQ(openedCode, "43");
    Give(s, [] { Whole(2021); });
    EXPECT_EQ(s.EditText.Text(), "Hai nghìn không trăm hai mươi mốt");
    EXPECT_TRUE(std::filesystem::exists(Pictures() / "speech" / "Temp.mp3")) << "spoken when shown";
    EXPECT_FALSE(s.txtMS.Visible());
    EXPECT_EQ(s.NumberText.MaxLength(), 5);
    EXPECT_EQ(s.NumberText.Width(), 1250);
    driver.Type(s, "NumberText", "2a0x21");
    EXPECT_EQ(s.NumberText.Text(), "2021");
    Png(s, "writing_typed");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_FALSE(s.swfdayso.Visible());

    // The pad types into the box that had the focus; a full box takes no more.
    gSettings.ShowSolutionFlag = true;
    Give(s, [] { Decimal(125, 1); });
    EXPECT_NE(s.swfdayso.MovieName().find("mangsophay.swf"), std::string::npos);
    EXPECT_EQ(s.EditText.Text(), "Mười hai phẩy năm");
    driver.Click(s.NumberText);
    Pad(s, {"1", "2", ",", "5", "0", "0"});
    EXPECT_EQ(s.NumberText.Text(), "12,50");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(s.NumberText.ForeColor(), 8421631u);
    EXPECT_TRUE(s.lblKQDung.Visible());
    EXPECT_EQ(s.lblKQDung.Caption(), "12,5");
    Png(s, "writing_wrong");
    Press(s, kReset);
    EXPECT_FALSE(s.lblKQDung.Visible());
    driver.Type(s, "NumberText", "12.5");  // the keyboard's dot is the comma
    EXPECT_EQ(s.NumberText.Text(), "12,5");
    // A hint (on a new problem: a check covers it) writes the number for a point.
    Give(s, [] { Decimal(125, 1); });
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 4);
    EXPECT_EQ(s.NumberText.Text(), "12,5");
    // An empty box: the check does nothing.
    Give(s, [] { Decimal(305, 2); });
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_FALSE(s.imgWR.Visible());
  });
}

// The keys of the answer boxes: digits and the comma (a dot typed is a comma) while the box holds
// fewer characters than its length, Backspace always; any other key whitens the box first. The
// pad types into the box that had the focus last, its erase key adding nothing.
TEST_F(WritingScreenTest, KeysAndPadKeysOfTheAnswerBoxes) {
  constexpr uint32_t kWhiteText = 0xFFFFFF, kWrong = 8421631;
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmDocVietSo>("1213", [&](frmDocVietSo& s) {
    Give(s, [] { Whole(2021); });
    ASSERT_EQ(s.NumberText.MaxLength(), 5);
    screentest::ExpectKeyRows(driver, s, {&s.NumberText},
                              {
                                  {"digits and the comma, a dot as the comma", {""}, 0, 0, "1.2a-", false, {"1,2"}, 0, 3},
                                  {"a comma in a whole number too", {"12"}, 0, 2, ",", false, {"12,"}, 0, 3},
                                  {"a full box refuses digits and commas", {"12345"}, 0, 2, "6,.", false, {"12345"}, 0, 2},
                                  {"backspace passes in a full box", {"12345"}, 0, 5, "\b", false, {"1234"}, 0, 4},
                                  {"the pad appends while there is room", {"123"}, 0, 1, "456", true, {"12345"}, 0, 5},
                              });
    EXPECT_EQ(screentest::TypeOverSelection(driver, s.NumberText, "12345", 1, 2, "9"), "12345")
        << "over a selection of the full box a digit goes nowhere either";

    const BoxKeyCase colours[] = {
        {"a refused letter whitens the box", "12", 2, false, "a", "12", kWhiteText},
        {"a digit that finds the box full whitens it", "12345", 5, false, "6", "12345", kWhiteText},
        {"a digit that goes in", "12", 2, false, "3", "123", kWhiteText},
        {"backspace leaves the colour", "12", 2, false, "\b", "1", kWrong},
        {"a pad key on the full box whitens it", "12345", 0, true, "6", "12345", kWhiteText},
    };
    for (const BoxKeyCase& c : colours) {
      SCOPED_TRACE(c.what);
      PressBoxKey(s, s.NumberText, c, kWrong);
    }
    EXPECT_EQ(s.NumberText.SelStart(), 5) << "a pad key leaves the caret at the end";

    // The decimal pad's erase key adds nothing, and whitens the box as any pad key.
    Give(s, [] { Decimal(125, 1); });
    PressBoxKey(s, s.NumberText, {"the erase key", "12", 0, true, "thua", "12", kWhiteText}, kWrong);
    EXPECT_EQ(s.NumberText.SelStart(), 2);

    // A fraction: each box held to its own length; the pad follows the focus.
    Give(s, [] { Fraction(7, 100); });
    ASSERT_EQ(s.NumberText.MaxLength(), 2);
    ASSERT_EQ(s.txtMS.MaxLength(), 4);
    driver.Click(s.NumberText);
    driver.TypeHere("712");
    EXPECT_EQ(s.NumberText.Text(), "71");
    EXPECT_TRUE(s.NumberText.HasFocus()) << "a full numerator keeps the input";
    driver.Click(s.txtMS);
    Pad(s, {"1", "0", "0", "0", "0"});
    EXPECT_EQ(s.txtMS.Text(), "1000");
    EXPECT_EQ(s.NumberText.Text(), "71");
    // A check, done or refused, gives the focus back to the number's box.
    driver.Type(s, "txtMS", "\b");
    Press(s, kCheck);
    EXPECT_TRUE(s.NumberText.HasFocus());
    Give(s, [] { Fraction(7, 100); });
    driver.Type(s, "txtMS", "1");
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_TRUE(s.NumberText.HasFocus());
  });
}

TEST_F(WritingScreenTest, FractionsTakeTwoBoxesAndTheHintFollowsTheFocus) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmDocVietSo>("N4242", [&](frmDocVietSo& s) {
    EXPECT_TRUE(s.txtMS.Visible());
    Give(s, [] { Fraction(7, 100); });
    EXPECT_EQ(s.EditText.Text(), "Bảy phần một trăm");
    EXPECT_EQ(s.EditText.Tag(), "Bảy phan một trăm");
    EXPECT_EQ(s.lblKQDung.Caption(), " 7 ");
    EXPECT_EQ(s.txtMS.Top(), s.NumberText.Top() + s.NumberText.Height() - 50);
    EXPECT_EQ(s.picLine.Top(), s.txtMS.Top());
    driver.Type(s, "NumberText", "7");
    driver.Click(s.txtMS);
    Pad(s, {"1", "0", "0"});
    EXPECT_EQ(s.txtMS.Text(), "100");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    Png(s, "writing_fraction");

    gSettings.ShowSolutionFlag = true;
    Give(s, [] { Fraction(3, 4); });
    driver.Click(s.txtMS);
    Press(s, kHint);
    EXPECT_EQ(s.txtMS.Text(), "4");
    EXPECT_EQ(s.NumberText.Text(), "");
    driver.Click(s.NumberText);
    Press(s, kHint);
    EXPECT_EQ(s.NumberText.Text(), "3");
    Press(s, kReset);
    driver.Type(s, "NumberText", "3");
    driver.Type(s, "txtMS", "5");
    Press(s, kCheck);
    EXPECT_EQ(s.txtMS.ForeColor(), 8421631u);
    EXPECT_TRUE(s.lblKQDungMS.Visible());
    EXPECT_GT(s.lblKQDung.Top(), s.txtMS.Top() + s.txtMS.Height());
    Png(s, "writing_fraction_wrong");
  });
}

// The review S5201 gives this screen "4105", whose kind is 0: a whole number, whatever places an
// earlier problem left in the record.
TEST_F(WritingScreenTest, KindZeroIsAWholeNumber) {
  gProblem.ResultDecimals = 3;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "4105";
  Play<frmDocVietSo>("frmDocVietSo", [&](frmDocVietSo& s) {
    EXPECT_EQ(gProblem.ProblemSize, 0);
    EXPECT_EQ(s.Number().Kind(), numbers::NumberKind::Whole);
    const std::string digits = s.lblKQDung.Caption();
    EXPECT_GE(digits.size(), 5u);
    EXPECT_EQ(digits.find(','), std::string::npos);
    driver.Type(s, "NumberText", digits);
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    Png(s, "writing_4105");
  });
}

TEST_F(WritingScreenTest, ContinueQuestionAndNoGoesBack) { NoAfterTheQuestion<frmDocVietSo>("3201b", kContinue); }

}  // namespace
}  // namespace ard::notationtest
