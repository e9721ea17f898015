/*
 * Shows the open lesson's activities in a list and runs commands on the selected one, with a
 * second form for the lesson's details and passwords. Both forms work on gLesson.CurrentLesson.
 * gPicker.EditorIndex carries the zero-based selection from the list events to Command, which
 * changes the activities and calls FillList to redraw and reselect, so the index has to be set
 * before FillList. Delete and the moves write the lesson file themselves, while add and edit open
 * frmAddEditActions. The second form changes a copy and replaces the shared lesson only after the
 * file is written.
 */
#include "shell/lessons/frmEditMathFile.h"

#include <memory>

#include "dispatch/RunAction.h"
#include "platform/files/Files.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "platform/ui/Color.h"
#include "shell/lessons/ActionList.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/lessons/LessonFilePasswords.h"
#include "shell/lessons/Passwords.h"
#include "shell/lessons/frmAddEditActions.h"
#include "shell/services/Layout.h"
#include "shell/services/Program.h"
#include "shell/services/Settings.h"
#include "shell/services/frmAbout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

namespace {

using namespace movie::palette;

std::string Khac(std::string_view name) { return CommonPath("Flash\\Khac\\" + std::string(name)); }
ui::PicturePtr AnhPicture(std::string_view name) {
  return CommonPicture("Anh\\" + std::string(name) + ".gif");
}

struct NutPlace {
  int left, top;
  const char* tip;
};
// One entry per command image, in the order of Command's index; the same index picks the picture
// files Nut0 to Nut5 and NutHover0 to NutHover5.
constexpr NutPlace kNut[6] = {{1910, 3010, "Thêm mới bài học"},         {3390, 3030, "Xóa bài học đang chọn"},
                              {4860, 3040, "Sửa bài học"},              {6320, 3040, "Chuyển bài học lên trên"},
                              {7740, 3070, "Chuyển bài học xuống dưới"}, {9180, 3060, "Trình chiếu bài học đang chọn"}};
constexpr int kStars[7][2] = {{300, 300}, {2700, 960}, {9600, 1020}, {11280, 2160}, {360, 6600}, {6000, 8340}, {11220, 7800}};

bool LessonFileIsReadOnly() {
  const std::string path = text::Trim(gLesson.LessonPath);
  return !path.empty() && files::IsReadOnly(files::Resolve(path));
}

}  // namespace

frmEditMathFile::frmEditMathFile() : Form("frmEditMathFile") {
  SetCaption("Cap nhat cac activity");
  SetBorderStyle(0);
  SetBackColor(kSky);
  Move(0, 0, 12000, 9000);
  SetPicture(AnhPicture("frmEditMathFile"));

  swfCompany1.Move(240, 210, 2700, 810);
  swfTitle.Move(3180, 120, 6000, 1140);
  swfCompany.Move(8760, 7980, 3000, 900);
  for (int i = 0; i < 7; ++i) swfStar.Add(i).Move(kStars[i][0], kStars[i][1], 420, 420);

  auto caption = [](ui::Label& l, std::string_view text, int top) {
    l.SetCaption(text);
    l.SetBackStyle(0);
    l.SetForeColor(kInk);
    l.SetFontBold(true);
    l.SetFontSize(11);
    l.Move(1560, top + 60, 1800, 300);
  };
  caption(lblTen, "Tên bài học:", 1440);
  caption(lblMoTa, "Mô tả ngắn:", 2040);
  for (int i = 0; i < 2; ++i) {
    ui::TextBox& t = txtMota.Add(i);
    t.SetFontSize(11);
    t.Move(3420, 1440 + i * 600, 7020, 420);
    WatchLessonTextBox(t, i == 0 ? "Tên bài học" : "Mô tả ngắn");
  }

  lsvActivity.Move(1560, 3720, 9420, 3900);
  lsvActivity.SetFontSize(11);
  lsvActivity.SetFullRowSelect(true);
  lsvActivity.SetGridLines(true);

  for (int i = 0; i < 6; ++i) {
    // ImageNut holds the resting pictures and ImageList1 the hover ones. Both lists count from 1,
    // so command i uses picture i + 1 in either.
    ImageNut.AddFile(CommonPath("Anh\\Nut" + std::to_string(i) + ".gif"));
    ImageList1.AddFile(CommonPath("Anh\\NutHover" + std::to_string(i) + ".gif"));
    ui::Image& img = ImgNut.Add(i);
    img.SetStretch(true);
    img.Move(kNut[i].left, kNut[i].top, 600, 600);
    img.SetPicture(ImageNut.Picture(i + 1));
    img.SetMousePointer(ui::kPointerUpArrow);
  }

  DesignIcon(ImgEditInfor, 10560, 1440);
  DesignIcon(imgHelp, 9960);
  DesignIcon(imgInfor, 10560);
  DesignIcon(ImgClose, 11160);
  DesignIcon(imgClose1, 480, 8220, 600);

  DesignToolTip(picUnderTTip, lblToolTip);

  ImgNut.On(&ui::Image::Click, [this](int i) {
    if (ImgNut[i].Enabled()) Command(i);
  });
  ImgNut.On(&ui::Image::MouseMove, [this](int i, int, int, float, float) { Hover(i); });
  // List rows count from 1 and EditorIndex from 0, so clicking the third row stores 2.
  lsvActivity.ItemClick = [](int, ui::ListItem& item) { gPicker.EditorIndex = static_cast<int16_t>(item.Index() - 1); };
  lsvActivity.Click = [this](int) {
    if (ui::ListItem* item = lsvActivity.SelectedItem()) gPicker.EditorIndex = static_cast<int16_t>(item->Index() - 1);
  };
  // Double click and Enter (key 13) run edit without going through its image, so each checks first
  // that the image is enabled; FillList disables it for an empty lesson.
  lsvActivity.DblClick = [this](int) {
    if (ImgNut[2].Enabled()) Command(2);
  };
  lsvActivity.KeyPress = [this](int, int& key) {
    if (key == 13 && ImgNut[2].Enabled()) Command(2);
  };

  ImgEditInfor.Click = [this](int) {
    LessonFile& lesson = gLesson.CurrentLesson;
    // The dialog fills its boxes from CurrentLesson when it loads, so the text typed here goes in
    // first. Afterwards the boxes are read back from the lesson, which holds the dialog's values
    // if it saved and the typed ones if it was cancelled.
    lesson.LessonName = text::Trim(txtMota[0].Text());
    lesson.Description = text::Trim(txtMota[1].Text());
    std::make_shared<frmEditMathFile2>()->ShowModal();
    txtMota[0].SetText(text::Trim(gLesson.CurrentLesson.LessonName));
    txtMota[1].SetText(text::Trim(gLesson.CurrentLesson.Description));
  };
  imgClose1.Click = [this](int) { Unload(); };
  // imgClose1 closes just the editor; this one also takes down the launcher, if it still exists,
  // and then the start window.
  ImgClose.Click = [this](int) {
    Unload();
    if (auto launcher = gWindows.LauncherForm.lock()) launcher->Unload();
    UnloadStartWindow();  // the program ends
  };
  imgHelp.Click = [](int) { OpenHelpFile(); };
  imgInfor.Click = [](int) { std::make_shared<frmAbout>()->ShowModal(); };
  // The tooltips stand just below the image under the pointer, as the icons' do.
  ImgEditInfor.MouseMove = [this](int, int, int, float, float) {
    Tip(ImgEditInfor, "Sửa thông tin bài giảng", 10, false, false);
  };
  imgClose1.MouseMove = [this](int, int, int, float, float) { Tip(imgClose1, "Đóng màn hình", 10, true, true); };
  ImgClose.MouseMove = [this](int, int, int, float, float) { Tip(ImgClose, "Thoát khỏi chương trình", 10, false, false); };
  imgHelp.MouseMove = [this](int, int, int, float, float) { Tip(imgHelp, "Hướng dẫn sử dụng phần mềm", 10, false, false); };
  imgInfor.MouseMove = [this](int, int, int, float, float) {
    Tip(imgInfor, "Thông tin về bản quyền và tác giả", 10, false, false);
  };
  MouseMove = [this](int, int, int, float, float) {
    ClearHover();
    SetToolTipVisible(*this, false);
  };
  // A window opened over the editor (the picker, the information dialog, a message) takes the
  // pointer: the hover look and the tooltip go, or they would still stand there when it closes.
  Deactivate = [this] {
    ClearHover();
    SetToolTipVisible(*this, false);
  };
  SysInfo1.SettingChanged = [this](int, int item) {
    if (item != ui::kSettingWorkArea) return;
    Move(SysInfo1.WorkAreaLeft(), SysInfo1.WorkAreaTop(), SysInfo1.WorkAreaWidth(), SysInfo1.WorkAreaHeight());
  };
  Load = [this] { Form_Load(); };
}

void frmEditMathFile::Form_Load() {
  CenterForm(*this);
  swfCompany1.SetMovie(Khac("Kestrova.swf"));
  swfCompany.SetMovie(Khac("congty.swf"));
  swfTitle.SetMovie(Khac("Ardelune.swf"));
  for (movie::Movie& star : swfStar) star.SetMovie(Khac("star.swf"));
  // shared_from_this needs the form to be owned by a shared_ptr already, so this happens on load
  // and not in the constructor.
  gWindows.PlayerForm = std::static_pointer_cast<ui::Form>(shared_from_this());
  lsvActivity.ClearColumns();
  lsvActivity.AddColumn("Thứ tự", 1100, ui::kAlignLeft);
  // The name column takes what the others leave, so "Kiểu" stays clear of the scroll bar.
  lsvActivity.AddColumn("Nội dung bài học", ListColumnsWidth(lsvActivity) - 1100 - 1500 - 800, ui::kAlignLeft);
  lsvActivity.AddColumn("Thời gian", 1500, ui::kAlignLeft);
  lsvActivity.AddColumn("Kiểu", 800, ui::kAlignCenter);
  for (int i = 0; i < 6; ++i) ImgNut[i].Move(kNut[i].left, kNut[i].top);
  txtMota[0].SetText(text::Trim(gLesson.CurrentLesson.LessonName));
  txtMota[1].SetText(text::Trim(gLesson.CurrentLesson.Description));
  gPicker.EditorIndex = 0;
  FillList();
}

void frmEditMathFile::FillList() {
  lsvActivity.ClearItems();
  const LessonFile& lesson = gLesson.CurrentLesson;
  const bool any = lesson.HasActivities();
  for (int i = 1; i <= 5; ++i) ImgNut[i].SetEnabled(any);
  if (!any) return;
  for (int i = 0; i < lesson.ActivityCount(); ++i) {
    const LessonActivity& a = lesson.Activities[static_cast<size_t>(i)];
    ui::ListItem& item = lsvActivity.AddItem(std::to_string(i + 1));
    item.SetSubItems(1, text::Trim(a.ActionListId) + " - " + text::Trim(a.Name));
    item.SetSubItems(2, std::to_string(a.Minutes) + " phút");
    item.SetSubItems(3, a.Kind != 0 ? "GV" : "HS");
  }
  // Rebuilding the rows drops the selection, so it is put back from EditorIndex. An index outside
  // the list selects nothing.
  const int row = gPicker.EditorIndex + 1;
  if (row >= 1 && row <= lsvActivity.ItemCount()) lsvActivity.Item(row).SetSelected(true);
}

// The vector keeps one spare element after the real activities, so range checks use count and not
// acts.size(). A command whose selection falls outside its range ends without a message.
void frmEditMathFile::Command(int index) {
  LessonFile& lesson = gLesson.CurrentLesson;
  std::vector<LessonActivity>& acts = lesson.Activities;
  // Just the three commands that write the file from here are stopped for a read-only lesson. The
  // test comes before anything is changed, so a refusal leaves the activities in memory as they
  // were.
  if ((index == 1 || index == 3 || index == 4) && LessonFileIsReadOnly()) {
    ui::MsgBox(ReadOnlyLessonMessage(text::Trim(gLesson.LessonPath)), ui::vbOKOnly, "Thong bao");
    return;
  }
  const int count = lesson.ActivityCount();
  const int at = gPicker.EditorIndex;
  switch (index) {
    case 0: {
      gPicker.PickerAddMode = true;
      const size_t highest = acts.size();
      std::make_shared<frmAddEditActions>()->ShowModal();
      // Growth of the vector is the sign that the picker added something. With the spare at the
      // end, the last real activity is the second element from the end: three activities give size
      // 4 and index 2.
      if (acts.size() > highest) {
        gPicker.EditorIndex = static_cast<int16_t>(acts.size() - 2);
        FillList();
      } else {
        // Nothing was added: the selection is the row still shown, so a later delete or move
        // acts on the activity the teacher sees selected, not on the last one.
        gPicker.EditorIndex = static_cast<int16_t>(at);
      }
      break;
    }
    case 1: {
      if (at < 0 || at >= count) return;
      if (ui::MsgBox("Ban co muon xoa noi dung hoc hien thoi?", ui::vbYesNo | ui::vbInformation, "") != ui::vbYes) return;
      // The activities after it move down; the old last one stays behind as the spare element.
      for (int i = at; i + 1 < count; ++i) acts[static_cast<size_t>(i)] = acts[static_cast<size_t>(i + 1)];
      // With A, B, C and the spare S, deleting B copies C over it to give A, C, C, S; dropping S
      // leaves the second C as the new spare.
      acts.pop_back();
      WriteLessonFile(gLesson.LessonPath, lesson);
      // The row above becomes the selection, or the first row when the first was deleted: deleting
      // index 2 selects 1, deleting 0 selects 0.
      gPicker.EditorIndex = static_cast<int16_t>(std::max(at - 1, 0));
      FillList();
      break;
    }
    case 2: {
      if (at < 0 || at >= count) return;
      // Editing passes on a position in gActionList, so the activity is looked up there by its ID,
      // trimmed and case-folded on both sides. The search starts at element 1, which leaves 0 free
      // to mean not found.
      const std::string id = files::FoldCase(text::Trim(acts[static_cast<size_t>(at)].ActionListId));
      int found = 0;
      for (size_t i = 1; i < gActionList.size() && !found; ++i)
        if (files::FoldCase(text::Trim(gActionList[i].ID)) == id) found = static_cast<int>(i);
      if (!found) {
        ui::MsgBox("Noi dung nay chua ton tai trong danh sach noi dung san co nen khong the thuc hien chuc nang chinh sua!");
        return;
      }
      // The position is stored through a 16-bit cast, so a larger one is held at 32767 instead of
      // wrapping to a negative number.
      gProblem.ProblemOption = static_cast<int16_t>(std::min(found, 32767));
      gPicker.PickerAddMode = false;
      std::make_shared<frmAddEditActions>()->ShowModal();
      FillList();
      break;
    }
    case 3:
      if (at <= 0 || at >= count) return;
      std::swap(acts[static_cast<size_t>(at)], acts[static_cast<size_t>(at - 1)]);
      WriteLessonFile(gLesson.LessonPath, lesson);
      // The selection follows the moved activity, so repeated clicks carry the same one further
      // up.
      gPicker.EditorIndex = static_cast<int16_t>(at - 1);
      FillList();
      break;
    case 4:
      // The bound is count - 1 because the last activity must not change places with the spare
      // element: with three activities, index 2 is refused.
      if (at < 0 || at >= count - 1) return;
      std::swap(acts[static_cast<size_t>(at)], acts[static_cast<size_t>(at + 1)]);
      WriteLessonFile(gLesson.LessonPath, lesson);
      gPicker.EditorIndex = static_cast<int16_t>(at + 1);
      FillList();
      break;
    case 5: {
      if (at < 0 || at >= count) return;
      const LessonActivity a = acts[static_cast<size_t>(at)];
      gActivity.ActivityClass = a.Class;
      // Kind counts from 0 and ActivityKind from 1: Kind 0 gives ActivityKind 1 and ExerciseMode
      // 1, Kind 1 gives 2 and 3.
      gActivity.ActivityKind = static_cast<short>(a.Kind + 1);
      gActivity.ExerciseMode = gActivity.ActivityKind == 1 ? 1 : 3;
      StartActivity(a.ActionCode);
      break;
    }
    default: break;
  }
}

void frmEditMathFile::Hover(int index) {
  // MouseMove comes again and again over one image; the early return avoids resetting the pictures
  // and the tooltip each time.
  if (hovered_ == index) return;
  ClearHover();
  hovered_ = index;
  ImgNut[index].SetPicture(ImageList1.Picture(index + 1));
  Tip(ImgNut[index], kNut[index].tip, 10, false, false);
}

// Setting hovered_ to -1 matters as much as the pictures: without it, returning to the same image
// would hit the early return in Hover and show neither the highlight nor the tooltip.
void frmEditMathFile::ClearHover() {
  for (int i = 0; i < 6; ++i) ImgNut[i].SetPicture(ImageNut.Picture(i + 1));
  hovered_ = -1;
}

void frmEditMathFile::Tip(const ui::Control& control, std::string_view text, int offset, bool above, bool leftAligned) {
  ShowToolTip(*this, control, text, offset, above, leftAligned);
  SetToolTipVisible(*this, true);
}

// ---------------------------------------------------------------------------------------------

frmEditMathFile2::frmEditMathFile2() : Form("frmEditMathFile2") {
  SetCaption("Sua thong tin bai giang");
  SetBorderStyle(3);
  SetBackColor(kCream);
  Move(0, 0, 8400, 7560);

  struct Row {
    ui::Label& label;
    ui::TextBox& box;
    const char* caption;
    int top;
  };
  for (const Row& r : {Row{lblTenBH, txtTenBH, "Tên bài học:", 240}, Row{lblMota, TxtMota, "Mô tả ngắn:", 720},
                       Row{lblTacgia, txtTacgia, "Tác giả bài giảng:", 1200}}) {
    r.label.SetCaption(r.caption);
    r.label.SetBackStyle(0);
    r.label.SetForeColor(kInk);
    r.label.Move(240, r.top + 45, 2400, 285);
    r.box.Move(2640, r.top, 5400, 360);
    const std::string_view caption = r.caption;
    WatchLessonTextBox(r.box, caption.substr(0, caption.size() - 1));  // named by its caption, less the ":"
  }
  chkUsePassword.SetCaption("Sử dụng mật khẩu bảo vệ");
  chkUsePassword.SetBackColor(kCream);
  chkUsePassword.SetForeColor(kInk);
  chkUsePassword.Move(240, 1740, 4200, 330);
  frameUsePasw.SetBackColor(kCream);
  frameUsePasw.Move(240, 2160, 7800, 3960);
  const char* const old[2] = {"Mật khẩu chỉ đọc cũ:", "Mật khẩu sửa đổi cũ:"};
  // The order matters to Command1_Click: it takes the new read password from txtPW[0] and the new
  // modify password from txtPW[2], each followed by its confirmation box. txtPWcu[0] and
  // txtPWcu[1] hold the old read and modify passwords.
  const char* const pw[4] = {"Mật khẩu chỉ đọc mới:", "Xác nhận mật khẩu chỉ đọc mới:", "Nhập mật khẩu sửa đổi:",
                             "Xác nhận mật khẩu sửa đổi:"};
  auto row = [](ui::Label& l, ui::TextBox& t, const char* caption, int top) {
    l.SetCaption(caption);
    l.SetBackStyle(0);
    l.SetForeColor(kInk);
    l.Move(240, top + 45, 3360, 285);
    t.SetPasswordChar("*");
    t.Move(3720, top, 3840, 360);
  };
  for (int i = 0; i < 2; ++i) row(lblPWcu.Add(i), txtPWcu.Add(i), old[i], 240 + i * 540);
  for (int i = 0; i < 4; ++i) {
    row(lblPW.Add(i), txtPW.Add(i), pw[i], 1440 + i * 600);
    // A new password goes into the file; the old ones are only compared with it.
    WatchLessonTextBox(txtPW[i], std::string_view(pw[i]).substr(0, std::string_view(pw[i]).size() - 1));
  }

  Command1.SetCaption("Cập nhật");
  Command1.SetDefault(true);
  Command1.Move(4320, 6360, 1800, 450);
  cmdDongY.SetCaption("Hủy");
  cmdDongY.SetCancel(true);
  cmdDongY.Move(6240, 6360, 1800, 450);

  chkUsePassword.Click = [this](int) { EnablePasswordBoxes(chkUsePassword.Value() == 1); };
  Command1.Click = [this](int) { Command1_Click(); };
  cmdDongY.Click = [this](int) { Unload(); };
  Load = [this] { Form_Load(); };
}

void frmEditMathFile2::Form_Load() {
  CenterForm(*this);
  const LessonFile& lesson = gLesson.CurrentLesson;
  txtTenBH.SetText(text::Trim(lesson.LessonName));
  TxtMota.SetText(text::Trim(lesson.Description));
  txtTacgia.SetText(text::Trim(lesson.Author));
  // The lesson stores the flag as -1 for yes, while the check box uses 1, so the value is
  // translated here and back in Command1_Click.
  const bool ticked = lesson.UsePassword == -1;
  chkUsePassword.SetValue(ticked ? 1 : 0);
  EnablePasswordBoxes(ticked);
}

// Clears the boxes whichever way it switches them, so a password typed before the tick was changed
// cannot be left behind and submitted later.
void frmEditMathFile2::EnablePasswordBoxes(bool enabled) {
  frameUsePasw.SetEnabled(enabled);
  for (int i = 0; i < 2; ++i) {
    lblPWcu[i].SetEnabled(enabled);
    txtPWcu[i].SetEnabled(enabled);
    txtPWcu[i].SetText("");
  }
  for (int i = 0; i < 4; ++i) {
    lblPW[i].SetEnabled(enabled);
    txtPW[i].SetEnabled(enabled);
    txtPW[i].SetText("");
  }
}

// Checks everything first and stops at the first problem with the dialog still open; nothing is
// stored until the whole form has passed.
void frmEditMathFile2::Command1_Click() {
  const LessonFile& current = gLesson.CurrentLesson;
  if (txtTenBH.Text().empty()) {
    ui::MsgBox("Ban chua nhap ten bai hoc!");
    return;
  }
  // Said before anything is saved: a text the lesson file would store cut or with "?".
  if (const std::string problem =
          LessonInfoProblem(text::Trim(txtTenBH.Text()), text::Trim(TxtMota.Text()), text::Trim(txtTacgia.Text()));
      !problem.empty()) {
    ui::MsgBox(problem);
    return;
  }
  const bool ticked = chkUsePassword.Value() == 1;
  if (ticked) {
    // An old password is demanded only where one is stored. The empty case is tested ahead of the
    // match, so a forgotten box gets its own message instead of the one for a wrong password.
    if (!IsBlankPassword(current.ReadPassword) && txtPWcu[0].Text().empty()) {
      ui::MsgBox("Ban chua nhap mat khau chi doc cu!");
      return;
    }
    if (!IsBlankPassword(current.ModifyPassword) && txtPWcu[1].Text().empty()) {
      ui::MsgBox("Ban chua nhap mat khau sua doi cu!");
      return;
    }
    if (!PasswordMatches(current.ReadPassword, txtPWcu[0].Text())) {
      ui::MsgBox("Mat khau chi doc cu khong dung!");
      return;
    }
    if (!PasswordMatches(current.ModifyPassword, txtPWcu[1].Text())) {
      ui::MsgBox("Mat khau sua doi cu khong dung!");
      return;
    }
    if (!NewPasswordsConfirmed(txtPW)) return;
  }
  LessonFile copy = current;
  copy.LessonName = text::Trim(txtTenBH.Text());
  copy.Description = text::Trim(TxtMota.Text());
  copy.Author = text::Trim(txtTacgia.Text());
  copy.Version = "1.0";
  copy.Created = TodayOleDate();
  if (ticked) {
    copy.UsePassword = -1;
    // A box left empty or holding only spaces keeps the password the copy already has; the test
    // trims, but StorePassword receives the text as typed.
    if (!text::Trim(txtPW[0].Text()).empty()) copy.ReadPassword = StorePassword(txtPW[0].Text());
    if (!text::Trim(txtPW[2].Text()).empty()) copy.ModifyPassword = StorePassword(txtPW[2].Text());
  } else {
    copy.UsePassword = 0;
    copy.ReadPassword.clear();
    copy.ModifyPassword.clear();
  }
  // The dialog closes only after a successful write; on failure it stays open with the typed text,
  // and CurrentLesson is not replaced.
  if (!WriteLessonFile(gLesson.LessonPath, copy)) return;
  gLesson.CurrentLesson = copy;
  Unload();
}

}  // namespace ard
