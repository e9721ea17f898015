#include "exercises/arithmetic/frmPhanTichCT.h"

#include <algorithm>
#include <string>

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

FrameConfig PlaceValueConfig() {
  FrameConfig config;
  config.background = 3;
  config.padMovie = "mangso.swf";
  config.pictureSet = 1;
  return config;
}

// The columns of the panel: the number and the pad on the left, the place rows from 3,480, the
// class panel at 3,720 when it is alone and at 6,330 beside the place rows.
constexpr int kPlaceColumn = 3480;
constexpr int kClassAlone = 3720;
constexpr int kClassBeside = 6330;
constexpr int kBoxHeight = 345;
constexpr int kLineBelow = 350;  // the line under a box, from the box's top
constexpr int kNameBelow = 40;   // names and expected texts, from the box's top
constexpr int kHeadingAbove = 500;

}  // namespace

frmPhanTichCT::frmPhanTichCT() : ExerciseForm(std::string(kWindowName), PlaceValueConfig()) {
  using namespace movie::palette;
  PicTable.SetBorderStyle(0);
  PicTable.SetBackColor(kNight);
  PicTable.Move(120, 1260, 9300, 6000);
  PicTable.Click = [this](int) { FocusBox(CurrentBox); };

  ui::Label& caption = Label1.Add(1);
  caption.SetAutoSize(true);
  caption.SetBackStyle(0);
  caption.SetForeColor(kYellow);
  caption.SetFont({kScreenFace, 16, true});
  caption.SetCaption("Phân tích số:");
  caption.Move(240, 1440);
  NumberText.SetBackColor(movie::Rgb(0x10, 0x22, 0x3B));
  NumberText.SetForeColor(kWhite);
  NumberText.SetFont({kScreenFace, 18, true});
  NumberText.SetAlignment(ui::kAlignCenter);
  NumberText.Move(240, 1920, 3300, 660);
  NumberText.KeyPress = [](int, int& k) { k = 0; };  // the number is there to read

  const ui::FontSpec heading{kScreenFace, 14, true};
  const ui::FontSpec names{kScreenFace, 12, true};
  const ui::FontSpec digits{kScreenFace, 13, true};
  auto headingLabel = [&](ui::Label& l, const char* text) {
    l.SetAutoSize(true);
    l.SetBackStyle(0);
    l.SetForeColor(kYellow);
    l.SetFont(heading);
    l.SetCaption(text);
    l.SetVisible(false);
  };
  headingLabel(LblKieu.Add(0), "Theo hàng:");
  auto row = [&](ui::Label& name, ui::TextBox& box, ui::PictureBox& line, ui::Label& expected, const char* text,
                 int nameLeft, int nameWidth, int boxLeft, int boxWidth, uint32_t colour) {
    name.SetBackStyle(0);
    name.SetForeColor(kSky);
    name.SetFont(names);
    name.SetAlignment(ui::kAlignRight);
    name.SetCaption(text);
    name.Move(nameLeft, 0, nameWidth, 300);
    name.SetVisible(false);
    box.SetBorderStyle(0);
    box.SetBackColor(kNight);
    box.SetForeColor(colour);
    box.SetFont(digits);
    box.SetAlignment(ui::kAlignCenter);
    box.Move(boxLeft, 0, boxWidth, kBoxHeight);
    box.SetVisible(false);
    line.SetBorderStyle(0);
    line.SetBackColor(kSky);
    line.Move(boxLeft, kLineBelow, boxWidth, 30);
    line.SetVisible(false);
    expected.SetAutoSize(true);
    expected.SetBackStyle(0);
    expected.SetForeColor(kGreen);
    expected.SetFont(names);
    expected.Move(boxLeft + boxWidth + 90, 0);
    expected.SetVisible(false);
  };
  for (int i = 0; i < 12; ++i)
    row(lblChu.Add(i), txtSo.Add(i), picLine.Add(i), lblKQ.Add(i), arith::kPlaceNames[static_cast<size_t>(i)],
        kPlaceColumn, 1650, kPlaceColumn + 1740, 600, kPlaceText);

  picPTlop.SetBorderStyle(0);
  picPTlop.SetBackColor(kNight);
  picPTlop.Move(kClassBeside, 0, 2850, 6000);
  picPTlop.SetVisible(false);
  picPTlop.Click = [this](int) { FocusBox(CurrentBox); };
  headingLabel(LblKieu.Add(1, &picPTlop), "Theo lớp:");
  for (int j = 0; j < 4; ++j)
    row(lblChuLop.Add(j), txtSoLop.Add(j), picLineLop.Add(j), lblKQLop.Add(j), arith::kClassNames[static_cast<size_t>(j)],
        0, 900, 990, 960, kClassText);

  // The pad lies in the panel's left column, under the number.
  swfdayso.SetContainer(&PicTable);
  swfdayso.Move(240, 4440, 3360, 1260);

  txtSo.On(&ui::TextBox::KeyPress, [this](int i, int& k) { BoxKeyPress(kPlaceSet, i, k); });
  txtSoLop.On(&ui::TextBox::KeyPress, [this](int j, int& k) { BoxKeyPress(kClassSet, j, k); });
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

ui::TextBox& frmPhanTichCT::BoxOf(int set, int index) { return set == kPlaceSet ? txtSo[index] : txtSoLop[index]; }

uint32_t frmPhanTichCT::SetColour(int set) const { return set == kPlaceSet ? kPlaceText : kClassText; }

void frmPhanTichCT::BoxKeyPress(int set, int index, int& keyAscii) {
  if (keyAscii == ui::VK_BACK) return;
  const int key = keyAscii;
  keyAscii = 0;
  if (KeysWait() || key < '0' || key > '9') return;
  const int flat = Flat(set, index);
  if (flat < 0) return;
  CurrentBox = flat;
  ui::TextBox& box = BoxOf(set, index);
  box.SetForeColor(kPlaceText);
  box.SetText(box.Text() + static_cast<char>(key));
  // On to the next box of the same set once this one holds as many digits as it expects.
  const int last = set == kPlaceSet ? 11 : 3;
  const int next = index < last ? Flat(set, index + 1) : -1;
  const size_t expected = ExpectedAnswers[static_cast<size_t>(flat)].size();
  if (next >= 0 && text::Trim(box.Text()).size() >= expected)
    MoveInput(next, false);
  else
    MoveInput(flat, true);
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
