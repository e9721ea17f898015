// frmFind2number played as a pupil plays it, opened from its action codes: the right answer
// scores at the first check, a wrong one is greyed and shows its worked lines (the wrong feedback
// comes whatever the solution setting), the hint costs its point, Reset keeps the colours, the
// next problem starts in the boxes' own colour, the continue question; the reviews' new kinds; the
// key filter, the pad and the arrows; the teacher's problem; an empty template file; and pictures
// of every layout with the overlap check, each panel inside the frame of its board.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "dispatch/Random.h"
#include "tests/support/WordGaps.h"
#include "exercises/wordproblems/TwoNumberScreens.h"
#include "exercises/wordproblems/frmFind2number.h"
#include "platform/files/Paths.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/services/DialogCom.h"
#include "shell/services/FileErrors.h"
#include "tests/exercises/wordproblems/two_numbers_textbook.h"
#include "tests/exercises/wordproblems/wordproblems_support.h"

namespace ard {
namespace {

using namespace screentest;

constexpr uint32_t kDesign = 12640511, kWhite = 16777215, kGrey = 12632256;
struct Code {
  const char* code;
  int kind;
};
// The action codes, each opening the screen with its sub-code.
const Code kCodes[] = {{"FF2N4101a", 1}, {"FF2N4101b", 1}, {"FF2N4101c", 1}, {"FF2N4201a", 2},
                       {"FF2N4201b", 2}, {"FF2N4202c", 3}, {"FF2N4202d", 3}};

class Find2Test : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(5, &RegisterTwoNumberScreens, {"frmInputDiemDt"});
    gSettings.GiftDisplay = false;
    gScore.PointsPerRight = 5;
    gScore.HintPenalty = 1;
  }
  // The solution worked out from the problem's given numbers by the textbook's rules.
  static twonum::Boxes Right(const frmFind2number& s) { return twonumtest::TextbookBoxes(s.Problem()); }
  // The boxes typed from the pad, box by box.
  void Answer(frmFind2number& s, const twonum::Boxes& texts) {
    for (int k = 0; k < s.Problem().BoxCount(); ++k) {
      if (!s.BoxShown(k) || (s.Problem().kind == 1 && k == 4)) continue;
      s.BoxAt(k).SetFocus();
      PadChars(s, texts[static_cast<size_t>(k)]);
    }
  }
  std::filesystem::path Png(const frmFind2number& f, const std::string& name) {
    wordtest::ExpectTidy(f, {"Line1", "Line2", "Line1_2", "Line2_2", "lb", "lb_2", "Img", "Img2"});
    return ScreenFixture::Png(f, name);
  }
  // The panel in use stands in the field its board's picture frames, and all it shows in it. The
  // picture draws the field 16 to 714 and 16 to 390 of its 730 x 406 pixels in a 3-pixel line,
  // its corners rounded at 18 pixels (16.5 inside the line); stretched over the board.
  static void ExpectInTheFrame(const frmFind2number& s) {
    const ui::PictureBox& panel = s.pic1.Visible() ? s.pic1 : s.Pic2;
    const double sx = s.Pic.ScaleWidth() / 730.0, sy = s.Pic.ScaleHeight() / 406.0, r = 16.5;
    // The panel's edges in the picture's pixels, measured in from the field's edges.
    const double left = panel.Left() / sx - 17.5, right = 712.5 - (panel.Left() + panel.Width()) / sx;
    const double top = panel.Top() / sy - 17.5, bottom = 388.5 - (panel.Top() + panel.Height()) / sy;
    for (double in : {left, right, top, bottom}) EXPECT_GE(in, 0);
    // Each corner of the panel within the field's rounded corner.
    for (double dx : {left, right})
      for (double dy : {top, bottom})
        if (dx < r && dy < r) {
          EXPECT_LE((r - dx) * (r - dx) + (r - dy) * (r - dy), r * r) << dx << ", " << dy;
        }
    for (const ui::Control* c : panel.Children())
      if (c->Visible()) {
        EXPECT_GE(c->Left(), 0) << c->Name() << "(" << c->Index() << ")";
        EXPECT_GE(c->Top(), 0) << c->Name() << "(" << c->Index() << ")";
        EXPECT_LE(c->Left() + c->Width(), panel.Width()) << c->Name() << "(" << c->Index() << ")";
        EXPECT_LE(c->Top() + c->Height(), panel.Height()) << c->Name() << "(" << c->Index() << ")";
      }
  }
};

TEST_F(Find2Test, EveryCodePlaysRightWrongHintResetAndContinue) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = true;
  gFrame.LimitProblems = false;
  for (const Code& c : kCodes) {
    SCOPED_TRACE(c.code);
    gScore.Score = 0;
    PlayCode<frmFind2number>(c.code, [&](frmFind2number& s) {
      EXPECT_EQ(s.Problem().kind, c.kind);
      EXPECT_EQ(s.pic1.Visible(), c.kind == 1);
      EXPECT_EQ(s.Pic2.Visible(), c.kind != 1);
      EXPECT_EQ(s.LblDe.Caption(), s.Problem().Text());
      // The numbers the solution is worked from are the ones the pupil reads.
      const std::vector<int64_t> given = wordtest::NumbersIn(s.LblDe.Caption());
      EXPECT_TRUE(wordtest::Contains(given, s.Problem().a)) << s.LblDe.Caption();
      EXPECT_TRUE(wordtest::Contains(given, s.Problem().b)) << s.LblDe.Caption();
      if (c.kind != 1) {
        EXPECT_TRUE(wordtest::Contains(given, s.Problem().n)) << s.LblDe.Caption();
      }
      // Right at the first check.
      Answer(s, Right(s));
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_TRUE(s.imgWR.Visible());
      EXPECT_FALSE(s.swfdayso.Visible());
      // Keys are dropped after the check.
      const int typedBox = s.CurrentBox;
      const std::string before = s.BoxAt(typedBox).Text();
      driver.TypeHere("7");
      EXPECT_EQ(s.BoxAt(typedBox).Text(), before);

      // Wrong: the second answer is greyed and its worked line shows.
      Press(s, kContinue);
      EXPECT_FALSE(s.imgWR.Visible());
      EXPECT_TRUE(s.swfdayso.Visible());
      const int last = s.Problem().BoxCount() - 1;
      twonum::Boxes wrong = Right(s);
      wrong[static_cast<size_t>(last)] = std::to_string(std::stoll(wrong[static_cast<size_t>(last)]) + 1);
      Answer(s, wrong);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_EQ(s.BoxAt(last).ForeColor(), kGrey);
      EXPECT_EQ(s.BoxAt(last - 1).ForeColor(), kWhite);
      ui::ControlArray<ui::Label>& worked = c.kind == 1 ? s.lbldapandung : s.lbldaD;
      EXPECT_TRUE(worked[4].Visible());
      EXPECT_EQ(worked[4].Caption(), Right(s)[static_cast<size_t>(last)]);
      EXPECT_EQ(screentest::TooClose(s, worked[4]), std::vector<std::string>{}) << "a blank after its unit";
      EXPECT_FALSE(worked[3].Visible());
      EXPECT_TRUE(s.imgWR.Visible());
      // Reset empties the boxes and hides the worked lines; the grey stays.
      Press(s, kReset);
      EXPECT_EQ(s.BoxAt(last).Text(), "");
      EXPECT_EQ(s.BoxAt(last).ForeColor(), kGrey);
      EXPECT_FALSE(worked[4].Visible());
      EXPECT_TRUE(s.swfdayso.Visible());
      EXPECT_EQ(s.CurrentBox, s.FirstBox());
      // The next problem starts in the boxes' own colour.
      Press(s, kContinue);
      EXPECT_EQ(s.BoxAt(last).ForeColor(), kDesign);
      EXPECT_EQ(s.CurrentBox, s.FirstBox());
      // The hint writes the current box, costs its point and moves on.
      const int box = s.CurrentBox;
      Press(s, kHint);
      EXPECT_EQ(gScore.Score, 4);
      EXPECT_EQ(s.BoxAt(box).Text(), Right(s)[static_cast<size_t>(box)]);
      EXPECT_EQ(s.BoxAt(box).ForeColor(), kDesign);
      EXPECT_EQ(s.CurrentBox, box + 1);
      gScore.Score = 0;
      Press(s, kHint);
      EXPECT_EQ(gScore.Score, 0);
      EXPECT_EQ(s.BoxAt(box + 1).Text(), Right(s)[static_cast<size_t>(box + 1)]);
    });
  }
}

TEST_F(Find2Test, AWrongCheckShowsItsFeedbackWithoutTheSolutionSetting) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = false;
  PlayCode<frmFind2number>("FF2N4202c", [&](frmFind2number& s) {
    twonum::Boxes wrong = Right(s);
    wrong[10] = "0";
    Answer(s, wrong);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_EQ(s.BoxAt(10).ForeColor(), kGrey);
    for (ui::Label& l : s.lbldaD) EXPECT_FALSE(l.Visible());
  });
}

TEST_F(Find2Test, ContinueQuestionAndTheUntouchedProblem) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmFind2number>("FF2N4101a", [&](frmFind2number& s) {
    gScore.RightInRow = 3;
    // An untouched problem left with Continue scores nothing and keeps the row.
    Press(s, kContinue);
    EXPECT_EQ(gScore.RightInRow, 3);
    // Typed but never checked: scored as a first check.
    Answer(s, Right(s));
    Press(s, kContinue);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(gScore.RightInRow, 4);
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(Find2Test, TheReviewsDrawANewKindForEveryProblem) {
  gActivity.ExerciseMode = 1;
  gFrame.LimitProblems = false;
  struct Review {
    const char* action;
    std::set<std::string> codes;
  };
  const Review reviews[] = {{"GT5103", {"FF2N4101a_1", "FF2N4101a_2", "FF2N4101a_0"}},
                            {"GT5104", {"FF2N4201b_1", "FF2N4201a_1"}},
                            {"GT5105", {"FF2N4202b_2", "FF2N4202a_2"}},
                            {"FF2N4201a", {"FF2N4201b_1"}}};
  SetDispatchRandomSource([](int low, int high) { return static_cast<int>(RandomNumber(low, high)); });
  for (const Review& r : reviews) {
    SCOPED_TRACE(r.action);
    PlayCode<frmFind2number>(r.action, [&](frmFind2number& s) {
      std::set<std::string> seen;
      for (int i = 0; i < 30; ++i) {
        Press(s, kContinue);
        seen.insert(gDispatch.CurrentSubCode);
        EXPECT_TRUE(s.Problem().kind == 1 ? s.pic1.Visible() : s.Pic2.Visible());
      }
      EXPECT_EQ(seen, r.codes);
    });
  }
  SetDispatchRandomSource(nullptr);
}

TEST_F(Find2Test, KeysPadArrowsAndTheTeachersProblem) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  Play<frmFind2number>("frmFind2number", [&](frmFind2number& s) {
    // The teacher's sum 30 and difference 6 with the full solution.
    Give(s, [] {
      gProblem.ProblemType = 1;
      gProblem.QuestionKind = 1;
      gProblem.ProblemSize = 1;
      gProblem.Operand1 = 30;
      gProblem.Operand2 = 6;
      gProblem.ResultMajor = 18;
      gProblem.ResultMinor = 12;
    });
    EXPECT_EQ(openedMode, 20);
    EXPECT_EQ(s.Problem().a, 30);
    EXPECT_EQ(s.LblDe.Caption(), "Tổng của hai số là 30. Hiệu của hai số đó là 6. Tìm hai số đó?");
    EXPECT_TRUE(s.Picnen.Visible());
    EXPECT_EQ(s.CurrentBox, 0);
    // Letters are dropped; a digit turns the text white; a seventh digit goes on to the next box
    // and is lost.
    driver.TypeHere("a1");
    EXPECT_EQ(s.TxtNum[0].Text(), "1");
    EXPECT_EQ(s.TxtNum[0].ForeColor(), kWhite);
    driver.TypeHere("234567");
    EXPECT_EQ(s.TxtNum[0].Text(), "123456");
    EXPECT_EQ(s.CurrentBox, 1);
    EXPECT_EQ(s.TxtNum[1].Text(), "");
    // The pad on a full box 3 jumps to box 4, then on to box 5 without touching the divisor.
    s.TxtNum[3].SetFocus();
    PadChars(s, "999999");
    EXPECT_EQ(s.CurrentBox, 3);
    PadChars(s, "1");
    EXPECT_EQ(s.CurrentBox, 4);
    PadChars(s, "1");
    EXPECT_EQ(s.CurrentBox, 5);
    EXPECT_EQ(s.TxtNum[4].Text(), "2");
    EXPECT_EQ(s.TxtNum[5].Text(), "");
    // Arrows: Left at the start of a box, Right at its end, Up always.
    s.TxtNum[5].SetSelStart(0);
    driver.Key(ui::VK_LEFT);
    EXPECT_EQ(s.CurrentBox, 4);
    driver.Key(ui::VK_UP);
    EXPECT_EQ(s.CurrentBox, 3);
    driver.Key(ui::VK_RIGHT);
    EXPECT_EQ(s.CurrentBox, 4);
    // The hint on the divisor leaves it and moves on.
    Press(s, kHint);
    EXPECT_EQ(s.TxtNum[4].Text(), "2");
    EXPECT_EQ(s.CurrentBox, 5);
    // A check with nothing typed does nothing.
    Press(s, kReset);
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_FALSE(s.imgWR.Visible());

    // Only the answers: the focus is on the first answer, and Left keeps it there.
    Give(s, [] {
      gProblem.ProblemType = 3;
      gProblem.QuestionKind = 1;
      gProblem.ProblemSize = 3;
      gProblem.UnitLevel = 1;
      gProblem.Operand1 = 12;
      gProblem.Operand2 = 2;
      gProblem.Operand3 = 5;
      gProblem.ResultMajor = 20;
      gProblem.ResultMinor = 8;
    });
    EXPECT_EQ(s.CurrentBox, 10);
    EXPECT_FALSE(s.TxtNum_2[0].Visible());
    EXPECT_FALSE(s.Picnen2.Visible());
    EXPECT_EQ(s.lblSolut2[2].Caption(), "Đáp số:");
    driver.Key(ui::VK_LEFT);
    EXPECT_EQ(s.CurrentBox, 10);
    driver.TypeHere("020");
    s.TxtNum_2[11].SetFocus();
    driver.TypeHere("8");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight) << "answers alone are read by value";
  });
}

TEST_F(Find2Test, EveryLayoutOnItsBoard) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  files::SetAppPath(ARDELUNE_APP_DIR);
  Play<frmFind2number>("frmFind2number", [&](frmFind2number& s) {
    struct Layout {
      const char* name;
      int kind, source, size;
    };
    const Layout layouts[] = {{"find2_sum_difference_full", 1, 1, 1}, {"find2_sum_difference_story", 1, 2, 1},
                              {"find2_sum_difference_lines", 1, 2, 2}, {"find2_answers", 1, 1, 3},
                              {"find2_sum_ratio_full", 2, 1, 1},       {"find2_sum_ratio_story", 2, 2, 1},
                              {"find2_sum_ratio_lines", 2, 2, 2},      {"find2_difference_ratio_full", 3, 1, 1},
                              {"find2_difference_ratio_story", 3, 2, 1}, {"find2_difference_ratio_lines", 3, 2, 2}};
    // Everything the panel shows is whole and readable: in its place, in a face a pupil reads.
    const auto expectReadable = [](const frmFind2number& f) {
      ExpectInTheFrame(f);
      wordtest::ExpectTidy(f, {"Line1", "Line2", "Line1_2", "Line2_2", "lb", "lb_2", "Img", "Img2"});
      for (const ui::Control* c : f.AllControls())
        if (const auto* l = ui::As<ui::Label>(const_cast<ui::Control*>(c)); l && l->IsShown() && !l->Caption().empty()) {
          EXPECT_GE(l->Font().Size, 10.5) << l->Name() << "(" << l->Index() << ") " << l->Caption();
        }
    };
    for (const Layout& l : layouts) {
      SCOPED_TRACE(l.name);
      DataSource source;
      const std::string_view files[] = {templates::kSumDifference, templates::kSumRatio, templates::kDifferenceRatio};
      source.Init(files::AppPath() + std::string(files[l.kind - 1]), l.kind == 1 ? 5 : 6);
      const size_t records = l.source == 1 ? 1 : l.kind == 1 ? source.Search5().size() : source.Search6().size();
      // Every story of the kind's file (their names and units set the lines' lengths), each with
      // numbers from the upper half of its ranges (the widest boxes).
      for (size_t record = 0; record < records; ++record) {
        SCOPED_TRACE(record);
        twonum::Ranges ranges = twonum::BuiltInRanges(1);
        if (l.source == 2) {
          if (l.kind == 1) ranges = twonum::RangesOf(*source.Search5()[record], 0);
          else ranges = twonum::RangesOf(*source.Search6()[record], source.Search6()[record]->Ftype);
        }
        ranges.minA = std::max(ranges.minA, ranges.maxA / 2);
        Give(s, [&] {
          gProblem.ProblemType = static_cast<int16_t>(l.kind);
          gProblem.QuestionKind = static_cast<int16_t>(l.source);
          gProblem.ProblemSize = static_cast<int16_t>(l.size);
          gProblem.UnitLevel = 1;
          gProblem.ProblemOption = static_cast<int16_t>(record);
          twonum::MakeNumbers(l.kind, l.source == 2, l.kind == 1 ? 0 : 1, ranges, gProblem);
        });
        EXPECT_EQ(s.Problem().story.has_value(), l.source == 2);
        expectReadable(s);
        if (record == 0) Png(s, l.name);
        // A wrong check with the worked lines.
        gSettings.ShowSolutionFlag = true;
        twonum::Boxes wrong;
        for (int k = 0; k < s.Problem().BoxCount(); ++k) wrong[static_cast<size_t>(k)] = "9";
        Answer(s, wrong);
        Press(s, kCheck);
        EXPECT_TRUE(s.imgWR.Visible());
        expectReadable(s);
        if (record == 0) Png(s, std::string(l.name) + "_wrong");
      }
    }
  });
  gCurrentDataSet.clear();
}

TEST_F(Find2Test, AnEmptyTemplateFileGivesItsMessageAndReturnsToTheLesson) {
  const std::filesystem::path folder = std::filesystem::path(ARDELUNE_TEST_TMP) / "broken_find2";
  std::filesystem::create_directories(folder / "Common" / "AnhDem" / "50x50");
  for (const char* file : {"Find2Number_A.gif", "Find2Number_B.gif", "Find2Number_C.gif"})
    std::ofstream(folder / "Common" / "AnhDem" / "50x50" / file) << "\r\n";
  files::SetAppPath(folder.string());
  gActivity.ExerciseMode = 1;
  const std::pair<const char*, const char*> cases[] = {{"FF2N4101a_1", "Find2Number_A.gif"},
                                                       {"FF2N4201b_1", "Find2Number_B.gif"},
                                                       {"FF2N4202b_2", "Find2Number_C.gif"}};
  for (const auto& [code, file] : cases) {
    SCOPED_TRACE(code);
    // A seed whose first problem asks for a story.
    uint32_t seed = 1;
    for (;; ++seed) {
      SeedRandom(seed);
      if (static_cast<int>(RandomNumber(1, 2)) == 2) break;
    }
    SeedRandom(seed);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = code;
    gDispatch.StayInForm = true;
    std::vector<std::string> messages;
    driver.ExpectModal("DialogCom", [&](ui::Form& d) {
      const ui::Label* text = d.Find<ui::Label>("LblMsg");
      messages.push_back(text ? text->Caption() : "");
      driver.Click(d, "cmdCo");
    });
    EXPECT_TRUE(OpenScreen("frmFind2number"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], FileMessageLead((folder / "Common" / "AnhDem" / "50x50" / file).string(),
                                           "Tệp rỗng, không có bản ghi nào", MessageWindowFont(), kMessageWindowTextWidth) +
                               "\nLỗi file " + file + ". Bạn hãy gỡ chương trình đi rồi cài lại.");
    EXPECT_FALSE(gDispatch.StayInForm);
    EXPECT_TRUE(ui::App::Get().Forms().empty());
  }
}

}  // namespace
}  // namespace ard
