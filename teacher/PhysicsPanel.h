#pragma once
// The motion panel of the points, figures and measures dialog: a kind of motion problem and one
// of its templates, drawn at every pick; the three boxes take numbers, OK refuses a box that holds
// no decimal number, naming it, and writes no more than the pick did.
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shell/services/Records.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

class PhysicsPanel : public BoxPanel {
 public:
  explicit PhysicsPanel(ui::Form& dialog);

  ui::Frame fraDang{&Pic, "fraDang"};
  ui::ControlArray<ui::OptionButton> OptTphysic{&fraDang, "OptTphysic"};
  ui::Frame fraMau{&Pic, "fraMau"};
  ui::Label LblContent{&fraMau, "LblContent"};
  ui::CommandButton CmdNext{&Pic, "CmdNext"};
  ui::Label lblNhap{&Pic, "lblNhap"};
  ui::ControlArray<ui::Label> lblInp{&Pic, "lblInp"};
  ui::ControlArray<ui::TextBox> TxtInpPhysic{&Pic, "TxtInpPhysic"};
  ui::CommandButton CmdTestPhysic{&Pic, "CmdTestPhysic"};
  ui::CommandButton CmdTest{&Pic, "CmdTest"};
  ui::Label LblErrPhysic{&Pic, "LblErrPhysic"};

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int Kind() const { return kind_; }
  const RecordList<TQphysics>& Templates() const { return templates_; }

 private:
  void ChooseKind(int index);
  void DrawTemplate();

  int kind_ = 1;
  RecordList<TQphysics> templates_;
};

}  // namespace ard::teacher
