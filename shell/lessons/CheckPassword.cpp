/*
 * Runs the password step of opening a lesson and leaves the verdict in gLesson.AccessMode: 1 when
 * the modify password matched or none is set, 2 for read-only, 0 when the user left or failed.
 * PasswordDialog lays out the shared box, counts wrong tries and handles closing, while the
 * derived dialogs compare the typed text with gLesson.CurrentLesson. A right read password leads
 * on to the modify dialog when the lesson has that password. A verdict must be stored before
 * CloseDecided, since a close of another kind counts as a cancel.
 */
#include "shell/lessons/CheckPassword.h"

#include "platform/text/Strings.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/lessons/Passwords.h"

namespace ard {

namespace {

constexpr int kClientWidth = 5055;
constexpr int kClientHeight = 1815;
constexpr int kButtonWidth = 1455;
constexpr int kButtonHeight = 420;
constexpr int kButtonTop = 1155;
constexpr int kMaxTries = 5;

}  // namespace

PasswordDialog::PasswordDialog(std::string name, std::string prompt, int buttons) : Form(std::move(name)) {
  SetCaption("Mat khau");
  SetBorderStyle(3);
  SetStartUpPosition(2);
  SetMinButton(false);
  SetMaxButton(false);
  const FrameMetrics f = FrameFor(3, true);
  Move(0, 0, kClientWidth + f.left + f.right, kClientHeight + f.top + f.bottom);

  Label1.Move(240, 240, 4575, 285);
  Label1.SetBackStyle(0);
  Label1.SetCaption(prompt);
  txtPassword.Move(240, 585, 4575, 375);
  txtPassword.SetBackColor(0xFFFFFF);
  txtPassword.SetForeColor(0);
  txtPassword.SetPasswordChar("*");
  txtPassword.SetMaxLength(15);
  txtPassword.SetText("");

  // The buttons stand right-aligned in one row: OK, [read only,] leave.
  const int right = 240 + 4575;
  // Two buttons start at 4815 - 2910 - 105 = 1800; three start at 240, flush with the text box, so
  // a fourth would not fit.
  int left = right - buttons * kButtonWidth - (buttons - 1) * 105;
  Command1.Move(left, kButtonTop, kButtonWidth, kButtonHeight);
  Command1.SetCaption("Đồ&ng ý");
  Command1.SetDefault(true);
  Command2.Move(right - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
  Command2.SetCaption("&Thoát");

  Command2.Click = [this](int) {
    gLesson.AccessMode = 0;
    gLesson.LessonOpenOk = false;
    CloseDecided();
  };
  // Closing the dialog in any other way is the same as leaving it.
  Unloading = [this](int&) {
    // A close with its verdict already stored must not be reset to a cancel here.
    if (decided_) return;
    gLesson.AccessMode = 0;
    gLesson.LessonOpenOk = false;
  };
  Activate = [this] { txtPassword.SetFocus(); };
}

bool PasswordDialog::WrongTry(const char* message) {
  // The count lasts as long as the dialog and is not reset between tries.
  ++tries_;
  ui::MsgBox(message, ui::vbExclamation, "Message");
  if (tries_ >= kMaxTries) return true;
  txtPassword.SetFocus();
  txtPassword.SetSelStart(0);
  txtPassword.SetSelLength(static_cast<int>(text::Len(txtPassword.Text())));
  return false;
}

void PasswordDialog::CloseDecided() {
  // Set before Unload, so that the Unloading handler sees it.
  decided_ = true;
  Unload();
}

CheckXpassword::CheckXpassword() : PasswordDialog("CheckXpassword", "Nhập mật khẩu chỉ đọc:", 2) {
  Command1.Click = [this](int) { Command1_Click(); };
}

void CheckXpassword::Command1_Click() {
  const LessonFile& lesson = gLesson.CurrentLesson;
  if (PasswordMatches(lesson.ReadPassword, txtPassword.Text())) {
    txtPassword.SetText("");
    if (!IsBlankPassword(lesson.ModifyPassword)) {
      // Provisional: the modify dialog opened below replaces it with its own verdict.
      gLesson.AccessMode = 2;
      CloseDecided();
      std::make_shared<CheckWpassword>()->ShowModal();
    } else {
      gLesson.AccessMode = 1;
      CloseDecided();
    }
    return;
  }
  // Access drops to 0 at each wrong try, but LessonOpenOk falls only with the fifth.
  gLesson.AccessMode = 0;
  if (WrongTry("Mat khau sai. Moi nhap lai !")) {
    gLesson.LessonOpenOk = false;
    CloseDecided();
  }
}

CheckWpassword::CheckWpassword() : PasswordDialog("CheckWpassword", "Nhập mật khẩu sửa đổi:", 3) {
  // Puts the middle button at 240 + 1455 + 105 = 1800; it ends 105 short of Command2 at 3360.
  Command3.Move(Command1.Left() + kButtonWidth + 105, kButtonTop, kButtonWidth, kButtonHeight);
  Command3.SetCaption("&Mở chỉ đọc");
  Command3.SetTabIndex(Command2.TabIndex());  // between OK and leave, as it stands
  Command1.Click = [this](int) { Command1_Click(); };
  Command3.Click = [this](int) {
    gLesson.AccessMode = 2;
    CloseDecided();
  };
}

void CheckWpassword::Command1_Click() {
  if (PasswordMatches(gLesson.CurrentLesson.ModifyPassword, txtPassword.Text())) {
    txtPassword.SetText("");
    gLesson.AccessMode = 1;
    CloseDecided();
    return;
  }
  if (WrongTry("Mat khau sai. Moi nhap lai!")) {
    // Five wrong modify passwords still leave the lesson open, read-only.
    gLesson.AccessMode = 2;
    CloseDecided();
  }
}

}  // namespace ard
