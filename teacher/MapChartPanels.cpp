/*
 * Turns what a teacher types or picks for a map-scale or a chart exercise into fields of a
 * ProblemRecord. Each panel wires its controls in its constructor, resets them in Load, and passes
 * the typed texts to a plain check function that knows nothing of the controls. Check writes the
 * record only after that function accepts the data, so a refusal leaves the record as it was. The
 * map panel remembers a passed check until a box, a unit, the kind or the source changes, while
 * the chart panel checks afresh each time. Templates and places are kept in lists whose entry 0
 * stands for "none chosen".
 */
#include "teacher/MapChartPanels.h"

#include <algorithm>
#include <limits>

#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "platform/ui/Form.h"
#include "problems/draw/Draw.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/BarCharts.h"
#include "problems/wordproblems/PieCharts.h"
#include "problems/wordproblems/WordProblems.h"
#include "shell/services/Helpers.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"
#include "teacher/frmInputData2.h"

namespace ard::teacher {

using namespace controls;

namespace {

// Results end up in int32_t fields, so the checks compute in 64 bits and compare with this bound
// before they narrow anything.
constexpr int64_t kMost32 = std::numeric_limits<int32_t>::max();
constexpr const char* kInvalid = "Dữ liệu không hợp lệ!";

// A decimal text ("12", "2.5", "2,5") as digits / 10^places with its trailing zeros dropped;
// false when it has more than 18 digits.
bool ReadDecimal(const std::string& text, int64_t& digits, int& places) {
  // Callers run IsDecimalText first, because the loop subtracts '0' from every character that is
  // not a mark. "2,50" is gathered as 250 with 2 places and then shortened to 25 with 1 place.
  digits = 0;
  places = 0;
  bool point = false;
  int count = 0;
  for (char c : text) {
    if (c == '.' || c == ',') {
      point = true;
      continue;
    }
    // Leading zeros count towards the 18 as well. Any 18-digit number fits in int64_t, so the
    // multiplication below cannot overflow.
    if (++count > 18) return false;
    digits = digits * 10 + (c - '0');
    // Only digits after the mark raise `places`. A text without a mark keeps its trailing zeros,
    // so "1000" stays 1000.
    if (point) ++places;
  }
  while (places > 0 && digits % 10 == 0) digits /= 10, --places;
  return true;
}

// Keys of a number box: digits and ":", Backspace always; `decimalMark` lets one "." or ","
// in too, and a box of whole numbers keeps every mark typed, for its check to refuse, instead of
// dropping it so that "2,5" reads 25. An accepted key turns the text magenta.
void MapFilter(ui::TextBox& b, bool decimalMark) {
  // The handler holds the box by reference, so the box has to outlive it; here each box is a
  // member of the panel that sets the filter.
  b.KeyPress = [&b, decimalMark](int, int& key) {
    if (key == ui::VK_BACK) return;
    const std::string& t = b.Text();
    // With `decimalMark` the first mark is let in and a second one is refused, whichever of the
    // two characters it is.
    const bool mark = (key == '.' || key == ',') && (!decimalMark || t.find_first_of(".,") == std::string::npos);
    // ':' is the character right after '9', hence the single range. The length limit is read at
    // each key press, and a limit of 0 would refuse every key except Backspace, so a filtered box
    // needs SetMaxLength.
    if (!((key >= '0' && key <= ':') || mark) || static_cast<int>(t.size()) >= b.MaxLength()) {
      // A key code of 0 makes the box ignore the key.
      key = 0;
      return;
    }
    b.SetForeColor(kTypedInk);
  };
}

}  // namespace

// --- map scale ---------------------------------------------------------------------------------

bool CheckMapScaleData(const MapScaleEntry& e, MapScaleNumbers& out, std::string& message) {
  // The tests run from missing input to bad format to bad size, so the message names the first
  // thing to put right. `out` is written only just before a `return true`; a refusal leaves it
  // alone.
  message.clear();
  // Only the distance that the kind reads has to be filled in; the other box may be empty because
  // its value is worked out.
  if (e.scale.empty() || (e.kind == 1 && e.map.empty()) || (e.kind == 2 && e.ground.empty())) {
    message = e.scale.empty()                 ? "Bạn chưa nhập tỷ lệ bản đồ."
              : e.kind == 1 && e.map.empty() ? "Bạn chưa nhập khoảng cách trên bản đồ!"
                                              : "Bạn chưa nhập khoảng cách trên thực tế!";
    return false;
  }
  // The scale is a whole number: "2,5" is refused, never rounded to 2.
  if (!IsDecimalText(e.scale) || e.scale.find_first_of(".,") != std::string::npos) {
    message = "Nhập sai tỷ lệ. Tỷ lệ phải là số tự nhiên!";
    return false;
  }
  // Units are exponents of ten, so their difference is the exponent that converts one into the
  // other: cm (1) to km (6) gives 5. The lists allow 1 (dm with m) up to 6 (mm with km), and the
  // range test keeps Pow10 within that.
  const int gap = e.groundUnit - e.mapUnit;
  if (gap < 1 || gap > 6) {
    message = kInvalid;
    return false;
  }
  int64_t digits = 0;
  int places = 0;
  if (!ReadDecimal(e.scale, digits, places)) {
    message = kInvalid;
    return false;
  }
  // A scale with a mark was refused above, so `places` is 0 here, the divisor is 1 and the scale
  // is exactly the digits typed.
  const int64_t scale = draw::RoundHalfEven(digits, Pow10(places));
  if (e.kind == 1) {
    if (!IsDecimalText(e.map)) {
      message = "Nhập sai khoảng cách trên bản đồ. Khoảng cách phải là số!";
      return false;
    }
    // `digits` is reused for the distance from here on. Its bound applies to the number without
    // its mark, since that is what goes into the 32-bit mantissa.
    if (!ReadDecimal(e.map, digits, places) || digits > kMost32) {
      message = kInvalid;
      return false;
    }
    // Trailing zeros are already gone, so "1.250" counts as two decimals and passes.
    if (places > 2) {
      message = "Khoảng cách trên bản đồ không nhập số thập phân có phần thập phân vượt quá 2 chữ số";
      return false;
    }
    // A scale or a distance of 0 makes no problem.
    if (scale <= 0 || scale > kMost32 || digits == 0) {
      message = kInvalid;
      return false;
    }
    // ground = d x n / 10^gap to the nearest whole number; d and n below 2^31 keep d x n in 64 bits.
    const int64_t ground = draw::RoundHalfEven(digits * scale, Pow10(places + gap));
    if (ground > kMost32) {
      message = kInvalid;
      return false;
    }
    // The map distance goes out as typed, in digits and places; only the ground distance is new.
    out = {static_cast<int32_t>(scale), static_cast<int32_t>(ground), static_cast<int32_t>(digits),
           static_cast<int16_t>(places)};
    return true;
  }
  if (!IsDecimalText(e.ground)) {
    message = "Nhập sai khoảng cách thực tế. Khoảng cách phải là số!";
    return false;
  }
  if (!ReadDecimal(e.ground, digits, places)) {
    message = kInvalid;
    return false;
  }
  // The stored ground distance is a whole number in its own unit, so it is brought to one before
  // the range test and the division.
  const int64_t ground = draw::RoundHalfEven(digits, Pow10(places));
  // The division below relies on the scale being above 0, which is settled here.
  if (scale <= 0 || scale > kMost32 || ground <= 0 || ground > kMost32) {
    message = kInvalid;
    return false;
  }
  // d = g x 10^gap / n, exact to at most 2 decimals.
  const int64_t n = ground * Pow10(gap);
  // Long division, one decimal per turn. 5 km at 1:200000 in cm has gap 5, so n is 500000: the
  // quotient is 2 with rest 100000, and one turn makes the mantissa 25 with 1 decimal, which is
  // 2.5 cm.
  int64_t mantissa = n / scale, rest = n % scale;
  int decimals = 0;
  // A third turn is allowed only to show that two decimals are not enough: a quotient of 1/8 ends
  // at 0.125 with rest 0 and 3 decimals, 1/3 still has a rest, and both are refused below.
  while (rest != 0 && decimals < 3) {
    rest *= 10;
    mantissa = mantissa * 10 + rest / scale;
    rest %= scale;
    ++decimals;
  }
  if (rest != 0 || decimals > 2) {
    message = "Bạn cần nhập khoảng cách thực và tỷ lệ bản đồ để tính ra khoảng cách trên bản đồ có phần thập phân < 3 chữ số";
    return false;
  }
  // The mantissa includes the decimal digits, so it can pass the 32-bit bound even when the
  // distance itself would not.
  if (mantissa > kMost32) {
    message = kInvalid;
    return false;
  }
  out = {static_cast<int32_t>(scale), static_cast<int32_t>(ground), static_cast<int32_t>(mantissa),
         static_cast<int16_t>(decimals)};
  return true;
}

namespace {

// The map scale panel: where its 12 labels, six options, two lists, three boxes, two buttons and refusal
// label stand.
constexpr LayoutRow kMapScalePanelLayout[] = {
    {"lblCaption", 0, 200, 160, 2300, kLabelHeight, PlainText},
    {"OptKieuTinhKc", 0, 0, 0, 5400, kRowHeight, DialogFont},
    {"OptKieuTinhKc", 1, 0, 380, 5400, kRowHeight, DialogFont},
    {"lblCaption", 1, 200, 1010, 2300, kLabelHeight, PlainText},
    {"OptChuDeChHet", 0, 0, 0, 1500, kRowHeight, DialogFont},
    {"OptChuDeChHet", 1, 1600, 0, 3800, kRowHeight, DialogFont},
    {"lblCaption", 2, 200, 1460, 2300, kLabelHeight, PlainText},
    {"OptKieuLoiGiai", 0, 0, 0, 1500, kRowHeight, DialogFont},
    {"OptKieuLoiGiai", 1, 1600, 0, 1800, kRowHeight, DialogFont},
    {"lblCaption", 3, 200, 1960, 2300, kLabelHeight, PlainText},
    {"lblCaption", 4, 2500, 1960, 1500, kLabelHeight, PlainText},
    {"cboDviMap", -1, 4000, 1900, 900, kRowHeight, DropList},
    {"lblCaption", 5, 5200, 1960, 1500, kLabelHeight, PlainText},
    {"cboDviThuc", -1, 6700, 1900, 900, kRowHeight, DropList},
    {"lblCaption", 6, 200, 2510, 2300, kLabelHeight, PlainText},
    {"lblCaption", 7, 2500, 2510, 400, kLabelHeight, PlainText},
    {"TxtTyle", -1, 2900, 2450, 1700, kBoxHeight, NumberBox},
    {"lblCaption", 8, 200, 3010, 3000, kLabelHeight, PlainText},
    {"TxtKcBando", -1, 3300, 2950, 1300, kBoxHeight, NumberBox},
    {"lblDviBando", -1, 4700, 3010, 700, kLabelHeight, PlainText},
    {"lblCaption", 9, 200, 3510, 3000, kLabelHeight, PlainText},
    {"TxtKcThuc", -1, 3300, 3450, 2100, kBoxHeight, NumberBox},
    {"lblDviThuc", -1, 5500, 3510, 700, kLabelHeight, PlainText},
    {"CmdKiemTraDLMap", -1, 200, 4000, 2400, 450},
    {"cmdSinhDLMapScale", -1, 2900, 4000, 3300, 450},
    {"LblLoiTQMap", -1, 200, 4520, 7600, 560, RefusalText},
};

}  // namespace

// The boxes that hold other controls are built before the controls placed in them, and that order
// comes from the member declarations in the class, not from this list. Handlers are attached last,
// so setting up the controls does not run them.
MapScalePanel::MapScalePanel(ui::Form& dialog)
    : PicTQMapScale(&dialog, "PicTQMapScale"),
      lblCaption(&PicTQMapScale, "lblCaption"),
      picKieuTinhKc(&PicTQMapScale, "picKieuTinhKc"),
      picChuDeChHet(&PicTQMapScale, "picChuDeChHet"),
      picKieuLoiGiai(&PicTQMapScale, "picKieuLoiGiai"),
      OptKieuTinhKc(&picKieuTinhKc, "OptKieuTinhKc"),
      OptChuDeChHet(&picChuDeChHet, "OptChuDeChHet"),
      OptKieuLoiGiai(&picKieuLoiGiai, "OptKieuLoiGiai"),
      cboDviMap(&PicTQMapScale, "cboDviMap"),
      cboDviThuc(&PicTQMapScale, "cboDviThuc"),
      TxtTyle(&PicTQMapScale, "TxtTyle"),
      TxtKcBando(&PicTQMapScale, "TxtKcBando"),
      lblDviBando(&PicTQMapScale, "lblDviBando"),
      TxtKcThuc(&PicTQMapScale, "TxtKcThuc"),
      lblDviThuc(&PicTQMapScale, "lblDviThuc"),
      CmdKiemTraDLMap(&PicTQMapScale, "CmdKiemTraDLMap"),
      cmdSinhDLMapScale(&PicTQMapScale, "cmdSinhDLMapScale"),
      LblLoiTQMap(&PicTQMapScale, "LblLoiTQMap") {
  Panel(PicTQMapScale, kData2PanelLeft, kData2PanelTop, kData2PanelWidth, kData2PanelHeight);
  auto group = [](ui::PictureBox& p, int top, int height) {
    p.Move(2500, top, 5450, height);
    p.SetBorderStyle(0);
  };
  lblCaption.Add(0).SetCaption("Chọn dạng toán:");
  group(picKieuTinhKc, 100, 760);
  OptKieuTinhKc.Add(0).SetCaption("Dạng toán tính khoảng cách trên thực tế");
  OptKieuTinhKc.Add(1).SetCaption("Dạng toán tính khoảng cách trên bản đồ");
  lblCaption.Add(1).SetCaption("Cách sinh đề toán:");
  group(picChuDeChHet, 950, kRowHeight);
  OptChuDeChHet.Add(0).SetCaption("Tự động");
  OptChuDeChHet.Add(1).SetCaption("Lấy dữ liệu từ bảng địa danh");
  lblCaption.Add(2).SetCaption("Chọn kiểu lời giải:");
  group(picKieuLoiGiai, 1400, kRowHeight);
  OptKieuLoiGiai.Add(0).SetCaption("Đầy đủ");
  OptKieuLoiGiai.Add(1).SetCaption("Ngắn gọn");
  lblCaption.Add(3).SetCaption("Chọn đơn vị đo:");
  lblCaption.Add(4).SetCaption("Trên bản đồ:");
  AddEntries(cboDviMap, {{"mm", 0}, {"cm", 1}, {"dm", 2}});
  lblCaption.Add(5).SetCaption("Trên thực tế:");
  AddEntries(cboDviThuc, {{"m", 3}, {"km", 6}});
  lblCaption.Add(6).SetCaption("Tỷ lệ bản đồ:");
  lblCaption.Add(7).SetCaption("1: ");
  TxtTyle.SetMaxLength(7);
  lblCaption.Add(8).SetCaption("Khoảng cách trên bản đồ:");
  TxtKcBando.SetMaxLength(4);
  lblDviBando.SetCaption("mm");
  lblCaption.Add(9).SetCaption("Khoảng cách thực tế:");
  // The layout names array elements by index, and by this point all ten captions and six options
  // have been added.
  ApplyLayout(dialog, kMapScalePanelLayout);
  TxtKcThuc.SetMaxLength(11);
  lblDviThuc.SetCaption("m");
  CmdKiemTraDLMap.SetCaption("Kiểm tra DL");
  CmdKiemTraDLMap.SetFontSize(11);
  cmdSinhDLMapScale.SetCaption("Sinh dữ liệu tự động");
  cmdSinhDLMapScale.SetFontSize(11);
  LblLoiTQMap.SetCaption("chữ số");
  MapFilter(TxtTyle, false);
  MapFilter(TxtKcBando, true);
  MapFilter(TxtKcThuc, false);

  // The Value test lets only the option that has been switched on act. Options count from 0 and
  // kinds from 1, hence i + 1.
  OptKieuTinhKc.On(&ui::OptionButton::Click, [this](int i) {
    if (OptKieuTinhKc[i].Value()) ChooseKind(i + 1);
  });
  OptChuDeChHet.On(&ui::OptionButton::Click, [this](int i) {
    if (OptChuDeChHet[i].Value()) ChooseSource(i);
  });
  OptKieuLoiGiai.On(&ui::OptionButton::Click, [this](int i) {
    if (OptKieuLoiGiai[i].Value()) form_ = i;
  });
  // A number typed in one unit means something else in another, so a change of unit empties the
  // boxes and drops the verdict.
  cboDviMap.Click = [this](int) {
    // The item data is the unit's exponent, not its place in the list; with nothing selected the
    // unit falls back to mm.
    mapUnit_ = cboDviMap.ListIndex() < 0 ? 0 : cboDviMap.ItemData(cboDviMap.ListIndex());
    lblDviBando.SetCaption(cboDviMap.Text());
    EmptyBoxes();
  };
  cboDviThuc.Click = [this](int) {
    // The second entry, km, carries 6 and not 1, so the list index cannot stand in for the unit.
    groundUnit_ = cboDviThuc.ListIndex() < 0 ? 3 : cboDviThuc.ItemData(cboDviThuc.ListIndex());
    lblDviThuc.SetCaption(cboDviThuc.Text());
    EmptyBoxes();
  };
  // A check that passed stands only for the numbers it checked: any change to a box undoes it.
  for (ui::TextBox* b : {&TxtTyle, &TxtKcBando, &TxtKcThuc})
    b->Change = [this](int) {
      if (!filling_) passed_ = false;
    };
  CmdKiemTraDLMap.Click = [this](int) { RunCheck(); };
  cmdSinhDLMapScale.Click = [this](int) { Generate(); };
}

// After loading, passed_ is false, so Check has to run the check again before it can read numbers_
// for typed data.
void MapScalePanel::Load() {
  PicTQMapScale.SetVisible(true);
  LblLoiTQMap.SetVisible(false);
  place_ = 0;
  places_.clear();
  OptKieuTinhKc[0].SetValue(true);
  OptChuDeChHet[0].SetValue(true);
  OptKieuLoiGiai[0].SetValue(true);
  cboDviMap.SetListIndex(0);
  cboDviThuc.SetListIndex(0);
  EmptyBoxes();
  passed_ = false;
  numbers_ = {};
}

void MapScalePanel::EmptyBoxes() {
  for (ui::TextBox* b : {&TxtTyle, &TxtKcBando, &TxtKcThuc}) b->SetText("");
  LblLoiTQMap.SetVisible(false);
  // Cleared here directly, so the result does not depend on a Change event from a box that was
  // already empty.
  passed_ = false;
}

void MapScalePanel::ChooseKind(int kind) {
  kind_ = kind;
  EmptyBoxes();
  EnableDistances();
}

// Source 0 works with the typed boxes, source 1 with a place drawn from the table. The shared
// controls are switched here and the distance boxes in EnableDistances, because those depend on
// the kind too.
void MapScalePanel::ChooseSource(int source) {
  source_ = source;
  const bool typed = source == 0;
  for (int i : {3, 4, 5, 6, 7}) lblCaption[i].SetEnabled(typed);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&cboDviMap, &cboDviThuc, &TxtTyle, &CmdKiemTraDLMap,
                                                           &cmdSinhDLMapScale})
    c->SetEnabled(typed);
  // Emptying also drops a passed check, so numbers typed before a switch of source cannot be
  // accepted after switching back.
  EmptyBoxes();
  if (!typed) {
    // The table is read into the panel alone: the screen reads it again after OK.
    places_.clear();
    ReadRecords5(files::AppPath() + std::string(templates::kMaps), places_);
    std::vector<int> usable;
    for (size_t i = 1; i < places_.size(); ++i)
      if (places_[i].Distance > 0) usable.push_back(static_cast<int>(i));
    // The draw picks a position in `usable`, and the value there is the record's index in places_:
    // with usable records 2, 5 and 7, a draw of 1 gives place 5. An empty list is handled apart
    // because it has no position to draw.
    place_ = usable.empty() ? 0 : usable[static_cast<size_t>(RandomNumber(0, static_cast<double>(usable.size()) - 1))];
  }
  EnableDistances();
}

// At most one distance box is open: the map distance for kind 1, the ground distance for kind 2,
// neither when a place from the table is used. Both inputs can change on their own, so ChooseKind
// and ChooseSource each call this.
void MapScalePanel::EnableDistances() {
  const bool map = source_ == 0 && kind_ == 1, ground = source_ == 0 && kind_ == 2;
  TxtKcBando.SetEnabled(map);
  lblCaption[8].SetEnabled(map);
  lblDviBando.SetEnabled(map);
  TxtKcThuc.SetEnabled(ground);
  lblCaption[9].SetEnabled(ground);
  lblDviThuc.SetEnabled(ground);
}

MapScaleEntry MapScalePanel::Entry() const {
  // The values follow the field order of MapScaleEntry. The last three are all strings, so
  // swapping them would still compile.
  return {kind_, mapUnit_, groundUnit_, TxtTyle.Text(), TxtKcBando.Text(), TxtKcThuc.Text()};
}

bool MapScalePanel::RunCheck() {
  std::string message;
  MapScaleNumbers numbers;
  const bool ok = CheckMapScaleData(Entry(), numbers, message);
  if (ok) {
    // Replaced only on success, together with passed_ below, so whenever passed_ is true numbers_
    // belongs to the current boxes.
    numbers_ = numbers;
    if (kind_ == 1) {
      // Writing the worked-out distance changes a box; the flag keeps the Change handler from
      // taking this for typing. Kind 2 shows no result, and its map distance is kept only in
      // numbers_.
      filling_ = true;
      TxtKcThuc.SetText(std::to_string(numbers.ground));
      filling_ = false;
    }
  }
  passed_ = ok;
  ShowVerdict(LblLoiTQMap, ok, ok ? "Dữ liệu hợp lệ!" : message);
  return ok;
}

// Fills all three boxes whatever the kind. filling_ stays off, so the writes undo an earlier pass
// and the generated numbers go through RunCheck like typed ones.
void MapScalePanel::Generate() {
  int32_t scale = 0, ground = 0, mantissa = 0;
  int16_t places = 0;
  RandomTQMapScale3(static_cast<int16_t>(mapUnit_), static_cast<int16_t>(groundUnit_), scale, ground, mantissa, places);
  TxtTyle.SetText(std::to_string(scale));
  TxtKcThuc.SetText(std::to_string(ground));
  // The map distance with "." as its decimal mark.
  std::string digits = std::to_string(mantissa);
  // Without decimals the text is left alone, since stripping zeros would turn 20 into 2.
  if (places > 0) {
    // Zeros are put in front until one digit stands before the mark: mantissa 5 with 2 places
    // becomes "005" and then "0.05".
    if (static_cast<int>(digits.size()) <= places) digits.insert(0, static_cast<size_t>(places + 1) - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(places), ".");
    while (digits.back() == '0') digits.pop_back();
    // When every decimal was 0 the mark is left at the end: 200 with 2 places goes from "2.00" to
    // "2." to "2".
    if (digits.back() == '.') digits.pop_back();
  }
  TxtKcBando.SetText(digits);
  LblLoiTQMap.SetVisible(false);
}

bool MapScalePanel::Check(ProblemRecord& record, std::string& message) {
  message.clear();
  // A pass still in force is not repeated. On a refusal `message` stays empty, because RunCheck
  // has already written the reason into the panel's own label.
  if (source_ == 0 && !passed_ && !RunCheck()) return false;
  record.ProblemType = static_cast<int16_t>(kind_);
  record.ProblemSize = static_cast<int16_t>(source_);
  record.QuestionKind = static_cast<int16_t>(form_);
  // For a place from the table the record gets only its index; the unit and number fields below
  // are not touched.
  if (source_ == 1) {
    record.TermCountOption = static_cast<int16_t>(place_);
    return true;
  }
  record.ProblemOption = static_cast<int16_t>(mapUnit_);
  record.ProblemVariant = static_cast<int16_t>(groundUnit_);
  record.ExtraNumber1 = numbers_.scale;
  record.ExtraNumber2 = numbers_.ground;
  // The map distance is split over two fields: 2.5 is stored as Result 25 with ResultDecimals 1.
  record.Result = numbers_.mantissa;
  record.ResultDecimals = numbers_.decimals;
  return true;
}

void MapScalePanel::ShowRefusal(const std::string&) {
  LblLoiTQMap.SetVisible(true);  // the check has put its message there
}

// --- chart -------------------------------------------------------------------------------------

bool CheckChartData(int type, bool chosen, int count, const ChartTexts& values, int32_t& total, std::string& message) {
  message.clear();
  if (!chosen) {
    message = "Bạn chưa chọn sinh đề bài!";
    return false;
  }
  // Keeps the loops inside the five-element array even if `count` is larger.
  const int n = std::min(count, static_cast<int>(values.size()));
  // A value that is no whole number of at most 4 digits is named, never read by its leading digits.
  for (int i = 0; i < n; ++i)
    if (!ReadNamedBoxes({{values[static_cast<size_t>(i)], "Dữ liệu (" + std::to_string(i + 1) + ")", 9999}},
                        BoxKind::Whole, message))
      return false;
  if (type == 1) {
    bool ok = true;
    for (int i = 0; i < n; ++i) {
      const std::string& v = values[static_cast<size_t>(i)];
      if (v.empty()) {
        message = "Bạn chưa nhập đủ dữ liệu!";
        return false;
      }
      if (LeadingDigits(v) < 1) {
        // The loop goes on after a value that is too small, so an empty box further on replaces
        // this message: "0" followed by "" reports missing data.
        message = "Mỗi dữ liệu nhập phải lớn hơn 1!";
        ok = false;
      }
    }
    return ok;
  }
  int64_t sum = 0;
  for (int i = 0; i < n; ++i) {
    const std::string& v = values[static_cast<size_t>(i)];
    if (v.empty() || LeadingDigits(v) < 1) {
      message = "Bạn chưa nhập đúng dữ liệu!";
      return false;
    }
    sum += LeadingDigits(v);
  }
  // With a count of 0 the sum is 0 and the pie chart is refused here, which also keeps a zero
  // divisor out of the remainder test below.
  if (sum <= 0 || sum > std::numeric_limits<int32_t>::max()) {
    message = "Bạn chưa nhập đúng dữ liệu!";
    return false;
  }
  // Written before the shares are tested, so a refusal below still changes `total`; callers must
  // look at the return value before using it.
  total = static_cast<int32_t>(sum);
  // Every share a percentage with at most two decimals.
  for (int i = 0; i < n; ++i)
    if (LeadingDigits(values[static_cast<size_t>(i)]) * 10000 % sum != 0) {
      // 3 and 5 add up to 8, and 30000 / 8 and 50000 / 8 come out even, as 37.5% and 62.5%. 1 and
      // 2 fail, because 10000 / 3 leaves a rest.
      message = "Dữ liệu nhập chưa hợp lệ!";
      return false;
    }
  return true;
}

namespace {

// The chart panel: where its five options, frame, seven labels, five boxes and refusal label stand.
constexpr LayoutRow kChartPanelLayout[] = {
    {"OptTypeChart", 0, 150, 330, 3850, kRowHeight},
    {"OptTypeChart", 1, 150, 700, 3850, kRowHeight},
    {"optTypeCalculator", 0, 150, 330, 3200, kRowHeight},
    {"optTypeCalculator", 1, 150, 700, 3200, kRowHeight},
    {"optTypeCalculator", 2, 150, 1070, 3200, kRowHeight},
    {"fraDe", -1, 200, 2220, 7650, 1100},
    {"LbldeChart", -1, 150, 300, 7350, 760, PlainText},
    {"lblValues", -1, 200, 3420, 4500, kLabelHeight, PlainText},
    {"LblChart", 0, 200, 3860, 450, kLabelHeight, PlainText},
    {"txtValueChart", 0, 650, 3800, 950, kBoxHeight, NumberBox},
    {"LblChart", 1, 1740, 3860, 450, kLabelHeight, PlainText},
    {"txtValueChart", 1, 2190, 3800, 950, kBoxHeight, NumberBox},
    {"LblChart", 2, 3280, 3860, 450, kLabelHeight, PlainText},
    {"txtValueChart", 2, 3730, 3800, 950, kBoxHeight, NumberBox},
    {"LblChart", 3, 4820, 3860, 450, kLabelHeight, PlainText},
    {"txtValueChart", 3, 5270, 3800, 950, kBoxHeight, NumberBox},
    {"LblChart", 4, 6360, 3860, 450, kLabelHeight, PlainText},
    {"txtValueChart", 4, 6810, 3800, 950, kBoxHeight, NumberBox},
    {"LblErrInpChart", -1, 200, 4730, 7600, 340, RefusalText},
};

}  // namespace

// Frames come before the options inside them, following the declaration order in the class. The
// five boxes and their labels exist for the panel's whole life and are only shown or hidden as the
// template needs.
ChartPanel::ChartPanel(ui::Form& dialog)
    : PicChart(&dialog, "PicChart"),
      fraTypeChart(&PicChart, "fraTypeChart"),
      OptTypeChart(&fraTypeChart, "OptTypeChart"),
      fraTypeCalculator(&PicChart, "fraTypeCalculator"),
      optTypeCalculator(&fraTypeCalculator, "optTypeCalculator"),
      CmdRnd(&PicChart, "CmdRnd"),
      CmdPrivious(&PicChart, "CmdPrivious"),
      CmdNext(&PicChart, "CmdNext"),
      fraDe(&PicChart, "fraDe"),
      LbldeChart(&fraDe, "LbldeChart"),
      lblValues(&PicChart, "lblValues"),
      LblChart(&PicChart, "LblChart"),
      txtValueChart(&PicChart, "txtValueChart"),
      CmdAuto(&PicChart, "CmdAuto"),
      CmdCheckData(&PicChart, "CmdCheckData"),
      LblErrInpChart(&PicChart, "LblErrInpChart") {
  Panel(PicChart, kData2PanelLeft, kData2PanelTop, kData2PanelWidth, kData2PanelHeight);
  auto frame = [](ui::Frame& f, int left, int width, int height, const char* caption) {
    f.Move(left, 100, width, height);
    f.SetCaption(caption);
    f.SetFontSize(11);
  };
  frame(fraTypeChart, 200, 4100, 1150, "Chọn kiểu toán biểu đồ");
  OptTypeChart.Add(0).SetCaption("Dạng toán với biểu đồ cột");
  OptTypeChart.Add(1).SetCaption("Dạng toán với biểu đồ hình quạt");
  frame(fraTypeCalculator, 4400, 3450, 1500, "Kiểu bài toán:");
  optTypeCalculator.Add(0).SetCaption("Tính một giá trị");
  optTypeCalculator.Add(1).SetCaption("Tính tổng hai giá trị");
  optTypeCalculator.Add(2).SetCaption("Tính tổng tất cả các giá trị");
  for (ui::OptionButton& o : OptTypeChart) o.SetFontSize(10);
  for (ui::OptionButton& o : optTypeCalculator) o.SetFontSize(10);
  auto button = [](ui::CommandButton& b, int left, int top, int width, const char* caption) {
    b.Move(left, top, width, 420);
    b.SetCaption(caption);
    b.SetFontSize(11);
  };
  button(CmdRnd, 200, 1720, 2500, "Ngẫu nhiên đề bài");
  button(CmdPrivious, 2900, 1720, 2300, "<--- đề sau");
  button(CmdNext, 5400, 1720, 2450, "đề tiếp --->");
  fraDe.SetCaption("Thể hiện lời giải:");
  fraDe.SetFontSize(11);
  LbldeChart.SetWordWrap(true);
  lblValues.SetCaption("Nhập các tham số dữ liệu chính:");
  for (int i = 0; i < 5; ++i) {
    LblChart.Add(i).SetCaption("(" + std::to_string(i + 1) + ")");
    // Four characters match the limit of 9999 in CheckChartData. Marks are let through by the
    // filter so that the check can name the faulty box.
    txtValueChart.Add(i).SetMaxLength(4);
    MapFilter(txtValueChart[i], false);
  }
  ApplyLayout(dialog, kChartPanelLayout);
  button(CmdAuto, 200, 4260, 2600, "Tự động sinh DL");
  button(CmdCheckData, 3000, 4260, 2600, "Kiểm tra dữ liệu");
  // Needs all five boxes and labels, so it comes after the loop that adds them.
  HideBoxes();

  OptTypeChart.On(&ui::OptionButton::Click, [this](int i) {
    if (OptTypeChart[i].Value()) ChooseType(i + 1);
  });
  optTypeCalculator.On(&ui::OptionButton::Click, [this](int i) {
    if (optTypeCalculator[i].Value()) question_ = i + 1;
  });
  CmdRnd.Click = [this](int) {
    // ShowTemplate only makes boxes visible, so the old ones are hidden first; otherwise going
    // from five values to three would leave two boxes too many.
    HideBoxes();
    templates_.clear();
    // The file is read again on each click because the filter below cuts the list down to the
    // current type.
    ReadRecords10(files::AppPath() + std::string(templates::kCharts), templates_);
    FilterRecordsByLevel(templates_, static_cast<int16_t>(type_));
    // A type with no template in the file leaves nothing chosen.
    index_ = templates_.size() < 2 ? 0 : static_cast<int>(RandomNumber(1, static_cast<double>(templates_.size()) - 1));
    // Also called with index_ 0, when it clears the text of the previous template.
    ShowTemplate();
  };
  CmdNext.Click = [this](int) {
    HideBoxes();
    if (index_ == 0) return;
    // At the last template the index stays put, but the boxes have been emptied, so the same text
    // comes back with blank values.
    if (index_ < static_cast<int>(templates_.size()) - 1) ++index_;
    ShowTemplate();
  };
  CmdPrivious.Click = [this](int) {
    HideBoxes();
    if (index_ == 0) return;
    // Stops at 1, because entry 0 means that nothing is chosen.
    if (index_ > 1) --index_;
    ShowTemplate();
  };
  CmdAuto.Click = [this](int) { Generate(); };
  // This button shows its own verdict, good or bad. Check returns the message instead, and
  // ShowRefusal displays it.
  CmdCheckData.Click = [this](int) {
    std::string message;
    const bool passed = RunCheck(message);
    ShowVerdict(LblErrInpChart, passed, passed ? "Dữ liệu hợp lệ!" : message);
  };
}

int ChartPanel::Count() const {
  // Must come first: with nothing chosen templates_ may be empty, and indexing it would be out of
  // bounds.
  if (index_ == 0) return 0;
  // The count comes from the template file, so it is held to the five boxes that exist.
  return std::clamp<int>(templates_[static_cast<size_t>(index_)].Count, 0, 5);
}

void ChartPanel::Load() {
  PicChart.SetVisible(true);
  LblErrInpChart.SetVisible(false);
  templates_.clear();
  index_ = 0;
  total_ = 0;
  OptTypeChart[0].SetValue(true);
  optTypeCalculator[0].SetValue(true);
  HideBoxes();
}

void ChartPanel::Focus() {
  // The first box is visible only while a template with at least one value is shown.
  if (txtValueChart[0].Visible()) txtValueChart[0].SetFocus();
}

// Forgetting the template makes Count return 0 and the check refuse, until one of the new type has
// been drawn.
void ChartPanel::ChooseType(int type) {
  type_ = type;
  index_ = 0;  // the template of the other type is forgotten
  templates_.clear();
  LbldeChart.SetCaption("");
  HideBoxes();
  optTypeCalculator[2].SetVisible(type == 1);
  LblErrInpChart.SetVisible(false);
}

void ChartPanel::HideBoxes() {
  for (int i = 0; i < 5; ++i) {
    txtValueChart[i].SetText("");
    txtValueChart[i].SetVisible(false);
    LblChart[i].SetVisible(false);
  }
}

void ChartPanel::ShowTemplate() {
  if (index_ == 0) {
    LbldeChart.SetCaption("");
    return;
  }
  // The stored text has "+" where the teacher is to see a comma.
  LbldeChart.SetCaption(text::Replace(templates_[static_cast<size_t>(index_)].Content, "+", ","));
  for (int i = 0; i < Count(); ++i) {
    txtValueChart[i].SetVisible(true);
    LblChart[i].SetVisible(true);
  }
  LblErrInpChart.SetVisible(false);
}

void ChartPanel::Generate() {
  if (index_ == 0) {
    LblErrInpChart.SetCaption("Bạn chưa chọn sinh ngẫu nhiên đề bài!");
    LblErrInpChart.SetVisible(true);
    return;
  }
  LblErrInpChart.SetVisible(false);
  // The reference stays valid because nothing in this method changes templates_.
  const ChartRecord& r = templates_[static_cast<size_t>(index_)];
  std::vector<double> values;
  if (type_ == 1) {
    RandomTQChart1(Count(), r.MinValue, r.MaxValue, values);
  } else {
    // This sum is dropped; total_ comes from RunCheck, which adds up what the boxes hold at that
    // time.
    int32_t total = 0;
    RandomTQChart2(static_cast<int16_t>(Count()), r.MinValue, r.MaxValue, total, values);
  }
  // The generated values start at index 1, so values[1] goes into box 0. The size test covers a
  // list shorter than Count, and the cast to a whole number keeps std::to_string from writing
  // "12.000000".
  for (int i = 0; i < Count() && static_cast<size_t>(i + 1) < values.size(); ++i)
    txtValueChart[i].SetText(std::to_string(static_cast<int64_t>(values[static_cast<size_t>(i + 1)])));
}

// All five boxes are read; those past Count are hidden and were emptied by HideBoxes.
ChartTexts ChartPanel::Values() const {
  ChartTexts t;
  for (int i = 0; i < 5; ++i) t[static_cast<size_t>(i)] = txtValueChart[i].Text();
  return t;
}

bool ChartPanel::RunCheck(std::string& message) {
  // Works on a copy, since CheckChartData may set the total and then refuse the shares; total_
  // changes only after a pie chart has passed.
  int32_t total = total_;
  const bool ok = CheckChartData(type_, index_ != 0, Count(), Values(), total, message);
  if (type_ == 2 && ok) total_ = total;
  return ok;
}

bool ChartPanel::Check(ProblemRecord& record, std::string& message) {
  if (!RunCheck(message)) return false;
  record.ProblemType = static_cast<int16_t>(type_);
  record.QuestionKind = static_cast<int16_t>(question_);
  record.ProblemOption = static_cast<int16_t>(index_);
  // One entry more than there are values, with entry 0 unused: 12, 8 and 20 are stored as 0, 12,
  // 8, 20.
  record.ChoiceList.assign(static_cast<size_t>(Count()) + 1, 0);
  for (int i = 0; i < Count(); ++i)
    record.ChoiceList[static_cast<size_t>(i + 1)] = static_cast<double>(LeadingDigits(txtValueChart[i].Text()));
  // For a pie chart this is the sum that the RunCheck call above has just stored.
  record.ResultMajor = total_;
  return true;
}

void ChartPanel::ShowRefusal(const std::string& message) { ShowVerdict(LblErrInpChart, false, message); }

}  // namespace ard::teacher
