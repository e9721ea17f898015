/*
 * Runs the input panels for plane figures (square to trapezoid) and for the cube and cuboid,
 * together with the checks that turn their entries into a ProblemRecord. PlaneFigureRows is the
 * shared key of the first part: an empty caption means the measure is not used, and both the
 * panel's visible boxes and the check's stored values follow from it. Handlers keep the choices in
 * members; Check passes these with the box texts to a check function, which either fills the
 * record or returns false with a message for ShowRefusal.
 */
#include "teacher/FigurePanels.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/ui/Form.h"
#include "problems/geometry/GeometryScreens.h"
#include "shell/services/Helpers.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"
#include "teacher/frmInputData2.h"

namespace ard::teacher {

using namespace controls;

namespace {

// The leading number of a text: digits with one decimal mark ("." or ","), reading stops at the
// first other character; "" and "abc" are 0.
double LeadingValue(const std::string& text) {
  // `scale` is also the flag for the decimal mark: 0 while reading whole digits, then 0.1, 0.01
  // and so on. "12,5" goes 1, 12, then 12 + 5 * 0.1 = 12.5, while a second mark finds scale set
  // and ends the reading, so "2,5,5" gives 2.5. A sign is not read: "-5" stops at once and gives
  // 0.
  double value = 0, scale = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      if (scale == 0) {
        value = value * 10 + (c - '0');
      } else {
        value += (c - '0') * scale;
        scale /= 10;
      }
    } else if ((c == '.' || c == ',') && scale == 0) {
      scale = 0.1;
    } else {
      break;
    }
  }
  return value;
}

// The plane figure and cube panels take the same rectangle of the dialog.
void Place(ui::PictureBox& p) { Panel(p, kData2PanelLeft, kData2PanelTop, kData2PanelWidth, kData2PanelHeight); }

}  // namespace

// --- plane figures -----------------------------------------------------------------------------

FigureRows PlaneFigureRows(int16_t shape, int16_t kind) {
  // Shapes run from 1 to 5 in the order of the panel's list. The three captions stand for first
  // measure, second measure and height.
  switch (shape) {
    case 1: return {"Cạnh dài:", "", ""};
    case 2: return {"Cạnh thứ nhất dài:", "Cạnh thứ hai dài:", ""};
    case 3:
      // Only the parallelogram's rows depend on the question: its area needs one side and the
      // height, its perimeter two sides. ChooseKind relies on this when it rebuilds the rows for
      // shape 3 alone.
      return kind == 2 ? FigureRows{"Cạnh thứ nhất dài:", "", "Đường cao dài:"}
                       : FigureRows{"Cạnh thứ nhất dài:", "Cạnh thứ hai dài:", ""};
    case 4: return {"Đường chéo thứ nhất:", "Đường chéo thứ hai:", ""};
    case 5: return {"Cạnh thứ nhất dài:", "Cạnh thứ hai dài:", "Đường cao dài:"};
    // An unknown shape has no rows; CheckPlaneFigureData refuses it in its own default case.
    default: return {};
  }
}

// Shape and kind are written to the record at the start; the option, unit and measures follow only
// when the templates are chosen or every rule has passed.
bool CheckPlaneFigureData(const PlaneFigureEntry& e, ProblemRecord& r, std::string& message) {
  r.ProblemVariant = e.shape;
  r.ProblemType = e.kind;
  // With ready-made templates nothing typed is needed, so the texts are not looked at and the unit
  // is left alone.
  if (e.templates) {
    r.ProblemOption = 1;
    return true;
  }
  const FigureRows rows = PlaneFigureRows(e.shape, e.kind);
  // Rows by number: 0 the first measure, 1 the second, 2 the height.
  const std::array<const std::string*, 3> captions = {&rows.first, &rows.second, &rows.height};
  const std::array<const std::string*, 3> texts = {&e.first, &e.second, &e.height};
  std::array<double, 3> values{};
  // Text that is not a decimal counts as 0, which lies below every lower bound used here, so it
  // fails the range rule as well as the number rule.
  for (size_t i = 0; i < 3; ++i) values[i] = IsDecimalText(*texts[i]) ? LeadingValue(*texts[i]) : 0;

  // `numbers` and `ranges` list the rows to test, in order. As a later failure overwrites the
  // message, the order decides what the teacher reads: a rhombus tests its ranges as {1, 0}, so
  // with both diagonals out of range the first one is named.
  struct Rules {
    std::vector<int> numbers;
    const char* numberSuffix;
    std::vector<int> ranges;
    double low, high;
    const char* rangeSuffix;
  };
  Rules rules{};
  switch (e.shape) {
    case 1: rules = {{0}, " phải là số tự nhiên!", {0}, 10, 250, " phải > =10 và <=250"}; break;
    case 2:
      rules = e.kind == 1 ? Rules{{0, 1}, " phải là số tự nhiên!", {0, 1}, 10, 250, "phải > =10 và <=250"}
                          : Rules{{0, 1}, " phải là số tự nhiên!", {0, 1}, 10, 100, "phải > =10 và <=100"};
      break;
    case 3:
      // The area form tests rows 0 and 2, the side and the height, matching the captions
      // PlaneFigureRows gives for kind 2. Row 1 has an empty caption there and must stay out of
      // both lists.
      rules = e.kind == 1 ? Rules{{0, 1}, " phải là số tự nhiên!", {0, 1}, 10, 1000, "phải > =10 và <=1000"}
                          : Rules{{2, 0}, " phải là số tự nhiên!", {0, 2}, 10, 100, "phải > =10 và <=100"};
      break;
    case 4: rules = {{0, 1}, " phải là số nguyên!", {1, 0}, 10, 100, "phải > =10 và <=100"}; break;
    case 5: rules = {{0, 1, 2}, " phải là số thập phân!", {1, 0, 2}, 10, 100, "phải > =10 và <=100"}; break;
    default: message = "Bạn chưa nhập đủ dữ liệu!"; return false;
  }
  // Every rule runs; the last that fails is the one shown.
  bool ok = true;
  for (int row : rules.numbers)
    if (!IsDecimalText(*texts[static_cast<size_t>(row)])) {
      ok = false;
      message = "Lỗi: " + *captions[static_cast<size_t>(row)] + rules.numberSuffix;
    }
  for (int row : rules.ranges) {
    const double v = values[static_cast<size_t>(row)];
    // Both bounds are allowed values: for a square 10 and 250 pass, 9,5 and 251 do not.
    if (v < rules.low || v > rules.high) {
      ok = false;
      message = "Lỗi: " + *captions[static_cast<size_t>(row)] + rules.rangeSuffix;
    }
  }
  if (!ok) return false;
  r.ProblemOption = 0;
  r.UnitLevel = e.unit;
  const bool second = !rows.second.empty(), height = !rows.height.empty();
  // Two measures are stored smaller first whatever the typing order: 30 and 20 become RealValue2 =
  // 20 and RealValue3 = 30. A single measure goes to RealValue2.
  r.RealValue2 = second ? std::min(values[0], values[1]) : values[0];
  r.Operand1Decimals = 0;
  if (second) {
    r.RealValue3 = std::max(values[0], values[1]);
    r.Operand2Decimals = 0;
  }
  // The height has its own field, so a parallelogram's area fills RealValue2 and RealValue4 and
  // leaves RealValue3 as it was.
  if (height) {
    r.RealValue4 = values[2];
    r.Operand3Decimals = 0;
  }
  return true;
}

namespace {

// The plane figure panel: where its six labels, two lists, two frames, four options, box and refusal label
// stand.
constexpr LayoutRow kPlaneFigurePanelLayout[] = {
    {"lblCaption", 0, 200, 260, 3500, kLabelHeight, PlainText},
    {"cmbHinh", -1, 3800, 200, 2800, kRowHeight, DropList},
    {"lblCaption", 1, 200, 760, 3500, kLabelHeight, PlainText},
    {"fraDangToan", -1, 3800, 700, 4100, 400},
    {"OptDangToan", 0, 0, 0, 1900, kRowHeight, DialogFont},
    {"OptDangToan", 1, 2000, 0, 2100, kRowHeight, DialogFont},
    {"lblCaption", 2, 200, 1260, 3500, kLabelHeight, PlainText},
    {"fraSinhDL", -1, 3800, 1200, 4200, 780},
    {"optSinhDL", 0, 0, 0, 4200, kRowHeight, DialogFont},
    {"optSinhDL", 1, 0, 400, 4200, kRowHeight, DialogFont},
    {"lblCaption", 3, 200, 2160, 3500, kLabelHeight, PlainText},
    {"CboDvi", -1, 3800, 2100, 2800, kRowHeight},
    {"lblCaption", 4, 200, 2660, 3500, kLabelHeight, PlainText},
    {"lblDgCao", -1, 600, 3960, 3100, kLabelHeight, PlainText},
    {"txtDgCao", -1, 3800, 3900, 1300, kBoxHeight, NumberBox},
    {"LblErr", -1, 200, 4400, 7600, 650, RefusalText},
};

}  // namespace

// The members are built parent first: the picture box, then the frames on it, then the options
// inside the frames.
PlaneFigurePanel::PlaneFigurePanel(ui::Form& dialog)
    : PicGeomRectangle(&dialog, "PicGeomRectangle"),
      lblCaption(&PicGeomRectangle, "lblCaption"),
      cmbHinh(&PicGeomRectangle, "cmbHinh"),
      fraDangToan(&PicGeomRectangle, "fraDangToan"),
      OptDangToan(&fraDangToan, "OptDangToan"),
      fraSinhDL(&PicGeomRectangle, "fraSinhDL"),
      optSinhDL(&fraSinhDL, "optSinhDL"),
      CboDvi(&PicGeomRectangle, "CboDvi"),
      LblCanh(&PicGeomRectangle, "LblCanh"),
      txtCanh(&PicGeomRectangle, "txtCanh"),
      lblDgCao(&PicGeomRectangle, "lblDgCao"),
      txtDgCao(&PicGeomRectangle, "txtDgCao"),
      LblErr(&PicGeomRectangle, "LblErr") {
  Place(PicGeomRectangle);
  lblCaption.Add(0).SetCaption("Chọn kiểu hình:");
  AddEntries(cmbHinh, {{"Hình vuông", 1}, {"Hình chữ nhật", 2}, {"Hình bình hành", 3}, {"Hình thoi", 4},
                       {"Hình thang", 5}});
  lblCaption.Add(1).SetCaption("Chọn dạng bài toán:");
  fraDangToan.SetBorderStyle(0);
  OptDangToan.Add(0).SetCaption("Tính chu vi");
  OptDangToan.Add(1).SetCaption("Tính diện tích");
  lblCaption.Add(2).SetCaption("Dữ liệu bài toán được tạo ra:");
  fraSinhDL.SetBorderStyle(0);
  optSinhDL.Add(0).SetCaption("Trực tiếp");
  optSinhDL.Add(1).SetCaption("Theo các mẫu bài toán cho trước");
  lblCaption.Add(3).SetCaption("Đơn vị đo độ dài cần tính toán:");
  CboDvi.SetFontSize(11);
  CboDvi.SetStyle(2);
  lblCaption.Add(4).SetCaption("Nhập trực tiếp dữ liệu:");
  ApplyLayout(dialog, kPlaneFigurePanelLayout);
  // The two measure rows are not in the layout table. Their boxes stand at 3000 and 3450, and the
  // height box in the table continues the same step at 3900; labels sit 60 lower than their boxes.
  for (int i : {0, 1}) {
    PlainLabel(LblCanh.Add(i), 600, 3060 + i * 450, 3100);
    Box(txtCanh.Add(i), 3800, 3000 + i * 450, 1300, 5);
    // A decimal mark stays in the box for the check to judge, never dropped so that "2,5" reads 25.
    NumberFilter(txtCanh[i], ",.");
  }
  txtDgCao.SetMaxLength(5);
  NumberFilter(txtDgCao, ":,.");

  cmbHinh.Click = [this](int) { ChooseShape(); };
  OptDangToan.On(&ui::OptionButton::Click, [this](int i) {
    if (OptDangToan[i].Value()) ChooseKind(static_cast<int16_t>(i + 1));
  });
  optSinhDL.On(&ui::OptionButton::Click, [this](int i) {
    if (optSinhDL[i].Value()) ChooseSource(static_cast<int16_t>(i));
  });
  // The position serves as the unit, because ChooseKind adds the entries in the order of their
  // data, 0 to 3. An empty selection (-1) is raised to 0.
  CboDvi.Click = [this](int) { unit_ = static_cast<int16_t>(std::max(0, CboDvi.ListIndex())); };
}

void PlaneFigurePanel::Load() {
  PicGeomRectangle.SetVisible(true);
  LblErr.SetVisible(false);
  for (int i : {0, 1}) txtCanh[i].SetText("");
  txtDgCao.SetText("");
  cmbHinh.SetListIndex(0);
  OptDangToan[0].SetValue(true);
  // Called even if the option was already on, because ChooseKind is the only place that fills the
  // unit list.
  ChooseKind(1);
  optSinhDL[0].SetValue(true);
  ChooseSource(0);
}

// Takes the shape from the list, the square if nothing is selected, settles the question, then
// rebuilds the rows. ShowRows has to come after kind_ is final, since it reads both members.
void PlaneFigurePanel::ChooseShape() {
  shape_ = static_cast<int16_t>(cmbHinh.ListIndex() < 0 ? 1 : cmbHinh.ItemData(cmbHinh.ListIndex()));
  // Enabled first so that leaving a rhombus or trapezoid makes the perimeter available again; the
  // block below withdraws it only for those two.
  OptDangToan[0].SetEnabled(true);
  if (shape_ == 4 || shape_ == 5) {
    // A rhombus or a trapezoid is asked for its area only.
    OptDangToan[0].SetEnabled(false);
    if (!OptDangToan[1].Value()) OptDangToan[1].SetValue(true);
    // Set directly as well, so the rows and the later check see the area whichever way the option
    // was switched on.
    kind_ = 2;
  }
  ShowRows();
  // The old numbers belonged to other measures, such as a side that is now a diagonal, so they are
  // not carried over.
  for (int i : {0, 1}) txtCanh[i].SetText("");
  txtDgCao.SetText("");
  LblErr.SetVisible(false);
}

// Changing the question swaps the unit names between lengths and squares while the codes stay 0 to
// 3 from millimetre to metre, so UnitLevel means the same step for either question.
void PlaneFigurePanel::ChooseKind(int16_t kind) {
  kind_ = kind;
  static constexpr std::array<const char*, 4> kLengths = {"milimet", "xăngtimet", "deximet", "met"};
  static constexpr std::array<const char*, 4> kSquares = {"milimet vuông", "xăngtimet vuông", "deximet vuông",
                                                          "met vuông"};
  // The list must be emptied first, or each change of question would add four more entries. This
  // loses the selection, so entry 0 and unit_ are set again below.
  CboDvi.Clear();
  for (size_t i = 0; i < 4; ++i) {
    CboDvi.AddItem(kind == 1 ? kLengths[i] : kSquares[i]);
    CboDvi.SetItemData(CboDvi.NewIndex(), static_cast<int>(i));
  }
  CboDvi.SetListIndex(0);
  unit_ = 0;
  // Other shapes ask for the same measures for either question, so their typed values stay: a
  // square's side of 25 survives a switch from perimeter to area.
  if (shape_ == 3) {
    ShowRows();
    for (int i : {0, 1}) txtCanh[i].SetText("");
    txtDgCao.SetText("");
  }
  LblErr.SetVisible(false);
}

// Hides the label and box of each row whose caption is empty. Check depends on this, as it reads a
// hidden box as empty text.
void PlaneFigurePanel::ShowRows() {
  const FigureRows rows = PlaneFigureRows(shape_, kind_);
  LblCanh[0].SetCaption(rows.first);
  LblCanh[1].SetCaption(rows.second);
  lblDgCao.SetCaption(rows.height);
  for (int i : {0, 1}) {
    const bool shown = !(i == 0 ? rows.first : rows.second).empty();
    LblCanh[i].SetVisible(shown);
    txtCanh[i].SetVisible(shown);
  }
  lblDgCao.SetVisible(!rows.height.empty());
  txtDgCao.SetVisible(!rows.height.empty());
}

// Source 0 means typed data, 1 the ready-made templates. The measures are only greyed, not
// cleared, so switching back finds the numbers still there.
void PlaneFigurePanel::ChooseSource(int16_t source) {
  source_ = source;
  const bool typed = source == 0;
  for (int i : {3, 4}) lblCaption[i].SetEnabled(typed);
  CboDvi.SetEnabled(typed);
  for (int i : {0, 1}) {
    LblCanh[i].SetEnabled(typed);
    txtCanh[i].SetEnabled(typed);
  }
  lblDgCao.SetEnabled(typed);
  txtDgCao.SetEnabled(typed);
  LblErr.SetVisible(false);
}

bool PlaneFigurePanel::Check(ProblemRecord& record, std::string& message) {
  // A hidden box is passed as empty text, so nothing left in it can reach the check.
  auto shown = [](const ui::TextBox& b) { return b.Visible() ? b.Text() : std::string(); };
  return CheckPlaneFigureData(
      {shape_, kind_, unit_, source_ == 1, shown(txtCanh[0]), shown(txtCanh[1]), shown(txtDgCao)}, record, message);
}

void PlaneFigurePanel::ShowRefusal(const std::string& message) {
  LblErr.SetCaption(message);
  LblErr.SetVisible(true);
}

// --- cube and cuboid ---------------------------------------------------------------------------

bool CheckCubeData(const CubeEntry& e, ProblemRecord& r, std::string& message) {
  // A measure that is no number ("1:5", "2,5,5") is named, never read by its leading digits.
  const bool cuboid = e.shape != 0;
  // Runs before any conversion because LeadingValue would accept "1:5" as 1. The width and height
  // rows carry `cuboid`, which is false for a cube.
  if (!ReadNamedBoxes({{e.edge1, cuboid ? "Chiều dài" : "Cạnh", 99999},
                       {e.edge2, "Chiều rộng", 99999, cuboid},
                       {e.edge3, "Chiều cao", 99999, cuboid}},
                      BoxKind::Decimal, message))
    return false;
  // For a cube b and c may come from boxes that are hidden but still hold text; they are neither
  // tested nor stored in that case.
  const double a = LeadingValue(e.edge1), b = LeadingValue(e.edge2), c = LeadingValue(e.edge3);
  if (e.shape == 0) {
    // Must come before the zero test: an empty text also reads as 0 and would get the other
    // message.
    if (e.edge1.empty()) {
      message = "Bạn chưa nhập đủ dữ liệu!";
      return false;
    }
    if (a <= 0) {  // an edge of 0 makes no cube
      message = "Dữ liệu chưa hợp lệ hoặc chưa nhập đủ!";
      return false;
    }
    // 50 itself is accepted; "50,5" reads as 50.5 and is refused.
    if (a > 50) {
      message = "Dữ liệu nhập không cho phép lớn hơn 50!";
      return false;
    }
  } else {
    // A blank measure reads as 0, so this one test covers both missing and zero values.
    if (a <= 0 || b <= 0 || c <= 0) {
      message = "Dữ liệu chưa hợp lệ hoặc chưa nhập đủ!";
      return false;
    }
    if (a > 50 || b > 50 || c > 50) {
      message = "Nhập dữ liệu không vượt quá 50!";
      return false;
    }
  }
  // Reached only when all tests have passed, so a refusal from the tests above stores none of
  // these fields.
  r.ProblemType = e.shape;
  r.QuestionKind = e.kind;
  r.UnitLevel = e.unit;
  r.ProblemSize = e.form;
  r.RealValue1 = a;
  // A cube uses only RealValue1; the other two keep whatever the record held.
  if (e.shape == 1) {
    r.RealValue2 = b;
    r.RealValue3 = c;
  }
  return true;
}

namespace {

// The cube panel: where its seven options, two labels, list, button and refusal label stand.
constexpr LayoutRow kCubePanelLayout[] = {
    {"OptKieuhinh", 0, 150, 330, 2800, kRowHeight, DialogFont},
    {"OptKieuhinh", 1, 3300, 330, 3200, kRowHeight, DialogFont},
    {"optKieubt", 0, 150, 330, 3700, kRowHeight, DialogFont},
    {"optKieubt", 1, 3900, 330, 3600, kRowHeight, DialogFont},
    {"optKieubt", 2, 150, 700, 3700, kRowHeight, DialogFont},
    {"lblCaption", 0, 200, 2160, 2400, kLabelHeight, PlainText},
    {"Cbodonvi", -1, 2600, 2100, 1200, kRowHeight, DropList},
    {"OptSolution", 0, 150, 330, 3900, kRowHeight, DialogFont},
    {"OptSolution", 1, 4150, 330, 3300, kRowHeight, DialogFont},
    {"lblCaption", 1, 200, 3400, 5000, kLabelHeight, PlainText},
    {"Command3", -1, 5400, 3720, 2400, 450},
    {"lblErrCube", -1, 5000, 4250, 2900, 820, RefusalText},
};

}  // namespace

// Only the options, captions, unit list, button and refusal label come from the layout table. The
// three frames and the three measure rows are placed in code, the rows 420 units apart.
CubePanel::CubePanel(ui::Form& dialog)
    : PicCube(&dialog, "PicCube"),
      fraKieuhinh(&PicCube, "fraKieuhinh"),
      OptKieuhinh(&fraKieuhinh, "OptKieuhinh"),
      fraKieubt(&PicCube, "fraKieubt"),
      optKieubt(&fraKieubt, "optKieubt"),
      lblCaption(&PicCube, "lblCaption"),
      Cbodonvi(&PicCube, "Cbodonvi"),
      fraSolution(&PicCube, "fraSolution"),
      OptSolution(&fraSolution, "OptSolution"),
      LblCanh(&PicCube, "LblCanh"),
      txtValueCube(&PicCube, "txtValueCube"),
      Command3(&PicCube, "Command3"),
      lblErrCube(&PicCube, "lblErrCube") {
  Place(PicCube);
  // The default height suits one row of options; the question frame passes 1120 to hold its second
  // row.
  auto frame = [](ui::Frame& f, int top, const char* caption, int height = 760) {
    f.Move(200, top, 7600, height);
    f.SetCaption(caption);
    f.SetFontSize(11);
  };
  frame(fraKieuhinh, 60, "Chọn kiểu hình hộp:");
  OptKieuhinh.Add(0).SetCaption("Hình lập phương");
  OptKieuhinh.Add(1).SetCaption("Hình hộp chữ nhật");
  frame(fraKieubt, 900, "Kiểu bài toán:", 1120);
  optKieubt.Add(0).SetCaption("Tính diện tích xung quanh");
  optKieubt.Add(1).SetCaption("Tính diện tích toàn phần");
  optKieubt.Add(2).SetCaption("Tính thể tích");
  lblCaption.Add(0).SetCaption("Đơn vị đo độ dài:");
  AddEntries(Cbodonvi, {{"mm", 0}, {"cm", 1}, {"dm", 2}, {"m", 3}});
  frame(fraSolution, 2560, "Thể hiện lời giải:");
  OptSolution.Add(0).SetCaption("Dạng đầy đủ(lời giải+đáp số)");
  OptSolution.Add(1).SetCaption("Dạng ngắn gọn(đáp số)");
  lblCaption.Add(1).SetCaption("Nhập các tham số dữ liệu chính:");
  ApplyLayout(dialog, kCubePanelLayout);
  for (int i = 0; i < 3; ++i) {
    // The measure labels are numbered from 2 and their boxes from 0, so LblCanh[2 + i] belongs to
    // txtValueCube[i]. ChooseShape uses the same offset.
    PlainLabel(LblCanh.Add(2 + i), 600, 3800 + i * 420, 2900);
    Box(txtValueCube.Add(i), 3500, 3740 + i * 420, 1300, 5);
    NumberFilter(txtValueCube[i], ":.,");
  }
  Command3.SetCaption("Tự động sinh DL");
  Command3.SetFontSize(11);

  OptKieuhinh.On(&ui::OptionButton::Click, [this](int i) {
    if (OptKieuhinh[i].Value()) ChooseShape(static_cast<int16_t>(i));
  });
  optKieubt.On(&ui::OptionButton::Click, [this](int i) {
    // Kinds count from 1, unlike the shape and the solution form, which take the option's index as
    // it is.
    if (optKieubt[i].Value()) kind_ = static_cast<int16_t>(i + 1);
  });
  OptSolution.On(&ui::OptionButton::Click, [this](int i) {
    if (OptSolution[i].Value()) form_ = static_cast<int16_t>(i);
  });
  Cbodonvi.Click = [this](int) {
    // Centimetres (1) is the fallback when nothing is selected, the same entry Load selects.
    unit_ = static_cast<int16_t>(Cbodonvi.ListIndex() < 0 ? 1 : Cbodonvi.ItemData(Cbodonvi.ListIndex()));
  };
  Command3.Click = [this](int) { Generate(); };
}

// Shape, kind and form are set directly beside their options, so the members are right even if an
// option was already on.
void CubePanel::Load() {
  PicCube.SetVisible(true);
  lblErrCube.SetVisible(false);
  OptKieuhinh[0].SetValue(true);
  ChooseShape(0);
  optKieubt[0].SetValue(true);
  kind_ = 1;
  Cbodonvi.SetListIndex(1);
  OptSolution[0].SetValue(true);
  form_ = 0;
  for (int i = 0; i < 3; ++i) txtValueCube[i].SetText("");
}

void CubePanel::Focus() { txtValueCube[0].SetFocus(); }

// The first box serves both shapes, as the cube's edge or the cuboid's length, and its text is
// kept on a change. The other two are only hidden for a cube; CheckCubeData does not use their
// values then.
void CubePanel::ChooseShape(int16_t shape) {
  shape_ = shape;
  const bool cuboid = shape == 1;
  LblCanh[2].SetCaption(cuboid ? "Chiều dài:" : "Cạnh hình lập phương:");
  LblCanh[3].SetCaption("Chiều rộng:");
  LblCanh[4].SetCaption("Chiều cao:");
  for (int i : {1, 2}) {
    LblCanh[2 + i].SetVisible(cuboid);
    txtValueCube[i].SetVisible(cuboid);
  }
}

// Draws measures for the current shape through the shared gProblem and shows them in the boxes.
// They are not final there: Check reads the box texts again, including any edits made since.
void CubePanel::Generate() {
  ProblemRecord& p = gProblem;
  auto text = [](double v) {
    // to_string writes six decimals, so the tail is trimmed: 12.5 gives "12.500000" and then
    // "12.5". For 10 the zeros go only as far as the point, "10.", and the next step removes that,
    // so the 0 of 10 is not lost.
    std::string t = std::to_string(v);
    t.erase(t.find_last_not_of('0') + 1);
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
  };
  if (shape_ == 0) {
    RandomGeomCube1(p.RealValue1);
    txtValueCube[0].SetText(text(p.RealValue1));
  } else {
    RandomGeomCube2(p.RealValue1, p.RealValue2, p.RealValue3);
    txtValueCube[0].SetText(text(p.RealValue1));
    txtValueCube[1].SetText(text(p.RealValue2));
    txtValueCube[2].SetText(text(p.RealValue3));
  }
  lblErrCube.SetVisible(false);
}

// All three texts are passed whatever the shape; the shape in the entry tells CheckCubeData which
// ones to use.
bool CubePanel::Check(ProblemRecord& record, std::string& message) {
  return CheckCubeData({shape_, kind_, unit_, form_, txtValueCube[0].Text(), txtValueCube[1].Text(),
                        txtValueCube[2].Text()},
                       record, message);
}

void CubePanel::ShowRefusal(const std::string& message) {
  lblErrCube.SetCaption(message);
  lblErrCube.SetVisible(true);
}

}  // namespace ard::teacher
