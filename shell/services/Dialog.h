#pragma once
// The continue question of the exercise screens: Có keeps the pupil on the screen (StayInForm
// true), Không lets the activity go on to its next screen (StayInForm false). Closing it any
// other way leaves StayInForm as it was.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

namespace ard {

class Dialog : public ui::Form {
 public:
  Dialog();

  ui::Label lblTitle{this, "lblTitle"};
  ui::Label lblQuestion{this, "lblQuestion"};
  ui::CommandButton cmdCo{this, "cmdCo"};
  ui::CommandButton cmdKhong{this, "cmdKhong"};
};

// Shows the question modally; returns StayInForm as the pupil left it.
bool AskToGoOn();

// The look this window shares with the message window (DialogCom): borderless, 6,000 x 3,000
// twips, the picture Common\Anh\<window name>.gif (a cream rounded panel, the corners round it in
// its outline colour) and the white title "Thông báo".
void DesignNoticeWindow(ui::Form& window, ui::Label& lblTitle);

}  // namespace ard
