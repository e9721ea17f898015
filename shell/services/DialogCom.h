#pragma once
// The message window of the exercise screens: the caller fills LblMsg and shows it modally;
// its one button closes it.
#include <string_view>

#include "platform/movie/Movie.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"

namespace ard {

class DialogCom : public ui::Form {
 public:
  DialogCom();
  // Makes the window taller by `extra` twips: the panel goes on below its picture.
  void Grow(int extra);

  // The panel below the picture when the window is taller than it, beneath everything else:
  // the window's ink colour round them stands for the picture's outline.
  ui::Shape shpBody{this, "shpBody"};
  ui::Shape shpFoot{this, "shpFoot"};
  ui::Label lblTitle{this, "lblTitle"};
  movie::Movie swfdayso{this, "swfdayso"};
  ui::Label LblMsg{this, "LblMsg"};
  ui::CommandButton cmdCo{this, "cmdCo"};
};

// Shows the message modally and returns when the pupil closed it. A text longer than the
// window's lines makes the window taller, never cut off.
void ShowMessageWindow(std::string_view text);

// TemplateFileMessage (Records.h) in the message window.
void ShowTemplateFileMessage(std::string_view path, int kind, std::string_view sentence = {});

// The font of the message and its widest line, for a caller that fits a word to it.
ui::FontSpec MessageWindowFont();
inline constexpr int kMessageWindowTextWidth = 4260;

}  // namespace ard
