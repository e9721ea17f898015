/*
 * Builds the options dialog in code, fills it from a fresh read of the settings and writes them
 * back on accept. The ticks live in flags_: Form_Load decodes them from gSettings, the click
 * handlers flip them and btnChapNhan_Click encodes them again. The number boxes hold their values
 * only as text until that moment. The combo box differs, since its choice goes into gSettings at
 * once and accepting passes it on from there. A typed number meets three separate stages: the key
 * filter, the range correction on leaving a box or clicking a tick, and the reading at accept.
 */
#include "shell/frmOption.h"

#include <iterator>
#include <utility>

#include "platform/files/Files.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/MsgBox.h"
#include "shell/frmStart.h"
#include "shell/services/BoxNumbers.h"
#include "shell/services/DialogCom.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "shell/services/Settings.h"
#include "state/AppState.h"

namespace ard {

namespace {

using namespace movie::palette;

// A box holds at most three characters: no whole number it takes is larger.
constexpr int64_t kMostInBox = 999;

}  // namespace

// Judges by the text before the key, not by where the caret stands. "10" takes a further "0" and
// becomes "100"; "20" becomes "200", which Range lowers in the problems box; "15" takes no third
// character. Signs and separators pass, so the later stages must cope with text that is no number.
bool OptionBoxAcceptsKey(std::string_view text, int keyAscii) {
  if (keyAscii == 8) return true;
  const long count = text::Len(text);
  if (count <= 1) return (keyAscii >= '0' && keyAscii <= '9') || (keyAscii >= 43 && keyAscii <= 46);
  if (count == 2) return keyAscii == '0' && !text.empty() && text.back() == '0';
  return false;
}

frmOption::frmOption() : Form("frmOption") {
  SetCaption("Các lựa chọn");
  SetBorderStyle(3);
  SetBackColor(kCream);
  Move(0, 0, 8400, 6840);

  // The order matters: ShowTick asks for picture 1 when a tick is on and picture 2 when it is off.
  ImgLists.AddFile(CommonPath("Anh\\Tick1.gif"));
  ImgLists.AddFile(CommonPath("Anh\\Tick2.gif"));

  // The dialog's texts, each to the right of its tick or to the left of its box.
  struct Text {
    const char* caption;
    int left, top, width;
  };
  const Text texts[] = {
      {"Hiện màn hình phần thưởng sau mỗi", 840, 330, 4140},
      {"điểm", 5820, 330, 900},
      {"Hiện đáp án khi học sinh làm sai", 840, 870, 5400},
      {"Thông báo đúng, sai bằng hình ảnh", 840, 1410, 5400},
      {"Thông báo đúng, sai bằng phim hoạt hình", 840, 1950, 5400},
      {"Hiện thời gian, kiểu và mô tả của bài khi giảng bài", 840, 2490, 6600},
      {"Danh sách bài khi giảng bài:", 360, 3060, 4200},
      {"nền trắng", 1320, 3510, 1800},
      {"tô màu theo kiểu bài", 4080, 3510, 3000},
      {"Số bài làm trước khi hỏi có làm tiếp không:", 360, 4110, 5400},
      {"Thời gian của một bài mới (phút):", 360, 4620, 5400},
      {"Kiểu của một bài mới:", 360, 5130, 3600},
  };
  for (size_t i = 0; i < std::size(texts); ++i) {
    ui::Label& l = lblText.Add(static_cast<int>(i));
    l.SetCaption(texts[i].caption);
    l.SetBackStyle(0);
    l.SetForeColor(kInk);
    l.SetFontSize(11);
    l.Move(texts[i].left, texts[i].top, texts[i].width, 330);
  }
  lblText[6].SetFontBold(true);
  for (int i = 0; i < 5; ++i) {
    ui::Image& img = ImgCheck.Add(i);
    img.SetStretch(true);
    // Each tick starts 30 above its text in the table: i = 2 gives 300 + 1080 = 1380 against 1410.
    img.Move(360, 300 + i * 540, 360, 360);
    img.SetMousePointer(ui::kPointerUpArrow);
  }
  for (int i = 0; i < 2; ++i) {
    ui::Image& img = ImgCheckTomau.Add(i);
    img.SetStretch(true);
    img.Move(840 + i * 2760, 3480, 360, 360);
    img.SetMousePointer(ui::kPointerUpArrow);
  }
  for (ui::TextBox* box : {&txtDT, &txtBai, &TxtTime}) {
    box->SetMaxLength(3);
    box->SetAlignment(ui::kAlignRight);
    box->SetFontSize(11);
  }
  txtDT.Move(5040, 270, 660, 390);
  txtBai.Move(6120, 4050, 660, 390);
  TxtTime.Move(6120, 4560, 660, 390);
  Combo1.SetStyle(2);
  Combo1.SetFontSize(11);
  Combo1.Move(4440, 5070, 2340, 390);
  // The item data is the kind as stored, while Form_Load selects index kind - 1, so the items must
  // stay in this order: kind 2 is index 1.
  Combo1.AddItem("Học sinh");
  Combo1.SetItemData(Combo1.NewIndex(), 1);
  Combo1.AddItem("Giáo viên");
  Combo1.SetItemData(Combo1.NewIndex(), 2);
  btnChapNhan.SetCaption("Chấp nhận");
  btnChapNhan.SetDefault(true);
  btnChapNhan.Move(4200, 5880, 1860, 480);
  btnBoqua.SetCaption("Bỏ qua");
  btnBoqua.SetCancel(true);
  btnBoqua.Move(6240, 5880, 1860, 480);
  swfdayso.SetVisible(false);

  // The index given to Add comes back here and doubles as the index into flags_; the colouring
  // pair adds 5 to it.
  ImgCheck.On(&ui::Image::Click, [this](int i) { ImgCheck_Click(i); });
  ImgCheckTomau.On(&ui::Image::Click, [this](int i) { ImgCheckTomau_Click(i); });
  Combo1.Click = [this](int) {
    if (Combo1.ListIndex() >= 0) gSettings.DefaultKind = static_cast<uint8_t>(Combo1.ItemData(Combo1.ListIndex()));
  };
  for (ui::TextBox* box : {&txtDT, &txtBai, &TxtTime}) {
    // The pointer is captured by value because the loop variable is gone when a key arrives.
    // Setting the key to 0 drops it.
    box->KeyPress = [box](int, int& key) {
      if (!OptionBoxAcceptsKey(box->Text(), key)) key = 0;
    };
  }
  txtDT.LostFocus = [this](int) {
    Range(txtDT, kRewardPointsBox.low, kRewardPointsBox.low, kRewardPointsBox.high, kRewardPointsBox.high);
  };
  // Leaving the problems box asks for more than a tick click does and gives 99 above 100.
  txtBai.LostFocus = [this](int) { Range(txtBai, 5, 5, kProblemsBox.high, 99); };
  TxtTime.LostFocus = [this](int) {
    Range(TxtTime, kMinutesBox.low, kMinutesBox.low, kMinutesBox.high, kMinutesBox.high);
  };
  btnChapNhan.Click = [this](int) { btnChapNhan_Click(); };
  btnBoqua.Click = [this](int) { Unload(); };
  Load = [this] { Form_Load(); };
}

void frmOption::ShowTick(ui::Image& image, bool on) { image.SetPicture(ImgLists.Picture(on ? 1 : 2)); }

void frmOption::Form_Load() {
  CenterForm(*this);
  std::string message;
  if (!ReadSettings(&message)) {
    EndAfterSettingsFailure(message);
    return;
  }
  // A read that succeeds can still leave a message; it is shown and the dialog goes on filling.
  if (!message.empty()) ShowMessageWindow(message);
  const Settings& s = gSettings;
  flags_[0] = s.GiftDisplay;
  flags_[1] = s.ShowSolutionFlag;
  // Style 1 means picture and movie, 2 the picture alone, 3 the movie alone, so each of these
  // ticks is on for two values. With another value both are off.
  flags_[2] = s.FeedbackStyle == 1 || s.FeedbackStyle == 2;
  flags_[3] = s.FeedbackStyle == 1 || s.FeedbackStyle == 3;
  flags_[4] = s.ShowDetails;
  flags_[5] = s.ListColouring == 1;
  flags_[6] = s.ListColouring == 2;
  for (int i = 0; i < 5; ++i) ShowTick(ImgCheck[i], flags_[i]);
  for (int i = 0; i < 2; ++i) ShowTick(ImgCheckTomau[i], flags_[5 + i]);
  txtDT.SetText(std::to_string(s.RewardPoints));
  txtDT.SetEnabled(s.GiftDisplay);
  // The setting is one less than the number shown: a stored 9 appears as 10, and btnChapNhan_Click
  // subtracts the 1 again.
  txtBai.SetText(std::to_string(s.ProblemsBeforeAsk + 1));
  TxtTime.SetText(std::to_string(s.DefaultMinutes));
  if (s.DefaultKind == 1 || s.DefaultKind == 2) Combo1.SetListIndex(s.DefaultKind - 1);
  else Combo1.SetListIndex(-1);
}

// The limit and the text put in its place are separate, so a box can be set to something other
// than the limit it crossed: on leaving the problems box, 200 is above 100 and becomes 99. A value
// equal to a limit stays. Text that is not all digits, such as "1.5", is left as typed for the
// accept to judge.
void frmOption::Range(ui::TextBox& box, int low, int lowText, int high, int highText) {
  if (!IsDigitsOnly(box.Text())) return;
  const double v = text::Val(box.Text());
  if (v < low) box.SetText(std::to_string(lowText));
  else if (v > high) box.SetText(std::to_string(highText));
}

void frmOption::RangeForTick() {
  const std::pair<ui::TextBox*, SettingRange> boxes[] = {
      {&txtDT, kRewardPointsBox}, {&txtBai, kProblemsBox}, {&TxtTime, kMinutesBox}};
  for (const auto& [box, range] : boxes) Range(*box, range.low, range.low, range.high, range.high);
}

void frmOption::ImgCheck_Click(int i) {
  RangeForTick();
  flags_[i] = !flags_[i];
  ShowTick(ImgCheck[i], flags_[i]);
  // Only tick 0 governs a box: the points can be edited just while the reward screen is on.
  if (i == 0) txtDT.SetEnabled(flags_[0]);
}

void frmOption::ImgCheckTomau_Click(int i) {
  RangeForTick();
  // The two ticks exclude each other: clicking the one that is off moves the mark over from the
  // other, and clicking the one already on changes nothing but the ranges corrected above.
  if (i == 0 && flags_[6]) {
    flags_[5] = true;
    flags_[6] = false;
  } else if (i == 1 && flags_[5]) {
    flags_[6] = true;
    flags_[5] = false;
  } else {
    return;
  }
  ShowTick(ImgCheckTomau[0], flags_[5]);
  ShowTick(ImgCheckTomau[1], flags_[6]);
}

void frmOption::btnChapNhan_Click() {
  // The three boxes are read first, each named by the text beside it: an empty box or one that
  // holds no whole number is refused, and nothing is written.
  const std::pair<ui::TextBox*, std::string_view> boxes[] = {{&txtDT, kRewardPointsBoxName},
                                                             {&txtBai, kProblemsBoxName},
                                                             {&TxtTime, kMinutesBoxName}};
  int16_t values[3] = {};
  for (size_t i = 0; i < std::size(boxes); ++i) {
    numberbox::BoxNumber n;
    std::string refused;
    if (!numberbox::ReadBoxNumber(boxes[i].first->Text(), boxes[i].second, numberbox::BoxKind::Whole, kMostInBox, n,
                                  refused)) {
      ui::MsgBox(refused, ui::vbExclamation);
      // The points box is read even while its tick is off, so the refused box may be disabled; the
      // focus goes only to an enabled one.
      if (boxes[i].first->Enabled()) boxes[i].first->SetFocus();
      return;
    }
    // With 999 as the most a box may give, the number fits 16 bits.
    values[i] = static_cast<int16_t>(n.digits);
  }
  // Reached only after all three boxes were read, so a refusal leaves these settings unchanged.
  Settings& s = gSettings;
  s.GiftDisplay = flags_[0];
  s.ShowSolutionFlag = flags_[1];
  // The reverse of the decoding in Form_Load: both ticks give 1, the picture alone 2, the movie
  // alone 3, neither 0.
  s.FeedbackStyle = flags_[2] && flags_[3] ? 1 : flags_[2] ? 2 : flags_[3] ? 3 : 0;
  s.ShowDetails = flags_[4];
  s.RewardPoints = values[0];
  s.ProblemsBeforeAsk = static_cast<int16_t>(values[1] - 1);
  s.DefaultMinutes = values[2];
  s.ListColouring = flags_[5] ? 1 : 2;
  std::string message;
  if (!WriteSettings(s.GiftDisplay, s.RewardPoints, s.ShowSolutionFlag, s.FeedbackStyle, s.ProblemsBeforeAsk,
                     s.DefaultMinutes, s.ListColouring, s.DefaultKind, s.ShowDetails, &message)) {
    EndAfterSettingsFailure(message);
    return;
  }
  // The launcher is held weakly, so it is refreshed only if it still exists.
  if (auto launcher = gWindows.LauncherForm.lock()) launcher->Refresh();
  Unload();
}

}  // namespace ard
