#pragma once
// The two figure panels of the multi-panel data dialog: the perimeter or area of a plane figure
// (mode 2) and the areas or volume of a cube or cuboid (mode 3). Their checks are plain functions.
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

// Shapes 1 square, 2 rectangle, 3 parallelogram, 4 rhombus, 5 trapezoid; kind 1 perimeter, 2 area.
// `first`, `second` and `height` are the typed measures; a row that is not shown is "".
struct PlaneFigureEntry {
  int16_t shape = 1, kind = 1, unit = 0;
  bool templates = false;  // the screen draws the measures from its own problems
  std::string first, second, height;
};
bool CheckPlaneFigureData(const PlaneFigureEntry& e, ProblemRecord& r, std::string& message);
// The captions of the three rows for a shape and kind ("" for a row not shown).
struct FigureRows {
  std::string first, second, height;
};
FigureRows PlaneFigureRows(int16_t shape, int16_t kind);

// Shape 0 cube, 1 cuboid; kind 1 lateral area, 2 total area, 3 volume; form 0 full solution,
// 1 answer only. A cube reads only the first edge.
struct CubeEntry {
  int16_t shape = 0, kind = 1, unit = 1, form = 0;
  std::string edge1, edge2, edge3;
};
bool CheckCubeData(const CubeEntry& e, ProblemRecord& r, std::string& message);

class PlaneFigurePanel : public DialogPanel {
 public:
  explicit PlaneFigurePanel(ui::Form& dialog);

  ui::PictureBox PicGeomRectangle;
  ui::ControlArray<ui::Label> lblCaption;
  ui::ComboBox cmbHinh;
  ui::Frame fraDangToan;
  ui::ControlArray<ui::OptionButton> OptDangToan;
  ui::Frame fraSinhDL;
  ui::ControlArray<ui::OptionButton> optSinhDL;
  ui::ComboBox CboDvi;
  ui::ControlArray<ui::Label> LblCanh;
  ui::ControlArray<ui::TextBox> txtCanh;
  ui::Label lblDgCao;
  ui::TextBox txtDgCao;
  ui::Label LblErr;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseShape();
  void ChooseKind(int16_t kind);
  void ShowRows();
  void ChooseSource(int16_t source);

  int16_t shape_ = 1, kind_ = 1, source_ = 0, unit_ = 0;
};

class CubePanel : public DialogPanel {
 public:
  explicit CubePanel(ui::Form& dialog);

  ui::PictureBox PicCube;
  ui::Frame fraKieuhinh;
  ui::ControlArray<ui::OptionButton> OptKieuhinh;
  ui::Frame fraKieubt;
  ui::ControlArray<ui::OptionButton> optKieubt;
  ui::ControlArray<ui::Label> lblCaption;
  ui::ComboBox Cbodonvi;
  ui::Frame fraSolution;
  ui::ControlArray<ui::OptionButton> OptSolution;
  ui::ControlArray<ui::Label> LblCanh;
  ui::ControlArray<ui::TextBox> txtValueCube;
  ui::CommandButton Command3;
  ui::Label lblErrCube;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;
  void Focus();
  void Activate() override { Focus(); }

 private:
  void ChooseShape(int16_t shape);
  void Generate();

  int16_t shape_ = 0, kind_ = 1, unit_ = 1, form_ = 0;
};

}  // namespace ard::teacher
