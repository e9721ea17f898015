#include "shell/lessons/frmBaiGiang.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dispatch/RunAction.h"
#include "platform/files/Files.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Color.h"
#include "platform/ui/Fonts.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/services/Layout.h"
#include "shell/services/Program.h"
#include "shell/services/Settings.h"
#include "shell/services/frmAbout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"

namespace ard {

namespace {

using namespace movie::palette;

std::string Khac(std::string_view name) { return CommonPath("Flash\\Khac\\" + std::string(name)); }
ui::PicturePtr AnhPicture(std::string_view name) {
  return CommonPicture("Anh\\" + std::string(name) + ".gif");
}

// The stars twinkle on the sky, clear of the title, the lesson name and the details panel.
constexpr int kStars[6][2] = {{9360, 480}, {5400, 6450}, {600, 5700}, {2400, 6300}, {6600, 6900}, {11340, 6420}};

// The activity behind a row, or nullptr for an index outside the lesson (the spare element).
const LessonActivity* ActivityAt(int index) {
  const LessonFile& lesson = gLesson.CurrentLesson;
  if (index < 0 || index >= lesson.ActivityCount()) return nullptr;
  return &lesson.Activities[static_cast<size_t>(index)];
}

// What every start of an activity from the player sets before it dispatches.
void StartRow(const LessonActivity& a) {
  gActivity.ActivityKind = static_cast<short>(a.Kind + 1);
  gActivity.ExerciseMode = gActivity.ActivityKind == 1 ? 1 : 3;
  RunAction(text::Trim(a.ActionCode), true);
}

// Puts the text on a word-wrapping label in the largest size from `largest` down to `smallest`
// whose lines fit the label's width and the given height; the label takes that height.
void FitCaption(ui::Label& label, std::string_view caption, double largest, double smallest, int height) {
  double size = largest;
  for (; size > smallest; size -= 1) {
    ui::FontSpec font = label.Font();
    font.Size = size;
    const std::vector<std::string> lines = ui::WrapText(font, caption, label.Width());
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, ui::TextWidthTwips(font, line));
    if (static_cast<int>(lines.size()) * ui::TextHeightTwips(font) <= height && widest <= label.Width()) break;
  }
  label.SetFontSize(size);
  label.SetHeight(height);
  label.SetCaption(caption);
}

// Room for the lesson name: two lines on the banner of the background, under the title movie.
constexpr int kTitleHeight = 600;
// The activity's description below its time and kind: two lines, all inside the background's
// details panel with the teacher's name.
constexpr int kDescriptionHeight = 540;
constexpr int kDetailTop = 5070, kDetailLine = 300;

}  // namespace

frmBaiGiang::frmBaiGiang() : Form("frmBaiGiang") {
  SetCaption("Ardelune");
  SetOpensWindows(true);  // the rows open their screens
  SetBorderStyle(0);
  SetBackColor(kSky);
  Move(0, 0, 12000, 9000);
  SetPicture(AnhPicture("frmBaiGiang"));

  swfLogo.Move(240, 210, 2700, 810);
  swfTitle.Move(3180, 120, 6000, 1140);
  swfCompany.Move(8760, 7980, 3000, 900);
  for (int i = 0; i < 6; ++i) swfStar.Add(i).Move(kStars[i][0], kStars[i][1], 420, 420);

  lblTieuDe.SetBackStyle(0);
  lblTieuDe.SetAlignment(ui::kAlignCenter);
  lblTieuDe.SetForeColor(kInk);
  lblTieuDe.SetFontSize(18);
  lblTieuDe.SetFontBold(true);
  lblTieuDe.SetWordWrap(true);
  lblTieuDe.Move(600, 1380, 10800, kTitleHeight);

  // The book of each class; those of the other classes drawn ahead while the player idles.
  std::vector<std::string> books;
  for (int i = 1; i <= 5; ++i) books.push_back(CommonPath("Anh\\Sach" + std::to_string(i) + ".gif"));
  for (const std::string& book : books) imgPic.AddFile(book);
  ImgSach.SetStretch(true);
  ImgSach.SetPicturesToCome(std::move(books));
  ImgSach.Move(480, 2220, 2520, 2760);

  ViewMathFile.Move(3240, 2220, 8280, 2760);
  ViewMathFile.SetFontSize(12);
  ViewMathFile.SetFullRowSelect(true);

  for (int i = 0; i < 2; ++i) {
    ui::Label& d = lblDetail.Add(i);
    d.SetBackStyle(0);
    d.SetForeColor(kInk);
    d.SetFontSize(11);
    d.SetWordWrap(true);
    d.Move(3240, kDetailTop + i * kDetailLine, 8280, i == 0 ? kDetailLine : kDescriptionHeight);
  }
  lblDetail[0].SetFontBold(true);
  lblGiaoVien.SetBackStyle(0);
  lblGiaoVien.SetForeColor(kBlue);
  lblGiaoVien.SetFontSize(12);
  lblGiaoVien.SetFontBold(true);
  // Short of the star at the right, below the list.
  lblGiaoVien.Move(3240, 5150, 7860, 360);

  DesignIcon(imgHelp, 9960);
  DesignIcon(imgInfor, 10560);
  DesignIcon(ImgClose, 11160);
  DesignIcon(imgClose1, 480, 8220, 600);  // closes this window only

  DesignToolTip(picUnderTTip, lblToolTip);

  ViewMathFile.ItemClick = [this](int, ui::ListItem& item) { ViewMathFile_ItemClick(item); };
  ViewMathFile.DblClick = [this](int) { ViewMathFile_DblClick(); };
  ViewMathFile.KeyPress = [this](int, int& key) { ViewMathFile_KeyPress(key); };

  imgClose1.Click = [this](int) { Unload(); };
  ImgClose.Click = [this](int) {
    Unload();
    if (auto player = gWindows.PlayerForm.lock(); player && player.get() != this) player->Unload();
    if (auto launcher = gWindows.LauncherForm.lock()) launcher->Unload();
    UnloadStartWindow();  // the program ends
  };
  imgHelp.Click = [](int) { OpenHelpFile(); };
  imgInfor.Click = [](int) { std::make_shared<frmAbout>()->ShowModal(); };
  imgClose1.MouseMove = [this](int, int, int, float, float) { Tip(imgClose1, "Đóng màn hình", 10, true, true); };
  ImgClose.MouseMove = [this](int, int, int, float, float) { Tip(ImgClose, "Thoát khỏi chương trình", 10, false, false); };
  imgHelp.MouseMove = [this](int, int, int, float, float) { Tip(imgHelp, "Hướng dẫn sử dụng phần mềm", 10, false, false); };
  imgInfor.MouseMove = [this](int, int, int, float, float) {
    Tip(imgInfor, "Thông tin về bản quyền và tác giả", 10, false, false);
  };
  MouseMove = [this](int, int, int, float, float) { SetToolTipVisible(*this, false); };
  // A window opened over this one takes the pointer: its tooltip goes too.
  Deactivate = [this] { SetToolTipVisible(*this, false); };

  SysInfo1.SettingChanged = [this](int, int item) {
    if (item != ui::kSettingWorkArea) return;
    Move(SysInfo1.WorkAreaLeft(), SysInfo1.WorkAreaTop(), SysInfo1.WorkAreaWidth(), SysInfo1.WorkAreaHeight());
  };

  Load = [this] { Form_Load(); };
}

void frmBaiGiang::Form_Load() {
  CenterForm(*this);
  gWindows.PlayerForm = std::static_pointer_cast<ui::Form>(shared_from_this());
  swfLogo.SetMovie(Khac("Kestrova.swf"));

  ViewMathFile.SetBackColor(ui::RGB(65, 133, 86));
  ViewMathFile.ClearColumns();
  ViewMathFile.AddColumn("STT", 980, ui::kAlignLeft);
  ViewMathFile.AddColumn("Nội dung", ListColumnsWidth(ViewMathFile) - 980, ui::kAlignLeft);

  const auto launcher = gWindows.LauncherForm.lock();
  if (launcher && text::UCase(launcher->Name()) == "FRMMAINBAIGIANG")
    swfTitle.SetMovie(Khac("Ardelune.swf"));
  else
    swfTitle.SetMovie(Khac(std::string(gActivity.ActivityKind == 1 ? "HocToan" : "dayToan") +
                           std::to_string(gActivity.ActivityClass) + ".swf"));
  swfCompany.SetMovie(Khac("congty.swf"));

  if (gActivity.ActivityClass != 0) {
    // A grade without a picture leaves the image empty.
    ImgSach.SetPicture(imgPic.Picture(gActivity.ActivityClass));
    ImgSach.SetVisible(true);
  } else {
    ImgSach.SetVisible(false);
  }

  FillList();

  lblGiaoVien.SetVisible(false);
  const std::string author = text::Trim(gLesson.CurrentLesson.Author);
  if (!author.empty()) {
    lblGiaoVien.SetCaption("Giáo viên: " + author);
    lblGiaoVien.SetVisible(true);
  }
  // The stars twinkle by changing size: every size a frame shows is drawn ahead while the player
  // idles, rather than as it first shows.
  for (movie::Movie& star : swfStar) {
    star.SetMovie(Khac("starxanh.swf"));
    std::vector<movie::Movie::Look> frames;
    for (int f = 0; f < star.TotalFrames(); ++f) frames.push_back({Khac("starxanh.swf"), f});
    star.SetLooksToCome(std::move(frames));
  }
  // With the details shown, the teacher's name goes below the two lines of the description.
  lblGiaoVien.SetTop(gSettings.ShowDetails ? kDetailTop + kDetailLine + kDescriptionHeight : 5150);
  clickMode_ = 1;
}

void frmBaiGiang::FillList() {
  const LessonFile& lesson = gLesson.CurrentLesson;
  FitCaption(lblTieuDe, text::Trim(lesson.LessonName), 18, 10, kTitleHeight);
  ViewMathFile.ClearItems();
  for (int i = 0; i < lesson.ActivityCount(); ++i) {
    const LessonActivity& a = lesson.Activities[static_cast<size_t>(i)];
    uint32_t colour = ui::RGB(255, 255, 255);
    if (gSettings.ListColouring == 2) colour = a.Kind != 0 ? ui::RGB(255, 255, 0) : ui::RGB(0, 255, 0);
    ui::ListItem& item = ViewMathFile.AddItem(std::to_string(i + 1));
    item.SetTag(std::to_string(i));
    item.SetSubItems(1, text::Trim(a.Name));
    item.SetBold(true);
    item.SetForeColor(colour);
    ui::ListSubItem& second = item.ListSubItems(1);
    second.ForeColor = colour;
    second.Bold = true;
  }
  if (ViewMathFile.ItemCount() > 0) ViewMathFile.Item(1).SetSelected(true);
  selectedActivity_ = 0;
}

void frmBaiGiang::ViewMathFile_ItemClick(ui::ListItem& item) {
  clickedRow_ = static_cast<int16_t>(item.Index());
  selectedActivity_ = text::CInt(text::Val(item.Tag()));
  const LessonActivity* a = ActivityAt(selectedActivity_);
  if (!a) return;
  if (clickMode_ == 2) {
    clickMode_ = 1;
    gDispatch.StayInForm = true;
    gDispatch.VariantCounter = 0;
    // The double click keeps the grade the player opened with (that of the first activity).
    if (gActivity.ActivityClass == 0) gActivity.ActivityClass = a->Class;
    StartRow(*a);
    if (!Loaded()) return;  // the activity ended the program
    a = ActivityAt(selectedActivity_);
    if (!a) return;
  }
  if (!gSettings.ShowDetails) {
    lblDetail[0].SetVisible(false);
    lblDetail[1].SetVisible(false);
    return;
  }
  lblDetail[0].SetVisible(true);
  lblDetail[1].SetVisible(true);
  lblDetail[0].SetCaption("Thời gian: " + std::to_string(a->Minutes) + " phút. Kiểu: " +
                          (a->Kind != 0 ? "Giáo viên hướng dẫn" : "Học sinh ôn luyện"));
  FitCaption(lblDetail[1], text::Trim(a->Description), 11, 8, kDescriptionHeight);
}

void frmBaiGiang::ViewMathFile_DblClick() {
  clickMode_ = 2;
  if (clickedRow_ < 1 || clickedRow_ > ViewMathFile.ItemCount()) {
    clickMode_ = 1;  // no row was clicked yet: nothing to start
    return;
  }
  ViewMathFile_ItemClick(ViewMathFile.Item(clickedRow_));
}

void frmBaiGiang::ViewMathFile_KeyPress(int& keyAscii) {
  if (keyAscii != 13) return;
  const LessonActivity* a = ActivityAt(selectedActivity_);
  if (!a) return;
  gDispatch.StayInForm = true;
  gDispatch.VariantCounter = 0;
  // Enter always takes the row's own grade.
  gActivity.ActivityClass = a->Class;
  StartRow(*a);
}

void frmBaiGiang::Tip(const ui::Control& control, std::string_view text, int offset, bool above, bool leftAligned) {
  ShowToolTip(*this, control, text, offset, above, leftAligned);
  SetToolTipVisible(*this, true);
}

}  // namespace ard
