#pragma once
// The folder chooser of the new-lesson dialog: a drive list (the roots the user has) and the
// folder list of the chosen root. OK puts the open folder, with its separator at the end, into
// the dialog's folder box.
#include "platform/ui/DriveList.h"
#include "platform/ui/Ui.h"

namespace ard {

class frmNewMathFile;

class frmChonThuMuc : public ui::Form {
 public:
  explicit frmChonThuMuc(frmNewMathFile* owner);

  ui::Label Label1{this, "Label1"};
  ui::DriveListBox Drive1{this, "Drive1"};
  ui::DirListBox Dir1{this, "Dir1"};
  ui::CommandButton cmdDongY{this, "cmdDongY"};
  ui::CommandButton cmdHuyLenh{this, "cmdHuyLenh"};

 private:
  void Form_Load();
  void Drive1_Change();

  frmNewMathFile* owner_;
};

}  // namespace ard
