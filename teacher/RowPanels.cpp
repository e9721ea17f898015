/*
 * Builds and drives two panels on which a teacher enters or generates a row of 2 to 6 numbers,
 * then writes the accepted row into a problem record. Button and list handlers change the controls
 * and a few cached members. Entry() copies the texts into a plain struct, the free check functions
 * judge that struct, and Check() fills the record once they pass. Both panels share the range rule
 * and the whole-average rule kept in the helpers at the top. Load() must run before a panel is
 * used, since it picks the count that decides which number boxes show.
 */
#include "teacher/RowPanels.h"

#include <algorithm>

#include "platform/ui/Form.h"
#include "problems/draw/Random.h"
#include "shell/services/RandomData.h"
#include "state/TeacherData.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"
#include "teacher/frmInputData2.h"

namespace ard::teacher {

using namespace controls;

namespace {

void Place(ui::PictureBox& p) { Panel(p, kData2PanelLeft, kData2PanelTop, kData2PanelWidth, kData2PanelHeight); }

// The range of a generated row: both bounds typed and whole numbers that fit their boxes, the
// larger above the smaller by at least 7.
std::string RangeRefusal(const std::string& min, const std::string& max, int64_t minMost, bool maxAboveMin,
                         const char* tooClose) {
  // The first failure wins, so the later steps can count on two filled boxes that hold whole
  // numbers.
  if (min.empty() || max.empty()) return "Bạn hãy nhập giá trị Min và Max";
  if (std::string message;
      !ReadNamedBoxes({{min, "Giá trị Min", minMost}, {max, "Giá trị Max", 9999}}, BoxKind::Whole, message))
    return message;
  const int64_t lo = LeadingDigits(min), hi = LeadingDigits(max);
  // Equal bounds get this message only when maxAboveMin is set. Otherwise 20 and 20 pass here and
  // are refused by the next line with the tooClose text.
  if (maxAboveMin ? hi <= lo : hi < lo) return "Giá trị Max phải lớn hơn Min";
  // A difference of exactly 7 passes: 10 and 17 are accepted, 10 and 16 are not. Such a range
  // holds eight whole numbers, more than the six different ones the longest row needs.
  if (hi - lo < 7) return tooClose;
  return {};
}

// The typed numbers of a row, each a whole number of at most 4 digits; an empty box is the
// check's own concern.
bool RowRead(const RowTexts& numbers, int count, std::string& message) {
  // The bound of 6 is the size of RowTexts, so a larger count can't index past the array. Boxes
  // are read one at a time so that the message names the first wrong one, counted from 1 as the
  // teacher sees them.
  for (int i = 0; i < count && i < 6; ++i)
    if (!ReadNamedBoxes({{numbers[static_cast<size_t>(i)], "Số thứ " + std::to_string(i + 1), 9999}}, BoxKind::Whole,
                        message))
      return false;
  return true;
}

// Expects texts that RowRead has passed, because it adds the leading digits of a box and reports
// nothing about the rest.
int64_t RowSum(const RowTexts& numbers, int count) {
  int64_t sum = 0;
  for (int i = 0; i < count && i < 6; ++i) sum += LeadingDigits(numbers[static_cast<size_t>(i)]);
  return sum;
}

// A typed row whose average is a whole number (an empty box counts 0, an all-empty row fails).
bool HasWholeAverage(const RowTexts& numbers, int count, std::string& message) {
  if (!RowRead(numbers, count, message)) return false;
  const int64_t sum = RowSum(numbers, count);
  // The test is on the sum, so a row of typed zeros is refused like an empty one.
  if (sum == 0) {
    message = "Bạn chưa nhập đủ dữ liệu! ";
    return false;
  }
  // For three numbers, 4, 5 and 9 add up to 18 and pass with average 6, while 4, 5 and 8 add up to
  // 17 and are refused. The count must not be 0 here; the panels take it from a list that starts
  // at 2.
  if (sum % count != 0) {
    message = "Giá trị trung bình phải là giá trị nguyên! ";
    return false;
  }
  return true;
}

// The count list of both panels: "  2" to "  6".
void CountList(ui::ComboBox& c, int left, int top) {
  NumberedList(c, left, top, 1200, {{"  2", 2}, {"  3", 3}, {"  4", 4}, {"  5", 5}, {"  6", 6}});
}

// Gives the number attached to the chosen entry, not its position: the first entry of the count
// list gives 2. With nothing chosen the index is negative and the fallback is returned.
int ListNumber(const ui::ComboBox& c, int fallback) {
  return c.ListIndex() < 0 ? fallback : c.ItemData(c.ListIndex());
}

// The range row of both panels.
void RangeRow(ui::ControlArray<ui::Label>& labels, int first, ui::ControlArray<ui::TextBox>& boxes, int top,
              int minLength) {
  // Takes three label indexes from `first` on and text boxes 0 and 1. Entry() relies on box 0
  // being Min and box 1 being Max.
  PlainLabel(labels.Add(first), 200, top + 60, 2000, "Phạm vi sinh số:");
  PlainLabel(labels.Add(first + 1), 2300, top + 60, 1400, "Giá trị Min");
  Box(boxes.Add(0), 3700, top, 900, minLength);
  PlainLabel(labels.Add(first + 2), 4900, top + 60, 1400, "Giá trị Max");
  Box(boxes.Add(1), 6300, top, 1000, 4);
}

}  // namespace

// --- average -----------------------------------------------------------------------------------

bool CheckAverageData(const AverageEntry& e, std::string& message) {
  // The limit 999 matches the three characters the Min box of this panel accepts, so a change to
  // one needs the other. The same pairing holds for 99 and two characters on the statistics panel.
  message = RangeRefusal(e.min, e.max, 999, true, "Max phải lớn hơn Min ít nhất 7 đơn vị");
  if (!message.empty()) return false;
  // Without direct entry the number boxes are not looked at, which lets Generate() use this same
  // check while they are still empty.
  if (!e.direct) return true;
  return HasWholeAverage(e.numbers, e.count, message);
}

namespace {

// The average panel: where its label, check box, button, six boxes and refusal label stand.
constexpr LayoutRow kAveragePanelLayout[] = {
    {"lblCaption", 0, 200, 260, 4000, kLabelHeight, PlainText},
    {"Check4", -1, 200, 1260, 3000, kRowHeight},
    {"cmdAutoTBC", -1, 5300, 1220, 2400, 450},
    {"txtInpTBC", 0, 200, 1850, 1150, kBoxHeight, NumberBox},
    {"txtInpTBC", 1, 1500, 1850, 1150, kBoxHeight, NumberBox},
    {"txtInpTBC", 2, 2800, 1850, 1150, kBoxHeight, NumberBox},
    {"txtInpTBC", 3, 4100, 1850, 1150, kBoxHeight, NumberBox},
    {"txtInpTBC", 4, 5400, 1850, 1150, kBoxHeight, NumberBox},
    {"txtInpTBC", 5, 6700, 1850, 1150, kBoxHeight, NumberBox},
    {"lblErrTBC", -1, 200, 2500, 7600, 700, RefusalText},
};

}  // namespace

// PicTBcong is the parent handed to the other controls, so it has to be declared and built before
// them. The click handlers capture `this`, so the panel must stay at the same address for as long
// as they can fire.
AveragePanel::AveragePanel(ui::Form& dialog)
    : PicTBcong(&dialog, "PicTBcong"),
      lblCaption(&PicTBcong, "lblCaption"),
      CmbTBC(&PicTBcong, "CmbTBC"),
      txtInpMinMax(&PicTBcong, "txtInpMinMax"),
      Check4(&PicTBcong, "Check4"),
      cmdAutoTBC(&PicTBcong, "cmdAutoTBC"),
      txtInpTBC(&PicTBcong, "txtInpTBC"),
      lblErrTBC(&PicTBcong, "lblErrTBC") {
  Place(PicTBcong);
  lblCaption.Add(0).SetCaption("Số lượng số cần tính trung bình:");
  CountList(CmbTBC, 4300, 200);
  RangeRow(lblCaption, 1, txtInpMinMax, 700, 3);
  Check4.SetCaption("Nhập trực tiếp");
  Check4.SetFontSize(11);
  cmdAutoTBC.SetCaption("Tự động sinh");
  cmdAutoTBC.SetFontSize(11);
  for (int i = 0; i < 6; ++i) txtInpTBC.Add(i).SetMaxLength(4);
  // The layout rows name controls by name and index, so the boxes are added first. The count list
  // and the range row are absent from the table because CountList and RangeRow have already placed
  // them.
  ApplyLayout(dialog, kAveragePanelLayout);
  // A decimal mark stays in the box for the check to refuse, never dropped so that "2,5" reads 25.
  for (ui::TextBox& b : txtInpMinMax) NumberFilter(b, ",.");
  for (ui::TextBox& b : txtInpTBC) NumberFilter(b, ",.");

  CmbTBC.Click = [this](int) { ChooseCount(); };
  // The generate button shows only while direct entry is off.
  Check4.Click = [this](int) { cmdAutoTBC.SetVisible(Check4.Value() == 0); };
  cmdAutoTBC.Click = [this](int) { Generate(); };
}

void AveragePanel::Load() {
  PicTBcong.SetVisible(true);
  CmbTBC.SetListIndex(0);
  ChooseCount();
  for (ui::TextBox& b : txtInpMinMax) b.SetText("");
  lblErrTBC.SetVisible(false);
  min_ = max_ = 0;
}

// A new count empties all six boxes, hidden ones included, so no number from a longer row stays
// behind.
void AveragePanel::ChooseCount() {
  count_ = ListNumber(CmbTBC, 2);
  for (int i = 0; i < 6; ++i) {
    txtInpTBC[i].SetVisible(i < count_);
    txtInpTBC[i].SetText("");
  }
}

AverageEntry AveragePanel::Entry() const {
  // The values follow the member order of AverageEntry; reordering that struct would swap them
  // silently where the types agree, as with min and max.
  AverageEntry e{count_, txtInpMinMax[0].Text(), txtInpMinMax[1].Text(), Check4.Value() == 1, {}};
  for (int i = 0; i < 6; ++i) e.numbers[static_cast<size_t>(i)] = txtInpTBC[i].Text();
  return e;
}

void AveragePanel::Generate() {
  std::string message;
  if (!CheckAverageData(Entry(), message)) {
    ShowRefusal(message);
    return;
  }
  min_ = static_cast<int32_t>(LeadingDigits(txtInpMinMax[0].Text()));
  max_ = static_cast<int32_t>(LeadingDigits(txtInpMinMax[1].Text()));
  // The larger bound goes first. When no row comes back, the boxes keep what they had and no
  // message is shown.
  const std::optional<std::vector<int32_t>> row = RandomWithAverage(max_, min_, count_);
  if (!row) return;
  // The drawn row is read from slot 1, so box 0 takes element 1 and box 5 element 6.
  for (int i = 0; i < count_; ++i) txtInpTBC[i].SetText(std::to_string((*row)[static_cast<size_t>(i + 1)]));
  lblErrTBC.SetVisible(false);
}

bool AveragePanel::Check(ProblemRecord& record, std::string& message) {
  if (!CheckAverageData(Entry(), message)) return false;
  record.RealValue2 = min_;
  record.RealValue3 = max_;
  record.ProblemSize = static_cast<int16_t>(count_);
  // The list is one longer than the row because the numbers start at slot 1. Three numbers 4, 5, 9
  // are stored as 0, 4, 5, 9.
  record.ValueList.assign(static_cast<size_t>(count_) + 1, 0);
  for (int i = 0; i < count_; ++i)
    record.ValueList[static_cast<size_t>(i + 1)] = static_cast<double>(LeadingDigits(txtInpTBC[i].Text()));
  return true;
}

void AveragePanel::ShowRefusal(const std::string& message) {
  lblErrTBC.SetCaption(message);
  lblErrTBC.SetVisible(true);
}

// --- statistics --------------------------------------------------------------------------------

std::string StatisticsRangeRefusal(const std::string& min, const std::string& max) {
  return RangeRefusal(min, max, 99, false, "Hiệu giữa Max và Min phải lớn hơn 7");
}

// Judges the range first, then the typed numbers by question: the average (kind 8) needs a sum
// that divides evenly by the count, while the other kinds need each counted box filled.
bool CheckStatisticsData(const StatisticsEntry& e, std::string& message) {
  message = RangeRefusal(e.min, e.max, 99, false, "Max phải lớn hơn Min ít nhất 7 đơn vị");
  if (!message.empty()) return false;
  // Only the average question has this tighter limit: a Max of 1000 passes and 1001 does not,
  // whereas other kinds go up to 9999.
  if (e.kind == 8 && LeadingDigits(e.max) > 1000) {
    message = "Giá trị Max bạn đặt quá lớn!";
    return false;
  }
  if (!e.direct) return true;
  if (e.kind != 8) {
    for (int i = 0; i < e.count && i < 6; ++i)
      if (e.numbers[static_cast<size_t>(i)].empty()) {
        message = "Bạn chưa nhập đủ dữ liệu! ";
        return false;
      }
    return RowRead(e.numbers, e.count, message);
  }
  // An empty box is not refused here but counts as 0, so 4, empty and 8 give 12 and the average 4.
  return HasWholeAverage(e.numbers, e.count, message);
}

namespace {

// The statistics panel: where its label, two frames, four options, list, check box, button, six boxes and
// refusal label stand.
constexpr LayoutRow kStatisticsPanelLayout[] = {
    {"lblCaption", 0, 200, 260, 3500, kLabelHeight, PlainText},
    {"fraMucDo", -1, 200, 1200, 3200, 1250},
    {"optTypeTK", 0, 150, 360, 2800, kRowHeight, DialogFont},
    {"optTypeTK", 1, 150, 760, 2800, kRowHeight, DialogFont},
    {"fraCauHoi", -1, 3600, 1200, 4300, 1250},
    {"optTypeCH", 0, 150, 360, 1500, kRowHeight, DialogFont},
    {"optTypeCH", 1, 1750, 360, 2450, kRowHeight, DialogFont},
    {"cmbCHTK", -1, 150, 760, 4000, kRowHeight, DropList},
    {"Check5", -1, 200, 2620, 3000, kRowHeight},
    {"CmdAutoTK", -1, 5300, 2580, 2400, 450},
    {"txtInpTK", 0, 200, 3200, 1150, kBoxHeight, NumberBox},
    {"txtInpTK", 1, 1500, 3200, 1150, kBoxHeight, NumberBox},
    {"txtInpTK", 2, 2800, 3200, 1150, kBoxHeight, NumberBox},
    {"txtInpTK", 3, 4100, 3200, 1150, kBoxHeight, NumberBox},
    {"txtInpTK", 4, 5400, 3200, 1150, kBoxHeight, NumberBox},
    {"txtInpTK", 5, 6700, 3200, 1150, kBoxHeight, NumberBox},
    {"lblErrTK", -1, 200, 3800, 7600, 700, RefusalText},
};

}  // namespace

// The two frames are parents of the options and of the question list, so they must be declared
// ahead of those controls, just as PicTK must come before everything else.
StatisticsPanel::StatisticsPanel(ui::Form& dialog)
    : PicTK(&dialog, "PicTK"),
      lblCaption(&PicTK, "lblCaption"),
      cmbThongke(&PicTK, "cmbThongke"),
      txtInpMinMaxTK(&PicTK, "txtInpMinMaxTK"),
      fraMucDo(&PicTK, "fraMucDo"),
      optTypeTK(&fraMucDo, "optTypeTK"),
      fraCauHoi(&PicTK, "fraCauHoi"),
      optTypeCH(&fraCauHoi, "optTypeCH"),
      cmbCHTK(&fraCauHoi, "cmbCHTK"),
      Check5(&PicTK, "Check5"),
      CmdAutoTK(&PicTK, "CmdAutoTK"),
      txtInpTK(&PicTK, "txtInpTK"),
      lblErrTK(&PicTK, "lblErrTK") {
  Place(PicTK);
  lblCaption.Add(0).SetCaption("Số phần tử dãy dữ liệu:");
  CountList(cmbThongke, 3800, 200);
  RangeRow(lblCaption, 1, txtInpMinMaxTK, 700, 2);
  fraMucDo.SetCaption("Mức độ");
  fraMucDo.SetFontSize(11);
  optTypeTK.Add(0).SetCaption("Đơn giản");
  optTypeTK.Add(1).SetCaption("Nâng cao");
  fraCauHoi.SetCaption("Kiểu câu hỏi");
  fraCauHoi.SetFontSize(11);
  optTypeCH.Add(0).SetCaption("Tự động");
  optTypeCH.Add(1).SetCaption("Chọn mẫu câu hỏi:");
  AddEntries(cmbCHTK, {{"Tìm số hạng của dãy", 1}, {"Tìm số thứ tự của dãy", 2}, {"Đếm số lượng dãy số", 3},
                       {"Tính tổng các số trong dãy", 4}, {"Sắp xếp theo thứ tự tăng dần", 5},
                       {"Sắp xếp theo thứ tự giảm dần", 6}, {"So sánh hai số hạng", 7},
                       {"Tính giá trị trung bình", 8}});
  Check5.SetCaption("Nhập trực tiếp");
  Check5.SetFontSize(11);
  CmdAutoTK.SetCaption("Tự động sinh");
  CmdAutoTK.SetFontSize(11);
  for (int i = 0; i < 6; ++i) txtInpTK.Add(i).SetMaxLength(4);
  ApplyLayout(dialog, kStatisticsPanelLayout);
  for (ui::TextBox& b : txtInpMinMaxTK) NumberFilter(b, ":,.");
  for (ui::TextBox& b : txtInpTK) NumberFilter(b, ":,.");
  lblErrTK.SetCaption("Chọn phép toán:");

  cmbThongke.Click = [this](int) { ChooseCount(); };
  cmbCHTK.Click = [this](int) { ChooseQuestion(); };
  // The index is tested against its button's value, so a click on a button that is not switched on
  // leaves the level alone. Index 0 is level 1, index 1 is level 2.
  optTypeTK.On(&ui::OptionButton::Click, [this](int i) {
    if (optTypeTK[i].Value()) level_ = i + 1;
  });
  optTypeCH.On(&ui::OptionButton::Click, [this](int i) {
    if (optTypeCH[i].Value()) ChooseQuestionWay(i == 0);
  });
  Check5.Click = [this](int) {
    const bool direct = Check5.Value() == 1;
    // The same visibility rule stands in ChooseCount(); the two must agree. Switching only hides
    // the boxes and keeps their texts.
    for (int i = 0; i < 6; ++i) txtInpTK[i].SetVisible(direct && i < count_);
    gTeacherData.DirectEntry = direct;
  };
  CmdAutoTK.Click = [this](int) { Generate(); };
}

void StatisticsPanel::Load() {
  PicTK.SetVisible(true);
  gTeacherData.DirectEntry = true;
  for (ui::TextBox& b : txtInpTK) {
    b.SetText("");
    b.SetVisible(false);
  }
  // Ticked before ChooseCount() runs, because that method reads the check box to decide whether to
  // show the first boxes.
  Check5.SetValue(1);
  cmbThongke.SetListIndex(0);
  ChooseCount();
  cmbCHTK.SetListIndex(0);
  for (ui::TextBox& b : txtInpMinMaxTK) b.SetText("");
  optTypeTK[0].SetValue(true);
  // Set before ChooseQuestionWay(true), which draws a question from the current level; a level
  // left over from earlier use would draw from the wrong half.
  level_ = 1;
  optTypeCH[0].SetValue(true);
  ChooseQuestionWay(true);
  lblErrTK.SetVisible(false);
}

void StatisticsPanel::ChooseCount() {
  count_ = ListNumber(cmbThongke, 2);
  const bool direct = Check5.Value() == 1;
  for (int i = 0; i < 6; ++i) {
    txtInpTK[i].SetVisible(direct && i < count_);
    txtInpTK[i].SetText("");
  }
}

// Keeps three things in step with the chosen question: kinds 1 to 4 belong to the first level and
// 5 to 8 to the second, so kind 7 switches on option 1 and gives level 2. The Max box takes three
// characters for the average and four otherwise.
void StatisticsPanel::ChooseQuestion() {
  kind_ = ListNumber(cmbCHTK, 1);
  optTypeTK[kind_ <= 4 ? 0 : 1].SetValue(true);
  level_ = kind_ <= 4 ? 1 : 2;
  txtInpMinMaxTK[1].SetMaxLength(kind_ == 8 ? 3 : 4);
}

// `drawn` means the program picks the question: the list is then disabled and a kind is drawn at
// once.
void StatisticsPanel::ChooseQuestionWay(bool drawn) {
  drawn_ = drawn;
  cmbCHTK.SetEnabled(!drawn);
  if (drawn) DrawKind();
}

// Level 1 draws among kinds 1 to 4, the other level among 5 to 8. The Max box length is set here
// too, since this path does not pass through ChooseQuestion().
void StatisticsPanel::DrawKind() {
  kind_ = static_cast<int>(level_ == 1 ? RandomNumber(1, 4) : RandomNumber(5, 8));
  txtInpMinMaxTK[1].SetMaxLength(kind_ == 8 ? 3 : 4);
}

StatisticsEntry StatisticsPanel::Entry() const {
  StatisticsEntry e{count_, kind_, txtInpMinMaxTK[0].Text(), txtInpMinMaxTK[1].Text(), Check5.Value() == 1, {}};
  for (int i = 0; i < 6; ++i) e.numbers[static_cast<size_t>(i)] = txtInpTK[i].Text();
  return e;
}

void StatisticsPanel::Generate() {
  lblErrTK.SetVisible(false);
  // Only the range is checked. The full check would refuse empty number boxes when direct entry is
  // on, and those are the boxes about to be filled.
  const std::string refusal = StatisticsRangeRefusal(txtInpMinMaxTK[0].Text(), txtInpMinMaxTK[1].Text());
  if (!refusal.empty()) {
    ShowRefusal(refusal);
    return;
  }
  const int32_t lo = static_cast<int32_t>(LeadingDigits(txtInpMinMaxTK[0].Text()));
  const int32_t hi = static_cast<int32_t>(LeadingDigits(txtInpMinMaxTK[1].Text()));
  // The two draws index their rows differently: the average row is read from slot 1, the row of
  // different numbers from slot 0. If either gives nothing, the boxes stay as they are.
  if (kind_ == 8) {
    if (const std::optional<std::vector<int32_t>> row = RandomWithAverage(hi, lo, count_))
      for (int i = 0; i < count_; ++i) txtInpTK[i].SetText(std::to_string((*row)[static_cast<size_t>(i + 1)]));
  } else if (const std::optional<std::vector<int32_t>> row = PickDistinct(hi, lo, count_, true)) {
    for (int i = 0; i < count_; ++i) txtInpTK[i].SetText(std::to_string((*row)[static_cast<size_t>(i)]));
  }
}

bool StatisticsPanel::Check(ProblemRecord& record, std::string& message) {
  if (!CheckStatisticsData(Entry(), message)) return false;
  record.RealValue2 = static_cast<double>(LeadingDigits(txtInpMinMaxTK[0].Text()));
  record.RealValue3 = static_cast<double>(LeadingDigits(txtInpMinMaxTK[1].Text()));
  record.Operation = static_cast<int16_t>(count_);
  if (drawn_) DrawKind();
  record.ProblemSize = static_cast<int16_t>(kind_);
  // Worked out from the kind rather than copied from level_, so the stored level matches the
  // stored question.
  record.UnitLevel = static_cast<int16_t>(kind_ <= 4 ? 1 : 2);
  // Without direct entry the record's ValueList is left untouched.
  if (Check5.Value() == 1) {
    record.ValueList.assign(static_cast<size_t>(count_) + 1, 0);
    // The list has count_ + 1 slots in both cases. For 4 and 6, the average question stores 0, 4,
    // 6 and the other kinds store 4, 6, 0.
    const size_t from = kind_ == 8 ? 1 : 0;
    for (int i = 0; i < count_; ++i)
      record.ValueList[from + static_cast<size_t>(i)] = static_cast<double>(LeadingDigits(txtInpTK[i].Text()));
  }
  return true;
}

void StatisticsPanel::ShowRefusal(const std::string& message) {
  lblErrTK.SetCaption(message);
  lblErrTK.SetVisible(true);
}

}  // namespace ard::teacher
