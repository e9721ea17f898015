#pragma once
// The first rules of a key typed into an answer box of the drawing screens.
#include "platform/ui/Keys.h"

namespace ard::drawing {

// Every key is swallowed while the feedback shows; Backspace passes; digits (and, in a box of
// names, the space) never do. True when the key goes on to the box's own rules.
inline bool KeyReachesBox(bool feedbackShown, int& keyAscii, bool swallowSpace = false) {
  if (!feedbackShown && keyAscii == ui::VK_BACK) return false;
  if (feedbackShown || (keyAscii >= '0' && keyAscii <= '9') || (swallowSpace && keyAscii == ui::VK_SPACE)) {
    keyAscii = 0;
    return false;
  }
  return true;
}

}  // namespace ard::drawing
