#include "platform/ui/TypingLoss.h"

#include "platform/text/Utf8.h"
#include "platform/ui/MsgBox.h"

namespace ard::ui {

std::string UnkeptTypingText(std::string_view what, std::string_view keeper, std::string_view lost) {
  std::string list;
  for (size_t pos = 0; pos < lost.size();) text::AppendQuotedOnce(list, text::NextCodePoint(lost, pos));
  return std::string(what) + ": " + std::string(keeper) + " không lưu được ký tự " + list +
         ", nên ký tự này không được gõ vào.";
}

void RefuseUnkeptTyping(Control& box, std::string what, std::string keeper, std::string_view alsoRefused) {
  WatchTypingLoss(
      box,
      [what = std::move(what), keeper = std::move(keeper)](Control&, std::string_view lost) {
        MsgBox(UnkeptTypingText(what, keeper, lost), vbOKOnly | vbExclamation);
        return true;
      },
      alsoRefused);
}

}  // namespace ard::ui
