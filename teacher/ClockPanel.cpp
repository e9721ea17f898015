/*
 * Runs the clock panel, where the kind of question and the level decide which boxes, hints and
 * clock styles are on offer. Choosing a kind stores it in questionKind_ and refills the levels;
 * choosing a level picks the hint, shows or hides the minute box and, for reading questions, adds
 * or removes the digital clock. Load sets the starting state after the constructor has attached
 * the handlers. Check passes the list positions, counted from 1, and the raw box texts to
 * CheckClockData, and ShowRefusal displays a reason for refusal.
 */
#include "teacher/ClockPanel.h"

#include <array>

#include "shell/services/Layout.h"
#include "teacher/ClockChecks.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

using namespace controls;

namespace {

// The position in this list plus 1 is the style number stored and the number of the movie file.
// The digital clock stands last, so removing it leaves the numbers 1 to 4 of the others unchanged.
constexpr std::array<std::string_view, 5> kClockStyles = {"Hình tròn", "Hình hoa", "Đồng hồ đeo tay", "Hình ngôi nhà",
                                                          "Đồng hồ số"};
// The list is searched by this caption, so it must stay equal to the last entry above.
constexpr std::string_view kDigitalClock = "Đồng hồ số";
// Both hint tables are indexed by level minus 1 and need one entry for each of the five levels.
constexpr std::array<std::string_view, 5> kReadingHints = {
    "Xem giờ chẵn từ 1 đến 12 giờ", "Xem giờ chẵn từ 1 đến 24 giờ", "Xem giờ chẵn từ 1 đến 24 giờ, phút từ 1 đến 30",
    "Xem giờ chẵn từ 1 đến 24 giờ, phút từ 1 đến 60", "Xem giờ, phút bất kỳ"};
constexpr std::array<std::string_view, 5> kStoryHints = {
    "Xem giờ chẵn >=6, <=11, hoặc >=14, <=22", "Xem giờ chẵn  >=6, <=11, hoặc >=14, <=22",
    "Xem giờ chẵn  >=6, <=11, hoặc >=14, <=22, phút từ 1 đến 30",
    "Xem giờ chẵn  >=6, <=11, hoặc >=14, <=22, phút từ 1 đến 60", "Xem giờ  >=6, <=11, hoặc >=14, <=22, phút bất kỳ"};

// Appends without clearing, so a list that already has levels must be emptied by the caller.
void FillLevels(ui::ComboBox& levels) {
  for (int i = 1; i <= 5; ++i) levels.AddItem("Mức " + std::to_string(i));
  levels.SetListIndex(0);
}


// The clock panel: where its six labels, three lists, two boxes, movie and refusal label stand.
constexpr LayoutRow kClockPanelLayout[] = {
    {"lblName", 1, 200, 260, 2300, 300, PlainText},
    {"Cmbisclock", -1, 2500, 200, 2700, kRowHeight, DropList},
    {"lblName", 2, 200, 760, 2300, 300, PlainText},
    {"CmbLevel", -1, 2500, 700, 1500, kRowHeight},
    {"lblName", 0, 200, 1260, 2300, 300, PlainText},
    {"cmbClock", -1, 2500, 1200, 2700, kRowHeight},
    {"lblName", 3, 200, 1820, 2300, 300, PlainText},
    {"txtValue", 0, 2500, 1760, 900, kBoxHeight, NumberBox},
    {"lblName", 5, 3700, 1820, 1300, 300, PlainText},
    {"txtValue", 1, 5000, 1760, 900, kBoxHeight, NumberBox},
    {"swfClock", -1, 5400, 150, 1350, 1350},
    {"lblMessage", -1, 200, 2400, 6400, 600, PlainText},
    {"lblChuy", -1, 200, 3200, 6400, 900, RefusalText},
};

}  // namespace

ClockPanel::ClockPanel(ui::Form& dialog)
    : BoxPanel(dialog, "picShowClock"),
      lblName(&Pic, "lblName"),
      Cmbisclock(&Pic, "Cmbisclock"),
      CmbLevel(&Pic, "CmbLevel"),
      cmbClock(&Pic, "cmbClock"),
      txtValue(&Pic, "txtValue"),
      swfClock(&Pic, "swfClock"),
      lblMessage(&Pic, "lblMessage"),
      lblChuy(&Pic, "lblChuy") {
  // The labels use the indexes 0, 1, 2, 3 and 5. They and the two boxes are added before
  // ApplyLayout, whose rows refer to them by index.
  lblName.Add(1).SetCaption("Chọn loại bài:");
  AddNumbered(Cmbisclock, {"Xem đồng hồ", "Toán đố với thời gian"});
  lblName.Add(2).SetCaption("Chọn loại câu hỏi");
  CmbLevel.SetFontSize(11);
  CmbLevel.SetStyle(2);
  lblName.Add(0).SetCaption("Chọn kiểu đồng hồ:");
  cmbClock.SetFontSize(11);
  cmbClock.SetStyle(2);
  lblName.Add(3).SetCaption("Nhập giờ:");
  txtValue.Add(0).SetMaxLength(2);
  lblName.Add(5).SetCaption("Nhập phút:");
  txtValue.Add(1).SetMaxLength(2);
  ApplyLayout(dialog, kClockPanelLayout);
  lblMessage.SetWordWrap(true);
  lblMessage.SetForeColor(0x800000);
  // A typed decimal mark stays for the check to refuse, never dropped so that 2,5 reads 25.
  for (int i : {0, 1}) NumberFilter(txtValue[i], ",.");

  Cmbisclock.Click = [this](int) { ChooseQuestionKind(ChosenNumber(Cmbisclock)); };
  cmbClock.Click = [this](int) {
    // Position 1, the flower clock, loads clock2.swf.
    swfClock.SetMovie(CommonPath("Flash\\clock\\clock" + std::to_string(cmbClock.ListIndex() + 1) + ".swf"));
  };
  CmbLevel.Click = [this](int) { ChooseLevel(); };
}

void ClockPanel::Load() {
  for (std::string_view style : kClockStyles) cmbClock.AddItem(style);
  cmbClock.SetListIndex(1);
  // Level 1 asks for whole hours, so the hidden minute box holds 0.
  txtValue[1].SetText("0");
  txtValue[1].SetVisible(false);
  lblName[5].SetVisible(false);
  // Set before the level list gets its choice, because that list's handler, ChooseLevel, reads it.
  questionKind_ = 1;
  lblName[2].SetCaption("Chọn loại câu hỏi");
  FillLevels(CmbLevel);
  // ChooseLevel makes this label visible, so it is hidden after the levels are filled.
  lblMessage.SetVisible(false);
  lblChuy.SetVisible(false);
}

void ClockPanel::Activate() { txtValue[0].SetFocus(); }

void ClockPanel::ChooseQuestionKind(int kind) {
  // Any other number, such as one from a list with nothing chosen, leaves the panel as it is.
  if (kind != 1 && kind != 2) return;
  questionKind_ = kind;
  if (kind == 1) {
    lblName[2].SetCaption("Chọn loại câu hỏi");
    cmbClock.SetVisible(true);
    lblMessage.SetVisible(false);
  } else {
    // Story questions do not offer the digital clock. ListCount is read again on each pass, so the
    // loop stays inside the list after a removal.
    for (int i = 0; i < cmbClock.ListCount(); ++i)
      if (cmbClock.List(i) == kDigitalClock) cmbClock.RemoveItem(i);
    lblName[2].SetCaption("Chọn mức độ câu hỏi");
    txtValue[0].SetText("");
    txtValue[1].SetText("");
    txtValue[1].SetVisible(true);
    lblName[5].SetVisible(true);
    swfClock.SetMovie(CommonPath("Flash\\clock\\clock1.swf"));
  }
  // A style that left the list leaves the flower clock chosen.
  if (cmbClock.ListIndex() < 0) cmbClock.SetListIndex(1);
  // Emptied first because FillLevels appends; otherwise the five levels would be listed twice.
  // questionKind_ is already new, so the hints that follow fit the chosen kind.
  CmbLevel.Clear();
  FillLevels(CmbLevel);
}

void ClockPanel::ChooseLevel() {
  const int level = CmbLevel.ListIndex() + 1;
  // An emptied list has position -1, which gives level 0 and would index before the start of the
  // hints.
  if (level < 1) return;
  const auto& hints = questionKind_ == 2 ? kStoryHints : kReadingHints;
  lblMessage.SetCaption(hints[static_cast<size_t>(level - 1)]);
  lblMessage.SetVisible(true);
  // The same limit as in CheckClockData, which reads the minute from level 3 on.
  const bool minutes = level >= 3;
  // A box being shown starts blank so that a minute has to be typed; a hidden one gets 0. Either
  // way an earlier minute is lost on a change of level.
  txtValue[1].SetText(minutes ? "" : "0");
  txtValue[1].SetVisible(minutes);
  lblName[5].SetVisible(minutes);
  // The style changes below are for reading questions; a story question has had its digital clock
  // removed in ChooseQuestionKind.
  if (questionKind_ != 1) return;
  int digital = -1;
  for (int i = 0; i < cmbClock.ListCount(); ++i)
    if (cmbClock.List(i) == kDigitalClock) digital = i;
  // Added again behind the other four, the digital clock returns to position 4 and so to style
  // number 5. The search above prevents a second copy.
  if (level <= 3 && digital < 0) cmbClock.AddItem(kDigitalClock);
  if (level >= 4 && digital >= 0) {
    cmbClock.RemoveItem(digital);
    // If the removed style was the chosen one, nothing is selected any more and Check would pass
    // style 0, so the flower clock takes its place.
    if (cmbClock.ListIndex() < 0) cmbClock.SetListIndex(1);
  }
}

bool ClockPanel::Check(ProblemRecord& record, std::string& message) {
  // The values fill ClockEntry in the order of its members. Kind, level and style are all int, so
  // swapping two of them would still compile.
  return CheckClockData({questionKind_, CmbLevel.ListIndex() + 1, cmbClock.ListIndex() + 1, txtValue[0].Text(),
                         txtValue[1].Text()},
                        record, message);
}

void ClockPanel::ShowRefusal(const std::string& message) {
  // The checks return the bare reason; the prefix is added here for this label.
  lblChuy.SetCaption("Lỗi: " + message);
  lblChuy.SetVisible(true);
}

}  // namespace ard::teacher
