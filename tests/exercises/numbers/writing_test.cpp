// Writing numbers: the reading shown and spoken, the number typed or padded and judged as text,
// fractions with their two boxes, the hint on the box last used, and kind 0 of the review code
// "4105" taken as a whole number.
#include <filesystem>
#include <string>

#include "exercises/numbers/frmDocVietSo.h"
#include "notation_support.h"
#include "platform/text/Strings.h"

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
