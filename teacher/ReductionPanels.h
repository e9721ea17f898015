#pragma once
// The two word-problem panels of the multi-panel data dialog that browse template files: the
// reduction to the unit (mode 6: X litres shared among p cans) and motion (mode 7: distance,
// speed and time). Their checks are plain functions of what the teacher typed.
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/services/Records.h"
#include "state/ProblemRecord.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// `kind` 1 asks what q cans hold (the q box counts), 2 how many cans Y litres fill (the Y box).
struct UnitEntry {
  int kind = 1;
  std::string X, p, q, Y;
};
struct UnitValues {
  int32_t X = 0, p = 0, q = 0, Y = 0;
};
// Stops at the first failure with its message; on success "Dữ liệu hợp lệ!" and the values.
bool CheckUnitData(const UnitEntry& e, UnitValues& values, std::string& message);

// `kind` 1 speed, 2 distance, 3 time asked; `timeKind` (kind 3) 0 a whole number of the
// template's time unit, 1 that number turned into the next larger unit and the rest, 2 minutes
// over 60. S and V as their tags hold them ("." for the decimal mark), t as typed.
struct MotionEntry {
  int kind = 1, timeKind = 0;
  std::string S, V, t;
};
// The time in the unit the screen reads for the kind: S / t (kind 1), V x t (kind 2), S / V or,
// for minutes over 60, S x 60 / V (kind 3); nothing where a divisor is 0 or a box it is worked
// out from holds no number.
std::string CompletedMotionText(const MotionEntry& e);
// The checks of the motion panel; true with message "" when they pass.
bool CheckMotionData(const MotionEntry& e, std::string& message);

class UnitReductionPanel : public DialogPanel {
 public:
  explicit UnitReductionPanel(ui::Form& dialog);

  ui::PictureBox PicTQUnitRe;
  ui::Frame fraDangBai;
  ui::ControlArray<ui::OptionButton> OptDangBai;
  ui::Label lblChonDe;
  ui::Label LblDeTQUnitRe;
  ui::ControlArray<ui::CommandButton> cmdDeTruocSau;
  ui::CommandButton cmdDeNgauNhienTQUnit;
  ui::Frame fraTrinhB;
  ui::ControlArray<ui::OptionButton> OptTrinhB;
  ui::Label lblNhapBo;
  ui::ControlArray<ui::Label> lblXPQ;
  ui::ControlArray<ui::TextBox> txtXPQ;
  ui::CommandButton CmdSinhDL;
  ui::CommandButton CmdKiemTraDL;
  ui::Label LblErrTQUnit;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int Kind() const { return kind_; }
  int Index() const { return index_; }
  const RecordList<Datastructure1>& Templates() const { return templates_; }

 private:
  void ChooseKind(int index);
  void ShowTemplate();
  void Generate();
  bool RunCheck();

  int kind_ = 1, layout_ = 0, index_ = 0;
  RecordList<Datastructure1> templates_;
  UnitValues checked_;
  bool passed_ = false;
};

class MotionPanel : public DialogPanel {
 public:
  explicit MotionPanel(ui::Form& dialog);

  ui::PictureBox PicPhysic;
  ui::Frame fraDang;
  ui::ControlArray<ui::OptionButton> OptTphysic;
  ui::Frame fraTime;
  ui::ControlArray<ui::OptionButton> OptType;
  ui::Frame fraMau;
  ui::Label LblContent;
  ui::CommandButton cmdRD;
  ui::Label lblNhap;
  ui::ControlArray<ui::Label> lblInp;
  ui::ControlArray<ui::TextBox> TxtInpPhysic;  // S, V, t; each tag holds its text with "."
  ui::CommandButton CmdTest;
  ui::CommandButton CmdTestPhysic;
  ui::Label LblErrPhysic;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int Kind() const { return kind_; }
  int TimeKind() const { return timeKind_; }
  const RecordList<TQphysics>& Templates() const { return templates_; }

 private:
  void ChooseKind(int index);
  void ChooseTimeKind(int index);
  void DrawTemplate();
  void EmptyEntry();
  void Complete();
  void Generate();
  MotionEntry Entry() const;
  bool CheckEntry(std::string& message) const;

  int kind_ = 1, timeKind_ = 0;
  RecordList<TQphysics> templates_;
};

}  // namespace ard::teacher
