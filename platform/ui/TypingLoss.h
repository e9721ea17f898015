#pragma once
// Typed text reaches the controls as TCVN3 codes (App::Text), so a character TCVN3 has no code
// for (an emoji, a Chinese character) would arrive as "?". A control whose text is kept in a
// TCVN3 file may be watched: its watcher sees such characters before they are typed and may
// have them left out instead.
#include <functional>
#include <string_view>

namespace ard::ui {

class Control;

// `target` is the control the text is typed into, `lost` the characters (UTF-8) TCVN3 cannot
// hold. True leaves them out of the text typed; false types them as "?".
using TypingLossWatcher = std::function<bool(Control& target, std::string_view lost)>;

// Watches the text typed into the control until the control goes (nullptr stops watching).
void WatchTypingLoss(Control& control, TypingLossWatcher watcher);

}  // namespace ard::ui
