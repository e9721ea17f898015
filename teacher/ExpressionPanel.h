#pragma once
// The expression panel of the multi-panel data dialog (mode 5): the kind and pattern of an
// expression with letters, the ranges of its terms and factors, and its numbers and signs drawn
// or typed. Its check is a plain function of what the teacher typed.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "state/ProblemRecord.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// The boxes of the panel for pattern 1 .. 9; `third` and `sign2` count only where shown (patterns
// above 4).
struct LetterExpressionEntry {
  int pattern = 1;
  std::array<std::string, 3> numbers;
  std::array<std::string, 2> signs;
  std::string addMin, addMax, mulMin, mulMax;
};

// The numbers of a passing check.
struct ExpressionNumbers {
  int32_t first = 0, second = 0, third = 0;
};

// Checks the entry step by step and stops at the first failure with its message; on success the
// message is "Dữ liệu hợp lệ!" and `numbers` holds the three numbers.
bool CheckExpressionData(const LetterExpressionEntry& e, ExpressionNumbers& numbers, std::string& message);

// The operator code of a sign box: "0" or "+" 0, "1" or "-" 1, "2" or "x" 2, "3" or ":" 3.
std::optional<int16_t> SignCode(const std::string& text);

class ExpressionPanel : public DialogPanel {
 public:
  explicit ExpressionPanel(ui::Form& dialog);

  ui::PictureBox PicMathExpress2;
  ui::Label lblKieuBT;
  ui::ComboBox CboKieuBT;
  ui::Label lblDang;
  ui::ComboBox CboDangCuthe;
  ui::ControlArray<ui::Label> lblPvi1;  // the list's caption, "Giá trị tối thiểu:", "Giá trị tối đa:"
  ui::ComboBox CboPvi1;
  ui::ControlArray<ui::TextBox> TxtPvi1;
  ui::ControlArray<ui::Label> lblPvi2;
  ui::ComboBox CboPvi2;
  ui::ControlArray<ui::TextBox> TxtPvi2;
  ui::Label lblNhap;
  ui::ControlArray<ui::Label> lblSoBT;
  ui::ControlArray<ui::TextBox> txtSoBT;
  ui::ControlArray<ui::TextBox> txtDauBT;
  ui::CommandButton Command7;
  ui::CommandButton CmdMathExpresTestData;
  ui::Label LblErrMathExpres;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int Kind() const { return kind_; }
  int Pattern() const { return pattern_; }
  int AddDigits() const { return addDigits_; }
  int MulDigits() const { return mulDigits_; }

 private:
  void ChooseKind();
  void ChoosePattern();
  void ChooseAddRange();
  void ChooseMulRange();
  void EmptyEntry();
  void Generate();
  // The check button: the result shown, the pass flag kept.
  bool RunCheck();
  LetterExpressionEntry Entry() const;

  int kind_ = 1, pattern_ = 1, addDigits_ = 0, mulDigits_ = 0;
  ExpressionNumbers checked_;
  bool passed_ = false;
};

}  // namespace ard::teacher
