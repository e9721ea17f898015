/*
 * Sets up one board in the constructor and turns the events of its boxes into changes of
 * CurrentBox. The controls are added before LayOut is called, and the boxes enter AnswerBoxes in
 * index order, so box numbers and answer numbers agree. Arrow keys reach the derived screen
 * through the virtual KeyDownIn.
 */
#include "exercises/expressions/PropertyScreen.h"

#include <utility>

#include "exercises/expressions/PropertyBoard.h"
#include "state/TeacherData.h"

namespace ard {
namespace {
constexpr uint32_t kWhiteText = 16777215;  // &HFFFFFF
constexpr uint32_t kHintText = 65535;      // &HFFFF
}  // namespace

PropertyScreen::PropertyScreen(std::string name, int pictureSet, uint32_t wrongColor, Elements elements,
                               LayoutTable layout, const std::string& heading)
    : ExerciseForm(std::move(name), props::PropertyFrameConfig(pictureSet, wrongColor)) {
  ui::PictureBox& board = Pic.Add(0);
  Label1.SetContainer(&board);
  for (int i = 0; i < elements.instructions; ++i) lblde.Add(i, &board);
  for (int i = 0; i < elements.labels; ++i) lblda.Add(i, &board);
  for (int k = 0; k < elements.boxes; ++k) AnswerBoxes.push_back(&TxtNum.Add(k, &board));
  for (int j = 0; j < elements.solutions; ++j) LblDaD.Add(j, &board);
  swfdayso.SetContainer(&board);
  swfWR.SetContainer(&board);
  imgWR.SetContainer(&board);
  LayOut(layout);
  props::CaptionHeading(Label1, heading);
  props::HideStatement(lblda, TxtNum, LblDaD);
  board.Click = [this](int) { FocusBox(CurrentBox); };

  TxtNum.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  TxtNum.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { KeyDownIn(i, k); });
  AnswerForeColor = kWhiteText;
}

// On LastBox the colour changes but the input stays, as there is no next box.
void PropertyScreen::MarkHint(int k) {
  TxtNum[k].SetForeColor(kHintText);
  if (k < LastBox) MoveInput(k + 1, true);
}

// With LastBox 3, box 2 leads to 3 and box 3 gives -1, no next box.
int PropertyScreen::NextInputBox(int box) const { return box < LastBox ? box + 1 : -1; }

}  // namespace ard
