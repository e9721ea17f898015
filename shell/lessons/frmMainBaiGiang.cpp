/*
 * Runs the launcher window: it opens lessons, saves them under a new name and plays them, and
 * reaches new, edit, options and the action list through callbacks in a MainWindowHost set from
 * outside. The button movies report through FSCommand to LessonButtonCommand, which handles tips
 * and clicks and dispatches to the matching method. gLesson.AccessMode decides which buttons work,
 * so RefreshButtons has to follow a change to it, and gLesson.LessonPath moves only after a
 * successful read or write. A lesson named on the command line is opened at the first activation.
 */
#include "shell/lessons/frmMainBaiGiang.h"

#include <memory>

#include "platform/files/Files.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "shell/lessons/DocReg.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/lessons/frmBaiGiang.h"
#include "shell/services/Layout.h"
#include "shell/services/FileErrors.h"
#include "shell/services/Program.h"
#include "shell/services/Settings.h"
#include "shell/services/frmAbout.h"
#include "state/AppState.h"

namespace ard {

namespace {

using namespace movie::palette;

// The local static is built on first use, so the host can be set before any window exists. Its
// callbacks may be left empty; the calls here test the callback first.
MainWindowHost& Host() {
  static MainWindowHost host;
  return host;
}

std::string Khac(std::string_view name) { return CommonPath("Flash\\Khac\\" + std::string(name)); }
ui::PicturePtr AnhPicture(std::string_view name) {
  return CommonPicture("Anh\\" + std::string(name) + ".gif");
}

// Compares the case-folded text and does not resolve the paths, so two different spellings of one
// file can count as different.
bool SameFile(std::string_view a, std::string_view b) { return files::FoldCase(a) == files::FoldCase(b); }

// The buttons' movies, in index order: new, open, save as, edit, play.
constexpr const char* kButtonMovies[] = {"btnNew.swf", "btnOpen.swf", "btnSave.swf", "btnEdit.swf", "btnPlay.swf"};
// Same order as kButtonMovies; LessonButtonCommand uses the button's index for both the tip and
// the action.
constexpr const char* kButtonTips[] = {"Tạo mới file bài giảng", "Mở file bài giảng", "Lưu file với tên khác",
                                       "Soạn thảo file bài giảng", "Giảng bài"};

// Where the decoration stars twinkle, in twips.
constexpr int kStars[10][2] = {{3900, 420},  {5100, 1260}, {7080, 480},  {8520, 1320}, {300, 1500},
                               {11400, 1560}, {300, 5760}, {11400, 5040}, {5460, 8160}, {8100, 8340}};

}  // namespace

void SetMainWindowHost(MainWindowHost host) { Host() = std::move(host); }
const MainWindowHost& GetMainWindowHost() { return Host(); }

frmMainBaiGiang::frmMainBaiGiang() : Form("frmMainBaiGiang") {
  SetCaption("Ardelune");
  SetOpensWindows(true);  // the lesson player and the teacher's windows open from here
  SetBorderStyle(0);
  SetBackColor(kSky);
  Move(0, 0, 12000, 9000);
  SetPicture(AnhPicture("frmMainBaiGiang"));

  swfCompany.Move(360, 240, 3000, 900);
  swfGame.Add(0).Move(9960, 6000, 1800, 1800);
  for (int i = 0; i < 10; ++i) swfStar.Add(i).Move(kStars[i][0], kStars[i][1], 420, 420);

  // The lesson panel: captions on the left, the open lesson's texts beside them.
  auto caption = [](ui::Label& l, int top, std::string_view text) {
    l.SetBackStyle(0);
    l.SetForeColor(kInk);
    l.SetFontSize(12);
    l.SetFontBold(true);
    l.Move(1200, top, 2520, 360);
    l.SetCaption(text);
  };
  auto value = [](ui::Label& l, int top, int height) {
    l.SetBackStyle(0);
    l.SetForeColor(kBlue);
    l.SetFontSize(13);
    l.SetFontBold(true);
    l.SetWordWrap(true);
    l.Move(3900, top, 7080, height);
  };
  caption(Label1, 2460, "Tên bài học:");
  value(lblTenBaiHoc, 2430, 780);
  caption(Label3, 3390, "Mô tả ngắn");
  value(lblMoTaNgan, 3360, 1200);
  lblMoTaNgan.SetFontBold(false);
  lblMoTaNgan.SetForeColor(kInk);
  caption(lblTenTepBaiGiang, 4740, "Tên tệp bài giảng");
  value(lblTenFile, 4710, 420);
  lblTenFile.SetForeColor(kTeal);
  lblTenFile.SetWordWrap(false);

  // The five lesson buttons stand in one row under the panel.
  for (int i = 0; i < 5; ++i) {
    movie::Movie& b = btnControl.Add(i);
    // Each button is 1200 wide on a pitch of 1800, which leaves gaps of 600; the last starts at
    // 8400 and ends at 9600.
    b.Move(1200 + i * 1800, 6240, 1200, 1200);
    b.SetMousePointer(ui::kPointerUpArrow);
  }
  btnControl.On(&movie::Movie::FSCommand, [this](int index, const std::string& command, const std::string&) {
    LessonButtonCommand(index, command);
  });

  DesignIcon(Image1, 9360);
  DesignIcon(imgHelp, 9960);
  DesignIcon(imgInfor, 10560);
  DesignIcon(ImgClose, 11160);

  DesignToolTip(picUnderTTip, lblToolTip);

  Image1.Click = [](int) {
    if (Host().ShowOptions) Host().ShowOptions();
  };
  imgHelp.Click = [](int) { OpenHelpFile(); };
  imgInfor.Click = [](int) { std::make_shared<frmAbout>()->ShowModal(); };
  ImgClose.Click = [this](int) {
    Unload();
    UnloadStartWindow();  // the program ends
  };
  Image1.MouseMove = [this](int, int, int, float, float) { Tip(Image1, "Các lựa chọn", 0, true, true); };
  imgHelp.MouseMove = [this](int, int, int, float, float) { Tip(imgHelp, "Hướng dẫn sử dụng phần mềm", 10, false, false); };
  imgInfor.MouseMove = [this](int, int, int, float, float) {
    Tip(imgInfor, "Thông tin về bản quyền và tác giả", 10, false, false);
  };
  ImgClose.MouseMove = [this](int, int, int, float, float) { Tip(ImgClose, "Thoát khỏi chương trình", 10, false, false); };
  MouseMove = [this](int, int, int, float, float) { SetToolTipVisible(*this, false); };
  // A window opened over this one takes the pointer: its tooltip goes too.
  Deactivate = [this] { SetToolTipVisible(*this, false); };

  SysInfo1.SettingChanged = [this](int, int item) {
    if (item != ui::kSettingWorkArea) return;
    Move(SysInfo1.WorkAreaLeft(), SysInfo1.WorkAreaTop(), SysInfo1.WorkAreaWidth(), SysInfo1.WorkAreaHeight());
  };

  Load = [this] { Form_Load(); };
  Activate = [this] { Form_Activate(); };
}

void frmMainBaiGiang::Form_Load() {
  // No lesson is open yet. This agrees with buttons 2 to 4 being put on frame 1 below, the
  // unavailable look that RefreshButtons uses too.
  gLesson.AccessMode = 0;
  gWindows.LauncherForm = std::static_pointer_cast<ui::Form>(shared_from_this());
  SetHeight(9000);
  SetWidth(12000);
  CenterForm(*this);
  gFrame.LimitProblems = true;
  gScore.RightInRow = 0;
  swfCompany.SetMovie(Khac("Kestrova.swf"));
  for (int i = 0; i < 5; ++i)
    btnControl[i].SetMovie(CommonPath(std::string("Flash\\Button\\") + kButtonMovies[i]));
  for (int i = 2; i <= 4; ++i) btnControl[i].GotoFrame(1);
  swfGame[0].SetMovie(Khac("Chuot hoa.swf"));
  gScore.Score = 0;
  gScore.ScoreAtLastReward = 0;
  gFrame.ShowScore = true;
  gFrame.LockButtonsAfterCheck = true;
  for (movie::Movie& star : swfStar) star.SetMovie(Khac("star.swf"));
  if (Host().ReadActionList) Host().ReadActionList(CommonPath("Data\\FullAction.act"));
  RegisterDocumentType();
  // Only noted here; the file is opened in Form_Activate, after loading has finished.
  pendingCommandLine_ = !CommandLine().empty();
}

void frmMainBaiGiang::Form_Activate() {
  if (!pendingCommandLine_ || CommandLine().empty()) return;
  // Activate can come again, for example when a dialog closes. Clearing the flag before the file
  // is opened keeps that from opening the lesson a second time.
  pendingCommandLine_ = false;
  OpenLessonFile(CommandLine());
}

void frmMainBaiGiang::Tip(const ui::Control& control, std::string_view text, int offset, bool above, bool leftAligned) {
  ShowToolTip(*this, control, text, offset, above, leftAligned);
  SetToolTipVisible(*this, true);
}

// Mode 0 allows just new and open, mode 1 allows all five, and any other value allows everything
// but edit.
bool frmMainBaiGiang::ButtonAvailable(int index) const {
  switch (index) {
    case 0:
    case 1: return true;
    case 2:
    case 4: return gLesson.AccessMode != 0;
    case 3: return gLesson.AccessMode == 1;
    default: return false;
  }
}

void frmMainBaiGiang::RefreshButtons() {
  // Frame 0 is the available look and frame 1 the unavailable one. New and open are left out
  // because they are available in every mode.
  for (int i = 2; i <= 4; ++i) btnControl[i].GotoFrame(ButtonAvailable(i) ? 0 : 1);
}

void frmMainBaiGiang::RefreshLabels() {
  lblTenBaiHoc.SetCaption(text::Trim(gLesson.CurrentLesson.LessonName));
  lblMoTaNgan.SetCaption(text::Trim(gLesson.CurrentLesson.Description));
  const std::filesystem::path file = files::Resolve(gLesson.LessonPath);
  // Shows the bare file name, and nothing when there is no path or the file is gone:
  // "Maths/bai1.math" shows as "bai1.math".
  lblTenFile.SetCaption(!gLesson.LessonPath.empty() && files::FileExists(file) ? file.filename().string() : "");
}

void frmMainBaiGiang::LessonButtonCommand(int index, const std::string& command) {
  if (index < 0 || index > 4) return;
  // Command "2" shows the tip and "3" just hides it; other commands count as a click. The tip
  // appears for an unavailable button as well, since availability is tested further down.
  if (command == "2") {
    Tip(btnControl[index], kButtonTips[index], 0, true, false);
    return;
  }
  SetToolTipVisible(*this, false);
  if (command == "3") return;
  if (!ButtonAvailable(index)) return;  // shown unavailable: does nothing
  switch (index) {
    case 0:
      if (Host().NewLesson && Host().NewLesson()) {
        RefreshLabels();
        // Set ahead of RefreshButtons, which reads it; in the other order, save, edit and play
        // would keep the old look.
        gLesson.AccessMode = 1;
        RefreshButtons();
      }
      break;
    case 1: OpenLessonFile(""); break;
    case 2: SaveLessonAs(); break;
    case 3:
      if (!Host().EditLesson) break;
      Host().EditLesson();
      RefreshLabels();
      gLesson.AccessMode = 1;
      RefreshButtons();
      break;
    case 4: PlayLesson(); break;
  }
}

// Open and Save As start in the same place, so that a lesson just saved is found by Open: the
// folder of the lesson last opened or saved, else the lessons shipped with the program.
std::string frmMainBaiGiang::LessonsFolder() {
  if (!gLesson.LessonPath.empty()) {
    const std::filesystem::path folder = files::Resolve(gLesson.LessonPath).parent_path();
    if (files::DirExists(folder)) return folder.string();
  }
  return CommonPath("Maths");
}

void frmMainBaiGiang::OpenLessonFile(std::string_view path) {
  std::string chosen(path);
  if (chosen.empty()) {
    // The dialog object is shared with Save As, so its old name is cleared; after a cancel the
    // empty name then ends the command.
    CmDg.SetFileName("");
    CmDg.SetDialogTitle("Mo tep");
    CmDg.SetCancelError(false);
    CmDg.SetFilter("Math Files(*.math)|*.math");
    CmDg.SetInitDir(LessonsFolder());
    CmDg.ShowOpen();
    chosen = CmDg.FileName();
    if (chosen.empty()) return;
    // The lesson is already open with full rights.
    if (gLesson.AccessMode == 1 && SameFile(chosen, gLesson.LessonPath)) return;
  }
  // A failed read keeps the old LessonPath, but the buttons are still redrawn, in case the attempt
  // changed the access mode.
  if (!ReadLessonFile(chosen)) {
    RefreshButtons();
    return;
  }
  gLesson.LessonPath = chosen;
  RefreshLabels();
  RefreshButtons();
}

void frmMainBaiGiang::SaveLessonAs() {
  CmDg.SetFileName("");
  CmDg.SetDialogTitle("Ghi tep hien thoi voi ten khac");
  CmDg.SetCancelError(false);
  CmDg.SetFilter("Math Files(*.math)|*.math|All Files (*.*)|*.*");
  CmDg.SetInitDir(LessonsFolder());
  CmDg.ShowSave();
  std::string name = CmDg.FileName();
  if (name.empty()) return;
  // The lambda lets each refusal return early while the file label below is still refreshed once a
  // name was chosen.
  [&] {
    if (SameFile(name, gLesson.LessonPath)) return;
    // The extension is added before the existence test, so the overwrite question concerns the
    // file that will really be written: "bai1" is looked up as "bai1.math".
    if (files::FoldCase(name).find(".math") == std::string::npos) name += ".math";
    // A name that is not a path ends the command (the dialog always gives a full path).
    if (name.find_first_of("\\/") == std::string::npos) return;
    const std::filesystem::path file = files::Resolve(name);
    if (files::FileExists(file)) {
      if (ui::MsgBox("File nay da ton tai trong thu muc, ban co muon ghi de len khong", ui::vbYesNo | ui::vbInformation,
                     "Thong Bao") != ui::vbYes)
        return;
      if (files::IsReadOnly(file)) {
        ui::MsgBox(FileMessage(name, kFileReadOnlyText, "File nay co thuoc tinh chi doc nen khong the ghi de duoc"),
                   ui::vbOKOnly);
        return;
      }
    }
    // From here on the editor's writes go to the new file, since they use LessonPath; a failed
    // write leaves the old path in force.
    if (WriteLessonFile(name, gLesson.CurrentLesson)) gLesson.LessonPath = name;
  }();
  const std::filesystem::path file = files::Resolve(gLesson.LessonPath);
  lblTenFile.SetCaption(!gLesson.LessonPath.empty() && files::FileExists(file) ? file.filename().string() : "");
}

void frmMainBaiGiang::PlayLesson() {
  const LessonFile& lesson = gLesson.CurrentLesson;
  // This test also guards the read of Activities[0] below, from which the starting class is taken.
  if (!lesson.HasActivities()) {
    ui::MsgBox("Bai giang nay chua co noi dung, khong the thuc hien duoc lenh nay", ui::vbCritical, "Thong Bao");
    return;
  }
  gActivity.ActivityClass = lesson.Activities[0].Class;
  std::make_shared<frmBaiGiang>()->ShowModal();
}

}  // namespace ard
