// The money comparison and money exchange panels of the time, money and number dialog: their
// checks at both ends of every range, the prices and amounts they draw, and the panels opened
// from the two money screens.
#include <numeric>
#include <string>
#include <vector>

#include "platform/render/Png.h"
#include "platform/ui/App.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "teacher/MoneyExchangePanels.h"
#include "teacher/frmInputTQTimer.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

using namespace screentest;
using Dialog = frmInputTQTimer;

// Each row gives both sides as typed text and the message expected, an empty one meaning accepted.
// Coins take 1 to 5 a side and notes 1 to 3. The range matters for objects, at most 3 a side at
// range 1 and 4 above it, and for amounts in digits, where 100 and 999 are both accepted at range
// 1. One bad side is enough to refuse the pair.
TEST(MoneyExchangePanels, ComparedSidesWithinTheirKindAndRange) {
  const char* const coins = "Số lượng tiền xu mỗi bên phải >0 và <=5";
  const char* const notes = "Số lượng tờ tiền mỗi bên phải >0 và <=3";
  const char* const fewObjects = "Số lượng đồ vật thể hiện mỗi bên phải >0 và <4";
  const char* const objects = "Số lượng đồ vật thể hiện mỗi bên phải >0 và <5";
  const struct {
    int16_t kind, range;
    const char *left, *right, *message;
  } rows[] = {
      {1, 1, "", "3", "Bạn chưa nhập đủ giá trị so sánh."},
      {4, 3, "50000", "", "Bạn chưa nhập đủ giá trị so sánh."},
      {1, 3, "1", "5", ""},
      {1, 1, "0", "5", coins},
      {1, 2, "6", "5", coins},
      {2, 1, "3", "1", ""},
      {2, 1, "3", "4", notes},
      {3, 1, "3", "1", ""},
      {3, 1, "4", "1", fewObjects},
      {3, 2, "4", "1", ""},
      {3, 3, "1", "5", objects},
      {4, 1, "100", "999", ""},
      {4, 1, "99", "999", "Giá trị tiền so sánh mỗi bên >100 và <999"},
      {4, 1, "100", "1000", "Giá trị tiền so sánh mỗi bên >100 và <999"},
      {4, 2, "1000", "9999", ""},
      {4, 2, "999", "9999", "Giá trị tiền so sánh mỗi bên >1000 và <9999"},
      {4, 3, "10000", "99999", ""},
      {4, 3, "10000", "100000", "Giá trị tiền so sánh mỗi bên >10000 và <99999"},
      {4, 3, "1a000", "20000", "Giá trị tiền so sánh mỗi bên >10000 và <99999"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.kind) + "/" + std::to_string(row.range) + " " + row.left + " " + row.right);
    ProblemRecord r;
    std::string message;
    // The 2 is the object group; it comes back as ProblemSize for every kind tried here, not for
    // objects alone.
    const bool ok = CheckMoneyComparisonData({row.kind, row.range, 2, row.left, row.right}, r, message);
    EXPECT_EQ(message, row.message);
    EXPECT_EQ(ok, std::string(row.message).empty());
    if (!ok) continue;
    EXPECT_EQ(r.PictureKind, row.kind);
    EXPECT_EQ(r.UnitLevel, row.range);
    EXPECT_EQ(r.ProblemSize, 2);
    EXPECT_EQ(std::to_string(r.ResultMajor), row.left);
    EXPECT_EQ(std::to_string(r.ResultMinor), row.right);
    // Objects are the one kind with prices. Place 0 of each list is not an object, so 3 objects
    // give a list of 4; for the other kinds both lists stay empty.
    EXPECT_EQ(r.ValueList.size(), row.kind == 3 ? static_cast<size_t>(r.ResultMajor) + 1 : 0u);
    EXPECT_EQ(r.ChoiceList.size(), row.kind == 3 ? static_cast<size_t>(r.ResultMinor) + 1 : 0u);
  }
}

TEST(MoneyExchangePanels, ObjectPricesStayWithinTheRange) {
  SeedRandom(3);
  for (int16_t range = 1; range <= 3; ++range) {
    // The least price of the range; ten times it is the bound that neither a price nor the sum of
    // a side may reach, so range 2 runs from 1000 to below 10000.
    const double low = range == 1 ? 100 : range == 2 ? 1000 : 10000;
    // The object counts that the comparison check accepts at that range: up to 3 at the first, up
    // to 4 at the others.
    for (int count = 1; count <= (range == 1 ? 3 : 4); ++count) {
      for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(std::to_string(range) + " " + std::to_string(count));
        const std::vector<double> prices = DrawObjectPrices(range, count);
        ASSERT_EQ(prices.size(), static_cast<size_t>(count) + 1);
        EXPECT_EQ(prices[0], 0);
        // A single object gets a price at every range, and every price is one of the range.
        for (int j = 1; j <= count; ++j) {
          EXPECT_GE(prices[static_cast<size_t>(j)], range == 1 ? 100 : low);
          EXPECT_LT(prices[static_cast<size_t>(j)], low * 10);
        }
        // Place 0 holds 0, so the whole list can be summed. The start value 0.0 keeps the sum in
        // double; an int 0 would cut each step to a whole number.
        EXPECT_LT(std::accumulate(prices.begin(), prices.end(), 0.0), low * 10);
        // A single price is left out because it needs no adding and may have 9 hundreds, as 950
        // does, which the limit of 8 would refuse.
        if (range == 1 && count > 1) {
          // Below 1000 đồng each place adds up without carrying: hundreds to 8, tens and units to 9.
          int h = 0, t = 0, u = 0;
          for (int j = 1; j <= count; ++j) {
            const int p = static_cast<int>(prices[static_cast<size_t>(j)]);
            // The digits are summed by place: 321 and 456 give h = 3 + 4, t = 2 + 5 and u = 1 + 6,
            // 7 in each, so nothing carries.
            h += p / 100;
            t += p / 10 % 10;
            u += p % 10;
          }
          EXPECT_LE(h, 8);
          EXPECT_LE(t, 9);
          EXPECT_LE(u, 9);
        }
      }
    }
  }
}

// An amount must be given, be a multiple of 100 and lie in its range. 1050 lies inside range 2 but
// is no multiple of 100, while 0 is one and fails the range. The ends are accepted: 100 and 1000
// at range 1, 10000 at range 2 and 100000 at range 3.
TEST(MoneyExchangePanels, AmountToChangeByRangeAndLevels) {
  const struct {
    int16_t range, levels;
    const char *amount, *message;
    // What QuestionKind must hold: the levels asked for, cut to the number of the range, so range
    // 2 with 3 levels gives 2. It is not looked at in refused rows, where it is 0.
    int16_t levelsWritten;
  } rows[] = {
      {1, 1, "", "Bạn phải nhập số tiền cần đổi.", 0},
      {2, 1, "1050", "Số tiền phải là số tròn trăm.", 0},
      {2, 1, "12a", "Số tiền phải là số tròn trăm.", 0},
      {1, 1, "100", "", 1},
      {1, 1, "1000", "", 1},
      {1, 1, "0", "Số tiền phải >100 và <1000", 0},
      {1, 1, "1100", "Số tiền phải >100 và <1000", 0},
      {2, 2, "900", "Số tiền phải >1000 và <10000", 0},
      {2, 1, "10000", "", 1},
      {2, 2, "10100", "Số tiền phải >1000 và <10000", 0},
      {3, 3, "9900", "Số tiền phải >10000 và <100000", 0},
      {3, 3, "100000", "", 3},
      {3, 1, "100100", "Số tiền phải >10000 và <100000", 0},
      // A range never offers more levels than its own: range 1 is tested and keeps one level.
      {1, 3, "5000", "Số tiền phải >100 và <1000", 0},
      {1, 3, "500", "", 1},
      {2, 3, "5000", "", 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.range) + "/" + std::to_string(row.levels) + " " + row.amount);
    ProblemRecord r;
    std::string message;
    const bool ok = CheckMoneyChangeData({row.range, row.levels, 1, row.amount}, r, message);
    EXPECT_EQ(message, row.message);
    EXPECT_EQ(ok, std::string(row.message).empty());
    if (!ok) continue;
    EXPECT_EQ(r.UnitLevel, row.range);
    EXPECT_EQ(r.QuestionKind, row.levelsWritten);
    EXPECT_EQ(std::to_string(r.Result), row.amount);
    EXPECT_EQ(r.PictureKind, 1);
  }
  // Every draw is an amount its own check accepts, never 0.
  SeedRandom(8);
  // Levels above the range's own are tried too, such as range 1 with 3 levels, since the draw must
  // cope with them as the check does.
  for (int16_t range = 1; range <= 3; ++range)
    for (int16_t levels = 1; levels <= 3; ++levels)
      for (int i = 0; i < 200; ++i) {
        const int32_t x = DrawChangeAmount(range, levels);
        ProblemRecord r;
        std::string message;
        EXPECT_TRUE(CheckMoneyChangeData({range, levels, 0, std::to_string(x)}, r, message))
            << range << "/" << levels << " " << x << " " << message;
      }
}

using MoneyExchangeDialog = DialogOnScreenTest<Dialog>;

// Three openings on one screen: a refusal followed by Cancel, then objects, then amounts in
// digits. Each starts from the problem the one before left, so the last also shows ProblemSize
// going from 2 back to 0.
TEST_F(MoneyExchangeDialog, ComparisonScreenShowsTheTypedSides) {
  OnScreen("frmSoSanhTVN", [&](ExerciseForm& s) {
    const ProblemRecord before = gProblem;
    // Refused, then Cancel: nothing the screen reads changes.
    InDialog(s, [&](Dialog& d) {
      MoneyComparisonPanel& p = d.PanelAs<MoneyComparisonPanel>();
      EXPECT_EQ(ui::App::Get().ActiveControl(), &p.TxtTienVN[0]);
      EXPECT_FALSE(p.CboVatTH.Visible());
      EXPECT_EQ(p.lblName[11].Caption(), "Số lượng tiền xu bên trái:");
      driver.Click(p.OptSsKieu[2]);
      EXPECT_TRUE(p.CboVatTH.Visible());
      EXPECT_EQ(p.lblName[8].Caption(), "Số lượng đồ vật bên phải:");
      // 4 is one over the limit of 3 for objects at the first range, the one the dialog opens at.
      driver.Type(p.TxtTienVN[0], "4");
      driver.Type(p.TxtTienVN[1], "1");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_TRUE(p.LblLoiSS.Visible());
      EXPECT_EQ(p.LblLoiSS.Caption(), "Số lượng đồ vật thể hiện mỗi bên phải >0 và <4");
      EXPECT_EQ(ui::App::Get().ActiveControl(), &p.TxtTienVN[0]);
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputTQTimer_5.png").string()));
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    // The pointers in a braced list must share one type, so only fields of the same type can be
    // compared in this loop; the others follow one by one.
    for (auto field : {&ProblemRecord::PictureKind, &ProblemRecord::UnitLevel, &ProblemRecord::ProblemSize})
      EXPECT_EQ(gProblem.*field, before.*field);
    EXPECT_EQ(gProblem.ResultMajor, before.ResultMajor);
    EXPECT_EQ(gProblem.ValueList, before.ValueList);

    // Objects of the family group at the second range: the screen shows the dialog's prices.
    InDialog(s, [&](Dialog& d) {
      MoneyComparisonPanel& p = d.PanelAs<MoneyComparisonPanel>();
      driver.Click(p.OptMucTien[1]);
      driver.Click(p.OptSsKieu[2]);
      p.CboVatTH.SetListIndex(1);
      driver.Type(p.TxtTienVN[0], "3");
      driver.Type(p.TxtTienVN[1], "1");
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.PictureKind, 3);
    EXPECT_EQ(gProblem.UnitLevel, 2);
    EXPECT_EQ(gProblem.ProblemSize, 2);
    ASSERT_EQ(gProblem.ChoiceList.size(), 2u);
    EXPECT_GE(gProblem.ChoiceList[1], 1000);  // the single object has its price
    const double left = gProblem.ValueList[1] + gProblem.ValueList[2] + gProblem.ValueList[3];
    // The prices are drawn at random, so the sign is worked out from the written lists instead of
    // being a fixed text.
    EXPECT_EQ(s.ExpectedAnswers.at(0), left < gProblem.ChoiceList[1] ? "<" : left > gProblem.ChoiceList[1] ? ">" : "=");
    EXPECT_TRUE(render::WriteFormPng(s, (Pictures() / "frmSoSanhTVN_teacher.png").string()));

    // Amounts in digits, both ends of the first range.
    InDialog(s, [&](Dialog& d) {
      MoneyComparisonPanel& p = d.PanelAs<MoneyComparisonPanel>();
      driver.Click(p.OptSsKieu[3]);
      driver.Type(p.TxtTienVN[0], "999");
      driver.Type(p.TxtTienVN[1], "100");
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_EQ(gProblem.PictureKind, 4);
    EXPECT_EQ(gProblem.ProblemSize, 0);  // no objects chosen in this opening
    EXPECT_EQ(s.ExpectedAnswers.at(0), ">");
    Press(s, kContinue);
  });
}

// The two boxes act as one line for the caret. A digit too many puts it at the end of the right
// box, at 2 after 77; the right arrow puts it at the start, at 0. The left arrow at the start of
// the right box returns to the end of the left one, at 5.
TEST_F(MoneyExchangeDialog, AmountBoxesPassTheCaretOnAtTheirEdges) {
  OpenInMode(5, [&](Dialog& d) {
    MoneyComparisonPanel& p = d.PanelAs<MoneyComparisonPanel>();
    // Filled first, so the moves below have text in the right box to show where the caret lands.
    driver.Type(p.TxtTienVN[1], "77");
    // The letter is dropped as it is typed, which leaves exactly the five digits a box takes.
    driver.Type(p.TxtTienVN[0], "12a345");
    EXPECT_EQ(p.TxtTienVN[0].Text(), "12345");
    EXPECT_EQ(ui::App::Get().ActiveControl(), &p.TxtTienVN[0]);
    driver.TypeHere("6");  // a sixth digit goes on to the right box, at its end
    EXPECT_EQ(ui::App::Get().ActiveControl(), &p.TxtTienVN[1]);
    // The sixth digit is not entered in either box: it only moves the focus.
    EXPECT_EQ(p.TxtTienVN[0].Text(), "12345");
    EXPECT_EQ(p.TxtTienVN[1].Text(), "77");
    EXPECT_EQ(p.TxtTienVN[1].SelStart(), 2);
    p.TxtTienVN[1].SetSelStart(0);
    driver.Key(ui::VK_LEFT);
    EXPECT_EQ(ui::App::Get().ActiveControl(), &p.TxtTienVN[0]);
    EXPECT_EQ(p.TxtTienVN[0].SelStart(), 5);
    driver.Key(ui::VK_RIGHT);
    EXPECT_EQ(ui::App::Get().ActiveControl(), &p.TxtTienVN[1]);
    EXPECT_EQ(p.TxtTienVN[1].SelStart(), 0);
  });
}

TEST_F(MoneyExchangeDialog, ExchangeScreenTakesTheAmountAndItsNotes) {
  OnScreen("frmDoiTienTVN", [&](ExerciseForm& s) {
    const ProblemRecord before = gProblem;
    InDialog(s, [&](Dialog& d) {
      MoneyChangePanel& p = d.PanelAs<MoneyChangePanel>();
      EXPECT_EQ(ui::App::Get().ActiveControl(), &p.TxtSoTienDoi);
      EXPECT_FALSE(p.OptMoneyLevel[1].Enabled());
      // With the letter dropped the box holds 12, which is a number but no multiple of 100.
      driver.Type(p.TxtSoTienDoi, "12a");
      EXPECT_EQ(p.TxtSoTienDoi.Text(), "12");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.LblLoiDoiTVN.Caption(), "Số tiền phải là số tròn trăm.");
      EXPECT_EQ(ui::App::Get().ActiveControl(), &p.TxtSoTienDoi);
      // Three levels at the top range, then back to the first range: one level again.
      driver.Click(p.OptMucTD[2]);
      driver.Click(p.OptMoneyLevel[2]);
      driver.Click(p.OptMucTD[0]);
      // Going back to range 1 disables the level chosen above, so the choice must fall back to the
      // first level; otherwise a disabled level would stay selected.
      EXPECT_FALSE(p.OptMoneyLevel[2].Enabled());
      EXPECT_TRUE(p.OptMoneyLevel[0].Value());
      EXPECT_EQ(p.Levels(), 1);
      driver.Click(p.CmdSinhMoney);
      EXPECT_NE(p.TxtSoTienDoi.Text(), "0");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputTQTimer_6.png").string()));
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.Result, before.Result);
    EXPECT_EQ(gProblem.QuestionKind, before.QuestionKind);
    EXPECT_EQ(gProblem.UnitLevel, before.UnitLevel);
    EXPECT_EQ(gProblem.PictureKind, before.PictureKind);

    InDialog(s, [&](Dialog& d) {
      MoneyChangePanel& p = d.PanelAs<MoneyChangePanel>();
      // The range is chosen before the level: at the first range the second level is disabled.
      driver.Click(p.OptMucTD[1]);
      driver.Click(p.OptMoneyLevel[1]);
      driver.Click(p.OptKieuDoi[1]);
      driver.Type(p.TxtSoTienDoi, "5700");
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.UnitLevel, 2);
    // UnitLevel and QuestionKind are the index of the option plus one; PictureKind below is the
    // index itself, 1 for OptKieuDoi[1].
    EXPECT_EQ(gProblem.QuestionKind, 2);
    EXPECT_EQ(gProblem.Result, 5700);
    EXPECT_EQ(gProblem.PictureKind, 1);
    EXPECT_EQ(s.Find<ui::Label>("lblHoi", 1)->Caption(), "5700 đồng sẽ đổi được thành: ");
    EXPECT_TRUE(render::WriteFormPng(s, (Pictures() / "frmDoiTienTVN_teacher.png").string()));
    Press(s, kContinue);
  });
}

}  // namespace
}  // namespace ard::teacher
