#pragma once
// The two column-calculation screens of two-unit quantities, one implementation: frmTinhtoanDLdoc
// (length, area, volume and mass, a question line) and frmTQTimeOperation (hours and minutes or
// minutes and seconds, a word problem). Under the question the pupil works the calculation in
// writing: column addition and subtraction, column multiplication, or the short division in two
// worksheets with the remainder converted into the smaller unit; then writes the result once
// more, normalised, on the answer line. What each box must hold and where the input goes next
// come from QuantityColumns (tested alone); this class binds them to the boxes.
#include <optional>
#include <string>

#include "exercises/units/QuantityColumns.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard::units {

class QuantityColumnScreen : public ExerciseForm {
 public:
  ui::PictureBox pic{this, "pic"};  // the board
  ui::ControlArray<ui::Label> lblCH{&pic, "lblCH"};          // the question (the time screen: 0, the story)
  ui::ControlArray<ui::PictureBox> picOP{&pic, "picOP"};     // 0 + and -, 1 x, 2 :
  ui::ControlArray<ui::PictureBox> picTL{&pic, "picTL"};     // answer lines: 0 (+, -, :), 1 (x)
  ui::ControlArray<ui::Label> lblDA{&pic, "lblDA"};          // the normalised answer, after a wrong check
  ui::ControlArray<ui::Label> lblMu{&pic, "lblMu"};          // exponent marks
  // Addition and subtraction.
  ui::ControlArray<ui::Label> lblSo{&pic, "lblSo"};
  ui::ControlArray<ui::Label> lblChu{&pic, "lblChu"};
  ui::ControlArray<ui::TextBox> txtValue{&pic, "txtValue"};
  ui::ControlArray<ui::Label> lblValue{&pic, "lblValue"};
  ui::Label lblPT{&pic, "lblPT"};
  ui::PictureBox picPT{&pic, "picPT"};
  ui::PictureBox lblGach{&pic, "lblGach"};
  // Multiplication.
  ui::ControlArray<ui::Label> lblSo1{&pic, "lblSo1"};
  ui::ControlArray<ui::Label> lblChu1{&pic, "lblChu1"};
  ui::ControlArray<ui::TextBox> txtValue1{&pic, "txtValue1"};
  ui::ControlArray<ui::Label> LblValue1{&pic, "LblValue1"};
  ui::Label lblPT1{&pic, "lblPT1"};
  ui::PictureBox lblGach1{&pic, "lblGach1"};
  // Division.
  ui::Label lblTH1{&pic, "lblTH1"}, lblTH2{&pic, "lblTH2"}, lblTH3{&pic, "lblTH3"}, lblTH4{&pic, "lblTH4"};
  ui::ControlArray<ui::Label> lblText{&pic, "lblText"};
  ui::ControlArray<ui::PictureBox> PicNgang{&pic, "PicNgang"};
  ui::ControlArray<ui::PictureBox> PicDoc{&pic, "PicDoc"};
  ui::ControlArray<ui::TextBox> txtChia{&pic, "txtChia"};
  ui::ControlArray<ui::TextBox> txtChia1{&pic, "txtChia1"};
  ui::ControlArray<ui::TextBox> txtKetQua{&pic, "txtKetQua"};
  ui::ControlArray<ui::TextBox> txtKetQua1{&pic, "txtKetQua1"};
  // The time screen: the frames of the boxes and the column results after a wrong check.
  ui::ControlArray<ui::Shape> ShapeValue{&pic, "ShapeValue"};
  ui::ControlArray<ui::Shape> ShapeValue1{&pic, "ShapeValue1"};
  ui::ControlArray<ui::Label> lblDAPicOP{&pic, "lblDAPicOP"};

  // The entry of the division: which family of boxes takes the pad and the hint (1 to 6, as
  // DivFamily), and the current box of each.
  int EntryState = 3;
  int CurrentCell = 0, CurrentCell2 = 0, CurrentQuotientBox = 0, CurrentQuotientBox2 = 0;
  bool ExactDivision = false;

  bool TimeScreen() const { return time_; }
  const ColumnCalc& Columns() const { return calc_; }
  const std::optional<QuantityDivision>& Division() const { return div_; }
  // The text box of a division box; nullptr when there is none.
  ui::TextBox* DivisionBox(DivBox b) const;

  void Form_Activate() override;
  void CheckRefused() override;
  void PadKey(const std::string& text) override;
  bool IsAnswered() const override;
  void TeacherDialogDone(bool taken) override;

 protected:
  QuantityColumnScreen(std::string name, bool timeScreen);

  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  int NextInputBox(int box) const override;
  TeacherDialog TeacherDataDialog() const override;

 private:
  int Op() const { return gProblemOp_; }
  ui::ControlArray<ui::TextBox>& ColumnBoxes() { return Op() == 2 ? txtValue1 : txtValue; }
  void Units(std::string& U, std::string& u, int64_t& f) const;
  void DrawQuestion(const std::string& U, const std::string& u);
  void DrawAddSubtract(const std::string& U, const std::string& u);
  void DrawMultiply(const std::string& U, const std::string& u);
  void DrawDivision(const std::string& U, const std::string& u);
  void RemoveDivisionBoxes();
  void SetColumnBox(ui::TextBox& box, int64_t expected);
  void LayOutAnswer(int which, const std::string& U, const std::string& u, int resultTop);
  void FrameBox(ui::Shape& frame, const ui::TextBox& box);
  void PlaceAnswerLine(ui::PictureBox& line, const ui::PictureBox& panel, int resultTop, int width);
  void PlaceMark(int mark, const ui::Control& after, int gap, int raise, bool show);

  // The column boxes (+, -, x and the division's answer line).
  void AnswerLine_KeyPress(int i, int& keyAscii);
  int ColumnTarget(const ui::ControlArray<ui::TextBox>& boxes, int c) const;
  void Column_KeyDown(ui::ControlArray<ui::TextBox>& boxes, int i, int& keyCode);
  void NextColumnBox(ui::ControlArray<ui::TextBox>& boxes);
  void FocusColumnBox(ui::ControlArray<ui::TextBox>& boxes, int i, bool caretAtEnd);
  bool Shown(const ui::ControlArray<ui::TextBox>& boxes, int i) const;
  // The division boxes.
  void Div_KeyPress(DivBox box, int& keyAscii);
  void Div_KeyDown(DivBox box, int& keyCode);
  void MakeCurrent(DivBox box);
  void FillDivisionBox(const std::string& text);
  void IntoSmallerBox(const std::string& digit);
  void MoveAfterFill(DivBox filled, bool typed);
  void FocusDivision(DivBox box);
  DivBox CurrentDivisionBox() const;

  const bool time_;
  int16_t gProblemOp_ = 0;
  int gap_ = 200;  // between a number and the next item: wider where an exponent mark stands
  ColumnCalc calc_;
  std::optional<QuantityDivision> div_;
  bool firstProblem_ = true;
};

}  // namespace ard::units
