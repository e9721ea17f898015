#pragma once
// The main window: the open lesson's name, description and file, and five Flash buttons that
// act on the one current lesson (new, open, save as, edit, play). It reads the action list once,
// registers the document type, opens a lesson given on the command line when it first shows,
// and leads to the options dialog, the help and the about box.
#include <functional>
#include <string>
#include <string_view>

#include "platform/movie/Movie.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/SysInfo.h"
#include "platform/ui/Ui.h"

namespace ard {

// The windows the main window opens that other parts of the shell provide (the new-lesson
// dialog, the lesson editor, the options dialog, the action-list reader). A hook left empty is
// skipped: its button does nothing.
struct MainWindowHost {
  std::function<bool()> NewLesson;    // frmNewMathFile modally; true when it wrote a new lesson
  std::function<void()> EditLesson;   // frmEditMathFile modally
  std::function<void()> ShowOptions;  // frmOption modally
  std::function<void(const std::string& path)> ReadActionList;
};
void SetMainWindowHost(MainWindowHost host);
const MainWindowHost& GetMainWindowHost();

class frmMainBaiGiang : public ui::Form {
 public:
  frmMainBaiGiang();

  ui::ControlArray<movie::Movie> btnControl{this, "btnControl"};
  ui::Label Label1{this, "Label1"};
  ui::Label lblTenBaiHoc{this, "lblTenBaiHoc"};
  ui::Label Label3{this, "Label3"};
  ui::Label lblMoTaNgan{this, "lblMoTaNgan"};
  ui::Label lblTenTepBaiGiang{this, "lblTenTepBaiGiang"};
  ui::Label lblTenFile{this, "lblTenFile"};
  ui::Image Image1{this, "Image1"};
  ui::Image imgHelp{this, "imgHelp"};
  ui::Image imgInfor{this, "imgInfor"};
  ui::Image ImgClose{this, "ImgClose"};
  movie::Movie swfCompany{this, "swfCompany"};
  ui::ControlArray<movie::Movie> swfGame{this, "swfGame"};
  ui::ControlArray<movie::Movie> swfStar{this, "swfStar"};
  ui::PictureBox picUnderTTip{this, "picUnderTTip"};
  ui::Label lblToolTip{&picUnderTTip, "lblToolTip"};
  ui::CommonDialog CmDg{this, "CmDg"};
  ui::SysInfo SysInfo1{this, "SysInfo1"};

  // Opens the lesson at path, or asks for one when path is empty.
  static std::string LessonsFolder();
  void OpenLessonFile(std::string_view path);
  // Writes the current lesson under a new name.
  void SaveLessonAs();
  // Opens the lesson player.
  void PlayLesson();
  // The FSCommand of btnControl(index): "2" pointer over, "3" pointer left, else a click.
  void LessonButtonCommand(int index, const std::string& command);

  // Whether the button shows itself available (frame 0).
  bool ButtonAvailable(int index) const;

 private:
  void Form_Load();
  void Form_Activate();
  void RefreshLabels();
  void RefreshButtons();
  void Tip(const ui::Control& control, std::string_view text, int offset, bool above, bool leftAligned);

  bool pendingCommandLine_ = false;
};

}  // namespace ard
