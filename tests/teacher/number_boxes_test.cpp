// Every panel with a number box reads it one way: what the box holds is judged at each OK as it
// stands then, an empty box or a text that is no number is refused naming the box, and a
// correction is accepted whatever was refused before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "state/TeacherData.h"
#include "teacher/CalculatorPanels.h"
#include "teacher/ClockPanel.h"
#include "teacher/CountedMeasurePanels.h"
#include "teacher/ExpressionPanel.h"
#include "teacher/FigureLinePanels.h"
#include "teacher/FigurePanels.h"
#include "teacher/FindXPanel.h"
#include "teacher/MapChartPanels.h"
#include "teacher/MeasurePanels.h"
#include "teacher/MoneyExchangePanels.h"
#include "teacher/MoneyOperationPanel.h"
#include "teacher/MoneyPanels.h"
#include "teacher/NumberShapePanels.h"
#include "teacher/NumberText.h"
#include "teacher/NumericalExpressionPanel.h"
#include "teacher/PhysicsPanel.h"
#include "teacher/PictureStoryPanel.h"
#include "teacher/PropertyPanels.h"
#include "teacher/QuantityOperationPanel.h"
#include "teacher/ReductionPanels.h"
#include "teacher/SequencePanels.h"
#include "teacher/RowPanels.h"
#include "teacher/StoryTemplatePanels.h"
#include "teacher/TimeOperationPanel.h"
#include "teacher/TimeQuantityPanels.h"
#include "teacher/TimeStoryPanels.h"
#include "teacher/TriplesPanel.h"
#include "teacher/WordProblemPanels.h"
#include "teacher/CodeRowsPanel.h"
#include "teacher/frmInputCalenders.h"
#include "teacher/frmInputClock.h"
#include "teacher/frmInputData.h"
#include "teacher/frmInputData2.h"
#include "teacher/frmInputDiemDt.h"
#include "teacher/frmInputTQTimer.h"
#include "teacher/frmInputTinhtoanDL.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// Whole takes digits alone; Decimal takes one mark, a comma or a point, and drops zeros at the end
// of the fraction, so 3,50 gives digits 35 and places 1. The limit is on the value, not on its
// whole part: 999,5 is over 999. A run of digits too long for int64_t is still told that it is
// over the limit, not that it is no number. Leading zeros are accepted, 007 reading 7.
TEST(BoxNumbers, OneReadingForEveryNumberBox) {
  const struct {
    const char* text;
    BoxKind kind;
    // The greatest value accepted. A message prints it with a point between groups of three
    // digits, 2147483647 as 2.147.483.647.
    int64_t most;
    bool read;
    // The number without its mark: the value is digits divided by 10 as many times as places says,
    // so 0.25 is 25 with 2 places. Neither is compared where the reading fails.
    int64_t digits;
    int places;
    const char* message;
  } cases[] = {
      {"255", BoxKind::Whole, 999, true, 255, 0, ""},
      {"007", BoxKind::Whole, 999, true, 7, 0, ""},
      {"", BoxKind::Whole, 999, false, 0, 0, "Bạn chưa nhập ô \"Số a\"!"},
      {"2,5,5", BoxKind::Whole, 999, false, 0, 0, "Ô \"Số a\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
      {"2,5", BoxKind::Whole, 999, false, 0, 0, "Ô \"Số a\" chứa \"2,5\", không phải là một số tự nhiên!"},
      {"1a", BoxKind::Whole, 999, false, 0, 0, "Ô \"Số a\" chứa \"1a\", không phải là một số tự nhiên!"},
      {" 1", BoxKind::Whole, 999, false, 0, 0, "Ô \"Số a\" chứa \" 1\", không phải là một số tự nhiên!"},
      {"1000", BoxKind::Whole, 999, false, 0, 0, "Ô \"Số a\" chứa số lớn hơn 999!"},
      {"2147483648", BoxKind::Whole, 2147483647, false, 0, 0, "Ô \"Số a\" chứa số lớn hơn 2.147.483.647!"},
      {"2147483647", BoxKind::Whole, 2147483647, true, 2147483647, 0, ""},
      {"99999999999999999999", BoxKind::Whole, 2147483647, false, 0, 0,
       "Ô \"Số a\" chứa số lớn hơn 2.147.483.647!"},
      {"2,5", BoxKind::Decimal, 999, true, 25, 1, ""},
      {"0.25", BoxKind::Decimal, 999, true, 25, 2, ""},
      {",5", BoxKind::Decimal, 999, true, 5, 1, ""},
      {"3,50", BoxKind::Decimal, 999, true, 35, 1, ""},
      {"999,5", BoxKind::Decimal, 999, false, 0, 0, "Ô \"Số a\" chứa số lớn hơn 999!"},
      {"2,5,5", BoxKind::Decimal, 999, false, 0, 0, "Ô \"Số a\" chứa \"2,5,5\", không phải là một số thập phân!"},
      {"2.5,5", BoxKind::Decimal, 999, false, 0, 0, "Ô \"Số a\" chứa \"2.5,5\", không phải là một số thập phân!"},
      {",", BoxKind::Decimal, 999, false, 0, 0, "Ô \"Số a\" chứa \",\", không phải là một số thập phân!"},
  };
  for (const auto& c : cases) {
    BoxNumber n;
    // Set to a leftover text, so the rows that expect an empty message show that a successful
    // reading clears it.
    std::string message = "old";
    EXPECT_EQ(ReadBoxNumber(c.text, "Số a", c.kind, c.most, n, message), c.read) << c.text;
    EXPECT_EQ(message, c.message) << c.text;
    if (!c.read) continue;
    EXPECT_EQ(n.digits, c.digits) << c.text;
    EXPECT_EQ(n.places, c.places) << c.text;
  }
}

// One panel of the table: how it is opened and filled with a right problem, the box tried, the
// label its refusals go to, what each wrong text is told, and the problem the correction makes.
struct BoxCase {
  // Goes into the trace of the checks, so a failure names its panel.
  const char* name;
  // The name of the dialog to open. It is a view, so it must point at text that lives as long as
  // the table, as the kWindowName constants do.
  std::string_view window;
  // Chooses the panel inside the dialog: kTimer with 5 opens the money comparison, with 6 the
  // money exchange.
  int mode;
  // Makes the rest of the problem right, so that a refusal comes from the box tried and not from
  // another one.
  std::function<void(testing::TestDriver&, ui::Form&)> fill;
  // A function and not a pointer, because the box exists only once the dialog of the case is open.
  std::function<ui::TextBox&(ui::Form&)> box;
  std::function<const ui::Label&(ui::Form&)> label;
  // Tried in this order in one opening, each text replacing the last, so a row also shows that an
  // earlier refusal does not change how the next text is judged.
  std::vector<std::pair<std::string, std::string>> refused;  // text put into the box, message
  // The text put in after the last refusal; with it OK must close the dialog.
  const char* correction;
  // Runs after the dialog has closed and checks what it wrote to the problem.
  std::function<void(const ProblemRecord&)> written;
  const char* typed = "2,5,5";  // typed key by key into the box, where it must stay as typed
  const char* code = "";         // the data code of a dialog chosen by one
};

// The panel P of the dialog the case opened.
template <class P>
P& Of(ui::Form& d) {
  // static_cast does no check at run time, so each window named in the table must be a
  // PanelDialog; with another form the behaviour would be undefined.
  return static_cast<PanelDialog&>(d).PanelAs<P>();
}
TriplesPanel& Triples(ui::Form& d) { return Of<TriplesPanel>(d); }
CalculatorPanel& Calculator(ui::Form& d) { return Of<CalculatorPanel>(d); }
QuantityOperationPanel& Quantity(ui::Form& d) { return Of<QuantityOperationPanel>(d); }

constexpr std::string_view kData2 = frmInputData2::kWindowName, kCalculation = frmInputTinhtoanDL::kWindowName,
                           kTimer = frmInputTQTimer::kWindowName, kPoints = frmInputDiemDt::kWindowName,
                           kClock = frmInputClock::kWindowName, kCalendars = frmInputCalenders::kWindowName;

// Built on the first call and kept for the rest of the run, so the reference stays valid. The
// lambdas capture nothing and get the driver and the dialog as arguments, which is why the table
// can exist before a dialog is open. The position of a row gives its picture its number, so a row
// put in the middle renumbers those after it.
const std::vector<BoxCase>& BoxCases() {
  static const std::vector<BoxCase> cases = {
      {"triples, typed columns",
       kData2,
       8,
       [](testing::TestDriver& driver, ui::Form& d) {
         TriplesPanel& p = Triples(d);
         driver.Click(p.OptChon2[1]);
         // Five columns of a, b and a + b, one after the other: 2 + 3 = 5, 4 + 4 = 8, 10 + 5 = 15,
         // 1 + 0 = 1 and 7 + 6 = 13. The box tried is number 4, b of the second column, so a 5
         // there breaks 4 + b = 8 although it is a proper number.
         const char* columns[15] = {"2", "3", "5", "4", "4", "8", "10", "5", "15", "1", "0", "1", "7", "6", "13"};
         for (int k = 0; k < 15; ++k) driver.Type(p.Txtsohoa[k], columns[k]);
       },
       [](ui::Form& d) -> ui::TextBox& { return Triples(d).Txtsohoa[4]; },
       [](ui::Form& d) -> const ui::Label& { return Triples(d).lblErrpic3Chieu; },
       {{"", "Bạn chưa nhập ô \"b của cột thứ 2\"!"},
        {"2,5,5", "Ô \"b của cột thứ 2\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"4a", "Ô \"b của cột thứ 2\" chứa \"4a\", không phải là một số tự nhiên!"},
        {"2147483648", "Ô \"b của cột thứ 2\" chứa số lớn hơn 2.147.483.647!"},
        {"5", "Cột thứ 2: kết quả không đúng"}},
       "4",
       [](const ProblemRecord& r) {
         // Asserted because the next lines index the list; the second column is at place 1.
         ASSERT_EQ(r.NumberTriples.size(), 5u);
         EXPECT_EQ(r.NumberTriples[1].Second, 4);
         EXPECT_EQ(r.NumberTriples[1].Third, 8);
       }},
      {"calculator, two decimals typed",
       kData2,
       9,
       [](testing::TestDriver& driver, ui::Form& d) {
         CalculatorPanel& p = Calculator(d);
         driver.Click(p.OptMTinhMode[1]);
         driver.Click(p.Check1);
         // The first entry is addition, so the corrected 2,5 and the 2 give 4.5. A 0 can be read
         // as a number, and it is the panel's own rule that refuses it. The panel puts its own
         // prefix before the reader's messages too.
         p.CmbPT.SetListIndex(0);
         driver.Type(p.txtSo1[0], "1");
         driver.Type(p.txtSo1[1], "2");
       },
       [](ui::Form& d) -> ui::TextBox& { return Calculator(d).txtSo1[0]; },
       [](ui::Form& d) -> const ui::Label& { return Calculator(d).lblMTinhErr; },
       {{"", "Lỗi: Bạn chưa nhập ô \"Số thứ nhất\"!"},
        {"2,5,5", "Lỗi: Ô \"Số thứ nhất\" chứa \"2,5,5\", không phải là một số thập phân!"},
        {"2,5a", "Lỗi: Ô \"Số thứ nhất\" chứa \"2,5a\", không phải là một số thập phân!"},
        {"123456789", "Lỗi: Ô \"Số thứ nhất\" chứa số lớn hơn 99.999.999!"},
        {"0", "Lỗi: Số thứ nhất và thứ hai phải là giá trị khác 0 !"}},
       "2,5",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemType, 1);
         // The operands are in RealValue2 and RealValue3 and the result in RealValue1. 2.5 and 4.5
         // are exact in binary, so plain equality holds.
         EXPECT_EQ(r.RealValue2, 2.5);
         EXPECT_EQ(r.RealValue3, 2);
         EXPECT_EQ(r.RealValue1, 4.5);
       }},
      {"measure quantities, one unit",
       kCalculation,
       0,
       [](testing::TestDriver& driver, ui::Form& d) {
         QuantityOperationPanel& p = Quantity(d);
         p.cmbPT.SetListIndex(1);  // subtraction: 5 mm - 1 mm
         p.cmbDVdo.SetListIndex(0);
         // With one unit only boxes 0 and 2 are typed; they become the two Major amounts.
         driver.Type(p.txtTimeAdd[0], "5");
         driver.Type(p.txtTimeAdd[2], "1");
       },
       [](ui::Form& d) -> ui::TextBox& { return Quantity(d).txtTimeAdd[0]; },
       [](ui::Form& d) -> const ui::Label& { return Quantity(d).lblChuyAdd; },
       {{"", "Lỗi: Chưa nhập đủ dữ liệu !"},
        {"2,5,5", "Lỗi: Ô \"Bộ dữ liệu thứ nhất (mm)\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"5a", "Lỗi: Ô \"Bộ dữ liệu thứ nhất (mm)\" chứa \"5a\", không phải là một số tự nhiên!"},
        {"999999", "Lỗi: Ô \"Bộ dữ liệu thứ nhất (mm)\" chứa số lớn hơn 99.999!"}},
       "5",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.Operation, 1);
         EXPECT_EQ(r.Amount1Major, 5);
         EXPECT_EQ(r.Amount2Major, 1);
         // 5 - 1, worked out by the panel and not typed.
         EXPECT_EQ(r.ResultMajor, 4);
       }},
      {"money, three amounts",
       kCalculation,
       4,
       [](testing::TestDriver& driver, ui::Form& d) {
         MoneyOperationPanel& p = Of<MoneyOperationPanel>(d);
         // Two limits meet here. 1000 is within the reader's 999.999 but over the panel's own 999,
         // while 99999999999 is stopped by the reader, so the two texts get different messages.
         for (int i = 4; i <= 6; ++i) driver.Type(p.txtTimeAdd[i], i == 4 ? "250" : i == 5 ? "300" : "120");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<MoneyOperationPanel>(d).txtTimeAdd[4]; },
       [](ui::Form& d) -> const ui::Label& { return Of<MoneyOperationPanel>(d).Label1; },
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "Ô \"Giá trị thứ nhất\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"25a", "Ô \"Giá trị thứ nhất\" chứa \"25a\", không phải là một số tự nhiên!"},
        {"1000", "Giá trị tiền  =>100 và <=999"},
        {"99999999999", "Ô \"Giá trị thứ nhất\" chứa số lớn hơn 999.999!"}},
       "250",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.Operand1, 250);
         EXPECT_EQ(r.Operand2, 300);
         EXPECT_EQ(r.Operand3, 120);
       }},
      {"money, subtracting: the first amount has no range but its box's",
       kCalculation,
       4,
       [](testing::TestDriver& driver, ui::Form& d) {
         MoneyOperationPanel& p = Of<MoneyOperationPanel>(d);
         // The operation and its form are chosen before the typing. The first amount, 1200, would
         // be over the 999 that the case with three amounts allows.
         p.cmbPTTien.SetListIndex(1);
         driver.Click(p.optKPT[1]);
         // 4294967496 is 2^32 + 200: cut to 32 bits it would read 200, so its message shows that
         // the whole number was judged. A plain 200 is refused for another reason, being less than
         // the 300 taken from it.
         driver.Type(p.txtTimeAdd[4], "1200");
         driver.Type(p.txtTimeAdd[5], "300");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<MoneyOperationPanel>(d).txtTimeAdd[4]; },
       [](ui::Form& d) -> const ui::Label& { return Of<MoneyOperationPanel>(d).Label1; },
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "Ô \"Giá trị thứ nhất\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"1a", "Ô \"Giá trị thứ nhất\" chứa \"1a\", không phải là một số tự nhiên!"},
        {"4294967496", "Ô \"Giá trị thứ nhất\" chứa số lớn hơn 999.999!"},
        {"200", "Giá trị thứ nhất >Giá trị thứ hai "}},
       "1200",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.Operation, 1);
         EXPECT_EQ(r.Operand1, 1200);
         EXPECT_EQ(r.Operand2, 300);
       }},
      {"find the unknown, minuend",
       kCalculation,
       7,
       [](testing::TestDriver& driver, ui::Form& d) {
         FindXPanel& p = Of<FindXPanel>(d);
         // List index 1 is the unknown minuend: x - 5 = 7.
         p.CboDangToan.SetListIndex(1);
         driver.Type(p.txtConstA[0], "5");
         driver.Type(p.txtConstA[1], "7");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<FindXPanel>(d).txtConstA[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<FindXPanel>(d).LblErrFindX; },
       {{"", "Nhập thiếu dữ liệu.Điều kiện a, b, c phải là số tự nhiên"},
        {"2,5,5", "Nhập sai dữ liệu. a, b phải là số tự nhiên khác 0 và <=1000000000"},
        {"5a", "Nhập sai dữ liệu. a, b phải là số tự nhiên khác 0 và <=1000000000"},
        {"1000000001", "Nhập sai dữ liệu. a, b phải là số tự nhiên khác 0 và <=1000000000"}},
       "5",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.Operand1, 5);
         EXPECT_EQ(r.Operand2, 7);
         // x = 5 + 7, worked out by the panel. One refusal text covers a second mark, a letter and
         // a number one above 1000000000; the empty box has its own.
         EXPECT_EQ(r.Result, 12);
       }},
      {"numerical expression, X + Y",
       kCalculation,
       9,
       [](testing::TestDriver& driver, ui::Form& d) {
         NumericalExpressionPanel& p = Of<NumericalExpressionPanel>(d);
         // Numbers and signs have separate box arrays, so X + Y is number 0, sign 0 and number 1.
         driver.Type(p.txtSoBT[0], "25");
         driver.Type(p.txtDauBT[0], "+");
         driver.Type(p.txtSoBT[1], "10");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<NumericalExpressionPanel>(d).txtSoBT[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<NumericalExpressionPanel>(d).LblErrMathExpres; },
       {{"", "Nhập thiếu dữ liệu."},
        {"2,5,5", "Lỗi. Số thứ nhất phải là số tự nhiên khác 0"},
        {"2a", "Lỗi. Số thứ nhất phải là số tự nhiên khác 0"},
        {"4294967321", "Ô \"Số thứ nhất\" chứa số lớn hơn 999.999!"}},
       "25",
       [](const ProblemRecord& r) {
         // Result holds the first number here, not the value 35 of the expression; the second
         // number is in Operand1. 4294967321 is 2^32 + 25 and must not pass for this 25.
         EXPECT_EQ(r.Result, 25);
         EXPECT_EQ(r.Operand1, 10);
       }},
      {"two-step word problem",
       kCalculation,
       6,
       [](testing::TestDriver& driver, ui::Form& d) {
         TwoStepStoryPanel& p = Of<TwoStepStoryPanel>(d);
         driver.Type(p.Txtsh[0], "12");
         driver.Type(p.Txtsh[1], "30");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<TwoStepStoryPanel>(d).Txtsh[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<TwoStepStoryPanel>(d).LblErrTQ2; },
       {{"", "Bộ dữ liệu nhập không hợp lệ!"},
        {"2,5,5", "Bộ dữ liệu nhập không hợp lệ!"},
        {"1a", "Bộ dữ liệu nhập không hợp lệ!"},
        {"4294967308", "Ô \"Số thứ nhất\" chứa số lớn hơn 999!"}},
       "12",
       [](const ProblemRecord& r) {
         // ResultMajor and ProblemOption are the two numbers typed and ResultMinor is their sum,
         // 12 + 30. 4294967308 is 2^32 + 12, and the reader refuses it instead of taking it for
         // 12.
         EXPECT_EQ(r.ResultMajor, 12);
         EXPECT_EQ(r.ProblemOption, 30);
         EXPECT_EQ(r.ResultMinor, 42);
       }},
      {"one-step word problem",
       kCalculation,
       8,
       [](testing::TestDriver& driver, ui::Form& d) {
         OneStepStoryPanel& p = Of<OneStepStoryPanel>(d);
         driver.Type(p.Txtshtq1[0], "12");
         driver.Type(p.Txtshtq1[1], "30");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<OneStepStoryPanel>(d).Txtshtq1[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<OneStepStoryPanel>(d).LblErrTQ1; },
       {{"", "Bộ dữ liệu nhập không hợp lệ!"},
        {"2,5,5", "Bộ dữ liệu nhập không hợp lệ!"},
        {"1a", "Bộ dữ liệu nhập không hợp lệ!"},
        {"4294967308", "Ô \"Số thứ nhất\" chứa số lớn hơn 999!"}},
       "12",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ResultMajor, 12);
         // ResultMinor is the second number here, while the two-step panel keeps the sum in it.
         EXPECT_EQ(r.ResultMinor, 30);
       }},
      {"average, a typed number",
       kData2,
       11,
       [](testing::TestDriver& driver, ui::Form& d) {
         AveragePanel& p = Of<AveragePanel>(d);
         driver.Type(p.txtInpMinMax[0], "10");
         driver.Type(p.txtInpMinMax[1], "17");
         // The tick goes with typed numbers: the next case leaves it out and types the range
         // alone. 11 and 13 add up to 24, a whole average of 12.
         driver.Click(p.Check4);
         driver.Type(p.txtInpTBC[0], "11");
         driver.Type(p.txtInpTBC[1], "13");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<AveragePanel>(d).txtInpTBC[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<AveragePanel>(d).lblErrTBC; },
       // An empty box counts 0 in the sum: 13 has no whole average of two.
       {{"", "Giá trị trung bình phải là giá trị nguyên! "},
        {"2,5,5", "Ô \"Số thứ 1\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"1a", "Ô \"Số thứ 1\" chứa \"1a\", không phải là một số tự nhiên!"},
        {"99999", "Ô \"Số thứ 1\" chứa số lớn hơn 9.999!"}},
       "11",
       [](const ProblemRecord& r) {
         // Three entries for two numbers: they are at places 1 and 2, so place 0 must not be taken
         // for one of them.
         ASSERT_EQ(r.ValueList.size(), 3u);
         EXPECT_EQ(r.ValueList[1], 11);
         EXPECT_EQ(r.ValueList[2], 13);
       }},
      {"average, the range",
       kData2,
       11,
       [](testing::TestDriver& driver, ui::Form& d) {
         AveragePanel& p = Of<AveragePanel>(d);
         // 17 is exactly 7 above 10, the least distance allowed. 11 leaves only 6 and is refused,
         // although it is a proper number under the box's limit of 999.
         driver.Type(p.txtInpMinMax[0], "10");
         driver.Type(p.txtInpMinMax[1], "17");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<AveragePanel>(d).txtInpMinMax[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<AveragePanel>(d).lblErrTBC; },
       {{"", "Bạn hãy nhập giá trị Min và Max"},
        {"2,5,5", "Ô \"Giá trị Min\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"1a", "Ô \"Giá trị Min\" chứa \"1a\", không phải là một số tự nhiên!"},
        {"1000", "Ô \"Giá trị Min\" chứa số lớn hơn 999!"},
        {"11", "Max phải lớn hơn Min ít nhất 7 đơn vị"}},
       "10",
       [](const ProblemRecord& r) { EXPECT_EQ(r.ProblemSize, 2); }},
      {"statistics, the data row",
       kData2,
       12,
       [](testing::TestDriver& driver, ui::Form& d) {
         StatisticsPanel& p = Of<StatisticsPanel>(d);
         // The range from 10 to 30 holds both numbers of the row. An empty number box is refused
         // here, where the average panel counts it as 0.
         driver.Type(p.txtInpMinMaxTK[0], "10");
         driver.Type(p.txtInpMinMaxTK[1], "30");
         driver.Type(p.txtInpTK[0], "12");
         driver.Type(p.txtInpTK[1], "15");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<StatisticsPanel>(d).txtInpTK[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<StatisticsPanel>(d).lblErrTK; },
       {{"", "Bạn chưa nhập đủ dữ liệu! "},
        {"2,5,5", "Ô \"Số thứ 1\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"1:2", "Ô \"Số thứ 1\" chứa \"1:2\", không phải là một số tự nhiên!"},
        {"99999", "Ô \"Số thứ 1\" chứa số lớn hơn 9.999!"}},
       "12",
       [](const ProblemRecord& r) {
         // Three entries again, but the numbers begin at place 0, unlike those of the average
         // panel.
         ASSERT_EQ(r.ValueList.size(), 3u);
         EXPECT_EQ(r.ValueList[0], 12);
         EXPECT_EQ(r.ValueList[1], 15);
       }},
      {"bar chart values",
       kData2,
       4,
       [](testing::TestDriver& driver, ui::Form& d) {
         ChartPanel& p = Of<ChartPanel>(d);
         // The draw comes first because the loop below asks Count() how many boxes to fill. Each
         // of them gets a 5, which the panel accepts, so the box tried is the one that can be
         // wrong.
         driver.Click(p.CmdRnd);
         for (int i = 0; i < p.Count(); ++i) driver.Type(p.txtValueChart[i], "5");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<ChartPanel>(d).txtValueChart[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<ChartPanel>(d).LblErrInpChart; },
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "Ô \"Dữ liệu (1)\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"1:2", "Ô \"Dữ liệu (1)\" chứa \"1:2\", không phải là một số tự nhiên!"},
        {"99999", "Ô \"Dữ liệu (1)\" chứa số lớn hơn 9.999!"},
        {"0", "Mỗi dữ liệu nhập phải lớn hơn 1!"}},
       "7",
       [](const ProblemRecord& r) {
         // The first bar is at place 1 of ChoiceList. The correction is 7 and not the 5 typed
         // first, so the value must have come from the last text of the box.
         ASSERT_GE(r.ChoiceList.size(), 2u);
         EXPECT_EQ(r.ChoiceList[1], 7);
       }},
      {"map scale",
       kData2,
       1,
       [](testing::TestDriver& driver, ui::Form& d) {
         MapScalePanel& p = Of<MapScalePanel>(d);
         p.cboDviMap.SetListIndex(1);  // cm
         p.cboDviThuc.SetListIndex(1);  // km
         // 2,5 cm on a map of 1 : 200000 is 500000 cm, which is 5 km, the whole number expected
         // below. The distance takes a decimal and the scale does not, so 2000,5 is refused.
         driver.Type(p.TxtTyle, "200000");
         driver.Type(p.TxtKcBando, "2,5");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<MapScalePanel>(d).TxtTyle; },
       [](ui::Form& d) -> const ui::Label& { return Of<MapScalePanel>(d).LblLoiTQMap; },
       {{"", "Bạn chưa nhập tỷ lệ bản đồ."},
        {"2,5,5", "Nhập sai tỷ lệ. Tỷ lệ phải là số tự nhiên!"},
        {"2000,5", "Nhập sai tỷ lệ. Tỷ lệ phải là số tự nhiên!"},
        {"2a", "Nhập sai tỷ lệ. Tỷ lệ phải là số tự nhiên!"},
        {"99999999999", "Dữ liệu không hợp lệ!"}},
       "200000",
       [](const ProblemRecord& r) {
         // The scale as typed, followed by the real distance in the unit chosen for it, km.
         EXPECT_EQ(r.ExtraNumber1, 200000);
         EXPECT_EQ(r.ExtraNumber2, 5);
       }},
      {"letter expression, its numbers",
       kData2,
       5,
       [](testing::TestDriver& driver, ui::Form& d) {
         ExpressionPanel& p = Of<ExpressionPanel>(d);
         // The first number may not be less than the second: 25 - 10 passes, while 5 is refused
         // because the 10 stays in its box.
         driver.Type(p.txtSoBT[0], "25");
         driver.Type(p.txtDauBT[0], "-");
         driver.Type(p.txtSoBT[1], "10");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<ExpressionPanel>(d).txtSoBT[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<ExpressionPanel>(d).LblErrMathExpres; },
       {{"", "Nhập thiếu dữ liệu."},
        {"2,5,5", "Nhập sai dữ liệu. Số thứ nhất phải là số nguyên khác 0"},
        {"2:5", "Nhập sai dữ liệu. Số thứ nhất phải là số nguyên khác 0"},
        {"99999999999", "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số\""},
        {"5", "Số thứ nhất phải >= Số thứ hai"}},
       "25",
       [](const ProblemRecord& r) {
         // As in the numerical expression, Result is the first number and not the difference 15.
         EXPECT_EQ(r.Result, 25);
         EXPECT_EQ(r.Operand1, 10);
       }},
      {"cube edge",
       kData2,
       3,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Type(Of<CubePanel>(d).txtValueCube[0], "5"); },
       [](ui::Form& d) -> ui::TextBox& { return Of<CubePanel>(d).txtValueCube[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<CubePanel>(d).lblErrCube; },
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "Ô \"Cạnh\" chứa \"2,5,5\", không phải là một số thập phân!"},
        {"1:5", "Ô \"Cạnh\" chứa \"1:5\", không phải là một số thập phân!"},
        {"50.5", "Dữ liệu nhập không cho phép lớn hơn 50!"}},
       "2,5",
       [](const ProblemRecord& r) { EXPECT_EQ(r.RealValue1, 2.5); }},
      {"plane figure, the square's side",
       kData2,
       2,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Type(Of<PlaneFigurePanel>(d).txtCanh[0], "25"); },
       [](ui::Form& d) -> ui::TextBox& { return Of<PlaneFigurePanel>(d).txtCanh[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<PlaneFigurePanel>(d).LblErr; },
       {{"", "Lỗi: Cạnh dài: phải > =10 và <=250"},
        {"2,5,5", "Lỗi: Cạnh dài: phải > =10 và <=250"},
        {"25a", "Lỗi: Cạnh dài: phải > =10 và <=250"},
        {"251", "Lỗi: Cạnh dài: phải > =10 và <=250"}},
       "25",
       [](const ProblemRecord& r) { EXPECT_EQ(r.RealValue2, 25); }},
      {"unit reduction",
       kData2,
       6,
       [](testing::TestDriver& driver, ui::Form& d) {
         UnitReductionPanel& p = Of<UnitReductionPanel>(d);
         // x, p and q in that order. 24 is divisible by 4; 25 is a proper number but not divisible
         // by p, so it meets the rule that binds two boxes and not the one on x alone.
         driver.Type(p.txtXPQ[0], "24");
         driver.Type(p.txtXPQ[1], "4");
         driver.Type(p.txtXPQ[2], "7");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<UnitReductionPanel>(d).txtXPQ[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<UnitReductionPanel>(d).LblErrTQUnit; },
       {{"", "Nhập thiếu dữ liệu!"},
        {"2,5,5", "Nhập sai dữ liệu. x phải là số tự nhiên khác 0!"},
        {"24a", "Nhập sai dữ liệu. x phải là số tự nhiên khác 0!"},
        {"9999999999", "Nhập sai dữ liệu. x phải là số tự nhiên khác 0!"},
        {"25", "Nhập sai dữ liệu. ĐK: X phải chia hết cho p"}},
       "24",
       [](const ProblemRecord& r) {
         // x, p and q are kept in fields whose names do not tell: RealValue2, ProblemOption and
         // ProblemMax.
         EXPECT_EQ(r.RealValue2, 24);
         EXPECT_EQ(r.ProblemOption, 4);
         EXPECT_EQ(r.ProblemMax, 7);
       }},
      {"common denominator, typed fractions",
       kData2,
       10,
       [](testing::TestDriver& driver, ui::Form& d) {
         CommonDenominatorPanel& p = Of<CommonDenominatorPanel>(d);
         driver.Click(p.Check3);
         // The boxes run numerator, denominator, numerator, denominator, which makes 1/2 and 1/3.
         // A 2 in the first box makes 2/2, refused as a fraction equal to 1.
         for (int i = 0; i < 4; ++i) driver.Type(p.txtInp[i], i == 1 ? "2" : i == 3 ? "3" : "1");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<CommonDenominatorPanel>(d).txtInp[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<CommonDenominatorPanel>(d).lblErrQdms; },
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "Ô \"Tử số của phân số 1\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"1,5", "Ô \"Tử số của phân số 1\" chứa \"1,5\", không phải là một số tự nhiên!"},
        {"1a", "Ô \"Tử số của phân số 1\" chứa \"1a\", không phải là một số tự nhiên!"},
        {"99999", "Ô \"Tử số của phân số 1\" chứa số lớn hơn 9.999!"},
        {"2", "Không cho phép nhập phân số =1!"}},
       "1",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.Fraction1Num, 1);
         EXPECT_EQ(r.Fraction1Den, 2);
         EXPECT_EQ(r.Fraction2Den, 3);
       }},
      {"a story within a day",
       kTimer,
       1,
       [](testing::TestDriver& driver, ui::Form& d) {
         DayTimePanel& p = Of<DayTimePanel>(d);
         // The option and the list entry are chosen before the four numbers are typed. The box
         // tried is the minutes: 75 is within the reader's limit of 99 but is no minute of an
         // hour, so the panel refuses it, with the same message as an empty box.
         driver.Click(p.OptTQ1[1]);
         p.CmbTQ2.SetListIndex(1);
         driver.Type(p.TxtX1, "6");
         driver.Type(p.TxtY1, "20");
         driver.Type(p.TxtX_X2, "2");
         driver.Type(p.txtY_Y2, "50");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<DayTimePanel>(d).TxtY1; },
       [](ui::Form& d) -> const ui::Label& { return Of<DayTimePanel>(d).LblLoiTimeDay; },
       {{"", "Dữ liệu bạn nhập chưa hợp lý!"},
        {"2,5,5", "Ô \"Thời gian gốc (phút)\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"2a", "Ô \"Thời gian gốc (phút)\" chứa \"2a\", không phải là một số tự nhiên!"},
        {"99999", "Ô \"Thời gian gốc (phút)\" chứa số lớn hơn 99!"},
        {"75", "Dữ liệu bạn nhập chưa hợp lý!"}},
       "20",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemSize, 2);
         EXPECT_EQ(r.Amount1Major, 6);
       }},
      {"addition property, the third number",
       kPoints,
       21,
       [](testing::TestDriver& driver, ui::Form& d) {
         AdditionPanel& p = Of<AdditionPanel>(d);
         // The second option needs three numbers, so the third box, the one tried, may not be left
         // empty.
         driver.Click(p.OptTinhchat[1]);
         driver.Type(p.Text1[0], "25");
         driver.Type(p.Text1[1], "75");
         driver.Type(p.Text1[2], "40");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<AdditionPanel>(d).Text1[2]; },
       [](ui::Form& d) -> const ui::Label& { return Of<AdditionPanel>(d).Lblloi21; },
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "Ô \"Số thứ 3\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"4a", "Ô \"Số thứ 3\" chứa \"4a\", không phải là một số tự nhiên!"},
        {"9999999", "Ô \"Số thứ 3\" chứa số lớn hơn 999.999!"}},
       "40",
       [](const ProblemRecord& r) {
         // The first number is in ResultMajor and the third, the one tried, in Amount1Major.
         EXPECT_EQ(r.ResultMajor, 25);
         EXPECT_EQ(r.Amount1Major, 40);
       }},
      {"motion, the time",
       kData2,
       7,
       [](testing::TestDriver& driver, ui::Form& d) {
         MotionPanel& p = Of<MotionPanel>(d);
         // The distance, 120, and the time, 3; box 1, the speed, is not typed.
         driver.Type(p.TxtInpPhysic[0], "120");
         driver.Type(p.TxtInpPhysic[2], "3");
         driver.Click(p.TxtInpPhysic[0]);  // leaving the time box works out the speed
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<MotionPanel>(d).TxtInpPhysic[2]; },
       [](ui::Form& d) -> const ui::Label& { return Of<MotionPanel>(d).LblErrPhysic; },
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "Dữ liệu không hợp lệ!"},
        {"4a", "Dữ liệu không hợp lệ!"},
        {"2,5", "Thời gian chỉ được phép nhập số nguyên"},
        {"999999999", "Dữ liệu không hợp lệ!"}},  // its speed, 1.2E-07, is no number to show
       "3",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.RealValue1, 120);
         // 120 / 3 = 40 is the speed worked out by the panel. It must follow the corrected time: a
         // speed kept from the refused 999999999 would not match.
         EXPECT_EQ(r.RealValue2, 40);
         EXPECT_EQ(r.ResultMajor, 3);
       },
       "2.5"},
      {"time quantities, the first minutes",
       kTimer,
       4,
       [](testing::TestDriver& driver, ui::Form& d) {
         TimeOperationPanel& p = Of<TimeOperationPanel>(d);
         // 3 hours 20 and 5 hours 15. The panel tells three things apart: 2,5,5 and 4a are no
         // numbers, 2,5 is a number but not a whole one, and 60 is whole but no minute. Each has
         // its own message.
         driver.Type(p.TxtGio[0], "3");
         driver.Type(p.TxtPhut[0], "20");
         driver.Type(p.TxtGio[1], "5");
         driver.Type(p.TxtPhut[1], "15");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<TimeOperationPanel>(d).TxtPhut[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<TimeOperationPanel>(d).LblLoi; },
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "Sai kiểu dữ liệu. Bạn chỉ được nhập số"},
        {"4a", "Sai kiểu dữ liệu. Bạn chỉ được nhập số"},
        {"2,5", "Ô \"Phút trong bộ dữ liệu thứ nhất\" chứa \"2,5\", không phải là một số tự nhiên!"},
        {"60", "Phút trong bộ dữ liệu thứ nhất phải > 0 và < 60"}},
       "20",
       [](const ProblemRecord& r) {
         // Operation 0 is addition. The four parts are kept as typed, so the sum is not what these
         // fields hold.
         EXPECT_EQ(r.Operation, 0);
         EXPECT_EQ(r.Amount1Major, 3);
         EXPECT_EQ(r.Amount1Minor, 20);
         EXPECT_EQ(r.Amount2Major, 5);
         EXPECT_EQ(r.Amount2Minor, 15);
       }},
      {"two numbers, the first number",
       kPoints,
       20,
       [](testing::TestDriver& driver, ui::Form& d) {
         TwoNumberPanel& p = Of<TwoNumberPanel>(d);
         // The button comes before the typing. One message serves an empty box, a broken number, a
         // decimal and 0 alike, so the texts differ here only in what they try.
         driver.Click(p.cmdnhapDL);
         driver.Type(p.TxtInPNum[0], "12");
         driver.Type(p.TxtInPNum[1], "8");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<TwoNumberPanel>(d).TxtInPNum[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<TwoNumberPanel>(d).Label23; },
       {{"", "Dữ liệu nhập không hợp lệ. Bạn hãy nhập lại!"},
        {"2,5,5", "Dữ liệu nhập không hợp lệ. Bạn hãy nhập lại!"},
        {"2,5", "Dữ liệu nhập không hợp lệ. Bạn hãy nhập lại!"},
        {"4a", "Dữ liệu nhập không hợp lệ. Bạn hãy nhập lại!"},
        {"0", "Dữ liệu nhập không hợp lệ. Bạn hãy nhập lại!"}},
       "12",
       [](const ProblemRecord& r) {
         // The two numbers are in the Result fields and what follows from them in the Operand
         // fields: 12 + 8 = 20 and 12 - 8 = 4.
         EXPECT_EQ(r.ResultMajor, 12);
         EXPECT_EQ(r.ResultMinor, 8);
         EXPECT_EQ(r.Operand1, 20);
         EXPECT_EQ(r.Operand2, 4);
       }},
      {"litres to pour",
       kPoints,
       32,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Type(Of<LitrePanel>(d).txtBinhChua, "25"); },
       [](ui::Form& d) -> ui::TextBox& { return Of<LitrePanel>(d).txtBinhChua; },
       [](ui::Form& d) -> const ui::Label& { return Of<LitrePanel>(d).lblErrTruLit; },
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "Số lít phải là một số nguyên!"},
        {"4a", "Số lít phải là một số nguyên!"},
        {"2,5", "Số lít phải là một số nguyên!"},
        {"99999", "Số lít phải >= 10 và <=50!"},
        {"9999999999", "Số lít phải >= 10 và <=50!"}},
       "25",
       [](const ProblemRecord& r) { EXPECT_EQ(r.LengthList[2], 25); }},
      {"polyline, the first length",
       kPoints,
       17,
       [](testing::TestDriver& driver, ui::Form& d) {
         PolylinePanel& p = Of<PolylinePanel>(d);
         // The picture clicked is a line of two segments, so two lengths are typed. 990 is within
         // the limit of one box, 999, but 990 + 30 = 1020 breaks the limit on the total.
         driver.Click(p.Image2[0]);
         driver.Type(p.TxtInput[0], "12");
         driver.Type(p.TxtInput[1], "30");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<PolylinePanel>(d).TxtInput[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<PolylinePanel>(d).Lblloi2; },
       // An empty box counts 0, which is no length.
       {{"", "Bạn chưa nhập đủ dữ liệu hoặc dữ liệu nhập chưa hợp lệ!"},
        {"2,5,5", "Ô \"Độ dài đoạn thứ 1\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"4a", "Ô \"Độ dài đoạn thứ 1\" chứa \"4a\", không phải là một số tự nhiên!"},
        {"1000", "Ô \"Độ dài đoạn thứ 1\" chứa số lớn hơn 999!"},
        {"0", "Bạn chưa nhập đủ dữ liệu hoặc dữ liệu nhập chưa hợp lệ!"},
        {"990", "Tổng độ dài đường gấp khúc phải <1000"}},
       "12",
       [](const ProblemRecord& r) {
         // ProblemOption is the number of segments, and LengthList counts them from place 1.
         EXPECT_EQ(r.ProblemOption, 2);
         EXPECT_EQ(r.ProblemType, 0);
         EXPECT_EQ(r.LengthList[1], 12);
         EXPECT_EQ(r.LengthList[2], 30);
       }},
      {"triangle perimeter, the second side",
       kPoints,
       18,
       [](testing::TestDriver& driver, ui::Form& d) {
         TrianglePanel& p = Of<TrianglePanel>(d);
         // 8, 3 and 6 form a triangle, the two shorter sides adding up to 9. With 20 as the second
         // side the other two reach only 14, so a proper number is refused by the triangle rule.
         driver.Type(p.TxtInpValue[0], "8");
         driver.Type(p.TxtInpValue[1], "3");
         driver.Type(p.TxtInpValue[2], "6");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<TrianglePanel>(d).TxtInpValue[1]; },
       [](ui::Form& d) -> const ui::Label& { return Of<TrianglePanel>(d).LblLoitriangle; },
       // An empty box counts 0, which is no side.
       {{"", "Bộ dữ liệu không hợp lệ!"},
        {"2,5,5", "Ô \"Cạnh thứ 2\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"4a", "Ô \"Cạnh thứ 2\" chứa \"4a\", không phải là một số tự nhiên!"},
        {"1000", "Ô \"Cạnh thứ 2\" chứa số lớn hơn 999!"},
        {"20", "Bộ dữ liệu không tạo thành các cạnh của tam giác!"}},
       "3",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemType, 0);
         EXPECT_EQ(r.QuestionKind, 0);
         // The sides follow in the order of their boxes, from place 1.
         EXPECT_EQ(r.LengthList[1], 8);
         EXPECT_EQ(r.LengthList[2], 3);
         EXPECT_EQ(r.LengthList[3], 6);
       }},
      {"circle, the radius",
       kPoints,
       23,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Type(Of<CirclePanel>(d).TxtValueBt, "12"); },
       [](ui::Form& d) -> ui::TextBox& { return Of<CirclePanel>(d).TxtValueBt; },
       [](ui::Form& d) -> const ui::Label& { return Of<CirclePanel>(d).LoIpiCircle; },
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "Bán kính phải là một số nguyên!"},
        {"2,5", "Bán kính phải là một số nguyên!"},
        {"4a", "Bán kính phải là một số nguyên!"},
        {"51", "Độ dài bán kính không lớn hơn 50!"},
        {"99999999999999999999", "Độ dài bán kính không lớn hơn 50!"}},
       "12",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.QuestionKind, 1);
         EXPECT_EQ(r.RealValue1, 12);
         // The circumference, compared exactly: 12 * 2 is a whole 24, so the one rounding is in
         // the product with 3.14, and a value worked out with its factors in another order could
         // differ in the last bit.
         EXPECT_EQ(r.RealValue2, 12 * 2 * 3.14);
       }},
      {"Roman numerals, the number",
       kPoints,
       15,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Type(Of<RomanPanel>(d).TxtSo, "25"); },
       [](ui::Form& d) -> ui::TextBox& { return Of<RomanPanel>(d).TxtSo; },
       [](ui::Form& d) -> const ui::Label& { return Of<RomanPanel>(d).LblTb; },
       {{"", "Bạn chưa nhập đủ dữ liệu"},
        {"2,5,5", "Ô \"Chọn số đổi\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"4a", "Ô \"Chọn số đổi\" chứa \"4a\", không phải là một số tự nhiên!"},
        {"1001", "Dữ liệu không hợp lệ, số nhập > 0 và <= 1000"},
        {"99999", "Ô \"Chọn số đổi\" chứa số lớn hơn 9.999!"}},
       "25",
       [](const ProblemRecord& r) { EXPECT_EQ(r.ProblemOption, 25); }},
      {"counting sequence, the start",
       kPoints,
       12,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Type(Of<SequencePanel>(d).TxtNoMin, "25"); },
       [](ui::Form& d) -> ui::TextBox& { return Of<SequencePanel>(d).TxtNoMin; },
       [](ui::Form& d) -> const ui::Label& { return Of<SequencePanel>(d).LblLoiDienSo; },
       {{"", "Lỗi: Bạn chưa nhập số bắt đầu của dãy!"},
        {"2,5,5", "Lỗi: Số bắt đầu của dãy phải là số tự nhiên!"},
        {"2,", "Lỗi: Số bắt đầu của dãy phải là số tự nhiên!"},
        {"4a", "Lỗi: Số bắt đầu của dãy phải là số tự nhiên!"},
        {"9991", "Lỗi: Dữ liệu không hợp lệ, số bắt đầu dãy phải >=0 và <= 9990"},
        {"99999999999999999999", "Lỗi: Dữ liệu không hợp lệ, số bắt đầu dãy phải >=0 và <= 9990"}},
       "25",
       [](const ProblemRecord& r) {
         // The start of the sequence is kept in ProblemMax, which is no upper limit here. The
         // greatest start accepted is 9990, so 9991 is refused.
         EXPECT_EQ(r.ProblemMax, 25);
         EXPECT_EQ(r.ProblemVariant, 1);
       }},
      {"comparison chain, the first number",
       kPoints,
       31,
       [](testing::TestDriver& driver, ui::Form& d) {
         ChainPanel& p = Of<ChainPanel>(d);
         // With 5 as the second number the first may be at most 5 - 2 = 3, and it must be at least
         // 3, so with this fill 3 is the one right answer. A number of twenty digits gets the
         // range message, just as 99 does.
         driver.Type(p.txtPutNumCorr[0], "3");
         driver.Type(p.txtPutNumCorr[1], "5");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<ChainPanel>(d).txtPutNumCorr[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<ChainPanel>(d).lblErrPutNumCorr; },
       // A text that is no whole number is refused at once, never judged by its digits.
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "Hai số phải là một số nguyên!"},
        {"3,0", "Hai số phải là một số nguyên!"},
        {"4a", "Hai số phải là một số nguyên!"},
        {"99", "Số thứ 1 phải >=3 và <= (số thứ 2 - 2)"},
        {"99999999999999999999", "Số thứ 1 phải >=3 và <= (số thứ 2 - 2)"}},
       "3",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemMax, 100);
         // The two numbers stand in the middle of seven entries, at places 2 and 4, with the 4
         // that lies between them at place 3. The size is asserted before the list is indexed.
         ASSERT_EQ(r.ProblemData.List().size(), 7u);
         EXPECT_EQ(r.ProblemData.List()[2], 3);
         EXPECT_EQ(r.ProblemData.List()[3], 4);
         EXPECT_EQ(r.ProblemData.List()[4], 5);
       }},
      {"divisibility, the smallest number",
       kTimer,
       8,
       [](testing::TestDriver& driver, ui::Form& d) {
         DivisibilityPanel& p = Of<DivisibilityPanel>(d);
         // The box is emptied before the typing. The greatest number is left as the panel opens
         // it, at 99, which is why 100 is refused as not being below it.
         p.TxtPvSoChHet[0].SetText("");
         driver.Type(p.TxtPvSoChHet[0], "20");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<DivisibilityPanel>(d).TxtPvSoChHet[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<DivisibilityPanel>(d).LblLoiChiaHet; },
       {{"", "Giá trị nhỏ nhất phải là số tự nhiên >= 10"},
        {"2,5,5", "Giá trị nhỏ nhất phải là số tự nhiên >= 10"},
        {"2.5", "Giá trị nhỏ nhất phải là số tự nhiên >= 10"},
        {"4a", "Giá trị nhỏ nhất phải là số tự nhiên >= 10"},
        {"100", "Giá trị lớn nhất phải > Giá trị nhỏ nhất"},
        {"99999999999999999999", "Giá trị lớn nhất phải > Giá trị nhỏ nhất"}},
       "20",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.Amount1Major, 20);
         // Not typed by this case: it is the bound the panel opened with.
         EXPECT_EQ(r.Amount2Major, 99);
       }},
      {"two mixed numbers, the first numerator",
       kTimer,
       9,
       [](testing::TestDriver& driver, ui::Form& d) {
         MixedPairPanel& p = Of<MixedPairPanel>(d);
         // Whole part, numerator and denominator: 3 1/2 here and 2 5/6 in the next line. A
         // numerator of 3 over the 2 is refused, since the numerator may not be greater than the
         // denominator.
         for (int i = 0; i < 3; ++i) driver.Type(p.TxtHso1[i], i == 0 ? "3" : i == 1 ? "1" : "2");
         for (int i = 0; i < 3; ++i) driver.Type(p.TxtHso2[i], i == 0 ? "2" : i == 1 ? "5" : "6");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<MixedPairPanel>(d).TxtHso1[1]; },
       [](ui::Form& d) -> const ui::Label& { return Of<MixedPairPanel>(d).lblLoiSsHso; },
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "2,5,5 không phải là một số tự nhiên"},
        {"2,5", "2,5 không phải là một số tự nhiên"},
        {"4a", "4a không phải là một số tự nhiên"},
        {"3", "Số thứ nhất: tử số không được lớn hơn mẫu số"},
        {"999999", "Tử số của phân số 1 không được vượt quá 5 chữ số"}},
       "1",
       [](const ProblemRecord& r) {
         // The whole part goes to Operand1, apart from its fraction; the 6 below shows that the
         // boxes of the second number were read as well.
         EXPECT_EQ(r.Operand1, 3);
         EXPECT_EQ(r.Fraction1Num, 1);
         EXPECT_EQ(r.Fraction1Den, 2);
         EXPECT_EQ(r.Fraction2Den, 6);
       }},
      {"mixed number to fraction, the numerator",
       kTimer,
       10,
       [](testing::TestDriver& driver, ui::Form& d) {
         MixedConversionPanel& p = Of<MixedConversionPanel>(d);
         // The second option goes from a mixed number to a fraction, and it is chosen before the
         // three parts of 2 1/3 are typed.
         driver.Click(p.optChuyenPsHs[1]);
         for (int i = 0; i < 3; ++i) driver.Type(p.TxtPso[i], i == 0 ? "2" : i == 1 ? "1" : "3");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<MixedConversionPanel>(d).TxtPso[1]; },
       [](ui::Form& d) -> const ui::Label& { return Of<MixedConversionPanel>(d).LblLoiChuyenHsPs; },
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "2,5,5 không phải là một số tự nhiên"},
        {"1.5", "1.5 không phải là một số tự nhiên"},
        {"4a", "4a không phải là một số tự nhiên"},
        {"4", "Tử số không được lớn hơn mẫu số"},
        {"999999", "Tử số của của phân số không được vượt quá 5 chữ số"}},
       "1",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemVariant, 2);
         // 2 * 3 + 1 = 7 over the unchanged 3: the record holds the answer and not the parts
         // typed.
         EXPECT_EQ(r.Numerator, 7);
         EXPECT_EQ(r.Denominator, 3);
       }},
      {"money to change, the amount",
       kTimer,
       6,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Type(Of<MoneyChangePanel>(d).TxtSoTienDoi, "500"); },
       [](ui::Form& d) -> ui::TextBox& { return Of<MoneyChangePanel>(d).TxtSoTienDoi; },
       [](ui::Form& d) -> const ui::Label& { return Of<MoneyChangePanel>(d).LblLoiDoiTVN; },
       {{"", "Bạn phải nhập số tiền cần đổi."},
        {"2,5,5", "Số tiền phải là số tròn trăm."},
        {"5,00", "Số tiền phải là số tròn trăm."},
        {"4a", "Số tiền phải là số tròn trăm."},
        {"2000", "Số tiền phải >100 và <1000"},
        {"100000000000000000000", "Số tiền phải >100 và <1000"}},
       "500",
       [](const ProblemRecord& r) {
         // 500 is a multiple of 100 within the first range, the one the panel opens at. 2000 is
         // such a multiple too but lies above the range, so it gets the range message.
         EXPECT_EQ(r.Result, 500);
         EXPECT_EQ(r.UnitLevel, 1);
       }},
      {"decimal addition and subtraction, the first number",
       frmInputData::kWindowName,
       0,
       [](testing::TestDriver& driver, ui::Form& d) {
         CodeRowsPanel& p = Of<CodeRowsPanel>(d);
         // The row is number, sign, number. The numbers have to be compared by value and not by
         // their digits: 35 is less than 325, yet 3.5 is more than 3.25. In the same way 3.125 is
         // refused as the smaller number, although 3125 is more than 325.
         driver.Type(p.txtValue[0], "3.5");
         driver.Type(p.txtValue[1], "-");
         driver.Type(p.txtValue[2], "3.25");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<CodeRowsPanel>(d).txtValue[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<CodeRowsPanel>(d).lblMessage; },
       // The rows show the "." that is read in place of a typed ",".
       {{"", "Chưa nhập đủ dữ liệu"},
        {"2.5.5", "2.5.5 không phải là một số"},
        {"0:5", "0:5 không phải là một số"},
        {"0.0.1", "0.0.1 không phải là một số"},
        {"0.0", "Dữ liệu không hợp lệ!"},
        {"9999999999", "Không nhập số tự nhiên vượt quá 9 chữ số"},
        {"3.125", "Số thứ 1 phải >= Số thứ 2"}},
       "3.5",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.Operation, 1);
         // A decimal is kept as its digits and its number of decimal places, apart from each
         // other: 3.5 is 35 and 1, 3.25 is 325 and 2.
         EXPECT_EQ(r.Operand1, 35);
         EXPECT_EQ(r.Operand1Decimals, 1);
         EXPECT_EQ(r.Operand2, 325);
         EXPECT_EQ(r.Operand2Decimals, 2);
       },
       "2,5,5",
       "01"},
      {"reading the clock, the hour",
       kClock,
       1,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Type(Of<ClockPanel>(d).txtValue[0], "5"); },
       [](ui::Form& d) -> ui::TextBox& { return Of<ClockPanel>(d).txtValue[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<ClockPanel>(d).lblChuy; },
       // Only an empty hour box is told the hour is missing.
       {{"", "Lỗi: Chưa nhập giờ"},
        {"2,5,5", "Lỗi: Ô \"Nhập giờ\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"2,", "Lỗi: Ô \"Nhập giờ\" chứa \"2,\", không phải là một số tự nhiên!"},
        {"4a", "Lỗi: Ô \"Nhập giờ\" chứa \"4a\", không phải là một số tự nhiên!"},
        {"25", "Lỗi: Giờ chỉ từ 1 đến 24"},
        {"99999999999999999999", "Lỗi: Giờ chỉ từ 1 đến 24"}},
       "5",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ClockHour, 5);
         // The minute is not typed by this case and comes out as 0, so an hour alone makes a full
         // time, while a missing hour is refused.
         EXPECT_EQ(r.ClockMinute, 0);
         EXPECT_EQ(r.ProblemType, 1);
         EXPECT_EQ(r.ProblemLevel, 1);
         EXPECT_EQ(r.PictureKind, 2);
       }},
      {"time quantities in their pair, the first smaller part",
       kClock,
       2,
       [](testing::TestDriver& driver, ui::Form& d) {
         TimeSumPanel& p = Of<TimeSumPanel>(d);
         // The larger and the smaller part of each quantity in turn: 3 with 20 and 2 with 15. Box
         // 1, the one tried, is the smaller part of the first quantity; 60 and a number of twenty
         // digits both get its range message.
         const char* parts[4] = {"3", "20", "2", "15"};
         for (int i = 0; i < 4; ++i) driver.Type(p.txtTimeAdd[i], parts[i]);
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<TimeSumPanel>(d).txtTimeAdd[1]; },
       [](ui::Form& d) -> const ui::Label& { return Of<TimeSumPanel>(d).lblChuyAdd; },
       // This panel's own message covers both an empty box and one that holds no whole number.
       {{"", "Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!"},
        {"2,5,5", "Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!"},
        {"2,5", "Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!"},
        {"4a", "Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!"},
        {"60", "giây phải >= 0 và < 60"},
        {"99999999999999999999", "giây phải >= 0 và < 60"}},
       "20",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.UnitLevel, 1);
         EXPECT_EQ(r.Operation, 0);
         // The parts are kept as typed, and none of the fields checked here holds their sum.
         EXPECT_EQ(r.Amount1Major, 3);
         EXPECT_EQ(r.Amount1Minor, 20);
         EXPECT_EQ(r.Amount2Major, 2);
         EXPECT_EQ(r.Amount2Minor, 15);
       }},
      {"time conversion, the amount",
       kClock,
       6,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Type(Of<TimeConversionPanel>(d).txtinput1, "120"); },
       [](ui::Form& d) -> ui::TextBox& { return Of<TimeConversionPanel>(d).txtinput1; },
       [](ui::Form& d) -> const ui::Label& { return Of<TimeConversionPanel>(d).lblChuyAdd; },
       {{"", "Lỗi: Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!"},
        {"2,5,5", "Lỗi: Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!"},
        {"12,0", "Lỗi: Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!"},
        {"4a", "Lỗi: Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!"},
        {"130", "Lỗi: giây phải >=1 và < 10000 và giây phải chia hết cho 60"},
        {"99999999999999999999", "Lỗi: giây phải >=1 và < 10000 và giây phải chia hết cho 60"}},
       "120",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.UnitLevel, 1);
         // 120 is divisible by 60 and converts without a rest. 130 lies within the same limits and
         // is refused only for its rest of 10.
         EXPECT_EQ(r.Amount1Major, 120);
         EXPECT_EQ(r.Amount1Minor, 0);
         EXPECT_EQ(r.QuestionKind, 1);
         EXPECT_EQ(r.ProblemType, 0);
       }},
      {"picture story, the first addend",
       kClock,
       7,
       [](testing::TestDriver& driver, ui::Form& d) {
         PictureStoryPanel& p = Of<PictureStoryPanel>(d);
         // Both addends are within the limit of 20 that each of them has; 21 is the first number
         // over it.
         driver.Type(p.TxtSoHang[0], "5");
         driver.Type(p.TxtSoHang[1], "3");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<PictureStoryPanel>(d).TxtSoHang[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<PictureStoryPanel>(d).LblErrTQType1; },
       // This panel's own message shows the text joined to it.
       {{"", "Bạn chưa nhập đủ dữ liệu."},
        {"2,5,5", "2,5,5không phải số tự nhiên"},
        {"2,", "2,không phải số tự nhiên"},
        {"4a", "4akhông phải số tự nhiên"},
        {"21", "Số hạng thứ nhất và thứ hai phải <=20."},
        {"99999999999999999999", "Số hạng thứ nhất và thứ hai phải <=20."}},
       "5",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.Operation, 0);
         // The addends are kept as typed; the correction puts back the 5 that the fill had typed.
         EXPECT_EQ(r.Operand1, 5);
         EXPECT_EQ(r.Operand2, 3);
       }},
      {"volume, the count",
       kClock,
       8,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Type(Of<VolumePanel>(d).txtTheTich, "5"); },
       [](ui::Form& d) -> ui::TextBox& { return Of<VolumePanel>(d).txtTheTich; },
       [](ui::Form& d) -> const ui::Label& { return Of<VolumePanel>(d).lblErrTheTich; },
       // A text that is no whole number is refused as it is, its leading digits never judged.
       {{"", "Bạn chưa nhập đủ dữ liệu."},
        {"2,5,5", "Thể tích không phải số tự nhiên"},
        {"2,", "Thể tích không phải số tự nhiên"},
        {"20a", "Thể tích không phải số tự nhiên"},
        {"a", "Thể tích không phải số tự nhiên"},
        {"16", "Thể tích phải >=1 và <=15."},
        {"99999999999999999999", "Thể tích phải >=1 và <=15."}},
       "5",
       [](const ProblemRecord& r) { EXPECT_EQ(r.ProblemOption, 5); }},
      {"area, the count",
       kClock,
       9,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Type(Of<AreaPanel>(d).txtDienTich, "12"); },
       [](ui::Form& d) -> ui::TextBox& { return Of<AreaPanel>(d).txtDienTich; },
       [](ui::Form& d) -> const ui::Label& { return Of<AreaPanel>(d).lblErrDienTich; },
       {{"", "Bạn chưa nhập đủ dữ liệu."},
        {"2,5,5", "Diện tích không phải số tự nhiên"},
        {"1,", "Diện tích không phải số tự nhiên"},
        {"4a", "Diện tích không phải số tự nhiên"},
        {"21", "Diện tích phải >=5 và <=20."},
        {"99999999999999999999", "Diện tích phải >=5 và <=20."}},
       "12",
       [](const ProblemRecord& r) { EXPECT_EQ(r.ProblemOption, 12); }},
      {"money comparison, the left amount",
       kTimer,
       5,
       [](testing::TestDriver& driver, ui::Form& d) {
         MoneyComparisonPanel& p = Of<MoneyComparisonPanel>(d);
         // The fourth option compares amounts in digits. It has to be clicked for the amounts to
         // pass: as a number of coins, 150 would be over the limit of 5 a side.
         driver.Click(p.OptSsKieu[3]);
         driver.Type(p.TxtTienVN[0], "150");
         driver.Type(p.TxtTienVN[1], "300");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<MoneyComparisonPanel>(d).TxtTienVN[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<MoneyComparisonPanel>(d).LblLoiSS; },
       // This panel's own range message covers a text that is no whole number.
       {{"", "Bạn chưa nhập đủ giá trị so sánh."},
        {"2,5,5", "Giá trị tiền so sánh mỗi bên >100 và <999"},
        {"1,50", "Giá trị tiền so sánh mỗi bên >100 và <999"},
        {"4a", "Giá trị tiền so sánh mỗi bên >100 và <999"},
        {"1000", "Giá trị tiền so sánh mỗi bên >100 và <999"},
        {"99999999999999999999", "Giá trị tiền so sánh mỗi bên >100 và <999"}},
       "150",
       [](const ProblemRecord& r) {
         // The index of the option plus one; the range below is 1, the one the panel opens at.
         EXPECT_EQ(r.PictureKind, 4);
         EXPECT_EQ(r.UnitLevel, 1);
         EXPECT_EQ(r.ResultMajor, 150);
         EXPECT_EQ(r.ResultMinor, 300);
       }},
      {"motion with no screen, the distance",
       kPoints,
       24,
       [](testing::TestDriver& driver, ui::Form& d) {
         PhysicsPanel& p = Of<PhysicsPanel>(d);
         // The speed and the time are filled, and the distance, which is the box tried, is left as
         // it opens.
         driver.Type(p.TxtInpPhysic[1], "40");
         driver.Type(p.TxtInpPhysic[2], "3");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<PhysicsPanel>(d).TxtInpPhysic[0]; },
       [](ui::Form& d) -> const ui::Label& { return Of<PhysicsPanel>(d).LblErrPhysic; },
       // An empty box is passed over: nothing is written from these boxes.
       {{"2,5,5", "Ô \"Quãng đường\" chứa \"2,5,5\", không phải là một số thập phân!"},
        {"2.5.5", "Ô \"Quãng đường\" chứa \"2.5.5\", không phải là một số thập phân!"},
        {"1:30", "Ô \"Quãng đường\" chứa \"1:30\", không phải là một số thập phân!"},
        {"4a", "Ô \"Quãng đường\" chứa \"4a\", không phải là một số thập phân!"}},
       "2.5",
       [](const ProblemRecord& r) { EXPECT_GE(r.ProblemSize, 0); },
       "2.5.5"},
      {"a date story, the days",
       kTimer,
       2,
       [](testing::TestDriver& driver, ui::Form& d) {
         DateStoryPanel& p = Of<DateStoryPanel>(d);
         driver.Click(p.OptLevel[2]);  // from 1 to 100 days
         driver.Type(p.txtSoNgay, "40");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<DateStoryPanel>(d).txtSoNgay; },
       [](ui::Form& d) -> const ui::Label& { return Of<DateStoryPanel>(d).lblChuY; },
       // An empty box reads no days, which the level's range refuses.
       {{"", "Số ngày phải >= 1 và <=100"},
        {"2,5,5", "Ô \"Số ngày\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
        {"2,5", "Ô \"Số ngày\" chứa \"2,5\", không phải là một số tự nhiên!"},
        {"3+4", "Ô \"Số ngày\" chứa \"3+4\", không phải là một số tự nhiên!"},
        {"4a", "Ô \"Số ngày\" chứa \"4a\", không phải là một số tự nhiên!"},
        {"9999", "Ô \"Số ngày\" chứa số lớn hơn 999!"},
        {"150", "Số ngày phải >= 1 và <=100"}},
       "40",
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemType, 1);
         // The index of the level clicked plus one, so OptLevel[2] gives 3. At this level 150 is
         // within the reader's 999 and over the level's own 100, and so it gets the message of the
         // range.
         EXPECT_EQ(r.UnitLevel, 3);
         EXPECT_EQ(r.DayCount, 40);
       },
       "2,5,5"},
      {"shopping, the last price",
       kCalendars,
       0,
       [](testing::TestDriver& driver, ui::Form& d) {
         ShoppingPanel& p = Of<ShoppingPanel>(d);
         driver.Click(p.OptPri[0]);  // prices under 1000
         // 300 and 400 stay within the 800 at hand. With 600 in the tried box the sum is 900, so a
         // price that is right by itself is refused for the total.
         driver.Type(p.TxtP[0], "300");
         driver.Type(p.TxtP[1], "400");
         driver.Type(p.TxtMoney, "800");
       },
       // The last price box shown, whose refusal is the one told: each box's replaces the one before.
       [](ui::Form& d) -> ui::TextBox& { return Of<ShoppingPanel>(d).TxtP[1]; },
       [](ui::Form& d) -> const ui::Label& { return Of<ShoppingPanel>(d).Label10; },
       // This panel's own message covers an empty price and one that is no whole number.
       {{"", "Bạn chưa nhập đủ dữ liệu!"},
        {"2,5,5", "Bạn chưa nhập đủ dữ liệu!"},
        {"3,5", "Bạn chưa nhập đủ dữ liệu!"},
        {"4a", "Bạn chưa nhập đủ dữ liệu!"},
        {"1000", "Chỉ được nhập giá dưới 1000!"},
        {"99999999999999999999", "Chỉ được nhập giá dưới 1000!"},
        {"600", "Giá trị tiền hiện có phải >= tổng các mệnh giá tiền cụ thể!"}},
       "400",
       [](const ProblemRecord& r) { EXPECT_EQ(r.ChoiceList, (std::vector<double>{300, 400, 0, 0, 0, 800})); },
       "2,5,5",
       "07"},
      {"shopping, the money at hand",
       kCalendars,
       0,
       [](testing::TestDriver& driver, ui::Form& d) {
         ShoppingPanel& p = Of<ShoppingPanel>(d);
         // No level is clicked here: the one the panel opens with accepts prices of four digits.
         // Their sum is 7000, and 6999 is tried as the greatest amount that does not cover it.
         driver.Type(p.TxtP[0], "3000");
         driver.Type(p.TxtP[1], "4000");
         driver.Type(p.TxtMoney, "8000");
       },
       [](ui::Form& d) -> ui::TextBox& { return Of<ShoppingPanel>(d).TxtMoney; },
       [](ui::Form& d) -> const ui::Label& { return Of<ShoppingPanel>(d).Label10; },
       {{"", "Bạn chưa nhập Giá trị tiền hiện có!\""},
        {"2,5,5", "Bạn chưa nhập Giá trị tiền hiện có!\""},
        {"8000,5", "Bạn chưa nhập Giá trị tiền hiện có!\""},
        {"8a", "Bạn chưa nhập Giá trị tiền hiện có!\""},
        {"6999", "Giá trị tiền hiện có phải >= tổng các mệnh giá tiền cụ thể!"}},
       "8000",
       [](const ProblemRecord& r) {
         // Place 5 is the money box, the one tried; the price boxes that are not used are written
         // as 0.
         EXPECT_EQ(r.ChoiceList, (std::vector<double>{3000, 4000, 0, 0, 0, 8000}));
         // The kind that asks about the money at hand. For a total the money box would not be
         // read, and none of the texts above would be refused.
         EXPECT_EQ(r.ProblemLevel, 1);
       },
       "2,5,5",
       "07"},
  };
  return cases;
}

// The base is given frmInputData2, but the cases open dialogs of several types. That is why the
// dialog is handed on as a plain ui::Form, which Of then casts to reach the panel of the case.
class NumberBoxes : public DialogOnScreenTest<frmInputData2> {
 protected:
  // step runs while the dialog is open, and the caller goes on once it is done; references to the
  // dialog or its boxes must not be used after that.
  void InPanel(const BoxCase& c, std::function<void(ui::Form&)> step) { OpenWithSelector(c.window, c.mode, c.code, step); }
};

// Each panel's refusal of "2,5,5" is written among the test pictures as NumberBoxes_<case>.png,
// to see that the message fits its label.
TEST_F(NumberBoxes, EachRefusalIsJudgedFromTheBoxesAndACorrectionIsAccepted) {
  // Counts the cases from 1, those without a picture too. The case with decimal rows tries 2.5.5
  // and not 2,5,5, so no file bears its number.
  int picture = 0;
  for (const BoxCase& c : BoxCases()) {
    ++picture;
    SCOPED_TRACE(c.name);
    // Stays false if an assertion ends the step early, because ASSERT returns from the lambda
    // alone and not from the test.
    bool closed = false;
    InPanel(c, [&](ui::Form& d) {
      // The fill comes first, so the texts tried below are judged against a problem that is
      // otherwise right.
      c.fill(driver, d);
      ui::TextBox& box = c.box(d);
      // A decimal mark typed stays in the box to be judged, never dropped so that 2,5,5 reads 255;
      // only the box's length stops the typing.
      box.SetText("");
      const std::string typed = c.typed;
      driver.Type(box, typed);
      // A MaxLength of 0 stands for no limit. A box of length 3 keeps 2,5 of a typed 2,5,5.
      EXPECT_EQ(box.Text(), box.MaxLength() > 0 ? typed.substr(0, static_cast<size_t>(box.MaxLength())) : typed);
      for (const auto& [text, message] : c.refused) {
        SCOPED_TRACE(text);
        // Set directly and not typed, so the check at OK gets the text whole, whatever the box
        // does with single keys or with its length.
        box.SetText(text);
        // Clicked by name, because the dialog is known here only as a ui::Form, which the cases
        // share.
        driver.Click(d, "Command1");
        // Asserted because the checks below and the reference to the box need the dialog to be
        // still open.
        ASSERT_TRUE(d.Loaded());
        EXPECT_FALSE(gTeacherData.InputDataOk);
        EXPECT_TRUE(c.label(d).Visible());
        EXPECT_EQ(c.label(d).Caption(), message);
        EXPECT_EQ(box.Text(), text);  // the box keeps what was typed
        // The file is numbered by the case and not by the text tried, so a case that listed 2,5,5
        // twice would write over its own picture.
        if (text == "2,5,5") Png(d, "NumberBoxes_" + std::to_string(picture));
      }
      // Put in straight after the last refusal, without a new opening or a new fill, so a refusal
      // that left a mark in the panel would show here as a dialog that does not close.
      box.SetText(c.correction);
      driver.Click(d, "Command1");
      closed = !d.Loaded();
    });
    // Not asserted, so one refused correction does not keep the cases after it from running. The
    // next line then skips the checks of the problem, which this case has not written.
    EXPECT_TRUE(closed) << "the correction was refused";
    if (!closed) continue;
    EXPECT_TRUE(gTeacherData.InputDataOk);
    // The problem is read after the closing, when OK has written it from the corrected box and the
    // boxes of the fill.
    c.written(gProblem);
  }
}

}  // namespace
}  // namespace ard::teacher
