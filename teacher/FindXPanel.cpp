/*
 * Builds a data-entry panel for equations with one unknown and turns the user's choices into
 * numbers for the check. The kind chosen in the list decides which equation forms are offered, and
 * the option buttons then set position, style and letter, held as numbers from 1. Whether the
 * third number box is shown is shared state: ChooseKind sets it, and both Fill and Check read it
 * to tell a two-number sum from a three-number one. Fill draws numbers through the global problem
 * record and copies them into the boxes; Check passes choices and box texts to CheckFindXData.
 */
#include "teacher/FindXPanel.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "teacher/CalculationChecks.h"
#include "teacher/CalculationPanelParts.h"

namespace ard::teacher {

using namespace controls;
using namespace calculation;

namespace {

// One row of the kind list; an empty `only` means that ChooseKind offers several forms through the
// option buttons instead.
struct EquationKind {
  std::string_view entry;
  std::string_view only;  // the one equation of a kind without a choice of place
};
// The order is fixed: the row index plus 1 is the kind number that ChooseKind tests and
// FindXSubCode receives. Moving a row without changing those numbers would pair an entry with
// another kind's equation.
constexpr std::array<EquationKind, 6> kEquationKinds = {{{"Tìm số hạng trong tổng", ""},
                                                         {"Tìm số bị trừ", "x - a = b"},
                                                         {"Tìm số trừ", "a - x = b"},
                                                         {"Tìm thừa số của phép nhân", ""},
                                                         {"Tìm số bị chia trong phép chia", "x : a = b"},
                                                         {"Tìm số chia trong phép chia", "a : x = b"}}};


// The find x panel: where its six labels, eight options and button stand.
constexpr LayoutRow kFindXPanelLayout[] = {
    {"lblFindX", 0, 200, 100, 2300, kLabelHeight, PlainText},
    {"lblFindX", 1, 200, 560, 2300, kLabelHeight, PlainText},
    {"OptCachGiai", 0, 0, 0, 1800, kRowHeight, DialogFont},
    {"OptCachGiai", 1, 2000, 0, 1800, kRowHeight, DialogFont},
    {"lblFindX", 2, 200, 1020, 6400, kLabelHeight, PlainText},
    {"OptViTriBien", 0, 0, 0, 2100, kRowHeight, DialogFont},
    {"OptViTriBien", 1, 2150, 0, 2100, kRowHeight, DialogFont},
    {"OptViTriBien", 2, 4300, 0, 2100, kRowHeight, DialogFont},
    {"LblViTriKhac", -1, 0, 1380, 2000, kLabelHeight, PlainText},
    {"lblFindX", 3, 200, 1860, 6400, kLabelHeight, PlainText},
    {"OptKieuBien", 0, 0, 80, 700, kRowHeight, DialogFont},
    {"OptKieuBien", 1, 2150, 80, 700, kRowHeight, DialogFont},
    {"OptKieuBien", 2, 4300, 80, 700, kRowHeight, DialogFont},
    {"lblFindX", 4, 200, 2820, 6400, kLabelHeight, PlainText},
    {"Command6", -1, 4700, 3700, 2000, 450, DialogFont},
};

}  // namespace

FindXPanel::FindXPanel(ui::Form& dialog) : BoxPanel(dialog, "PicFindX") {
  lblFindX.Add(0).SetCaption("Chọn dạng toán:");
  DropDown(CboDangToan, 2500, 40, 4200);
  for (size_t i = 0; i < kEquationKinds.size(); ++i) {
    CboDangToan.AddItem(kEquationKinds[i].entry);
    // The item data is the kind number, 1 to 6, so the kind is tied to the entry and not to the
    // zero-based list index.
    CboDangToan.SetItemData(CboDangToan.NewIndex(), static_cast<int>(i + 1));
  }
  lblFindX.Add(1).SetCaption("Chọn cách giải:");
  Group(Frame8, 2500, 500, 4200, 400);
  OptCachGiai.Add(0).SetCaption("Đầy đủ");
  OptCachGiai.Add(1).SetCaption("Ngắn gọn");
  lblFindX.Add(2).SetCaption("Vị trí của giá trị cần tính:");
  Group(Frame10, 200, 1340, 6500, 400);
  for (int i = 0; i < 3; ++i) OptViTriBien.Add(i);
  LblViTriKhac.SetVisible(false);
  lblFindX.Add(3).SetCaption("Thể hiện giá trị cần tính:");
  Group(Frame9, 200, 2180, 6500, 520);
  static constexpr std::array<std::string_view, 3> kLetters = {"x", "y", "z"};
  ui::Image* letters[3] = {&ImgX, &ImgY, &ImgZ};
  for (int i = 0; i < 3; ++i) {
    OptKieuBien.Add(i).SetCaption(kLetters[static_cast<size_t>(i)]);
    // The pictures follow the 2150 step of the OptKieuBien rows in the layout: option 1 starts at
    // 2150 and is 700 wide, so its picture at 2870 begins 20 units after it.
    letters[i]->Move(i * 2150 + 720, 0, 360, 480);
    letters[i]->SetStretch(true);
  }
  lblFindX.Add(4).SetCaption("Nhập các giá trị:");
  static constexpr std::array<std::string_view, 3> kNames = {"a:", "b:", "c:"};
  for (int i = 0; i < 3; ++i) {
    // Labels 5 to 7 name the number boxes 0 to 2, so label 5 + i belongs to box i. ChooseKind
    // relies on this when it hides label 7 together with box 2.
    PlainLabel(lblFindX.Add(5 + i), 200 + i * 2200, 3240, 400, kNames[static_cast<size_t>(i)]);
    Box(txtConstA.Add(i), 600 + i * 2200, 3180, 1400, 7);
    GuardedDigits(txtConstA[i]);
  }
  ApplyLayout(dialog, kFindXPanelLayout);
  MessageLabel(LblErrFindX, 200, 3640, 4300, 800);
  Command6.SetCaption("Tự động sinh DL");

  CboDangToan.Click = [this](int) { ChooseKind(); };
  OptCachGiai.On(&ui::OptionButton::Click, [this](int i) {
    // Only the option that is on writes its number, so a Click from a button being switched off
    // cannot overwrite the choice. The two groups below do the same.
    if (OptCachGiai[i].Value()) style_ = static_cast<int16_t>(i + 1);
  });
  OptViTriBien.On(&ui::OptionButton::Click, [this](int i) {
    if (OptViTriBien[i].Value()) position_ = static_cast<int16_t>(i + 1);
  });
  OptKieuBien.On(&ui::OptionButton::Click, [this](int i) {
    if (OptKieuBien[i].Value()) letter_ = static_cast<int16_t>(i + 1);
  });
  Command6.Click = [this](int) { Fill(); };
}

void FindXPanel::Load() {
  LblErrFindX.SetVisible(false);
  ImgX.SetPicture(ScreenPicture("frmFindX", "ImgX"));
  ImgY.SetPicture(ScreenPicture("frmFindX", "ImgY"));
  ImgZ.SetPicture(ScreenPicture("frmFindX", "ImgZ"));
  Select(CboDangToan, 0);
  OptCachGiai[0].SetValue(true);
  OptKieuBien[0].SetValue(true);
  // Set directly as well, so style and letter match the first options without depending on a Click
  // event.
  style_ = 1;
  letter_ = 1;
}

void FindXPanel::Activate() { txtConstA[0].SetFocus(); }

// Resets the panel first and then shows what the new kind needs, so nothing from the previous kind
// stays visible and no old number stays in a box.
void FindXPanel::ChooseKind() {
  for (int i = 0; i < 3; ++i) OptViTriBien[i].SetVisible(false);
  LblViTriKhac.SetVisible(false);
  Frame10.SetVisible(true);
  lblFindX[7].SetVisible(false);
  txtConstA[2].SetVisible(false);
  for (int i = 0; i < 3; ++i) txtConstA[i].SetText("");
  kind_ = ListNumber(CboDangToan);
  // Shows one option per equation and selects the first. Only three option buttons exist, so a
  // list may hold at most three forms.
  auto offer = [this](std::initializer_list<std::string_view> equations) {
    int i = 0;
    for (std::string_view e : equations) {
      OptViTriBien[i].SetCaption(e);
      OptViTriBien[i].SetVisible(true);
      ++i;
    }
    OptViTriBien[0].SetValue(true);
    position_ = 1;
  };
  if (kind_ == 1) {
    // A sum gets two or three known numbers by a random draw, so choosing this kind again may
    // change the form. Box 2 is shown only for the longer one.
    if (RandomNumber(1, 2) == 2) {
      offer({"x + a + b = c", "a + x + b = c", "a + b + x = c"});
      lblFindX[7].SetVisible(true);
      txtConstA[2].SetVisible(true);
    } else {
      offer({"x + a = b", "a + x = b"});
    }
  } else if (kind_ == 4) {
    offer({"X x a = b", "a x X = b"});
  } else if (kind_ >= 1 && kind_ <= 6) {
    // Kinds 1 and 4 are handled above, so 2, 3, 5 and 6 arrive here; the range test keeps kind_ -
    // 1 inside the table. Kind 5 reads row 4, "x : a = b".
    LblViTriKhac.SetCaption(kEquationKinds[static_cast<size_t>(kind_ - 1)].only);
    LblViTriKhac.SetLeft(Frame10.Left() + Frame10.Width() / 2);
    LblViTriKhac.SetVisible(true);
    Frame10.SetVisible(false);
  }
}

void FindXPanel::Fill() {
  const std::string subCode = FindXSubCode(kind_, Shown(txtConstA[2]));
  // Without a sub-code there is no generator to run, so the boxes keep their texts.
  if (subCode.empty()) return;
  // The sub-code goes into the dispatch state before the generator runs, and the operands are read
  // from gProblem only after it has run.
  gDispatch.CurrentSubCode = subCode;
  AutoFillInput(subCode);
  txtConstA[0].SetText(std::to_string(gProblem.Operand1));
  txtConstA[1].SetText(std::to_string(gProblem.Operand2));
  if (Shown(txtConstA[2])) txtConstA[2].SetText(std::to_string(gProblem.Operand3));
  LblErrFindX.SetVisible(false);
}

bool FindXPanel::Check(ProblemRecord& record, std::string& message) {
  // The values fill the argument by position, so their order must follow its fields: four choices,
  // the three-number flag, then the three texts.
  return CheckFindXData({kind_, position_, letter_, style_, Shown(txtConstA[2]), txtConstA[0].Text(),
                         txtConstA[1].Text(), txtConstA[2].Text()},
                        record, message);
}

void FindXPanel::ShowRefusal(const std::string& message) { ShowVerdict(LblErrFindX, false, message); }

}  // namespace ard::teacher
