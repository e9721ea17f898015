#pragma once
// The pocket-calculator screen: beside the calculator movie, a key guide that explains its keys,
// an operation with decimals or a percentage problem to work out on it, whose result the pupil
// types into one box (keyboard or the pad with its comma).
#include <string>
#include <string_view>
#include <vector>

#include "exercises/wordproblems/CalculatorPage.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmCalculate : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmCalculate";
  frmCalculate();

  movie::Movie swfCalcu{this, "swfCalcu"};
  ui::PictureBox PicLessCalcu{this, "PicLessCalcu"};
  ui::Label LblCauhoi{&PicLessCalcu, "LblCauhoi"};
  ui::ControlArray<ui::Label> lblso{&PicLessCalcu, "lblso"};
  ui::TextBox txtkq{&PicLessCalcu, "txtkq"};
  ui::Label lblDA{&PicLessCalcu, "lblDA"};
  ui::ControlArray<ui::Label> LblGuid{&PicLessCalcu, "LblGuid"};
  // The words of a guide line after each of its keys (a line holds those before its first key).
  ui::ControlArray<ui::Label> LblGuidRest{&PicLessCalcu, "LblGuidRest"};
  ui::ControlArray<ui::PictureBox> ImgBtnHelp{&PicLessCalcu, "ImgBtnHelp"};

  // The faces of the keys the guide shows, as the calculator writes them on its keys.
  static std::vector<std::string> GuideKeyFaces();

  const calc::CalculatorPage& Page() const { return page_; }
  const std::string& ExpectedText() const { return page_.expected; }

  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputData2", 9); }
  bool TakeTeacherProblem() override;
  bool IsAnswered() const override { return txtkq.Visible(); }

 protected:
  void PrepareScreen() override;
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;

 private:
  void LayOutGuide(const ui::FontSpec& font);
  void ShowPage();

  calc::CalculatorPage page_;
  int pageToShow_ = 0, kindToShow_ = 0;
  bool teacherNumbers_ = false;
};

}  // namespace ard
