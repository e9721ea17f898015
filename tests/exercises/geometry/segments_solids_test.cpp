// The segment colouring screen and the cylinders and spheres screen: the segment pair's painting
// and naming rules, the solids' problems, and both screens played from their action codes.
#include <memory>
#include <set>
#include <string>

#include "exercises/geometry/SegmentPair.h"
#include "exercises/geometry/SolidsProblem.h"
#include "exercises/geometry/frmHTruCau.h"
#include "exercises/geometry/frmToMauDT.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/render/Png.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/DispatchState.h"
#include "tests/exercises/geometry/board_support.h"
#include "tests/exercises/geometry/figure_support.h"

namespace ard::measuretest {
namespace {

using namespace geometry;

// Seeded loops draw many segment pairs and solids problems and test those objects directly, then
// the fixture tests drive both forms with clicks, typed keys and buttons. A scripted step writes
// gProblem inside a lambda handed to Give, acts on the form, and reads the outcome from its
// controls and from gScore. The globals and the form's own state carry over between steps of one
// test, so order matters: a colour picked or a check made earlier decides what a later click or
// check gives. Layout is tested along the way by looking for overlapping controls at chosen
// moments.
constexpr uint32_t kRed = 255, kYellow = 65535, kBlue = 16711680;

TEST(SegmentPair, PaintingAndNaming) {
  SeedRandom(2);
  for (int round = 0; round < 200; ++round) {
    SegmentPair p;
    // Even rounds start with 1 and odd rounds with 2, a hundred of each. The two segments of a
    // pair have consecutive numbers from First().
    p.Start(1 + round % 2);
    const int a = p.First(), b = a + 1;
    // Equal lengths would leave no longer or shorter segment to ask for, so a pair must never have
    // them.
    ASSERT_NE(p.Length(a), p.Length(b));
    ASSERT_GE(std::min(p.Length(a), p.Length(b)), 1);
    // The upper limit depends on which pair is in use: 6 for the pair that begins at segment 0, 4
    // for the other.
    ASSERT_LE(std::max(p.Length(a), p.Length(b)), a == 0 ? 6 : 4);
    const int longer = p.Target(1), shorter = p.Target(2);
    EXPECT_EQ(p.Length(longer), std::max(p.Length(a), p.Length(b)));
    // Painting the target colour takes it off the other segment: both never carry it.
    p.Paint(shorter, kYellow, kYellow);
    p.Paint(longer, kYellow, kYellow);
    EXPECT_EQ(p.Colour(shorter), kUnpainted);
    EXPECT_TRUE(p.PaintingRight(1, kYellow));
    // Another colour on the other segment is allowed; no colour greys.
    p.Paint(shorter, kRed, kYellow);
    EXPECT_TRUE(p.PaintingRight(1, kYellow));
    // Question 2 asks for the shorter segment, which is red now while yellow sits on the longer.
    // The painting that is right for question 1 is therefore wrong here.
    EXPECT_FALSE(p.PaintingRight(2, kYellow));
    p.Paint(longer, 0, kYellow);
    EXPECT_EQ(p.Colour(longer), kUnpainted);
    EXPECT_FALSE(p.PaintingRight(1, kYellow));
    // Names: boxes 0 and 3 the longer, 1 and 2 the shorter, any case, either way round.
    const std::string l = p.FirstIsLonger() ? "AB" : "CD", s = p.FirstIsLonger() ? "CD" : "AB";
    for (int box : {0, 3}) {
      // For "AB" the three spellings are "AB", "BA" and "ab". Adding 32 turns an ASCII capital
      // into its small letter.
      for (const std::string& t : {l, std::string{l[1], l[0]}, std::string{char(l[0] + 32), char(l[1] + 32)}})
        EXPECT_TRUE(p.NameRight(box, t)) << t;
      EXPECT_FALSE(p.NameRight(box, s));
      EXPECT_FALSE(p.NameRight(box, ""));
    }
    for (int box : {1, 2}) EXPECT_TRUE(p.NameRight(box, s));
  }
  // Colours are packed with red in the lowest byte: 255 is red, 65535 is red plus green, so
  // yellow, and 16711680 is blue. The words are matched with their Vietnamese accents.
  EXPECT_EQ(ColourValue("xanh"), kBlue);
  EXPECT_EQ(ColourValue("đỏ"), kRed);
  EXPECT_EQ(ColourValue("vàng"), kYellow);
}

TEST(SolidsProblem, AnswersFollowTheDrawingsAndRecords) {
  SeedRandom(9);
  files::SetAppPath(ARDELUNE_APP_DIR);
  DataSource source;
  source.Init(CommonPath("khac\\hinh\\htruhcau.gif"), 0);
  const auto all = source.GetALL();
  ASSERT_GE(all.size(), 10u);
  for (int round = 0; round < 600; ++round) {
    const int family = 1 + round % 3;
    // The kind moves on once every three rounds, so each family meets each of its kinds. Round 0
    // gives family 1 kind 1 and round 3 family 1 kind 2; family 3 gets kind 5 in round 2 and kind
    // 6 in round 5.
    const int kind = family == 3 ? 5 + round / 3 % 2 : 1 + round / 3 % 4;
    // Kind 6 draws from the whole list, the other kinds only from what Search returns for the
    // family.
    const SolidsProblem p = MakeSolidsProblem(family, kind, kind == 6 ? all : source.Search(static_cast<int16_t>(family), 0));
    ASSERT_EQ(p.pictures.size(), 5u) << family << "/" << kind;
    std::set<std::string> files;
    int answers = 0, cylinders = 0, spheres = 0;
    for (const SolidPicture& s : p.pictures) {
      files.insert(s.file);
      answers += s.answer ? 1 : 0;
      // The record's extension is cut at the last dot and .svg put in its place; a drawing must
      // exist on disk under that name.
      EXPECT_TRUE(std::filesystem::exists(files::Resolve(CommonPath("khac\\hinh\\" + s.file.substr(0, s.file.rfind('.')) + ".svg"))))
          << s.file;
      if (kind <= 2) {
        // The drawing's number follows a six-character prefix, and stoi stops at the dot. Numbers
        // below 8 belong to family 1, the rest to family 2. Drawing 5, for example, is family 1
        // and an answer for kind 1 but not for kind 2.
        const int k = std::stoi(s.file.substr(6));
        EXPECT_EQ(k < 8, family == 1) << "a drawing of the asked family";
        EXPECT_EQ(s.answer, (k == 1 || k == 5 || k == 8 || k == 9) == (kind == 1));
      }
      // The picture's own family is counted here, not the one asked for, because family 3 mixes
      // cylinders and spheres in one problem.
      cylinders += s.answer && s.family == 1 ? 1 : 0;
      spheres += s.answer && s.family == 2 ? 1 : 0;
    }
    // A set drops repeated names, so a size of five proves that no picture appears twice.
    EXPECT_EQ(files.size(), 5u) << "five different pictures";
    if (kind <= 4) {
      EXPECT_GE(answers, 1) << "a selection of none cannot be checked";
    }
    if (kind >= 5) {
      EXPECT_EQ(p.cylinders, cylinders);
      EXPECT_EQ(p.spheres, spheres);
    }
  }
}

class SegmentsSolidsTest : public FigureTest {};

// Plays four problems in one session: yellow on the shorter, blue on the longer, red on the longer
// with a hint, and last the naming of both segments.
TEST_F(SegmentsSolidsTest, SegmentColouringPlayedFromItsActionCode) {
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmToMauDT>("1231", [&](frmToMauDT& s) {
    EXPECT_EQ(s.PickedColour(), 0u) << "no colour picked on opening, whatever the record holds";
    // Kind 2 across, yellow: with no colour picked a click greys.
    Give(s, [] {
      gProblem.QuestionKind = 2;
      gProblem.ProblemType = 1;
      gProblem.ProblemData.v = std::string("vàng");
    });
    EXPECT_EQ(openedMode, 8);
    // The caption joins both fields: the colour word comes from ProblemData, and "ngắn hơn"
    // (shorter) from question kind 2.
    EXPECT_EQ(s.lblcauhoi1.Caption(), "Tô màu vàng cho đoạn thẳng ngắn hơn ?");
    EXPECT_EQ(s.TargetColour(), kYellow);
    const int shorter = s.Pair().Target(2), longer = s.Pair().Target(1);
    // The drawn widths must rank as the lengths do. Comparing X alone is enough because this pair
    // lies across.
    EXPECT_EQ(s.Line1[longer].X2() - s.Line1[longer].X1() > s.Line1[shorter].X2() - s.Line1[shorter].X1(), true);
    driver.Click(s.Image1[shorter]);
    EXPECT_EQ(s.Line1[shorter].BorderColor(), kUnpainted);
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0) << "nothing painted: no check";
    driver.Click(s.Imgmaudo);
    EXPECT_TRUE(s.PicColorSelect.Visible());
    EXPECT_EQ(s.LblMau.Caption(), "Đỏ");
    // Red goes on the longer before yellow is picked, so the check sees two painted segments and
    // has to judge only the shorter one.
    driver.Click(s.Image1[longer]);
    driver.Click(s.Imgmauvang);
    driver.Click(s.Image1[shorter]);
    EXPECT_EQ(s.Line1[shorter].BorderColor(), kYellow);
    Png(s, "tomau_painted");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight) << "red on the longer is allowed";
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    EXPECT_FALSE(s.Imgmaudo.Visible()) << "a check ends painting";
    // Yellow is still the picked colour, so this click would change the red segment if painting
    // were still possible after a check.
    driver.Click(s.Image1[longer]);
    EXPECT_EQ(s.Line1[longer].BorderColor(), kRed);
    // Wrong, then the answer on the copies; Reset keeps the check.
    Give(s, [] {
      gProblem.QuestionKind = 1;
      gProblem.ProblemType = 2;
      gProblem.ProblemData.v = std::string("xanh");
    });
    EXPECT_FALSE(s.PicColorSelect.Visible());
    EXPECT_EQ(s.PickedColour(), kYellow) << "the picked colour stays on the screen";
    const int l2 = s.Pair().Target(1), s2 = s.Pair().Target(2);
    // Problem type 2 uses the second pair, whose numbers start at 2.
    EXPECT_GE(l2, 2);
    // Yellow is still picked from the problem before, so the shorter turns yellow while blue on
    // the longer is asked: the check must fail.
    driver.Click(s.Image1[s2]);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lineDA[l2].Visible() && s.Shape1[0].Visible());
    EXPECT_EQ(s.lineDA[l2].BorderColor(), kBlue);
    Png(s, "tomau_wrong");
    PngLarge(s, "tomau_wrong_180");
    EXPECT_EQ(BoardCoversTheFrame(s, s.Picturekehong), "");
    ExpectFeedbackSeen(s);
    EXPECT_EQ(FirstOverlap({&s.swfWR, &s.imgWR, &s.Shape1[0], &s.Shape1[1], &s.lblcauhoi1}), "");
    Press(s, kReset);
    EXPECT_TRUE(s.Imgmaudo.Visible());
    EXPECT_FALSE(s.PicColorSelect.Visible()) << "no pot clicked on this problem";
    EXPECT_FALSE(s.lineDA[l2].Visible() || s.Shape1[0].Visible());
    driver.Click(s.Imgmauxanh);
    driver.Click(s.Image1[l2]);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight) << "a reset problem does not score";
    // The hint paints the target; a wrong check after it leaves the copies hidden.
    Press(s, kContinue);
    Give(s, [] {
      gProblem.QuestionKind = 1;
      gProblem.ProblemType = 1;
      gProblem.ProblemData.v = std::string("đỏ");
    });
    Press(s, kHint);
    EXPECT_EQ(s.Line1[s.Pair().Target(1)].BorderColor(), kRed);
    // The hint has already painted the longer red. Red on the shorter takes it off the longer
    // again, which turns a right painting into a wrong one.
    driver.Click(s.Imgmaudo);
    driver.Click(s.Image1[s.Pair().Target(2)]);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_FALSE(s.lineDA[s.Pair().Target(1)].Visible());
    // The hidden copy already carries the answer's colour, so after a hint it is only its
    // visibility that is held back.
    EXPECT_EQ(s.lineDA[s.Pair().Target(1)].BorderColor(), kRed);
    // Naming: typed and from the buttons; wrong boxes show their names whatever the setting.
    gSettings.ShowSolutionFlag = false;
    Give(s, [] {
      gProblem.QuestionKind = 3;
      gProblem.ProblemType = 1;
    });
    EXPECT_EQ(s.lblcauhoi2[0].Caption(), "Đoạn thẳng nào dài hơn, đoạn thẳng nào ngắn hơn?");
    Png(s, "tomau_names");
    EXPECT_EQ(FirstOverlap({&s.lblcauhoi2[1], &s.txtDA[0], &s.lblcauhoi2[2], &s.txtDA[1], &s.cmdAB[0], &s.lblcauhoi2[3],
                            &s.txtDA[2], &s.lblcauhoi2[4], &s.txtDA[3], &s.cmdAB[1]}),
              "");
    const bool abLonger = s.Pair().FirstIsLonger();
    // Small letters in reverse order are a right answer too, so box 0 counts as correct in the
    // check below.
    Type(abLonger ? "1ba" : "1dc");  // "1" never reaches a box
    EXPECT_EQ(s.txtDA[0].Text(), abLonger ? "ba" : "dc");
    Type("x");  // a third letter moves on and is lost
    EXPECT_EQ(s.txtDA[1].Text(), "");
    // cmdAB[0] enters AB and cmdAB[1] enters CD, and each click moves on by one box. With AB the
    // longer, boxes 1 to 3 receive CD, AB and AB; box 2 wants CD and is the only wrong one.
    driver.Click(s.cmdAB[abLonger ? 1 : 0]);
    driver.Click(s.cmdAB[abLonger ? 0 : 1]);  // box 2 wrong: the longer's name
    EXPECT_EQ(s.txtDA[2].Text(), abLonger ? "AB" : "CD");
    driver.Click(s.cmdAB[abLonger ? 0 : 1]);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtDA[2].ForeColor(), 12582912u);
    EXPECT_TRUE(s.LblDA[2].Visible());
    EXPECT_EQ(s.LblDA[2].Caption(), abLonger ? "CD" : "AB");
    EXPECT_FALSE(s.LblDA[0].Visible() || s.LblDA[3].Visible());
    ExpectFeedbackSeen(s);
    std::vector<const ui::Control*> naming = {&s.swfWR, &s.imgWR, &s.lblcauhoi2[0], &s.cmdAB[0], &s.cmdAB[1]};
    for (int b = 0; b < 4; ++b) naming.insert(naming.end(), {&s.lblcauhoi2[b + 1], &s.txtDA[b], &s.LblDA[b]});
    EXPECT_EQ(FirstOverlap(naming), "");
    Png(s, "tomau_names_wrong");
    // The setting is global, so it goes back to the value this test started with before play goes
    // on.
    gSettings.ShowSolutionFlag = true;
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(SegmentsSolidsTest, CylindersAndSpheresPlayedFromItsActionCode) {
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmHTruCau>("G5212", [&](frmHTruCau& s) {
    Png(s, "trucau_first");
    // On this screen the family travels in ProblemType and the question kind in ProblemOption;
    // QuestionKind is not used to choose the problem here.
    auto give = [&](int family, int kind) {
      Give(s, [=] {
        gProblem.ProblemType = static_cast<int16_t>(family);
        gProblem.ProblemOption = static_cast<int16_t>(kind);
      });
      EXPECT_EQ(openedMode, 16);
    };
    std::vector<const ui::Control*> layout = {&s.lblcauhoi};
    for (int i = 0; i < 5; ++i) layout.insert(layout.end(), {&s.ImgMinhHoa[i], &s.lblminhhoa[i]});
    layout.insert(layout.end(), {&s.ImgDapso, &s.lblTraLoi[0], &s.txtTraLoi[0], &s.lblda[0], &s.lblTraLoi[1],
                                 &s.txtTraLoi[1], &s.lblda[1], &s.swfdayso});
    // The board leaves the score and the bar clear, and what it holds stands inside its frame
    // without covering anything: on a new problem and with the feedback after a check.
    auto expectLaidOut = [&](const std::string& state) {
      SCOPED_TRACE(state);
      EXPECT_EQ(BoardCoversTheFrame(s, s.pic), "");
      // Works on a copy, so the feedback controls are not added to the shared list again at each
      // call.
      std::vector<const ui::Control*> shown = layout;
      shown.insert(shown.end(), {&s.swfWR, &s.imgWR});
      EXPECT_EQ(FirstOverlap(shown), "");
      EXPECT_EQ(FirstOnTheFrame(s.pic, shown), "");
    };
    for (int kind = 1; kind <= 6; ++kind) {
      // Kinds 1 to 4 alternate families 2, 1, 2, 1, and the counting kinds 5 and 6 use family 3.
      give(kind <= 4 ? 1 + kind % 2 : 3, kind);
      EXPECT_EQ(s.txtTraLoi[0].Visible(), kind >= 5);
      EXPECT_EQ(s.swfdayso.Visible(), kind >= 5);
      if (kind >= 5) ExpectPressableKeys(s.swfdayso);
      expectLaidOut("kind " + std::to_string(kind));
      Png(s, "trucau_kind" + std::to_string(kind));
    }
    PngLarge(s, "trucau_kind6_180");
    // Selecting: wrong, the solution frames; the hint marks the answer and blinks three times.
    give(1, 1);
    // Keeps the last picture that is no answer. Only drawings 1 and 5 of this family answer kind
    // 1, so five different drawings include at least three wrong ones.
    int wrongPick = -1;
    for (int i = 0; i < 5; ++i)
      if (!s.Problem().pictures[static_cast<size_t>(i)].answer) wrongPick = i;
    ASSERT_GE(wrongPick, 0) << "five of seven drawings hold at most two cylinders";
    driver.Click(s.ImgMinhHoa[wrongPick]);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.ShBorder[wrongPick].BorderColor(), 16576u);
    ExpectFeedbackSeen(s);
    expectLaidOut("a wrong selection");
    Png(s, "trucau_wrong");
    PngLarge(s, "trucau_wrong_180");
    Press(s, kReset);
    EXPECT_FALSE(s.ShBorder[wrongPick].Visible());
    driver.Click(s.ImgMinhHoa[wrongPick]);
    Press(s, kHint);
    EXPECT_FALSE(s.ShBorder[wrongPick].Visible()) << "the hint takes wrong selections away";
    int answers = 0;
    for (const auto& p : s.Problem().pictures) answers += p.answer ? 1 : 0;
    // One element of lblNhay stays for good and the hint adds one for each answer, so two answers
    // make a count of 3.
    EXPECT_EQ(s.lblNhay.Count(), 1 + answers);
    driver.AdvanceClock(4500);
    EXPECT_EQ(s.lblNhay.Count(), 1) << "the marks go at the fourth tick";
    for (int i = 0; i < 5; ++i)
      if (s.Problem().pictures[static_cast<size_t>(i)].answer) driver.Click(s.ImgMinhHoa[i]);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 0) << "checked before the reset";
    ExpectFeedbackSeen(s);
    // Counting: keys, the pad, the hint, a wrong count shown.
    give(3, 5);
    const std::string c = std::to_string(s.Problem().cylinders), sp = std::to_string(s.Problem().spheres);
    Type("x" + c + "7");
    EXPECT_EQ(s.txtTraLoi[0].Text(), c);
    EXPECT_EQ(s.txtTraLoi[1].Text(), "") << "a full box 0 hands over and drops the key";
    // The digit must differ from the true count. With five pictures there are never nine spheres,
    // so the pad key pressed is 9.
    PadKey(s, sp == "9" ? "8" : "9");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_GE(movie::ContrastRatio(s.txtTraLoi[1].ForeColor(), s.txtTraLoi[1].BackColor()), 4.5)
        << "the wrong count reads on its white box";
    // Plain magenta on white has a contrast of only about 3.1, so the box shows what ReadableOn
    // makes of it, and the expected value is computed the same way.
    EXPECT_EQ(s.txtTraLoi[1].ForeColor(), ReadableOn(16711935, movie::palette::kWhite));  // magenta
    EXPECT_TRUE(s.lblda[1].Visible() && !s.lblda[0].Visible());
    EXPECT_EQ(s.lblda[1].Caption(), sp);
    EXPECT_FALSE(s.swfdayso.Visible());
    EXPECT_GE(movie::ContrastRatio(s.lblda[1].ForeColor(), movie::Rgb(0x4C, 0xB9, 0x44)), 3.0)
        << "the revealed count reads on the board's green";
    ExpectFeedbackSeen(s);
    expectLaidOut("a wrong count");
    Png(s, "trucau_wrong_count");
    PngLarge(s, "trucau_wrong_count_180");
    Press(s, kContinue);
    give(3, 6);
    // Starting from a known score lets the two hint penalties be read off exactly.
    gScore.Score = 4;
    Press(s, kHint);
    Press(s, kHint);
    // Each hint fills one box, the cylinders first and then the spheres, so two hints complete the
    // answer.
    EXPECT_EQ(s.txtTraLoi[0].Text(), std::to_string(s.Problem().cylinders));
    EXPECT_EQ(s.txtTraLoi[1].Text(), std::to_string(s.Problem().spheres));
    EXPECT_EQ(gScore.Score, 4 - 2 * gScore.HintPenalty);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    ContinueUntilTheQuestion(s);
  });
}

// The board's picture is a rounded frame: outside its corners the screen behind it shows (its
// sky and hills), as if the board were not there, not a plain square of the box.
TEST_F(SegmentsSolidsTest, TheBoardsRoundedCornersShowTheScreenBehindIt) {
  PlayCode<frmHTruCau>("G5212", [&](frmHTruCau& s) {
    const int left = s.pic.ScreenLeft() / ui::kTwipsPerPixel, top = s.pic.ScreenTop() / ui::kTwipsPerPixel;
    // Samples one pixel in from the right edge, as left + 1 does on the left. A board starting at
    // pixel 10 and 100 wide ends at column 109, and this gives 108.
    const int right = (s.pic.ScreenLeft() + s.pic.Width()) / ui::kTwipsPerPixel - 2;
    const auto corners = [&] {
      std::vector<uint32_t> out;
      // The rendered surface belongs to this pointer and is freed on leaving the lambda, so only
      // copied pixel values go out.
      const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(render::RenderWorkArea(), SDL_FreeSurface);
      EXPECT_TRUE(shot);
      if (!shot) return out;
      for (const int x : {left + 1, right})
        out.push_back(static_cast<const uint32_t*>(shot->pixels)[(top + 1) * (shot->pitch / 4) + x]);
      return out;
    };
    // These pixels must be read before the board is hidden. If they match the second reading, the
    // board paints nothing at its corners.
    const std::vector<uint32_t> onBoard = corners();
    s.pic.SetVisible(false);
    EXPECT_EQ(onBoard, corners());
    s.pic.SetVisible(true);
  });
}

// No problem is set through Give here: each round answers whatever the screen drew by itself, so
// the random choice is what gets tested.
TEST_F(SegmentsSolidsTest, EveryDrawnProblemIsAnswerable) {
  // The limit on problems is lifted so that 120 rounds fit in one session.
  gFrame.LimitProblems = false;
  PlayCode<frmHTruCau>("G5212", [&](frmHTruCau& s) {
    for (int round = 0; round < 120; ++round) {
      if (s.Counting()) {
        // The two hints fill the two count boxes, while the selecting kinds below are answered by
        // clicking each flagged picture.
        Press(s, kHint);
        Press(s, kHint);
      } else {
        for (int i = 0; i < 5; ++i)
          if (s.Problem().pictures[static_cast<size_t>(i)].answer) driver.Click(s.ImgMinhHoa[i]);
      }
      Press(s, kCheck);
      ASSERT_TRUE(gScore.LastCheckRight) << round;
      Press(s, kContinue);
    }
  });
  PlayCode<frmToMauDT>("1231", [&](frmToMauDT& s) {
    for (int round = 0; round < 120; ++round) {
      Press(s, kHint);
      // For the painting kinds one hint is the whole answer. Naming has four boxes with one hint
      // each, so three more follow the first.
      if (s.QuestionKind() == 3)
        for (int b = 1; b < 4; ++b) Press(s, kHint);
      Press(s, kCheck);
      ASSERT_TRUE(gScore.LastCheckRight) << round;
      Press(s, kContinue);
    }
  });
}

}  // namespace
}  // namespace ard::measuretest
