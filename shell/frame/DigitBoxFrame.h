#pragma once
// The exercise frame with the digit-box answer: a row of one-character answer boxes on a board.
// It holds the board PicTable, the box array txtKetQua (element 0 designed, the others loaded
// per problem with LoadBoxes), the custom caret (PicCusor's picture), the moves between boxes by
// key and by click (BoxWalk), and the comma that centres itself in its box. A screen adds its
// drawing, its typing and pad rules (BoxKeyPress) and its colours.
#include <string>

#include "platform/ui/ControlArray.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/BoxWalk.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

struct BoxRules {
  BoxOrder order = BoxOrder::LeftToRight;
  // Right arrow on the last box and Left arrow on the first one are swallowed (else the box
  // moves its caret behind the character, as any text box does).
  bool swallowArrowsAtEnds = false;
  // While the feedback picture shows, the move keys still work; otherwise a key only puts the
  // focus back on its box.
  bool movesDuringFeedback = true;
};

class DigitBoxFrame : public ExerciseForm {
 public:
  ui::PictureBox PicTable{this, "PicTable"};
  ui::ControlArray<ui::TextBox> txtKetQua{&PicTable, "txtKetQua"};
  ui::PictureBox PicCusor{this, "PicCusor"};  // hidden: its picture is the caret

  int BoxCount() const { return txtKetQua.UBound() + 1; }
  BoxWalk Walk() const { return BoxWalk(rules_.order, BoxCount()); }
  bool IsEmpty(int box) const;
  // Where the input goes after box `box` was filled.
  int NextBox(int box) const;

  // A pad key: the current box takes it and the input goes on (NextBox).
  void PadKey(const std::string& text) override;

 protected:
  DigitBoxFrame(std::string name, FrameConfig config, BoxRules rules);

  // Loads boxes 1 to n - 1 as copies of box 0 (hidden: the screen places and shows them) and
  // lists all n as the frame's answer boxes.
  void LoadBoxes(int n);
  // Unloads every box but box 0.
  void RemoveBoxes();
  // CurrentBox := box; the focus and the caret at the start of its text.
  void MoveTo(int box);
  // The caret made from the screen's caret picture in `box` (a failure is ignored).
  void PlaceCaret(int box);
  virtual ui::PicturePtr CaretPicture() const { return PicCusor.Picture(); }

  // Clearing the problem unloads the loaded boxes and empties box 0; Reset empties every box
  // and puts the caret back in box 0.
  void ClearScreen() override;
  void ResetScreen() override;

  // Typing into box i (KeyPress). Set keyAscii to 0 to swallow the key. By default a digit
  // fills the current box and the input goes on, Backspace is left to BoxKeyDown, and every
  // other key is swallowed.
  virtual void BoxKeyPress(int box, int& keyAscii);
  // Key down in box i: CurrentBox := i, then the moves of the box rules.
  virtual void BoxKeyDown(int box, int& keyCode, int shift);
  // Backspace typed: not swallowed, the focus goes back to the box where the key went down.
  void BackspaceTyped(int box);

 private:
  void Box_GotFocus(int box);
  void Box_LostFocus(int box);

  BoxRules rules_;
  int keyDownBox_ = -1;
};

}  // namespace ard
