#pragma once
// frmTQMapScale: map-scale problems (MapScaleProblem, tested alone). From the scale 1 : k and a
// length on the map the pupil finds the real distance, or from a real distance the length on
// the map, for a segment, two points A and B or two places of the map records. The whole
// solution is a multiplication or division row and a unit conversion row in number boxes txtso
// 0..5 and unit boxes txtDvi 0..2, then the answer txtso(6) with its unit txtDvi(3); or the
// answer alone.
//
// The picture beside the text is the program's own: a folded map of the world or of Việt Nam
// for two places of a record, a segment between two points otherwise.
//
// CurrentBox is the box's slot in AnswerBoxes: txtso(i) is slot i, txtDvi(i) slot 7 + i
// (CurrentBoxKind tells which of the two arrays it names).
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "exercises/wordproblems/MapScale.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/services/Records.h"

namespace ard {

class frmTQMapScale : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmTQMapScale";
  frmTQMapScale();

  ui::Label lblTitle{this, "lblTitle"};
  ui::Label LblDeB{this, "LblDeB"};
  ui::Image imgMap{this, "imgMap"};  // a map of the world or of Việt Nam, or a segment A B
  ui::PictureBox PicGiai{this, "PicGiai"};
  ui::Label LblGiai{&PicGiai, "LblGiai"};
  ui::ControlArray<ui::Label> LblTraLoi{&PicGiai, "LblTraLoi"};
  ui::ControlArray<ui::TextBox> txtso{&PicGiai, "txtso"};    // 0..5; 6 on PicDS
  ui::ControlArray<ui::TextBox> txtDvi{&PicGiai, "txtDvi"};  // 0..2; 3 on PicDS
  ui::ControlArray<ui::Label> LblBang{&PicGiai, "LblBang"};
  ui::ControlArray<ui::Label> LblPhepTinh{&PicGiai, "LblPhepTinh"};  // 0, 1; 2 on PicDS
  ui::PictureBox PicDS{this, "PicDS"};
  ui::Label LblDS{&PicDS, "LblDS"};

  const std::optional<wordproblems::MapScaleProblem>& Problem() const { return problem_; }
  // 0 the current box is a number box txtso, 1 a unit box txtDvi.
  int CurrentBoxKind() const { return wordproblems::IsUnitSlot(CurrentBox) ? 1 : 0; }
  ui::TextBox& BoxAt(int slot);

  void Form_Activate() override;
  void PadKey(const std::string& text) override;
  bool IsAnswered() const override;
  void NextProblem() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputData2", 1); }
  void PrepareTeacherDialog() override;
  bool TakeTeacherProblem() override;
  void FocusTeacherProblem() override { MoveTo(problem_->firstBox); }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  int NextInputBox(int slot) const override;

 private:
  void PickMapProblem();
  // The problem the record describes (the map records read for a record's places).
  std::optional<wordproblems::MapScaleData> DataFromRecord() const;
  std::optional<wordproblems::MapScaleProblem> FromRecord() const;
  void MoveTo(int slot, bool caretAtEnd = true);
  bool Full(int slot);
  void ArrowKey(int slot, int& keyCode);
  void Place();

  std::vector<MapRecord> MapRecords;
  std::optional<wordproblems::MapScaleProblem> problem_;
  std::array<bool, wordproblems::kMapBoxes> judged_{};
};

}  // namespace ard
