#pragma once
// The new-lesson dialog: the teacher types the lesson's name, short description and author,
// chooses a folder (frmChonThuMuc) and a file name, may protect the lesson with passwords and may
// pick its first activities with the activity picker. OK writes the new lesson and makes it the
// open one; cancelling leaves the lesson that was open before exactly as it was.
#include <string>
#include <string_view>

#include "platform/ui/Ui.h"
#include "shell/lessons/LessonFileIo.h"

namespace ard {

struct NewLessonState {
  bool NewLessonDone = false;  // the dialog wrote a new lesson
};
inline NewLessonState gNewLesson;

// False for an empty path; with `folder` whether a folder of that name exists, else whether a
// file does. A name the file system cannot take is told ("Ten tep hay thu muc bi sai!") and
// gives false.
bool FileOrFolderExists(std::string_view path, bool folder);

// A file name typed by the teacher names a file in the chosen folder and nothing else: no folder
// part, not "." or "..", no control characters.
bool IsPlainFileName(std::string_view name);

class frmNewMathFile : public ui::Form {
 public:
  frmNewMathFile();

  ui::Frame fraTaoMoi{this, "fraTaoMoi"};
  ui::Label lblTenBaiHoc{&fraTaoMoi, "lblTenBaiHoc"};
  ui::TextBox txtTenBaiHoc{&fraTaoMoi, "txtTenBaiHoc"};
  ui::Label lblMoTaNgan{&fraTaoMoi, "lblMoTaNgan"};
  ui::TextBox txtMoTaNgan{&fraTaoMoi, "txtMoTaNgan"};
  ui::Label lblTacgia{&fraTaoMoi, "lblTacgia"};
  ui::TextBox txtTacgia{&fraTaoMoi, "txtTacgia"};
  ui::Label lblThuMuc{&fraTaoMoi, "lblThuMuc"};
  ui::TextBox txtThuMuc{&fraTaoMoi, "txtThuMuc"};
  ui::CommandButton Command1{&fraTaoMoi, "Command1"};
  ui::Label lblTenTep{&fraTaoMoi, "lblTenTep"};
  ui::TextBox txtTenTep{&fraTaoMoi, "txtTenTep"};
  ui::CheckBox chkUsePassword{&fraTaoMoi, "chkUsePassword"};
  ui::Frame frameUsePasw{&fraTaoMoi, "frameUsePasw"};
  ui::ControlArray<ui::Label> lblPW{&frameUsePasw, "lblPW"};
  ui::ControlArray<ui::TextBox> txtPW{&frameUsePasw, "txtPW"};
  ui::CommandButton CmdChonND{this, "CmdChonND"};
  ui::CommandButton cmdDongY{this, "cmdDongY"};
  ui::CommandButton cmdHuyLenh{this, "cmdHuyLenh"};

  // Enables or disables the password frame, its boxes and labels, and empties the boxes.
  void EnablePasswordBoxes(bool enabled);

 private:
  void Form_Load();
  void CmdChonND_Click();
  void cmdDongY_Click();
  void Cancel();

  // The open lesson before the dialog, put back unless a new lesson was written.
  LessonFile savedLesson_;
  std::string savedPath_;
  uint8_t savedAccess_ = 0;
  bool restoreOnClose_ = true;
};

}  // namespace ard
