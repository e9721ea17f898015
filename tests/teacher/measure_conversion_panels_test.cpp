// The conversion and comparison panels of the calendar and measures dialog: the live conversion,
// the checks of OK at their limits, and both panels opened from their screens.
#include "exercises/measure/frmchangeUnit.h"
#include "exercises/units/frmSoSanhDL.h"
#include "platform/render/Png.h"
#include "teacher/MeasureConversionPanels.h"
#include "teacher/frmInputCalenders.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// In each row the box of the larger unit is the source, whichever side it stands on: with levels 1
// and 3 the 7 is read from the third box, with 3 and 1 from the first. A step between levels is
// worth 10 for kinds 1 and 4, 100 for kind 2 and 1000 for kind 3, so 0.125 two steps down in kind
// 3 is 0.125 × 1000 × 1000 = 125000.
TEST(MeasurePanels, LiveConversion) {
  const struct {
    // Mode 1 takes a whole number, 2 a decimal, 3 a quantity in two units. The levels count
    // upwards with the size of the unit, so first > second means the larger unit is on the left.
    int16_t kind, mode, first, second;
    // Boxes 0 and 1 belong to the left side, 2 and 3 to the right. The second box of a side counts
    // in mode 3, as the smaller part: "3" and "25" give 3 × 100 + 25 = 325.
    MeasureTexts boxes;
    // An empty string means that no answer is given, which is not the same as the answer "0".
    std::string expected;
  } rows[] = {
      {1, 1, 3, 1, {"7", "", "", ""}, "700"},          // 7 m = 700 cm
      {1, 1, 1, 3, {"", "", "7", ""}, "700"},          // the larger unit on the right
      {1, 1, 3, 1, {"0", "", "", ""}, "0"},            // a zero is zero in any unit
      {1, 1, 3, 1, {"", "", "700", ""}, ""},           // the answer follows an emptied box
      {1, 1, 3, 1, {"07", "", "", ""}, ""},            // no number OK takes: nothing
      {1, 1, 3, 1, {"2,5,5", "", "", ""}, ""},
      {3, 2, 1, 0, {"2,5,5", "", "", ""}, ""},
      {3, 2, 1, 0, {"2,", "", "", ""}, ""},
      {1, 3, 3, 1, {"3a", "25", "", ""}, ""},
      {2, 1, 2, 1, {"12", "", "", ""}, "1200"},        // dm² to cm²
      {3, 2, 1, 0, {"2,5", "", "", ""}, "2500"},       // cm³ to mm³
      {3, 2, 0, 2, {"", "", "0.125", ""}, "125000"},
      {3, 2, 3, 1, {"12345678", "", "", ""}, "12345678000000"},
      {4, 1, 6, 4, {"3", "", "", ""}, "300"},          // tấn to kg
      {1, 3, 3, 1, {"3", "25", "", ""}, "325"},        // 3 m 25 cm
      {1, 3, 1, 3, {"", "", "4", "5"}, "405"},
      {1, 3, 3, 1, {"3", "0", "", ""}, ""},            // a zero smaller part leaves the answer
      {1, 3, 3, 1, {"3", "", "", ""}, ""},
  };
  // The codes are printed on failure because several rows share the same texts and differ just in
  // mode or levels.
  for (const auto& r : rows)
    EXPECT_EQ(ConvertedText(r.kind, r.mode, r.first, r.second, r.boxes), r.expected)
        << r.kind << " " << r.mode << " " << r.first << "->" << r.second << " " << r.boxes[0] << r.boxes[2];
}

// The message rows fix which entries pass and which refusal is shown when several apply; the calls
// after the loop fix where an accepted entry lands in the record.
TEST(MeasurePanels, ConversionChecks) {
  // The quantity is left at the entry's default, which the rows treat as a length: level 3 is
  // named m in the messages and one step is worth 10. active is the index of the box the teacher
  // types in; the other side holds the answer.
  auto entry = [](int16_t mode, int16_t first, int16_t second, int16_t active, MeasureTexts boxes) {
    UnitConversionEntry e;
    e.mode = mode;
    e.first = first;
    e.second = second;
    e.active = active;
    e.boxes = std::move(boxes);
    // In mode 3 the side of the larger unit shows two boxes and the other side one. With levels 3
    // and 1 that is boxes 0, 1 and 2; with 1 and 3 it is 0, 2 and 3. The other modes show one box
    // a side.
    e.shown = mode == 3 ? (second < first ? std::array<bool, 4>{true, true, true, false}
                                          : std::array<bool, 4>{true, false, true, true})
                        : std::array<bool, 4>{true, false, true, false};
    return e;
  };
  const struct {
    UnitConversionEntry e;
    // Empty for an entry that must be accepted. The rows go in pairs around a limit: levels two
    // steps apart pass while three steps or none are refused, and a smaller part of 100 passes
    // while 101 does not.
    std::string message;
  } rows[] = {
      {entry(1, 3, 1, 0, {"7", "", "700", ""}), ""},
      {entry(1, 3, 1, 0, {"12345678", "", "1234567800", ""}), "Dữ liệu chưa hợp lệ!"},
      {entry(1, 3, 1, 0, {"123456789", "", "", ""}), "Dữ liệu chưa hợp lệ!"},
      {entry(1, 3, 0, 0, {"7", "", "7000", ""}), "Chỉ chọn cách nhau 2 đơn vị đo"},
      {entry(1, 2, 2, 0, {"7", "", "7", ""}), "Chỉ chọn cách nhau 2 đơn vị đo"},
      {entry(1, 3, 1, 0, {"", "", "", ""}), "Bạn chưa nhập ô \"Bộ dữ liệu thứ nhất (m)\"!"},
      {entry(2, 1, 3, 2, {"", "", "", ""}), "Bạn chưa nhập ô \"Bộ dữ liệu thứ hai (m)\"!"},
      // The answer is worked out from the typed box, whatever its own box shows.
      {entry(1, 3, 1, 0, {"0", "", "90", ""}), ""},
      {entry(1, 3, 1, 0, {"7a", "", "123456789", ""}), "7a không phải là số nguyên"},  // the last one shown
      {entry(1, 3, 1, 0, {"07", "", "700", ""}), "07 không phải là số nguyên"},
      {entry(2, 3, 1, 0, {"2,5", "", "250", ""}), ""},
      {entry(2, 3, 1, 0, {"2,", "", "200", ""}), "2, không phải là số thập phân"},
      {entry(3, 3, 1, 0, {"1", "100", "200", ""}), ""},  // a whole metre in centimetres
      {entry(3, 3, 1, 0, {"1", "101", "201", ""}), "Dữ liệu chưa hợp lệ!"},
      {entry(3, 3, 1, 0, {"100", "5", "10005", ""}), ""},
      {entry(3, 3, 1, 0, {"101", "5", "10105", ""}), "Dữ liệu chưa hợp lệ!"},
      {entry(3, 3, 1, 0, {"3", "0", "", ""}), "Bạn chưa nhập đủ dữ liệu!!"},
      {entry(3, 1, 3, 2, {"", "", "4", "5"}), ""},
      {entry(3, 1, 3, 2, {"405", "", "4", "5"}), ""},
  };
  for (const auto& r : rows) {
    // Both expectations below report through this trace, so a failing row can be found by its four
    // texts.
    SCOPED_TRACE(r.e.boxes[0] + " " + r.e.boxes[1] + " " + r.e.boxes[2] + " " + r.e.boxes[3]);
    // The record and message are new for each row, so a text left by an earlier refusal cannot
    // satisfy a later row.
    ProblemRecord rec;
    std::string message;
    // The return value and the message must agree: true goes with an empty message, false with a
    // text to show.
    EXPECT_EQ(CheckUnitConversionData(r.e, rec, message), r.message.empty());
    EXPECT_EQ(message, r.message);
  }

  // This record is carried through the four calls below. The fields looked at more than once
  // change value each time, such as Operand2 going 125, 90, 325, so a call that failed to write
  // them would be noticed.
  ProblemRecord rec;
  std::string message;
  // The larger unit is on the right here, so 1,25 m is the typed value and 125 cm the answer on
  // the left.
  ASSERT_TRUE(CheckUnitConversionData(entry(2, 1, 3, 2, {"125", "", "1,25", ""}), rec, message));
  EXPECT_EQ(rec.QuestionKind, 2);
  // The two day fields carry the unit levels of the left and right side for this kind of problem,
  // not dates.
  EXPECT_EQ(rec.Date1Day, 1);
  EXPECT_EQ(rec.Date2Day, 3);
  EXPECT_DOUBLE_EQ(rec.RealValue3, 1.25);
  // A decimal is kept as its digits plus a count of decimals: 1,25 becomes 125 with 2. The left
  // answer is also 125 but with 0 decimals, so the digits mean nothing without their count.
  EXPECT_EQ(rec.Operand2, 125);
  EXPECT_EQ(rec.Operand2Decimals, 2);
  EXPECT_EQ(rec.Operand1, 125);
  EXPECT_EQ(rec.Operand1Decimals, 0);
  // The answer box's own text is never read: 9 dm is 90 cm whatever it shows.
  ASSERT_TRUE(CheckUnitConversionData(entry(1, 2, 1, 0, {"9", "", "0", ""}), rec, message));
  EXPECT_DOUBLE_EQ(rec.RealValue3, 90);
  EXPECT_EQ(rec.Operand2, 90);
  ASSERT_TRUE(CheckUnitConversionData(entry(3, 3, 1, 0, {"3", "25", "325", ""}), rec, message));
  EXPECT_DOUBLE_EQ(rec.RealValue2, 3);
  // The smaller part of a left-hand pair goes to Result, while that of a right-hand pair goes to
  // Operand3, as the last call shows with its 5.
  EXPECT_EQ(rec.Result, 25);
  EXPECT_EQ(rec.Operand2, 325);
  ASSERT_TRUE(CheckUnitConversionData(entry(3, 1, 3, 2, {"405", "", "4", "5"}), rec, message));
  EXPECT_EQ(rec.Operand3, 5);
  EXPECT_EQ(rec.Operand1, 405);
}

// Unlike the conversion, nothing is worked out from one side: both sides are typed, so each is
// checked by itself. Whole numbers are held to five digits, while the decimal 123456,7 passes.
TEST(MeasurePanels, ComparisonChecks) {
  // No active box or visibility is passed in; the mode and the four texts are what the rows vary,
  // besides the levels.
  auto entry = [](int16_t mode, int16_t first, int16_t second, MeasureTexts boxes) {
    ComparisonEntry e;
    e.mode = mode;
    e.first = first;
    e.second = second;
    e.boxes = std::move(boxes);
    return e;
  };
  const struct {
    ComparisonEntry e;
    // Messages are compared exactly, punctuation included. A typed 1.5 comes back as 1,5 because
    // the dot is turned into a comma before the text is quoted. The limit of a smaller part
    // follows the gap between the levels: 100 for 3 and 1, 10 for 4 and 3.
    std::string message;
  } rows[] = {
      {entry(1, 3, 1, {"1", "", "95", ""}), ""},
      {entry(1, 3, 1, {"", "", "95", ""}), "Bạn chưa nhập đủ dữ liệu!"},
      {entry(1, 3, 1, {"05", "", "95", ""}), "05 không phải là số nguyên"},
      {entry(1, 3, 1, {"12345", "", "95", ""}), ""},
      {entry(1, 3, 1, {"123456", "", "95", ""}), "Không nhập số tự nhiên vượt quá 5 chữ số"},
      {entry(1, 3, 1, {"1.5", "", "2", ""}), "1,5 không phải là số nguyên"},
      {entry(2, 3, 1, {"1.5", "", "2,", ""}), "2, không phải là số thập phân."},
      {entry(2, 3, 1, {"123456,7", "", "2", ""}), ""},
      // Two units: the smaller part may reach the limit, not pass it.
      {entry(3, 3, 1, {"1", "100", "2", ""}), ""},
      {entry(3, 3, 1, {"1", "101", "2", ""}), "Dữ liệu thứ hai bộ dứ liệu 1 phải <= 100"},
      {entry(3, 3, 1, {"1", "5", "2", "101"}), "Dữ liệu thứ hai bộ dữ liệu 2 phải <= 100"},
      {entry(3, 3, 1, {"1", "99999", "2", ""}), "Dữ liệu thứ hai bộ dứ liệu 1 phải <= 100"},
      // Too long for any field: compared as digits, and its length is what is shown last.
      {entry(3, 3, 1, {"1", "99999999999999999999", "2", ""}), "Không nhập số tự nhiên vượt quá 5 chữ số"},
      {entry(3, 4, 3, {"1", "10", "2", "10"}), ""},
      {entry(3, 4, 3, {"1", "11", "2", "10"}), "Dữ liệu thứ hai bộ dứ liệu 1 phải <= 10"},
      {entry(3, 3, 1, {"1", "5", "", ""}), "Bạn chưa nhập đủ dữ liệu!"},
      {entry(3, 3, 1, {"1", "", "2", ""}), "Bạn phảit nhập đủ ít nhất một  bộ dữ liệu!"},
      {entry(3, 3, 1, {"1", "0", "2", "00"}), "Dữ liệu không được đồng thời bằng 0!"},
      {entry(3, 3, 1, {"1a", "5", "2", ""}), "1a không phải là số nguyên"},
      {entry(3, 3, 1, {"123456", "5", "2", ""}), "Không nhập số tự nhiên vượt quá 5 chữ số"},
      {entry(3, 3, 1, {"123456", "101", "2", ""}), "Không nhập số tự nhiên vượt quá 5 chữ số"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.e.mode) + ": " + r.e.boxes[0] + " " + r.e.boxes[1] + " " + r.e.boxes[2] + " " +
                 r.e.boxes[3]);
    ProblemRecord rec;
    std::string message;
    EXPECT_EQ(CheckComparisonData(r.e, rec, message), r.message.empty());
    EXPECT_EQ(message, r.message);
  }
  ProblemRecord rec;
  std::string message;
  // The mode goes to ProblemSize here and QuestionKind takes the second level, whereas the
  // conversion keeps its mode in QuestionKind. Code that reads the record must know which panel
  // filled it.
  ASSERT_TRUE(CheckComparisonData(entry(3, 3, 1, {"1", "5", "2", ""}), rec, message));
  EXPECT_EQ(rec.ProblemSize, 3);
  EXPECT_EQ(rec.UnitLevel, 3);
  EXPECT_EQ(rec.QuestionKind, 1);
  EXPECT_EQ(rec.Amount1Minor, 5);
  EXPECT_EQ(rec.Amount2Major, 2);
  // A smaller part left empty counts as 0, provided the other side has both of its parts.
  EXPECT_EQ(rec.Amount2Minor, 0);
  ASSERT_TRUE(CheckComparisonData(entry(2, 3, 1, {"12,75", "", "3", ""}), rec, message));
  // As in the conversion, 12,75 is stored as 1275 with 2 decimals, so comparing the major amounts
  // alone would put it far above its real value.
  EXPECT_EQ(rec.Amount1Major, 1275);
  EXPECT_EQ(rec.Operand1Decimals, 2);
  EXPECT_EQ(rec.Amount2Major, 3);
  EXPECT_EQ(rec.Operand2Decimals, 0);
}

// Joins the texts of the left side, then the right, with a space after each so that neighbouring
// numbers do not run together.
std::string LineText(const measure::ConversionLine& line) {
  std::string out;
  for (const auto* side : {&line.left, &line.right})
    for (const measure::LineItem& item : *side) out += item.text + " ";
  return out;
}

using MeasureDialog = DialogOnScreenTest<frmInputCalenders>;

TEST_F(MeasureDialog, ConversionFromTheConversionScreen) {
  OnScreen("frmchangeUnit", [&](ExerciseForm& f) {
    // The cast is to a reference, so a form of another type throws instead of giving a null that
    // later lines would use.
    auto& s = dynamic_cast<frmchangeUnit&>(f);
    const std::string subCode = gDispatch.CurrentSubCode;
    // A full copy, taken before the dialog opens, to compare with after Cancel.
    const ProblemRecord before = gProblem;
    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<ConversionPanel>();
      EXPECT_EQ(p.CmbLevel[0].Text(), "deximét");
      EXPECT_EQ(p.CmbLevel[1].Text(), "xăngtimét");
      // The centimetre side is the answer and is filled by the panel, so it cannot be typed in;
      // the focus starts in the box that can.
      EXPECT_FALSE(p.boxes.Txt[2].Enabled());
      EXPECT_EQ(p.boxes.Txt[0].PasswordChar(), "*");
      EXPECT_EQ(ui::App::Get().ActiveControl(), &p.boxes.Txt[0]);
      // Volume offers decimals and no two-unit quantities.
      driver.Click(p.OptMT[2]);
      EXPECT_TRUE(p.OptCT[1].Enabled());
      EXPECT_FALSE(p.OptCT[2].Enabled());
      EXPECT_TRUE(p.boxes.Exponent[0].Visible());
      driver.Click(p.OptMT[0]);
      // Whole-number lengths are what this panel offers, although the check itself accepts a
      // decimal length such as 2,5 m. The restriction therefore lies in the options, not in the
      // check behind OK.
      EXPECT_FALSE(p.OptCT[1].Enabled());
      // Units three levels apart are refused at once and the levels kept before stay.
      p.CmbLevel[0].SetListIndex(6);
      EXPECT_EQ(p.Labelloi.Caption(), "Chỉ chọn cách nhau 2 đơn vị đo");
      EXPECT_TRUE(p.Labelloi.Visible());
      // Levels 3 and 1 are two steps apart, the widest gap accepted, so the message must go away
      // without OK being pressed.
      p.CmbLevel[0].SetListIndex(3);
      EXPECT_FALSE(p.Labelloi.Visible());
      p.CmbLevel[1].SetListIndex(1);
      driver.Type(p.boxes.Txt[0], "7a");
      // The letter is dropped as it is typed, and the answer follows the remaining 7 at once: 7 ×
      // 100 = 700.
      EXPECT_EQ(p.boxes.Txt[0].Text(), "7");
      EXPECT_EQ(p.boxes.Txt[2].Text(), "700");
      // A wrong entry is refused, then Cancel.
      p.boxes.Txt[0].SetText("07");
      driver.Click(d.Command1);
      EXPECT_EQ(p.Labelloi.Caption(), "07 không phải là số nguyên");
      driver.Click(d.Command2);
    });
    // A refused OK followed by Cancel must leave no trace: the flag is down and the record and sub
    // code are as they were.
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemType, before.ProblemType);
    EXPECT_EQ(gProblem.Operand1, before.Operand1);
    EXPECT_EQ(gDispatch.CurrentSubCode, subCode);

    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<ConversionPanel>();
      p.CmbLevel[0].SetListIndex(3);
      p.CmbLevel[1].SetListIndex(1);
      driver.Type(p.boxes.Txt[0], "7");
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemType, 1);
    EXPECT_EQ(gProblem.QuestionKind, 1);
    EXPECT_EQ(gProblem.Date1Day, 3);
    EXPECT_EQ(gProblem.Date2Day, 1);
    EXPECT_DOUBLE_EQ(gProblem.RealValue2, 7);
    EXPECT_DOUBLE_EQ(gProblem.RealValue3, 700);
    EXPECT_EQ(gProblem.Operand2, 700);
    EXPECT_EQ(gDispatch.CurrentSubCode, subCode);
    // One of the two numbers may be the blank the pupil fills in, so the expected answer is added
    // to the visible text before searching.
    const std::string line = LineText(s.Line()) + s.Line().expected[0];
    EXPECT_NE(line.find("7"), std::string::npos) << line;
    EXPECT_NE(line.find("700"), std::string::npos) << line;

    // Two units with the auto-fill: its draw passes OK.
    for (int round = 0; round < 20; ++round)
      InDialog(s, [&](frmInputCalenders& d) {
        auto& p = d.PanelAs<ConversionPanel>();
        driver.Click(p.OptCT[2]);
        // Odd rounds put the larger unit on the right, so the auto-fill is tried with the pair of
        // boxes on either side.
        if (round % 2) {
          p.CmbLevel[0].SetListIndex(1);
          p.CmbLevel[1].SetListIndex(3);
        }
        driver.Click(p.Command4);
        if (round == 1) {
          EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputCalenders_05.png").string()));
        }
        driver.Click(d.Command1);
        EXPECT_FALSE(d.Loaded()) << p.Labelloi.Caption();
        // If OK refused the draw, the dialog is cancelled here so that the next round can still
        // open its own.
        if (d.Loaded()) driver.Click(d.Command2);
      });
    EXPECT_EQ(gProblem.QuestionKind, 3);
  });
}

TEST_F(MeasureDialog, ComparisonFromTheComparisonScreen) {
  OnScreen("frmSoSanhDL", [&](ExerciseForm& f) {
    auto& s = dynamic_cast<frmSoSanhDL&>(f);
    const std::string subCode = gDispatch.CurrentSubCode;
    const ProblemRecord before = gProblem;
    // The screen's own answer is kept as well, since a cancelled dialog must not change the
    // problem the pupil is looking at.
    const int expected = s.Expected();
    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<ComparisonPanel>();
      driver.Type(p.boxes.Txt[0], "123456");
      driver.Type(p.boxes.Txt[2], "5");
      driver.Click(d.Command1);
      EXPECT_EQ(p.LabelloiSS.Caption(), "Không nhập số tự nhiên vượt quá 5 chữ số");
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.Amount1Major, before.Amount1Major);
    EXPECT_EQ(gProblem.ProblemSize, before.ProblemSize);
    EXPECT_EQ(s.Expected(), expected);
    EXPECT_EQ(gDispatch.CurrentSubCode, subCode);

    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<ComparisonPanel>();
      EXPECT_EQ(ui::App::Get().ActiveControl(), &p.boxes.Txt[0]);
      EXPECT_FALSE(p.OptCTSS[1].Enabled());
      // The two-unit option depends on the chosen units: it goes away with this pick and must be
      // back after m and cm are set, or the click below would have nothing to select.
      p.CmbLeve[1].SetListIndex(2);
      EXPECT_FALSE(p.OptCTSS[2].Enabled());
      p.CmbLeve[0].SetListIndex(3);
      p.CmbLeve[1].SetListIndex(1);
      driver.Click(p.OptCTSS[2]);
      EXPECT_TRUE(p.boxes.Txt[3].Visible());
      EXPECT_EQ(p.boxes.Unit[0].Caption(), "m");
      EXPECT_EQ(p.boxes.Unit[1].Caption(), "cm");
      driver.Type(p.boxes.Txt[0], "1");
      driver.Type(p.boxes.Txt[1], "101");
      driver.Type(p.boxes.Txt[2], "2");
      driver.Click(d.Command1);
      // A refusal keeps the dialog open with the entry in place, so one box can be corrected and
      // OK pressed again.
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.LabelloiSS.Caption(), "Dữ liệu thứ hai bộ dứ liệu 1 phải <= 100");
      p.boxes.Txt[1].SetText("100");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputCalenders_06.png").string()));
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemSize, 3);
    EXPECT_EQ(gProblem.Amount1Major, 1);
    EXPECT_EQ(gProblem.Amount1Minor, 100);
    EXPECT_EQ(gProblem.Amount2Major, 2);
    EXPECT_EQ(gProblem.Amount2Minor, 0);
    // 1 stands for equal: 1 × 100 + 100 = 200 and 2 × 100 = 200. The first quantity being smaller
    // gives 0, as in the next dialog.
    EXPECT_EQ(s.Expected(), 1);  // 1 m 100 cm = 2 m
    EXPECT_EQ(gDispatch.CurrentSubCode, subCode);

    // No unit or mode is picked this time, so the panel must start from its defaults and not from
    // the m, cm and two-unit choice of the last dialog. With m kept, 1 m against 95 cm would no
    // longer be the smaller one.
    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<ComparisonPanel>();
      driver.Type(p.boxes.Txt[0], "1");
      driver.Type(p.boxes.Txt[2], "95");
      driver.Click(d.Command1);
    });
    EXPECT_EQ(gProblem.ProblemSize, 1);
    EXPECT_EQ(gProblem.Amount1Major, 1);
    EXPECT_EQ(gProblem.Amount2Major, 95);
    EXPECT_EQ(s.Expected(), 0);  // 1 dm < 95 cm
  });
}

}  // namespace
}  // namespace ard::teacher
