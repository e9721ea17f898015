/*
 * Lays out two panels, turns clicks on their options and lists into a few member values, and fills
 * or reads the number boxes from those values. In both panels one Entry() snapshot feeds the test
 * button and the final check, so the two judge the same data. The addition panel works on a single
 * page, where the visibility of the third box decides whether its number counts. The product panel
 * runs in two steps: kind, statement and ranges are chosen first, then EnterDirectly validates the
 * ranges, fixes the statement type and swaps in the number page. That step is also recorded in the
 * global gTeacherData.DirectEntry, which Load clears.
 */
#include "teacher/PropertyPanels.h"

#include <array>
#include <vector>

#include "platform/ui/Form.h"
#include "problems/arithmetic/OperationProperties.h"
#include "problems/arithmetic/PracticeScreens.h"
#include "problems/draw/Random.h"
#include "state/TeacherData.h"
#include "teacher/DialogControls.h"
#include "teacher/PointsPanelControls.h"
#include "teacher/TypedNumbers.h"

namespace ard::teacher {

using namespace controls;

namespace {

// Colours put red in the lowest byte, so this is pure red.
constexpr uint32_t kRedInk = 0x0000FF;

// Used on range texts that TestOperation2 has already accepted; their boxes take at most six
// digits, so the narrowing loses nothing.
int32_t Whole(const std::string& text) { return static_cast<int32_t>(LeadingWhole(text)); }

// The statements of each kind of the multiplication panel, with their types.
struct Statement {
  const char* text;
  // The number that TestOperation22 switches on, not the place in the list: the last statement of
  // kind 7 is at position 3 but has type 15. 0 means a type still to be drawn.
  int16_t type;
};
struct Kind {
  const char* formula;
  // Starts with the type 0 entry in every kind; EnterDirectly relies on this when it takes
  // position 0 as the mixed choice.
  std::vector<Statement> statements;
};
// Indexed by the position chosen in Cbophamvi, so the order here must match the captions added to
// that list in the constructor. Built once, on the first call.
const std::array<Kind, 9>& Kinds() {
  static const std::array<Kind, 9> kinds = {{
      {"", {{"Hỗn hợp", 0}}},
      {"a x b = b x a", {{"Hỗn hợp", 0}, {"Tính chất giao hoán của phép nhân. Điền số và ô trống", 1}}},
      {"a x (b x c) = (a x b) x c",
       {{"Hỗn hợp", 0},
        {"Tính chất kết hợp của phép nhân. Tính bằng 2 cách", 2},
        {"Tính chất kết hợp của phép nhân. Tính bằng cách nhanh nhất", 3}}},
      {"a x (b + c)",
       {{"Hỗn hợp", 0},
        {"Nhân một số với một tổng. Tính bằng 2 cách", 4},
        {"Nhân một số với một tổng. Tính bằng cách thuận tiện nhất", 5}}},
      {"a x (b - c)",
       {{"Hỗn hợp", 0},
        {"Nhân một số với một hiệu. Tính bằng hai cách", 6},
        {"Nhân một số với một hiệu. Tính bằng cách thuận tiện nhất", 7}}},
      {"(a + b) : c", {{"Hỗn hợp", 0}, {"Chia một tổng cho một số. Tính bằng 2 cách", 8}}},
      {"(a - b) : c", {{"Hỗn hợp", 0}, {"Chia một hiệu cho một số. Tính bằng 2 cách", 9}}},
      {"a : (b x c)",
       {{"Hỗn hợp", 0},
        {"Chia một số cho một tích. Tính theo quy tắc", 10},
        {"Chia một số cho một tích. Tính theo 2 cách", 11},
        {"Chia một số cho một tích. Tính bằng cách thuận tiện nhất", 15}}},
      {"(a x b) : c",
       {{"Hỗn hợp", 0},
        {"Chia một tích cho một số. Tính bằng 2 cách", 12},
        {"Chia một tích cho một số. Tính bằng cách thuận tiện nhất", 13},
        {"Chia một tích cho một số. Tính theo quy tắc tổng quát", 14}}},
  }};
  return kinds;
}

// The type of a kind's own "Hỗn hợp": one of the kind's statements, drawn.
int16_t MixedTypeOf(int16_t kind) {
  // The types drawn for a kind must be the ones Kinds() lists for it; a statement added there has
  // to be added here too, or the mixed choice will not produce it.
  switch (kind) {
    case 1: return 1;
    case 2: return static_cast<int16_t>(RandomNumber(2, 3));
    case 3: return static_cast<int16_t>(RandomNumber(4, 5));
    case 4: return static_cast<int16_t>(RandomNumber(6, 7));
    case 5: return 8;
    case 6: return 9;
    case 7: {
      // The types of this kind are not consecutive, so a position is drawn instead of a type.
      static constexpr int16_t kTypes[] = {10, 11, 15};
      return kTypes[static_cast<size_t>(RandomNumber(0, 2))];
    }
    case 8: return static_cast<int16_t>(RandomNumber(12, 14));
    // Kind 0 mixes all kinds, so it draws from the full set of fifteen types.
    default: return static_cast<int16_t>(RandomNumber(1, 15));
  }
}

}  // namespace

// --- addition ---------------------------------------------------------------------------------

namespace {

// The addition panel: where its list, four labels, three boxes and refusal label stand.
constexpr LayoutRow kAdditionPanelLayout[] = {
    {"Combo3", -1, 4600, 1950, 1600, kRowHeight, DropList},
    {"lblNhap", -1, 0, 2400, 6880, kLabelHeight, PlainText},
    {"lblSo", 0, 0, 2820, 1050, kLabelHeight, PlainText},
    {"Text1", 0, 1050, 2760, 1100, kBoxHeight, NumberBox},
    {"lblSo", 1, 2300, 2820, 1050, kLabelHeight, PlainText},
    {"Text1", 1, 3350, 2760, 1100, kBoxHeight, NumberBox},
    {"lblSo", 2, 4600, 2820, 1050, kLabelHeight, PlainText},
    {"Text1", 2, 5650, 2760, 1100, kBoxHeight, NumberBox},
    {"Lblloi21", -1, 0, 3720, 6880, 740, RefusalText},
};

}  // namespace

// Creates the controls, places them and wires the handlers. The initial choices are left to Load,
// which needs the options added here to exist.
AdditionPanel::AdditionPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicOperation1"),
      fraTinhchat(&Pic, "fraTinhchat"),
      OptTinhchat(&fraTinhchat, "OptTinhchat"),
      fraDangtoan(&Pic, "fraDangtoan"),
      OptDangtoan(&fraDangtoan, "OptDangtoan"),
      fraPhamvi(&Pic, "fraPhamvi"),
      OptPhamvi(&fraPhamvi, "OptPhamvi"),
      Combo3(&Pic, "Combo3"),
      lblNhap(&Pic, "lblNhap"),
      lblSo(&Pic, "lblSo"),
      Text1(&Pic, "Text1"),
      CmdAuto(&Pic, "CmdAuto"),
      CmdChk(&Pic, "CmdChk"),
      Lblloi21(&Pic, "Lblloi21") {
  CaptionedFrame(fraTinhchat, 0, 0, 6880, 830, "Kiểu kiến thức liên quan");
  OptionRow(OptTinhchat.Add(0), 150, 230, 6600, "Tính chất giao hoán của phép cộng");
  OptionRow(OptTinhchat.Add(1), 150, 510, 6600, "Tính chất kết hợp của phép cộng");
  CaptionedFrame(fraDangtoan, 0, 870, 6880, 580, "Dạng toán");
  OptionRow(OptDangtoan.Add(0), 150, 240, 2000, "Điền số");
  OptionRow(OptDangtoan.Add(1), 2400, 240, 2000, "Điền dấu");
  CaptionedFrame(fraPhamvi, 0, 1490, 6880, 830, "Chọn phạm vi số được sinh");
  OptionRow(OptPhamvi.Add(0), 150, 230, 4000, "Không hạn chế");
  OptionRow(OptPhamvi.Add(1), 150, 510, 4000, "Hạn chế các số trong phạm vi");
  // The captions are round limits, while the attached values 1 to 4 are the range numbers that go
  // into range_.
  AddEntries(Combo3, {{"100", 1}, {"1000", 2}, {"10000", 3}, {"100000", 4}});
  lblNhap.SetCaption("Nhập dữ liệu cụ thể:");
  for (int i = 0; i < 3; ++i) {
    lblSo.Add(i).SetCaption("Số thứ " + std::to_string(i + 1) + ":");
    Text1.Add(i).SetMaxLength(6);
    NumberKeys(Text1[i], kRedInk, ",.");  // a mark stays for the check to refuse, never dropped
  }
  // The rows refer to elements 0 to 2 of lblSo and Text1, so those are added beforehand.
  ApplyLayout(dialog, kAdditionPanelLayout);
  PanelButton(CmdAuto, 0, 3260, 1600, "Tự sinh");
  PanelButton(CmdChk, 1750, 3260, 1600, "Kiểm tra");

  // The handler acts only for the option that is now on. Indexes start at 0 and properties at 1,
  // hence i + 1; the form options below work the same way.
  OptTinhchat.On(&ui::OptionButton::Click, [this](int i) {
    if (OptTinhchat[i].Value()) ChooseProperty(static_cast<int16_t>(i + 1));
  });
  OptDangtoan.On(&ui::OptionButton::Click, [this](int i) {
    if (OptDangtoan[i].Value()) ChooseForm(static_cast<int16_t>(i + 1));
  });
  OptPhamvi.On(&ui::OptionButton::Click, [this](int i) {
    if (!OptPhamvi[i].Value()) return;
    // No limit still means bounds for the generator: 10 up to 999999, the largest number a
    // six-digit box can hold.
    if (i == 0) {
      Combo3.SetEnabled(false);
      range_ = 0;
      minA_ = 10;
      maxA_ = 999999;
    } else {
      Combo3.SetEnabled(true);
      // The selection is cleared first, so that picking entry 1 is a change even if it was already
      // selected. The Click handler ignores -1, and entry 1 ("1000") stands for range 2, numbers
      // up to 999.
      Combo3.SetListIndex(-1);
      Combo3.SetListIndex(1);
    }
    Lblloi21.SetVisible(false);
  });
  Combo3.Click = [this](int) {
    if (Combo3.ListIndex() < 0) return;
    // Indexed by range_ - 1. Each maximum is one below its caption: "100" has value 1 and gives
    // 99.
    static constexpr int32_t kMax[] = {99, 999, 9999, 99999};
    range_ = static_cast<int16_t>(Combo3.ItemData(Combo3.ListIndex()));
    minA_ = 10;
    maxA_ = kMax[range_ - 1];
    Lblloi21.SetVisible(false);
  };
  CmdAuto.Click = [this](int) { Generate(); };
  // Gives a verdict only; the pair is dropped and no record is written. That happens in Check.
  CmdChk.Click = [this](int) {
    int16_t pair = 0;
    std::string message;
    const bool passed = TestOperation1(Entry(), pair, message);
    ShowVerdict(Lblloi21, passed, message);
  };
}

// Starts with the commutative law, filling in a number, without a limit, the same state as the
// member defaults. The refusal label is hidden last, after the choices have been made.
void AdditionPanel::Load() {
  OptTinhchat[0].SetValue(true);
  OptDangtoan[0].SetValue(true);
  OptPhamvi[0].SetValue(true);
  Lblloi21.SetVisible(false);
}

// Visibility is more than appearance here: Entry() copies it into shown, and a number that is not
// shown is checked and recorded as 0.
void AdditionPanel::ShowThird(bool shown) {
  Text1[2].SetVisible(shown);
  lblSo[2].SetVisible(shown);
}

void AdditionPanel::ChooseProperty(int16_t property) {
  for (int i = 0; i < 3; ++i) Text1[i].SetText("");
  property_ = property;
  // Filling in a sign is offered for the commutative law only, and the test button for the
  // associative law only, where a round pair has to be found.
  OptDangtoan[1].SetVisible(property == 1);
  CmdChk.SetEnabled(property == 2);
  if (property == 2 && form_ != 1) {
    // Only the commutative law has a comparison form.
    OptDangtoan[0].SetValue(true);
  }
  // Two numbers are enough in one case only, the commutative law with a number to fill in; the
  // sign form and the associative law both need the third.
  ShowThird(property == 2 || form_ == 2);
  Lblloi21.SetVisible(false);
}

void AdditionPanel::ChooseForm(int16_t form) {
  for (int i = 0; i < 3; ++i) Text1[i].SetText("");
  form_ = form;
  if (form == 2) {
    // The sign form needs the third number. Going back to form 1 hides it for the commutative law
    // only; with the associative law it stays as ChooseProperty set it.
    ShowThird(true);
  } else if (property_ == 1) {
    ShowThird(false);
  }
  Lblloi21.SetVisible(false);
}

// Picks one of three generators by property and form and writes the result into the boxes as text,
// so generated numbers take the same path through Entry() as typed ones.
void AdditionPanel::Generate() {
  int32_t a = 0, b = 0, c = 0;
  // Filled by the associative generator but not kept: the numbers can still be edited, so
  // TestOperation1 finds the pair again from the boxes.
  int16_t pair = 0;
  if (property_ == 1 && form_ == 1) {
    RandomOperation1_1(minA_, maxA_, a, b);
    Text1[0].SetText(std::to_string(a));
    Text1[1].SetText(std::to_string(b));
  } else {
    if (property_ == 1)
      RandomOperation1_2(minA_, maxA_, a, b, c);
    else
      RandomOperation1_3(minA_, maxA_, a, b, c, pair);
    Text1[0].SetText(std::to_string(a));
    Text1[1].SetText(std::to_string(b));
    Text1[2].SetText(std::to_string(c));
  }
  Lblloi21.SetVisible(false);
}

// Texts are copied as typed, without conversion; judging them is left to the checks.
AdditionEntry AdditionPanel::Entry() const {
  AdditionEntry e;
  e.property = property_;
  e.form = form_;
  e.range = range_;
  e.maxA = maxA_;
  for (int i = 0; i < 3; ++i) {
    e.numbers[static_cast<size_t>(i)] = Text1[i].Text();
    e.shown[static_cast<size_t>(i)] = Text1[i].Visible();
  }
  return e;
}

// Uses the same snapshot as the test button, but also fills the record when the data passes.
bool AdditionPanel::Check(ProblemRecord& record, std::string& message) {
  return CheckAdditionData(Entry(), record, message);
}

void AdditionPanel::ShowRefusal(const std::string& message) { ShowVerdict(Lblloi21, false, message); }

// --- multiplication and division --------------------------------------------------------------

ProductPanel::ProductPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicOperation2"),
      lblCaption(&Pic, "lblCaption"),
      Cbophamvi(&Pic, "Cbophamvi"),
      CboDangtoan(&Pic, "CboDangtoan"),
      Lbldemo(&Pic, "Lbldemo"),
      cbogioihan1(&Pic, "cbogioihan1"),
      Cbogioihan2(&Pic, "Cbogioihan2"),
      txtToithieu(&Pic, "txtToithieu"),
      Command12(&Pic, "Command12"),
      Lblloi22(&Pic, "Lblloi22"),
      PicInpDataOpr2(&dialog, "PicInpDataOpr2"),
      lblNhap(&PicInpDataOpr2, "lblNhap"),
      lblSo(&PicInpDataOpr2, "lblSo"),
      TxtDOpr2(&PicInpDataOpr2, "TxtDOpr2"),
      CmdAutoOPR2(&PicInpDataOpr2, "CmdAutoOPR2"),
      CmdTestOPR2(&PicInpDataOpr2, "CmdTestOPR2"),
      Lblloi22_1(&PicInpDataOpr2, "Lblloi22_1") {
  PlainLabel(lblCaption.Add(0), 0, 40, 6880, "Chọn kiểu tương ứng phạm vi kiến thức:");
  Cbophamvi.Move(0, 330, 6880, kRowHeight);
  Cbophamvi.SetStyle(2);
  PlainLabel(lblCaption.Add(1), 0, 800, 3300, "Chọn dạng toán tương ứng:");
  PlainLabel(Lbldemo, 3400, 800, 3480, "");
  Lbldemo.SetFontBold(true);
  CboDangtoan.Move(0, 1090, 6880, kRowHeight);
  CboDangtoan.SetStyle(2);
  PlainLabel(lblCaption.Add(2), 0, 1600, 4350, "Phạm vi số hạng trong phép toán cộng trừ:");
  PlainLabel(lblCaption.Add(3), 4400, 1600, 900, "Phạm vi:");
  // The order matters: position 0 is six digits, and position p from 1 to 4 is p + 1 digits. The
  // Click handler and the recorded addendDigits both depend on it.
  List(cbogioihan1, 5300, 1540, 1580, {"6 chữ số", "2 chữ số", "3 chữ số", "4 chữ số", "5 chữ số"});
  PlainLabel(lblCaption.Add(4), 0, 2430, 4350, "Phạm vi thừa số trong phép nhân, chia:");
  PlainLabel(lblCaption.Add(5), 4400, 2430, 900, "Phạm vi:");
  List(Cbogioihan2, 5300, 2370, 1580, {"1 chữ số", "2 chữ số", "3 chữ số"});
  // Group 0 is the addends and group 1 the factors. Each takes two boxes and two captions: group 1
  // gets boxes 2 and 3 and captions 8 and 9. EnterDirectly reads the four boxes in this order.
  for (int group : {0, 1}) {
    const int top = group == 0 ? 1950 : 2780;
    PlainLabel(lblCaption.Add(6 + 2 * group), 200, top + 60, 1800, "Giá trị tối thiểu:");
    Box(txtToithieu.Add(2 * group), 2000, top, 1100, 6);
    PlainLabel(lblCaption.Add(7 + 2 * group), 3500, top + 60, 1600, "Giá trị tối đa:");
    Box(txtToithieu.Add(2 * group + 1), 5100, top, 1100, 6);
  }
  PanelButton(Command12, 0, 3360, 2900, "Nhập trực tiếp dữ liệu");
  RefusalLabel(Lblloi22, 3050, 3330, 3830, 1100);
  // Walks the children Pic has at this moment, so it must follow the last control added to it. The
  // number page is not inside Pic and keeps its own sizes.
  SmallerCaptions(Pic);

  // A child of the dialog, not of Pic, so it can be visible while Pic is hidden.
  Panel(PicInpDataOpr2, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  PlainLabel(lblNhap, 0, 60, 4000, "Nhập trực tiếp dữ liệu:");
  for (int i = 0; i < 3; ++i) {
    PlainLabel(lblSo.Add(i), 200, 560 + i * 450, 1200, "Số thứ " + std::to_string(i + 1) + ":");
    Box(TxtDOpr2.Add(i), 1400, 500 + i * 450, 1500, 6);
  }
  PanelButton(CmdAutoOPR2, 200, 1950, 1600, "Tự sinh");
  PanelButton(CmdTestOPR2, 1950, 1950, 1600, "Kiểm tra");
  RefusalLabel(Lblloi22_1, 200, 2550, 6680, 1200);

  for (int i = 0; i < 9; ++i) {
    static constexpr const char* kKinds[] = {"Hỗn hợp",
                                             "Tính chất giao hoán của phép nhân",
                                             "Tính chất kết hợp của phép nhân",
                                             "Nhân một số với một tổng",
                                             "Nhân một số với một hiệu",
                                             "Chia một tổng cho một số",
                                             "Chia một hiệu cho một số",
                                             "Chia một số cho một tích",
                                             "Chia một tích cho một số"};
    // The position in this list becomes kind_, the index into Kinds().
    Cbophamvi.AddItem(kKinds[i]);
  }
  Cbophamvi.Click = [this](int) { ChooseKind(); };
  CboDangtoan.Click = [this](int) { ChooseStatement(); };
  cbogioihan1.Click = [this](int) {
    static constexpr const char* kMax[] = {"999999", "99", "999", "9999", "99999"};
    const int p = std::max(0, cbogioihan1.ListIndex());
    // Position 0 allows six digits, the others p + 1: position 2 gives length 3 and a range of 1
    // to 999. With nothing selected, p is 0.
    for (int i : {0, 1}) txtToithieu[i].SetMaxLength(p == 0 ? 6 : p + 1);
    txtToithieu[0].SetText("1");
    txtToithieu[1].SetText(kMax[p]);
  };
  Cbogioihan2.Click = [this](int) {
    static constexpr const char* kMax[] = {"9", "99", "999"};
    const int p = std::max(0, Cbogioihan2.ListIndex());
    // This list has no exception at position 0, so the length is p + 1 throughout: 1, 2 or 3
    // digits.
    for (int i : {2, 3}) txtToithieu[i].SetMaxLength(p + 1);
    txtToithieu[2].SetText("1");
    txtToithieu[3].SetText(kMax[p]);
  };
  Command12.Click = [this](int) { EnterDirectly(); };
  CmdAutoOPR2.Click = [this](int) { Generate(); };
  CmdTestOPR2.Click = [this](int) {
    std::string message;
    const bool passed = TestOperation22(Entry(), message);
    ShowVerdict(Lblloi22_1, passed, message);
  };
}

// Clears the global flag left by an earlier entry, then selects the starting entries. The range
// boxes get their first texts from the Click handlers of the two digit lists; position 1 in both
// means 1 to 99.
void ProductPanel::Load() {
  gTeacherData.DirectEntry = false;
  Lblloi22.SetVisible(false);
  cbogioihan1.SetListIndex(1);
  Cbogioihan2.SetListIndex(1);
  Cbophamvi.SetListIndex(0);
}

void ProductPanel::ChooseKind() {
  kind_ = static_cast<int16_t>(std::max(0, Cbophamvi.ListIndex()));
  const Kind& k = Kinds()[static_cast<size_t>(kind_)];
  // The old statements must go first, since positions in this list are looked up in the new kind's
  // statements.
  CboDangtoan.Clear();
  for (const Statement& s : k.statements) CboDangtoan.AddItem(s.text);
  Lbldemo.SetCaption(k.formula);
  // Back to the mixed entry, so a position from the previous kind is not carried over.
  CboDangtoan.SetListIndex(0);
}

void ProductPanel::ChooseStatement() {
  statement_ = static_cast<int16_t>(std::max(0, CboDangtoan.ListIndex()));
  const auto& list = Kinds()[static_cast<size_t>(kind_)].statements;
  // The position is held within the list before it is used as an index. A mixed choice leaves
  // type_ at 0 until EnterDirectly draws one.
  type_ = list[std::min(static_cast<size_t>(statement_), list.size() - 1)].type;
}

// Moves from the range page to the number page. The ranges are tested before anything changes, so
// a refusal leaves the first page up with its message.
void ProductPanel::EnterDirectly() {
  std::string message;
  std::array<std::string, 4> ranges;
  for (int i = 0; i < 4; ++i) ranges[static_cast<size_t>(i)] = txtToithieu[i].Text();
  if (!TestOperation2(ranges, message)) {
    ShowVerdict(Lblloi22, false, message);
    return;
  }
  Pic.SetVisible(false);
  PicInpDataOpr2.SetVisible(true);
  // From here on Entry() reports direct entry, and TestOperation22 asks only for the numbers the
  // type uses.
  gTeacherData.DirectEntry = true;
  Lblloi22_1.SetVisible(false);
  CmdTestOPR2.SetEnabled(false);
  // Kept as numbers for Generate, which can run repeatedly without reading the range boxes again.
  minA_ = Whole(ranges[0]);
  maxA_ = Whole(ranges[1]);
  minP_ = Whole(ranges[2]);
  maxP_ = Whole(ranges[3]);
  for (int i = 0; i < 3; ++i) TxtDOpr2[i].SetMaxLength(6);
  if (statement_ == 0) {
    // Any of the fifteen types may be drawn here, including a product of three numbers; with three
    // digits each, that stays at or below 997002999, within the limit of the check.
    if (kind_ == 0)
      for (int i = 0; i < 3; ++i) TxtDOpr2[i].SetMaxLength(3);
    // Drawn once per entry, so the visible boxes, the generated numbers and the recorded type all
    // agree.
    type_ = MixedTypeOf(kind_);
  } else {
    CmdTestOPR2.SetEnabled(true);
  }
  for (int i = 0; i < 3; ++i) TxtDOpr2[i].SetText("");
  // Must follow the draw: type 0 would count as using three numbers, while types 1, 5 and 7 use
  // two.
  const bool third = UsesThreeNumbers(type_);
  TxtDOpr2[2].SetVisible(third);
  lblSo[2].SetVisible(third);
  TxtDOpr2[0].SetFocus();
}

void ProductPanel::Generate() {
  int32_t x = 0, y = 0, z = 0;
  int16_t arrangement = 0;
  // When no numbers come back, the boxes and the verdict keep what they had. The arrangement is
  // not used here.
  if (!RandomOperation2Of(type_, minA_, maxA_, minP_, maxP_, x, y, z, arrangement)) return;
  TxtDOpr2[0].SetText(std::to_string(x));
  TxtDOpr2[1].SetText(std::to_string(y));
  // Blanked for a two-number type, so the hidden box holds no stale value.
  TxtDOpr2[2].SetText(UsesThreeNumbers(type_) ? std::to_string(z) : "");
  Lblloi22_1.SetVisible(false);
}

ProductEntry ProductPanel::Entry() const {
  ProductEntry e;
  e.kind = kind_;
  e.type = type_;
  // List positions, not digit counts: addendDigits 0 means six digits, and factorDigits 1 means
  // two.
  e.addendDigits = static_cast<int16_t>(std::max(0, cbogioihan1.ListIndex()));
  e.factorDigits = static_cast<int16_t>(std::max(0, Cbogioihan2.ListIndex()));
  e.direct = gTeacherData.DirectEntry;
  for (int i = 0; i < 3; ++i) e.numbers[static_cast<size_t>(i)] = TxtDOpr2[i].Text();
  return e;
}

// Confirming while the number boxes are still empty is refused as missing data, so the number page
// has to be filled in first.
bool ProductPanel::Check(ProblemRecord& record, std::string& message) {
  return CheckProductData(Entry(), record, message);
}

// Before the numbers are asked for, their panel is hidden: the refusal goes where it is seen.
void ProductPanel::ShowRefusal(const std::string& message) {
  ShowVerdict(PicInpDataOpr2.Visible() ? Lblloi22_1 : Lblloi22, false, message);
}

}  // namespace ard::teacher
