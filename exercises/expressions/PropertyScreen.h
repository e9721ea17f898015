#pragma once
// PropertyScreen: what the screens on the properties of the operations (frmOperation1,
// frmOperation2) share. A dark board carries the heading, the instruction lines (lblde), the
// statement's labels (lblda), its answer boxes (TxtNum) and their solution labels (LblDaD), the
// pad and the feedback; the boxes are the answer boxes in their order, typed in white. A click
// on the board gives the focus back to the current box, a box that takes the focus becomes the
// current one and its arrow keys go to the screen (KeyDownIn).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLayout.h"

namespace ard {

class PropertyScreen : public ExerciseForm {
 public:
  ui::ControlArray<ui::PictureBox> Pic{this, "Pic"};  // Pic(0): the board
  ui::Label Label1{this, "Label1"};
  ui::ControlArray<ui::Label> lblde{this, "lblde"};
  ui::ControlArray<ui::Label> lblda{this, "lblda"};
  ui::ControlArray<ui::TextBox> TxtNum{this, "TxtNum"};
  ui::ControlArray<ui::Label> LblDaD{this, "LblDaD"};

  int LastBox = 0;
  std::vector<int64_t> ExpectedValues;

 protected:
  // How many of each array the board holds.
  struct Elements {
    int instructions = 1;
    int labels = 0;
    int boxes = 0;
    int solutions = 0;
  };
  // Makes the board's elements, lays `layout` out on them and captions the heading.
  PropertyScreen(std::string name, int pictureSet, uint32_t wrongColor, Elements elements, LayoutTable layout,
                 const std::string& heading);
  // Box `k` shows its hint in the hint colour and the input goes on to the next box.
  void MarkHint(int k);
  int NextInputBox(int box) const override;
  virtual void KeyDownIn(int i, int keyCode) = 0;
};

}  // namespace ard
