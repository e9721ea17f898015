// Changing money: the note sets and largest-first counts, the judge of any change and of the
// fewest notes, the screen played from its action code, the two columns of nine notes with the
// arrow moves, the sixth digit handing over, and every sub-code drawn many times giving a
// problem the hints can answer.
#include "tests/exercises/measure/measure_support.h"

#include "exercises/measure/MeasureLook.h"
#include "exercises/measure/MoneyChange.h"
#include "exercises/measure/frmDoiTienTVN.h"
#include "platform/ui/Keys.h"
#include "state/DispatchState.h"

namespace ard::measuretest {
namespace {

using money::ChangeVerdict;

TEST(MoneyChange, NoteSetsCountsAndJudgement) {
  EXPECT_EQ(money::NoteValues(1, 1), (std::vector<int32_t>{100, 200, 500}));
  EXPECT_EQ(money::NoteValues(3, 2), (std::vector<int32_t>{1000, 2000, 5000, 10000, 20000, 50000}));
  EXPECT_EQ(money::NoteValues(3, 3).size(), 9u);
  EXPECT_TRUE(money::NoteValues(1, 2).empty());
  const std::vector<int32_t> small{100, 200, 500};
  EXPECT_EQ(money::GreedyCounts(small, 1000), (std::vector<int32_t>{0, 0, 2}));
  EXPECT_EQ(money::GreedyCounts(money::NoteValues(3, 3), 87900),
            (std::vector<int32_t>{0, 2, 1, 0, 1, 1, 1, 1, 1}));
  struct Case {
    std::vector<std::string> typed;  // ascending: the 100, 200 and 500 boxes
    bool fewest;
    ChangeVerdict verdict;
  };
  const Case cases[] = {
      {{"", "", "2"}, false, ChangeVerdict::Right},   {{"", "5", ""}, false, ChangeVerdict::Right},
      {{"10", "", ""}, false, ChangeVerdict::Right},  {{"1", "2", "1"}, false, ChangeVerdict::Right},
      {{"1", "", "1"}, false, ChangeVerdict::Wrong},  {{"", "", "02"}, false, ChangeVerdict::Invalid},
      {{"", "", "2"}, true, ChangeVerdict::Right},    {{"0", "0", "2"}, true, ChangeVerdict::Right},
      {{"1", "2", "1"}, true, ChangeVerdict::Wrong},
  };
  for (const Case& c : cases) EXPECT_EQ(money::JudgeChange(small, 1000, c.typed, c.fewest).verdict, c.verdict);
  const auto j = money::JudgeChange(small, 1000, {"", "", "1"}, true);
  EXPECT_EQ(j.marked, (std::vector<bool>{false, false, true}));
}

TEST_F(MeasureTest, ChangePlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmDoiTienTVN>("TVN2204", [&](frmDoiTienTVN& s) {
    EXPECT_EQ(s.RowNotes(), (std::vector<int32_t>{500, 200, 100}));
    EXPECT_FALSE(s.txtda[4].Visible());
    EXPECT_EQ(s.LblAnser[1].Caption(), "tờ tiền 500đ");
    // Any change: all in notes of 100.
    driver.Key(ui::VK_DOWN);
    driver.Key(ui::VK_DOWN);
    EXPECT_TRUE(s.txtda[3].HasFocus());
    Type(std::to_string(gProblem.Result / 100));
    EXPECT_EQ(s.txtda[3].ForeColor(), 12648447u);
    Png(s, "doitien_TVN2204");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(MeasureTest, ChangeFewestNotesNineNotesAndItsKeys) {
  gSettings.ShowSolutionFlag = true;
  Play<frmDoiTienTVN>("TVN2204", [&](frmDoiTienTVN& s) {
    Give(s, [] {
      gProblem.UnitLevel = 1;
      gProblem.QuestionKind = 1;
      gProblem.Result = 1000;
      gProblem.PictureKind = 1;
    });
    EXPECT_EQ(openedMode, 6);
    EXPECT_NE(s.lblHoi[0].Caption().find("ít nhất?"), std::string::npos);
    Type("1");  // 1 x 500 and 5 x 100 total 1000 but are not the fewest
    driver.Key(ui::VK_DOWN);
    driver.Key(ui::VK_DOWN);
    PadKey(s, "5");
    EXPECT_EQ(s.txtda[3].ForeColor(), 16777215u);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtda[1].ForeColor(), 8438015u);
    EXPECT_EQ(s.txtda[2].ForeColor(), measure::kNormalText);
    EXPECT_TRUE(s.lblDA[1].Visible());
    EXPECT_EQ(s.lblDA[1].Caption(), "2");
    EXPECT_EQ(s.lblDA[3].Caption(), "0");
    Png(s, "doitien_fewest");
    Press(s, kReset);
    s.ShowHint();
    EXPECT_EQ(s.txtda[1].Text(), "2");
    EXPECT_TRUE(s.txtda[2].HasFocus());
    s.CheckAnswer();  // the empty boxes count as none
    EXPECT_TRUE(gScore.LastCheckRight);

    // Nine notes: the five largest in the first column, arrows across; a sixth digit moves on.
    Give(s, [] {
      gProblem.UnitLevel = 3;
      gProblem.QuestionKind = 3;
      gProblem.Result = 87900;
    });
    EXPECT_TRUE(s.txtda[9].Visible());
    EXPECT_EQ(s.txtda[6].Top(), s.txtda[1].Top());
    EXPECT_GT(s.txtda[6].Left(), s.LblAnser[1].Left() + s.LblAnser[1].Width());
    EXPECT_EQ(FirstOverlap({&s.lblHoi[0], &s.lblHoi[1], &s.txtda[1], &s.txtda[5], &s.txtda[6], &s.txtda[9],
                            &s.LblAnser[1], &s.LblAnser[5], &s.LblAnser[6], &s.LblAnser[9], &s.lblDA[6],
                            &s.lblDA[9]}),
              "");
    Type("123456");
    EXPECT_EQ(s.txtda[1].Text(), "12345");
    EXPECT_TRUE(s.txtda[2].HasFocus());
    driver.Key(ui::VK_RIGHT);
    EXPECT_TRUE(s.txtda[7].HasFocus());
    driver.Key(ui::VK_LEFT);
    EXPECT_TRUE(s.txtda[2].HasFocus());
    for (int i = 0; i < 3; ++i) driver.Key(ui::VK_DOWN);
    EXPECT_TRUE(s.txtda[5].HasFocus());
    driver.Key(ui::VK_RIGHT);
    EXPECT_TRUE(s.txtda[5].HasFocus()) << "row 5 has no neighbour in the second column";
    Press(s, kReset);
    for (int r = 1; r <= 9; ++r) s.ShowHint();
    Png(s, "doitien_nine");
    s.CheckAnswer();
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

// The count boxes' keys and the pad's, on three rows: up to five digits at the caret in light
// yellow; a digit into a full box is dropped and the input goes on to the next shown row (caret at
// the end); a pad digit goes at the end in white and hands on once it fills the box, a full box
// losing it; after a check no key reaches a box until Reset.
TEST_F(MeasureTest, ChangeBoxKeysAndPadKeys) {
  constexpr uint32_t kBefore = 0x123456, kTypedYellow = 12648447, kPadWhite = 16777215;
  const struct {
    int row;
    BoxKeyCase key;
    int rowAfter;
    const char* nextText;  // what the row after holds (its caret at the end when the input went there)
  } cases[] = {
      {1, {"a digit goes in at the caret", "12", 0, false, "5", "512", kTypedYellow}, 1, "7"},
      {1, {"a letter is swallowed", "12", 0, false, "a", "12", kBefore}, 1, "7"},
      {1, {"backspace takes the digit before the caret", "123", 2, false, "\b", "13", kBefore}, 1, "7"},
      {1, {"a sixth digit goes on to the next row", "12345", 2, false, "6", "12345", kBefore}, 2, "7"},
      {3, {"the last row keeps a sixth digit out and the input", "12345", 2, false, "6", "12345", kBefore}, 3, ""},
      {1, {"a pad digit goes at the end in white", "12", 0, true, "5", "125", kPadWhite}, 1, "7"},
      {1, {"a pad digit that fills the box goes on", "1234", 0, true, "5", "12345", kPadWhite}, 2, "7"},
      {1, {"a full box loses the pad digit", "12345", 0, true, "6", "12345", kBefore}, 1, "7"},
      {3, {"the last row filled by the pad keeps the input", "1234", 0, true, "5", "12345", kPadWhite}, 3, ""},
  };
  Play<frmDoiTienTVN>("TVN2204", [&](frmDoiTienTVN& s) {
    Give(s, [] {
      gProblem.UnitLevel = 1;
      gProblem.QuestionKind = 1;
      gProblem.Result = 1000;
    });
    ASSERT_TRUE(s.txtda[3].Visible());
    ASSERT_FALSE(s.txtda[4].Visible());
    for (const auto& c : cases) {
      SCOPED_TRACE(c.key.what);
      for (int r = 1; r <= 3; ++r) s.txtda[r].SetText(r == c.row + 1 ? "7" : "");
      PressBoxKey(s, s.txtda[c.row], c.key, kBefore);
      EXPECT_EQ(s.CurrentBox, c.rowAfter - 1);
      EXPECT_TRUE(s.txtda[c.rowAfter].HasFocus());
      if (c.rowAfter != c.row) {
        EXPECT_EQ(s.txtda[c.rowAfter].SelStart(), ui::CharCount(c.nextText));
      }
      if (c.row < 3) {
        EXPECT_EQ(s.txtda[c.row + 1].Text(), c.nextText);
      }
    }
    for (int r = 1; r <= 3; ++r) s.txtda[r].SetText("");
    s.txtda[1].SetFocus();
    Type("1");
    Press(s, kCheck);
    ASSERT_FALSE(s.swfdayso.Visible());
    s.txtda[2].SetFocus();
    Type("5\b");
    EXPECT_EQ(s.txtda[1].Text(), "1");
    EXPECT_EQ(s.txtda[2].Text(), "") << "after a check no key reaches a box";
    Press(s, kReset);
    Type("5");
    EXPECT_EQ(s.txtda[1].Text(), "5");
  });
}

TEST_F(MeasureTest, ChangeEverySubCodeCanBeAnswered) {
  gFrame.LimitProblems = false;
  Play<frmDoiTienTVN>("TVN2204", [&](frmDoiTienTVN& s) {
    for (const char* code : {"TVN2204", "TVN3204", "TVN3205", "TVN3213", "TVN3214", "TVNS5206"}) {
      gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        ASSERT_FALSE(s.RowNotes().empty());
        EXPECT_GT(gProblem.Result, 0);
        for (int r = 1; r <= static_cast<int>(s.RowNotes().size()); ++r) EXPECT_LE(s.txtda[r].Tag().size(), 5u);
        EXPECT_EQ(FirstOverlap({&s.lblHoi[0], &s.lblHoi[1], &s.txtda[1], &s.txtda[3], &s.txtda[4], &s.txtda[6],
                                &s.LblAnser[1], &s.LblAnser[3], &s.LblAnser[4], &s.LblAnser[6]}),
                  "");
        for (size_t r = 0; r < s.RowNotes().size(); ++r) Press(s, kHint);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
      }
      Png(s, std::string("doitien_") + code);
    }
  });
}

}  // namespace
}  // namespace ard::measuretest
