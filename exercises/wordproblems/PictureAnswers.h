#pragma once
// The answer panels of the picture word problems, shared by the pupil's screen (frmTQType1_HS)
// and the teacher's board (frmTQType1_GV): the summary ("Tóm tắt:") and the solution ("Giải:")
// with their boxes, captions and expected values, the choice between both panels and the
// solution alone, the judging of every box, the kinds of the boxes, their arrows and the pad keys
// they refuse.
//
// Boxes in their forward order: 0, 1 TxtSoTT(0), TxtSoTT(1) (the summary), 2 TxtSoHang(0),
// 3 TxtSoHang(2) (the sign), 4 TxtSoHang(1), 5 txtKetQua(0) (the result), 6 txtKetQua(1) (the
// answer). The frame's CurrentBox is the box that has or last had the focus.
#include <string>
#include <vector>

#include "exercises/wordproblems/WordStories.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class PictureAnswers {
 public:
  // `boardCarets`: the board's Down moves in the summary put the caret at the start.
  PictureAnswers(ScreenFrame& form, bool boardCarets);

 private:
  ScreenFrame& form_;

 public:
  ui::PictureBox PicTomTat{&form_, "PicTomTat"};
  ui::PictureBox PicGiai{&form_, "PicGiai"};
  ui::ControlArray<ui::Label> LblTomTat{&form_, "LblTomTat"};
  ui::ControlArray<ui::Label> LblLoiTT{&PicTomTat, "LblLoiTT"};
  ui::ControlArray<ui::TextBox> TxtSoTT{&PicTomTat, "TxtSoTT"};
  ui::ControlArray<ui::Label> LblDviTT{&PicTomTat, "LblDviTT"};
  ui::ControlArray<ui::Label> LblTtatDA{&PicTomTat, "LblTtatDA"};
  ui::Label LblTraLoi{&PicGiai, "LblTraLoi"};
  ui::ControlArray<ui::TextBox> TxtSoHang{&PicGiai, "TxtSoHang"};
  ui::Label LblBang{&PicGiai, "LblBang"};
  ui::ControlArray<ui::TextBox> txtKetQua{&PicGiai, "txtKetQua"};
  ui::Label LblDvi{&PicGiai, "LblDvi"};
  ui::Label LblPTinhDA{&PicGiai, "LblPTinhDA"};
  ui::ControlArray<ui::Label> LblDapSo{&PicGiai, "LblDapSo"};
  ui::Label LblDSo{&PicGiai, "LblDSo"};

  // The kinds of the boxes, for the frame's AnswerKinds beside Boxes(): numbers of the box's
  // length whose full box hands a digit on (the caret at the start of the next box), the sign box
  // of "+" and "-" that moves on as soon as it holds one; a refused key puts the caret at the end,
  // typed keys keep the box's colour, pad keys write white and move on once a box is full. Keys
  // wait while the feedback picture shows.
  static std::vector<BoxKind> Kinds();
  ui::TextBox& BoxAt(int box) const;
  std::vector<ui::TextBox*> Boxes() const;
  bool Shown(int box) const;
  const wordproblems::PictureStory& Story() const { return story_; }

  // Captions, expected values and the rows laid out; both panels hidden.
  void Show(const wordproblems::PictureStory& story);
  // The expected values alone, for numbers that change (the board's counts).
  void SetNumbers(const wordproblems::PictureStory& story);
  // "D" both panels, "N" the solution alone; the first box takes the focus.
  void Choose(const std::string& command, int solutionAloneLeft, int gap);
  void FocusFirst();
  // Every box emptied and white, the expected values hidden.
  void Clear();
  bool AnyTyped() const;
  // The wrong boxes, painted magenta. With `addendsEitherOrder` the two numbers of a sum may
  // change places (the pupil's screen); the board wants them in order.
  std::vector<int> Judge(bool addendsEitherOrder);
  void ShowSolution(const std::vector<int>& wrong);

  void KeyDown(int box, int& keyCode);
  void PadKey(const std::string& text);
  bool BoxFocused() const { return focused_; }
  void ForgetFocus() { focused_ = false; }

 private:
  void MoveTo(int box, bool caretAtStart);
  void MoveOn(int box, bool caretAtStart);

  bool boardCarets_;
  bool focused_ = false;  // a box had the focus since the choice
  wordproblems::PictureStory story_;
};

}  // namespace ard
