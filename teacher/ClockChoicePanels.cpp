/*
 * Builds three panels of lists and tick boxes and turns their picks into numbers for the choice
 * checks. Each constructor places its controls from a layout table and fills the fixed lists;
 * where one control depends on another, it also attaches Click handlers. Load then sets the
 * starting picks, and Check reads the lists when the entry is taken. An optional pick is governed
 * by its tick box: unticked, it is passed on as 0, whatever its list still shows.
 */
#include "teacher/ClockChoicePanels.h"

#include <array>

#include "problems/units/Units.h"
#include "teacher/ClockChecks.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

using namespace controls;

namespace {

// Indexed by form number minus 1, so the order must follow the entries of cboDangTQheSo.
constexpr std::array<std::string_view, 5> kRelationForms = {
    "Dạng toán: Gấp một số lên nhiều lần (học bảng nhân)", "Dạng toán: Giảm một số đi nhiều lần (học bảng chia)",
    "Dạng toán: So sánh số lớn gấp mấy lần số bé",
    "Dạng toán: So sánh số bé bằng một phần mấy số lớn (dạng bài 1)",
    "Dạng toán: So sánh số bé bằng một phần mấy số lớn (dạng bài 2)"};

// The tick boxes have no row in the layout tables, so their place, caption and font are set
// through this helper.
void Tick(ui::CheckBox& c, int left, int top, int width, std::string_view caption) {
  c.Move(left, top, width, kRowHeight);
  c.SetCaption(caption);
  c.SetFontSize(11);
}


// The drawing choice panel: where its two labels and two lists stand.
constexpr LayoutRow kDrawingChoicePanelLayout[] = {
    {"lblDangBai", -1, 200, 260, 2300, 300, PlainText},
    {"CboDangBai", -1, 2500, 200, 4000, kRowHeight, DropList},
    {"lblSSVG", -1, 200, 760, 2300, 300, PlainText},
    {"CboSSVG", -1, 2500, 700, 4000, kRowHeight, DropList},
};

}  // namespace

DrawingChoicePanel::DrawingChoicePanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicVeDTVuongGocSongSong"),
      lblDangBai(&Pic, "lblDangBai"),
      CboDangBai(&Pic, "CboDangBai"),
      lblSSVG(&Pic, "lblSSVG"),
      CboSSVG(&Pic, "CboSSVG") {
  // The rows name the controls by the same strings as the initialiser list above; a renamed
  // control needs both changed.
  ApplyLayout(dialog, kDrawingChoicePanelLayout);
  lblDangBai.SetCaption("Dạng bài:");
  // The order of the captions decides what is stored, because Check derives the form from the
  // position. The same holds for the relation list below.
  AddNumbered(CboDangBai, {"Vẽ đoạn thẳng qua điểm", "Nối điểm tạo 2 đoạn thẳng"});
  lblSSVG.SetCaption("Quan hệ:");
  AddNumbered(CboSSVG, {"Vuông góc", "Song song"});
}

void DrawingChoicePanel::Load() {
  CboDangBai.SetListIndex(0);
  CboSSVG.SetListIndex(0);
}

bool DrawingChoicePanel::Check(ProblemRecord& record, std::string&) {
  // List positions count from 0 and the record's numbers from 1: the second entry, at position 1,
  // is stored as 2.
  return CheckDrawingChoice(static_cast<int16_t>(CboDangBai.ListIndex() + 1),
                            static_cast<int16_t>(CboSSVG.ListIndex() + 1), record);
}

namespace {

// The decimal measure panel: where its label and two lists stand.
constexpr LayoutRow kDecimalMeasurePanelLayout[] = {
    {"lblKieuDvi", -1, 200, 260, 2300, 300, PlainText},
    {"cboKieuDvi", -1, 2500, 200, 2700, kRowHeight, DropList},
    {"cboDviCuthe", -1, 2500, 1200, 2700, kRowHeight},
};

}  // namespace

DecimalMeasurePanel::DecimalMeasurePanel(ui::Form& dialog)
    : BoxPanel(dialog, "picDoluongSTP"),
      lblKieuDvi(&Pic, "lblKieuDvi"),
      cboKieuDvi(&Pic, "cboKieuDvi"),
      chkChonDviDo(&Pic, "chkChonDviDo"),
      cboDviCuthe(&Pic, "cboDviCuthe") {
  ApplyLayout(dialog, kDecimalMeasurePanelLayout);
  lblKieuDvi.SetCaption("Đại lượng:");
  AddNumbered(cboKieuDvi, {"độ dài", "diện tích", "thể tích", "khối lượng"});
  Tick(chkChonDviDo, 200, 760, 4000, "Chọn độ đo cụ thể");
  // This list's layout row has no DropList mark as the others do, so font and style are set by
  // hand.
  cboDviCuthe.SetFontSize(11);
  cboDviCuthe.SetStyle(2);
  // The units depend on the quantity, so a new quantity refills them, but only while a specific
  // unit is wanted.
  cboKieuDvi.Click = [this](int) {
    if (chkChonDviDo.Value() == 1) FillUnits();
  };
  // Unticking disables the list and keeps its entries; Check looks at the tick box first, so they
  // have no effect.
  chkChonDviDo.Click = [this](int) {
    const bool ticked = chkChonDviDo.Value() == 1;
    cboDviCuthe.SetEnabled(ticked);
    if (ticked) FillUnits();
  };
}

void DecimalMeasurePanel::Load() {
  cboKieuDvi.SetListIndex(0);
  cboDviCuthe.SetEnabled(false);
}

void DecimalMeasurePanel::FillUnits() {
  const int kind = ChosenNumber(cboKieuDvi);
  // Without clearing, the units of the previous quantity would stay in front of the new ones.
  cboDviCuthe.Clear();
  // Volume, kind 3, has three units here and the other quantities six.
  const int count = kind == 3 ? 3 : 6;
  for (int i = 1; i <= count; ++i) {
    std::string full;
    UnitName(static_cast<int16_t>(kind), static_cast<int16_t>(i), full, 0);
    cboDviCuthe.AddItem(full);
    // The unit number is attached at NewIndex, the place where the entry was really put, rather
    // than at an assumed position.
    cboDviCuthe.SetItemData(cboDviCuthe.NewIndex(), i);
  }
  // A filled list has its first unit chosen at once, so Check finds a pick as soon as the box is
  // ticked.
  cboDviCuthe.SetListIndex(0);
}

bool DecimalMeasurePanel::Check(ProblemRecord& record, std::string&) {
  // Both conditions are needed: a ticked box with no chosen entry also counts as no pick, and the
  // 0 passed below makes CheckDecimalMeasureChoice draw a unit.
  const bool picked = chkChonDviDo.Value() == 1 && cboDviCuthe.ListIndex() >= 0;
  return CheckDecimalMeasureChoice(static_cast<int16_t>(ChosenNumber(cboKieuDvi)),
                                   static_cast<int16_t>(picked ? ChosenNumber(cboDviCuthe) : 0), record);
}

namespace {

// The number relation panel: where its two labels and two lists stand.
constexpr LayoutRow kNumberRelationPanelLayout[] = {
    {"lblChonDang", -1, 200, 260, 2300, 300, PlainText},
    {"cboDangTQheSo", -1, 2500, 200, 1800, kRowHeight, DropList},
    {"lblDangTQheSo", -1, 200, 760, 6400, 600, PlainText},
    {"cboNhanTu", -1, 4600, 1500, 900, kRowHeight, DropList},
};

}  // namespace

NumberRelationPanel::NumberRelationPanel(ui::Form& dialog)
    : BoxPanel(dialog, "picQheSo"),
      lblChonDang(&Pic, "lblChonDang"),
      cboDangTQheSo(&Pic, "cboDangTQheSo"),
      lblDangTQheSo(&Pic, "lblDangTQheSo"),
      chkChonNtuQheSo(&Pic, "chkChonNtuQheSo"),
      cboNhanTu(&Pic, "cboNhanTu") {
  ApplyLayout(dialog, kNumberRelationPanelLayout);
  lblChonDang.SetCaption("Chọn dạng toán:");
  AddNumbered(cboDangTQheSo, {"Dạng 1", "Dạng 2", "Dạng 3", "Dạng 4", "Dạng 5"});
  lblDangTQheSo.SetWordWrap(true);
  Tick(chkChonNtuQheSo, 200, 1500, 4300, "Chọn trực tiếp nhân tử và số chia:");
  AddNumbered(cboNhanTu, {"2", "3", "4", "5", "6", "7", "8", "9"});
  // Factors start at 2, so the entry at position i carries i + 2: position 0 carries 2 and
  // position 7 carries 9.
  for (int i = 0; i < cboNhanTu.ListCount(); ++i) cboNhanTu.SetItemData(i, i + 2);
  cboDangTQheSo.Click = [this](int) {
    const int form = ChosenNumber(cboDangTQheSo);
    // The range test guards the array, since with nothing chosen there may be no valid form
    // number.
    if (form >= 1 && form <= 5) lblDangTQheSo.SetCaption(kRelationForms[static_cast<size_t>(form - 1)]);
  };
  // Each tick starts again from the first factor, 2; unticking merely disables the list.
  chkChonNtuQheSo.Click = [this](int) {
    const bool ticked = chkChonNtuQheSo.Value() == 1;
    cboNhanTu.SetEnabled(ticked);
    if (ticked) cboNhanTu.SetListIndex(0);
  };
}

void NumberRelationPanel::Load() {
  chkChonNtuQheSo.SetValue(1);
  cboDangTQheSo.SetListIndex(0);
}

bool NumberRelationPanel::Check(ProblemRecord& record, std::string&) {
  // With the box unticked the factor goes out as 0, even if the disabled list still shows one.
  return CheckNumberRelationChoice(static_cast<int16_t>(ChosenNumber(cboDangTQheSo)),
                                   static_cast<int16_t>(chkChonNtuQheSo.Value() == 1 ? ChosenNumber(cboNhanTu) : 0),
                                   record);
}

}  // namespace ard::teacher
