// Every panel with a number box reads it one way: what the box holds is judged at each OK as it
// stands then, an empty box or a text that is no number is refused naming the box, and a
// correction is accepted whatever was refused before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "state/TeacherData.h"
#include "teacher/CalculatorPanels.h"
#include "teacher/NumberText.h"
#include "teacher/QuantityOperationPanel.h"
#include "teacher/TriplesPanel.h"
#include "teacher/frmInputData2.h"
#include "teacher/frmInputTinhtoanDL.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

TEST(BoxNumbers, OneReadingForEveryNumberBox) {
  const struct {
    const char* text;
    BoxKind kind;
    int64_t most;
    bool read;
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
  const char* name;
  bool calculation;  // frmInputTinhtoanDL, else frmInputData2
  int mode;
  std::function<void(testing::TestDriver&, ui::Form&)> fill;
  std::function<ui::TextBox&(ui::Form&)> box;
  std::function<const ui::Label&(ui::Form&)> label;
  std::vector<std::pair<std::string, std::string>> refused;  // text put into the box, message
  const char* correction;
  std::function<void(const ProblemRecord&)> written;
};

TriplesPanel& Triples(ui::Form& d) { return static_cast<frmInputData2&>(d).PanelAs<TriplesPanel>(); }
CalculatorPanel& Calculator(ui::Form& d) { return static_cast<frmInputData2&>(d).PanelAs<CalculatorPanel>(); }
QuantityOperationPanel& Quantity(ui::Form& d) {
  return static_cast<frmInputTinhtoanDL&>(d).PanelAs<QuantityOperationPanel>();
}

const std::vector<BoxCase>& BoxCases() {
  static const std::vector<BoxCase> cases = {
      {"triples, typed columns",
       false,
       8,
       [](testing::TestDriver& driver, ui::Form& d) {
         TriplesPanel& p = Triples(d);
         driver.Click(p.OptChon2[1]);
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
         ASSERT_EQ(r.NumberTriples.size(), 5u);
         EXPECT_EQ(r.NumberTriples[1].Second, 4);
         EXPECT_EQ(r.NumberTriples[1].Third, 8);
       }},
      {"calculator, two decimals typed",
       false,
       9,
       [](testing::TestDriver& driver, ui::Form& d) {
         CalculatorPanel& p = Calculator(d);
         driver.Click(p.OptMTinhMode[1]);
         driver.Click(p.Check1);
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
         EXPECT_EQ(r.RealValue2, 2.5);
         EXPECT_EQ(r.RealValue3, 2);
         EXPECT_EQ(r.RealValue1, 4.5);
       }},
      {"measure quantities, one unit",
       true,
       0,
       [](testing::TestDriver& driver, ui::Form& d) {
         QuantityOperationPanel& p = Quantity(d);
         p.cmbPT.SetListIndex(1);  // subtraction: 5 mm - 1 mm
         p.cmbDVdo.SetListIndex(0);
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
         EXPECT_EQ(r.ResultMajor, 4);
       }},
  };
  return cases;
}

class NumberBoxes : public DialogOnScreenTest<frmInputData2> {
 protected:
  void InPanel(const BoxCase& c, std::function<void(ui::Form&)> step) {
    gTeacherData.InputDataMode = static_cast<short>(c.mode);
    const std::string window(c.calculation ? frmInputTinhtoanDL::kWindowName : frmInputData2::kWindowName);
    bool shown = false;
    driver.ExpectModal(window, [&](ui::Form& f) {
      shown = true;
      step(f);
      if (f.Loaded()) f.Unload();
    });
    EXPECT_TRUE(OpenTeacherDialog(window));
    EXPECT_TRUE(shown) << c.name;
  }
};

TEST_F(NumberBoxes, EachRefusalIsJudgedFromTheBoxesAndACorrectionIsAccepted) {
  for (const BoxCase& c : BoxCases()) {
    SCOPED_TRACE(c.name);
    bool closed = false;
    InPanel(c, [&](ui::Form& d) {
      c.fill(driver, d);
      ui::TextBox& box = c.box(d);
      // A decimal mark typed stays in the box to be judged, never dropped so that 2,5,5 reads 255.
      box.SetText("");
      driver.Type(box, "2,5,5");
      EXPECT_EQ(box.Text(), "2,5,5");
      for (const auto& [text, message] : c.refused) {
        SCOPED_TRACE(text);
        box.SetText(text);
        driver.Click(d, "Command1");
        ASSERT_TRUE(d.Loaded());
        EXPECT_FALSE(gTeacherData.InputDataOk);
        EXPECT_TRUE(c.label(d).Visible());
        EXPECT_EQ(c.label(d).Caption(), message);
        EXPECT_EQ(box.Text(), text);  // the box keeps what was typed
      }
      box.SetText(c.correction);
      driver.Click(d, "Command1");
      closed = !d.Loaded();
    });
    EXPECT_TRUE(closed) << "the correction was refused";
    if (!closed) continue;
    EXPECT_TRUE(gTeacherData.InputDataOk);
    c.written(gProblem);
  }
}

}  // namespace
}  // namespace ard::teacher
