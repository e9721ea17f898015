#pragma once
// The grade-1 counting-by-doing screens: the pupil shows a number by acting on pictures instead
// of typing it. frmCountLearn2 asks to light N of 12 candles (a click on a candle lights it, a
// click on its flame puts it out); frmCountLearn3 asks to help N of 21 chicks out of their eggs
// or to water N of 21 buds into flowers (a click toggles a picture). Both are one screen with
// parameters. Only the first check scores; the hint marks the pictures done too many or shows
// the missing ones (a hinted candle burns, a hinted chick or flower still has to be clicked).
#include <memory>
#include <string>
#include <string_view>

#include "exercises/numbers/CountingByDoing.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

// Which pictures a problem shows.
enum class DoingItems { Candles = 1, Chicks = 2, Flowers = 3 };

class CountingByDoingScreen : public ExerciseForm {
 public:
  ui::PictureBox Picture2{this, "Picture2"};  // the chicks and flowers
  ui::ControlArray<ui::Image> imgThan{this, "imgThan"};
  ui::ControlArray<ui::Image> imgNgon{this, "imgNgon"};
  ui::ControlArray<ui::Image> imgTRung{&Picture2, "imgTRung"};
  ui::ControlArray<ui::Label> lblCauhoi{this, "lblCauhoi"};

  const numbers::CountingByDoing& Pictures() const { return *pictures_; }
  DoingItems Items() const { return items_; }
  int Target() const { return pictures_->Target(); }
  int RangeMax() const { return max_; }

  void ButtonPress(int index) override;
  void CheckRefused() override {}
  void CheckFinished(bool right) override;
  bool ScoreAnswer(bool firstCheck) override;
  bool IsAnswered() const override { return pictures_->Answered(); }
  void PrepareTeacherDialog() override;
  void TeacherDialogDone(bool taken) override;

 protected:
  CountingByDoingScreen(std::string name, bool candles);

  void MakeProblem() override;
  void DrawProblem() override;
  void RevealHint() override;
  void ShowSolution() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override;

 private:
  void Refresh();
  void PictureClicked(int index, bool flame);
  void LayQuestion();

  bool candles_;
  std::unique_ptr<numbers::CountingByDoing> pictures_;
  DoingItems items_;
  int max_ = 10;
  bool started_ = false;
  int16_t lentCounter_ = 0;  // VariantCounter while the teacher dialog reads the picture kind
};

}  // namespace ard
