// The litre, divisibility, mixed-number, conversion and shape panels of the time, money and number
// dialog: their checks at the edges of every limit, and the panels opened from their screens'
// teacher-data buttons, where valid data makes the next problem, refused data keeps the dialog
// open with its message and Cancel leaves the shared fields as they were.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "exercises/measure/frmdoluongLit.h"
#include "platform/render/Png.h"
#include "platform/ui/App.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "teacher/NumberShapePanels.h"
#include "teacher/frmInputTQTimer.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

using namespace screentest;
using Dialog = frmInputTQTimer;

// The six texts go in as variant, topic, level, digit count, smallest and largest. A digit count n
// allows values from 10^(n-1) to 10^n - 1, so 3 gives 100 to 999, and both ends are accepted.
TEST(NumberShapePanels, DivisibilityRangeFollowsTheDigitCount) {
  const struct {
    // The numbers stay text because the checker has to judge what a box can really hold: nothing,
    // a leading 0, or twenty nines, which no 64-bit integer can store. An empty message marks a
    // row that must pass.
    const char *digits, *smallest, *largest, *message;
  } rows[] = {
      {"2", "10", "99", ""},
      {"2", "40", "40", ""},  // equal ends pass
      {"1", "1", "9", ""},
      {"5", "10000", "99999", ""},
      {"3", "100", "999", ""},
      {"0", "10", "99", "Số chữ số phải là số tự nhiên >=1 và <= 5"},
      {"6", "10", "99", "Số chữ số phải là số tự nhiên >=1 và <= 5"},
      {"", "10", "99", "Số chữ số phải là số tự nhiên >=1 và <= 5"},
      {"1", "0", "9", "Giá trị nhỏ nhất phải là số tự nhiên >= 1"},
      {"3", "99", "999", "Giá trị nhỏ nhất phải là số tự nhiên >= 100"},
      {"3", "100", "1000", "Giá trị lớn nhất phải là số tự nhiên <= 999"},
      {"3", "", "999", "Giá trị nhỏ nhất phải là số tự nhiên >= 100"},
      {"3", "0150", "999", "Giá trị nhỏ nhất phải là số tự nhiên >= 100"},  // a leading 0 is not plain
      // Every test runs and the last failing one is shown.
      {"3", "50", "1200", "Giá trị lớn nhất phải là số tự nhiên <= 999"},
      {"2", "41", "40", "Giá trị lớn nhất phải > Giá trị nhỏ nhất"},
      {"7", "50", "40", "Giá trị lớn nhất phải > Giá trị nhỏ nhất"},
      {"2", "99999999999999999999", "10", "Giá trị lớn nhất phải > Giá trị nhỏ nhất"},
  };
  // Three rows fail two tests each, which pins the order of the checks. With 3 digits, 50 is under
  // 100 and 1200 is over 999, and the upper-limit message wins. With 7 digits and 50 to 40, the
  // order message replaces the digit-count one.
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.digits) + " " + row.smallest + " " + row.largest);
    ProblemRecord r;
    std::string message;
    const bool ok = CheckDivisibilityData({1, 3, 0, row.digits, row.smallest, row.largest}, r, message);
    EXPECT_EQ(message, row.message);
    EXPECT_EQ(ok, std::string(row.message).empty());
    // The record is compared only for accepted rows; a refused row makes no promise here about
    // what it holds.
    if (!ok) continue;
    EXPECT_EQ(r.ProblemVariant, 1);
    EXPECT_EQ(r.ProblemType, 3);
    EXPECT_EQ(r.QuestionKind, 0);
    // Converting the stored number back to text gives the typed text, since accepted values have
    // no leading zeros.
    EXPECT_EQ(std::to_string(r.Amount1Major), row.smallest);
    EXPECT_EQ(std::to_string(r.Amount2Major), row.largest);
  }
}

// Levels count from 0 as the panel's option buttons do: 0 basic, 1 advanced, 2 mixed. One digit is
// noticed at levels 1 and 2 but not at 0. An empty box gives no notice here; CheckDivisibilityData
// refuses it when OK is clicked.
TEST(NumberShapePanels, DigitCountNoticeWhenTheBoxIsLeft) {
  const struct {
    const char* digits;
    int16_t level;
    const char* notice;
  } rows[] = {
      {"1", 0, ""},
      {"1", 1, "Với Mức độ Nâng Cao số chữ số phải >= 2. "},
      {"1", 2, "Với Mức độ Hỗn hợp số chữ số phải >= 2. "},
      {"2", 1, ""},
      {"", 2, ""},
      {"x", 0, "Số chữ số phải là số tự nhiên <5. "},
  };
  // The comparison is exact, so the space that ends each notice belongs to the expected text.
  for (const auto& row : rows) EXPECT_EQ(DigitCountNotice(row.digits, row.level), row.notice) << row.digits;
}

TEST(NumberShapePanels, ConversionRangeAndTypedFraction) {
  const struct {
    // The entry lists direction, whether the fraction is typed, range, whole part, numerator and
    // denominator. Direction 1 ignores an empty whole part, while direction 2 needs one and stores
    // the improper fraction: 2 1/3 becomes (2 x 3 + 1)/3 = 7/3.
    FractionConversionEntry entry;
    const char* message;
    int32_t numerator, denominator;
  } rows[] = {
      {{1, true, "", "", "7", "3"}, "Bạn chưa nhập phạm vi số!", 0, 0},
      {{1, true, "5a", "", "7", "3"}, "5a không phải là một số tự nhiên", 0, 0},
      {{1, true, "123456", "", "7", "3"}, "Phạm vi số không được vượt quá 5 chữ số", 0, 0},
      {{1, true, "12345a", "", "7", "3"}, "Phạm vi số không được vượt quá 5 chữ số", 0, 0},
      {{1, true, "50", "", "7", ""}, "Bạn chưa nhập đủ dữ liệu!", 0, 0},
      {{2, true, "50", "", "1", "3"}, "Bạn chưa nhập đủ dữ liệu!", 0, 0},
      {{1, true, "50", "", "7", "3"}, "", 7, 3},
      {{1, true, "50", "", "3", "7"}, "Tử số phải lớn hơn mẫu số", 0, 0},
      {{1, true, "6", "", "7", "3"}, "Tử số phải nằm trong phạm vi số đã nhập ở trên", 0, 0},
      {{2, true, "50", "2", "1", "3"}, "", 7, 3},
      // A range too small for a drawn fraction is refused; a typed one needs no draw.
      {{1, false, "2", "", "", ""}, "Phạm vi số phải là số tự nhiên >= 3", 0, 0},
      {{1, false, "0", "", "", ""}, "Phạm vi số phải là số tự nhiên >= 3", 0, 0},
      {{1, true, "2", "", "2", "1"}, "", 2, 1},
  };
  // The rows also fix the order of the range tests. "12345a" is both too long and not a number,
  // and the length message is the one expected, while the short "5a" gets the not-a-number
  // message. The range bounds the numerator: 7/3 is refused for 6, and 2/1 just fits 2.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.entry.range + " " + row.entry.whole + " " + row.entry.numerator + "/" + row.entry.denominator);
    ProblemRecord r;
    std::string message;
    const bool ok = CheckFractionConversionData(row.entry, r, message);
    EXPECT_EQ(message, row.message);
    EXPECT_EQ(ok, std::string(row.message).empty());
    if (!ok) continue;
    EXPECT_EQ(r.Numerator, row.numerator);
    EXPECT_EQ(r.Denominator, row.denominator);
    EXPECT_EQ(r.ProblemVariant, row.entry.direction);
    EXPECT_EQ(std::to_string(r.ProblemMax), row.entry.range);
  }
  // Drawn within the range: reduced, the numerator the larger, never a zero denominator.
  SeedRandom(5);
  // 3 is the smallest range a draw accepts, so it leaves the least room for a reduced fraction
  // above 1. The fixed seed repeats the same draws on every run.
  for (const char* range : {"3", "4", "50"}) {
    for (int i = 0; i < 200; ++i) {
      ProblemRecord r;
      std::string message;
      // A failed check must end the test here, because the lines below read the fraction it should
      // have stored.
      ASSERT_TRUE(CheckFractionConversionData({2, false, range, "", "", ""}, r, message)) << message;
      ASSERT_GT(r.Denominator, 0);
      EXPECT_GT(r.Numerator, r.Denominator);
      // Euclid's algorithm: each pass moves the old b into a and the remainder into b, so 7 and 3
      // become 3 and 1, then 1 and 0. Ending with a = 1 means the fraction is reduced.
      int32_t a = r.Numerator, b = r.Denominator;
      while (b != 0) a = std::exchange(b, a % b);
      EXPECT_EQ(a, 1) << r.Numerator << "/" << r.Denominator;
    }
  }
}

// The boxes run whole part, numerator and denominator for the first number, then the same for the
// second. A missing box is reported before any value is judged, and the same message string is
// overwritten by the next refusal.
TEST(NumberShapePanels, MixedPairNeedsSixBoxesThenTheValidator) {
  ProblemRecord r;
  std::string message;
  EXPECT_FALSE(CheckMixedPairData({"1", "2", "3", "2", "", "4"}, r, message));
  EXPECT_EQ(message, "Bạn chưa nhập đủ dữ liệu!");
  EXPECT_FALSE(CheckMixedPairData({"0", "2", "3", "2", "1", "4"}, r, message));
  EXPECT_EQ(message, "Phần hỗn số phải >=1");
  ASSERT_TRUE(CheckMixedPairData({"3", "1", "2", "2", "5", "6"}, r, message));
  EXPECT_EQ(std::vector<int32_t>({r.Operand1, r.Fraction1Num, r.Fraction1Den, r.Operand2, r.Fraction2Num,
                                  r.Fraction2Den}),
            std::vector<int32_t>({3, 1, 2, 2, 5, 6}));
}

// --- the panels on their screens ----------------------------------------------------------------

struct ScreenCase {
  const char* window;
  // Compared with gTeacherData.InputDataMode once the dialog is open, and used in the picture's
  // file name to keep the panels apart.
  int mode;
  // Fills the panel but leaves OK to the caller, so the Cancel test can reuse it on panels that
  // refuse nothing and still have edits to throw away.
  std::function<void(testing::TestDriver&, Dialog&)> valid;
  std::function<void(ExerciseForm&)> shown;  // the record and the screen after OK
  std::function<void(testing::TestDriver&, Dialog&)> refused;  // null: the panel has no check
  // Must match the caption of a visible label on the panel exactly; it stays empty where refused
  // is null.
  std::string message;
};

// Fills boxes from index 0 and empties each one first, so a default such as 10 cannot mix with the
// typed text. A shorter list leaves the remaining boxes as they were, which the mixed-pair refusal
// relies on; a list must not be longer than the array.
void TypeBoxes(testing::TestDriver& driver, ui::ControlArray<ui::TextBox>& boxes, std::initializer_list<const char*> texts) {
  int i = 0;
  for (const char* t : texts) {
    boxes[i].SetText("");
    driver.Type(boxes[i++], t);
  }
}

std::vector<ScreenCase> Cases() {
  return {
      {"frmdoluongLit", 7,
       [](testing::TestDriver&, Dialog& d) {
         LitreKindPanel& p = d.PanelAs<LitreKindPanel>();
         // The type is stored as list index + 1, so index 2 is expected as ProblemType 3.
         p.CboLitType.SetListIndex(2);
         p.CboSoPTinh.SetListIndex(1);
       },
       [](ExerciseForm& s) {
         EXPECT_EQ(gProblem.ProblemType, 3);
         EXPECT_EQ(gProblem.ProblemSize, 3);
         // The reference cast throws if another screen is open, so the checks below cannot run
         // against the wrong form.
         const auto& litres = dynamic_cast<frmdoluongLit&>(s);
         EXPECT_EQ(litres.Problem().kind, 3);
         EXPECT_EQ(litres.GroupCount1, 3);
         EXPECT_EQ(litres.GroupCount2, 3);
       },
       nullptr, ""},
      {"frmDivide2593", 8,
       [](testing::TestDriver& driver, Dialog& d) {
         DivisibilityPanel& p = d.PanelAs<DivisibilityPanel>();
         // This click has to come first: the topic button and its list are disabled while the
         // mixed variant is selected.
         driver.Click(p.OptKieuChiaHet[1]);
         driver.Click(p.OptChuDeChHet[1]);
         p.CboChuDeChHet.SetListIndex(1);
         driver.Click(p.OptMucDoChHet[0]);
         // The digit count is left at its default of 2, so 20 and 80 both lie within the allowed
         // 10 to 99.
         TypeBoxes(driver, p.TxtPvSoChHet, {"20", "80"});
       },
       [](ExerciseForm&) {
         EXPECT_EQ(gProblem.ProblemVariant, 1);
         // List index 1 is stored as topic 2, because 0 is kept for mixed topics.
         EXPECT_EQ(gProblem.ProblemType, 2);
         EXPECT_EQ(gProblem.QuestionKind, 0);
         EXPECT_EQ(gProblem.Amount1Major, 20);
         EXPECT_EQ(gProblem.Amount2Major, 80);
         // Variant 1 at the basic level asks one of the questions 1 to 4.
         EXPECT_GE(gProblem.ProblemOption, 1);
         EXPECT_LE(gProblem.ProblemOption, 4);
       },
       [](testing::TestDriver& driver, Dialog& d) {
         DivisibilityPanel& p = d.PanelAs<DivisibilityPanel>();
         // Both values fit two digits, so only their order can cause the refusal.
         TypeBoxes(driver, p.TxtPvSoChHet, {"50", "40"});
       },
       "Giá trị lớn nhất phải > Giá trị nhỏ nhất"},
      {"frmSoSanhHonSo", 9,
       [](testing::TestDriver& driver, Dialog& d) {
         MixedPairPanel& p = d.PanelAs<MixedPairPanel>();
         TypeBoxes(driver, p.TxtHso1, {"3", "1", "2"});
         TypeBoxes(driver, p.TxtHso2, {"2", "5", "6"});
       },
       [](ExerciseForm& s) {
         EXPECT_EQ(gProblem.Operand1, 3);
         EXPECT_EQ(gProblem.Fraction2Den, 6);
         // 3 1/2 is greater than 2 5/6, so the first expected answer is the greater-than sign.
         EXPECT_EQ(s.ExpectedAnswers.at(0), ">");
       },
       [](testing::TestDriver& driver, Dialog& d) {
         MixedPairPanel& p = d.PanelAs<MixedPairPanel>();
         TypeBoxes(driver, p.TxtHso1, {"3", "1", "2"});
         // Only two texts for three boxes: the sixth box keeps its opening content, and the panel
         // must report it as missing.
         TypeBoxes(driver, p.TxtHso2, {"2", "5"});
       },
       "Bạn chưa nhập đủ dữ liệu!"},
      {"frmChuyendoiHS", 10,
       [](testing::TestDriver& driver, Dialog& d) {
         MixedConversionPanel& p = d.PanelAs<MixedConversionPanel>();
         // Choosing the second direction shows the whole-number box, which is hidden when the
         // panel opens, so it has to precede the typing.
         driver.Click(p.optChuyenPsHs[1]);
         TypeBoxes(driver, p.TxtPso, {"2", "1", "3"});
       },
       [](ExerciseForm& s) {
         EXPECT_EQ(gProblem.ProblemVariant, 2);
         EXPECT_EQ(gProblem.ProblemMax, 50);
         // 2 1/3 is kept as the improper fraction 7/3, with 2 x 3 + 1 = 7 as its numerator.
         EXPECT_EQ(gProblem.Numerator, 7);
         EXPECT_EQ(gProblem.Denominator, 3);
         EXPECT_NE(Joined(s.ExpectedAnswers).find("7|"), std::string::npos) << Joined(s.ExpectedAnswers);
       },
       [](testing::TestDriver&, Dialog& d) { d.PanelAs<MixedConversionPanel>().txtPviChuyenPsHs.SetText(""); },
       "Bạn chưa nhập phạm vi số!"},
      {"frmNhanbietHinh", 11,
       [](testing::TestDriver&, Dialog& d) { d.PanelAs<ShapePanel>().cboChonHinh.SetListIndex(12); },
       [](ExerciseForm&) { EXPECT_EQ(gProblem.ProblemSize, 12); }, nullptr, ""},
  };
}

using NumberShapeDialog = DialogOnScreenTest<Dialog>;

TEST_F(NumberShapeDialog, EveryScreenTakesItsPanelData) {
  for (const ScreenCase& c : Cases()) {
    SCOPED_TRACE(c.window);
    OnScreen(c.window, [&](ExerciseForm& s) {
      // Taken before the dialog opens, to show later that a problem made from teacher data does
      // not raise the problem count.
      const int problems = gScore.ProblemCount;
      InDialog(s, [&](Dialog& d) {
        EXPECT_EQ(gTeacherData.InputDataMode, c.mode);
        // ASSERT leaves only this lambda, not the whole test, but that is enough to keep the null
        // panel from being used below.
        ASSERT_NE(d.Panel(), nullptr);
        c.valid(driver, d);
        // The picture must be taken before OK, which unloads the dialog.
        EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / ("frmInputTQTimer_" + std::to_string(c.mode) + ".png")).string()));
        driver.Click(d.Command1);
        EXPECT_FALSE(d.Loaded());
      });
      EXPECT_TRUE(gTeacherData.InputDataOk);
      c.shown(s);
      EXPECT_EQ(gScore.ProblemCount, problems);
      EXPECT_TRUE(render::WriteFormPng(s, (Pictures() / (std::string(c.window) + "_teacher.png")).string()));
      Press(s, kContinue);
    });
  }
}

TEST_F(NumberShapeDialog, RefusalsStayInTheDialogAndCancelChangesNothing) {
  for (const ScreenCase& c : Cases()) {
    SCOPED_TRACE(c.window);
    OnScreen(c.window, [&](ExerciseForm& s) {
      // A full copy, so later changes to the shared record cannot alter what it is compared with.
      const ProblemRecord before = gProblem;
      const std::vector<std::string> answers = s.ExpectedAnswers;
      InDialog(s, [&](Dialog& d) {
        if (c.refused) {
          c.refused(driver, d);
          driver.Click(d.Command1);
          EXPECT_TRUE(d.Loaded());
          EXPECT_FALSE(gTeacherData.InputDataOk);
          bool found = false;
          // The message may sit on any label of the panel, so all its children are searched; a
          // label with the right caption that is hidden does not count.
          for (ui::Control* child : d.PanelAs<BoxPanel>().Pic.Children())
            if (auto* l = dynamic_cast<ui::Label*>(child); l && l->Visible() && l->Caption() == c.message) found = true;
          EXPECT_TRUE(found) << c.message;
        } else {
          c.valid(driver, d);
        }
        // Cancel is clicked either after a refused OK or after valid edits that were never
        // confirmed; neither path may leave a trace in the shared record.
        driver.Click(d.Command2);
        EXPECT_FALSE(d.Loaded());
      });
      EXPECT_FALSE(gTeacherData.InputDataOk);
      EXPECT_EQ(s.ExpectedAnswers, answers);
      // A braced list in a range-for needs one common element type, so the member pointers in each
      // loop must all refer to fields of the same type. Put a newly checked field in the list that
      // matches its type.
      for (auto field : {&ProblemRecord::ProblemVariant, &ProblemRecord::ProblemMax, &ProblemRecord::ProblemType,
                         &ProblemRecord::ProblemSize, &ProblemRecord::QuestionKind, &ProblemRecord::ProblemOption})
        EXPECT_EQ(gProblem.*field, before.*field);
      for (auto field : {&ProblemRecord::Amount1Major, &ProblemRecord::Amount2Major, &ProblemRecord::Numerator,
                         &ProblemRecord::Denominator, &ProblemRecord::Operand1, &ProblemRecord::Fraction1Num})
        EXPECT_EQ(gProblem.*field, before.*field);
    });
  }
}

TEST_F(NumberShapeDialog, DivisibilityDefaultsNoticesAndTopics) {
  // OK at once takes the defaults: mixed variant and topic, mixed level, 10 to 99.
  OpenInMode(8, [&](Dialog& d) { driver.Click(d.Command1); });
  EXPECT_TRUE(gTeacherData.InputDataOk);
  // In order: variant, topic, level, smallest and largest.
  EXPECT_EQ(std::vector<int32_t>({gProblem.ProblemVariant, gProblem.ProblemType, gProblem.QuestionKind,
                                  gProblem.Amount1Major, gProblem.Amount2Major}),
            std::vector<int32_t>({0, 0, 2, 10, 99}));
  // Opening the panel again must bring back the defaults, whatever the first OK stored.
  OpenInMode(8, [&](Dialog& d) {
    DivisibilityPanel& p = d.PanelAs<DivisibilityPanel>();
    EXPECT_TRUE(p.OptKieuChiaHet[0].Value());
    EXPECT_TRUE(p.OptMucDoChHet[2].Value());
    EXPECT_FALSE(p.OptChuDeChHet[1].Enabled());
    EXPECT_FALSE(p.CboChuDeChHet.Enabled());
    EXPECT_EQ(p.TxtSoChuSo.Text(), "2");
    EXPECT_EQ(p.TxtPvSoChHet[0].Text() + "-" + p.TxtPvSoChHet[1].Text(), "10-99");
    // A digit count sets the range; one of 6 or more is noticed at once.
    p.TxtSoChuSo.SetText("");
    driver.Type(p.TxtSoChuSo, "4");
    EXPECT_EQ(p.TxtPvSoChHet[0].Text() + "-" + p.TxtPvSoChHet[1].Text(), "1000-9999");
    p.TxtSoChuSo.SetText("");
    driver.Type(p.TxtSoChuSo, "7");
    EXPECT_TRUE(p.LblLoiChiaHet.Visible());
    EXPECT_EQ(p.LblLoiChiaHet.Caption(), "Số chữ số phải là số tự nhiên <=5. ");
    // A refused digit count leaves the range alone: 9999 still stands from the 4 typed before.
    EXPECT_EQ(p.TxtPvSoChHet[1].Text(), "9999");
    // One digit at the advanced level: noticed on leaving the box, and OK stops at the notice.
    driver.Click(p.OptMucDoChHet[1]);
    p.TxtSoChuSo.SetText("");
    driver.Type(p.TxtSoChuSo, "1");
    // Clicking OK takes the focus out of the digit box, so the notice appears during this same
    // click and has to stop it.
    driver.Click(d.Command1);
    EXPECT_TRUE(d.Loaded());
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(p.LblLoiChiaHet.Caption(), "Với Mức độ Nâng Cao số chữ số phải >= 2. ");
    // The box has already been left this time, so the second click shows that OK itself is held
    // back, not just the change of focus.
    driver.Click(d.Command1);
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(p.LblLoiChiaHet.Caption(), "Với Mức độ Nâng Cao số chữ số phải >= 2. ");
    // The basic level hides it and one digit passes.
    driver.Click(p.OptMucDoChHet[0]);
    EXPECT_FALSE(p.LblLoiChiaHet.Visible());
    // A topic is chosen only with one topic; going back to mixed makes it 0 again.
    driver.Click(p.OptKieuChiaHet[1]);
    EXPECT_TRUE(p.OptChuDeChHet[1].Enabled());
    driver.Click(p.OptChuDeChHet[1]);
    p.CboChuDeChHet.SetListIndex(3);
    // Index 3 would be stored as topic 4. Returning to mixed must drop that choice, so the record
    // ends with ProblemType 0.
    driver.Click(p.OptKieuChiaHet[0]);
    EXPECT_TRUE(p.OptChuDeChHet[0].Value());
    EXPECT_FALSE(p.CboChuDeChHet.Enabled());
    driver.Click(d.Command1);
    EXPECT_FALSE(d.Loaded());
  });
  EXPECT_TRUE(gTeacherData.InputDataOk);
  EXPECT_EQ(gProblem.ProblemVariant, 0);
  EXPECT_EQ(gProblem.ProblemType, 0);
  EXPECT_EQ(gProblem.QuestionKind, 0);
  // 1 to 9 is the range filled in when the single digit was typed; no one entered it in the range
  // boxes.
  EXPECT_EQ(gProblem.Amount1Major, 1);
  EXPECT_EQ(gProblem.Amount2Major, 9);
}

TEST_F(NumberShapeDialog, PanelsWithoutChecksCloseOnTheirDefaults) {
  // A value to recognise later: if it is still 9 after OK, the panel did not write the size.
  gProblem.ProblemSize = 9;
  OpenInMode(7, [&](Dialog& d) {
    LitreKindPanel& p = d.PanelAs<LitreKindPanel>();
    EXPECT_FALSE(p.CboSoPTinh.Visible());
    p.CboLitType.SetListIndex(3);
    EXPECT_EQ(p.lblSoPTinh.Caption(), "Số số trừ:");
    EXPECT_EQ(p.CboSoPTinh.ListCount(), 3);
    // Type index 3 brought up the count row, and index 0 makes the panel skip it on OK even though
    // it was filled in.
    p.CboLitType.SetListIndex(0);  // the row stays but is not read
    driver.Click(d.Command1);
  });
  EXPECT_EQ(gProblem.ProblemType, 1);
  EXPECT_EQ(gProblem.ProblemSize, 9);
  // With no shape picked, the stored number has to fall within 1 to 12. Repeating it 30 times
  // makes a value outside those limits less likely to slip through by luck.
  for (int i = 0; i < 30; ++i) {
    OpenInMode(11, [&](Dialog& d) { driver.Click(d.Command1); });
    EXPECT_GE(gProblem.ProblemSize, 1);
    EXPECT_LE(gProblem.ProblemSize, 12);
  }
}

TEST_F(NumberShapeDialog, ConversionPanelPlacesTheFractionByDirection) {
  OpenInMode(10, [&](Dialog& d) {
    MixedConversionPanel& p = d.PanelAs<MixedConversionPanel>();
    EXPECT_EQ(p.txtPviChuyenPsHs.Text(), "50");
    EXPECT_EQ(p.chkNhapPS.Value(), 1);
    EXPECT_FALSE(p.TxtPso[0].Visible());
    // In the first direction there is no whole part, so the numerator starts at 4230, and the
    // fraction line begins 30 units to its left.
    EXPECT_EQ(p.TxtPso[1].Left(), 4230);
    EXPECT_EQ(p.Line1[2].X1(), 4200);
    driver.Click(p.optChuyenPsHs[1]);
    EXPECT_TRUE(p.TxtPso[0].Visible());
    // The denominator now stands at 5160, further right than the 4230 seen above, to make room for
    // the whole part.
    EXPECT_EQ(p.TxtPso[2].Left(), 5160);
    EXPECT_EQ(p.Line1[2].X2(), 6060);
    // The b in the name keeps this picture from overwriting the one EveryScreenTakesItsPanelData
    // writes for mode 10.
    EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputTQTimer_10b.png").string()));
    // Without direct entry the boxes are off and the fraction is drawn.
    driver.Click(p.chkNhapPS);
    // Direct entry is on when the panel opens, so the click above turns it off; the line greys
    // along with the boxes.
    EXPECT_FALSE(p.TxtPso[1].Enabled());
    EXPECT_EQ(p.Line1[2].BorderColor(), 0x808080u);
    driver.Click(d.Command1);
    EXPECT_FALSE(d.Loaded());
  });
  EXPECT_EQ(gProblem.ProblemVariant, 2);
  // The fraction was drawn, so only its limits can be checked: the numerator is the larger, and
  // the denominator stays within the default range of 50.
  EXPECT_GT(gProblem.Numerator, gProblem.Denominator);
  EXPECT_LE(gProblem.Denominator, 50);
}

}  // namespace
}  // namespace ard::teacher
