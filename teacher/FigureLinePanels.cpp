/*
 * Builds and runs three input panels where a teacher describes a polyline, a triangle or
 * quadrilateral, or a circle. Each constructor adds the control array elements, applies a layout
 * table and attaches handlers; Load then restores the starting choices. Clicks lead to Choose
 * functions that keep the choice in a member and adjust which boxes or options show and how they
 * are named. Check packs those members and the raw box texts into an entry and leaves the judging
 * to a separate check function, whose message ShowRefusal displays. Generated values are put into
 * the boxes, so they meet the same Check as typed ones.
 */
#include "teacher/FigureLinePanels.h"

#include <cmath>

#include "platform/ui/Form.h"
#include "problems/draw/Random.h"
#include "problems/geometry/GeometryScreens.h"
#include "shell/services/Layout.h"
#include "state/ProblemRecord.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

using namespace controls;

namespace {

// The high bit marks a system colour index rather than an RGB value, so this ink follows the
// user's Windows colour scheme.
constexpr uint32_t kWindowText = 0x80000008u;
// Red sits in the lowest byte, the Windows order, so 0x0000FF is red and not blue.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGrey = 8421504;  // &H808080
constexpr uint32_t kMagenta = 0xFF00FF;

// Digits and a decimal mark while the box has room, Enter and the rest dropped, Backspace always;
// an accepted key gives the text `ink`.
void LengthKeys(ui::TextBox& b, uint32_t ink) {
  // The handler keeps a reference to the box, so the box must stay at the same address for as long
  // as the handler can run.
  b.KeyPress = [&b, ink](int, int& key) {
    // Backspace leaves before the room test; otherwise a full box could not be corrected from the
    // keyboard.
    if (key == ui::VK_BACK) return;
    // A decimal mark stays for the check to refuse, never dropped so that 2,5 reads 25.
    const bool accepted = IsDigitKey(key) || key == ',' || key == '.';
    // Room is judged before the key is added: with a limit of 3, a third digit finds two
    // characters and passes, a fourth finds three and is dropped. Setting key to 0 is what
    // discards it.
    if (!accepted || static_cast<int>(b.Text().size()) >= b.MaxLength()) {
      key = 0;
      return;
    }
    b.SetForeColor(ink);
  };
}

void Group(ui::Frame& f, int left, int top, int width, int height, std::string_view caption = {}) {
  f.Move(left, top, width, height);
  f.SetFontSize(11);
  // Without a caption the frame loses its border too and serves only as an unseen container for
  // its options; with one it keeps the border.
  if (caption.empty()) f.SetBorderStyle(0);
  else f.SetCaption(caption);
}

// Gives the item data of the selected entry, not its position, and `fallback` when nothing is
// selected (a negative ListIndex), so ItemData is not asked for entry -1.
int ListValue(const ui::ComboBox& c, int fallback) {
  return c.ListIndex() < 0 ? fallback : c.ItemData(c.ListIndex());
}

}  // namespace

// File numbers run one ahead of the representation: 0 gives DuongGapKhuc1.gif and 1 gives
// DuongGapKhuc2.gif, with "chon" before the extension for the chosen copy, as in
// DuongGapKhuc2chon.gif. Every value other than 1 falls to the first picture.
std::string PolylinePicturePath(int representation, bool chosen) {
  return CommonPath(std::string("HinhHoc\\DuongGapKhuc") + (representation == 1 ? "2" : "1") + (chosen ? "chon" : "") +
                    ".gif");
}

// --- the polyline ------------------------------------------------------------------------------

namespace {

// The polyline panel: where its five labels, two lists, five boxes, button, two options and refusal label
// stand.
constexpr LayoutRow kPolylinePanelLayout[] = {
    {"Label1", 0, 120, 420, 2300, kLabelHeight, PlainText},
    {"Label1", 1, 120, 1380, 4700, kLabelHeight, PlainText},
    {"Cbocount", -1, 4900, 1320, 900, kRowHeight, DropList},
    {"Label1", 2, 120, 1840, 4300, kLabelHeight, PlainText},
    {"CboDv", -1, 4900, 1780, 900, kRowHeight, DropList},
    {"Label1", 3, 120, 2300, 4300, kLabelHeight, PlainText},
    {"TxtInput", 0, 120, 2660, 750, kBoxHeight, NumberBox},
    {"TxtInput", 1, 1020, 2660, 750, kBoxHeight, NumberBox},
    {"TxtInput", 2, 1920, 2660, 750, kBoxHeight, NumberBox},
    {"TxtInput", 3, 2820, 2660, 750, kBoxHeight, NumberBox},
    {"TxtInput", 4, 3720, 2660, 750, kBoxHeight, NumberBox},
    {"Command7", -1, 4800, 2620, 1900, 450, DialogFont},
    {"Label1", 4, 120, 3260, 2200, kLabelHeight, PlainText},
    {"OptTypeSolut", 0, 0, 0, 1600, kRowHeight, DialogFont},
    {"OptTypeSolut", 1, 1800, 0, 1800, kRowHeight, DialogFont},
    {"Lblloi2", -1, 120, 3680, 6640, 700, RefusalText},
};

}  // namespace

// Array elements are added before ApplyLayout runs, because the table refers to them by name and
// index. The pictures, their borders and the style frame have no row there and are placed by hand.
PolylinePanel::PolylinePanel(ui::Form& dialog) : BoxPanel(dialog, "PicGeomLine") {
  Label1.Add(0).SetCaption("Chọn kiểu thể hiện:");
  for (int k : {0, 1}) {
    const int left = 2500 + k * 2200;
    ui::Shape& frame = Shape2.Add(k);
    frame.SetShape(ui::kShapeRectangle);
    frame.SetBorderWidth(2);
    // The border runs 45 units outside the picture on each side: 1920 + 2 * 45 = 2010 wide and
    // 1050 + 2 * 45 = 1140 high, starting at 60 - 45 = 15.
    frame.Move(left - 45, 15, 2010, 1140);
    // Two images share one spot for each representation: Image2 holds the plain picture and Image1
    // the chosen one, which Choose shows on top.
    for (ui::ControlArray<ui::Image>* images : {&Image2, &Image1}) {
      ui::Image& image = images->Add(k);
      image.SetStretch(true);
      image.SetPicture(ui::LoadPicture(PolylinePicturePath(k, images == &Image1)));
      image.Move(left, 60, 1920, 1050);
    }
  }
  Label1.Add(1).SetCaption("Số lượng các đoạn của đường gấp khúc:");
  // The item data is one less than the number of segments shown; ChooseCount adds the one back.
  AddEntries(Cbocount, {{"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}});
  Label1.Add(2).SetCaption("Đơn vị đo độ dài:");
  AddNumbered(CboDv, {"m", "dm", "cm"});
  Label1.Add(3).SetCaption("Độ dài các đường gấp khúc:");
  for (int i = 0; i < 5; ++i) {
    TxtInput.Add(i).SetMaxLength(3);
    LengthKeys(TxtInput[i], kWindowText);
  }
  Command7.SetCaption("Tự động sinh");
  Label1.Add(4).SetCaption("Kiểu thể hiện bài:");
  Group(fraTypeSolut, 2400, 3200, 4300, 400);
  OptTypeSolut.Add(0).SetCaption("Đầy đủ");
  OptTypeSolut.Add(1).SetCaption("Ngắn gọn");
  ApplyLayout(dialog, kPolylinePanelLayout);

  // Both sets need the handler, since the chosen copy covers the plain picture and then receives
  // the clicks itself.
  Image2.On(&ui::Image::Click, [this](int k) { Choose(k); });
  Image1.On(&ui::Image::Click, [this](int k) { Choose(k); });
  Cbocount.Click = [this](int) { ChooseCount(); };
  Command7.Click = [this](int) { Generate(); };
}

void PolylinePanel::Load() {
  Lblloi2.SetVisible(false);
  // 2 stands for no picture chosen yet, as the pictures give only 0 and 1. Check passes it on
  // unchanged, so a teacher who never clicked a picture can be told apart from one who chose the
  // first.
  representation_ = 2;
  for (int i = 0; i < 5; ++i) {
    TxtInput[i].SetText("");
    TxtInput[i].SetVisible(i < 2);
  }
  for (int k : {0, 1}) {
    Image1[k].SetVisible(false);
    Image2[k].SetVisible(true);
    Image2[k].ZOrder(0);
    Shape2[k].SetBorderColor(kGrey);
  }
  // The first entry is two segments, which agrees with the two boxes left visible above.
  Cbocount.SetListIndex(0);
  CboDv.SetListIndex(0);
  OptTypeSolut[0].SetValue(true);
}

void PolylinePanel::Activate() { TxtInput[0].SetFocus(); }

// Marks one picture as chosen and unmarks the other in the same pass. The plain Image2 is never
// hidden here, so hiding its Image1 copy is enough to bring the unchosen look back.
void PolylinePanel::Choose(int representation) {
  for (int k : {0, 1}) {
    const bool chosen = k == representation;
    Image1[k].Move(Image2[k].Left(), Image2[k].Top(), Image2[k].Width(), Image2[k].Height());
    Image1[k].SetVisible(chosen);
    if (chosen) Image1[k].ZOrder(0);
    Shape2[k].SetBorderColor(chosen ? kMagenta : kGrey);
  }
  representation_ = representation;
}

// Shows as many boxes as there are segments and empties all five, hidden ones included. Going from
// 5 segments to 3 therefore leaves nothing behind in the last two boxes, which Check still reads.
void PolylinePanel::ChooseCount() {
  // The entry "4" carries 3, so count_ becomes 4; with no selection the fallback 1 gives two
  // segments.
  count_ = ListValue(Cbocount, 1) + 1;
  for (int i = 0; i < 5; ++i) {
    TxtInput[i].SetText("");
    TxtInput[i].SetVisible(i < count_);
  }
  Lblloi2.SetVisible(false);
}

// Draws lengths for the current number of segments and copies them from the shared gProblem into
// the visible boxes. The teacher can still edit them, and Check reads the boxes, not the drawn
// list.
void PolylinePanel::Generate() {
  RandomGeomLines1(static_cast<int16_t>(count_));
  // LengthList is used from slot 1 while the boxes count from 0, so box 0 shows slot 1 and box 4
  // slot 5.
  for (int i = 0; i < count_; ++i)
    TxtInput[i].SetText(std::to_string(gProblem.LengthList[static_cast<size_t>(i + 1)]));
  Lblloi2.SetVisible(false);
}

// Count and picture come from the members kept by the Choose functions, style and unit straight
// from the controls. The style is 0 for the full form and 1 for the short one.
bool PolylinePanel::Check(ProblemRecord& record, std::string& message) {
  PolylineEntry e;
  e.count = count_;
  e.representation = representation_;
  e.style = OptTypeSolut[1].Value() ? 1 : 0;
  e.unit = ListValue(CboDv, 1);
  for (int i = 0; i < 5; ++i) e.lengths[static_cast<size_t>(i)] = TxtInput[i].Text();
  return CheckPolylineData(e, record, message);
}

// The message stays up until Load, ChooseCount or Generate hides it; choosing another picture does
// not.
void PolylinePanel::ShowRefusal(const std::string& message) {
  Lblloi2.SetCaption(message);
  Lblloi2.SetVisible(true);
}

// --- the triangle and quadrilateral ------------------------------------------------------------

namespace {

// The triangle panel: where its five labels, four options, four boxes, two buttons, two lists and refusal
// label stand.
constexpr LayoutRow kTrianglePanelLayout[] = {
    {"Label1", 0, 120, 200, 2400, kLabelHeight, PlainText},
    {"OptType", 0, 0, 0, 1700, kRowHeight, DialogFont},
    {"OptType", 1, 1900, 0, 1700, kRowHeight, DialogFont},
    {"Label1", 1, 120, 680, 2400, kLabelHeight, PlainText},
    {"OptTypEvalu", 0, 0, 0, 1800, kRowHeight, DialogFont},
    {"OptTypEvalu", 1, 1900, 0, 2200, kRowHeight, DialogFont},
    {"Label8", -1, 120, 1160, 6600, kLabelHeight, PlainText},
    {"TxtInpValue", 0, 120, 1540, 850, kBoxHeight, NumberBox},
    {"TxtInpValue", 1, 1120, 1540, 850, kBoxHeight, NumberBox},
    {"TxtInpValue", 2, 2120, 1540, 850, kBoxHeight, NumberBox},
    {"TxtInpValue", 3, 3120, 1540, 850, kBoxHeight, NumberBox},
    {"Command3", -1, 4500, 1500, 2250, 450, DialogFont},
    {"Label1", 2, 120, 2160, 3400, kLabelHeight, PlainText},
    {"CmbUnit", -1, 3600, 2100, 1000, kRowHeight, DropList},
    {"Label1", 3, 120, 2620, 3400, kLabelHeight, PlainText},
    {"CmbNum", -1, 3600, 2560, 1000, kRowHeight, DropList},
    {"Command4", -1, 4500, 2080, 2250, 450, DialogFont},
    {"LblLoitriangle", -1, 120, 3140, 6640, 900, RefusalText},
};

}  // namespace

// The option rows in the layout table are measured from their own frames, hence their tops of 0,
// while the labels and boxes are measured from the panel.
TrianglePanel::TrianglePanel(ui::Form& dialog) : BoxPanel(dialog, "PicGeomTriangle") {
  Label1.Add(0).SetCaption("Chọn kiểu hình:");
  Group(fraType, 2600, 140, 4200, 400);
  OptType.Add(0).SetCaption("Tam giác");
  OptType.Add(1).SetCaption("Tứ giác");
  Label1.Add(1).SetCaption("Kiểu bài toán:");
  Group(fraTypEvalu, 2600, 620, 4200, 400);
  OptTypEvalu.Add(0).SetCaption("Tính chu vi");
  OptTypEvalu.Add(1).SetCaption("Tính diện tích");
  for (int i = 0; i < 4; ++i) {
    TxtInpValue.Add(i).SetMaxLength(3);
    LengthKeys(TxtInpValue[i], kMagenta);
  }
  Command3.SetCaption("Tự động sinh");
  Label1.Add(2).SetCaption("Đơn vị đo:");
  AddNumbered(CmbUnit, {"m", "dm", "cm"});
  Label1.Add(3).SetCaption("Số chữ số thập phân cần tính:");
  ApplyLayout(dialog, kTrianglePanelLayout);
  AddNumbered(CmbNum, {"1", "2"});
  Command4.SetCaption("Kiểm tra dữ liệu");

  OptType.On(&ui::OptionButton::Click, [this](int i) {
    // Only the option that is now on may act; a Click from one that is off would otherwise record
    // the wrong figure.
    if (OptType[i].Value()) ChooseFigure(i);
  });
  OptTypEvalu.On(&ui::OptionButton::Click, [this](int i) {
    if (OptTypEvalu[i].Value()) ChooseQuestion(i);
  });
  Command3.Click = [this](int) { Generate(); };
  Command4.Click = [this](int) { CheckOnly(); };
}

// The Choose functions are called directly after the options are set, so members and boxes are
// right even if an option was already on. Both calls matter: after a triangle area question,
// ChooseFigure(0) still sees question_ 1 and shows two boxes, then ChooseQuestion(0) restores
// three and brings the quadrilateral option back.
void TrianglePanel::Load() {
  LblLoitriangle.SetVisible(false);
  for (int i = 0; i < 4; ++i) TxtInpValue[i].SetText("");
  OptType[0].SetValue(true);
  ChooseFigure(0);
  OptTypEvalu[0].SetValue(true);
  ChooseQuestion(0);
  CmbNum.SetListIndex(0);
  CmbUnit.SetListIndex(0);
}

// Shows the first `count` boxes, emptied because their meaning has changed. A box being hidden
// keeps its text, and Entry still copies it, so the figure and question decide which values count.
void TrianglePanel::ShowBoxes(int count, const char* caption) {
  for (int i = 0; i < 4; ++i) {
    if (i < count) TxtInpValue[i].SetText("");
    TxtInpValue[i].SetVisible(i < count);
  }
  Label8.SetCaption(caption);
}

// A quadrilateral is asked for its perimeter only, so the area option disappears with it.
// ChooseQuestion does the reverse and hides the quadrilateral while the area is asked; a change to
// one must keep the other in step.
void TrianglePanel::ChooseFigure(int figure) {
  figure_ = figure;
  if (figure == 1) {
    ShowBoxes(4, "Thông tin các cạnh tứ giác:");
    OptTypEvalu[1].SetVisible(false);
  } else {
    OptTypEvalu[1].SetVisible(true);
    // question_ is read here because a triangle needs two boxes for its area, height then base,
    // but three sides for its perimeter.
    if (question_ == 1) ShowBoxes(2, "Thông tin chiều cao, cạnh đáy tam giác:");
    else ShowBoxes(3, "Thông tin các cạnh tam giác:");
  }
  LblLoitriangle.SetVisible(false);
}

void TrianglePanel::ChooseQuestion(int question) {
  question_ = question;
  // The quadrilateral option is shown first and hidden again only for a triangle's area, so
  // returning to the perimeter restores it.
  OptType[1].SetVisible(true);
  if (figure_ == 0 && question == 1) {
    OptType[1].SetVisible(false);
    ShowBoxes(2, "Thông tin chiều cao, cạnh đáy tam giác:");
  } else if (figure_ == 1) {
    ShowBoxes(4, "Thông tin về các cạnh tứ giác:");
  } else {
    ShowBoxes(3, "Thông tin về các cạnh tam giác:");
  }
  LblLoitriangle.SetVisible(false);
}

// The single place where the controls become a PlaneFigureSides, used by both CheckOnly and Check
// so that the trial and the real check see the same input.
PlaneFigureSides TrianglePanel::Entry() const {
  PlaneFigureSides e;
  e.figure = figure_;
  // A quadrilateral is reported as a perimeter question whatever question_ holds.
  e.question = figure_ == 1 ? 0 : question_;
  e.decimals = ListValue(CmbNum, 1);
  e.unit = ListValue(CmbUnit, 1);
  for (int i = 0; i < 4; ++i) e.values[static_cast<size_t>(i)] = TxtInpValue[i].Text();
  return e;
}

void TrianglePanel::CheckOnly() {
  // The trial works on a copy, so pressing the button does not let the check write its results
  // into the shared gProblem.
  ProblemRecord scratch = gProblem;
  std::string message;
  // The condition is evaluated before either branch, so `message` is already filled when it is
  // chosen. The refusal label thus carries good news as well as bad.
  LblLoitriangle.SetCaption(CheckFigureSides(Entry(), scratch, message) ? "Dữ liệu đã được kiểm tra hợp lệ!" : message);
  LblLoitriangle.SetVisible(true);
}

void TrianglePanel::Generate() {
  LblLoitriangle.SetVisible(false);
  auto show = [this](int i, double v) { TxtInpValue[i].SetText(std::to_string(static_cast<int>(v))); };
  if (figure_ == 1) {
    int16_t a = 0, b = 0, c = 0, d = 0;
    // Draws four sides until they form a quadrilateral with reasonable corners. g is how far along
    // side a the end of side b projects, h its height above a, and e the diagonal closing a and b.
    // With a=6, b=5, c=5, d=6 and g=3: h=4, e=5, both cosines are 0.6, both angles about 53
    // degrees, and the draw is accepted.
    for (;;) {
      RandomGeomTriangle1(a, b, c, d, 1);
      const QuadOffsets o = QuadrilateralOffsets(a, b, c, d);
      // An empty range means no offset fits these sides, so new ones are drawn.
      if (o.lo > o.hi) continue;
      const double g = RandomNumber(o.lo, o.hi);
      const double h = std::sqrt(b * b - g * g);
      // Written as a negation so that NaN, the root of a negative number when g exceeds b, is
      // rejected along with 0. It also guarantees e > 0 for the divisions below.
      if (!(h > 0)) continue;
      const double e = std::sqrt(h * h + (a - g) * (a - g));
      double cos1 = (a - g) / e;
      const double angle1 = ArcCosDeg(cos1);
      // Law of cosines in the triangle of c, d and the diagonal e, for the angle between e and d.
      double t = (e * e + d * d - c * c) / (2 * e * d);
      // Only a cosine strictly between -1 and 1 makes the last corner.
      if (!(t > -1 && t < 1)) continue;
      const double angle2 = ArcCosDeg(t);
      // angle1 + angle2 is the whole corner between a and d. Keeping it under 170 degrees, and the
      // second part above 10, shuts out nearly flat shapes.
      if (angle2 > 10 && angle1 + angle2 < 170) break;
    }
    show(0, a);
    show(1, b);
    show(2, c);
    show(3, d);
  } else if (question_ == 1) {
    double height = 0;
    int16_t base = 0;
    int32_t choice = 0;
    RandomGeomTriangle3(height, base, choice);
    // The height goes in the first box and the base in the second, the order named by the caption
    // from ShowBoxes.
    show(0, height);
    show(1, base);
  } else {
    int16_t a = 0, b = 0, c = 0;
    RandomGeomTriangle2(a, b, c, 1);
    show(0, a);
    show(1, b);
    show(2, c);
  }
}

// Unlike CheckOnly, this works on the caller's record and goes through CheckFigureData.
bool TrianglePanel::Check(ProblemRecord& record, std::string& message) {
  return CheckFigureData(Entry(), record, message);
}

void TrianglePanel::ShowRefusal(const std::string& message) {
  LblLoitriangle.SetCaption(message);
  LblLoitriangle.SetVisible(true);
}

// --- the circle --------------------------------------------------------------------------------

namespace {

// The circle panel: where its four options, three labels, box, list and refusal label stand.
constexpr LayoutRow kCirclePanelLayout[] = {
    {"OptchonBt", 0, 150, 340, 3150, kRowHeight, DialogFont},
    {"OptchonBt", 1, 3400, 340, 3150, kRowHeight, DialogFont},
    {"OptBk", 0, 150, 340, 2000, kRowHeight, DialogFont},
    {"OptBk", 1, 2400, 340, 2000, kRowHeight, DialogFont},
    {"Label1", 0, 120, 1980, 3000, kLabelHeight, PlainText},
    {"lblnhan", -1, 420, 2440, 1800, kLabelHeight, PlainText},
    {"TxtValueBt", -1, 2300, 2380, 1200, kBoxHeight, NumberBox},
    {"Label1", 1, 120, 2960, 2100, kLabelHeight, PlainText},
    {"Cbodv1", -1, 2300, 2900, 1200, kRowHeight, DropList},
    {"LoIpiCircle", -1, 120, 3480, 6640, 800, RefusalText},
};

}  // namespace

CirclePanel::CirclePanel(ui::Form& dialog) : BoxPanel(dialog, "PicCircle") {
  Group(fraChonBt, 120, 60, 6640, 820, "Chọn bài toán:");
  OptchonBt.Add(0).SetCaption("Tính chu vi đường tròn");
  OptchonBt.Add(1).SetCaption("Tính diện tích hình tròn");
  // The blank caption is deliberate: an empty one would make Group remove the border.
  // ChooseProblem supplies the real text.
  Group(fraBk, 120, 980, 6640, 820, " ");
  OptBk.Add(0).SetCaption("Bán kính");
  OptBk.Add(1).SetCaption("Đường kính");
  Label1.Add(0).SetCaption("Nhập trực tiếp dữ liệu:");
  TxtValueBt.SetMaxLength(6);
  LengthKeys(TxtValueBt, kRed);
  Label1.Add(1).SetCaption("Chọn đơn vị đo:");
  ApplyLayout(dialog, kCirclePanelLayout);
  AddEntries(Cbodv1, {{"mm", 0}, {"cm", 1}, {"dm", 2}, {"m", 3}});

  // Problem and given are counted from 1 while the options count from 0, hence the i + 1 here and
  // below.
  OptchonBt.On(&ui::OptionButton::Click, [this](int i) {
    if (OptchonBt[i].Value()) ChooseProblem(i + 1);
  });
  OptBk.On(&ui::OptionButton::Click, [this](int i) {
    if (OptBk[i].Value()) ChooseGiven(i + 1);
  });
}

// Centimetres, the radius and the circumference are the starting choices. ChooseProblem(1) also
// brings back the diameter option that an earlier area question may have hidden.
void CirclePanel::Load() {
  LoIpiCircle.SetVisible(false);
  Cbodv1.SetListIndex(1);
  OptBk[0].SetValue(true);
  ChooseGiven(1);
  OptchonBt[0].SetValue(true);
  ChooseProblem(1);
}

// The box is named by what it takes: a diameter only when one is asked for.
void CirclePanel::NameValue() { lblnhan.SetCaption(given_ == 2 && problem_ == 1 ? "Đường kính:" : "Bán kính:"); }

void CirclePanel::ChooseProblem(int problem) {
  problem_ = problem;
  if (problem == 2) {
    fraBk.SetCaption("Tính diện tích hình tròn:");
    // The area is worked from the radius alone: a diameter chosen before would stay in force
    // behind its hidden button.
    OptBk[0].SetValue(true);
    OptBk[1].SetVisible(false);
  } else {
    fraBk.SetCaption("Tính chu vi hình tròn theo:");
    OptBk[1].SetVisible(true);
  }
  NameValue();
  // The number is dropped because it may no longer mean the same thing: a 10 typed as a diameter
  // must not be taken for a radius.
  TxtValueBt.SetText("");
  LoIpiCircle.SetVisible(false);
}

void CirclePanel::ChooseGiven(int given) {
  given_ = given;
  NameValue();
  TxtValueBt.SetText("");
  LoIpiCircle.SetVisible(false);
}

// The box text goes on unconverted, so the check sees exactly what was typed, decimal marks
// included.
bool CirclePanel::Check(ProblemRecord& record, std::string& message) {
  CircleEntry e;
  e.problem = problem_;
  e.given = given_;
  e.unit = ListValue(Cbodv1, 1);
  e.value = TxtValueBt.Text();
  return CheckCircleData(e, record, message);
}

void CirclePanel::ShowRefusal(const std::string& message) {
  LoIpiCircle.SetCaption(message);
  LoIpiCircle.SetVisible(true);
}

}  // namespace ard::teacher
