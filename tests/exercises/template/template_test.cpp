// The template screen played as a pupil plays it: opened by its window name, answered with the
// number pad and the keyboard in its digit boxes, checked, continued and closed; and its logic
// class on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/ScreenRegistry.h"
#include "exercises/template/TemplateProblem.h"
#include "exercises/template/TemplateScreens.h"
#include "exercises/template/frmTemplate.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/testing/Gtest.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/ProgramState.h"
#include "tests/support/ScreenFixture.h"

namespace ard {
namespace {

using namespace screentest;

TEST(TemplateProblem, LineAndOneDigitPerBox) {
  const struct {
    int operation;
    int64_t a, b, result;
    const char* line;
    std::vector<std::string> digits;
  } cases[] = {
      {0, 5, 3, 8, "5 + 3 =", {"8"}},
      {0, 9, 8, 17, "9 + 8 =", {"1", "7"}},
      {1, 20, 7, 13, "20 − 7 =", {"1", "3"}},
      {2, 12, 10, 120, "12 × 10 =", {"1", "2", "0"}},
      {3, 8, 4, 2, "8 : 4 =", {"2"}},
      {1, 4, 4, 0, "4 − 4 =", {"0"}},  // a zero result still has its box
  };
  for (const auto& c : cases) {
    const TemplateProblem p(c.operation, c.a, c.b, c.result);
    EXPECT_EQ(p.Line(), c.line);
    EXPECT_EQ(p.Digits(), c.digits) << c.line;
    EXPECT_EQ(p.BoxCount(), static_cast<int>(c.digits.size()));
    EXPECT_EQ(p.Result(), std::to_string(c.result));
  }
}

class TemplateScreenTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(11, &RegisterTemplateScreens);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = "1103";  // grade-1 sums
  }

  static std::string Typed(const frmTemplate& s) {
    std::string out;
    for (const ui::TextBox& b : s.txtKetQua) out += b.Text();
    return out;
  }
};

TEST_F(TemplateScreenTest, PlayThroughRightWrongContinueAndClose) {
  Play<frmTemplate>("frmTemplate", [&](frmTemplate& s) {
    const std::string sum = std::to_string(gProblem.Result);
    EXPECT_EQ(gProblem.Operand1 + gProblem.Operand2, gProblem.Result);
    EXPECT_EQ(s.lblDeBai.Caption(),
              std::to_string(gProblem.Operand1) + " + " + std::to_string(gProblem.Operand2) + " =");
    EXPECT_TRUE(s.swfdayso.HasStandIn());
    EXPECT_TRUE(s.imgAnimal.Picture());
    ASSERT_EQ(s.txtKetQua.Count(), static_cast<int>(sum.size()));
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    EXPECT_EQ(ui::App::Get().Caret().bitmap, s.PicCusor.Picture());
    Png(s, "template_problem.png");

    PadChars(s, sum);  // the caret walks on to the next box by itself
    EXPECT_EQ(Typed(s), sum);
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(s.lblMark.Caption(), "5");
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_FALSE(s.btnFlash[kCheck].Visible());
    Png(s, "template_right.png");

    Press(s, kContinue);
    EXPECT_FALSE(s.imgWR.Visible());  // the frame hides the feedback with the old problem
    EXPECT_EQ(Typed(s), "");
    const std::string next = std::to_string(gProblem.Result);
    ASSERT_EQ(s.txtKetQua.Count(), static_cast<int>(next.size()));
    const char wrong = next[0] == '9' ? '8' : '9';
    driver.TypeHere("x");  // letters are swallowed
    EXPECT_EQ(s.txtKetQua[0].Text(), "");
    driver.TypeHere(std::string(1, wrong) + next.substr(1));
    EXPECT_EQ(s.txtKetQua[0].Text(), std::string(1, wrong));
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(s.lblKQ.Visible());
    EXPECT_EQ(s.lblKQ.Caption(), next);
    EXPECT_EQ(s.txtKetQua[0].ForeColor(), 8421631u);
    Png(s, "template_wrong.png");

    Press(s, kReset);  // the frame hides the feedback; the boxes empty in their colour
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_FALSE(s.lblKQ.Visible());
    EXPECT_EQ(Typed(s), "");
    EXPECT_EQ(s.txtKetQua[0].ForeColor(), movie::palette::kInk);
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());

    driver.MouseMove(s.btnFlash[kContinue]);
    EXPECT_EQ(s.lblToolTip.Caption(), "Làm bài khác");
    Png(s, "template_tooltip.png");
    Press(s, kClose);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(TemplateScreenTest, EachHintFillsOneDigitAndCostsAPoint) {
  gScore.Score = 2;
  Play<frmTemplate>("frmTemplate", [&](frmTemplate& s) {
    const std::string sum = std::to_string(gProblem.Result);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 1);
    EXPECT_EQ(s.txtKetQua[0].Text(), sum.substr(0, 1));
    for (size_t i = 1; i < sum.size(); ++i) Press(s, kHint);
    EXPECT_EQ(Typed(s), sum);
    const int left = gScore.Score;
    EXPECT_EQ(left, sum.size() == 1 ? 1 : 0);  // never below nothing
    Press(s, kCheck);  // right, but the hints' points are gone; this check scores
    EXPECT_EQ(gScore.Score, left + 5);
  });
}

}  // namespace
}  // namespace ard
