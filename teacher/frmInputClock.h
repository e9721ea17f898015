#pragma once
// The clock, time and measure data dialog: one panel per InputDataMode. 1 reading the clock;
// 2 to 5 time quantities added, multiplied or divided; 6 a conversion between time units; 7 a
// grade 1 picture story; 8 and 9 a counted volume or area; 10 a drawing exercise; 11 decimal
// measures; 12 relations between numbers. The checks are in teacher/ClockChecks.h.
#include <string>
#include <string_view>

#include "platform/movie/Movie.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/DialogFrame.h"

namespace ard::teacher {

class frmInputClock : public DialogFrame {
 public:
  static constexpr std::string_view kWindowName = "frmInputClock";
  frmInputClock();

  // Mode 1: the clock.
  ui::PictureBox picShowClock{this, "picShowClock"};
  ui::ControlArray<ui::Label> lblName{&picShowClock, "lblName"};
  ui::ComboBox Cmbisclock{&picShowClock, "Cmbisclock"};
  ui::ComboBox CmbLevel{&picShowClock, "CmbLevel"};
  ui::ComboBox cmbClock{&picShowClock, "cmbClock"};
  ui::ControlArray<ui::TextBox> txtValue{&picShowClock, "txtValue"};
  movie::Movie swfClock{&picShowClock, "swfClock"};
  ui::Label lblMessage{&picShowClock, "lblMessage"};
  ui::Label lblChuy{&picShowClock, "lblChuy"};

  // Modes 2 to 6: time quantities in a pair of units.
  ui::PictureBox picClockAdd{this, "picClockAdd"};
  ui::ControlArray<ui::OptionButton> optTime{&picClockAdd, "optTime"};
  ui::ControlArray<ui::Label> lblTime{&picClockAdd, "lblTime"};
  ui::ControlArray<ui::Label> lblQuantity{&picClockAdd, "lblQuantity"};
  ui::ControlArray<ui::TextBox> txtTimeAdd{&picClockAdd, "txtTimeAdd"};
  ui::ControlArray<ui::Label> lblChu{&picClockAdd, "lblChu"};
  ui::PictureBox picConAdd{&picClockAdd, "picConAdd"};
  ui::Label lblPT{&picConAdd, "lblPT"};
  ui::ComboBox cmbPT{&picConAdd, "cmbPT"};
  ui::PictureBox picconDiv{&picClockAdd, "picconDiv"};
  ui::Label lblNhantu{&picconDiv, "lblNhantu"};
  ui::TextBox txtNhantu{&picconDiv, "txtNhantu"};
  ui::PictureBox picConChange{&picClockAdd, "picConChange"};
  ui::ControlArray<ui::OptionButton> OptNho{&picConChange, "OptNho"};
  ui::ControlArray<ui::OptionButton> OptDongian{&picConChange, "OptDongian"};
  ui::Label lblAmount{&picConChange, "lblAmount"};
  ui::TextBox txtinput1{&picConChange, "txtinput1"};
  ui::Label Label5{&picConChange, "Label5"};
  ui::TextBox txtinput2{&picConChange, "txtinput2"};
  ui::Label Label7{&picConChange, "Label7"};
  ui::Label lblChuyAdd{&picClockAdd, "lblChuyAdd"};

  // Mode 7: the picture story.
  ui::PictureBox PicTQType_HS{this, "PicTQType_HS"};
  ui::Label lblKieuAnh{&PicTQType_HS, "lblKieuAnh"};
  ui::ComboBox CboKieuAnh{&PicTQType_HS, "CboKieuAnh"};
  ui::ControlArray<ui::OptionButton> OptOp{&PicTQType_HS, "OptOp"};
  ui::ControlArray<ui::Label> lblSoHang{&PicTQType_HS, "lblSoHang"};
  ui::ControlArray<ui::TextBox> TxtSoHang{&PicTQType_HS, "TxtSoHang"};
  ui::CommandButton CmdSinhDL{&PicTQType_HS, "CmdSinhDL"};
  ui::TextBox TxtDe{&PicTQType_HS, "TxtDe"};
  ui::Label LblErrTQType1{&PicTQType_HS, "LblErrTQType1"};

  // Mode 8: the volume.
  ui::PictureBox PicTheTich{this, "PicTheTich"};
  ui::Label lblTheTich{&PicTheTich, "lblTheTich"};
  ui::TextBox txtTheTich{&PicTheTich, "txtTheTich"};
  ui::CommandButton CmdSinhTuDong{&PicTheTich, "CmdSinhTuDong"};
  ui::Label lblErrTheTich{&PicTheTich, "lblErrTheTich"};

  // Mode 9: the area.
  ui::PictureBox PicDienTich{this, "PicDienTich"};
  ui::Label lblHinhDT{&PicDienTich, "lblHinhDT"};
  ui::ComboBox CboDienTich{&PicDienTich, "CboDienTich"};
  ui::Label lblDienTich{&PicDienTich, "lblDienTich"};
  ui::TextBox txtDienTich{&PicDienTich, "txtDienTich"};
  ui::PictureBox PicHinhDT{&PicDienTich, "PicHinhDT"};
  ui::Label lblErrDienTich{&PicDienTich, "lblErrDienTich"};

  // Mode 10: the drawing exercise.
  ui::PictureBox PicVeDTVuongGocSongSong{this, "PicVeDTVuongGocSongSong"};
  ui::Label lblDangBai{&PicVeDTVuongGocSongSong, "lblDangBai"};
  ui::ComboBox CboDangBai{&PicVeDTVuongGocSongSong, "CboDangBai"};
  ui::Label lblSSVG{&PicVeDTVuongGocSongSong, "lblSSVG"};
  ui::ComboBox CboSSVG{&PicVeDTVuongGocSongSong, "CboSSVG"};

  // Mode 11: decimal measures.
  ui::PictureBox picDoluongSTP{this, "picDoluongSTP"};
  ui::Label lblKieuDvi{&picDoluongSTP, "lblKieuDvi"};
  ui::ComboBox cboKieuDvi{&picDoluongSTP, "cboKieuDvi"};
  ui::CheckBox chkChonDviDo{&picDoluongSTP, "chkChonDviDo"};
  ui::ComboBox cboDviCuthe{&picDoluongSTP, "cboDviCuthe"};

  // Mode 12: relations between numbers.
  ui::PictureBox picQheSo{this, "picQheSo"};
  ui::Label lblChonDang{&picQheSo, "lblChonDang"};
  ui::ComboBox cboDangTQheSo{&picQheSo, "cboDangTQheSo"};
  ui::Label lblDangTQheSo{&picQheSo, "lblDangTQheSo"};
  ui::CheckBox chkChonNtuQheSo{&picQheSo, "chkChonNtuQheSo"};
  ui::ComboBox cboNhanTu{&picQheSo, "cboNhanTu"};

  int Mode() const { return mode_; }
  int QuestionKind() const { return questionKind_; }
  int16_t PairUnit() const { return unit_; }

 protected:
  void LoadPanel() override;
  int LeftOffset() const override { return kWideLeftOffset; }
  bool CheckPanel(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void BuildClockPanel();
  void BuildTimePanel();
  void BuildStoryPanel();
  void BuildCountPanels();
  void BuildChoicePanels();

  void LoadClock();
  void ChooseQuestionKind(int kind);
  void ChooseLevel();
  void ChoosePair(int16_t unit);
  void ShowConversionUnits();
  void ChooseStoryKind();
  void RandomStory();
  void FillUnits();

  int mode_ = 0;
  int questionKind_ = 1;
  int16_t unit_ = 1;
  int16_t direction_ = 0, shape_ = 1;
  int16_t operation_ = 0;
  bool storyShown_ = false;
  // What the random story adds to the record at OK.
  ProblemRecord story_;
};

}  // namespace ard::teacher
