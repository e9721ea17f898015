#pragma once
// The two password dialogs of opening a lesson: CheckXpassword asks for the read password,
// CheckWpassword for the modify password (or lets the user open the lesson read-only). Both
// work on the open lesson's fields and leave their verdict in AccessMode and LessonOpenOk.
// The box is masked; five wrong tries end the dialog.
#include <string>

#include "platform/ui/Ui.h"

namespace ard {

class PasswordDialog : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::TextBox txtPassword{this, "txtPassword"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command2{this, "Command2"};

  int Tries() const { return tries_; }

 protected:
  PasswordDialog(std::string name, std::string prompt, int buttons);
  // A wrong password: counts it, tells the user, and gives the box back for another try.
  // True at the fifth wrong try.
  bool WrongTry(const char* message);
  // The dialog closes with the verdict already set (not as a cancel).
  void CloseDecided();

 private:
  int tries_ = 0;
  bool decided_ = false;
};

class CheckXpassword : public PasswordDialog {
 public:
  CheckXpassword();

 private:
  void Command1_Click();
};

class CheckWpassword : public PasswordDialog {
 public:
  ui::CommandButton Command3{this, "Command3"};
  CheckWpassword();

 private:
  void Command1_Click();
};

}  // namespace ard
