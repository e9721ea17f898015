#include "exercises/numbers/frmPhanTichSo.h"

#include <cmath>
#include <string>

#include "exercises/numbers/RowLooks.h"
#include "exercises/numbers/TensAndUnits.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/ScreenLook.h"
#include "state/ProblemRecord.h"
#include "worksheets/WorksheetLook.h"

namespace ard {
namespace {

constexpr uint32_t kBlack = 0;
constexpr uint32_t kSilver = 12632256;     // hex C0C0C0
constexpr uint32_t kSolutionGreen = 65280;  // hex FF00
constexpr int kPanelLeft = 600, kPanelTop = 1260;
constexpr int kBoxHeight = 555, kRowGap = 100;
constexpr int kRodLeft = 4880;

// The boxes, white on black and centred, in digits as wide as the boxes were made for
// (DigitFont): a place's three digits fill its 700-twip box and the twelve of the largest number
// fill the number's box, none cut at their edges.
void DigitBox(ui::Control& c, const LayoutRow&) {
  dynamic_cast<ui::TextBox&>(c).SetFont(arith::DigitFont(kScreenFace, 18));
}
constexpr TextStyle kBox{.fore = movie::palette::kWhite, .back = kBlack, .alignment = ui::kAlignCenter};

// A place's solution, right-aligned before its box.
constexpr TextStyle kSolution{.face = kScreenFace,
                              .size = 16,
                              .fore = kSolutionGreen,
                              .transparent = true,
                              .alignment = ui::kAlignRight,
                              .autoSize = true};

constexpr TextStyle kRowLine{.back = kSilver, .border = 0};

constexpr uint32_t kText = movie::palette::kWhite;
using Look::Stretched;

// The design: the night panel under the score holds the number in its box and six rows, one a
// place: its box over its underline, the place's name right of it and the solution left of it
// (the rows move down when the problem has fewer places); the rods and cubes of a two-digit
// number right of the rows; the pad over the panel's lower right, clear of the rows and the
// pictures; the animal in the corner.
constexpr LayoutRow kLayout[] = {
    {"PicTable", -1, kPanelLeft, kPanelTop, 8700, 5400, numbers::kNightPanel},
    {"Label1", 1, 300, 560, kKeep, kKeep, Look::Label, 16, kText},
    {"NumberText", -1, 3000, 480, 3015, 555, DigitBox, kBox},
    {"txtSo", 0, 2940, 1300, 700, kBoxHeight, DigitBox, kBox},
    {"txtSo", Indices(1, 5), 2955, 1300, 700, kBoxHeight, DigitBox, kBox},
    {"lblChu", Indices(0, 5), 3750, 1340, kKeep, kKeep, Look::Label, 16, kText},
    {"lblKQ", Indices(0, 5), 2235, 1340, kKeep, kKeep, kSolution},
    {"picLine", Indices(0, 5), 2955, 1700, 700, 15, kRowLine},
    {"imgChuc", 0, kRodLeft, 1300, 240, 1995, Look::Stretched},
    {"imgDonVi", 0, kRodLeft, 3500, 240, 240, Look::Stretched},
    {"imgAnimal", -1, 9480, 5160, 1900, 1900, Look::Stretched},
    {"swfdayso", -1, kPanelLeft + 5040, kPanelTop + 3960, 3600, 1260},
};

}  // namespace

frmPhanTichSo::frmPhanTichSo() : ExerciseForm(std::string(kWindowName), {.background = 1, .padMovie = "mangso.swf"}) {
  Label1.Add(1);
  for (int i = 0; i < 6; ++i) {
    AnswerBoxes.push_back(&txtSo.Add(i));
    AnswerKinds.push_back(BoxKind::Digits(0, KeyWait::AnyFeedback).ToAnswer());
    lblChu.Add(i);
    AnswerLabels.push_back(&lblKQ.Add(i));
    picLine.Add(i);
  }
  imgChuc.Add(0);
  imgDonVi.Add(0);
  LayOut(kLayout);
  Label1[1].SetCaption("Phân tích  số:");
  NumberText.SetLocked(true);
  for (int i = 0; i < 6; ++i) lblChu[i].SetCaption(numbers::kPlaceNames[static_cast<size_t>(i)]);
  swfdayso.ZOrder(0);

  AnswerForeColor = kText;
  NumberText.KeyPress = [](int, int& k) { k = 0; };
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

void frmPhanTichSo::TeacherDialogDone(bool) {
  MakeCurrent(split_.rows > 0 ? FirstRow() : 5);
}

}  // namespace ard
