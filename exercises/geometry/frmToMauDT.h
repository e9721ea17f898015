#pragma once
// frmToMauDT: two segments AB and CD side by side, across or upright. The pupil paints the
// longer (or the shorter) in the named colour with a paint pot and a click, or completes
// "Đoạn thẳng … dài hơn đoạn thẳng …" and "Đoạn thẳng … ngắn hơn đoạn thẳng …" with the names,
// typed or from the two name buttons. The segments live in SegmentPair.
#include <cstdint>
#include <string>
#include <string_view>

#include "exercises/geometry/SegmentPair.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmToMauDT : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmToMauDT";
  frmToMauDT();

  ui::PictureBox Picturekehong{this, "Picturekehong"};
  ui::ControlArray<ui::Line> Line1{&Picturekehong, "Line1"};
  ui::ControlArray<ui::Shape> shCham{&Picturekehong, "shCham"};
  ui::ControlArray<ui::Label> lblPoint{&Picturekehong, "lblPoint"};
  ui::ControlArray<ui::Image> Image1{&Picturekehong, "Image1"};  // the click strips
  ui::ControlArray<ui::Line> lineDA{&Picturekehong, "lineDA"};
  ui::ControlArray<ui::Shape> shChamDA{&Picturekehong, "shChamDA"};
  ui::ControlArray<ui::Label> lblnhanDA{&Picturekehong, "lblnhanDA"};
  ui::ControlArray<ui::Shape> Shape1{&Picturekehong, "Shape1"};  // 0 around the upright copies, 1 across
  ui::Image Imgmaudo{&Picturekehong, "Imgmaudo"};
  ui::Image Imgmauvang{&Picturekehong, "Imgmauvang"};
  ui::Image Imgmauxanh{&Picturekehong, "Imgmauxanh"};
  ui::PictureBox PicColorSelect{&Picturekehong, "PicColorSelect"};
  ui::Label LblMau{&PicColorSelect, "LblMau"};
  ui::Label lblcauhoi1{&Picturekehong, "lblcauhoi1"};
  ui::ControlArray<ui::Label> lblcauhoi2{&Picturekehong, "lblcauhoi2"};
  ui::ControlArray<ui::TextBox> txtDA{&Picturekehong, "txtDA"};
  ui::ControlArray<ui::Label> LblDA{&Picturekehong, "LblDA"};
  ui::ControlArray<ui::CommandButton> cmdAB{&Picturekehong, "cmdAB"};
  ui::Line Line2{&Picturekehong, "Line2"};

  int QuestionKind() const { return kind_; }
  const geometry::SegmentPair& Pair() const { return pair_; }
  uint32_t PickedColour() const { return picked_; }
  uint32_t TargetColour() const { return target_; }
  bool IsAnswered() const override;
  void CheckFinished(bool right) override;

  // The question of a kind, its target colour and side (1 longer, 2 shorter).
  static std::string GetQuestion(int kind, const std::string& colourName, uint32_t& targetColour, int& targetSide);

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  void ClearScreen() override {}
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 8); }

 private:
  void PlaceSegments();
  void ShowPair(ui::ControlArray<ui::Line>& lines, ui::ControlArray<ui::Shape>& dots,
                ui::ControlArray<ui::Label>& letters, bool shown);
  void PaintSegments();
  void ShowSegmentAnswer(bool onCopies);
  void Pot_Click(uint32_t colour, const char* name);
  void Strip_Click(int strip);
  void Name_Click(int button);
  void Box_KeyDown(int box, int& keyCode);
  void FocusName(int box, bool caretAtEnd);
  bool PotsShown() const { return Imgmaudo.Visible(); }

  geometry::SegmentPair pair_;
  std::string colourName_;
  int kind_ = 1, side_ = 1;
  uint32_t target_ = 0;
  // The colour of the last pot clicked on this screen (0 before any): it stays from problem to
  // problem while the screen is open.
  uint32_t picked_ = 0;
  bool hintTaken_ = false;
};

}  // namespace ard
