#pragma once
// The column addition and subtraction screens: the numbers one above the other with their
// commas in one column, a sign, a bar, and one answer box per character of the result under
// the bar, typed from the units leftwards. frmAddSub2Row (two numbers, plus or minus) and
// frmAddSub3Row (three numbers, always added) are this screen with the parameters below.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "shell/frame/DigitBoxFrame.h"
#include "worksheets/ColumnWorksheet.h"

namespace ard::arith {

struct ColumnScreenParams {
  std::string windowName;
  int numbers = 2;                  // 2: first +- second; 3: the sum of three
  std::string teacherCode;          // "01" or "02" of frmInputData
  // Rows top down: the tops of the number rows (first number first), their height and font.
  std::vector<int> rowTops;
  int rowHeight = 465;
  double rowPoints = 20.25;         // the rows' and the solution's font (the serif face, bold)
  int answerTop = 2580;             // the solution row
  ColumnGeometry geometry;
  int barTop = 2040;
  int boxTop = 2100, boxWidth = 220, boxHeight = 420;
  double boxPoints = 20;
  int signTopOffset = 250;          // "+" below the top of the row it stands by
  int minusTopOffset = 450;         // the minus bar below the first row's top
  bool signBySecondRow = false;     // the "+" stands by the second row (three numbers)
  // The feedback movie and picture, right of the board.
  int movieLeft = 9480, movieTop = 1560, movieSize = 1800;
  int pictureLeft = 9480, pictureTop = 3600;
  // Reset shows the pad again (two numbers); the three-number screen leaves it as the check
  // left it.
  bool resetShowsPad = true;
  bool movesDuringFeedback = false;
};

class ColumnAddSubScreen : public DigitBoxFrame {
 public:
  // Number rows, each three labels: 2 the whole part, 1 the comma, 0 the decimals. The first
  // number is lblTH1 and the second lblTH2; the three-number screen writes lblTH3 above them.
  ui::ControlArray<ui::Label> lblTH1{&PicTable, "lblTH1"};
  ui::ControlArray<ui::Label> lblTH2{&PicTable, "lblTH2"};
  ui::ControlArray<ui::Label> lblTH3{&PicTable, "lblTH3"};
  ui::ControlArray<ui::Label> lblKQDung{&PicTable, "lblKQDung"};
  ui::Label lblCong{&PicTable, "lblCong"};
  ui::Label lblTru{&PicTable, "lblTru"};
  ui::Label lblGach{&PicTable, "lblGach"};
  ui::Image imgText{&PicTable, "imgText"};
  ui::Image imgAnimal{this, "imgAnimal"};

  const ColumnScreenParams& Params() const { return params_; }
  // The worksheet of the problem on the screen.
  const ColumnWorksheet* Worksheet() const { return sheet_ ? &*sheet_ : nullptr; }

  void Form_Load() override;
  void ResetScreen() override;
  void PadKey(const std::string& text) override;
  void ClearScreen() override;

 protected:
  explicit ColumnAddSubScreen(ColumnScreenParams params);

  void DrawProblem() override;
  bool CompareAnswers() override;
  void RevealHint() override;
  void ShowSolution() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", params_.teacherCode); }
  void BoxKeyPress(int box, int& keyAscii) override;

 private:
  // The number rows in the order of the record's numbers (first, second, third).
  ui::ControlArray<ui::Label>& NumberRowLabels(int i);
  void PutRow(ui::ControlArray<ui::Label>& labels, const NumberRow& row);
  void HideSolution(bool hideSigns);
  bool AnyDecimals() const;
  void SetBoxChar(int box, const std::string& text);

  ColumnScreenParams params_;
  std::optional<ColumnWorksheet> sheet_;
};

}  // namespace ard::arith
