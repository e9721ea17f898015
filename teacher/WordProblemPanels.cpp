/*
 * Runs two word-problem panels, one for percentages and one for two numbers found from their sum,
 * difference or ratio. Option and list handlers keep the choices in type_, source_ and style_; a
 * template source also draws a record, whose limits bound the generated numbers and whose place,
 * drawn_, goes into the problem record. Generated and typed numbers both end up in the text boxes,
 * and Check reads them from there and hands them to the plain check functions. Changing the type
 * under a template source draws again, because the templates are chosen by type.
 */
#include "teacher/WordProblemPanels.h"

#include <cmath>

#include "platform/files/Paths.h"
#include "platform/ui/Color.h"
#include "platform/ui/Form.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/WordAndTime.h"
#include "problems/wordproblems/WordProblems.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"
#include "teacher/PointsPanelControls.h"
#include "teacher/TypedNumbers.h"

namespace ard::teacher {

using namespace controls;

namespace {

// A whole number, or a decimal with a comma when it is not whole.
std::string NumberText(double v) {
  // The bound keeps the cast within int64_t. Other values are rounded to two places: 12.5 is
  // passed on as 1250 with 2 places.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
  return ScaledText(std::llround(v * 100), 2, true);
}

constexpr int16_t Index(int i) { return static_cast<int16_t>(i); }

}  // namespace

// --- percentages ------------------------------------------------------------------------------

namespace {

// The percent panel: where its six labels, list, three boxes and refusal label stand.
constexpr LayoutRow kPercentPanelLayout[] = {
    {"lblDecimals", -1, 3450, 2250, 2450, kLabelHeight, PlainText},
    {"Combo2", -1, 5950, 2190, 900, kRowHeight, DropList},
    {"lblNhap", -1, 0, 2640, 6880, kLabelHeight, PlainText},
    {"Label9", 0, 0, 2990, 1300, kLabelHeight, PlainText},
    {"TxtInvalue", 0, 1300, 2930, 1150, kBoxHeight, NumberBox},
    {"Label9", 1, 2550, 2990, 1250, kLabelHeight, PlainText},
    {"TxtInvalue", 1, 3800, 2930, 1150, kBoxHeight, NumberBox},
    {"Label9", 2, 0, 3400, 1750, kLabelHeight, PlainText},
    {"TxtInvalue", 2, 1750, 3340, 1150, kBoxHeight, NumberBox},
    {"Label9", 3, 2950, 3400, 300, kLabelHeight, PlainText},
    {"Label18", -1, 0, 3780, 6880, 690, RefusalText},
};

}  // namespace

PercentPanel::PercentPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicPercent"),
      fraTypeQue(&Pic, "fraTypeQue"),
      OptTypeQue(&fraTypeQue, "OptTypeQue"),
      fraProbType(&Pic, "fraProbType"),
      OptProbType(&fraProbType, "OptProbType"),
      fraSolutType(&Pic, "fraSolutType"),
      OptSolutType(&fraSolutType, "OptSolutType"),
      lblNhap(&Pic, "lblNhap"),
      Label9(&Pic, "Label9"),
      TxtInvalue(&Pic, "TxtInvalue"),
      lblDecimals(&Pic, "lblDecimals"),
      Combo2(&Pic, "Combo2"),
      Command6(&Pic, "Command6"),
      Command5(&Pic, "Command5"),
      Label18(&Pic, "Label18") {
  CaptionedFrame(fraTypeQue, 0, 0, 6880, 1110, "Chọn dạng toán tỉ số phần trăm:");
  OptionRow(OptTypeQue.Add(0), 150, 240, 6600, "Dạng 1: Tính tỉ số phần trăm của hai số");
  OptionRow(OptTypeQue.Add(1), 150, 510, 6600, "Dạng 2: Tính số theo tỉ lệ phần trăm của một số");
  OptionRow(OptTypeQue.Add(2), 150, 780, 6600, "Dạng 3: Tính số nếu biết tỉ lệ phần trăm của chính số này");
  CaptionedFrame(fraProbType, 0, 1140, 6880, 840, "Kiểu sinh đề toán:");
  OptionRow(OptProbType.Add(0), 150, 240, 6600, "Tự động sinh");
  OptionRow(OptProbType.Add(1), 150, 510, 6600, "Sinh ngẫu nhiên từ bảng các dạng toán có lời văn");
  CaptionedFrame(fraSolutType, 0, 2010, 3300, 570, "Cách giải:");
  OptionRow(OptSolutType.Add(0), 150, 240, 1400, "Đầy đủ");
  OptionRow(OptSolutType.Add(1), 1700, 240, 1500, "Ngắn gọn");
  lblDecimals.SetCaption("Số chữ số thập phân:");
  AddEntries(Combo2, {{"1", 1}, {"2", 2}});
  lblNhap.SetCaption("Nhập bộ dữ liệu:(chú ý số thứ nhất và thứ hai phải nguyên)");
  Label9.Add(0).SetCaption("Số thứ nhất:");
  TxtInvalue.Add(0).SetMaxLength(7);
  Label9.Add(1).SetCaption("Số thứ hai:");
  TxtInvalue.Add(1).SetMaxLength(7);
  Label9.Add(2).SetCaption("Tỉ số phần trăm:");
  TxtInvalue.Add(2).SetMaxLength(7);
  Label9.Add(3).SetCaption("%");
  ApplyLayout(dialog, kPercentPanelLayout);
  // Marks are let into the whole-number boxes as well: "2,5" then stays visible and fails
  // IsDigitsOnly, where a dropped mark would leave 25.
  for (int i = 0; i < 3; ++i) NumberKeys(TxtInvalue[i], kTypedInk, ",.");
  PanelButton(Command6, 5050, 2920, 1830, "Tự động sinh");
  PanelButton(Command5, 5050, 3340, 1830, "Kiểm tra dữ liệu");
  SmallerCaptions(Pic);

  OptTypeQue.On(&ui::OptionButton::Click, [this](int i) {
    // Buttons count from 0 while types and sources count from 1; the style alone keeps the button
    // index, 0 for full and 1 for short.
    if (OptTypeQue[i].Value()) ChooseType(Index(i + 1));
  });
  OptProbType.On(&ui::OptionButton::Click, [this](int i) {
    if (OptProbType[i].Value()) ChooseSource(Index(i + 1));
  });
  OptSolutType.On(&ui::OptionButton::Click, [this](int i) {
    if (OptSolutType[i].Value()) style_ = Index(i);
  });
  Combo2.Click = [this](int) { decimals_ = Index(Combo2.ListIndex() == 1 ? 2 : 1); };
  Command6.Click = [this](int) { Generate(); };
  Command5.Click = [this](int) {
    std::string message;
    // Tests the entry without a pointer for the percentage, so nothing is stored; the record is
    // filled only by Check.
    const bool passed = TestinputPercent(Entry(), limits_, message);
    ShowVerdict(Label18, passed, passed ? "Dữ liệu hợp lệ" : message);
  };
}

void PercentPanel::Load() {
  OptTypeQue[0].SetValue(true);
  OptProbType[0].SetValue(true);
  OptSolutType[0].SetValue(true);
  for (int i = 0; i < 3; ++i) TxtInvalue[i].SetText("");
  Combo2.SetListIndex(0);
  Label18.SetVisible(false);
  direct_ = false;
}

void PercentPanel::ChooseType(int16_t type) {
  // Stored first, because DrawTemplate below searches the templates by type_.
  type_ = type;
  // All labels and boxes are shown again before any is hidden, so that what the former type hid
  // comes back. Type 1 then hides box 2, type 2 box 1 and type 3 box 0, each time the number the
  // pupil has to find.
  for (int i = 0; i < 4; ++i) Label9[i].SetVisible(true);
  for (int i = 0; i < 3; ++i) {
    TxtInvalue[i].SetVisible(true);
    TxtInvalue[i].SetText("");
  }
  if (type == 1) {
    // The percentage of two numbers is what the pupil computes.
    TxtInvalue[2].SetVisible(false);
    Label9[2].SetVisible(false);
    Label9[3].SetVisible(false);
  } else {
    const int hidden = type == 2 ? 1 : 0;
    TxtInvalue[hidden].SetVisible(false);
    Label9[hidden].SetVisible(false);
  }
  // The screen takes the drawn record among the templates of this type.
  if (source_ == 2) DrawTemplate();
  Label18.SetVisible(false);
}

void PercentPanel::ChooseSource(int16_t source) {
  for (int i = 0; i < 3; ++i) TxtInvalue[i].SetText("");
  source_ = source;
  if (source == 1) {
    limits_ = PercentLimits{};
    return;
  }
  DataSource data;
  // Loads the template file before DrawTemplate searches it. The search goes through a DataSource
  // of its own, so it relies on the loaded records outliving this local object; the 4 agrees with
  // Search4.
  data.Init(files::AppPath() + std::string(templates::kPercent), 4);
  DrawTemplate();
}

void PercentPanel::DrawTemplate() {
  records_ = DataSource().Search4(type_);
  drawn_ = 0;
  // An empty list leaves limits_ unchanged and drawn_ at 0, which then names no record; Check
  // refuses on the empty records_. Without this return the upper bound below would be -1 and the
  // index would miss the list.
  if (records_.empty()) return;
  drawn_ = static_cast<int16_t>(RandomNumber(0, static_cast<double>(records_.size()) - 1));
  const PercentRatio& t = *records_[static_cast<size_t>(drawn_)];
  limits_ = {static_cast<int32_t>(t.minA), static_cast<int32_t>(t.MaxA), static_cast<int32_t>(t.MinP),
             static_cast<int32_t>(t.MaxP)};
}

void PercentPanel::Generate() {
  direct_ = true;
  if (source_ == 1) limits_ = PercentLimits{};
  double amount = 0, part = 0, percent = 0;
  int16_t places = 0;
  // The results come back through the last four arguments; percent is a whole number scaled by
  // `places`, so 125 with 1 place shows as 12,5.
  RandomPercent(limits_.minA, limits_.maxA, limits_.minP, limits_.maxP, amount, part, percent, places);
  // The box hidden by the type is filled as well, but the check takes no value from it: it works
  // that number out from the other two.
  TxtInvalue[0].SetText(NumberText(amount));
  TxtInvalue[1].SetText(NumberText(part));
  TxtInvalue[2].SetText(ScaledText(std::llround(percent), places, true));
  Label18.SetVisible(false);
}

PercentEntry PercentPanel::Entry() const {
  PercentEntry e;
  e.type = type_;
  e.source = source_;
  e.style = style_;
  for (int i = 0; i < 3; ++i) {
    e.boxes[static_cast<size_t>(i)] = TxtInvalue[i].Text();
    // A box that is not shown may be empty without being refused, so the visibility goes along
    // with the text.
    e.shown[static_cast<size_t>(i)] = TxtInvalue[i].Visible();
  }
  return e;
}

bool PercentPanel::Check(ProblemRecord& record, std::string& message) {
  // Tested before the boxes, as without a template drawn_ would put the index 0 of a record that
  // does not exist into the problem.
  if (source_ == 2 && records_.empty()) {
    message = "Lỗi file TQPercent.gif. Bạn hãy gỡ chương trình đi rồi cài lại.";
    return false;
  }
  return CheckPercentData(Entry(), limits_, drawn_, record, message);
}

void PercentPanel::ShowRefusal(const std::string& message) { ShowVerdict(Label18, false, message); }

// --- two numbers from their sum, difference or ratio ------------------------------------------

namespace {

// The two number panel: where its check box, two refusal labels, panel, eight labels, six boxes and list
// stand.
constexpr LayoutRow kTwoNumberPanelLayout[] = {
    {"ChkDRType", -1, 150, 2020, 6700, 270},
    {"Label4", -1, 3050, 3520, 3830, 900, RefusalText},
    {"PicnhapDL", -1, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, PanelBox},
    {"lblNhap", -1, 0, 60, 4000, kLabelHeight, PlainText},
    {"lblBox", 0, 200, 560, 1500, kLabelHeight, PlainText},
    {"TxtInPNum", 0, 1700, 500, 1000, kBoxHeight, NumberBox},
    {"lblBox", 1, 3300, 560, 1300, kLabelHeight, PlainText},
    {"TxtInPNum", 1, 4600, 500, 1000, kBoxHeight, NumberBox},
    {"lblBox", 2, 200, 1060, 1500, kLabelHeight, PlainText},
    {"TxtInPNum", 2, 1700, 1000, 1000, kBoxHeight, NumberBox},
    {"lblBox", 3, 3300, 1060, 1300, kLabelHeight, PlainText},
    {"TxtInPNum", 3, 4600, 1000, 1000, kBoxHeight, NumberBox},
    {"lblBox", 4, 200, 1560, 1500, kLabelHeight, PlainText},
    {"TxtInPNum", 4, 1700, 1500, 800, kBoxHeight, NumberBox},
    {"lblBox", 5, 2600, 1560, 200, kLabelHeight, PlainText},
    {"TxtInPNum", 5, 2850, 1500, 800, kBoxHeight, NumberBox},
    {"lblPhamvi", -1, 200, 2060, 2000, kLabelHeight, PlainText},
    {"Cmbphamvi", -1, 2200, 2000, 1100, kRowHeight, DropList},
    {"Label23", -1, 200, 3200, 6600, 900, RefusalText},
};

}  // namespace

// PicnhapDL stands on the dialog and not on Pic, so the number boxes stay visible when
// EnterDirectly hides Pic. Each picture has a refusal label of its own, Label4 and Label23,
// between which ShowRefusal chooses.
TwoNumberPanel::TwoNumberPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicFind2Number"),
      fraItype(&Pic, "fraItype"),
      OptItype(&fraItype, "OptItype"),
      fraProType(&Pic, "fraProType"),
      OptProType(&fraProType, "OptProType"),
      ChkDRType(&Pic, "ChkDRType"),
      fraSolut(&Pic, "fraSolut"),
      OptSolut(&fraSolut, "OptSolut"),
      cmdnhapDL(&Pic, "cmdnhapDL"),
      Label4(&Pic, "Label4"),
      PicnhapDL(&dialog, "PicnhapDL"),
      lblNhap(&PicnhapDL, "lblNhap"),
      lblBox(&PicnhapDL, "lblBox"),
      TxtInPNum(&PicnhapDL, "TxtInPNum"),
      lblPhamvi(&PicnhapDL, "lblPhamvi"),
      Cmbphamvi(&PicnhapDL, "Cmbphamvi"),
      Command9(&PicnhapDL, "Command9"),
      Command8(&PicnhapDL, "Command8"),
      Command10(&PicnhapDL, "Command10"),
      Label23(&PicnhapDL, "Label23") {
  CaptionedFrame(fraItype, 0, 0, 6880, 1110, "Dạng toán");
  OptionRow(OptItype.Add(0), 150, 240, 6600, "Tìm hai số biết tổng và hiệu");
  OptionRow(OptItype.Add(1), 150, 510, 6600, "Tìm hai số biết tổng và tỷ số");
  OptionRow(OptItype.Add(2), 150, 780, 6600, "Tìm hai số khi biết hiệu và tỷ số");
  CaptionedFrame(fraProType, 0, 1140, 6880, 840, "Kiểu sinh dữ liệu");
  OptionRow(OptProType.Add(0), 150, 240, 6600, "Dữ liệu số sinh tự động");
  OptionRow(OptProType.Add(1), 150, 510, 6600, "Dữ liệu lấy từ bảng cơ sở dữ liệu");
  ChkDRType.SetCaption("Dữ liệu sinh cho phép thiết lập sơ đồ khi giải");
  CaptionedFrame(fraSolut, 0, 2320, 6880, 1110, "Kiểu lời giải");
  OptionRow(OptSolut.Add(0), 150, 240, 6600, "Lời giải đầy đủ (sơ đồ, lời giải, đáp số)");
  OptionRow(OptSolut.Add(1), 150, 510, 6600, "Lời giải ngắn gọn (lời giải,đáp số)");
  OptionRow(OptSolut.Add(2), 150, 780, 6600, "Ngắn nhất (đáp số)");
  PanelButton(cmdnhapDL, 0, 3520, 2900, "Nhập trực tiếp dữ liệu");
  SmallerCaptions(Pic);

  lblNhap.SetCaption("Nhập trực tiếp dữ liệu:");
  // Two numbers of three digits add up to at most 1998, so the sum box takes four characters.
  static constexpr int kLengths[] = {3, 3, 4, 4, 3, 3};
  lblBox.Add(0).SetCaption("Số thứ nhất:");
  TxtInPNum.Add(0).SetMaxLength(kLengths[0]);
  lblBox.Add(1).SetCaption("Số thứ 2:");
  TxtInPNum.Add(1).SetMaxLength(kLengths[1]);
  lblBox.Add(2).SetCaption("Tổng:");
  TxtInPNum.Add(2).SetMaxLength(kLengths[2]);
  lblBox.Add(3).SetCaption("Hiệu:");
  TxtInPNum.Add(3).SetMaxLength(kLengths[3]);
  lblBox.Add(4).SetCaption("Tỷ số m/n:");
  TxtInPNum.Add(4).SetMaxLength(kLengths[4]);
  lblBox.Add(5).SetCaption("/");
  TxtInPNum.Add(5).SetMaxLength(kLengths[5]);
  ApplyLayout(dialog, kTwoNumberPanelLayout);
  // A mark stays for the check to refuse, never dropped so that 2,5 reads 25.
  for (int i = 0; i < 6; ++i) NumberKeys(TxtInPNum[i], ui::kColorWindowText, ",.");
  lblPhamvi.SetCaption("Phạm vi dữ liệu:");
  AddEntries(Cmbphamvi, {{"100", 100}, {"100", 100}, {"100", 100}});
  PanelButton(Command9, 200, 2600, 1900, "Tự động ->");
  PanelButton(Command8, 2250, 2600, 1900, "Tự động sinh");
  PanelButton(Command10, 4300, 2600, 1900, "Đảo tỷ số");

  OptItype.On(&ui::OptionButton::Click, [this](int i) {
    if (OptItype[i].Value()) ChooseType(Index(i + 1));
  });
  OptProType.On(&ui::OptionButton::Click, [this](int i) {
    if (OptProType[i].Value()) ChooseSource(Index(i + 1));
  });
  // A ticked box gives diagram 1, otherwise 2; Generate picks the drawing routine of types 2 and 3
  // by it.
  ChkDRType.Click = [this](int) { diagram_ = ChkDRType.Value() == 1 ? 1 : 2; };
  OptSolut.On(&ui::OptionButton::Click, [this](int i) {
    if (OptSolut[i].Value()) style_ = Index(i + 1);
  });
  cmdnhapDL.Click = [this](int) { EnterDirectly(); };
  Cmbphamvi.Click = [this](int) {
    maxA_ = 100;
    if (diagram_ == 1) maxB_ = 100;
  };
  for (int i : {0, 1}) {
    // Boxes 2 to 5 get no handler here, so the texts Complete writes into them do not call it
    // again.
    TxtInPNum[i].Change = [this](int) { Complete(); };
    TxtInPNum[i].LostFocus = [this](int) { Complete(); };
  }
  Command9.Click = [this](int) { Complete(); };
  Command10.Click = [this](int) {
    // Kept aside because the next line overwrites box 4 before box 5 is written. Only the ratio
    // turns round; the two numbers stay.
    const std::string m = TxtInPNum[4].Text();
    TxtInPNum[4].SetText(TxtInPNum[5].Text());
    TxtInPNum[5].SetText(m);
  };
  Command8.Click = [this](int) { Generate(); };
}

void TwoNumberPanel::Load() {
  direct_ = false;
  ChkDRType.SetValue(1);
  // Set before the list entry is chosen, as the Click handler of Cmbphamvi reads diagram_.
  diagram_ = 1;
  Cmbphamvi.SetListIndex(0);
  OptItype[0].SetValue(true);
  OptProType[0].SetValue(true);
  OptSolut[0].SetValue(true);
  Label4.SetVisible(false);
  Label23.SetVisible(false);
}

void TwoNumberPanel::ChooseType(int16_t type) {
  type_ = type;
  // Generate reads diagram_ only for types 2 and 3, so the choice is hidden for type 1.
  ChkDRType.SetVisible(type != 1);
  // The screen reads the drawn record from the template file of this type.
  if (source_ == 2) ChooseSource(2);
}

void TwoNumberPanel::ChooseSource(int16_t source) {
  source_ = source;
  // The limits of the free source are set later, in EnterDirectly.
  if (source != 2) return;
  const std::string_view file = type_ == 1   ? templates::kSumDifference
                                : type_ == 2 ? templates::kSumRatio
                                             : templates::kDifferenceRatio;
  DataSource data;
  // The second argument goes with the search below: 5 before Search5 for type 1, 6 before Search6
  // for the other two.
  data.Init(files::AppPath() + std::string(file), type_ == 1 ? 5 : 6);
  drawn_ = 0;
  // One record drawn from the list (its place kept in drawn_); null when the list is empty.
  const auto draw = [this](const auto& list) -> const Find2Number* {
    if (list.empty()) return nullptr;
    drawn_ = static_cast<int16_t>(RandomNumber(0, static_cast<double>(list.size()) - 1));
    // A bare pointer taken out of the list, so each caller keeps its list in a local until the
    // limits are copied.
    return list[static_cast<size_t>(drawn_)].get();
  };
  if (type_ == 1) {
    const RecordList<Find2Number> list = data.Search5();
    if (const Find2Number* t = draw(list)) {
      minA_ = t->minA;
      maxA_ = t->MaxA;
      minB_ = t->MinB;
      maxB_ = t->MaxB;
    }
  } else {
    const RecordList<Find2NumberB> list = data.Search6();
    if (const Find2Number* t = draw(list)) {
      minA_ = t->minA;
      maxA_ = t->MaxA;
      // Types 2 and 3 take only the A limits from a template; the B pair is zeroed, just as
      // EnterDirectly does for them.
      minB_ = maxB_ = 0;
    }
  }
}

void TwoNumberPanel::EnterDirectly() {
  // Without this mark CheckTwoNumberData refuses the entry before looking at any number.
  direct_ = true;
  Pic.SetVisible(false);
  PicnhapDL.SetVisible(true);
  for (int i = 0; i < 6; ++i) TxtInPNum[i].SetText("");
  // A template source keeps the limits its drawn record gave.
  if (source_ == 1) {
    minA_ = 1;
    maxA_ = 50;
    minB_ = type_ == 1 ? 1 : 0;
    maxB_ = type_ == 1 ? 50 : 0;
  }
  TxtInPNum[0].SetFocus();
}

void TwoNumberPanel::Complete() {
  // 30 and 20 fill the four boxes with 50, 10, 3 and 2. While either number is missing or 0 the
  // result is four empty texts, which removes sums left from an earlier pair.
  const std::array<std::string, 4> rest = CompletedTwoNumbers(TxtInPNum[0].Text(), TxtInPNum[1].Text());
  for (int i = 0; i < 4; ++i) TxtInPNum[i + 2].SetText(rest[static_cast<size_t>(i)]);
}

// Each branch supplies all six box values. The routines return what the type is about through
// their arguments, and the rest is worked out here: the difference for type 2, the sum for type 3,
// while for type 1 the two numbers themselves stand unreduced as the ratio.
void TwoNumberPanel::Generate() {
  int32_t total = 0, difference = 0, q = 0, r = 0, first = 0, second = 0;
  switch (type_) {
    case 1:
      RandomFind2number1(minA_, maxA_, static_cast<int32_t>(minB_), static_cast<int32_t>(maxB_), total, difference,
                         first, second);
      q = first;
      r = second;
      break;
    case 2:
      if (diagram_ == 1)
        RandomFind2number2(minA_, maxA_, minB_, maxB_, total, q, r, first, second, 0);
      else
        RandomFind2number3(minA_, maxA_, minB_, maxB_, total, q, r, first, second, 0);
      difference = std::abs(first - second);
      break;
    default:
      if (diagram_ == 1)
        RandomFind2number4(minA_, maxA_, minB_, maxB_, difference, q, r, first, second, 0);
      else
        RandomFind2number5(minA_, maxA_, minB_, maxB_, difference, q, r, first, second, 0);
      total = first + second;
      break;
  }
  // The two numbers go in first: their Change handler runs Complete, which rewrites boxes 2 to 5.
  // In another order the drawn sum, difference and ratio would be replaced by its results.
  TxtInPNum[0].SetText(std::to_string(first));
  TxtInPNum[1].SetText(std::to_string(second));
  TxtInPNum[2].SetText(std::to_string(total));
  TxtInPNum[3].SetText(std::to_string(difference));
  TxtInPNum[4].SetText(std::to_string(q));
  TxtInPNum[5].SetText(std::to_string(r));
  Label23.SetVisible(false);
}

bool TwoNumberPanel::Check(ProblemRecord& record, std::string& message) {
  // The values are matched to the fields of TwoNumberEntry by position, and the first four share
  // the type int16_t, so a swapped pair would compile without an error.
  TwoNumberEntry e{type_, source_, diagram_, style_, direct_, {}};
  for (int i = 0; i < 6; ++i) e.boxes[static_cast<size_t>(i)] = TxtInPNum[i].Text();
  const TwoNumberRefusal refusal = CheckTwoNumberData(e, drawn_, record, message);
  // Kept for ShowRefusal, which is given only the message and not the place it belongs to; Check
  // therefore has to run before it.
  refusedOnNumbers_ = refusal == TwoNumberRefusal::kNumbers;
  return refusal == TwoNumberRefusal::kNone;
}

void TwoNumberPanel::ShowRefusal(const std::string& message) {
  ui::Label& label = refusedOnNumbers_ ? Label23 : Label4;
  label.SetCaption(message);
  label.SetVisible(true);
}

}  // namespace ard::teacher
