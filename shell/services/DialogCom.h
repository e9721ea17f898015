#pragma once
// The message window of the exercise screens: the caller fills LblMsg and shows it modally;
// its one button closes it.
#include <string_view>

#include "platform/movie/Movie.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

namespace ard {

class DialogCom : public ui::Form {
 public:
  DialogCom();

  ui::Label lblTitle{this, "lblTitle"};
  movie::Movie swfdayso{this, "swfdayso"};
  ui::Label LblMsg{this, "LblMsg"};
  ui::CommandButton cmdCo{this, "cmdCo"};
};

// Shows the message modally and returns when the pupil closed it.
void ShowMessageWindow(std::string_view text);

}  // namespace ard
