#include "exercises/arithmetic/frmPhanTichCT.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "exercises/arithmetic/RowLooks.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/arithmetic/Grade4Whole.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kPlaceText = 0xFFFFFF;  // &HFFFFFF
constexpr uint32_t kClassText = 0x00FFFF;  // &HFFFF: yellow

// The columns of the panel: the number and the pad on the left, the place rows from 3,480, the
// class panel at 3,720 when it is alone and at 6,330 beside the place rows.
constexpr int kPlaceColumn = 3480;
constexpr int kClassAlone = 3720;
constexpr int kClassBeside = 6330;
constexpr int kBoxHeight = 345;
constexpr int kLineBelow = 350;  // the line under a box, from the box's top
constexpr int kNameBelow = 40;   // names and expected texts, from the box's top
constexpr int kHeadingAbove = 500;

// A box of a set: centred text in `fore` on the panel's own night blue, no border.
constexpr TextStyle SetBox(uint32_t fore) {
  return {.face = kScreenFace,
          .size = 13,
          .fore = fore,
          .back = movie::palette::kNight,
          .alignment = ui::kAlignCenter,
          .border = 0};
}
// The columns of a set of rows: a row is the name (right-aligned), the box, the line under it and
// the expected text after it; its top is set when the problem is drawn. Each column of a set is
// one run of its rows.
struct SetColumns {
  std::string_view name, box, line, expected;
  int nameLeft, nameWidth, boxLeft, boxWidth;
  uint32_t colour;
  int rows;
};
constexpr SetColumns kPlaces{"lblChu", "txtSo", "picLine", "lblKQ", kPlaceColumn, 1650, kPlaceColumn + 1740, 600,
                             kPlaceText, 12};
constexpr SetColumns kClasses{"lblChuLop", "txtSoLop", "picLineLop", "lblKQLop", 0, 900, 990, 960, kClassText, 4};

constexpr Indices Rows(const SetColumns& s) { return {0, s.rows - 1}; }

constexpr LayoutRow Name(const SetColumns& s) {
  return {s.name, Rows(s), s.nameLeft, 0, s.nameWidth, 300, arith::RightText(12, movie::palette::kSky)};
}
constexpr LayoutRow DigitBox(const SetColumns& s) {
  return {s.box, Rows(s), s.boxLeft, 0, s.boxWidth, kBoxHeight, SetBox(s.colour)};
}
constexpr LayoutRow Line(const SetColumns& s) { return {s.line, Rows(s), s.boxLeft, kLineBelow, s.boxWidth, 30, Look::Board, 0, movie::palette::kSky}; }
constexpr LayoutRow Expected(const SetColumns& s) {
  return {s.expected, Rows(s), s.boxLeft + s.boxWidth + 90, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kGreen};
}

// The design: the panel with "Phân tích số:", the number and the pad in its left column, the
// headings (placed when drawn), the twelve place rows and the class panel with its four rows.
constexpr LayoutRow kLayout[] = {
    {"PicTable", -1, 120, 1260, 9300, 6000, Look::DarkBoard},
    {"Label1", 1, 240, 1440, kKeep, kKeep, Look::Label, 16, movie::palette::kYellow},
    {"NumberText", -1, 240, 1920, 3300, 660, arith::FramedDarkBox(18, movie::palette::kWhite)},
    {"LblKieu", 0, 0, 0, kKeep, kKeep, Look::Label, 14, movie::palette::kYellow},
    Name(kPlaces), DigitBox(kPlaces), Line(kPlaces), Expected(kPlaces),
    {"picPTlop", -1, kClassBeside, 0, 2850, 6000, Look::DarkBoard},
    {"LblKieu", 1, 0, 0, kKeep, kKeep, Look::Label, 14, movie::palette::kYellow},
    Name(kClasses), DigitBox(kClasses), Line(kClasses), Expected(kClasses),
    {"swfdayso", -1, 240, 4440, 3360, 1260},
};

}  // namespace

frmPhanTichCT::frmPhanTichCT()
    : ExerciseForm(std::string(kWindowName), {.background = 3, .padMovie = "mangso.swf", .pictureSet = 1}) {
  Label1.Add(1);
  LblKieu.Add(0);
  for (int i = 0; i < 12; ++i) {
    lblChu.Add(i);
    txtSo.Add(i);
    picLine.Add(i);
    lblKQ.Add(i);
  }
  LblKieu.Add(1, &picPTlop);
  for (int j = 0; j < 4; ++j) {
    lblChuLop.Add(j);
    txtSoLop.Add(j);
    picLineLop.Add(j);
    lblKQLop.Add(j);
  }
  swfdayso.SetContainer(&PicTable);
  LayOut(kLayout);

  Label1[1].SetCaption("Phân tích số:");
  LblKieu[0].SetCaption("Theo hàng:");
  LblKieu[1].SetCaption("Theo lớp:");
  for (int i = 0; i < 12; ++i) lblChu[i].SetCaption(arith::kPlaceNames[static_cast<size_t>(i)]);
  for (int j = 0; j < 4; ++j) lblChuLop[j].SetCaption(arith::kClassNames[static_cast<size_t>(j)]);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LblKieu[0], &LblKieu[1], &picPTlop}) c->SetVisible(false);
  for (int i = 0; i < 12; ++i)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblChu[i], &txtSo[i], &picLine[i], &lblKQ[i]})
      c->SetVisible(false);
  for (int j = 0; j < 4; ++j)
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&lblChuLop[j], &txtSoLop[j], &picLineLop[j], &lblKQLop[j]})
      c->SetVisible(false);
  NumberText.KeyPress = [](int, int& k) { k = 0; };  // the number is there to read
  PicTable.Click = [this](int) { FocusBox(CurrentBox); };
  picPTlop.Click = [this](int) { FocusBox(CurrentBox); };

  // Every shown box (at most twelve places and four classes): digits go at the end of its text,
  // typed white in both sets, and a box that holds its answer's length moves the input on to the
  // next box of its set (NextInputBox).
  AnswerKinds.assign(16, BoxKind::Digits().ToAnswer());
  AnswerForeColor = kPlaceText;
  txtSo.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(kPlaceSet, i, k); });
  txtSoLop.On(&ui::TextBox::KeyDown, [this](int j, int& k, int) { BoxKeyDown(kClassSet, j, k); });
  txtSo.On(&ui::TextBox::Click, [this](int i) { CurrentBox = std::max(0, Flat(kPlaceSet, i)); });
  txtSoLop.On(&ui::TextBox::Click, [this](int j) { CurrentBox = std::max(0, Flat(kClassSet, j)); });
}

// --- the problem -------------------------------------------------------------------------------

void frmPhanTichCT::MakeProblem() {
  if (gDispatch.CurrentSubCode.empty()) {
    Random4105(gProblem.RealValue1);
    gProblem.ProblemVariant = static_cast<int16_t>(RandomNumber(1, 3));
    return;
  }
  NewProblem(gDispatch.CurrentSubCode);
}

void frmPhanTichCT::DrawProblem() { ShowNumber(gProblem.RealValue1, gProblem.ProblemVariant); }

void frmPhanTichCT::ShowNumber(double number, int kind) {
  using namespace movie::palette;
  kind_ = kind;
  const std::string s = arith::NumberDigits(number);
  NumberText.SetText(s);
  for (int i = 0; i < 12; ++i) {
    txtSo[i].SetForeColor(kPlaceText);
    txtSo[i].SetText("");
    for (ui::Control* c : {static_cast<ui::Control*>(&txtSo[i]), static_cast<ui::Control*>(&lblChu[i]),
                           static_cast<ui::Control*>(&picLine[i]), static_cast<ui::Control*>(&lblKQ[i])})
      c->SetVisible(false);
  }
  for (int j = 0; j < 4; ++j) {
    txtSoLop[j].SetForeColor(kClassText);
    txtSoLop[j].SetText("");
    for (ui::Control* c : {static_cast<ui::Control*>(&txtSoLop[j]), static_cast<ui::Control*>(&lblChuLop[j]),
                           static_cast<ui::Control*>(&picLineLop[j]), static_cast<ui::Control*>(&lblKQLop[j])})
      c->SetVisible(false);
  }
  slots_.clear();
  AnswerBoxes.clear();
  AnswerLabels.clear();
  ExpectedAnswers.clear();
  LblKieu[0].SetVisible(false);
  LblKieu[1].SetVisible(false);

  auto place = [](ui::TextBox& box, ui::Label& name, ui::PictureBox& line, ui::Label& expected, int top) {
    box.SetTop(top);
    name.SetTop(top + kNameBelow);
    expected.SetTop(top + kNameBelow);
    line.SetTop(top + kLineBelow);
    box.SetVisible(true);
    name.SetVisible(true);
    line.SetVisible(true);
  };

  const bool byPlace = kind == 1 || kind == 3;
  const bool byClass = kind == 2 || kind == 3;
  std::array<std::string, 12> places;
  digits_ = arith::SplitPlaces(s, places);
  const int firstPlace = std::max(0, 12 - digits_);
  int firstPlaceTop = 0;
  if (byPlace) {
    const arith::RowSpacing spacing = arith::PlaceRowSpacing(digits_);
    int top = spacing.top;
    firstPlaceTop = top;
    for (int i = firstPlace; i < 12; ++i) {
      lblKQ[i].SetCaption(places[static_cast<size_t>(i)]);
      place(txtSo[i], lblChu[i], picLine[i], lblKQ[i], top);
      slots_.push_back({kPlaceSet, i});
      AnswerBoxes.push_back(&txtSo[i]);
      AnswerLabels.push_back(&lblKQ[i]);
      ExpectedAnswers.push_back(places[static_cast<size_t>(i)]);
      top += kBoxHeight + spacing.gap;
    }
  }

  std::array<std::string, 4> classes;
  classCount_ = arith::SplitClasses(s, classes);
  int firstClassTop = 0;
  if (byClass) {
    const int firstClass = 4 - classCount_;
    int top = classCount_ == 4 ? 1500 : 2250;
    const int gap = classCount_ == 4 ? 100 : 200;
    for (int j = firstClass; j < 4; ++j) {
      // Beside the place rows each class stands level with the place of its name.
      if (kind == 3) top = txtSo[arith::PlaceRowOfClass(j)].Top();
      if (j == firstClass) firstClassTop = top;
      lblKQLop[j].SetCaption(classes[static_cast<size_t>(j)]);
      place(txtSoLop[j], lblChuLop[j], picLineLop[j], lblKQLop[j], top);
      slots_.push_back({kClassSet, j});
      AnswerBoxes.push_back(&txtSoLop[j]);
      AnswerLabels.push_back(&lblKQLop[j]);
      ExpectedAnswers.push_back(classes[static_cast<size_t>(j)]);
      top += kBoxHeight + gap;
    }
  }

  // Headings 500 above the first box (both above the higher one when the sets stand side by
  // side). Twelve digits leave no room above the first place row: "Theo hàng:" then stands
  // beside that row, in the left column.
  picPTlop.SetVisible(byClass);
  picPTlop.SetLeft(kind == 2 ? kClassAlone : kClassBeside);
  int headingTop = kind == 1 ? firstPlaceTop : kind == 2 ? firstClassTop : std::min(firstPlaceTop, firstClassTop);
  headingTop -= kHeadingAbove;
  if (byPlace) {
    ui::Label& h = LblKieu[0];
    if (headingTop >= 0)
      h.Move(kPlaceColumn, headingTop);
    else
      h.Move(kPlaceColumn - h.Width() - 120, firstPlaceTop);
    h.SetVisible(true);
  }
  if (byClass) {
    LblKieu[1].Move(0, std::max(0, headingTop));
    LblKieu[1].SetVisible(true);
  }
  CurrentBox = 0;  // the first box shown: the highest place, or the highest class when alone
}

// --- boxes ---------------------------------------------------------------------------------------

int frmPhanTichCT::Flat(int set, int index) const {
  for (size_t k = 0; k < slots_.size(); ++k)
    if (slots_[k].set == set && slots_[k].index == index) return static_cast<int>(k);
  return -1;
}

int frmPhanTichCT::CurrentSet() const {
  return CurrentBox >= 0 && CurrentBox < static_cast<int>(slots_.size()) ? slots_[static_cast<size_t>(CurrentBox)].set
                                                                         : (kind_ == 2 ? kClassSet : kPlaceSet);
}

int frmPhanTichCT::CurrentIndex() const {
  return CurrentBox >= 0 && CurrentBox < static_cast<int>(slots_.size()) ? slots_[static_cast<size_t>(CurrentBox)].index
                                                                         : -1;
}

uint32_t frmPhanTichCT::SetColour(int set) const { return set == kPlaceSet ? kPlaceText : kClassText; }

int frmPhanTichCT::NextInputBox(int box) const {
  if (box < 0 || box >= static_cast<int>(slots_.size())) return -1;
  const Slot& slot = slots_[static_cast<size_t>(box)];
  const int last = slot.set == kPlaceSet ? 11 : 3;
  return slot.index < last ? Flat(slot.set, slot.index + 1) : -1;
}

void frmPhanTichCT::BoxKeyDown(int set, int index, int keyCode) {
  if (KeysWait()) return;
  const int last = set == kPlaceSet ? 11 : 3;
  int target = -1;
  if (keyCode == ui::VK_UP && index > 0) target = Flat(set, index - 1);
  if (keyCode == ui::VK_DOWN && index < last) target = Flat(set, index + 1);
  if (target >= 0) MoveInput(target, true);
}

void frmPhanTichCT::PadKey(const std::string& text) {
  ui::TextBox* box = Box(CurrentBox);
  if (!box) return;
  box->SetForeColor(SetColour(CurrentSet()));
  box->SetText(text::Trim(box->Text()) + text);
  MoveInput(CurrentBox, true);
}

// The current box gets its expected text; the input goes on to the next empty box of its set,
// and from the last place box of a double analysis to the first class box.
void frmPhanTichCT::RevealHint() {
  ui::TextBox* box = Box(CurrentBox);
  if (!box) return;
  box->SetForeColor(kPlaceText);
  box->SetText(ExpectedAnswers[static_cast<size_t>(CurrentBox)]);
  MoveInput(CurrentBox, true);
  const int set = CurrentSet();
  const int index = CurrentIndex();
  if (set == kPlaceSet && index == 11 && kind_ == 3) {
    MoveInput(Flat(kClassSet, 4 - classCount_), false);
    return;
  }
  const int last = set == kPlaceSet ? 11 : 3;
  const int next = index < last ? Flat(set, index + 1) : -1;
  if (next >= 0 && Box(next)->Text().empty()) MoveInput(next, false);
}

void frmPhanTichCT::ClearScreen() {
  ExerciseForm::ClearScreen();
  for (size_t k = 0; k < slots_.size(); ++k) AnswerBoxes[k]->SetForeColor(SetColour(slots_[k].set));
}

void frmPhanTichCT::ResetScreen() {
  ClearProblem();
  swfdayso.SetVisible(true);
  FocusBox(CurrentBox);
}

}  // namespace ard
