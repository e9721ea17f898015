/*
 * Turns the two-digit text in gTeacherData.InputDataCode into the dialog's panel, with MakerFor as
 * the one table behind both HasPanel and MakePanel, so that the two agree while the code stays
 * unchanged.
 */
#include "teacher/frmInputCalenders.h"

#include "state/TeacherData.h"
#include "teacher/CalendarDialogParts.h"
#include "teacher/CalendarPanels.h"
#include "teacher/MeasureConversionPanels.h"
#include "teacher/MoneyPanels.h"

namespace ard::teacher {

frmInputCalenders::frmInputCalenders() : PanelDialog(std::string(kWindowName), "Nhập dữ liệu", kWideLeftOffset) {}

PanelMaker frmInputCalenders::MakerFor(std::string_view code) {
  // The length test comes first, as indexing a shorter view would read past its end. "07" gives 7;
  // "7", "007" and "a7" give 0, which like 4 has no case and ends in null.
  const int n = code.size() == 2 && code[0] >= '0' && code[0] <= '9' && code[1] >= '0' && code[1] <= '9'
                    ? (code[0] - '0') * 10 + (code[1] - '0')
                    : 0;
  switch (n) {
    case 1: return &MakePanelOf<MonthPagePanel>;
    case 2: return &MakePanelOf<YearPagePanel>;
    case 3: return &MakePanelOf<WeekPanel>;
    case 5: return &MakePanelOf<ConversionPanel>;
    case 6: return &MakePanelOf<ComparisonPanel>;
    case 7: return &MakePanelOf<ShoppingPanel>;
    case 8: return &MakePanelOf<MoneyKindsPanel>;
    case 9: return &MakePanelOf<LinePairsPanel>;
    case 10: return &MakePanelOf<AnglesPanel>;
    default: return nullptr;
  }
}

bool frmInputCalenders::HasPanel() { return MakerFor(gTeacherData.InputDataCode) != nullptr; }

std::unique_ptr<DialogPanel> frmInputCalenders::MakePanel() {
  const PanelMaker make = MakerFor(gTeacherData.InputDataCode);
  return make ? make(*this) : nullptr;
}

}  // namespace ard::teacher
