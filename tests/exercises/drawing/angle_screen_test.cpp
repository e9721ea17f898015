// The angle screen played as a pupil: from its action codes, with the answer buttons, typed
// names and kinds, the hint, the check and the set squares.
#include "tests/exercises/drawing/drawing_support.h"

#include <set>

#include "exercises/drawing/frmNhanBietGoc.h"
#include "platform/ui/Keys.h"
#include "shell/frame/ScreenLook.h"
#include "problems/NewProblem.h"
#include "state/DispatchState.h"
#include "tests/support/KeyRows.h"

namespace ard {
namespace {

using namespace drawingtest;
using drawing::IsRightAngle;

const uint32_t kWrongText = ReadableOn(255, 0xFFFFFF);  // red as it reads on the white board

// The buttons write "Vuông" where the solution says "vuông".
bool Same(const std::string& a, const std::string& b) {
  return drawing::FoldedAngleAnswer(a) == drawing::FoldedAngleAnswer(b);
}

class AngleScreenTest : public DrawingScreenTest {
 protected:
  void SetUp() override { Start(5); }
  // The teacher's choice: question kind and number of angles.
  void Ask(frmNhanBietGoc& s, int kind, int count) {
    Give(s, [=] {
      gProblem.QuestionKind = static_cast<int16_t>(kind);
      gProblem.ProblemOption = static_cast<int16_t>(count);
    });
    ASSERT_EQ(s.AskedKind(), kind);
    ASSERT_EQ(s.AngleCount(), count);
  }
  // Picks every slot's answer with the answer buttons, as the pupil does.
  void AnswerWithButtons(frmNhanBietGoc& s) {
    driver.Click(s.txtDA[0]);
    for (int i = 0; i < s.AngleCount(); ++i)
      for (int b = 0; b < 4; ++b)
        if (s.CmdGoc[b].Visible() && Same(s.CmdGoc[b].Caption(), s.lblda[i].Caption())) {
          driver.Click(s.CmdGoc[b]);
          break;
        }
  }
};

TEST_F(AngleScreenTest, KindQuestionPlayedFromTheActivity) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmNhanBietGoc>("G4102", [&](frmNhanBietGoc& s) {
    for (int problem = 0; problem < 3; ++problem) {
      ASSERT_EQ(s.AskedKind(), 3);
      AnswerWithButtons(s);
      for (int i = 0; i < s.AngleCount(); ++i) EXPECT_TRUE(Same(s.txtDA[i].Text(), s.lblda[i].Caption()));
      const int before = gScore.Score;
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);
      EXPECT_TRUE(s.imgWR.Visible());
      // After the check the set squares stand beside the angles.
      EXPECT_EQ(s.ImgEke[0].Left(), 7200);
      EXPECT_EQ(s.ImgEke[1].Left(), 5520);
      EXPECT_TRUE(s.imgButton[1].Visible()) << "Check is locked until the next problem";
      Press(s, kContinue);
    }
    // A typed kind counts in any letter case and with blanks around it ...
    for (int i = 0; i < s.AngleCount(); ++i) {
      std::string typed = " " + s.lblda[i].Caption() + " ";
      if (typed == " vuông ") typed = "VUÔNG";
      driver.Type(s.txtDA[i], typed);
    }
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Press(s, kContinue);
    // ... a wrong one is red (the shade of red that reads on the white board) and shows the
    // solution, and the answer buttons go.
    driver.Type(s.txtDA[0], "x");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtDA[0].ForeColor(), kWrongText);
    EXPECT_EQ(s.lblda[0].ForeColor(), kWrongText);
    EXPECT_TRUE(s.lblda[0].Visible());
    for (int b = 0; b < 4; ++b) EXPECT_FALSE(s.CmdGoc[b].Visible());
    // The question comes after the set number of problems; No hands the activity back.
    ContinueUntilTheQuestion(s);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(AngleScreenTest, RightAngleQuestionMarksEmptyBoxesAndCostsTheHint) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmNhanBietGoc>("G3101", [&](frmNhanBietGoc& s) {
    Ask(s, 1, 2);
    const auto& choice = gProblem.ChoiceList;
    EXPECT_EQ(s.LblYc[1].Caption(), s.SlotName(1).name + " có là góc vuông hay không?");
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(s.lblda[i].Caption(), IsRightAngle(gProblem.ProblemType, int(choice[i])) ? "Có" : "Không");
    // Digits are not taken; Enter goes on to the next box.
    driver.Type(s.txtDA[0], "7");
    EXPECT_EQ(s.txtDA[0].Text(), "");
    driver.Type(s.txtDA[0], s.lblda[0].Caption());
    driver.Key(ui::VK_RETURN);
    EXPECT_EQ(s.CurrentBox, 1);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.CheckCount, 1);
    EXPECT_EQ(s.txtDA[1].ForeColor(), kWrongText);
    EXPECT_NE(s.txtDA[0].ForeColor(), kWrongText);
    EXPECT_TRUE(s.lblda[1].Visible());
    Png(s, "angles_kind1_wrong");
    // Keys are swallowed while the feedback shows.
    driver.Type(s.txtDA[1], "C");
    EXPECT_EQ(s.txtDA[1].Text(), "");

    // Reset empties the boxes and gives the answer buttons back, not the locked bar.
    Press(s, kReset);
    EXPECT_EQ(s.txtDA[0].Text(), "");
    EXPECT_FALSE(s.lblda[1].Visible());
    EXPECT_TRUE(s.CmdGoc[1].Visible());
    EXPECT_TRUE(s.imgButton[1].Visible());

    // On the next problem the hint fills the current box and costs its points.
    Press(s, kContinue);
    Ask(s, 1, 2);
    gScore.Score = 10;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 10 - gScore.HintPenalty);
    EXPECT_EQ(s.txtDA[0].Text(), s.lblda[0].Caption());
    EXPECT_EQ(s.CurrentBox, 1);
  });
}

TEST_F(AngleScreenTest, TypedAnswerKeys) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmNhanBietGoc>("G4102", [&](frmNhanBietGoc& s) {
    Ask(s, 3, 3);
    ExpectKeyRows(driver, s, {&s.txtDA[0], &s.txtDA[1], &s.txtDA[2]},
                  {
                      {"no digits", {}, 0, 0, "t4u", false, {"tu"}, 0, 2},
                      {"Enter goes on to the next box's end", {"tu", "bet"}, 0, 2, "\n", false, {"tu", "bet"}, 1, 3},
                      {"a key on a full box is lost, the next box's end", {"vuong", "x"}, 0, 5, "y", false, {"vuong", "x"}, 1, 1},
                      {"the last box keeps the input", {"", "", "nhon"}, 2, 4, "\n", false, {"", "", "nhon"}, 2, 4},
                  });
    Ask(s, 3, 2);  // the next box hidden: the input stays
    ExpectKeyRows(driver, s, {&s.txtDA[0], &s.txtDA[1], &s.txtDA[2]},
                  {{"no shown box after box 1", {"", "tu"}, 1, 2, "\n", false, {"", "tu"}, 1, 2}});

    // The names' rows: the right angles 0..2 over the others 3..5, as many of each as angles.
    std::vector<ui::TextBox*> names;
    for (int i = 0; i < 6; ++i) names.push_back(&s.txtHoi3[i]);
    Ask(s, 2, 3);
    ExpectKeyRows(driver, s, names,
                  {
                      {"no digits, no space, in capitals", {}, 0, 0, "a1 b", false, {"AB"}, 0, 2},
                      {"a letter goes at the end of the name", {"AB"}, 0, 0, "c", false, {"ABC"}, 0, 3},
                      {"Backspace edits where the caret is, the caret then at the end", {"ABC"}, 0, 1, "\b", false, {"BC"}, 0, 2},
                      {"a key on a full name is lost, the next name's end", {"ABC", "D"}, 0, 1, "e", false, {"ABC", "D"}, 1, 1},
                      {"Enter goes on along the row", {"A", "DE"}, 0, 1, "\n", false, {"A", "DE"}, 1, 2},
                      {"from the end of the first row to the start of the other", {"", "", "ABC", "X"}, 2, 3, "d", false,
                       {"", "", "ABC", "X"}, 3, 1},
                      {"the last name keeps the input where it is", {"", "", "", "", "", "ABC"}, 5, 1, "d\n", false,
                       {"", "", "", "", "", "ABC"}, 5, 1},
                  });
    Ask(s, 2, 2);
    ExpectKeyRows(driver, s, names,
                  {
                      {"the first row's last name goes on to the other row", {"", "AB"}, 1, 2, "\n", false, {"", "AB"}, 3, 0},
                      {"the other row's last name keeps the input, caret at the end", {"", "", "", "", "KL"}, 4, 0, "\n",
                       false, {"", "", "", "", "KL"}, 4, 2},
                  });
  });
}

TEST_F(AngleScreenTest, NameRowsJudgedByAngle) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmNhanBietGoc>("G4101", [&](frmNhanBietGoc& s) {
    Ask(s, 2, 3);
    EXPECT_TRUE(s.LblHoi3[0].Visible());
    EXPECT_FALSE(s.CmdGoc[0].Visible());
    // Digits and blanks are not taken; letters come out in capitals.
    driver.Type(s.txtHoi3[0], "1 a");
    EXPECT_EQ(s.txtHoi3[0].Text(), "A");
    Press(s, kReset);
    // Right angles in the first row, the others in the second, each read either way round.
    int rightBox = 0, otherBox = 3;
    for (int i = 0; i < 3; ++i) {
      const bool right = IsRightAngle(gProblem.ProblemType, int(gProblem.ChoiceList[i]));
      const std::string name = i == 1 ? s.SlotName(i).Reversed() : s.SlotName(i).name;
      driver.Type(s.txtHoi3[right ? rightBox++ : otherBox++], name);
    }
    Png(s, "angles_kind2");
    const int before = gScore.Score;
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);

    // The next problem: the hint writes every name where it belongs.
    Press(s, kContinue);
    Ask(s, 2, 2);
    Press(s, kHint);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // One name in the wrong row is wrong.
    Ask(s, 2, 1);
    const bool right = IsRightAngle(gProblem.ProblemType, int(gProblem.ChoiceList[0]));
    driver.Type(s.txtHoi3[right ? 3 : 0], s.SlotName(0).name);
    gSettings.ShowSolutionFlag = true;
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblDA3[right ? 0 : 3].Visible());
    EXPECT_FALSE(s.lblDA3[right ? 3 : 0].Visible());
  });
}

TEST_F(AngleScreenTest, SetSquaresDragTurnAndStayWithinReach) {
  PlayCode<frmNhanBietGoc>("G4102", [&](frmNhanBietGoc& s) {
    Ask(s, 3, 3);
    ui::Image& tool = s.ImgEke[0];
    EXPECT_EQ(tool.Left(), 150);
    EXPECT_EQ(tool.Top(), 4230);
    // A double-click turns it: pictures 2, 3, 4, 5, 1, 2.
    const char* const expected[] = {"eke2.svg", "eke3.svg", "eke4.svg", "eke5.svg", "eke1.svg", "eke2.svg"};
    for (const char* file : expected) {
      driver.DblClick(tool);
      ASSERT_TRUE(tool.Picture());
      EXPECT_EQ(tool.Picture()->Path().filename().string(), file);
    }
    // The grabbed point stays under the pointer.
    driver.MouseDown(tool, ui::kLeftButton, 0, 300, 200);
    driver.MouseMove(tool, ui::kLeftButton, 0, 1300, 100);
    EXPECT_EQ(tool.Left(), 1150);
    EXPECT_EQ(tool.Top(), 4130);
    // Dropped beyond the board's right and lower edges, it is pulled back onto it.
    driver.MouseMove(tool, ui::kLeftButton, 0, 300 + 8850, 200 + 2690);
    EXPECT_EQ(tool.Left(), 10000);
    EXPECT_EQ(tool.Top(), 6820);
    driver.MouseUp(tool, ui::kLeftButton, 0, 300, 200);
    EXPECT_EQ(tool.Left(), 7900);
    EXPECT_EQ(tool.Top(), 4500);
    EXPECT_FALSE(s.Tools.Dragging);
    // A new problem starts the series again.
    Press(s, kContinue);
    driver.DblClick(s.ImgEke[0]);
    EXPECT_EQ(s.ImgEke[0].Picture()->Path().filename().string(), "eke2.svg");
  });
}

// Every sub-code of the screen, over many problems: the question, the boxes and the letters fit.
TEST_F(AngleScreenTest, EverySubCodeGivesAnAnswerableProblem) {
  gActivity.ExerciseMode = 1;
  gFrame.LimitProblems = false;
  for (const char* code : {"G3101", "G4101", "G4102"})
    PlayCode<frmNhanBietGoc>(code, [&](frmNhanBietGoc& s) {
      std::set<int> kinds, straight;
      for (int problem = 0; problem < 120; ++problem) {
        kinds.insert(s.AskedKind());
        EXPECT_EQ(s.AskedKind() == 3, std::string(code) == "G4102");
        ASSERT_EQ(static_cast<int>(gProblem.ChoiceList.size()), s.AngleCount());
        std::set<std::string> letters;
        for (int t = 0; t < 3 * s.AngleCount(); ++t) {
          EXPECT_TRUE(s.lblPoint[t].Visible());
          letters.insert(s.lblPoint[t].Caption());
        }
        EXPECT_EQ(static_cast<int>(letters.size()), 3 * s.AngleCount()) << "letters differ";
        bool hasStraight = false;
        for (int i = 0; i < s.AngleCount(); ++i) {
          const int k = int(gProblem.ChoiceList[i]);
          EXPECT_GE(k, 3 * i);
          EXPECT_LE(k, 3 * i + 2);
          hasStraight = hasStraight || drawing::IsStraightAngle(gProblem.ProblemType, k);
          if (s.AskedKind() != 2) {
            EXPECT_TRUE(s.txtDA[i].Visible());
            EXPECT_LE(ui::CharCount(s.lblda[i].Caption()), s.txtDA[i].MaxLength());
            EXPECT_FALSE(s.lblda[i].Caption().empty());
          }
        }
        EXPECT_EQ(s.ImgEke[1].Visible(), hasStraight);
        if (hasStraight) straight.insert(problem);
        Press(s, kContinue);
      }
      EXPECT_EQ(kinds.size(), std::string(code) == "G4102" ? 1u : 2u) << code;
      EXPECT_FALSE(straight.empty());
    });
}

// Each question kind as the pupil sees it, before and after a wrong check: the board under the
// score and above the button bar, everything of it on it, the feedback beside it and off the
// header.
TEST_F(AngleScreenTest, PicturesOfEachQuestion) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gSettings.ShowSolutionFlag = true;
  Play<frmNhanBietGoc>("frmNhanBietGoc", [&](frmNhanBietGoc& s) {
    for (int kind = 1; kind <= 3; ++kind) {
      Ask(s, kind, 3);
      ExpectBoardClear(s, s.Pic);
      Png(s, "angles_kind" + std::to_string(kind) + "_open");
      if (kind == 2)
        driver.Type(s.txtHoi3[0], "ABC");
      else
        driver.Type(s.txtDA[0], "x");
      Press(s, kCheck);
      EXPECT_TRUE(s.imgWR.Visible());
      EXPECT_TRUE(s.swfWR.Visible());
      EXPECT_GE(s.imgWR.Top(), s.lblMark.Top() + s.lblMark.Height()) << "the feedback stands under the header";
      ExpectBoardClear(s, s.Pic);
      if (kind != 2) Png(s, "angles_kind" + std::to_string(kind) + "_solution");
    }
  });
}

}  // namespace
}  // namespace ard
