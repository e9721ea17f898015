// The money panels of the calendar and measures dialog: the shopping checks at their limits, the
// draw of prices without carrying, the coin and note lists, and both panels opened from their
// screens.
#include "exercises/measure/frmLamquenTVN.h"
#include "exercises/measure/frmTinhtoanTVN.h"
#include "platform/render/Png.h"
#include "teacher/MoneyPanels.h"
#include "teacher/frmInputCalenders.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// Fills one price box for each text in prices and counts them; the boxes after them keep what a
// new entry holds. Kind 1 asks about the money at hand and 0 asks for the total. An empty list
// gives count 0, so a caller that fills the boxes itself must set the count too.
ShoppingEntry Shopping(int16_t kind, int16_t level, std::vector<std::string> prices, std::string money) {
  ShoppingEntry e;
  e.kind = kind;
  e.level = level;
  e.count = static_cast<int16_t>(prices.size());
  for (size_t i = 0; i < prices.size(); ++i) e.prices[i] = prices[i];
  e.money = std::move(money);
  return e;
}

// The level sets both limits: prices under 1000 and at most 3 of them at level 1, under 10000 and
// 4 at level 2, under 100000 at level 3, where 5 pass. A text with a leading zero, such as 0500,
// counts as not entered. Money equal to the sum is enough: 300 and 400 pass with 700 and fail with
// 500.
TEST(MoneyPanels, ShoppingChecks) {
  const std::string tooLittle = "Giá trị tiền hiện có phải >= tổng các mệnh giá tiền cụ thể!";
  const struct {
    ShoppingEntry e;
    std::string message;
  } rows[] = {
      {Shopping(1, 1, {"300", "400"}, "700"), ""},
      {Shopping(1, 1, {"300", "400"}, "500"), tooLittle},
      {Shopping(1, 1, {"300", "400"}, ""), "Bạn chưa nhập Giá trị tiền hiện có!\""},
      {Shopping(0, 1, {"300", "400"}, "5"), ""},  // a total: the money box is not read
      {Shopping(0, 1, {"999", "1"}, ""), ""},
      {Shopping(0, 1, {"1000", "1"}, ""), "Chỉ được nhập giá dưới 1000!"},
      {Shopping(0, 1, {"1", "2", "3", "4"}, ""), "số lượng tối đa là 3!"},
      {Shopping(0, 2, {"9999", "1", "2", "3"}, ""), ""},
      {Shopping(0, 2, {"10000", "1"}, ""), "Chỉ được nhập giá dưới 10000!"},
      {Shopping(0, 2, {"1", "2", "3", "4", "5"}, ""), "số lượng tối đa là 4!"},
      {Shopping(0, 3, {"99999", "1", "2", "3", "4"}, ""), ""},
      {Shopping(0, 3, {"1", "100000"}, ""), "Chỉ được nhập giá dưới 100000!"},
      {Shopping(0, 3, {"0500", "1"}, ""), "Bạn chưa nhập đủ dữ liệu!"},
      {Shopping(0, 3, {"1", ""}, ""), "Bạn chưa nhập đủ dữ liệu!"},
      {Shopping(0, 3, {"12345678901234567890", "1"}, ""), "Chỉ được nhập giá dưới 100000!"},
      // A later failure replaces the message of an earlier box.
      {Shopping(1, 3, {"12345678901234567890", "1"}, "99999"), tooLittle},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.e.prices[0] + " " + r.e.prices[1] + " / " + r.e.money);
    ProblemRecord rec;
    std::string message;
    EXPECT_EQ(CheckShoppingData(r.e, rec, message), r.message.empty());
    EXPECT_EQ(message, r.message);
  }
  ProblemRecord rec;
  std::string message;
  ASSERT_TRUE(CheckShoppingData(Shopping(1, 2, {"3000", "4500", "120"}, "9000"), rec, message));
  // Places 0 to 4 are the five price boxes, 0 where unused, and place 5 is the money; the prices
  // come to 7620, within the 9000.
  EXPECT_EQ(rec.ChoiceList, (std::vector<double>{3000, 4500, 120, 0, 0, 9000}));
  // The number of prices; ProblemType below is the level and ProblemLevel the kind.
  EXPECT_EQ(rec.QuestionKind, 3);
  EXPECT_EQ(rec.ProblemType, 2);
  EXPECT_EQ(rec.ProblemLevel, 1);
  EXPECT_EQ(rec.ProblemOption, 0);
  // Pictures of money are drawn at OK from the level's values.
  ShoppingEntry pictures = Shopping(0, 2, {"", ""}, "");
  // Both price boxes are empty, yet the entry passes: with pictures the typed prices are not
  // needed.
  pictures.display = 1;
  for (int round = 0; round < 30; ++round) {
    // The record is reused, so 4 entries also show that the list of 6 written above was replaced,
    // not added to.
    ASSERT_TRUE(CheckShoppingData(pictures, rec, message));
    ASSERT_EQ(rec.ChoiceList.size(), 4u);
    for (double v : rec.ChoiceList) EXPECT_TRUE(v == 1000 || v == 2000 || v == 5000 || v == 10000) << v;
    EXPECT_GE(rec.QuestionKind, 2);
    EXPECT_LE(rec.QuestionKind, 4);
  }
}

TEST(MoneyPanels, DrawnPricesNeedNoCarryAndFitTheMoney) {
  // Four prices are one over the limit of level 1, as five are of level 2; the check of typed
  // prices has the same limits.
  EXPECT_EQ(DrawShopping(1, 4).refusal, "Số lượng chọn tối đa là 3!");
  EXPECT_EQ(DrawShopping(2, 5).refusal, "Số lượng chọn tối đa là 4!");
  for (int round = 0; round < 300; ++round)
    for (int16_t level = 1; level <= 3; ++level)
      for (int16_t n = 2; n <= (level == 1 ? 3 : level == 2 ? 4 : 5); ++n) {
        const ShoppingDraw d = DrawShopping(level, n);
        ASSERT_TRUE(d.refusal.empty());
        ASSERT_EQ(d.prices.size(), static_cast<size_t>(n));
        int64_t sum = 0;
        for (int32_t p : d.prices) sum += p;
        // The draw goes back through the check of typed entries as kind 1, which also proves that
        // the money covers the sum.
        ShoppingEntry e = Shopping(1, level, {}, std::to_string(d.money));
        e.count = n;
        for (size_t i = 0; i < d.prices.size(); ++i) e.prices[i] = std::to_string(d.prices[i]);
        ProblemRecord rec;
        std::string message;
        ASSERT_TRUE(CheckShoppingData(e, rec, message)) << level << " " << n << ": " << message;
        if (level != 1) continue;
        EXPECT_GE(d.prices[0], 100);
        // At most 7 hundreds with two prices and 6 with three leave at least 2 or 3 of the 9 a
        // column may hold to the others.
        EXPECT_LE(d.prices[0], n == 2 ? 799 : 699);
        for (int place : {100, 10, 1}) {
          int column = 0;
          // 325 and 461 give the columns 7, 8 and 6. Money of 897 is then enough in every place,
          // with 8, 9 and 7, so the subtraction needs no borrowing.
          for (int32_t p : d.prices) column += p / place % 10;
          EXPECT_LE(column, 9) << place;
          EXPECT_GE(d.money / place % 10, column) << place;
        }
      }
}

// Choosing only notes, only coins or both gives size 2, 3 or 1. With neither, the size and both
// lists stay as they were. The third group has no coins, so both kinds with just that group clear
// the coin flag while the size remains 1.
TEST(MoneyPanels, CoinAndNoteLists) {
  auto kinds = [](bool coins, bool notes, std::array<bool, 4> groups) {
    MoneyKindsEntry e;
    e.coins = coins;
    e.notes = notes;
    e.groups = groups;
    return e;
  };
  // Marks that none of the money lists holds: finding 7 or 8 afterwards shows that the list was
  // not touched.
  const std::vector<double> keptValues{7}, keptChoices{8};
  const struct {
    MoneyKindsEntry e;
    int16_t size, coinsFlag, notesFlag;
    std::vector<double> values, choices;
  } rows[] = {
      {kinds(false, true, {false, true, false, false}), 2, 0, 1, keptValues, {1000, 2000, 5000}},
      {kinds(false, true, {true, false, false, true}), 2, 0, 1, keptValues, {100, 200, 500, 100000, 200000, 500000}},
      {kinds(true, false, {true, false, false, false}), 3, 1, 0, {200, 500, 500}, keptChoices},
      {kinds(true, false, {false, true, false, false}), 3, 1, 0, {1000, 2000, 5000}, keptChoices},
      {kinds(true, true, {true, true, true, false}), 1, 1, 1, {200, 500, 1000, 2000, 5000},
       {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000}},
      {kinds(true, true, {false, false, true, false}), 1, 0, 1, keptValues, {10000, 20000, 50000}},
      {kinds(false, false, {true, true, true, true}), 9, 0, 0, keptValues, keptChoices},
  };
  for (const auto& r : rows) {
    ProblemRecord rec;
    // 9 is none of the sizes a choice of coins or notes gives, so it shows when the size is left
    // alone.
    rec.ProblemSize = 9;
    rec.ValueList = keptValues;
    rec.ChoiceList = keptChoices;
    WriteMoneyKinds(r.e, rec);
    EXPECT_EQ(rec.ProblemSize, r.size);
    // MonthNumber carries the coin flag and YearNumber the note flag in a money problem.
    EXPECT_EQ(rec.MonthNumber, r.coinsFlag);
    EXPECT_EQ(rec.YearNumber, r.notesFlag);
    EXPECT_EQ(rec.ValueList, r.values);
    EXPECT_EQ(rec.ChoiceList, r.choices);
    EXPECT_EQ(rec.ProblemType, 2);
  }
}

using MoneyDialog = DialogOnScreenTest<frmInputCalenders>;

TEST_F(MoneyDialog, ShoppingFromTheShoppingScreen) {
  OnScreen("frmTinhtoanTVN", [&](ExerciseForm& f) {
    auto& s = dynamic_cast<frmTinhtoanTVN&>(f);
    const ProblemRecord before = gProblem;
    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<ShoppingPanel>();
      EXPECT_EQ(ui::App::Get().ActiveControl(), &p.TxtP[0]);
      EXPECT_TRUE(p.OptProbT[1].Value());
      EXPECT_FALSE(p.OptHAnhHien[1].Enabled());
      EXPECT_EQ(p.CmbCate.Text(), "đồ dùng gia đinh");
      EXPECT_TRUE(p.TxtP[1].Visible());
      EXPECT_FALSE(p.TxtP[2].Visible());
      EXPECT_EQ(p.TxtP[0].MaxLength(), 5);
      driver.Click(p.OptPri[0]);
      // Prices under 1000 need 3 digits, so the box itself stops longer ones.
      EXPECT_EQ(p.TxtP[0].MaxLength(), 3);
      // List index 2 is four prices, since the list begins at two; that is one too many for this
      // level.
      p.Cmbsoluong.SetListIndex(2);
      driver.Click(p.Command6);
      EXPECT_EQ(p.Label10.Caption(), "Số lượng chọn tối đa là 3!");
      p.Cmbsoluong.SetListIndex(0);
      // The letter is dropped but the dot is let in, so it is left to the check at OK to judge it.
      driver.Type(p.TxtP[0], "3a0.");
      EXPECT_EQ(p.TxtP[0].Text(), "30.");
      p.TxtP[0].SetText("300");
      // The arrows walk the shown boxes.
      p.TxtP[0].SetFocus();
      p.TxtP[0].SetSelStart(3);
      driver.Key(ui::VK_RIGHT);
      EXPECT_EQ(ui::App::Get().ActiveControl(), &p.TxtP[1]);
      // The second box is the last one shown, so the arrow has nowhere to go.
      driver.Key(ui::VK_RIGHT);
      EXPECT_EQ(ui::App::Get().ActiveControl(), &p.TxtP[1]);
      driver.Type(p.TxtP[1], "400");
      driver.Type(p.TxtMoney, "500");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.Label10.Caption(), "Giá trị tiền hiện có phải >= tổng các mệnh giá tiền cụ thể!");
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ChoiceList, before.ChoiceList);

    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<ShoppingPanel>();
      driver.Click(p.OptPri[0]);
      driver.Type(p.TxtP[0], "300");
      driver.Type(p.TxtP[1], "400");
      driver.Type(p.TxtMoney, "800");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputCalenders_07.png").string()));
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ChoiceList, (std::vector<double>{300, 400, 0, 0, 0, 800}));
    EXPECT_EQ(gProblem.ProblemType, 1);
    EXPECT_EQ(gProblem.PictureKind, 2);
    EXPECT_EQ(s.Expected(), "100");

    // A total shown with pictures of money.
    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<ShoppingPanel>();
      // Asking for a total switches the display to pictures by itself and hides the prices and the
      // money, so OK needs nothing typed.
      driver.Click(p.OptProbT[0]);
      EXPECT_TRUE(p.OptHAnhHien[1].Value());
      EXPECT_FALSE(p.fraPrices.Visible());
      EXPECT_FALSE(p.TxtMoney.Visible());
      driver.Click(d.Command1);
    });
    EXPECT_EQ(gProblem.ProblemOption, 1);
    EXPECT_EQ(gProblem.ProblemLevel, 0);
    EXPECT_EQ(gProblem.ChoiceList.size(), 4u);
  });
}

// Notes and coins both start ticked. Unticking ChkG leaves the coins, with no 100 and no large
// groups; unticking ChkX as well leaves nothing to show; ticking ChkG again brings back the notes.
TEST_F(MoneyDialog, CoinsAndNotesFromTheMoneyScreen) {
  OnScreen("frmLamquenTVN", [&](ExerciseForm& f) {
    auto& s = dynamic_cast<frmLamquenTVN&>(f);
    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<MoneyKindsPanel>();
      EXPECT_TRUE(p.optTypeLQTien[1].Value());
      EXPECT_EQ(p.ChkMoney[0].Caption(), "100 đ,200 đ, 500 đ");
      EXPECT_TRUE(p.ChkMoney[3].Visible());
      driver.Click(p.ChkG);
      EXPECT_EQ(p.ChkMoney[0].Caption(), "200 đ, 500 đ");
      EXPECT_FALSE(p.ChkMoney[2].Visible());
      driver.Click(p.ChkX);
      EXPECT_FALSE(p.ChkMoney[0].Visible());
      driver.Click(p.ChkG);
      EXPECT_TRUE(p.ChkMoney[3].Visible());
      // The first group is ticked by now, so this click clears it; the next click ticks the last
      // group, the one group left in the written list.
      driver.Click(p.ChkMoney[0]);
      driver.Click(p.ChkMoney[3]);
      driver.Click(p.optTypeLQTien[0]);
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputCalenders_08.png").string()));
      driver.Click(d.Command1);
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemType, 1);
    EXPECT_EQ(gProblem.ProblemSize, 2);
    EXPECT_EQ(gProblem.MonthNumber, 0);
    EXPECT_EQ(gProblem.YearNumber, 1);
    EXPECT_EQ(gProblem.ChoiceList, (std::vector<double>{100000, 200000, 500000}));
    EXPECT_EQ(s.OfferedNotes()[0], 100000);

    const ProblemRecord before = gProblem;
    InDialog(s, [&](frmInputCalenders& d) {
      // A change followed by Cancel: the notes written by the opening before must survive.
      driver.Click(d.PanelAs<MoneyKindsPanel>().ChkG);
      driver.Click(d.Command2);
    });
    EXPECT_EQ(gProblem.ChoiceList, before.ChoiceList);
    EXPECT_EQ(gProblem.ProblemSize, before.ProblemSize);
  });
}

}  // namespace
}  // namespace ard::teacher
