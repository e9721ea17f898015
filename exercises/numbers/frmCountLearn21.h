#pragma once
// frmCountLearn21: free counting with candles. 15 candles stand on the screen; a click on a
// candle lights it, a click on a flame puts it out, a large number shows how many burn and the
// program says it after every change. Nothing is asked, judged or scored; the bar keeps only
// Close and Continue (which puts every candle out and gives them new designs).
#include <string>
#include <string_view>

#include "exercises/numbers/CountingByDoing.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmCountLearn21 : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmCountLearn21";
  frmCountLearn21();

  ui::ControlArray<ui::Image> imgThan{this, "imgThan"};
  ui::ControlArray<ui::Image> imgNgon{this, "imgNgon"};
  ui::Label lblSo{this, "lblSo"};
  ui::Label lblNote{this, "lblNote"};

  static constexpr int CandleLimit = 15;
  int LitCount() const { return candles_.DoneCount(); }
  const numbers::CountingByDoing& Candles() const { return candles_; }

  void ButtonPress(int index) override;

 protected:
  void PrepareScreen() override;
  void MakeProblem() override;
  void DrawProblem() override;

 private:
  void CandleClicked(int index, bool flame);
  void Refresh();

  numbers::CountingByDoing candles_{CandleLimit, false, CandleLimit};
};

}  // namespace ard
