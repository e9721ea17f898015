#pragma once
// Typed text reaches the controls as TCVN3 codes (App::Text), so a character TCVN3 has no code
// for (an emoji, a Chinese character) would arrive as "?". A control whose text is kept in a
// TCVN3 file may be watched: its watcher sees such characters before they are typed and may
// have them left out instead.
#include <functional>
#include <string>
#include <string_view>

namespace ard::ui {

class Control;

// `target` is the control the text is typed into, `lost` the characters (UTF-8) TCVN3 cannot
// hold. True leaves them out of the text typed; false types them as "?".
using TypingLossWatcher = std::function<bool(Control& target, std::string_view lost)>;

// Watches the text typed into the control until the control goes (nullptr stops watching). The
// characters of `alsoLost` (UTF-8) count as lost too, though TCVN3 holds them.
void WatchTypingLoss(Control& control, TypingLossWatcher watcher, std::string_view alsoLost = {});

// The rule of every box whose text goes into a file or a file name: a character its text cannot
// keep is left out as it is typed, and a message box names the box and the character. `what`
// names the box ("Tên tệp"), `keeper` what cannot hold the character ("tệp bài giảng (bảng mã
// TCVN3)", "tên tệp"), `alsoRefused` the characters refused though TCVN3 holds them ("*?").
void RefuseUnkeptTyping(Control& box, std::string what, std::string keeper, std::string_view alsoRefused = {});

// The message of that refusal: "<what>: <keeper> không lưu được ký tự “😀”, nên ký tự này không
// được gõ vào."
std::string UnkeptTypingText(std::string_view what, std::string_view keeper, std::string_view lost);

// What a file name cannot hold besides the characters TCVN3 lacks: the characters the file
// dialog takes as a pattern.
inline constexpr std::string_view kFileNamePatternCharacters = "*?";

}  // namespace ard::ui
