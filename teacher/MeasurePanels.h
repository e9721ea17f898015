#pragma once
// The ruler, length, litre and compass panels of the points and measures dialog: the segments to
// measure with a ruler (mode 3) or the segment to draw (mode 4), the six lengths of a figure
// (mode 5), the circle to measure (mode 27), the segment whose midpoint is placed (mode 29), the
// compass radius (mode 30) and the litres poured from a container (mode 32). The teacher picks
// from lists; only the litre panel has a typed number. Modes 27 to 30 and the container of 32
// write the record as soon as something is picked.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// The entries (text, value written) of row `row` (0 to 3) of the measuring panel for the unit
// (1 dm, 2 cm, 3 mm) and the problem kind (1 or 2).
std::vector<std::pair<std::string, int>> RulerRowEntries(int unit, int kind, int row);
// The lengths offered for a segment to draw, in the unit (1 dm, 2 cm, 3 mm), by position.
std::vector<std::string> RulerDrawLengths(int unit);
// The length drawn for a position of that list.
int RulerDrawLength(int unit, int position);
// The check of the litres typed ("" when they pass).
std::string LitreRefusal(const std::string& typed);

// The unit list of both ruler panels and its label.
struct RulerUnit {
  RulerUnit(ui::PictureBox& pic, int top);
  ui::Label Lbldonvido;
  ui::ComboBox CboDonVi;
  int Unit() const;  // 1 dm, 2 cm, 3 mm
  std::string Text() const;
};

class RulerMeasurePanel : public BoxPanel {
 public:
  explicit RulerMeasurePanel(ui::Form& dialog);

  RulerUnit unit{Pic, 120};
  ui::Label Label2{&Pic, "Label2"};
  ui::ComboBox Combo1{&Pic, "Combo1"};
  ui::ControlArray<ui::Label> Label1{&Pic, "Label1"};
  ui::ControlArray<ui::Label> LblDaiDT{&Pic, "LblDaiDT"};
  ui::ControlArray<ui::ComboBox> CboDaiDT{&Pic, "CboDaiDT"};
  ui::ControlArray<ui::Label> lbldonvi{&Pic, "lbldonvi"};

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

  int Kind() const { return kind_; }

 private:
  void ChooseUnit();
  void ChooseCount();

  int kind_ = 1, count_ = 1;
  std::array<int16_t, 6> lengths_{};
};

class RulerDrawPanel : public BoxPanel {
 public:
  explicit RulerDrawPanel(ui::Form& dialog);

  RulerUnit unit{Pic, 120};
  ui::ControlArray<ui::Label> Label1{&Pic, "Label1"};
  ui::Label LblDodaiYC{&Pic, "LblDodaiYC"};
  ui::ComboBox CboDoDaiYC{&Pic, "CboDoDaiYC"};
  ui::Label LblDV{&Pic, "LblDV"};

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  void ChooseUnit();

  int length_ = 1;
};

class SegmentLengthsPanel : public BoxPanel {
 public:
  explicit SegmentLengthsPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> Label1{&Pic, "Label1"};
  ui::ControlArray<ui::Label> LblDaiDT{&Pic, "LblDaiDT"};
  ui::ControlArray<ui::ComboBox> CboDaiDT{&Pic, "CboDaiDT"};  // rows 1 to 6 are elements 4 to 9
  ui::ControlArray<ui::Label> lbldonvi{&Pic, "lbldonvi"};

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  std::array<int16_t, 6> lengths_{};
};

class RadiusPanel : public BoxPanel {
 public:
  explicit RadiusPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> Label1{&Pic, "Label1"};
  ui::ComboBox CboDVDo{&Pic, "CboDVDo"};
  ui::ComboBox CboBanKinh{&Pic, "CboBanKinh"};
  ui::ComboBox CboDo{&Pic, "CboDo"};

  void Load() override;

 private:
  void ChooseUnit();
};

class MidpointPanel : public BoxPanel {
 public:
  explicit MidpointPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> Label1{&Pic, "Label1"};
  ui::ComboBox CboDonViThuoc{&Pic, "CboDonViThuoc"};
  ui::ComboBox CboNuaDoDai{&Pic, "CboNuaDoDai"};

  void Load() override;

 private:
  void ChooseUnit();
};

class CompassPanel : public BoxPanel {
 public:
  explicit CompassPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> Label1{&Pic, "Label1"};
  ui::ComboBox CboDrawCircle{&Pic, "CboDrawCircle"};

  void Load() override;
};

class LitrePanel : public BoxPanel {
 public:
  explicit LitrePanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> Label1{&Pic, "Label1"};
  ui::ComboBox CboBinhChua{&Pic, "CboBinhChua"};
  ui::Image ImgBinhChua{&Pic, "ImgBinhChua"};
  ui::TextBox txtBinhChua{&Pic, "txtBinhChua"};
  ui::CommandButton CmdSinhTuDong{&Pic, "CmdSinhTuDong"};
  ui::Label lblErrTruLit{&Pic, "lblErrTruLit"};

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseContainer();
  void Generate();
};

}  // namespace ard::teacher
