/*
 * Runs the panels where the teacher sets up ruler, circle, midpoint, compass and litre exercises.
 * Load picks first entries, and the Click handlers of those picks fill the dependent lists and
 * store the choices. The ruler and segment panels keep their choices in members until Check copies
 * them to the record, while the radius, midpoint and compass panels write to the shared gProblem
 * at each pick. The litre panel does both and also validates a typed number. Since lists depend on
 * one another, the order in which they are filled and picked matters.
 */
#include "teacher/MeasurePanels.h"

#include <algorithm>

#include "platform/text/Numbers.h"
#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "state/ProblemRecord.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"

namespace ard::teacher {

using namespace controls;

namespace {

constexpr uint32_t kWindowText = 0x80000008u;
constexpr int kListLeft = 3600, kListWidth = 1300;

// A list emptied and filled with the texts, numbered 1, 2, ... in their order.
void Fill(ui::ComboBox& c, const std::vector<std::string>& texts) {
  c.Clear();
  int value = 1;
  for (const std::string& t : texts) {
    c.AddItem(t);
    // The value follows the order, not the text: a list of 10, 20, 30 carries 1, 2, 3. NewIndex
    // points at the entry just added.
    c.SetItemData(c.NewIndex(), value++);
  }
}

void Drop(ui::ComboBox& c, int left, int top, int width) {
  c.Move(left, top, width, kRowHeight);
  c.SetFontSize(11);
  c.SetStyle(2);
}

// A list without a pick reports a negative index, which is read here as the first entry.
int Position(const ui::ComboBox& c) { return std::max(0, c.ListIndex()); }

// Both ends are included, so 10 to 30 by 10 gives "10", "20", "30". The step must be positive for
// the loop to end.
std::vector<std::string> Numbers(int from, int to, int step = 1) {
  std::vector<std::string> out;
  for (int v = from; v <= to; v += step) out.push_back(std::to_string(v));
  return out;
}

// A unit list ("cm", "dm", "mm") picked: its text goes to the record at once, and the size list
// is refilled for it with its first entry picked.
void PickUnit(const ui::ComboBox& units, ui::ComboBox& sizes, const std::vector<std::string>& cm,
              const std::vector<std::string>& dm, const std::vector<std::string>& mm) {
  const std::string unit = units.Text();
  gProblem.UnitText = unit;
  // A text that is neither dm nor mm falls back to the centimetre sizes.
  Fill(sizes, unit == "dm" ? dm : unit == "mm" ? mm : cm);
  // Picked after the refill, so the handler of the size list sees the new entries and the stored
  // option goes back to the first size.
  sizes.SetListIndex(0);
}

// The codes follow the order of the ruler's unit list: 1 dm, 2 cm, 3 mm. Another code reads as cm.
const char* UnitName(int unit) { return unit == 1 ? "dm" : unit == 3 ? "mm" : "cm"; }

}  // namespace

// --- the lists ---------------------------------------------------------------------------------

std::vector<std::pair<std::string, int>> RulerRowEntries(int unit, int kind, int row) {
  // Gives the text and the stored code for each entry of one segment row. The code is what the
  // record receives, and it differs from the length shown.
  std::vector<std::pair<std::string, int>> out;
  // A row outside 0 to 3 is moved to the nearest valid one, since it indexes the tables of counts
  // below.
  const size_t r = static_cast<size_t>(std::clamp(row, 0, 3));
  if (unit == 1) {
    // Decimetres: 1, 2, 3 stand for the codes 1, 3, 5.
    constexpr std::array<int, 4> kOne = {3, 2, 3, 2};
    // Kind 2 offers three lengths in every row, while the other kind takes its count from the
    // table.
    const int n = kind == 2 ? 3 : kOne[r];
    for (int i = 0; i < n; ++i) out.emplace_back(std::to_string(i + 1), 2 * i + 1);
    return out;
  }
  constexpr std::array<int, 4> kOne = {5, 3, 4, 4}, kTwo = {4, 5, 4, 4};
  // How many lengths a row offers depends on both kind and row: row 0 has five in the first table
  // and four in the second.
  const int n = (kind == 2 ? kTwo : kOne)[r];
  const int scale = unit == 3 ? 10 : 1;
  // Lengths start at 2 and codes at 1. In row 0 of kind 1 centimetres run from 2 to 6 with codes 1
  // to 5, and millimetres show 20 to 60 with those same codes.
  for (int i = 0; i < n; ++i) out.emplace_back(std::to_string((i + 2) * scale), i + 1);
  return out;
}

// Must stay in step with RulerDrawLength, which works out the length from the list position and
// does not read the text.
std::vector<std::string> RulerDrawLengths(int unit) {
  if (unit == 1) return Numbers(1, 5);
  if (unit == 3) return Numbers(10, 100, 10);
  return Numbers(1, 10);
}

// Position 3 is 40 in millimetres and 4 in the other units, matching the lists above.
int RulerDrawLength(int unit, int position) { return unit == 3 ? 10 * position + 10 : position + 1; }

namespace {

// The litres typed, read whole ("05" reads 5); false for a text that is no whole number or is
// longer than the box.
bool ReadLitres(const std::string& typed, int64_t& litres) {
  // The reader's own refusal text is dropped because LitreRefusal words its own. On failure litres
  // keeps the value it had.
  BoxNumber n;
  std::string unread;
  if (!ReadBoxNumber(typed, "Số lít", BoxKind::Whole, 99999, n, unread)) return false;
  litres = n.digits;
  return true;
}

}  // namespace

// Returns an empty text for an accepted number and otherwise the refusal to show. Whole numbers
// from 10 to 50 pass, both ends included.
std::string LitreRefusal(const std::string& typed) {
  if (typed.empty()) return "Bạn chưa nhập đủ dữ liệu!";
  std::string message;
  const bool digits = IsDigitsOnly(typed);
  if (!digits) message = "Số lít phải là một số nguyên!";
  // The range is judged on the number the box holds ("05" is 5, and that is what is told); a text
  // that is no number ("2,5,5", "4a") has no value to judge and stays refused as no whole number.
  int64_t litres = 0;
  const bool read = ReadLitres(typed, litres);
  // A readable number is judged by its value, so "7" gets the range message. Digits that cannot be
  // read, being too long, get it too, while "4a" keeps the whole-number message.
  if (read ? litres > 50 || litres < 10 : digits) message = "Số lít phải >= 10 và <=50!";
  return message;
}

// The order dm, cm, mm has to match the codes that UnitName and the length lists test for.
RulerUnit::RulerUnit(ui::PictureBox& pic, int top) : Lbldonvido(&pic, "Lbldonvido"), CboDonVi(&pic, "CboDonVi") {
  PlainLabel(Lbldonvido, 120, top + 60, 3300, "Chọn đơn vị đo:");
  List(CboDonVi, kListLeft, top, kListWidth, {"dm", "cm", "mm"});
}

// Without a pick the unit counts as 1, decimetres, which is also the first entry of the list.
int RulerUnit::Unit() const { return CboDonVi.ListIndex() < 0 ? 1 : CboDonVi.ItemData(CboDonVi.ListIndex()); }
std::string RulerUnit::Text() const { return UnitName(Unit()); }

// --- measuring segments with the ruler ---------------------------------------------------------

namespace {

// The ruler measure panel: where its ten labels and five lists stand.
constexpr LayoutRow kRulerMeasurePanelLayout[] = {
    {"Label2", -1, 120, 640, 3300, kLabelHeight, PlainText},
    {"Combo1", -1, kListLeft, 580, kListWidth, kRowHeight, DropList},
    {"Label1", 1, 120, 1160, 6000, kLabelHeight, PlainText},
    {"LblDaiDT", 0, 420, 1660, 3000, kLabelHeight, PlainText},
    {"CboDaiDT", 0, kListLeft, 1600, kListWidth, kRowHeight, DropList},
    {"lbldonvi", 0, kListLeft + kListWidth + 150, 1660, 800, kLabelHeight, PlainText},
    {"LblDaiDT", 1, 420, 2140, 3000, kLabelHeight, PlainText},
    {"CboDaiDT", 1, kListLeft, 2080, kListWidth, kRowHeight, DropList},
    {"lbldonvi", 1, kListLeft + kListWidth + 150, 2140, 800, kLabelHeight, PlainText},
    {"LblDaiDT", 2, 420, 2620, 3000, kLabelHeight, PlainText},
    {"CboDaiDT", 2, kListLeft, 2560, kListWidth, kRowHeight, DropList},
    {"lbldonvi", 2, kListLeft + kListWidth + 150, 2620, 800, kLabelHeight, PlainText},
    {"LblDaiDT", 3, 420, 3100, 3000, kLabelHeight, PlainText},
    {"CboDaiDT", 3, kListLeft, 3040, kListWidth, kRowHeight, DropList},
    {"lbldonvi", 3, kListLeft + kListWidth + 150, 3100, 800, kLabelHeight, PlainText},
};

}  // namespace

// Captions are set and the indexed controls added before ApplyLayout places them; the handlers
// come last.
RulerMeasurePanel::RulerMeasurePanel(ui::Form& dialog) : BoxPanel(dialog, "PicThuoc") {
  Label2.SetCaption("Chọn số đoạn thẳng đo:");
  AddNumbered(Combo1, {"1", "2", "3", "4"});
  Label1.Add(1).SetCaption("Bạn hãy chọn độ dài đoạn thẳng:");
  for (int i = 0; i < 4; ++i) {
    LblDaiDT.Add(i).SetCaption("Đoạn thẳng " + std::to_string(i + 1) + " dài:");
    CboDaiDT.Add(i);
    lbldonvi.Add(i);
  }
  ApplyLayout(dialog, kRulerMeasurePanelLayout);
  unit.CboDonVi.Click = [this](int) { ChooseUnit(); };
  Combo1.Click = [this](int) { ChooseCount(); };
  // Stores the code attached to the entry and not the length shown. The check for a negative index
  // covers a list that has no pick.
  CboDaiDT.On(&ui::ComboBox::Click, [this](int i) {
    const int at = CboDaiDT[i].ListIndex();
    if (at >= 0) lengths_[static_cast<size_t>(i)] = static_cast<int16_t>(CboDaiDT[i].ItemData(at));
  });
}

void RulerMeasurePanel::Load() {
  // The unit comes first because it fills the four rows; ChooseCount then reads the first entry of
  // the rows it shows.
  unit.CboDonVi.SetListIndex(0);
  Combo1.SetListIndex(0);
}

// Refills all four rows for the new unit, including hidden ones, so that a later, higher count
// finds them ready.
void RulerMeasurePanel::ChooseUnit() {
  // One of two sets of lengths is drawn at random with each choice of unit. Check stores the drawn
  // kind with the codes, because the row entries depend on it.
  kind_ = static_cast<int>(RandomNumber(1, 2));
  for (int i = 0; i < 4; ++i) {
    ui::ComboBox& row = CboDaiDT[i];
    row.Clear();
    lbldonvi[i].SetCaption(unit.Text());
    for (const auto& [text, value] : RulerRowEntries(unit.Unit(), kind_, i)) {
      row.AddItem(text);
      row.SetItemData(row.NewIndex(), value);
    }
    // Picking the first entry also replaces the code left from the previous unit.
    row.SetListIndex(0);
  }
}

// Shows as many rows as segments were chosen. The shown rows go back to their first length
// whenever the count changes.
void RulerMeasurePanel::ChooseCount() {
  count_ = Position(Combo1) + 1;
  for (int i = 0; i < 4; ++i) {
    const bool shown = i < count_;
    LblDaiDT[i].SetVisible(shown);
    CboDaiDT[i].SetVisible(shown);
    lbldonvi[i].SetVisible(shown);
    // Hidden rows keep their old codes, which does no harm because Check copies just the first
    // count_ of them.
    if (!shown) continue;
    // Picking the entry already picked still takes its length.
    CboDaiDT[i].SetListIndex(0);
    lengths_[static_cast<size_t>(i)] = static_cast<int16_t>(CboDaiDT[i].ItemData(0));
  }
}

// Has no refusal, since the values come from lists. UnitLevel carries the number of segments here
// and ProblemType the drawn kind.
bool RulerMeasurePanel::Check(ProblemRecord& record, std::string&) {
  record.UnitText = unit.Text();
  record.ProblemType = static_cast<int16_t>(kind_);
  record.UnitLevel = static_cast<int16_t>(count_);
  // Entries of LengthList past the chosen count are left untouched.
  for (int i = 0; i < count_; ++i) record.LengthList[static_cast<size_t>(i)] = lengths_[static_cast<size_t>(i)];
  return true;
}

// --- drawing a segment -------------------------------------------------------------------------

namespace {

// The ruler draw panel: where its three labels and list stand.
constexpr LayoutRow kRulerDrawPanelLayout[] = {
    {"Label1", 1, 120, 700, 6000, kLabelHeight, PlainText},
    {"LblDodaiYC", -1, 420, 1220, 3000, kLabelHeight, PlainText},
    {"CboDoDaiYC", -1, kListLeft, 1160, kListWidth, kRowHeight, DropList},
    {"LblDV", -1, kListLeft + kListWidth + 150, 1220, 800, kLabelHeight, PlainText},
};

}  // namespace

// The label and list get their places from the layout; the list itself stays empty until a unit is
// picked.
RulerDrawPanel::RulerDrawPanel(ui::Form& dialog) : BoxPanel(dialog, "PicThuoc") {
  Label1.Add(1).SetCaption("Bạn hãy chọn độ dài đoạn thẳng:");
  ApplyLayout(dialog, kRulerDrawPanelLayout);
  LblDodaiYC.SetCaption("Vẽ đoạn thẳng dài: ");
  unit.CboDonVi.Click = [this](int) { ChooseUnit(); };
  // Keeps the real length in the chosen unit, for example 40 for the fourth millimetre entry,
  // unlike the measuring panel, which keeps a code.
  CboDoDaiYC.Click = [this](int) { length_ = RulerDrawLength(unit.Unit(), Position(CboDoDaiYC)); };
}

void RulerDrawPanel::Load() { unit.CboDonVi.SetListIndex(0); }

void RulerDrawPanel::ChooseUnit() {
  // The list is filled before its first entry is picked, so that the pick sets length_ for the new
  // unit.
  Fill(CboDoDaiYC, RulerDrawLengths(unit.Unit()));
  LblDV.SetCaption(unit.Text());
  CboDoDaiYC.SetListIndex(0);
}

bool RulerDrawPanel::Check(ProblemRecord& record, std::string&) {
  record.UnitText = unit.Text();
  // ProblemType carries the length to draw, to be read together with UnitText.
  record.ProblemType = static_cast<int16_t>(length_);
  return true;
}

// --- the six lengths of a figure ---------------------------------------------------------------

namespace {

// The segment lengths panel: where its label stands.
constexpr LayoutRow kSegmentLengthsPanelLayout[] = {
    {"Label1", 0, 120, 120, 6000, kLabelHeight, PlainText},
};

}  // namespace

SegmentLengthsPanel::SegmentLengthsPanel(ui::Form& dialog) : BoxPanel(dialog, "PicDoDoDai") {
  Label1.Add(0).SetCaption("Bạn hãy chọn độ dài mỗi đoạn thẳng:");
  ApplyLayout(dialog, kSegmentLengthsPanelLayout);
  // The longest length offered for each of the six segments, in centimetres; every list starts at
  // 1.
  constexpr std::array<int, 6> kLongest = {5, 5, 8, 8, 7, 6};
  for (int k = 1; k <= 6; ++k) {
    const int top = 540 + (k - 1) * 540;
    // The control indexes run from 4 to 9 because k starts at 1 and 3 is added. The Click handler
    // and Load depend on the same offset.
    PlainLabel(LblDaiDT.Add(3 + k), 420, top + 60, 3000, "Đoạn thẳng " + std::to_string(k) + " dài:");
    ui::ComboBox& row = CboDaiDT.Add(3 + k);
    Drop(row, kListLeft, top, kListWidth);
    Fill(row, Numbers(1, kLongest[static_cast<size_t>(k - 1)]));
    PlainLabel(lbldonvi.Add(3 + k), kListLeft + kListWidth + 150, top + 60, 800, "cm");
  }
  CboDaiDT.On(&ui::ComboBox::Click, [this](int i) {
    // Control 4 belongs to entry 0, and position 0 to a length of 1, so the third entry of control
    // 6 stores 3 in lengths_[2].
    lengths_[static_cast<size_t>(i - 4)] = static_cast<int16_t>(Position(CboDaiDT[i]) + 1);
  });
}

void SegmentLengthsPanel::Load() {
  for (int k = 1; k <= 6; ++k) {
    CboDaiDT[3 + k].SetListIndex(0);
    // Written directly as well, so the length is 1 even when the pick brings no Click.
    lengths_[static_cast<size_t>(k - 1)] = 1;
  }
}

bool SegmentLengthsPanel::Check(ProblemRecord& record, std::string&) {
  // The six lengths fill the start of LengthList in segment order.
  std::copy(lengths_.begin(), lengths_.end(), record.LengthList.begin());
  return true;
}

// --- measuring a circle ------------------------------------------------------------------------

namespace {

// The radius panel: where its three labels and three lists stand.
constexpr LayoutRow kRadiusPanelLayout[] = {
    {"Label1", 0, 120, 420, 3300, kLabelHeight, PlainText},
    {"CboDVDo", -1, kListLeft, 360, kListWidth, kRowHeight, DropList},
    {"Label1", 1, 120, 1020, 3300, kLabelHeight, PlainText},
    {"CboBanKinh", -1, kListLeft, 960, kListWidth, kRowHeight, DropList},
    {"Label1", 2, 120, 1620, 3300, kLabelHeight, PlainText},
    {"CboDo", -1, kListLeft, 1560, 2000, kRowHeight, DropList},
};

}  // namespace

// Has three lists: the unit, the radius and what to measure. Their picks go to gProblem as they
// are made.
RadiusPanel::RadiusPanel(ui::Form& dialog) : BoxPanel(dialog, "PicDoBanKinh") {
  Label1.Add(0).SetCaption("Chọn đơn vị:");
  AddNumbered(CboDVDo, {"cm", "dm", "mm"});
  Label1.Add(1).SetCaption("Chọn bán kính:");
  Label1.Add(2).SetCaption("Đo:");
  ApplyLayout(dialog, kRadiusPanelLayout);
  AddNumbered(CboDo, {"Bán kính ", "Đường kính"});
  CboDVDo.Click = [this](int) { ChooseUnit(); };
  // Stores the position counted from 1 and not the radius itself: 20 mm is stored as 2, so it has
  // to be read together with the unit text.
  CboBanKinh.Click = [this](int) { gProblem.ProblemOption = static_cast<int16_t>(Position(CboBanKinh) + 1); };
  // 1 means the radius is to be measured, 2 the diameter.
  CboDo.Click = [this](int) { gProblem.ProblemType = static_cast<int16_t>(Position(CboDo) + 1); };
}

void RadiusPanel::Load() {
  // The radius list needs no pick here, because choosing the unit refills it and picks its first
  // entry.
  CboDVDo.SetListIndex(0);
  CboDo.SetListIndex(0);
}

// The lists are passed in the order cm, dm, mm, which gives 1 to 3 cm, 1 dm alone, or 10, 20 and
// 30 mm.
void RadiusPanel::ChooseUnit() { PickUnit(CboDVDo, CboBanKinh, Numbers(1, 3), Numbers(1, 1), Numbers(10, 30, 10)); }

// --- the midpoint of a segment -----------------------------------------------------------------

namespace {

// The midpoint panel: where its two labels and two lists stand.
constexpr LayoutRow kMidpointPanelLayout[] = {
    {"Label1", 0, 120, 420, 3400, kLabelHeight, PlainText},
    {"CboDonViThuoc", -1, 3900, 360, kListWidth, kRowHeight, DropList},
    {"Label1", 1, 120, 1020, 3700, kLabelHeight, PlainText},
    {"CboNuaDoDai", -1, 3900, 960, kListWidth, kRowHeight, DropList},
};

}  // namespace

MidpointPanel::MidpointPanel(ui::Form& dialog) : BoxPanel(dialog, "PicDoVeTrungDiem") {
  Label1.Add(0).SetCaption("Chọn đơn vị thước:");
  AddNumbered(CboDonViThuoc, {"cm", "dm", "mm"});
  Label1.Add(1).SetCaption("Chọn nửa độ dài đoạn cần đo:");
  ApplyLayout(dialog, kMidpointPanelLayout);
  CboDonViThuoc.Click = [this](int) { ChooseUnit(); };
  // The half length is stored by its position from 1: 30 mm is stored as 3 and 2 dm as 2.
  CboNuaDoDai.Click = [this](int) { gProblem.ProblemOption = static_cast<int16_t>(Position(CboNuaDoDai) + 1); };
}

// One pick is enough, since the unit handler fills the half lengths and picks the first.
void MidpointPanel::Load() { CboDonViThuoc.SetListIndex(0); }

void MidpointPanel::ChooseUnit() {
  // Half lengths of 1 to 5 cm, 1 or 2 dm, or 10 to 50 mm in tens, in the argument order that
  // PickUnit expects.
  PickUnit(CboDonViThuoc, CboNuaDoDai, Numbers(1, 5), Numbers(1, 2), Numbers(10, 50, 10));
}

// --- the compass -------------------------------------------------------------------------------

namespace {

// The compass panel: where its label and list stand.
constexpr LayoutRow kCompassPanelLayout[] = {
    {"Label1", 0, 120, 420, 3300, kLabelHeight, PlainText},
    {"CboDrawCircle", -1, kListLeft, 360, kListWidth, kRowHeight, DropList},
};

}  // namespace

CompassPanel::CompassPanel(ui::Form& dialog) : BoxPanel(dialog, "PicDrawCricle") {
  Label1.Add(0).SetCaption("Chọn bán kính:");
  ApplyLayout(dialog, kCompassPanelLayout);
  AddNumbered(CboDrawCircle, {"1", "1,5", "2", "2,5", "3"});
  CboDrawCircle.Click = [this](int) {
    // The list shows a decimal comma, which is turned into a point before the number is read, so
    // "1,5" is stored as 1.5 without losing its fraction.
    std::string radius = CboDrawCircle.Text();
    std::replace(radius.begin(), radius.end(), ',', '.');
    gProblem.RealValue2 = text::Val(radius);
  };
}

// This pick also stores the first radius, so the record has a value before the teacher touches the
// list.
void CompassPanel::Load() { CboDrawCircle.SetListIndex(0); }

// --- pouring litres ----------------------------------------------------------------------------

namespace {

// The litre panel: where its three labels, list, picture, box, button and refusal label stand.
constexpr LayoutRow kLitrePanelLayout[] = {
    {"Label1", 0, 120, 320, 2600, kLabelHeight, PlainText},
    {"CboBinhChua", -1, 2800, 260, 1900, kRowHeight, DropList},
    {"ImgBinhChua", -1, 5000, 120, 1700, 1700},
    {"Label1", 1, 120, 2120, 3000, kLabelHeight, PlainText},
    {"txtBinhChua", -1, 3200, 2060, 1000, kBoxHeight, NumberBox},
    {"Label1", 2, 4300, 2120, 700, kLabelHeight, PlainText},
    {"CmdSinhTuDong", -1, 5000, 2020, 1700, 450, DialogFont},
    {"lblErrTruLit", -1, 120, 2800, 6600, 700, RefusalText},
};

}  // namespace

// Combines a container list, a typed capacity and a button that draws one. The layout row also
// gives the box its place, so its captions and limits are set around that call.
LitrePanel::LitrePanel(ui::Form& dialog) : BoxPanel(dialog, "PicTruLit") {
  Label1.Add(0).SetCaption("Chọn bình chứa:");
  AddNumbered(CboBinhChua, {"Tolu số 1", "Tolu số 2", "Tolu số 3"});
  ImgBinhChua.SetStretch(true);
  Label1.Add(1).SetCaption("Nhập dung lượng bình đổ:");
  txtBinhChua.SetMaxLength(5);
  Label1.Add(2).SetCaption("Lít");
  ApplyLayout(dialog, kLitrePanelLayout);
  CmdSinhTuDong.SetCaption("Tự động sinh");
  CboBinhChua.Click = [this](int) { ChooseContainer(); };
  // Filters the keys of the capacity box; setting key to 0 discards the keystroke.
  txtBinhChua.KeyPress = [this](int, int& key) {
    // Backspace is let through first, otherwise a full box could no longer be corrected.
    if (key == ui::VK_BACK) return;
    // A decimal mark stays for the check to refuse, never dropped so that 2,5 reads 25.
    const bool accepted = IsDigitKey(key) || key == ',' || key == '.';
    // Repeats the length limit by hand: at five characters further keys are dropped, digits too.
    if (!accepted || static_cast<int>(txtBinhChua.Text().size()) >= txtBinhChua.MaxLength()) {
      key = 0;
      return;
    }
    txtBinhChua.SetForeColor(kWindowText);
  };
  CmdSinhTuDong.Click = [this](int) { Generate(); };
}

void LitrePanel::Load() {
  // Box and refusal are reset before the container is picked, so nothing from an earlier use of
  // the panel remains.
  txtBinhChua.SetText("");
  lblErrTruLit.SetVisible(false);
  CboBinhChua.SetListIndex(0);
}

// The container number, 1 to 3, goes to the record and also selects the picture file, so the list
// order must match the numbered pictures.
void LitrePanel::ChooseContainer() {
  const int n = Position(CboBinhChua) + 1;
  gProblem.ProblemOption = static_cast<int16_t>(n);
  ImgBinhChua.SetPicture(ui::LoadPicture(CommonPath("Khac\\Doluong\\lorot" + std::to_string(n) + ".gif")));
}

void LitrePanel::Generate() {
  // Draws from the same range that LitreRefusal accepts, so a generated value passes the check.
  gProblem.LengthList[2] = static_cast<int16_t>(RandomNumber(10, 50));
  txtBinhChua.SetText(std::to_string(gProblem.LengthList[2]));
  // A refusal still on show would no longer fit the new value.
  lblErrTruLit.SetVisible(false);
}

// Judges the text of the box and not the value stored by Generate, since the teacher may have
// edited it afterwards.
bool LitrePanel::Check(ProblemRecord& record, std::string& message) {
  const std::string typed = txtBinhChua.Text();
  // An accepted text gives an empty message, so this also clears whatever the caller passed in.
  message = LitreRefusal(typed);
  if (!message.empty()) return false;
  int64_t litres = 0;
  // The text has just passed LitreRefusal, so this reading succeeds and gives 10 to 50, which fits
  // int16_t. "050" is stored as 50.
  ReadLitres(typed, litres);
  record.LengthList[2] = static_cast<int16_t>(litres);
  return true;
}

void LitrePanel::ShowRefusal(const std::string& message) {
  lblErrTruLit.SetCaption(message);
  lblErrTruLit.SetVisible(true);
}

}  // namespace ard::teacher
