#include "shell/lessons/frmNewMathFile.h"

#include <unistd.h>

#include <memory>

#include "platform/files/Files.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "platform/ui/TypingLoss.h"
#include "shell/lessons/LessonFilePasswords.h"
#include "shell/lessons/Passwords.h"
#include "shell/lessons/frmAddEditActions.h"
#include "shell/lessons/frmChonThuMuc.h"
#include "shell/services/FileErrors.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"

namespace ard {

namespace {

using namespace movie::palette;

constexpr size_t kMostNameBytes = 255;  // the longest name one folder entry takes

bool ContainsNoCase(std::string_view text, std::string_view part) {
  return files::FoldCase(text).find(files::FoldCase(part)) != std::string::npos;
}

// The folder a new lesson goes to unless the teacher chooses another, with its separator.
std::string DefaultLessonFolder() {
  std::string folder = files::Resolve(CommonPath("Maths")).string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

bool FileOrFolderExists(std::string_view path, bool folder) {
  if (path.empty()) return false;
  bool valid = path.find('\0') == std::string_view::npos;
  for (const std::string& part : text::Split(text::Replace(path, "\\", "/"), "/"))
    if (part.size() > kMostNameBytes) valid = false;
  if (!valid) {
    ui::MsgBox("Ten tep hay thu muc bi sai!");
    return false;
  }
  const std::filesystem::path p = files::Resolve(path);
  return folder ? files::DirExists(p) : files::FileExists(p);
}

bool IsPlainFileName(std::string_view name) {
  const std::string n = text::Trim(name);
  if (n.empty() || n == "." || n == "..") return false;
  for (unsigned char c : n)
    if (c < 0x20 || c == '/' || c == '\\' || c == 0x7F) return false;
  // A name the file dialog would take as a pattern could not be opened again.
  return n.find_first_of(ui::kFileNamePatternCharacters) == std::string::npos;
}

frmNewMathFile::frmNewMathFile() : Form("frmNewMathFile") {
  SetCaption("TAO MOI TEP BAI GIANG");
  SetBorderStyle(3);
  SetBackColor(kSky);
  Move(0, 0, 8520, 7800);

  fraTaoMoi.SetCaption("Tạo mới tệp bài giảng");
  fraTaoMoi.SetBackColor(kCream);
  fraTaoMoi.SetForeColor(kInk);
  fraTaoMoi.SetFontBold(true);
  fraTaoMoi.Move(120, 120, 8160, 6360);

  struct Row {
    ui::Label& label;
    ui::TextBox& box;
    const char* caption;
    int top, width;
  };
  for (const Row& r : {Row{lblTenBaiHoc, txtTenBaiHoc, "Tên bài học:", 360, 5400},
                       Row{lblMoTaNgan, txtMoTaNgan, "Mô tả ngắn:", 840, 5400},
                       Row{lblTacgia, txtTacgia, "Tác giả bài giảng:", 1320, 5400},
                       Row{lblThuMuc, txtThuMuc, "Thư mục:", 1800, 4860},
                       Row{lblTenTep, txtTenTep, "Tên tệp:", 2280, 5400}}) {
    r.label.SetCaption(r.caption);
    r.label.SetBackStyle(0);
    r.label.SetForeColor(kInk);
    r.label.Move(240, r.top + 45, 2280, 285);
    r.box.Move(2520, r.top, r.width, 360);
  }
  Command1.SetCaption("...");
  Command1.Move(7440, 1800, 480, 360);

  chkUsePassword.SetCaption("Sử dụng mật khẩu bảo vệ");
  chkUsePassword.SetBackColor(kCream);
  chkUsePassword.SetForeColor(kInk);
  chkUsePassword.Move(240, 2820, 4200, 330);

  frameUsePasw.SetCaption("");
  frameUsePasw.SetBackColor(kCream);
  frameUsePasw.Move(240, 3240, 7680, 2880);
  const char* const pw[4] = {"Nhập mật khẩu chỉ đọc:", "Xác nhận mật khẩu chỉ đọc:", "Nhập mật khẩu sửa đổi:",
                             "Xác nhận mật khẩu sửa đổi:"};
  for (int i = 0; i < 4; ++i) {
    ui::Label& l = lblPW.Add(i);
    l.SetCaption(pw[i]);
    l.SetBackStyle(0);
    l.SetForeColor(kInk);
    l.Move(240, 345 + i * 600, 3000, 285);
    ui::TextBox& t = txtPW.Add(i);
    t.SetPasswordChar("*");  // a password is never shown
    WatchLessonTextBox(t, std::string_view(pw[i]).substr(0, std::string_view(pw[i]).size() - 1));
    t.Move(3360, 300 + i * 600, 3960, 360);
  }

  CmdChonND.SetCaption("Chọn nội dung chi tiết");
  CmdChonND.Move(120, 6660, 2760, 480);
  cmdDongY.SetCaption("Đồng ý");
  cmdDongY.SetDefault(true);
  cmdDongY.Move(4560, 6660, 1800, 480);
  cmdHuyLenh.SetCaption("Hủy lệnh");
  cmdHuyLenh.SetCancel(true);
  cmdHuyLenh.Move(6480, 6660, 1800, 480);

  chkUsePassword.Click = [this](int) { EnablePasswordBoxes(chkUsePassword.Value() == 1); };
  txtTenTep.LostFocus = [this](int) {
    if (!txtTenTep.Text().empty()) CmdChonND.SetEnabled(true);
  };
  WatchLessonTextBox(txtTenBaiHoc, "Tên bài học");
  WatchLessonTextBox(txtMoTaNgan, "Mô tả ngắn");
  WatchLessonTextBox(txtTacgia, "Tác giả bài giảng");
  WatchFileNameBox(txtThuMuc, "Thư mục");
  WatchFileNameBox(txtTenTep, "Tên tệp");
  Command1.Click = [this](int) { std::make_shared<frmChonThuMuc>(this)->ShowModal(); };
  CmdChonND.Click = [this](int) { CmdChonND_Click(); };
  cmdDongY.Click = [this](int) { cmdDongY_Click(); };
  cmdHuyLenh.Click = [this](int) { Unload(); };
  // However the dialog ends without writing a lesson, the lesson open before is put back.
  Unloading = [this](int&) {
    if (!restoreOnClose_) return;
    gLesson.CurrentLesson = savedLesson_;
    gLesson.LessonPath = savedPath_;
    gLesson.AccessMode = savedAccess_;
  };
  Load = [this] { Form_Load(); };
}

void frmNewMathFile::Form_Load() {
  savedLesson_ = gLesson.CurrentLesson;
  savedPath_ = gLesson.LessonPath;
  savedAccess_ = gLesson.AccessMode;
  CenterForm(*this);
  CmdChonND.SetEnabled(false);
  gPicker.PickerAddMode = false;
  txtThuMuc.SetText(DefaultLessonFolder());
  txtTacgia.SetText("");
  EnablePasswordBoxes(false);
  gNewLesson.NewLessonDone = false;
}

void frmNewMathFile::EnablePasswordBoxes(bool enabled) {
  frameUsePasw.SetEnabled(enabled);
  for (int i = 0; i < 4; ++i) {
    txtPW[i].SetEnabled(enabled);
    lblPW[i].SetEnabled(enabled);
    txtPW[i].SetText("");
  }
}

void frmNewMathFile::CmdChonND_Click() {
  gPicker.PickerAddMode = true;
  gLesson.CurrentLesson.Activities.assign(1, LessonActivity{});
  auto picker = std::make_shared<frmAddEditActions>();
  picker->OpenedForNewLesson = true;
  picker->ProposeTexts(text::Trim(txtTenBaiHoc.Text()), text::Trim(txtMoTaNgan.Text()));
  picker->ShowModal();
}

void frmNewMathFile::cmdDongY_Click() {
  if (txtTenBaiHoc.Text().empty() || txtTenTep.Text().empty() || txtThuMuc.Text().empty()) {
    ui::MsgBox("Ban chua nhap du thong tin");
    return;
  }
  // Said before anything is saved: a text the lesson file would store cut or with "?".
  if (const std::string problem = LessonInfoProblem(text::Trim(txtTenBaiHoc.Text()), text::Trim(txtMoTaNgan.Text()),
                                                    text::Trim(txtTacgia.Text()));
      !problem.empty()) {
    ui::MsgBox(problem);
    return;
  }
  const bool usePassword = chkUsePassword.Value() == 1;
  if (usePassword) {
    if (txtPW[0].Text().empty() && txtPW[1].Text().empty() && txtPW[2].Text().empty() && txtPW[3].Text().empty()) {
      ui::MsgBox("Ban chua nhap mat khau!");
      return;
    }
    if (!NewPasswordsConfirmed(txtPW)) return;
  }
  // The file name names a file in the chosen folder, never a place elsewhere.
  if (!IsPlainFileName(txtTenTep.Text())) {
    ui::MsgBox("Ten tep hay thu muc bi sai!");
    return;
  }
  std::string path = text::Trim(txtThuMuc.Text()) + text::Trim(txtTenTep.Text());
  if (!ContainsNoCase(path, ".math")) path += ".math";

  if (FileOrFolderExists(path, false)) {
    if (ui::MsgBox("File " + path + " da ton tai! Ban co muon ghi de khong?", ui::vbYesNo, "Thong bao") != ui::vbYes)
      return;
    // The old file is replaced only by a whole new one: it stays until the new lesson is
    // written, so it is never lost to a write that fails.
    const std::filesystem::path file = files::Resolve(path);
    if (files::IsReadOnly(file) || ::access(file.parent_path().c_str(), W_OK) != 0) {
      ui::MsgBox(FileMessage(path, FileFailureText(path, FileAccess::Write, 0),
                             "Khong the xoa duoc tep " + path + ". Co the do tep dang mo hoac ban khong duoc quyen xoa tep!"));
      return;
    }
  }

  LessonFile lesson;
  lesson.LessonName = text::Trim(txtTenBaiHoc.Text());
  lesson.Description = text::Trim(txtMoTaNgan.Text());
  lesson.Author = text::Trim(txtTacgia.Text());
  if (gPicker.PickerAddMode) lesson.Activities = gLesson.CurrentLesson.Activities;
  if (lesson.Activities.empty()) lesson.Activities.assign(1, LessonActivity{});
  if (usePassword) {
    lesson.UsePassword = -1;
    lesson.ReadPassword = StorePassword(txtPW[0].Text());
    lesson.ModifyPassword = StorePassword(txtPW[2].Text());
  } else {
    lesson.UsePassword = 0;
    lesson.ReadPassword.clear();
    lesson.ModifyPassword.clear();
  }
  lesson.Version = "1.0";
  lesson.Created = TodayOleDate();
  if (!WriteLessonFile(path, lesson)) return;  // the writer has told why; the dialog stays
  gLesson.CurrentLesson = lesson;
  gLesson.LessonPath = path;
  gNewLesson.NewLessonDone = true;
  restoreOnClose_ = false;
  Unload();
}

}  // namespace ard
