// The year questions played as a pupil: from the activity code, the six kinds drawn many times
// and answered (centuries and leap years against the standard calendar), "Có"/"Không" by the
// yes/no pad and by the keyboard, the keys a number and a yes/no answer take, the February page
// without an earlier day marked, the failing box in a colour of its own, and the problem count
// that leaves out the first question.
#include "tests/exercises/units/units_support.h"

#include <chrono>

#include "exercises/units/frmTQTimeYear.h"
#include "state/DispatchState.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/KeyRows.h"

namespace ard::unitstest {
namespace {

using measuretest::FirstOverlap;
using units::kCyanText;
using units::kEntryText;

// The question, the answer line, the worked answer and the month page: on the board, apart.
std::string Crowded(const frmTQTimeYear& s) {
  return FirstOverlap({&s.lblcauhoi, &s.txtda[0], &s.lblda[0], &s.lblda[1], &s.PicCalender.Pic});
}

void Kind(int kind, int year, int century = 0, int position = 0) {
  gProblem.UnitLevel = static_cast<int16_t>(kind);
  gProblem.TimeQuestionFlag = -1;
  gProblem.ResultMinor = year;
  gProblem.ExtraNumber1 = century;
  gProblem.ExtraNumber2 = position;
}

TEST_F(UnitsTest, YearQuestionsPlayedFromTheActivity) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmTQTimeYear>("T4101", [&](frmTQTimeYear& s) {
    EXPECT_EQ(gScore.ProblemCount, 0) << "the first question of a visit is not counted";
    EXPECT_TRUE(s.txtda[0].HasFocus());
    if (gProblem.UnitLevel == 3)
      PadKey(s, s.Question().expected == "Có" ? "0" : "1");
    else
      Type(s.Question().expected);
    Png(s, "tqtimeyear_T4101");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    ContinueUntilTheQuestion(s, 0);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(UnitsTest, YearQuestionsEveryKindCanBeAnswered) {
  gFrame.LimitProblems = false;
  gActivity.ExerciseMode = 1;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "T4101";
  int seen[7] = {};
  ScreenFixture::Play<frmTQTimeYear>("frmTQTimeYear", [&](frmTQTimeYear& s) {
    for (int round = 0; round < 200; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      Press(s, kContinue);
      const ProblemRecord& p = gProblem;
      const int kind = p.UnitLevel;
      ASSERT_GE(kind, 1);
      ASSERT_LE(kind, 6);
      seen[kind] += 1;
      EXPECT_FALSE(s.lblcauhoi.Caption().empty()) << "kind " << kind << " year " << p.ResultMinor;
      EXPECT_LE(ui::CharCount(s.Question().expected), s.txtda[0].MaxLength());
      EXPECT_EQ(s.PicCalender.Visible(), kind == 3);
      EXPECT_EQ(Crowded(s), "");
      const int32_t y = p.ResultMinor;
      if (kind == 1 || kind == 4) {
        const int32_t c = (y - 1) / 100 + 1;  // 1 to 100 in century 1
        EXPECT_EQ(s.Question().expected, std::to_string(c));
      }
      if (kind == 3) {
        EXPECT_EQ(s.Question().expected, std::chrono::year{y}.is_leap() ? "Có" : "Không");
        // The February page of that year, its last day the 28th or the 29th.
        const unsigned last = static_cast<unsigned>(
            std::chrono::year_month_day_last{std::chrono::year{y} / std::chrono::February / std::chrono::last}.day());
        bool found = false;
        for (const ui::Label& d : s.PicCalender.LblDay) {
          if (d.Visible() && d.Caption() == std::to_string(last)) found = true;
          EXPECT_NE(d.ForeColor(), 0xFF0000u) << "no day is marked";
          EXPECT_NE(d.Caption(), std::to_string(last + 1));
        }
        EXPECT_TRUE(found);
      }
      Press(s, kHint);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
    }
  });
  for (int kind = 1; kind <= 6; ++kind) EXPECT_GT(seen[kind], 0) << kind;
}

// The keys of the answer box by question: a number takes digits up to the box's length, a yes or
// no other characters; each colour case starts from a box in the wrong colour.
struct YearKeys {
  const char* what;
  int kind, year, century, maxLength;
  std::vector<KeyRow> keys;
  std::vector<BoxKeyCase> colours;
};

TEST_F(UnitsTest, YearQuestionsKeysAndPadKeysByQuestion) {
  const std::vector<YearKeys> questions = {
      {"a century: up to three digits",
       1,
       1901,
       20,
       3,
       {
           {"digits go in at the caret", {"12"}, 0, 1, "3", false, {"132"}, 0, 2},
           {"a fourth digit is dropped", {"123"}, 0, 1, "4", false, {"123"}, 0, 1},
           {"a letter or a sign is swallowed", {"1"}, 0, 0, "a+", false, {"1"}, 0, 0},
           {"Enter is swallowed", {"1"}, 0, 1, "\n", false, {"1"}, 0, 1},
           {"Backspace is the box's own editing", {"12"}, 0, 2, "\b", false, {"1"}, 0, 1},
           {"a pad key adds its digit at the end", {"1"}, 0, 0, "2", true, {"12"}, 0, 2},
           {"a pad key into a full box is lost", {"123"}, 0, 0, "4", true, {"123"}, 0, 3},
       },
       {
           {"a digit", "1", 1, false, "2", "12", kEntryText},
           {"a letter", "1", 1, false, "x", "1", kCyanText},
           {"a digit into a full box", "123", 3, false, "4", "123", kCyanText},
           {"a pad key into a full box", "123", 3, true, "4", "123", kEntryText},
       }},
      {"a leap year: up to five characters, no digit and none of the signs + * - /",
       3,
       2024,
       0,
       5,
       {
           {"letters go in at the caret", {"Co"}, 0, 1, "x", false, {"Cxo"}, 0, 2},
           {"digits and the four signs are swallowed", {"C"}, 0, 1, "1+*-/", false, {"C"}, 0, 1},
           {"another sign goes in", {"C"}, 0, 1, ".", false, {"C."}, 0, 2},
           {"a sixth character is dropped", {"Khong"}, 0, 5, "a", false, {"Khong"}, 0, 5},
           {"Enter is swallowed", {"C"}, 0, 1, "\n", false, {"C"}, 0, 1},
           {"pad key 0 writes yes", {"Kh"}, 0, 0, "0", true, {"Có"}, 0, 2},
           {"pad key 1 writes no", {"Có"}, 0, 0, "1", true, {"Không"}, 0, 5},
       },
       {
           {"a letter", "C", 1, false, "o", "Co", kEntryText},
           {"a digit", "C", 1, false, "1", "C", kCyanText},
           {"a letter into a full box", "Khong", 5, false, "a", "Khong", kCyanText},
           {"a pad key", "", 0, true, "0", "Có", kEntryText},
       }},
  };
  Play<frmTQTimeYear>([&](frmTQTimeYear& s) {
    for (const YearKeys& q : questions) {
      SCOPED_TRACE(q.what);
      Give(s, [&q] { Kind(q.kind, q.year, q.century); });
      ASSERT_EQ(s.txtda[0].MaxLength(), q.maxLength);
      ExpectKeyRows(driver, s, {&s.txtda[0]}, q.keys);
      for (const BoxKeyCase& c : q.colours) {
        SCOPED_TRACE(c.what);
        PressBoxKey(s, s.txtda[0], c, kCyanText);
      }
    }
    // After a check every key waits until Reset.
    s.txtda[0].SetText("");
    s.txtda[0].SetFocus();
    Type("Co");
    Press(s, kCheck);
    s.imgWR.SetVisible(false);
    s.swfWR.SetVisible(false);
    s.txtda[0].SetFocus();
    Type("x");
    EXPECT_EQ(s.txtda[0].Text(), "Co");
    Press(s, kReset);
    Type("x");
    EXPECT_EQ(s.txtda[0].Text(), "x");
  });
}

TEST_F(UnitsTest, YearQuestionsYesNoColoursAndWorkedAnswers) {
  gSettings.ShowSolutionFlag = true;
  Play<frmTQTimeYear>([&](frmTQTimeYear& s) {
    gProblem.Date1Day = 12;  // an earlier screen's day
    Give(s, [] { Kind(3, 1900); });
    EXPECT_EQ(openedMode, 3);
    EXPECT_EQ(s.lblcauhoi.Caption(), "Năm 1900 có phải là năm nhuận không?");
    EXPECT_TRUE(s.PicCalender.Visible());
    EXPECT_EQ(s.txtda[0].MaxLength(), 5);
    Type("1");
    EXPECT_EQ(s.txtda[0].Text(), "") << "no digits in a yes/no answer";
    Type("  có ");
    Png(s, "tqtimeyear_leap_typed");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtda[0].ForeColor(), kCyanText);
    EXPECT_NE(kCyanText, kEntryText);
    EXPECT_EQ(s.lblda[1].Caption(), "Năm 1900 không là năm nhuận");
    EXPECT_TRUE(s.lblda[1].Visible());
    EXPECT_EQ(s.lblcauhoi.Left(), 635);
    EXPECT_EQ(Crowded(s), "");
    Png(s, "tqtimeyear_leap_wrong");
    Give(s, [] { Kind(3, 2000); });
    Type("CÓ");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight) << "compared in capitals on both sides";
    Give(s, [] { Kind(3, 1996); });
    PadKey(s, "1");
    EXPECT_EQ(s.txtda[0].Text(), "Không");
    PadKey(s, "0");
    EXPECT_EQ(s.txtda[0].Text(), "Có");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // The n-th year of a century, the year 2000 the 100th of century 20.
    Give(s, [] { Kind(2, 2000, 20, 100); });
    EXPECT_EQ(s.lblcauhoi.Caption(), "Năm thứ 100 của thế kỷ 20 là năm nào?");
    EXPECT_FALSE(s.PicCalender.Visible());
    EXPECT_EQ(s.lblda[0].Caption(), "Năm");
    EXPECT_EQ(s.txtda[0].Left(), s.lblda[0].Left() + s.lblda[0].Width() + 150);
    Pad(s, {"2", "0", "0", "1", "9"});
    EXPECT_EQ(s.txtda[0].Text(), "2001");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.lblda[1].Caption(), " Năm 2000");
    EXPECT_EQ(s.lblcauhoi.Left(), 1835);
    EXPECT_EQ(Crowded(s), "");
    Png(s, "tqtimeyear_nth_wrong");
    // The century of a year, with the hint.
    Give(s, [] { Kind(1, 1901, 20); });
    EXPECT_EQ(s.lblda[0].Caption(), " Thế kỷ:");
    EXPECT_EQ(s.txtda[0].MaxLength(), 3);
    const int score = gScore.Score = 2;
    Press(s, kHint);
    EXPECT_EQ(s.txtda[0].Text(), "20");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score - 1 + 5);
  });
}

}  // namespace
}  // namespace ard::unitstest
