// The template screen played as a pupil plays it: opened by its window name, answered with the
// number pad and the keyboard, checked, continued and closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dispatch/ScreenRegistry.h"
#include "exercises/template/TemplateScreens.h"
#include "exercises/template/frmTemplate.h"
#include "platform/files/Paths.h"
#include "platform/render/Png.h"
#include "platform/testing/Gtest.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/ProgramState.h"

namespace ard {
namespace {

class TemplateScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    ResetScreenRegistry();
    files::SetAppPath(ARDELUNE_APP_DIR);
    std::filesystem::create_directories(ARDELUNE_TEST_TMP);
    SeedRandom(11);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = "1103";  // grade-1 sums
    RegisterTemplateScreens();
  }
  void TearDown() override { ResetScreenRegistry(); }

  // Presses pad keys the way a pupil does: on the key's face in the pad movie.
  void Pad(frmTemplate& s, const std::string& keys) {
    for (char k : keys) {
      auto spot = s.swfdayso.FindHotSpot(std::string(1, k));
      ASSERT_TRUE(spot) << "no pad key " << k;
      driver.MouseDown(s.swfdayso, ui::kLeftButton, 0, spot->CenterX(), spot->CenterY());
      driver.MouseUp(s.swfdayso, ui::kLeftButton, 0, spot->CenterX(), spot->CenterY());
    }
  }
  void Png(const ui::Form& f, const char* name) {
    EXPECT_TRUE(render::WriteFormPng(f, std::string(ARDELUNE_TEST_TMP) + "/" + name, 1));
  }

  testing::TestDriver driver;
};

TEST_F(TemplateScreenTest, PlayThroughRightWrongContinueAndClose) {
  bool played = false;
  driver.ExpectModal("frmTemplate", [&](ui::Form& f) {
    played = true;
    auto& s = static_cast<frmTemplate&>(f);
    const std::string sum = std::to_string(gProblem.Result);
    EXPECT_EQ(gProblem.Operand1 + gProblem.Operand2, gProblem.Result);
    EXPECT_EQ(s.lblDeBai.Caption(),
              std::to_string(gProblem.Operand1) + " + " + std::to_string(gProblem.Operand2) + " =");
    EXPECT_TRUE(s.swfdayso.HasStandIn());
    EXPECT_TRUE(s.imgAnimal.Picture());
    EXPECT_TRUE(s.txtKetQua.HasFocus());
    Png(s, "template_problem.png");

    Pad(s, sum);
    EXPECT_EQ(s.txtKetQua.Text(), sum);
    driver.Click(s.btnFlash[2]);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(s.lblMark.Caption(), "5");
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_FALSE(s.btnFlash[2].Visible());
    Png(s, "template_right.png");

    driver.Click(s.btnFlash[4]);
    EXPECT_EQ(s.txtKetQua.Text(), "");
    const std::string next = std::to_string(gProblem.Result);
    driver.Type(s, "txtKetQua", "x9");  // letters are swallowed
    EXPECT_EQ(s.txtKetQua.Text(), "9");
    if (next == "9") s.txtKetQua.SetText("8");
    driver.Click(s.btnFlash[2]);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(s.lblKQ.Visible());
    EXPECT_EQ(s.lblKQ.Caption(), next);
    EXPECT_EQ(s.txtKetQua.ForeColor(), 8421631u);
    Png(s, "template_wrong.png");

    driver.MouseMove(s.btnFlash[4]);
    EXPECT_EQ(s.lblToolTip.Caption(), "Làm bài khác");
    Png(s, "template_tooltip.png");
    driver.Click(s.btnFlash[0]);
  });
  EXPECT_TRUE(OpenScreen("frmTemplate"));
  EXPECT_TRUE(played);
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(TemplateScreenTest, HintFillsTheAnswerAndCostsAPoint) {
  gScore.Score = 2;
  driver.ExpectModal("frmTemplate", [&](ui::Form& f) {
    auto& s = static_cast<frmTemplate&>(f);
    driver.Click(s.btnFlash[3]);
    EXPECT_EQ(gScore.Score, 1);
    EXPECT_EQ(s.txtKetQua.Text(), std::to_string(gProblem.Result));
    driver.Click(s.btnFlash[2]);  // right, but the hint's point is gone; this check scores
    EXPECT_EQ(gScore.Score, 6);
    s.Unload();
  });
  OpenScreen("frmTemplate");
}

}  // namespace
}  // namespace ard
