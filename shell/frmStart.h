#pragma once
// The start window, the first window of the program and the owner of its lifetime. Its load
// makes sure only one copy runs, fixes the score constants, finds the help file, warns when
// numbers are written with a decimal separator other than ".", creates the settings file on the
// first run and reads the settings; a one-shot timer then opens the main window modally.
// Unloading it ends the program.
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Ui.h"
#include "shell/services/Program.h"

namespace ard {

class frmStart : public ui::Form {
 public:
  frmStart();

  ui::PictureBox picMessage{this, "picMessage"};
  ui::Label Label1{&picMessage, "Label1"};
  ui::Label lblLoading{&picMessage, "lblLoading"};
  ui::Shape shWait{&picMessage, "shWait"};
  ui::Label lblChuy{&picMessage, "lblChuy"};
  ui::Timer tmrLoading{this, "tmrLoading"};
  ui::Timer tmrTimer{this, "tmrTimer"};

 private:
  void Form_Load();
  void PlaceMessage();
  void tmrLoading_Timer();
  void tmrTimer_Timer();
};


// The number 1.25 written with the user's regional settings (LC_NUMERIC of the environment).
std::string FormatWithUserLocale(double value);
// Tests replace the user's number format (nullptr restores it).
void SetUserNumberFormatForTesting(std::function<std::string(double)> format);

}  // namespace ard
