#pragma once
// The time-quantity panel of the time, money and number dialog (mode 4): two quantities to add
// or subtract, or one to multiply or divide by a whole number, in hours and minutes or minutes
// and seconds. Its check is a plain function of what the teacher chose and typed.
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

// unit 2 hours and minutes, 1 minutes and seconds; operation 0 add, 1 subtract, 2 multiply,
// 3 divide; story 1 to 3. A (big1) and a (small1) the first quantity, B and b the second (read
// only for addition and subtraction), k the factor or divisor (only for the other two).
struct TimeOperationEntry {
  int unit = 2, operation = 0, story = 1;
  std::string big1, small1, big2, small2, factor;
};
bool CheckTimeOperation(const TimeOperationEntry& e, ProblemRecord& r, std::string& message);

class TimeOperationPanel : public BoxPanel {
 public:
  explicit TimeOperationPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblName;
  ui::ComboBox CboLVan;
  ui::ControlArray<ui::Label> lblNhan;
  ui::Frame fraDonVi, fraPhep;
  ui::ControlArray<ui::OptionButton> OptDonViTG, OptPhepToan;
  ui::ControlArray<ui::Label> LblDuLieu, Lblgio, LblPhut;
  ui::ControlArray<ui::TextBox> TxtGio, TxtPhut;
  ui::TextBox TxtSoNC;
  ui::CommandButton CmdSinhDL;
  ui::Label LblLoi;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int Unit() const { return unit_; }
  int Operation() const { return operation_; }
  int Story() const { return story_; }

 private:
  void ShowTimeOperationRows();
  void Draw();
  TimeOperationEntry Entry() const;

  int unit_ = 0, operation_ = 0, story_ = 0;
};

}  // namespace ard::teacher
