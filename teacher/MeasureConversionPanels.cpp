/*
 * Builds the two measure panels and checks what the teacher enters in them: one converts a
 * quantity between two units, the other sets two quantities side by side. Picking a kind refills
 * the unit lists, the unit picks set the levels, and the mode then lays out the four boxes, where
 * 0 and 1 belong to the first quantity and 2 and 3 to the second. On the conversion panel a typed
 * change runs the conversion into the answer box. At OK a panel gathers its state into an entry
 * struct, and a plain function validates it and fills the problem record.
 */
#include "teacher/MeasureConversionPanels.h"

#include <algorithm>
#include <optional>

#include "platform/text/Strings.h"
#include "platform/ui/Form.h"
#include "problems/draw/Draw.h"
#include "problems/draw/Random.h"
#include "problems/units/Units.h"
#include "shell/services/Helpers.h"
#include "teacher/CalendarDialogParts.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"

namespace ard::teacher {

using namespace controls;

namespace {

constexpr uint32_t kConversionInk = 0xC0C0FF;
constexpr uint32_t kComparisonInk = 0x404040;

// A number as digits and places: m / 10^d.
struct Scaled {
  // The digits without their decimal mark, so 2,5 is m = 25 with d = 1. Integer digits keep the
  // shifts exact where a double would round.
  int64_t m = 0;
  int d = 0;
};

// The leading number of a text (digits and one "," or "."; reading stops at any other
// character; "" is 0). Nothing when it has more digits than the conversions carry.
std::optional<Scaled> Leading(std::string_view text) {
  // Gathers the digits into m and counts in d those after the mark: "2,50" gives m = 250, d = 2,
  // and "12a" gives 12. A second mark ends the reading.
  Scaled s;
  bool point = false;
  int digits = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      // Leading zeros count towards the 12 too. With this cap a shift of up to six places still
      // fits in int64_t.
      if (++digits > 12) return std::nullopt;
      s.m = s.m * 10 + (c - '0');
      if (point) ++s.d;
    } else if ((c == ',' || c == '.') && !point) {
      point = true;
    } else {
      break;
    }
  }
  return s;
}

// Multiplies by 10^places. The decimal places are used up first, and zeros are appended once they
// run out: 1,234 moved two places is {1234, 1}, and 2,5 moved three places is 25 * 100 = {2500,
// 0}.
Scaled Shifted(Scaled s, int places) {
  if (s.d >= places) return {s.m, s.d - places};
  return {s.m * Pow10(places - s.d), 0};
}

// Brings both numbers to the larger count of places before adding: 2,5 + 3 becomes 25 + 30 = {55,
// 1}.
Scaled Sum(Scaled a, Scaled b) {
  const int d = std::max(a.d, b.d);
  return {a.m * Pow10(d - a.d) + b.m * Pow10(d - b.d), d};
}

// Drops zeros after the decimal mark, so {2500, 2} becomes {25, 0}. Stopping at d = 0 keeps a
// whole 100 as it is and ends the loop for a zero value.
Scaled Trimmed(Scaled s) {
  while (s.d > 0 && s.m % 10 == 0) {
    s.m /= 10;
    --s.d;
  }
  return s;
}

double ValueOf(Scaled s) { return static_cast<double>(s.m) / static_cast<double>(Pow10(s.d)); }

// The places the decimal point moves between two levels of a kind (10, 100 or 1000 a step).
int PlacesBetween(int16_t kind, int16_t first, int16_t second) {
  // The order of the levels does not matter. A step of 100 across levels 3 and 1 gives 2 * 2 = 4
  // places.
  const int step = UnitStep(kind);
  const int perStep = step >= 1000 ? 3 : step >= 100 ? 2 : step >= 10 ? 1 : 0;
  return perStep * std::abs(first - second);
}

// How many of the smaller unit make one of the larger: a step of 100 over two levels gives 10000.
int64_t FactorBetween(int16_t kind, int16_t first, int16_t second) {
  return Pow10(PlacesBetween(kind, first, second));
}

// Cuts at the first mark of either sort, so "12,5" gives "12"; a text without a mark comes back
// unchanged.
std::string WholePart(const std::string& text) {
  const size_t at = text.find_first_of(".,");
  return at == std::string::npos ? text : text.substr(0, at);
}

// Stores one number in two forms, the real value and its digits with their places: 2,50 goes in as
// 2.5 and as 25 with 1 place. The narrowing to int32_t relies on the caller having refused texts
// of more than 8 characters.
void WriteScaled(Scaled s, double& value, int32_t& digits, int16_t& places) {
  s = Trimmed(s);
  value = ValueOf(s);
  digits = static_cast<int32_t>(s.m);
  places = static_cast<int16_t>(s.d);
}

// Kind 3 has four levels, the other kinds seven; the valid levels run from 0 to this count less
// one.
int UnitCount(int16_t kind) { return kind == 3 ? 4 : 7; }

// Adds the names in level order, so a list position is the unit level itself. The panels use
// ListIndex directly as a level, and another order here would change the conversions.
void FillUnits(ui::ComboBox& list, int16_t kind) {
  list.Clear();
  for (int16_t level = 0; level < UnitCount(kind); ++level) {
    std::string full;
    UnitName(kind, level, full, 0);
    list.AddItem(full);
  }
}

// Option i stands for kind i + 1. The options fill two columns row by row: option 3 lands at 150 +
// 1600 across and 330 + 360 down.
void KindOptions(ui::Frame& frame, ui::ControlArray<ui::OptionButton>& options, int left, int top) {
  CaptionedFrame(frame, left, top, 3400, 1100, "Chọn độ đo");
  const char* names[] = {"Độ dài", "Diện tích", "Thể tích", "Khối lượng"};
  for (int i = 0; i < 4; ++i) Option(options.Add(i), 150 + (i % 2) * 1600, 330 + (i / 2) * 360, 1550, names[i]);
}

// Option i stands for mode i + 1, which the Click handlers of both panels rely on.
void ModeOptions(ui::Frame& frame, ui::ControlArray<ui::OptionButton>& options, int left, int top,
                 const char* caption) {
  CaptionedFrame(frame, left, top, 3400, 1400, caption);
  const char* names[] = {"Đơn giản, giá trị nguyên", "Đơn giản, giá trị thập phân", "Phức hợp"};
  for (int i = 0; i < 3; ++i) {
    Option(options.Add(i), 120, 330 + i * 340, 3250, names[i]);
    options[i].SetFontSize(10);
  }
}

// List 0 picks the unit of the first quantity and list 1 that of the second.
void UnitLists(ui::Label& heading, ui::ControlArray<ui::Label>& labels, ui::ControlArray<ui::ComboBox>& lists,
               const char* caption) {
  PlainLabel(heading, 3600, 100, 3280, caption);
  const char* names[] = {"Đơn vị đo thứ nhất", "Đơn vị đo thứ hai"};
  for (int i = 0; i < 2; ++i) {
    PlainLabel(labels.Add(i), 3600, 500 + i * 400, 1850, names[i]);
    labels[i].SetFontSize(10);
    ui::ComboBox& c = lists.Add(i);
    c.Move(5450, 450 + i * 400, 1420, kRowHeight);
    c.SetFontSize(10);
    c.SetStyle(2);
  }
}

void DataLabels(ui::ControlArray<ui::Label>& labels, const char* heading) {
  PlainLabel(labels.Add(0), 100, 2700, 4000, heading);
  PlainLabel(labels.Add(1), 100, 3070, 3300, "Bộ dữ liệu thứ nhất");
  PlainLabel(labels.Add(2), 3500, 3070, 3300, "Bộ dữ liệu thứ hai");
}

}  // namespace

// Levels rise with the size of the unit, so the lower level marks the smaller unit. Levels 2 and 1
// put the answer into box 2, levels 1 and 2 into box 0.
int ConversionAnswerBox(int16_t mode, int16_t first, int16_t second) {
  if (mode == 3) return second < first ? 2 : 0;
  return first < second ? 0 : 2;
}

std::string ConvertedText(int16_t kind, int16_t mode, int16_t first, int16_t second, const MeasureTexts& given) {
  // The answer is in the smaller unit, so the point moves right by this many places and the
  // conversion is a multiplication, never a division.
  const int places = PlacesBetween(kind, first, second);
  auto text = [&](int i) -> const std::string& { return given[static_cast<size_t>(i)]; };
  // Only a number that OK takes is converted: a text that is none leaves the answer empty, so
  // that the two measures on the panel never disagree.
  if (mode == 1 || mode == 2) {
    // The typed box is the one of the larger unit, opposite the answer box. With levels 2 and 1
    // and a step of 10, "5" in box 0 gives 50.
    const std::string& typed = text(second >= first ? 2 : 0);
    if (mode == 1 ? !IsDigitsOnly(typed) : !IsDecimalText(typed)) return "";
    const auto value = Leading(typed);
    if (!value) return "";
    const Scaled s = Shifted(*value, places);
    return ScaledText(s.m, s.d, true);
  }
  if (mode != 3) return "";
  // In mode 3 the larger-unit side is split in two: boxes 0 and 1 when the first unit is larger,
  // otherwise 2 and 3. With a factor of 10, parts 3 and 5 give 3 * 10 + 5 = 35. A smaller part of
  // 0 gives no answer.
  const int major = second < first ? 0 : 2, minor = major + 1;
  if (!IsDigitsOnly(text(major)) || !IsDigitsOnly(text(minor))) return "";
  const auto large = Leading(text(major)), small = Leading(text(minor));
  if (!large || !small || small->m == 0) return "";
  const Scaled s = Sum(Shifted(*large, places), *small);
  return ScaledText(s.m, s.d, true);
}

// Validates one conversion and, when it is accepted, writes it to the record. Apart from the unit
// gap, which returns at once, the checks go on after a failure, so the message of the last failed
// check is the one shown.
bool CheckUnitConversionData(const UnitConversionEntry& entry, ProblemRecord& r, std::string& message) {
  // The answer is what the typed boxes give, whatever its box shows.
  UnitConversionEntry e = entry;
  // Works on a copy, so the length and empty checks below judge the recomputed answer together
  // with the typed boxes. With a factor of 1000, "123456" is refused because its answer has 9
  // digits.
  e.boxes[static_cast<size_t>(ConversionAnswerBox(e.mode, e.first, e.second))] =
      ConvertedText(e.kind, e.mode, e.first, e.second, entry.boxes);
  bool ok = true;
  auto fail = [&](std::string m) {
    ok = false;
    message = std::move(m);
  };
  for (const std::string& b : e.boxes)
    if (ui::CharCount(b) > 8) fail("Dữ liệu chưa hợp lệ!");
  // The units must differ by one or two levels. This return overrides an earlier length refusal,
  // since the answer means nothing for such a pair.
  const int gap = std::abs(e.first - e.second);
  if (gap == 0 || gap > 2) {
    message = "Chỉ chọn cách nhau 2 đơn vị đo";
    return false;
  }
  // Clamped because it indexes the four boxes below.
  const int active = std::clamp<int16_t>(e.active, 0, 3);
  const std::string& typed = e.boxes[static_cast<size_t>(active)];
  if (e.mode != 3 && typed.empty()) {
    // Told as every empty number box is, by the given box's caption and the unit after it.
    std::string full, empty;
    // Reading an empty text is done just for the message it produces; the number itself is not
    // used.
    BoxNumber none;
    ReadBoxNumber("", std::string(active < 2 ? "Bộ dữ liệu thứ nhất" : "Bộ dữ liệu thứ hai") + " (" +
                          UnitName(e.kind, active < 2 ? e.first : e.second, full, 0) + ")",
                  BoxKind::Whole, 0, none, empty);
    fail(empty);
  } else if (e.mode == 1 && !IsDigitsOnly(typed)) {
    fail(typed + " không phải là số nguyên");
  } else if (e.mode == 2 && !IsDecimalText(typed)) {
    fail(typed + " không phải là số thập phân");
  }
  if (e.mode == 3) {
    bool empty = false;
    // Hidden boxes may stay empty. The answer box is shown and counts as well, so typed parts that
    // give no number end in this refusal.
    for (size_t i = 0; i < 4; ++i) empty = empty || (e.shown[i] && e.boxes[i].empty());
    if (empty) {
      fail("Bạn chưa nhập đủ dữ liệu!!");
    } else {
      // The typed quantity: a larger-unit part of at most 100 and a smaller-unit part that
      // stays within one larger unit.
      const size_t major = e.second < e.first ? 0 : 2, minor = major + 1;
      const std::string& large = e.boxes[major];
      const std::string& small = e.boxes[minor];
      // The limit itself is accepted: with a factor of 100 a smaller part of 100 passes and 101 is
      // refused.
      const int64_t limit = FactorBetween(e.kind, e.first, e.second);
      if (!IsDigitsOnly(large) || NaturalAbove(large, 100) || !IsDigitsOnly(small) || small == "0" ||
          NaturalAbove(small, limit))
        fail("Dữ liệu chưa hợp lệ!");
    }
  }
  // The record is written only below this point, so a refused entry leaves it as it was.
  if (!ok) return false;

  // The record fields are reused: Date1Day and Date2Day carry the two unit levels here, and
  // QuestionKind carries the mode.
  r.ProblemType = e.kind;
  r.QuestionKind = e.mode;
  r.ProblemOption = e.position;
  r.Date1Day = e.first;
  r.Date2Day = e.second;
  const Scaled left = e.mode == 3 ? Leading(WholePart(e.boxes[0])).value_or(Scaled{})
                                  : Leading(e.boxes[0]).value_or(Scaled{});
  const Scaled right = Leading(e.boxes[2]).value_or(Scaled{});
  if (e.mode == 3) {
    // The smaller part goes to Operand3 when the second side is split and to Result when the first
    // side is. For 3 and 5 making 35, with the first unit larger, Operand1 is 3, Result is 5 and
    // Operand2 is 35.
    const int32_t minor = static_cast<int32_t>(Leading(WholePart(e.boxes[e.first < e.second ? 3 : 1])).value_or(Scaled{}).m);
    if (e.first < e.second) r.Operand3 = minor;
    else r.Result = minor;
  }
  WriteScaled(left, r.RealValue2, r.Operand1, r.Operand1Decimals);
  WriteScaled(right, r.RealValue3, r.Operand2, r.Operand2Decimals);
  return true;
}

// Validates two quantities for comparison. Missing data and two zero smaller parts return at once,
// while the format and size checks let a later message replace an earlier one.
bool CheckComparisonData(const ComparisonEntry& e, ProblemRecord& r, std::string& message) {
  const MeasureTexts& b = e.boxes;
  bool ok = true;
  auto fail = [&](std::string m) {
    ok = false;
    message = std::move(m);
  };
  auto tooLong = [](const std::string& t) { return ui::CharCount(t) > 5; };
  if (e.mode != 3) {
    if (b[0].empty() || b[2].empty()) {
      message = "Bạn chưa nhập đủ dữ liệu!";
      return false;
    }
    for (size_t i : {size_t{0}, size_t{2}}) {
      // Both decimal marks are judged alike, and the refusal shows the text with a comma whichever
      // was typed.
      const std::string t = text::Replace(b[i], ".", ",");
      if (e.mode == 1 && !IsDigitsOnly(t)) fail(t + " không phải là số nguyên");
      if (e.mode == 2 && !IsDecimalText(t)) fail(t + " không phải là số thập phân.");
    }
    // The five-character limit applies to texts without a mark: "123456" is refused, while
    // "123,456" passes this check.
    for (size_t i : {size_t{0}, size_t{2}})
      if (tooLong(b[i]) && b[i].find_first_of(".,") == std::string::npos)
        fail("Không nhập số tự nhiên vượt quá 5 chữ số");
  } else {
    if (b[0].empty() || b[2].empty()) {
      message = "Bạn chưa nhập đủ dữ liệu!";
      return false;
    }
    // One quantity may leave out its smaller part, but not both; otherwise there would be nothing
    // for the two-part mode to compare there.
    if (b[1].empty() && b[3].empty()) {
      message = "Bạn phảit nhập đủ ít nhất một  bộ dữ liệu!";
      return false;
    }
    if (LeadingValueIsZero(b[1]) && LeadingValueIsZero(b[3])) {
      message = "Dữ liệu không được đồng thời bằng 0!";
      return false;
    }
    // Boxes 0 and 2 hold the larger-unit parts and must be digits; an empty smaller part in box 1
    // or 3 is let through.
    for (size_t i = 0; i < 4; ++i)
      if ((i % 2 == 0 || !b[i].empty()) && !IsDigitsOnly(b[i])) fail(b[i] + " không phải là số nguyên");
    // The limits are compared as numbers, so they wait until the filled boxes are known to hold
    // digits.
    if (ok) {
      // A smaller-unit part may make up one whole larger unit (1 m 100 cm), not more.
      const int64_t limit = FactorBetween(e.kind, e.first, e.second);
      if (NaturalAbove(b[1], limit)) fail("Dữ liệu thứ hai bộ dứ liệu 1 phải <= " + std::to_string(limit));
      else if (NaturalAbove(b[3], limit)) fail("Dữ liệu thứ hai bộ dữ liệu 2 phải <= " + std::to_string(limit));
      // Comes after the limit checks, so a text that breaks both rules is reported as too long.
      if (std::any_of(b.begin(), b.end(), tooLong)) fail("Không nhập số tự nhiên vượt quá 5 chữ số");
    }
  }
  if (!ok) return false;

  // Here ProblemSize carries the mode and QuestionKind the second unit level, unlike the
  // conversion record, where QuestionKind is the mode.
  r.ProblemType = e.kind;
  r.ProblemSize = e.mode;
  r.UnitLevel = e.first;
  r.QuestionKind = e.second;
  // An omitted smaller part is stored as 0.
  auto whole = [&](size_t i) { return static_cast<int32_t>(b[i].empty() ? 0 : NaturalValue(b[i])); };
  if (e.mode == 1) {
    r.Amount1Major = whole(0);
    r.Amount2Major = whole(2);
  } else if (e.mode == 2) {
    // A decimal is stored as its digits without the mark plus its count of places: 2,5 goes in as
    // 25 and 1.
    r.Amount1Major = ParseIntNoSeparators(b[0]);
    r.Operand1Decimals = DecimalCount(b[0]);
    r.Amount2Major = ParseIntNoSeparators(b[2]);
    r.Operand2Decimals = DecimalCount(b[2]);
  } else {
    r.Amount1Major = whole(0);
    r.Amount1Minor = whole(1);
    r.Amount2Major = whole(2);
    r.Amount2Minor = whole(3);
  }
  return true;
}

// --- the boxes ---------------------------------------------------------------------------------

MeasureBoxes::MeasureBoxes(ui::PictureBox& pic, const char* boxes, const char* units, const char* exponents)
    : Txt(&pic, boxes), Unit(&pic, units), Exponent(&pic, exponents) {
  // Boxes 0 and 1 stand under the first data label, 2 and 3 under the second, each followed by its
  // unit and exponent labels.
  const int lefts[] = {100, 1800, 3500, 5200};
  for (int i = 0; i < 4; ++i) {
    Box(Txt.Add(i), lefts[i], 3450, 1050, 10);
    PlainLabel(Unit.Add(i), lefts[i] + 1080, 3500, 450);
    // ShowUnit reads the width of this label to place the exponent, so the width has to follow the
    // caption.
    Unit[i].SetAutoSize(true);
    PlainLabel(Exponent.Add(i), lefts[i] + 1530, 3420, 150);
    Exponent[i].SetFontSize(8);
  }
}

void MeasureBoxes::ShowUnit(int i, int16_t kind, int16_t level) {
  std::string full;
  Unit[i].SetCaption(UnitName(kind, level, full, 0));
  // Must come after the caption is set, because the width depends on it.
  Exponent[i].SetLeft(Unit[i].Left() + Unit[i].Width());
}

// Area shows 2 and volume 3. Visibility is taken from the boxes, so this has to run after the
// layout has shown or hidden them.
void MeasureBoxes::ShowExponents(int16_t kind) {
  for (int i = 0; i < 4; ++i) {
    Exponent[i].SetCaption(kind == 2 ? "2" : kind == 3 ? "3" : "");
    Exponent[i].SetVisible((kind == 2 || kind == 3) && Txt[i].Visible());
  }
}

// --- the conversion panel ----------------------------------------------------------------------

namespace {

// The conversion panel: where its two options and refusal label stand.
constexpr LayoutRow kConversionPanelLayout[] = {
    {"OptIS", 0, 150, 330, 1500, kRowHeight, DialogFont},
    {"OptIS", 1, 1700, 330, 1450, kRowHeight, DialogFont},
    {"Labelloi", -1, 100, 3920, 6700, 500, RefusalText},
};

}  // namespace

// Creates and places the controls first and connects the handlers last, so that nothing reacts
// while the panel is half built.
ConversionPanel::ConversionPanel(ui::Form& dialog) : BoxPanel(dialog, "Picture2") {
  KindOptions(fraMT, OptMT, 100, 100);
  UnitLists(lblLevel, lblCmb, CmbLevel, "Chọn đơn vị đo cần đổi");
  ModeOptions(fraCT, OptCT, 100, 1200, "Chọn kiểu đổi giá trị đo");
  CaptionedFrame(fraIS, 3600, 1300, 3250, 750, "Vị trí làm bài");
  // The option elements are added before ApplyLayout, which places them by name and index.
  OptIS.Add(0).SetCaption("Bên phải");
  OptIS.Add(1).SetCaption("Bên trái");
  ApplyLayout(dialog, kConversionPanelLayout);
  PanelButton(Command4, 3600, 2150, 1900, "Sinh tự động");
  DataLabels(lblData, "Dữ liệu cần đổi độ đo");
  for (int i = 0; i < 4; ++i) CalendarNumberKeys(boxes.Txt[i], kConversionInk);
  Labelloi.SetCaption("lblLỗi");

  // Acts only for the option that is on after the click; its index plus one is the kind.
  OptMT.On(&ui::OptionButton::Click, [this](int i) {
    if (OptMT[i].Value()) ChooseKind(static_cast<int16_t>(i + 1));
  });
  CmbLevel.On(&ui::ComboBox::Click, [this](int) { ChooseUnit(); });
  OptCT.On(&ui::OptionButton::Click, [this](int i) {
    if (OptCT[i].Value()) ChooseMode(static_cast<int16_t>(i + 1));
  });
  OptIS.On(&ui::OptionButton::Click, [this](int i) {
    if (OptIS[i].Value()) ChoosePosition(static_cast<int16_t>(i + 1));
  });
  // Once the teacher leaves the position options, the cursor goes back to the box to be typed in.
  OptIS.On(&ui::OptionButton::LostFocus, [this](int) { FocusActive(); });
  // Convert writes into one of these same boxes, which raises Change again; converting_ stops that
  // from recursing.
  boxes.Txt.On(&ui::TextBox::Change, [this](int) { Convert(); });
  // The answer box is disabled, so it does not become the active box.
  boxes.Txt.On(&ui::TextBox::GotFocus, [this](int i) {
    if (boxes.Txt[i].Enabled()) active_ = static_cast<int16_t>(i);
  });
  Command4.Click = [this](int) { AutoFill(); };
}

// Focus is held back until Activate, because Load already runs the choices that end in this call.
void ConversionPanel::FocusActive() {
  if (activated_) boxes.Txt[active_].SetFocus();
}

// Restarts the panel for a kind: refills the unit lists, limits the modes, picks levels 2 and 1,
// then lays out mode 1. The mode and the typed texts are not carried over.
void ConversionPanel::ChooseKind(int16_t kind) {
  kind_ = kind;
  for (int i = 0; i < 2; ++i) FillUnits(CmbLevel[i], kind);
  // Decimal values are offered for volume alone, and the two-part mode for the other kinds.
  OptCT[1].SetEnabled(kind == 3);
  OptCT[2].SetEnabled(kind != 3);
  if (kind == 4) ChoosePosition(position_);
  mode_ = 0;  // the levels of the new kind are chosen first, then the layout of mode 1
  // Each pick can run ChooseUnit, which returns without effect while the other list has no pick
  // yet.
  CmbLevel[0].SetListIndex(2);
  CmbLevel[1].SetListIndex(1);
  // Mode 1 may already be on, and setting it again need not raise a Click, so the layout is then
  // run directly.
  if (OptCT[0].Value()) ChooseMode(1);
  else OptCT[0].SetValue(true);
  FocusActive();
}

// Takes a pair of units if they lie one or two levels apart. A refused pair leaves first_, second_
// and the boxes on the last accepted pair while the lists show the new one; Check handles that
// difference.
void ConversionPanel::ChooseUnit() {
  Labelloi.SetVisible(false);
  const int a = CmbLevel[0].ListIndex(), b = CmbLevel[1].ListIndex();
  if (a < 0 || b < 0) return;
  if (a == b || std::abs(a - b) > 2) {
    Labelloi.SetCaption("Chỉ chọn cách nhau 2 đơn vị đo");
    Labelloi.SetVisible(true);
    return;
  }
  first_ = static_cast<int16_t>(a);
  second_ = static_cast<int16_t>(b);
  // With a mode chosen, new units clear and rearrange the boxes; during ChooseKind the mode is 0
  // and just the unit labels change.
  if (mode_ != 0) Layout();
  else
    for (int i = 0; i < 4; ++i) boxes.ShowUnit(i, kind_, i < 2 ? first_ : second_);
}

void ConversionPanel::ChooseMode(int16_t mode) {
  mode_ = mode;
  Layout();
}

// Rebuilds the four boxes for the current mode and units. It empties them, decides which are
// visible, picks the active and the answer box, then sets units, exponents and masks.
void ConversionPanel::Layout() {
  // Emptying a box raises Change; without this flag Convert would run on a mix of old and cleared
  // texts.
  converting_ = true;
  for (int i = 0; i < 4; ++i) {
    boxes.Txt[i].SetEnabled(true);
    boxes.Txt[i].SetText("");
    boxes.Txt[i].SetVisible(true);
    boxes.Unit[i].SetVisible(true);
  }
  converting_ = false;
  std::array<int16_t, 4> units{first_, first_, second_, second_};
  if (mode_ == 3) {
    // The side with the larger unit is split into two parts and the other side shows one box.
    // Levels 2 and 1 hide box 3 and give the units 2, 1, 1; levels 1 and 2 hide box 1.
    const bool smallerSecond = second_ < first_;
    const int hidden = smallerSecond ? 3 : 1;
    boxes.Txt[hidden].SetVisible(false);
    boxes.Unit[hidden].SetVisible(false);
    units = smallerSecond ? std::array<int16_t, 4>{first_, second_, second_, second_}
                          : std::array<int16_t, 4>{first_, first_, second_, first_};
    active_ = static_cast<int16_t>(smallerSecond ? 0 : 2);
  } else {
    for (int i : {1, 3}) {
      boxes.Txt[i].SetVisible(false);
      boxes.Unit[i].SetVisible(false);
    }
    // The typed box is the one with the larger unit, opposite the answer.
    active_ = static_cast<int16_t>(first_ < second_ ? 2 : 0);
  }
  const int answer = ConversionAnswerBox(mode_, first_, second_);
  boxes.Txt[answer].SetEnabled(false);
  for (int i = 0; i < 4; ++i) boxes.ShowUnit(i, kind_, units[static_cast<size_t>(i)]);
  boxes.ShowExponents(kind_);
  // Boxes a watching class must not read: the answer side to the right, the given side to the left.
  const int answerSide = answer / 2;
  // With the answer in box 2, position 1 masks boxes 2 and 3, and position 2 masks boxes 0 and 1.
  const int masked = position_ == 1 ? answerSide : 1 - answerSide;
  for (int i = 0; i < 4; ++i) boxes.Txt[i].SetPasswordChar(i / 2 == masked ? "*" : "");
  FocusActive();
}

void ConversionPanel::ChoosePosition(int16_t position) {
  position_ = position;
  for (int i = 0; i < 4; ++i) boxes.Txt[i].SetPasswordChar((i / 2 == 0) == (position == 1) ? "*" : "");
  FocusActive();
}

// Does nothing while the program itself writes the boxes or before a mode is chosen. The flag is
// raised around SetText because that raises Change once more.
void ConversionPanel::Convert() {
  if (converting_ || mode_ == 0) return;
  MeasureTexts given;
  for (size_t i = 0; i < 4; ++i) given[i] = boxes.Txt[static_cast<int>(i)].Text();
  converting_ = true;
  boxes.Txt[ConversionAnswerBox(mode_, first_, second_)].SetText(ConvertedText(kind_, mode_, first_, second_, given));
  converting_ = false;
}

// Draws values for the current mode and types them into the boxes. Every text set here also runs
// Convert through Change, so the answer box ends with the converted value of what was drawn.
void ConversionPanel::AutoFill() {
  if (mode_ == 0) return;
  ProblemRecord& r = gProblem;  // scratch values of the draw
  const double max = GradeMaxNumber();
  const int64_t factor = FactorBetween(kind_, first_, second_);
  const int places = PlacesBetween(kind_, first_, second_);
  const int32_t step = UnitStep(kind_);
  auto text = [](double v) { return ScaledText(static_cast<int64_t>(v), 0, true); };
  auto box = [this](int i, const std::string& t) { boxes.Txt[i].SetText(t); };
  const bool firstSmaller = first_ < second_;
  if (mode_ == 1) {
    if (firstSmaller) {
      // The draw is made for the larger unit and multiplied, so both sides are whole numbers.
      r.RealValue3 = RandomNumber(1, max);
      r.RealValue2 = r.RealValue3 * static_cast<double>(factor);
    } else {
      r.RealValue2 = RandomNumber(1, max);
      r.RealValue3 = r.RealValue2 * static_cast<double>(factor);
    }
    if (firstSmaller) {
      box(2, text(r.RealValue3));
      box(0, text(r.RealValue2));
    } else {
      box(0, text(r.RealValue2));
      box(2, text(r.RealValue3));
    }
  } else if (mode_ == 2) {
    // Draws the whole number for the smaller unit and moves the point left for the larger one: 25
    // with three places becomes 0,025.
    const auto n = static_cast<int64_t>(RandomNumber(1, max));
    const std::string quotient = ScaledText(n, places, true), whole = std::to_string(n);
    if (firstSmaller) {
      r.RealValue3 = ValueOf({n, places});
      r.RealValue2 = static_cast<double>(n);
      box(2, quotient);
      box(0, whole);
    } else {
      r.RealValue2 = ValueOf({n, places});
      r.RealValue3 = static_cast<double>(n);
      box(0, quotient);
      box(2, whole);
    }
  } else {
    // The larger-unit part stays within what OK takes (at most 100).
    const double large = std::min(max, 100.0);
    if (firstSmaller) {
      r.RealValue3 = RandomNumber(1, large);
      // From 1 to step - 1, so the smaller part is never the zero that Check refuses and stays
      // below one larger unit. Drawing 3 and 5 with a factor of 10 gives 35.
      r.RealValue4 = RandomNumber(1, step - 1);
      r.RealValue2 = r.RealValue3 * static_cast<double>(factor) + r.RealValue4;
      box(2, text(r.RealValue3));
      box(3, text(r.RealValue4));
      box(0, text(r.RealValue2));
    } else {
      r.RealValue2 = RandomNumber(1, large);
      r.RealValue1 = RandomNumber(1, step - 1);
      r.RealValue3 = r.RealValue2 * static_cast<double>(factor) + r.RealValue1;
      box(2, text(r.RealValue3));
      box(0, text(r.RealValue2));
      box(1, text(r.RealValue1));
    }
  }
}

// Clearing activated_ first keeps the option picks below, which run the whole kind, unit and mode
// chain, from moving the focus.
void ConversionPanel::Load() {
  activated_ = false;
  OptMT[0].SetValue(true);
  OptIS[0].SetValue(true);
}

void ConversionPanel::Activate() {
  activated_ = true;
  FocusActive();
}

bool ConversionPanel::Check(ProblemRecord& record, std::string& message) {
  UnitConversionEntry e;
  e.kind = kind_;
  e.mode = mode_;
  e.first = static_cast<int16_t>(CmbLevel[0].ListIndex());
  e.second = static_cast<int16_t>(CmbLevel[1].ListIndex());
  // For an acceptable pair the stored levels are used. Otherwise the levels in the lists go on to
  // the check, so a pair that ChooseUnit refused is refused at OK too, not replaced by the
  // previous one.
  if (e.first >= 0 && e.second >= 0 && std::abs(e.first - e.second) <= 2 && e.first != e.second) {
    e.first = first_;
    e.second = second_;
  }
  e.position = position_;
  e.active = active_;
  for (size_t i = 0; i < 4; ++i) {
    e.boxes[i] = boxes.Txt[static_cast<int>(i)].Text();
    e.shown[i] = boxes.Txt[static_cast<int>(i)].Visible();
  }
  return CheckUnitConversionData(e, record, message);
}

void ConversionPanel::ShowRefusal(const std::string& message) {
  Labelloi.SetCaption(message);
  Labelloi.SetVisible(true);
}

// --- the comparison panel ----------------------------------------------------------------------

namespace {

// The comparison panel: where its refusal label stands.
constexpr LayoutRow kComparisonPanelLayout[] = {
    {"LabelloiSS", -1, 100, 3920, 6700, 500, RefusalText},
};

}  // namespace

ComparisonPanel::ComparisonPanel(ui::Form& dialog) : BoxPanel(dialog, "PicSosanhDL") {
  ApplyLayout(dialog, kComparisonPanelLayout);
  KindOptions(fraMTSS, OptMTSS, 100, 100);
  UnitLists(lblLeve, lblCmb, CmbLeve, "Chọn đơn vị đo cần so sánh:");
  ModeOptions(fraCTSS, OptCTSS, 100, 1200, "Chọn mức so sánh:");
  DataLabels(lblData, "Dữ liệu độ đo cần so sánh:");
  for (int i = 0; i < 4; ++i) {
    boxes.Txt[i].SetMaxLength(8);
    CalendarNumberKeys(boxes.Txt[i], kComparisonInk);
  }
  LabelloiSS.SetCaption("lblLỗi");

  OptMTSS.On(&ui::OptionButton::Click, [this](int i) {
    if (OptMTSS[i].Value()) ChooseKind(static_cast<int16_t>(i + 1));
  });
  CmbLeve.On(&ui::ComboBox::Click, [this](int) { ChooseUnit(); });
  OptCTSS.On(&ui::OptionButton::Click, [this](int i) {
    if (OptCTSS[i].Value()) ChooseMode(static_cast<int16_t>(i + 1));
  });
}

// Refills the units and starts again in mode 1 at levels 2 and 1. The decimal option is switched
// off for every kind here.
void ComparisonPanel::ChooseKind(int16_t kind) {
  kind_ = kind;
  for (int i = 0; i < 2; ++i) FillUnits(CmbLeve[i], kind);
  OptCTSS[1].SetEnabled(false);
  // Mode 0 makes the unit picks below update just the labels; the full layout follows once with
  // mode 1.
  mode_ = 0;
  CmbLeve[0].SetListIndex(2);
  CmbLeve[1].SetListIndex(1);
  if (OptCTSS[0].Value()) ChooseMode(1);
  else OptCTSS[0].SetValue(true);
}

// Any two levels are accepted, equal ones included, but equal units disable the two-part mode,
// which needs a larger and a smaller unit.
void ComparisonPanel::ChooseUnit() {
  const int a = CmbLeve[0].ListIndex(), b = CmbLeve[1].ListIndex();
  if (a < 0 || b < 0) return;
  first_ = static_cast<int16_t>(a);
  second_ = static_cast<int16_t>(b);
  OptCTSS[2].SetEnabled(first_ != second_);
  if (mode_ != 0) Layout();
  else
    for (int i = 0; i < 4; ++i) boxes.ShowUnit(i, kind_, i < 2 ? first_ : second_);
}

void ComparisonPanel::ChooseMode(int16_t mode) {
  mode_ = mode;
  Layout();
}

void ComparisonPanel::Layout() {
  const bool two = mode_ == 3;
  const int16_t larger = std::max(first_, second_), smaller = std::min(first_, second_);
  for (int i = 0; i < 4; ++i) {
    boxes.Txt[i].SetEnabled(true);
    boxes.Txt[i].SetText("");
    const bool shown = two || i % 2 == 0;
    boxes.Txt[i].SetVisible(shown);
    boxes.Unit[i].SetVisible(shown);
    // In the two-part mode both quantities use the same pair of units, larger part first,
    // whichever was picked first: levels 1 and 2 give 2, 1, 2, 1. Otherwise each side keeps its
    // own unit.
    boxes.ShowUnit(i, kind_, two ? (i % 2 == 0 ? larger : smaller) : (i < 2 ? first_ : second_));
  }
  boxes.ShowExponents(kind_);
}

void ComparisonPanel::Load() {
  // This one pick starts the whole chain: kind, unit lists, levels, mode and layout.
  OptMTSS[0].SetValue(true);
}

void ComparisonPanel::Activate() { boxes.Txt[0].SetFocus(); }

// Takes the stored levels directly, since ChooseUnit accepts every pair that has both picks.
bool ComparisonPanel::Check(ProblemRecord& record, std::string& message) {
  ComparisonEntry e;
  e.kind = kind_;
  e.mode = mode_;
  e.first = first_;
  e.second = second_;
  for (size_t i = 0; i < 4; ++i) e.boxes[i] = boxes.Txt[static_cast<int>(i)].Text();
  return CheckComparisonData(e, record, message);
}

void ComparisonPanel::ShowRefusal(const std::string& message) {
  LabelloiSS.SetCaption(message);
  LabelloiSS.SetVisible(true);
}

}  // namespace ard::teacher
