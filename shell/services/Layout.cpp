/*
 * Arranges exercise screens and teacher boards from outside, looking each control up by name when
 * it is needed and passing over those a form lacks. A caller picks a button list by mode and
 * variant, works out the gap from the number of buttons and hands both to a layout function, which
 * places the first button and chains the others from it. Images that cover buttons are moved last,
 * because they copy the buttons' final positions. The tooltip is placed and shown by separate
 * calls. Centring and quitting depend on the application's current list of loaded forms, with the
 * start window treated apart.
 */
#include "shell/services/Layout.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/files/Paths.h"
#include "platform/movie/Movie.h"
#include "platform/movie/Palette.h"
#include "platform/ui/App.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "shell/services/frmAnh.h"
#include "state/AppState.h"

namespace ard {
namespace {

// Splits a list at each separator: "" gives no item at all; a trailing separator gives one empty
// last item.
std::vector<std::string> SplitList(std::string_view text, char separator) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    items.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return items;
}

// The two lists run in parallel: the tip at an index belongs to the movie at the same index, so a
// button added to one must be added to the other at the same place.
struct ButtonTable {
  std::vector<std::string> movies, tips;
};

ButtonTable MakeTable(std::string_view movies, std::string_view tips) {
  return {SplitList(movies, ','), SplitList(tips, '/')};
}

// The tables are built on first use and live until the program ends, so callers may keep the
// references that GetButtonMovies and GetButtonTips return.
const ButtonTable& Table(int mode, int variant) {
  static const ButtonTable kEmpty;
  static const ButtonTable kPupil = MakeTable(
      "btnClose.swf,btnReset.swf,btnCheck.swf,btnHelp.swf,btnContinue.swf,",
      "Đóng cửa sổ/Làm lại/Kiểm tra kết quả/Trợ giúp/Làm bài khác/");
  static const ButtonTable kPupilSpeech = MakeTable(
      "btnClose.swf,btnReset.swf,btnCheck.swf,btnSpeak.swf,btnWriteN.swf,btnContinue.swf,",
      "Đóng cửa sổ/Làm lại/Kiểm tra kết quả/Đọc số/Viết số/Làm bài khác/");
  static const ButtonTable kBoard = MakeTable(
      "btnClose.swf,btnReset.swf,btnCheck.swf,btnContinue.swf,btnRecycle.swf,",
      "Đóng cửa sổ/Làm lại/Kiểm tra kết quả/Chọn hình khác/Xóa hình đang chọn/");
  // The tip text of this list has no closing "/", so its list has no empty last item.
  static const ButtonTable kBoardSound = MakeTable(
      "btnClose.swf,btnReset.swf,btnCheck.swf,btnContinue.swf,btnRecycle.swf,btnSoundOnOff.swf,",
      "Đóng cửa sổ/Làm lại/Kiểm tra kết quả/Chọn hình khác/Xóa hình đang chọn/Âm thanh");
  static const ButtonTable kTeacher = MakeTable(
      "btnClose.swf,btnReset.swf,btnCheck.swf,btnHelp.swf,btnContinue.swf,btnInputData.swf,",
      "Đóng cửa sổ/Làm lại/Kiểm tra kết quả/Trợ giúp/Làm bài khác/Nhập dữ liệu đầu vào/");
  static const ButtonTable kTeacherSpeech = MakeTable(
      "btnClose.swf,btnReset.swf,btnCheck.swf,btnSpeak.swf,btnWriteN.swf,btnContinue.swf,btnInputData.swf,",
      "Đóng cửa sổ/Làm lại/Kiểm tra kết quả/Đọc số/Viết số/Làm bài khác/Nhập dữ liệu đầu vào/");
  static const ButtonTable kTestSpeech = MakeTable("btnClose.swf,btnReset.swf,btnSpeak.swf,btnContinue.swf,",
                                                   "Đóng cửa sổ/Làm lại/Đọc số/Làm bài tiếp theo/");
  static const ButtonTable kTest =
      MakeTable("btnClose.swf,btnReset.swf,btncontinue.swf,", "Đóng cửa sổ/Làm lại/Làm bài tiếp theo/");

  switch (mode) {
    case 1:
    case 2:
    case 3:
      // The board variants are tested before the mode, so modes 1, 2 and 3 get the same board
      // bars; only variants 0 and 1 gain the data button in mode 3.
      if (variant == 2) return kBoard;
      if (variant == 3) return kBoardSound;
      if (mode == 3) return variant == 1 ? kTeacherSpeech : kTeacher;
      return variant == 1 ? kPupilSpeech : kPupil;
    case 4:
      // Variant 1 alone is special here; the board variants get the plain test bar.
      return variant == 1 ? kTestSpeech : kTest;
    default:
      return kEmpty;
  }
}

// The default index -1 goes with names that are looked up as single controls, such as swfTitle.
// The result is null when the form has no such control, and callers must test it.
ui::Control* Find(const ui::Form& form, std::string_view name, int index = -1) {
  return form.FindControl(name, index);
}

void SetForeColorOf(const ui::Form& form, std::string_view name, int index, uint32_t color) {
  if (ui::Control* c = Find(form, name, index)) c->SetForeColor(color);
}

void SetBackColorOf(const ui::Form& form, std::string_view name, int index, uint32_t color) {
  if (ui::Control* c = Find(form, name, index)) c->SetBackColor(color);
}

void PlayMovie(const ui::Form& form, std::string_view name, int index, const std::string& path) {
  if (auto* m = ui::As<movie::Movie>(Find(form, name, index))) m->SetMovie(path);
}

void SetFormBackground(ui::Form& form, int background) {
  frmAnh& store = Anh();
  // A background number the picture store does not hold leaves the form's present picture in
  // place.
  if (ui::PictureBox* bg = store.picBG.Find(background)) form.SetPicture(bg->Picture());
  // The title's words keep their contrast on the ground of each background (picBG0..3: sky,
  // cream, sky, night).
  using namespace movie::palette;
  static constexpr uint32_t kGrounds[] = {kSky, kCream, kSky, kNight};
  // Keeps the index inside the four grounds. The picture has already been set by now, so a stored
  // background beyond 3 still shows, only without a new backdrop for the title.
  if (background < 0 || background > 3) return;
  if (auto* title = ui::As<movie::Movie>(Find(form, "swfTitle", -1)))
    title->SetVariable("backdrop", std::to_string(kGrounds[background]));
}

std::string ButtonMoviePath(const std::string& name) { return CommonPath("Flash\\Button\\" + name); }

// The listed buttons from btnFlash(1) on, each `gap` right of the one before it; the boards
// keep their designed sizes (sizeFromPrevious false).
void ChainButtons(ui::Form& form, const std::vector<std::string>& list, int gap, bool sizeFromPrevious) {
  // UpperBound leaves out the empty item that the closing comma produces; looping to the list's
  // size would ask for a movie with no name.
  const int n = UpperBound(list);
  // Must run from left to right, as each button is measured from the one before it after that one
  // has moved. With the first at 750, widths of 750 and a gap of 812, the second stands at 2,312
  // and the third at 3,874.
  for (int i = 0; i < n; ++i) {
    auto* button = ui::As<movie::Movie>(Find(form, "btnFlash", i));
    if (!button) continue;
    button->SetMovie(ButtonMoviePath(list[static_cast<size_t>(i)]));
    if (i > 0) {
      ui::Control* previous = Find(form, "btnFlash", i - 1);
      // When the button before is missing, this one keeps its own position but still gets its
      // movie and is shown.
      if (previous) {
        const int left = previous->Left() + previous->Width() + gap;
        if (sizeFromPrevious)
          button->Move(left, previous->Top(), previous->Width(), previous->Height());
        else
          button->Move(left, previous->Top());
      }
    }
    button->SetVisible(true);
  }
}

// Changes a to z only, which is enough for control and movie names: "btncontinue.swf" and
// "btnContinue.swf" compare equal through it.
std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// The name must be passed in capitals, since only the form's side is converted here. Null when no
// loaded form bears it.
ui::Form* LoadedForm(std::string_view upperName) {
  for (ui::Form* f : ui::App::Get().Forms())
    if (Upper(f->Name()) == upperName) return f;
  return nullptr;
}

// Compares addresses and never looks into the form, so it can be asked about a pointer whose form
// has been unloaded meanwhile.
bool IsLoaded(const ui::Form* form) {
  if (!form) return false;
  const auto& forms = ui::App::Get().Forms();
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

}  // namespace

std::string CommonPath(std::string_view path) { return files::AppPath() + "\\Common\\" + std::string(path); }

ui::PicturePtr CommonPicture(std::string_view path) { return ui::LoadPicture(CommonPath(path)); }

const std::vector<std::string>& GetButtonMovies(int mode, int variant) { return Table(mode, variant).movies; }

const std::vector<std::string>& GetButtonTips(int mode, int variant) { return Table(mode, variant).tips; }

// The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned number.
int UpperBound(const std::vector<std::string>& list) { return static_cast<int>(list.size()) - 1; }

const std::string& TipAt(const std::vector<std::string>& tips, int index) {
  // Static because a reference is returned; it must outlive the call.
  static const std::string kNone;
  if (index < 0 || index >= static_cast<int>(tips.size())) return kNone;
  return tips[static_cast<size_t>(index)];
}

// Two button widths of the span stay outside the bar, and the rest is shared among the n - 1 gaps:
// five buttons of 750 leave 8,500 - 5,250 = 3,250, and a quarter of it is 812. From ten such
// buttons on, the result is negative and the buttons would overlap.
int ButtonGap(int buttons, int buttonWidth, int span) {
  if (buttons < 2) return 0;
  return (span - (buttons + 2) * buttonWidth) / (buttons - 1);
}

void LayoutExerciseForm(ui::Form& form, const std::vector<std::string>& buttonList, int background,
                        std::string_view padMovie, int gap, int startLeft) {
  // The size must be set before centring, which works from the form's width and height.
  form.Move(form.Left(), form.Top(), 12000, 9000);
  CenterForm(form);
  SetForeColorOf(form, "lblMark", -1, 0xFFFFFF);
  if (background != -1) SetFormBackground(form, background);
  if (!padMovie.empty())
    PlayMovie(form, "swfdayso", -1, CommonPath("Flash\\Number\\" + std::string(padMovie)));
  // Has to come before ChainButtons: the other buttons take their top and size, and in turn their
  // left, from this one.
  if (ui::Control* first = Find(form, "btnFlash", 0)) first->Move(startLeft + 750, 7450, 750, 750);
  ChainButtons(form, buttonList, gap, true);
  // Images 0 to 2 go onto buttons 1 to 3, since Close has no image. Only the position is copied;
  // the image keeps its size.
  for (int j = 0; j < 3; ++j) {
    ui::Control* image = Find(form, "imgButton", j);
    ui::Control* button = Find(form, "btnFlash", j + 1);
    if (image && button) image->Move(button->Left(), button->Top());
  }
}

void LayoutTeacherForm(ui::Form& form, const std::vector<std::string>& buttonList, int background,
                       std::string_view padMovie, int gap, int startLeft) {
  CenterForm(form);
  SetFormBackground(form, background);
  if (!padMovie.empty())
    PlayMovie(form, "swfdayso", -1, CommonPath("Flash\\Number\\" + std::string(padMovie)));
  // Starts one button width in from startLeft, using the designed width where the exercise screens
  // use a fixed 750.
  if (ui::Control* first = Find(form, "btnFlash", 0)) first->SetLeft(startLeft + first->Width());
  ChainButtons(form, buttonList, gap, false);
}

void PlaceBarByFace(ui::Form& form, const std::vector<std::string>& buttonList,
                    const std::vector<std::string>& ordinaryList, int gap, int startLeft) {
  constexpr int kSize = 750, kTop = 7450;
  // Right of the pad's usual place and clear of the maker's logo below it.
  constexpr int kSpareLeft = 9900, kSpareTop = 6600;
  // Both can be -1 for empty lists, which is why the vector sizes below are held at 0 or more.
  const int n = UpperBound(buttonList), slots = UpperBound(ordinaryList);
  std::vector<int> slotOf(static_cast<size_t>(std::max(n, 0)), -1);
  std::vector<bool> taken(static_cast<size_t>(std::max(slots, 0)), false);
  // First pass: buttons known to the ordinary bar claim their usual slots. All claims must be in
  // before any free slot is given out, or a newcomer could take a place that a later button owns.
  // With close, reset, speak, continue against close, reset, check, help, continue, the slots
  // become 0, 1, none, 4.
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < slots; ++k)
      if (Upper(buttonList[static_cast<size_t>(i)]) == Upper(ordinaryList[static_cast<size_t>(k)])) {
        slotOf[static_cast<size_t>(i)] = k;
        taken[static_cast<size_t>(k)] = true;
        break;
      }
  // Second pass: the remaining buttons fill the gaps from the left, so speak in that example gets
  // slot 2. The search never goes back, because a taken slot is not released.
  int next = 0;
  for (int i = 0; i < n; ++i) {
    if (slotOf[static_cast<size_t>(i)] >= 0) continue;
    while (next < slots && taken[static_cast<size_t>(next)]) ++next;
    if (next < slots) taken[static_cast<size_t>(next)] = true;
    // A value equal to slots is no real slot; it marks the spare place for the loop that moves the
    // buttons.
    slotOf[static_cast<size_t>(i)] = next < slots ? next : slots;
  }
  for (int i = 0; i < n; ++i) {
    ui::Control* button = Find(form, "btnFlash", i);
    if (!button) continue;
    const int k = slotOf[static_cast<size_t>(i)];
    if (k < slots)
      button->Move(startLeft + kSize + k * (kSize + gap), kTop, kSize, kSize);
    else
      button->Move(kSpareLeft, kSpareTop, kSize, kSize);
  }
  // Follows the buttons once more, so that ToggleImageButtons still swaps each image with a button
  // at the same spot.
  for (int j = 0; j < 3; ++j) {
    ui::Control* image = Find(form, "imgButton", j);
    ui::Control* button = Find(form, "btnFlash", j + 1);
    if (image && button) image->Move(button->Left(), button->Top());
  }
}

void ShowToolTip(ui::Form& form, const ui::Control& control, std::string_view text, int dy, bool above,
                 bool leftAligned) {
  ui::Control* label = Find(form, "lblToolTip");
  ui::Control* box = Find(form, "picUnderTTip");
  if (!label || !box) return;
  label->SetCaption(text);
  // The caption must be set first: the label sizes itself to its text (DesignToolTip), and the box
  // is measured from it, with 100 twips free on either side.
  box->SetWidth(label->Width() + 200);
  label->SetLeft(100);
  int top = control.Top() + dy + (above ? -400 : control.Height());
  // For a control at 2,000 that is 750 wide and a label of 1,000, left is 1,800 and the box of
  // 1,200 ends at 3,000.
  int left = leftAligned ? control.Left() : control.Left() + control.Width() - label->Width() + 50;
  // The box stays inside the window: one that would stand above its top edge goes just below the
  // control, one past the bottom just above it, and one past a side stops at that side.
  const int width = box->Width(), height = box->Height();
  // An icon at top 180 and 480 high, with dy 0 and above set, gives -220, so the box goes to 670
  // instead.
  if (top < 0) top = control.Top() + control.Height() + 10;
  if (top + height > form.ScaleHeight()) top = control.Top() - height - 10;
  // The outer max wins when the box is larger than the form, so its top left corner stays in view
  // and the far end is cut.
  top = std::max(0, std::min(top, form.ScaleHeight() - height));
  left = std::max(0, std::min(left, form.ScaleWidth() - width));
  box->Move(left, top);
  // Screens add their own controls after the frame's: the box must stand above them all.
  box->ZOrder(0);
}

void SetToolTipVisible(ui::Form& form, bool visible) {
  if (ui::Control* box = Find(form, "picUnderTTip")) box->SetVisible(visible);
}

void DesignToolTip(ui::PictureBox& picUnderTTip, ui::Label& lblToolTip) {
  using namespace movie::palette;
  picUnderTTip.SetBorderStyle(0);
  picUnderTTip.SetBackColor(kYellow);
  picUnderTTip.Move(0, 0, 1200, 330);
  picUnderTTip.SetVisible(false);
  // ShowToolTip relies on this to learn how wide the text is.
  lblToolTip.SetAutoSize(true);
  lblToolTip.SetBackStyle(0);
  lblToolTip.SetForeColor(kInk);
  lblToolTip.SetFontSize(10);
  lblToolTip.Move(100, 45, 1000, 240);
}

void DesignIcon(ui::Image& icon, int left, int top, int size) {
  icon.SetStretch(true);
  icon.Move(left, top, size, size);
  // The file follows the control's name, so renaming an icon also changes the picture it looks
  // for.
  icon.SetPicture(CommonPicture("Anh\\" + icon.Name() + ".gif"));
  icon.SetMousePointer(ui::kPointerUpArrow);
}

// Each image and its button always get opposite visibility, so exactly one of the two shows at
// their common place. Starting at 2 leaves the Check pair untouched.
void ToggleImageButtons(ui::Form& form, bool visible, bool helpOnly) {
  for (int j = helpOnly ? 2 : 1; j <= 2; ++j) {
    if (ui::Control* image = Find(form, "imgButton", j)) image->SetVisible(visible);
    if (ui::Control* button = Find(form, "btnFlash", j + 1)) button->SetVisible(!visible);
  }
}

void SetDivisionColours(ui::Form& form) {
  constexpr uint32_t kBlack = 0, kWhite = 0xFFFFFF;
  for (std::string_view name : {"PicTable", "picPT", "picDayso", "PicKQ", "picWR"})
    SetBackColorOf(form, name, -1, kBlack);
  // These four are looked up as element 0 of their names, unlike the single controls around them.
  SetBackColorOf(form, "PicDoc", 0, kWhite);
  SetBackColorOf(form, "PicNgang", 0, kWhite);
  SetForeColorOf(form, "lblTH1", -1, kWhite);
  SetForeColorOf(form, "lblTH2", -1, kWhite);
  SetForeColorOf(form, "txtChia", 0, kWhite);
  SetForeColorOf(form, "txtKetQua", 0, kWhite);
}

void SetLabelsWhite(ui::Form& form) {
  for (std::string_view name : {"lblSH1", "lblSH2", "lblPT", "lblDB"}) SetForeColorOf(form, name, -1, 0xFFFFFF);
}

int ListColumnsWidth(const ui::ListView& list) {
  constexpr int kBorder = 2 * 15;  // the sunken border, two pixels on each side
  // The scroll bar's width is taken off whether or not the list is long enough to show one, so
  // columns need no new widths as rows are added.
  return list.Width() - (list.BorderStyle() == 1 ? 2 * kBorder : 0) - ui::ListView::kScrollBarWidth;
}

void CenterForm(ui::Form& form) {
  ui::App& app = ui::App::Get();
  int width = app.WorkAreaWidth(), height = app.WorkAreaHeight();
  // The start window takes the whole work area only once it is shown: a window centred while
  // its load still runs (a message of that load) is centred on the work area itself.
  if (ui::Form* start = LoadedForm("FRMSTART"); start && start->Visible()) {
    // The inner size is used here, without the start window's borders. An area 15,360 wide puts a
    // form of 12,000 at 7,680 - 6,000 = 1,680.
    width = start->ScaleWidth();
    height = start->ScaleHeight();
  }
  form.Move(static_cast<int>(std::lround(width / 2.0 - form.Width() / 2.0)),
            static_cast<int>(std::lround(height / 2.0 - form.Height() / 2.0)));
}

void QuitProgram(ui::Form& form, ui::Form* launcher) {
  // Holding the shared pointer keeps the player's form object alive until the end of this
  // function, although other windows are unloaded in between. It is null when there is no player.
  std::shared_ptr<ui::Form> player = gWindows.PlayerForm.lock();
  const std::string keep[] = {"FRMSTART", Upper(form.Name()), player ? Upper(player->Name()) : std::string(),
                              launcher ? Upper(launcher->Name()) : std::string()};
  // Unloading one window may unload others, so the list is taken first and each one checked.
  std::vector<ui::Form*> others;
  for (ui::Form* f : ui::App::Get().Forms()) {
    const std::string name = Upper(f->Name());
    if (std::find(std::begin(keep), std::end(keep), name) == std::end(keep)) others.push_back(f);
  }
  for (ui::Form* f : others)
    if (IsLoaded(f)) f->Unload();
  // The screen goes first, then the player, then the launcher. Each is checked just before its
  // turn, because an earlier unload may have closed it; the check also drops a null player or
  // launcher.
  for (ui::Form* f : {&form, player.get(), launcher})
    if (IsLoaded(f)) f->Unload();
  // Looked up afresh and unloaded last, since this ends the run and nothing after it could be
  // relied on to happen.
  if (ui::Form* start = LoadedForm("FRMSTART")) start->Unload();
}

}  // namespace ard
