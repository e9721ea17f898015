// Refusals of the measure, time and expression panels as the teacher reads them: each one a
// sentence apart from the next, naming the box it is about, and whole in its label (every wrapped
// line within the label's height). Each is written among the test pictures as
// PanelRefusal_<n>.png.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/Fonts.h"
#include "teacher/MeasureConversionPanels.h"
#include "teacher/NumericalExpressionPanel.h"
#include "teacher/TimeQuantityPanels.h"
#include "teacher/frmInputCalenders.h"
#include "teacher/frmInputClock.h"
#include "teacher/frmInputTinhtoanDL.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// The cast is unchecked, so a row may only name a window whose form is a PanelDialog, and P must
// be the panel class that the row's mode or code brings up.
template <class P>
P& RefusingPanel(ui::Form& d) {
  return static_cast<PanelDialog&>(d).PanelAs<P>();
}

using PanelRefusals = DialogOnScreenTest<frmInputClock>;

TEST_F(PanelRefusals, SayWhatIsWrongInWholeSentencesThatFitTheirLabel) {
  const struct {
    const char* name;
    std::string_view window;
    int mode;
    const char* code;
    std::function<void(testing::TestDriver&, ui::Form&)> fill;
    // The lambdas for this field spell out their reference return type. Without it the type would
    // be deduced as a label by value, not the label standing on the panel.
    std::function<const ui::Label&(ui::Form&)> label;
    const char* message;
  } rows[] = {
      {"a sign that is none of the form's",
       frmInputTinhtoanDL::kWindowName,
       9,
       "",
       [](testing::TestDriver& keys, ui::Form& d) {
         auto& p = RefusingPanel<NumericalExpressionPanel>(d);
         p.CboDangCuthe.SetListIndex(2);  // X x/: Y
         keys.Type(p.txtSoBT[0], "12");
         keys.Type(p.txtSoBT[1], "3");
         keys.Type(p.txtDauBT[0], "+");
       },
       [](ui::Form& d) -> const ui::Label& { return RefusingPanel<NumericalExpressionPanel>(d).LblErrMathExpres; },
       "Lỗi: Dấu của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {"the expression panel's longest refusal",
       frmInputTinhtoanDL::kWindowName,
       9,
       "",
       [](testing::TestDriver& keys, ui::Form& d) {
         auto& p = RefusingPanel<NumericalExpressionPanel>(d);
         p.CboDangCuthe.SetListIndex(3);  // X x/: Y x/: Z
         // 9999 x 9999 is 99980001, eight digits and so one more than the message allows. The last
         // number is 1, which divides any product, so the division gives no other cause for a
         // refusal.
         for (int i = 0; i < 3; ++i) keys.Type(p.txtSoBT[i], i < 2 ? "9999" : "1");
         keys.Type(p.txtDauBT[0], "x");
         keys.Type(p.txtDauBT[1], ":");
       },
       [](ui::Form& d) -> const ui::Label& { return RefusingPanel<NumericalExpressionPanel>(d).LblErrMathExpres; },
       "Phải nhập Số thứ nhất và Số thứ hai sao cho kết quả phép nhân là một số không vượt 7 chữ số"},
      {"a time in two units out of its range",
       frmInputClock::kWindowName,
       6,
       "",
       [](testing::TestDriver& keys, ui::Form& d) {
         auto& p = RefusingPanel<TimeConversionPanel>(d);
         p.OptNho[1].SetValue(true);
         p.OptDongian[1].SetValue(true);
         // 0 is below the lower limit of 1 that the message gives both units, while 5 lies within
         // both ranges, so the first box alone is at fault. Both option sets get a choice
         // beforehand, to keep a missing choice from being the reason.
         keys.Type(p.txtinput1, "0");
         keys.Type(p.txtinput2, "5");
       },
       [](ui::Form& d) -> const ui::Label& { return RefusingPanel<TimeConversionPanel>(d).lblChuyAdd; },
       "Lỗi: phút phải >=1 và < 10000, giây phải >= 1 và < 60"},
      {"a conversion with its given box empty",
       frmInputCalenders::kWindowName,
       0,
       "05",
       [](testing::TestDriver&, ui::Form&) {},
       [](ui::Form& d) -> const ui::Label& { return RefusingPanel<ConversionPanel>(d).Labelloi; },
       "Bạn chưa nhập ô \"Bộ dữ liệu thứ nhất (dm)\"!"},
  };
  // Counted up once per row, so the picture numbers follow the order of the table, and a row put
  // in the middle renumbers the pictures after it.
  int picture = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    OpenWithSelector(r.window, r.mode, r.code, [&](ui::Form& d) {
      r.fill(driver, d);
      driver.Click(d, "Command1");
      // A fatal failure returns from this lambda only. It stops the label of a closed dialog from
      // being read, and the next rows still get their turn.
      ASSERT_TRUE(d.Loaded());
      const ui::Label& label = r.label(d);
      EXPECT_TRUE(label.Visible());
      EXPECT_EQ(label.Caption(), r.message);
      const auto lines = ui::WrapText(label.Font(), label.Caption(), label.Width());
      // The whole wrapped text has to fit: three lines of 200 twips, for instance, need a label at
      // least 600 high.
      EXPECT_LE(static_cast<int>(lines.size()) * ui::TextHeightTwips(label.Font()), label.Height())
          << lines.size() << " lines in " << label.Height() << " twips";
      for (const std::string& line : lines) EXPECT_LE(ui::TextWidthTwips(label.Font(), line), label.Width()) << line;
      Png(d, "PanelRefusal_" + std::to_string(++picture));
    });
  }
}

}  // namespace
}  // namespace ard::teacher
