#pragma once
// The lesson editor: the open lesson's activities with six commands (add and edit through the
// activity picker, delete, move up, move down, run). Every change is written to the lesson file
// at once. frmEditMathFile2 edits the lesson's name, description, author and passwords.
#include <string_view>

#include "platform/movie/Movie.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/SysInfo.h"
#include "platform/ui/Ui.h"

namespace ard {

class frmEditMathFile : public ui::Form {
 public:
  frmEditMathFile();

  movie::Movie swfTitle{this, "swfTitle"};
  movie::Movie swfCompany{this, "swfCompany"};
  movie::Movie swfCompany1{this, "swfCompany1"};
  ui::ControlArray<movie::Movie> swfStar{this, "swfStar"};
  ui::Label lblTen{this, "lblTen"};
  ui::Label lblMoTa{this, "lblMoTa"};
  ui::ControlArray<ui::TextBox> txtMota{this, "txtMota"};
  ui::ListView lsvActivity{this, "lsvActivity"};
  ui::ControlArray<ui::Image> ImgNut{this, "ImgNut"};
  ui::ImageList ImageList1{this, "ImageList1"};
  ui::ImageList ImageNut{this, "ImageNut"};  // the images at rest
  ui::Image ImgEditInfor{this, "ImgEditInfor"};
  ui::Image imgClose1{this, "imgClose1"};
  ui::Image ImgClose{this, "ImgClose"};
  ui::Image imgHelp{this, "imgHelp"};
  ui::Image imgInfor{this, "imgInfor"};
  ui::PictureBox picUnderTTip{this, "picUnderTTip"};
  ui::Label lblToolTip{&picUnderTTip, "lblToolTip"};
  ui::SysInfo SysInfo1{this, "SysInfo1"};

  // A command image's action, as its click runs it (0 add, 1 delete, 2 edit, 3 up, 4 down, 5 run).
  void Command(int index);
  void FillList();

 private:
  void Form_Load();
  void Hover(int index);
  void ClearHover();
  void Tip(const ui::Control& control, std::string_view text, int offset, bool above, bool leftAligned);

  int hovered_ = -1;
};

class frmEditMathFile2 : public ui::Form {
 public:
  frmEditMathFile2();

  ui::Label lblTenBH{this, "lblTenBH"};
  ui::TextBox txtTenBH{this, "txtTenBH"};
  ui::Label lblMota{this, "lblMota"};
  ui::TextBox TxtMota{this, "TxtMota"};
  ui::Label lblTacgia{this, "lblTacgia"};
  ui::TextBox txtTacgia{this, "txtTacgia"};
  ui::CheckBox chkUsePassword{this, "chkUsePassword"};
  ui::Frame frameUsePasw{this, "frameUsePasw"};
  ui::ControlArray<ui::Label> lblPWcu{&frameUsePasw, "lblPWcu"};
  ui::ControlArray<ui::TextBox> txtPWcu{&frameUsePasw, "txtPWcu"};
  ui::ControlArray<ui::Label> lblPW{&frameUsePasw, "lblPW"};
  ui::ControlArray<ui::TextBox> txtPW{&frameUsePasw, "txtPW"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton cmdDongY{this, "cmdDongY"};

  void EnablePasswordBoxes(bool enabled);

 private:
  void Form_Load();
  void Command1_Click();
};

}  // namespace ard
