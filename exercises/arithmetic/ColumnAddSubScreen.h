#pragma once
// The column addition and subtraction screens: the numbers one above the other with their
// commas in one column, a sign, a bar, and one answer box per character of the result under
// the bar, typed from the units leftwards. frmAddSub2Row (two numbers, plus or minus) and
// frmAddSub3Row (three numbers, always added) are this screen with the parameters below.
#include <optional>
#include <string>
#include <vector>

#include "exercises/arithmetic/RowLooks.h"
#include "platform/ui/Label.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/frame/DigitBoxFrame.h"
#include "worksheets/ColumnWorksheet.h"
#include "worksheets/WorksheetLook.h"

namespace ard::arith {

// The looks of the column screens' design tables: a number row's label (index 2 the whole part
// right-aligned, 1 the comma centred, 0 the decimals left-aligned) in the serif digits at the
// row's size, and the "+" in the sans face's digits.
void ColumnDigitLook(ui::Control& label, const LayoutRow& row);
void ColumnSignLook(ui::Control& label, const LayoutRow& row);

// The rows every column screen's table holds: the board, the sign and the minus bar (placed when
// drawn), the title picture and the animal (clear of the feedback picture above it and of the
// logo under it), and the pad on the board under the worksheet.
inline constexpr LayoutRow kColumnBoard{"PicTable", -1, 960, 1400, 8100, 5480, kBlackBoard};
inline constexpr LayoutRow kColumnSign{"lblCong", -1, 0, 0, 345, 555, ColumnSignLook, 24, kWhite};
inline constexpr LayoutRow kColumnMinus{"lblTru", -1, 0, 0, 260, 60, PaintedBar, 0, kWhite};
inline constexpr LayoutRow kColumnTitle{"imgText", -1, 120, 120, 3690, 555, Look::Stretched};
inline constexpr LayoutRow kColumnAnimal{"imgAnimal", -1, 9300, 5070, 1840, 2300, Look::Stretched};
inline constexpr LayoutRow kColumnPad{"swfdayso", -1, 4695, 4050, 3105, 1170};
// The bar over the answer: the system's window colour, its left and width set when drawn.
inline constexpr uint32_t kSystemWindow = 0x80000005u;
constexpr LayoutRow ColumnBar(int top) { return {"lblGach", -1, 0, top, 0, 40, PaintedBar, 0, kSystemWindow}; }

struct ColumnScreenParams {
  std::string windowName;
  int numbers = 2;                  // 2: first +- second; 3: the sum of three
  std::string teacherCode;          // "01" or "02" of frmInputData
  // The screen's design table (with the rows above); its number rows are NumberRowLabels' order.
  LayoutTable layout;
  // The tops of the number rows (first number first).
  std::vector<int> rowTops;
  ColumnGeometry geometry;
  int barTop = 2040;
  int boxTop = 2100, boxWidth = 220, boxHeight = 420;
  int signTopOffset = 250;          // "+" below the top of the row it stands by
  int minusTopOffset = 450;         // the minus bar below the first row's top
  bool signBySecondRow = false;     // the "+" stands by the second row (three numbers)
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
