// The data-row statistics screen played as a pupil: opened from its activities, a typed answer
// scores at the first check and a wrong one is marked with the answer shown, the sorting kinds
// are answered by dragging the numbers into their slots, the hint fills the answer for its
// point; the pad and the keys stop at the box's length; every question's answer is worked out
// here from the drawn row.
#include <algorithm>
#include <numeric>

#include "exercises/wordproblems/DataRow.h"
#include "exercises/wordproblems/StatisticsScreens.h"
#include "exercises/wordproblems/frmThongkeDL.h"
#include "problems/draw/Random.h"
#include "state/DispatchState.h"
#include "tests/exercises/wordproblems/wordproblems_support.h"

namespace ard::wordtest {
namespace {

using Screen = frmThongkeDL;

class ThongkeTest : public WordTest {
 protected:
  void SetUp() override {
    StartScreens(83, &RegisterStatisticsScreens, {"frmInputData2"});
    gSettings.GiftDisplay = false;
    gActivity.ExerciseMode = 1;
    gFrame.LockButtonsAfterCheck = false;
  }
  // Drags row label `from` onto slot `to`.
  void DragTo(Screen& s, int from, int to) {
    ui::Label& l = s.lbldayso[from];
    ui::Label& slot = s.lbldaysoDA[to];
    driver.MouseDown(l, ui::kLeftButton, 0, 30, 30);
    // The pressed label follows the mouse over the slot and is let go there.
    driver.MouseMove(slot, ui::kLeftButton, 0, 60, 30);
    driver.MouseUp(slot, ui::kLeftButton, 0, 60, 30);
  }
};

// The answer a pupil works out from the row on the screen.
int64_t Worked(const datarow::DataRowQuestion& q, const std::vector<int32_t>& row) {
  const auto numbersIn = [](const std::string& t) { return NumbersIn(t); };
  const auto asked = numbersIn(q.question);
  switch (q.kind) {
    case 1: return row[static_cast<size_t>(asked.at(0) - 1)];
    case 2: return std::find(row.begin(), row.end(), asked.at(0)) - row.begin() + 1;
    case 3: return static_cast<int64_t>(row.size());
    case 4: return std::accumulate(row.begin(), row.end(), int64_t{0});
    case 7: return std::llabs(int64_t{row[static_cast<size_t>(asked.at(0) - 1)]} - row[static_cast<size_t>(asked.at(1) - 1)]);
    default: {
      const int64_t sum = std::accumulate(row.begin(), row.end(), int64_t{0});
      EXPECT_EQ(sum % static_cast<int64_t>(row.size()), 0) << "a drawn row has a whole average";
      return sum / static_cast<int64_t>(row.size());
    }
  }
}

TEST_F(ThongkeTest, TypedQuestionsPlayedFromTheActivity) {
  gScore.PointsPerRight = 5;
  PlayCode<Screen>("C3212", [&](Screen& s) {
    EXPECT_EQ(s.lblCH[0].Caption(), "Cho dãy số liệu sau:");
    EXPECT_TRUE(s.TxtKetQua[0].Visible());
    PadChars(s, s.Question().expected);
    Png(s, "thongke_typed");
    // A right check offers the reward once its points are reached.
    gSettings.GiftDisplay = true;
    gSettings.RewardPoints = 5;
    bool rewarded = false;
    driver.ExpectModal("frmThuong", [&](ui::Form& f) {
      rewarded = true;
      f.Unload();
    });
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(rewarded);
    gSettings.GiftDisplay = false;
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(ThongkeTest, WrongAnswerIsMarkedAndTheHintCosts) {
  gSettings.ShowSolutionFlag = true;
  PlayCode<Screen>("C3221", [&](Screen& s) {
    EXPECT_EQ(s.Question().kind, 7);
    driver.Type(s.TxtKetQua[0], s.Question().expected + "1");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.TxtKetQua[0].ForeColor(), 33023u);
    EXPECT_TRUE(s.lblDapAnTK.Visible());
    EXPECT_EQ(s.lblDapAnTK.Caption(), s.Question().expected);
    Png(s, "thongke_wrong");
    gScore.Score = 4;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 3);
    EXPECT_EQ(s.TxtKetQua[0].Text(), s.Question().expected);
    // After the check the keys are swallowed until Reset brings the pad back.
    Press(s, kReset);
    EXPECT_TRUE(s.TxtKetQua[0].Text().empty());
    driver.Type(s.TxtKetQua[0], "12a3456789");
    EXPECT_EQ(s.TxtKetQua[0].Text(), "12345678");
    s.TxtKetQua[0].SetText("");
    for (int i = 0; i < 10; ++i) PadKey(s, "7");
    EXPECT_EQ(s.TxtKetQua[0].Text(), "77777777") << "the pad stops at the box's length";
  });
}

// The answer box's keys and the pad's: digits up to eight characters, a typed one at the end in
// white, a pad one in light yellow; after a check nothing reaches the box until Reset.
TEST_F(ThongkeTest, AnswerBoxKeysAndPadKeys) {
  constexpr uint32_t kBefore = 12640511, kWhite = 0xFFFFFF, kPadYellow = 0xC0FFFF;
  const struct {
    BoxKeyCase key;
    int caretAfter;
  } cases[] = {
      {{"a digit goes in at the end, white", "12", 0, false, "5", "125", kWhite}, 3},
      {{"two digits at the end", "1", 1, false, "23", "123", kWhite}, 3},
      {{"a letter is swallowed", "12", 0, false, "a", "12", kBefore}, 0},
      {{"a sign is swallowed", "12", 2, false, "+", "12", kBefore}, 2},
      {{"backspace takes the digit before the caret", "123", 2, false, "\b", "13", kBefore}, 1},
      {{"a ninth digit is lost", "12345678", 8, false, "9", "12345678", kBefore}, 8},
      {{"a pad digit is added at the end in its own colour", "12", 0, true, "5", "125", kPadYellow}, 3},
      {{"the pad stops at eight digits but colours the box", "12345678", 0, true, "9", "12345678", kPadYellow}, 8},
  };
  PlayCode<Screen>("C3213", [&](Screen& s) {
    ui::TextBox& box = s.TxtKetQua[0];
    ASSERT_TRUE(box.Visible());
    for (const auto& c : cases) {
      SCOPED_TRACE(c.key.what);
      PressBoxKey(s, box, c.key, kBefore);
      EXPECT_EQ(box.SelStart(), c.caretAfter);
      EXPECT_TRUE(box.HasFocus());
    }
    box.SetText(s.Question().expected + "1");
    Press(s, kCheck);
    ASSERT_FALSE(s.swfdayso.Visible());
    box.SetFocus();
    driver.TypeHere("5\b");
    EXPECT_EQ(box.Text(), s.Question().expected + "1") << "after a check no key reaches the box";
    Press(s, kReset);
    driver.Type(box, "5");
    EXPECT_EQ(box.Text(), "5");
  });
}

TEST_F(ThongkeTest, SortingByDraggingIntoTheSlots) {
  gScore.PointsPerRight = 5;
  PlayCode<Screen>("C3219", [&](Screen& s) {
    ASSERT_EQ(s.Question().kind, 5);
    EXPECT_FALSE(s.TxtKetQua[0].Visible());
    const auto& sorted = s.Question().sorted;
    const auto& row = s.Question().numbers;
    ASSERT_EQ(s.SlotCount(), static_cast<int>(row.size()));
    // The largest number first into slot 0: a drop replaces what a slot holds.
    const int largest = static_cast<int>(std::max_element(row.begin(), row.end()) - row.begin());
    DragTo(s, largest, 0);
    EXPECT_EQ(s.lbldaysoDA[0].Caption(), std::to_string(row[static_cast<size_t>(largest)]));
    for (int i = 0; i < s.SlotCount(); ++i) {
      const int from = static_cast<int>(std::find(row.begin(), row.end(), sorted[static_cast<size_t>(i)]) - row.begin());
      DragTo(s, from, i);
      EXPECT_EQ(s.lbldaysoDA[i].Caption(), std::to_string(sorted[static_cast<size_t>(i)]));
    }
    Png(s, "thongke_sorted");
    driver.DblClick(s.lbldaysoDA[1]);
    EXPECT_TRUE(s.lbldaysoDA[1].Caption().empty()) << "a double click empties a slot";
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.lbldaysoDA[1].ForeColor(), 33023u);
    EXPECT_NE(s.lbldaysoDA[0].ForeColor(), 33023u) << "only the wrong slot is marked";
    Press(s, kHint);
    for (int i = 0; i < s.SlotCount(); ++i) EXPECT_EQ(s.lbldaysoDA[i].Caption(), std::to_string(sorted[static_cast<size_t>(i)]));
  });
}

TEST_F(ThongkeTest, TeachersRowWithDuplicatesHasOneAnswer) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "C3214";
  ScreenFixture::Play<Screen>(Screen::kWindowName, [&](Screen& s) {
    struct Case {
      int16_t kind;
      std::vector<double> list;  // as the dialog leaves it
      std::string expected;
    };
    const Case cases[] = {
        {8, {0, 10, 20, 33}, "21"}, {8, {0, 10, 21}, "16"}, {8, {0, 10, 23}, "16"},
        {3, {5, 6, 7, 8, 0}, "4"},
    };
    for (const Case& c : cases) {
      Give(s, [&] {
        gProblem.ProblemSize = c.kind;
        gProblem.UnitLevel = c.kind <= 4 ? 1 : 2;
        gProblem.Operation = static_cast<int16_t>(c.kind == 8 ? c.list.size() - 1 : c.list.size() - 1);
        gProblem.ValueList = c.list;
        gTeacherData.DirectEntry = true;
      });
      EXPECT_EQ(openedMode, 12);
      EXPECT_EQ(s.Question().expected, c.expected) << s.Question().question;
    }
    // 5 stands twice: asked about, the row has only one position for the number.
    for (int round = 0; round < 20; ++round) {
      Give(s, [&] {
        gProblem.ProblemSize = 2;
        gProblem.UnitLevel = 1;
        gProblem.Operation = 3;
        gProblem.ValueList = {5, 9, 5, 0};
        gTeacherData.DirectEntry = true;
      });
      EXPECT_EQ(s.Question().question, "Số 9 là số thứ mấy trong dãy?");
      EXPECT_EQ(s.Question().expected, "2");
    }
  });
}

// Every kind over many rows: the row's start, a box long enough for its answer, and the answer
// the screen expects equal to the one worked out from the row; the last number is asked too.
TEST_F(ThongkeTest, EveryKindOverManyRows) {
  gSettings.ProblemsBeforeAsk = 1000;
  for (const char* code : {"C3213", "C3214", "C3215", "C3216", "C3219", "C3220", "C3221", "C3222"}) {
    SCOPED_TRACE(code);
    bool lastAsked = false;
    PlayCode<Screen>(code, [&](Screen& s) {
      for (int round = 0; round < 40; ++round) {
        const auto& q = s.Question();
        const auto& row = q.numbers;
        ASSERT_GE(row.size(), 2u);
        ASSERT_LE(row.size(), 7u);
        EXPECT_EQ(s.lbldayso[0].Left(), row.size() <= 5 ? 1500 : 720);
        const ui::Label& last = s.lbldayso[static_cast<int>(row.size()) - 1];
        EXPECT_LE(last.Left() + last.Width(), s.picTable.Width());
        if (datarow::IsSorting(q.kind)) {
          std::vector<int32_t> sorted = row;
          std::sort(sorted.begin(), sorted.end());
          if (q.kind == 6) std::reverse(sorted.begin(), sorted.end());
          EXPECT_EQ(q.sorted, sorted);
        } else {
          EXPECT_EQ(q.expected, std::to_string(Worked(q, row))) << q.question;
          const auto asked = NumbersIn(q.question);
          if (q.kind == 1 && asked.at(0) == static_cast<int64_t>(row.size())) lastAsked = true;
          const ui::TextBox& box = s.TxtKetQua[0];
          EXPECT_GE(box.Width(), ui::TextWidthTwips(box.Font(), q.expected) + 60);
          EXPECT_LE(box.Left() + box.Width(), s.picTable.Width());
        }
        Press(s, kContinue);
      }
    });
    if (std::string(code) == "C3213") {
      EXPECT_TRUE(lastAsked) << "the last number of a row is asked too";
    }
  }
}

}  // namespace
}  // namespace ard::wordtest
