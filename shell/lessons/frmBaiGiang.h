#pragma once
// The lesson player: the open lesson's activities in order. Double-clicking a row, or Enter
// on it, sets the activity state and runs the row's action code; the player waits inside
// RunAction until the activity's screens have closed.
#include <cstdint>
#include <string>

#include "platform/movie/Movie.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/SysInfo.h"
#include "platform/ui/Ui.h"

namespace ard {

class frmBaiGiang : public ui::Form {
 public:
  frmBaiGiang();

  movie::Movie swfTitle{this, "swfTitle"};
  movie::Movie swfCompany{this, "swfCompany"};
  movie::Movie swfLogo{this, "swfLogo"};
  ui::ControlArray<movie::Movie> swfStar{this, "swfStar"};
  ui::ListView ViewMathFile{this, "ViewMathFile"};
  ui::Label lblTieuDe{this, "lblTieuDe"};
  ui::ControlArray<ui::Label> lblDetail{this, "lblDetail"};
  ui::Label lblGiaoVien{this, "lblGiaoVien"};
  ui::Image ImgSach{this, "ImgSach"};
  ui::ImageList imgPic{this, "imgPic"};
  ui::Image imgClose1{this, "imgClose1"};
  ui::Image ImgClose{this, "ImgClose"};
  ui::Image imgHelp{this, "imgHelp"};
  ui::Image imgInfor{this, "imgInfor"};
  ui::PictureBox picUnderTTip{this, "picUnderTTip"};
  ui::Label lblToolTip{&picUnderTTip, "lblToolTip"};
  ui::SysInfo SysInfo1{this, "SysInfo1"};

  // The window state: the activity last clicked (0-based index into the lesson's
  // activities), the 1-based row last clicked, and the click mode (1 normal, 2 while a double
  // click is being handled).
  int16_t SelectedActivity() const { return selectedActivity_; }
  int16_t ClickedRow() const { return clickedRow_; }
  int ClickMode() const { return clickMode_; }

 private:
  void Form_Load();
  void FillList();
  void ViewMathFile_ItemClick(ui::ListItem& item);
  void ViewMathFile_DblClick();
  void ViewMathFile_KeyPress(int& keyAscii);
  void Tip(const ui::Control& control, std::string_view text, int offset, bool above, bool leftAligned);

  int16_t selectedActivity_ = 0;
  int16_t clickedRow_ = 0;
  int clickMode_ = 1;
};

}  // namespace ard
