// The multiplication and division table drills: the rows a table selector gives, and both screens
// played as a pupil plays them (keyboard and pad, check, hint, reset, continue, teacher data).
#include <algorithm>
#include <set>
#include <string>

#include "exercises/arithmetic/TableDrill.h"
#include "exercises/arithmetic/frmBangChia.h"
#include "exercises/arithmetic/frmBangNhan.h"
#include "platform/ui/Keys.h"
#include "tests/exercises/arithmetic/number_fact_support.h"

namespace ard::numberfacttest {
namespace {

using arith::TableOperation;

TEST(TableDrillRows, TablesAndMixedDrillsOverManyDraws) {
  const struct {
    int selector;
    int low, high;  // the table numbers the rows may use
  } cases[] = {{7, 7, 7}, {2, 2, 2}, {10, 10, 10}, {-1, 1, 5}, {0, 6, 10}, {1, 1, 10}};
  for (const auto& c : cases) {
    std::set<int> tablesSeen;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      SeedRandom(seed);
      for (TableOperation op : {TableOperation::Multiply, TableOperation::Divide}) {
        const arith::TableDrill rows = arith::MakeTableDrill(c.selector, op);
        std::set<int> seconds;
        for (const arith::TableRow& r : rows) {
          const int m = op == TableOperation::Multiply ? r.first : r.second;
          const int n = op == TableOperation::Multiply ? r.second : r.answer;
          EXPECT_GE(m, c.low) << c.selector;
          EXPECT_LE(m, c.high) << c.selector;
          EXPECT_GE(n, 1);
          EXPECT_LE(n, 10);
          seconds.insert(n);
          tablesSeen.insert(m);
          if (op == TableOperation::Multiply)
            EXPECT_EQ(r.answer, m * n);
          else
            EXPECT_EQ(r.first, m * n);  // (m x n) : m = n
        }
        EXPECT_EQ(seconds.size(), 5u) << "the five second numbers differ";
      }
    }
    EXPECT_EQ(static_cast<int>(tablesSeen.size()), c.high - c.low + 1) << c.selector;
  }
}

TEST(TableDrillRows, MixedRowsMayRepeatATable) {
  bool repeated = false;
  for (uint32_t seed = 1; seed <= 100 && !repeated; ++seed) {
    SeedRandom(seed);
    const arith::TableDrill rows = arith::MakeTableDrill(-1, TableOperation::Multiply);
    std::set<int> tables;
    for (const arith::TableRow& r : rows) tables.insert(r.first);
    repeated = tables.size() < 5;
  }
  EXPECT_TRUE(repeated);
}

class TableDrillScreenTest : public ScreenTest {
 protected:
  static std::string Expected(const TableDrillScreen& s, int row) { return s.lblKQ[row].Caption(); }
  static int FocusedRow(const TableDrillScreen& s) {
    for (const ui::TextBox& b : s.txtKQ)
      if (b.HasFocus()) return b.Index();
    return -1;
  }
  void GiveTable(TableDrillScreen& s, int table) {
    Give(s, [table] { gProblem.ProblemOption = static_cast<int16_t>(table); });
  }
};

TEST_F(TableDrillScreenTest, MultiplicationPlayedRightWrongHintAndContinue) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "22013";  // the table of 3
  Play<frmBangNhan>("frmBangNhan", [&](frmBangNhan& s) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(s.lblSH1[i].Caption(), "3");
      EXPECT_EQ(s.lblNhan[i].Caption(), "x");
      EXPECT_EQ(s.lblDauBang[i].Caption(), "=");
      EXPECT_EQ(Expected(s, i), std::to_string(3 * std::stoi(s.lblSH2[i].Caption())));
      EXPECT_FALSE(s.lblKQ[i].Visible());
    }
    EXPECT_TRUE(s.txtKQ[0].HasFocus());
    EXPECT_TRUE(s.imgAnimal.Picture());
    Png(s, "bangnhan_problem");

    // The teacher's table 7; every row typed right from the keyboard, the input moving on by itself.
    GiveTable(s, 7);
    EXPECT_EQ(openedCode, "04");
    std::set<std::string> seconds;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(s.lblSH1[i].Caption(), "7");
      seconds.insert(s.lblSH2[i].Caption());
    }
    EXPECT_EQ(seconds.size(), 5u);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(FocusedRow(s), i);
      driver.TypeHere("a" + Expected(s, i));  // a letter is swallowed
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.txtKQ[i].Text(), Expected(s, i));
    EXPECT_EQ(FocusedRow(s), 4);
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(s.lblMark.Caption(), "5");
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_FALSE(s.swfdayso.Visible());
    EXPECT_FALSE(s.btnFlash[kCheck].Visible()) << "Check rests until the next problem";
    driver.TypeHere("5");  // keys are swallowed while the feedback shows
    EXPECT_EQ(s.txtKQ[4].Text(), Expected(s, 4));
    Png(s, "bangnhan_right");

    // Continue: the next drill of the sub-code's table, empty rows, the input on row 0.
    Press(s, kContinue);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_TRUE(s.btnFlash[kCheck].Visible());
    EXPECT_EQ(s.lblSH1[0].Caption(), "3");
    EXPECT_TRUE(s.txtKQ[0].HasFocus());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.txtKQ[i].Text(), "");

    // Checking empty rows does nothing but refocus.
    s.txtKQ[2].SetFocus();
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_FALSE(s.imgWR.Visible());

    // A hint fills the current row and moves on; it costs a point.
    driver.Click(s.txtKQ[3]);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 4);
    EXPECT_EQ(s.txtKQ[3].Text(), Expected(s, 3));
    EXPECT_EQ(FocusedRow(s), 4);
    EXPECT_EQ(s.txtKQ[4].SelStart(), 0);
    Press(s, kHint);  // on the last row the hint keeps the input there
    EXPECT_EQ(s.txtKQ[4].Text(), Expected(s, 4));
    EXPECT_EQ(FocusedRow(s), 4);
    EXPECT_EQ(s.txtKQ[4].SelStart(), static_cast<int>(Expected(s, 4).size()));
    EXPECT_EQ(gScore.Score, 3);

    // Row 0 right, row 1 with a leading zero: the check is wrong, the solution shows.
    driver.Click(s.txtKQ[0]);
    driver.TypeHere(Expected(s, 0));
    EXPECT_EQ(FocusedRow(s), 1);
    s.txtKQ[1].SetText("0" + Expected(s, 1));
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 3);
    EXPECT_EQ(gScore.RightInRow, 0);
    EXPECT_EQ(s.txtKQ[0].ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(s.txtKQ[1].ForeColor(), kWrongColour);
    EXPECT_EQ(s.txtKQ[2].ForeColor(), kWrongColour) << "an empty row is wrong";
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.lblKQ[i].Visible());
    EXPECT_TRUE(s.imgWR.Visible());
    Png(s, "bangnhan_wrong");

    // Reset empties the rows and gives the pad back; the check already made stays made.
    Press(s, kReset);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(s.txtKQ[i].Text(), "");
      EXPECT_FALSE(s.lblKQ[i].Visible());
    }
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_TRUE(s.txtKQ[0].HasFocus());
    EXPECT_EQ(gScore.CheckCount, 1);
  });
}

TEST_F(TableDrillScreenTest, PadFillsARowAndSkipsAFullOne) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "22014";
  Play<frmBangNhan>("frmBangNhan", [&](frmBangNhan& s) {
    GiveTable(s, 7);
    // Row 2 is made current by a click; find a two-digit answer there by giving it the table 7
    // rows until row 2 has one (7 x n has two digits for n >= 2).
    while (Expected(s, 2).size() != 2) GiveTable(s, 7);
    driver.Click(s.txtKQ[2]);
    const std::string answer = Expected(s, 2);
    PadKey(s, answer.substr(0, 1));
    EXPECT_EQ(s.txtKQ[2].Text(), answer.substr(0, 1));
    PadKey(s, answer.substr(1, 1));
    EXPECT_EQ(s.txtKQ[2].Text(), answer);
    EXPECT_EQ(FocusedRow(s), 2) << "the pad fills the row and stays";
    PadKey(s, "9");  // the row is full: the key is dropped and the input moves on
    EXPECT_EQ(s.txtKQ[2].Text(), answer);
    EXPECT_EQ(s.txtKQ[3].Text(), "");
    EXPECT_EQ(FocusedRow(s), 3);
    EXPECT_EQ(s.txtKQ[3].SelStart(), 0);

    // Typing on row 2 with the expected "42"-like answer: two digits move the input to row 3.
    s.txtKQ[2].SetText("");
    driver.Click(s.txtKQ[2]);
    driver.TypeHere(answer);
    EXPECT_EQ(FocusedRow(s), 3);
    EXPECT_EQ(s.txtKQ[3].SelStart(), 0);

    // The arrows move between rows.
    driver.Key(ui::VK_UP);
    EXPECT_EQ(FocusedRow(s), 2);
    driver.Key(ui::VK_DOWN);
    driver.Key(ui::VK_DOWN);
    EXPECT_EQ(FocusedRow(s), 4);
    driver.Key(ui::VK_DOWN);
    EXPECT_EQ(FocusedRow(s), 4);
  });
}

TEST_F(TableDrillScreenTest, DivisionTableAndItsTeacherCode) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "3113";  // mixed tables 6 to 10
  Play<frmBangChia>("frmBangChia", [&](frmBangChia& s) {
    for (int i = 0; i < 5; ++i) {
      const int divisor = std::stoi(s.lblSH2[i].Caption());
      EXPECT_GE(divisor, 6);
      EXPECT_LE(divisor, 10);
      EXPECT_EQ(s.lblNhan[i].Caption(), ":");
      EXPECT_EQ(std::stoi(s.lblSH1[i].Caption()), divisor * std::stoi(Expected(s, i)));
    }
    GiveTable(s, 7);
    EXPECT_EQ(openedCode, "03");
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(s.lblSH2[i].Caption(), "7");
      EXPECT_EQ(std::stoi(s.lblSH1[i].Caption()), 7 * std::stoi(Expected(s, i)));
    }
    Png(s, "bangchia_problem");
    for (int i = 0; i < 5; ++i) driver.TypeHere(Expected(s, i));
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    // Continue without the teacher: the sub-code's mixed drill again, and a further Continue
    // with an answer typed scores it silently.
    Press(s, kContinue);
    driver.TypeHere(Expected(s, 0));
    Press(s, kContinue);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_EQ(gScore.RightInRow, 0) << "four empty rows: the silent score was wrong";
  });
}

}  // namespace
}  // namespace ard::numberfacttest
