#pragma once
// The checks the new-lesson and edit-lesson windows make on the passwords typed for a lesson.
#include <cstddef>

#include "platform/ui/ControlArray.h"
#include "platform/ui/TextBox.h"

namespace ard {

// The longest password a lesson file holds, in characters.
constexpr size_t kMostPasswordCharacters = 15;

// txtPW 0 and 2 hold the new read-only and modify passwords, 1 and 3 their confirmations. Says
// the first fault in a message box and returns false; true when both are short enough and
// confirmed (blanks round them do not count).
bool NewPasswordsConfirmed(ui::ControlArray<ui::TextBox>& txtPW);

}  // namespace ard
