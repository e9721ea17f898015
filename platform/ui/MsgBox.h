#pragma once
// Message boxes are real modal forms of the model (so the renderer draws them like any other),
// laid out from the prompt, the buttons and the icon of the flags.
#include <string>
#include <string_view>

#include "platform/ui/App.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

namespace ard::ui {

// Shows the box modally and returns the button chosen (vbOK, vbCancel, vbYes, ...). An empty
// title shows App::Title(). The close box and Escape give Cancel where there is such a button.
int MsgBox(std::string_view prompt, int flags = vbOKOnly, std::string_view title = "");

// The font of a message box's text and its widest line: the text wraps there, and a word wider
// than that (a long path) is cut at the box's edge, so a caller fits such a word to it.
FontSpec MessageBoxFont();
inline constexpr int kMessageBoxTextWidth = 7500;

class MsgBoxForm : public Form {
 public:
  static constexpr const char* kName = "MsgBox";
  MsgBoxForm(std::string_view prompt, int flags, std::string_view title);

  const std::string& Prompt() const { return lblPrompt.Caption(); }
  int Flags() const { return flags_; }
  int IconKind() const { return flags_ & 0x70; }  // vbCritical, vbQuestion, vbExclamation, vbInformation or 0
  int Result() const { return result_; }
  int ButtonCount() const { return cmdButton.Count(); }
  int ButtonResult(int i) const { return results_[i]; }
  CommandButton* ButtonFor(int result);  // nullptr when the box has no such button
  int cancelResult() const { return cancelResult_; }  // what Escape and the close box give, or 0

  Label lblPrompt;
  ControlArray<CommandButton> cmdButton;

 private:
  int flags_;
  int result_ = 0;
  int results_[3] = {0, 0, 0};
  int cancelResult_ = 0;
};

}  // namespace ard::ui
