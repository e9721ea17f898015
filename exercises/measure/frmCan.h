#pragma once
// frmCan: a two-pan balance with goods on the left pan, asking for their mass in kilograms or
// grams. In reading mode the weights that balance the goods stand on the right pan; in weighing
// mode the pupil drags weights of 1, 2 and 5 kg (100, 200 and 500 g) onto it, or clicks them off,
// until the pans are level. The screen draws the goods and their mass itself.
#include <string_view>
#include <vector>

#include "exercises/measure/Balance.h"
#include "exercises/measure/MeasureLook.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmCan : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmCan";
  frmCan();

  ui::ControlArray<ui::Image> imgDiacan{this, "imgDiacan"};  // 0 the goods' pan, 1 the weights' pan
  ui::Image imgDV{this, "imgDV"};                            // the goods
  ui::ControlArray<ui::Image> imgVo{this, "imgVo"};          // the weights on the right pan
  ui::Image imgMuiten{this, "imgMuiten"};                    // the pointer
  ui::ControlArray<ui::Image> imgDrag{this, "imgDrag"};      // the weights to drag
  ui::ControlArray<ui::Shape> shDrag{this, "shDrag"};
  ui::Image imgTrang{this, "imgTrang"};
  ui::ControlArray<ui::Label> lblcauhoi{this, "lblcauhoi"};  // 0 the question, 1 "Trả lời:"
  ui::TextBox txtDA{this, "txtDA"};
  ui::ControlArray<ui::Label> LblDonvi{this, "LblDonvi"};
  ui::Label lblda{this, "lblda"};

  int WeightUnit = 0, WeighingMode = 0, GoodsIndex = 0, GoodsMass = 0, WeightsTotal = 0, WeightsPlaced = 0;
  balance::Pointer PointerShown() const { return pointer_; }


 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void RevealHint() override;
  void ResetScreen() override;
  bool CheckReady() const override;
  void CheckRefused() override;
  void CheckFinished(bool right) override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTinhtoanDL", 5); }

 private:
  void DrawGoods(int unit);
  void EmptyPan();
  void PlacePans();
  void WeightDown(int i, float x, float y);
  void WeightMove(int i, float x, float y);
  void WeightUp(int i);
  void TakeOff(int slot);

  measure::DragGrip grip_;  // a weight being dragged
  balance::Pointer pointer_ = balance::Pointer::GoodsHeavier;
};

}  // namespace ard
