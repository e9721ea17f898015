/*
 * Declares three dialog panels built on BoxPanel, each owning its controls as members and
 * overriding the same hooks for loading, checking and showing a refusal. The controls are public
 * and hang from the panel's picture box or from a frame inside it, while the current choices are
 * private integers changed by the handlers. Declaration order matters: a frame must stand before
 * the options that take it as parent, because members are constructed in the order they are
 * declared.
 */
#pragma once
// The polyline, triangle and circle panels of the points and measures dialog: the teacher types
// the lengths of a polyline (mode 17), the sides, or the height and base, of a triangle or
// quadrilateral (mode 18) or the radius or diameter of a circle (mode 23). Their checks are in
// teacher/FigureLineChecks.h.
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "teacher/FigureLineChecks.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// The two pictures of the polyline's representations (0 zigzag, 1 staircase), and the copy that
// shows the chosen one.
std::string PolylinePicturePath(int representation, bool chosen);

// Lengths of two to five segments, typed or drawn at random, with a choice of picture, unit and
// solution style.
class PolylinePanel : public BoxPanel {
 public:
  explicit PolylinePanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> Label1{&Pic, "Label1"};
  ui::ControlArray<ui::Shape> Shape2{&Pic, "Shape2"};
  // Image2 holds the plain pictures and Image1 the chosen copies laid over them; the two arrays
  // use the same indexes.
  ui::ControlArray<ui::Image> Image2{&Pic, "Image2"};
  ui::ControlArray<ui::Image> Image1{&Pic, "Image1"};
  ui::ComboBox Cbocount{&Pic, "Cbocount"};
  ui::ComboBox CboDv{&Pic, "CboDv"};
  ui::ControlArray<ui::TextBox> TxtInput{&Pic, "TxtInput"};
  ui::Frame fraTypeSolut{&Pic, "fraTypeSolut"};
  ui::ControlArray<ui::OptionButton> OptTypeSolut{&fraTypeSolut, "OptTypeSolut"};
  ui::CommandButton Command7{&Pic, "Command7"};
  ui::Label Lblloi2{&Pic, "Lblloi2"};

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  // 0 or 1 once a picture has been clicked, 2 before that.
  int Representation() const { return representation_; }

 private:
  void Choose(int representation);
  void ChooseCount();
  void Generate();

  // count_ is the number of segments itself, 2 to 5, not the list's item data, which is one lower.
  int representation_ = 2, count_ = 2;
};

// Two linked choices, figure and question, decide how many of the four boxes show and what they
// mean; a quadrilateral's area is not offered.
class TrianglePanel : public BoxPanel {
 public:
  explicit TrianglePanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> Label1{&Pic, "Label1"};
  ui::Frame fraType{&Pic, "fraType"};
  ui::ControlArray<ui::OptionButton> OptType{&fraType, "OptType"};
  ui::Frame fraTypEvalu{&Pic, "fraTypEvalu"};
  ui::ControlArray<ui::OptionButton> OptTypEvalu{&fraTypEvalu, "OptTypEvalu"};
  ui::Label Label8{&Pic, "Label8"};
  // The meaning depends on the choices: three or four sides for a perimeter, or height in box 0
  // and base in box 1 for a triangle's area.
  ui::ControlArray<ui::TextBox> TxtInpValue{&Pic, "TxtInpValue"};
  ui::ComboBox CmbUnit{&Pic, "CmbUnit"};
  ui::ComboBox CmbNum{&Pic, "CmbNum"};
  ui::CommandButton Command3{&Pic, "Command3"};
  ui::CommandButton Command4{&Pic, "Command4"};
  ui::Label LblLoitriangle{&Pic, "LblLoitriangle"};

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  PlaneFigureSides Entry() const;
  void ChooseFigure(int figure);
  void ChooseQuestion(int question);
  void ShowBoxes(int count, const char* caption);
  void CheckOnly();
  void Generate();

  // figure_ is 0 for a triangle and 1 for a quadrilateral; question_ is 0 for the perimeter and 1
  // for the area.
  int figure_ = 0, question_ = 0;
};

// A single number box whose label changes between radius and diameter with the two choices above
// it.
class CirclePanel : public BoxPanel {
 public:
  explicit CirclePanel(ui::Form& dialog);

  ui::Frame fraChonBt{&Pic, "fraChonBt"};
  ui::ControlArray<ui::OptionButton> OptchonBt{&fraChonBt, "OptchonBt"};
  ui::Frame fraBk{&Pic, "fraBk"};
  ui::ControlArray<ui::OptionButton> OptBk{&fraBk, "OptBk"};
  ui::ControlArray<ui::Label> Label1{&Pic, "Label1"};
  ui::Label lblnhan{&Pic, "lblnhan"};
  ui::TextBox TxtValueBt{&Pic, "TxtValueBt"};
  ui::ComboBox Cbodv1{&Pic, "Cbodv1"};
  ui::Label LoIpiCircle{&Pic, "LoIpiCircle"};

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseProblem(int problem);
  void ChooseGiven(int given);
  void NameValue();

  // Both count from 1: problem_ 1 is the circumference and 2 the area, given_ 1 the radius and 2
  // the diameter.
  int problem_ = 1, given_ = 1;
};

}  // namespace ard::teacher
