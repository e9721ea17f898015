/*
 * Runs a row of one-character boxes in which the focus and CurrentBox move together through
 * MoveTo. Typed digits arrive at BoxKeyPress and pad keys at PadKey; both write into CurrentBox
 * and go on to the box NextBox names, while arrows, Home, End and Backspace are worked out on key
 * down with BoxWalk. txtKetQua holds the boxes and AnswerBoxes lists raw pointers to them for the
 * base frame, so the two must change together. The caret is a picture, made again when a box gains
 * the focus or the form paints.
 */
#include "shell/frame/DigitBoxFrame.h"

#include "platform/ui/App.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"

namespace ard {

DigitBoxFrame::DigitBoxFrame(std::string name, FrameConfig config, BoxRules rules)
    : ExerciseForm(std::move(name), std::move(config)), rules_(rules) {
  PicTable.SetBorderStyle(0);
  PicCusor.SetVisible(false);
  PicCusor.SetBorderStyle(0);
  PicCusor.SetAutoSize(true);

  ui::TextBox& box = txtKetQua.Add(0);
  box.SetBorderStyle(0);
  box.SetMaxLength(1);
  AnswerBoxes = {&box};

  txtKetQua.On(&ui::TextBox::KeyPress, [this](int i, int& k) { BoxKeyPress(i, k); });
  txtKetQua.On(&ui::TextBox::KeyDown, [this](int i, int& k, int shift) {
    // Recorded before BoxKeyDown runs, because that may move the focus and the KeyPress of the
    // same key can then arrive for another box; BackspaceTyped reads it to find the way back.
    keyDownBox_ = i;
    BoxKeyDown(i, k, shift);
  });
  txtKetQua.On(&ui::TextBox::GotFocus, [this](int i) { Box_GotFocus(i); });
  txtKetQua.On(&ui::TextBox::LostFocus, [this](int i) { Box_LostFocus(i); });
  txtKetQua.On(&ui::TextBox::MouseUp, [this](int i, int, int, float, float) {
    CurrentBox = i;
    if (ui::TextBox* b = txtKetQua.Find(i)) b->SetSelStart(0);
  });
  // A click on the board gives the caret back to the current box.
  PicTable.MouseUp = [this](int, int, int, float, float) { MoveTo(CurrentBox); };
  Paint = [this] {
    if (ui::TextBox* b = txtKetQua.Find(CurrentBox); b && b->HasFocus()) PlaceCaret(CurrentBox);
  };
}

bool DigitBoxFrame::IsEmpty(int box) const {
  const ui::TextBox* b = txtKetQua.Find(box);
  return !b || b->Text().empty();
}

int DigitBoxFrame::NextBox(int box) const {
  return Walk().NextBox(box, [this](int i) { return IsEmpty(i); });
}

void DigitBoxFrame::LoadBoxes(int n) {
  AnswerBoxes.assign(1, &txtKetQua[0]);
  for (int i = 1; i < n; ++i) AnswerBoxes.push_back(&txtKetQua.Load(i));
}

void DigitBoxFrame::RemoveBoxes() {
  for (int i = txtKetQua.UBound(); i >= 1; --i) txtKetQua.Unload(i);
  // The list is cut back to box 0 at once, so that no pointer to an unloaded box stays behind for
  // the frame's loops.
  AnswerBoxes.assign(1, &txtKetQua[0]);
}

void DigitBoxFrame::ClearScreen() {
  RemoveBoxes();
  ExerciseForm::ClearScreen();
}

void DigitBoxFrame::ResetScreen() {
  // The base version is called by name: this class's own ClearScreen would unload the loaded
  // boxes, and Reset has to keep them.
  ExerciseForm::ClearScreen();
  swfdayso.SetVisible(true);
  MoveTo(0);
}

void DigitBoxFrame::PadKey(const std::string& text) {
  if (!txtKetQua.Exists(CurrentBox)) return;
  txtKetQua[CurrentBox].SetText(text);
  MoveTo(NextBox(CurrentBox));
}

void DigitBoxFrame::BoxKeyPress(int box, int& keyAscii) {
  if (keyAscii == 8) {
    BackspaceTyped(box);
    return;
  }
  if (keyAscii >= '0' && keyAscii <= '9' && txtKetQua.Exists(CurrentBox)) {
    txtKetQua[CurrentBox].SetText(std::string(1, static_cast<char>(keyAscii)));
    MoveTo(NextBox(CurrentBox));
  }
  // An accepted digit was already written by SetText, so its key is cleared too; otherwise the box
  // would handle it a second time.
  keyAscii = 0;
}

void DigitBoxFrame::MoveTo(int box) {
  ui::TextBox* b = txtKetQua.Find(box);
  if (!b) return;
  CurrentBox = box;
  // A box that already has the focus gets no new GotFocus, so its caret is placed here; otherwise
  // SetFocus leads to Box_GotFocus, which places it.
  if (b->HasFocus())
    PlaceCaret(box);
  else
    b->SetFocus();  // a focus that cannot be taken now is ignored
  b->SetSelStart(0);
}

void DigitBoxFrame::PlaceCaret(int box) {
  ui::TextBox* b = txtKetQua.Find(box);
  if (!b || !b->HasFocus()) return;
  ui::App& app = ui::App::Get();
  app.CreateCaret(*b, CaretPicture(), 20, 13);
  int x = 0, y = 0;
  b->CaretPoint(x, y);
  app.SetCaretPos(x, y);
  if (!b->Locked()) app.ShowCaret();  // a box locked after a check takes no digit: no caret
}

void DigitBoxFrame::Box_GotFocus(int box) {
  if (ui::TextBox* b = txtKetQua.Find(box)) b->SetAlignment(ui::kAlignLeft);
  PlaceCaret(box);
}

void DigitBoxFrame::Box_LostFocus(int box) {
  if (ui::TextBox* b = txtKetQua.Find(box); b && b->Text() == ",") b->SetAlignment(ui::kAlignCenter);
}

void DigitBoxFrame::BoxKeyDown(int box, int& keyCode, int) {
  CurrentBox = box;
  if (!rules_.movesDuringFeedback && KeysWait()) {
    MoveTo(box);
    return;
  }
  const BoxWalk walk = Walk();
  std::optional<int> target;
  switch (keyCode) {
    case ui::VK_RIGHT:
    case ui::VK_LEFT:
      target = walk.KeyTarget(keyCode == ui::VK_RIGHT ? BoxKey::Right : BoxKey::Left, box);
      if (!target && rules_.swallowArrowsAtEnds) keyCode = 0;
      break;
    case ui::VK_DOWN: keyCode = 0; break;
    case ui::VK_HOME: target = walk.KeyTarget(BoxKey::Home, box); break;
    case ui::VK_END: target = walk.KeyTarget(BoxKey::End, box); break;
    case ui::VK_BACK:
      target = walk.BackspaceTarget(box, [this](int i) { return IsEmpty(i); });
      if (target) txtKetQua[*target].SetText("");
      break;
    default: break;
  }
  if (target) MoveTo(*target);
}

void DigitBoxFrame::BackspaceTyped(int box) {
  const int pressed = keyDownBox_ >= 0 ? keyDownBox_ : box;
  if (ui::TextBox* b = txtKetQua.Find(pressed); b && !b->HasFocus()) {
    b->SetFocus();
    b->SetSelStart(0);
  }
}

}  // namespace ard
