#include "exercises/numbers/frmPhanTichSo.h"

#include <cmath>
#include <string>

#include "exercises/numbers/TensAndUnits.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/ScreenLook.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kBlack = 0;
constexpr uint32_t kSilver = 12632256;     // hex C0C0C0
constexpr uint32_t kSolutionGreen = 65280;  // hex FF00
constexpr int kPanelLeft = 600, kPanelTop = 1260;
constexpr int kBoxHeight = 555, kRowGap = 100;
constexpr int kRodLeft = 4880;

FrameConfig PlaceValueConfig() {
  FrameConfig config;
  config.background = 1;
  config.padMovie = "mangso.swf";
  config.pictureSet = 1;
  return config;
}

void StyleBox(ui::TextBox& box) {
  box.SetBackColor(kBlack);
  box.SetForeColor(movie::palette::kWhite);
  box.SetAlignment(ui::kAlignCenter);
  box.SetFont({kScreenFace, 18, true});
}

}  // namespace

frmPhanTichSo::frmPhanTichSo() : ExerciseForm(std::string(kWindowName), PlaceValueConfig()) {
  using namespace movie::palette;
  PicTable.SetBackColor(kNight);
  PicTable.SetBorderStyle(1);
  PicTable.Move(kPanelLeft, kPanelTop, 8700, 5400);
  StyleLabel(Label1.Add(1), 16, kWhite);
  Label1[1].SetCaption("Phân tích  số:");
  Label1[1].Move(300, 560);
  StyleBox(NumberText);
  NumberText.SetLocked(true);
  NumberText.Move(3000, 480, 3015, 555);
  for (int i = 0; i < 6; ++i) {
    ui::TextBox& box = txtSo.Add(i);
    StyleBox(box);
    box.Move(i == 0 ? 2940 : 2955, 1300, 700, kBoxHeight);
    StyleLabel(lblChu.Add(i), 16, kWhite);
    lblChu[i].SetCaption(numbers::kPlaceNames[static_cast<size_t>(i)]);
    lblChu[i].Move(3750, 1340);
    StyleLabel(lblKQ.Add(i), 16, kSolutionGreen);
    lblKQ[i].SetAlignment(ui::kAlignRight);
    lblKQ[i].Move(2235, 1340);
    ui::PictureBox& line = picLine.Add(i);
    line.SetBackColor(kSilver);
    line.SetBorderStyle(0);
    line.Move(2955, 1700, 700, 15);
    AnswerBoxes.push_back(&box);
    AnswerLabels.push_back(&lblKQ[i]);
  }
  // Rods and cubes for two-digit numbers, right of the two rows they have.
  imgChuc.Add(0).SetStretch(true);
  imgChuc[0].Move(kRodLeft, 1300, 240, 1995);
  imgDonVi.Add(0).SetStretch(true);
  imgDonVi[0].Move(kRodLeft, 3500, 240, 240);
  imgAnimal.SetStretch(true);
  imgAnimal.Move(9480, 5160, 1900, 1900);
  // The pad over the panel's lower right, clear of the rows and the pictures.
  swfdayso.Move(kPanelLeft + 5040, kPanelTop + 3960, 3600, 1260);
  swfdayso.ZOrder(0);

  AnswerForeColor = kWhite;
  NumberText.KeyPress = [](int, int& k) { k = 0; };
  txtSo.On(&ui::TextBox::KeyPress, [this](int box, int& k) { BoxKeyPress(box, k); });
  txtSo.On(&ui::TextBox::KeyDown, [this](int box, int& k, int) { BoxKeyDown(box, k); });
  txtSo.On(&ui::TextBox::MouseUp, [this](int box, int, int, float, float) { CurrentBox = box; });
  PicTable.Click = [this](int) { FocusBox(CurrentBox); };
}

void frmPhanTichSo::Form_Activate() { FocusBox(CurrentBox); }

void frmPhanTichSo::DrawProblem() {
  ShowDecorationAnimal(imgAnimal);
  numbers::ClearTensAndUnits(imgChuc, imgDonVi);
  const double x = gProblem.RealValue1;
  const int64_t value = std::isfinite(x) && x >= 0 ? std::llround(x) : 0;
  if (value >= 10 && value <= 99) {
    const int units = static_cast<int>(value % 10);
    const int set = units > 5 ? 1 : static_cast<int>(RandomNumber(1, 2));
    numbers::DrawTensAndUnits(imgChuc, imgDonVi, static_cast<int>(value / 10), units, set, kRodLeft);
  }
  const std::string digits = std::to_string(value);
  NumberText.SetText(digits);
  split_ = numbers::SplitPlaces(digits);
  for (int i = 0; i < 6; ++i) {
    txtSo[i].SetVisible(false);
    txtSo[i].SetText("");
    lblChu[i].SetVisible(false);
    picLine[i].SetVisible(false);
    lblKQ[i].SetVisible(false);
    SetExpected(i, split_.places[static_cast<size_t>(i)]);
  }
  const int rows = split_.rows;
  int top = rows == 1 || rows == 3 || rows == 4 ? 1700 : 1300;
  for (int i = FirstRow(); i <= 5 && rows > 0; ++i) {
    txtSo[i].SetTop(top);
    lblKQ[i].SetTop(top + 40);
    lblKQ[i].SetLeft(txtSo[i].Left() - 80 - lblKQ[i].Width());
    lblChu[i].SetTop(top + 40);
    picLine[i].SetTop(top + 400);
    txtSo[i].SetVisible(true);
    lblChu[i].SetVisible(true);
    picLine[i].SetVisible(true);
    top += kBoxHeight + kRowGap;
  }
  CurrentBox = rows > 0 ? FirstRow() : 5;
}

void frmPhanTichSo::MakeCurrent(int box) {
  CurrentBox = box;
  FocusBox(box);
}

void frmPhanTichSo::BoxKeyPress(int box, int& keyAscii) {
  if (HoldKey(keyAscii, KeyWait::AnyFeedback)) return;
  if (keyAscii == ui::VK_BACK) return;
  const bool digit = keyAscii >= '0' && keyAscii <= '9';
  const char typed = static_cast<char>(keyAscii);
  keyAscii = 0;
  if (!digit) return;
  CurrentBox = box;
  ui::TextBox& b = txtSo[box];
  b.SetForeColor(movie::palette::kWhite);
  b.SetText(b.Text() + typed);
  const size_t expected = split_.places[static_cast<size_t>(box)].size();
  if (static_cast<size_t>(text::Len(text::Trim(b.Text()))) >= expected && box < 5 && Shown(box + 1)) {
    MakeCurrent(box + 1);
    txtSo[box + 1].SetSelStart(0);
  } else {
    b.SetSelStart(ui::CharCount(b.Text()));
  }
}

void frmPhanTichSo::BoxKeyDown(int box, int& keyCode) {
  if (KeysWait(KeyWait::AnyFeedback)) return;
  CurrentBox = box;
  if (keyCode == ui::VK_UP && box > 0 && Shown(box - 1))
    MakeCurrent(box - 1);
  else if (keyCode == ui::VK_DOWN && box < 5 && Shown(box + 1))
    MakeCurrent(box + 1);
}

void frmPhanTichSo::PadKey(const std::string& text) {
  ui::TextBox* box = Box(CurrentBox);
  if (!box) return;
  box->SetForeColor(movie::palette::kWhite);
  box->SetText(text::Trim(box->Text()) + text);
  box->SetFocus();
  box->SetSelStart(ui::CharCount(box->Text()));
}

void frmPhanTichSo::RevealHint() {
  ui::TextBox& box = txtSo[CurrentBox];
  box.SetForeColor(movie::palette::kWhite);
  box.SetText(split_.places[static_cast<size_t>(CurrentBox)]);
  box.SetFocus();
  if (CurrentBox < 5 && Shown(CurrentBox + 1) && txtSo[CurrentBox + 1].Text().empty()) MakeCurrent(CurrentBox + 1);
}

void frmPhanTichSo::ResetScreen() {
  ClearScreen();
  swfdayso.SetVisible(true);
  FocusBox(CurrentBox);
}

void frmPhanTichSo::NextProblem() {
  ExerciseForm::NextProblem();
  if (Loaded()) MakeCurrent(split_.rows > 0 ? FirstRow() : 5);
}

void frmPhanTichSo::InputTeacherData() {
  ExerciseForm::InputTeacherData();
  MakeCurrent(split_.rows > 0 ? FirstRow() : 5);
}

}  // namespace ard
