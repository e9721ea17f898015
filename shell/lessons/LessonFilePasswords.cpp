/*
 * Compares the trimmed texts of four password boxes and stops at the first fault, so one call
 * shows at most one message; two empty passwords pass.
 */
#include "shell/lessons/LessonFilePasswords.h"

#include <string>

#include "platform/text/Strings.h"
#include "platform/ui/MsgBox.h"

namespace ard {

bool NewPasswordsConfirmed(ui::ControlArray<ui::TextBox>& txtPW) {
  // Only boxes 0 and 2 are measured: a longer confirmation fails the comparison below.
  if (static_cast<size_t>(text::Len(text::Trim(txtPW[0].Text()))) > kMostPasswordCharacters ||
      static_cast<size_t>(text::Len(text::Trim(txtPW[2].Text()))) > kMostPasswordCharacters) {
    ui::MsgBox("Mat khau dai toi da " + std::to_string(kMostPasswordCharacters) + " ki tu");
    return false;
  }
  if (text::Trim(txtPW[1].Text()) != text::Trim(txtPW[0].Text())) {
    ui::MsgBox("Xac nhan mat khau chi doc chua chinh xac!");
    return false;
  }
  if (text::Trim(txtPW[3].Text()) != text::Trim(txtPW[2].Text())) {
    ui::MsgBox("Xac nhan mat khau sua doi chua chinh xac!");
    return false;
  }
  return true;
}

}  // namespace ard
