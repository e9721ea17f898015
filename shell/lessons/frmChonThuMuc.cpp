/*
 * Lets the user browse to a folder and hands it to the owner dialog as text. Choosing a drive
 * repoints the folder list, a click in that list opens a folder, and OK writes the list's current
 * path into the owner's txtThuMuc; cancelling changes nothing there.
 */
#include "shell/lessons/frmChonThuMuc.h"

#include <cstdlib>

#include "platform/files/Files.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "shell/lessons/frmNewMathFile.h"
#include "shell/services/Layout.h"

namespace ard {

using namespace movie::palette;

frmChonThuMuc::frmChonThuMuc(frmNewMathFile* owner) : Form("frmChonThuMuc"), owner_(owner) {
  SetCaption(" LUA CHON THU MUC");
  SetBorderStyle(3);
  SetBackColor(kCream);
  Move(0, 0, 5400, 5760);

  Label1.SetCaption("Chọn đường dẫn lưu file:");
  Label1.SetBackStyle(0);
  Label1.SetForeColor(kInk);
  Label1.SetFontBold(true);
  Label1.Move(240, 180, 4800, 300);
  Drive1.Move(240, 540, 4800, 330);
  Dir1.Move(240, 960, 4800, 3600);
  cmdDongY.SetCaption("Đồ&ng ý");
  cmdDongY.SetDefault(true);
  cmdDongY.Move(1320, 4740, 1680, 450);
  cmdHuyLenh.SetCaption("Hủy lệnh");
  cmdHuyLenh.SetCancel(true);
  cmdHuyLenh.Move(3240, 4740, 1680, 450);

  Drive1.Change = [this](int) { Drive1_Change(); };
  // A single click opens the folder.
  Dir1.Click = [this](int) {
    // A negative ListIndex means no row is selected, and then the list stays where it is.
    if (Dir1.ListIndex() >= 0) Dir1.SetPath(Dir1.PathAt(Dir1.ListIndex()));
  };
  cmdDongY.Click = [this](int) {
    std::string folder = Dir1.Path().string();
    // A separator is added only when it is missing: "/home/bai" becomes "/home/bai/", while "/"
    // stays as it is.
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += '/';
    if (owner_) owner_->txtThuMuc.SetText(folder);
    Unload();
  };
  cmdHuyLenh.Click = [this](int) { Unload(); };
  Load = [this] { Form_Load(); };
}

void frmChonThuMuc::Form_Load() {
  CenterForm(*this);
  // The folder list starts where the dialog's folder box points, when that folder exists.
  std::filesystem::path start;
  if (owner_) start = files::Resolve(text::Trim(owner_->txtThuMuc.Text()));
  if (start.empty() || !files::DirExists(start)) {
    const char* home = std::getenv("HOME");
    start = home && *home ? std::filesystem::path(home) : std::filesystem::path("/");
  }
  Drive1.SetDrive(start.string());
  // Set after the drive, so that a Change raised by SetDrive cannot leave the list at the drive's
  // root.
  Dir1.SetPath(start);
}

void frmChonThuMuc::Drive1_Change() {
  if (!Dir1.SetPath(Drive1.Drive())) ui::MsgBox("O dia ban vua chon khong doc duoc");
}

}  // namespace ard
