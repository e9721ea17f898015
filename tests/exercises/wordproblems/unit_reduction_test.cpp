// Word problems through one unit: the problem built from a template record, the judge of the
// worked lines (factors in either order, leading zeros, operators), the hint's factor, the box
// walk, and the screen played from its action codes: scoring, marking with the solution, the
// hint's cost, the keys, the layouts of the three question kinds, every sub-code drawn many
// times, teacher data that cannot be shared refused and a broken template refused.
#include <filesystem>
#include <fstream>

#include "exercises/wordproblems/ReductionScreens.h"
#include "exercises/wordproblems/UnitReduction.h"
#include "exercises/wordproblems/frmTQUnitReduction.h"
#include "platform/files/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Keys.h"
#include "tests/exercises/measure/measure_support.h"

namespace ard {
namespace {

using namespace screentest;
using namespace wordproblems;

// A template with the awkward parts a record can hold: spaces and a tab round the text, a "+" that
// stands for a comma, and <q> twice, so that replacing only its first occurrence would show in the
// built text.
Datastructure1 Record() {
  Datastructure1 r;
  r.Content = " <p> hộp có <X> bút+ hỏi <q> hộp (<q>) và <Y> bút?\t";
  r.Sline = "hộp <p>";
  r.SLine1 = "<X> bút";
  r.SLine2 = "<q> hộp <Y> ?";
  r.Solution = "Mỗi hộp:";
  r.Solution2 = "<q> hộp có <Y>:";
  r.Unit1 = "bút";
  r.Unit2 = "hộp";
  return r;
}

TEST(UnitProblem, BothKindsFromOneRecord) {
  // One call covers the whole build for kind 1: 24 shared by 4 gives 6, and 6 x 7 gives 42. The 0
  // goes with the placeholder this kind does not fill, so <Y> must stay in the text as written.
  const auto m = BuildUnitProblem(Record(), 1, {24, 4, 7, 0});
  ASSERT_TRUE(m);
  EXPECT_EQ(m->text, "4 hộp có 24 bút, hỏi 7 hộp (7) và <Y> bút?");
  EXPECT_EQ(m->summaryWords, (std::array<std::string, 3>{"hộp", "bút", "hộp <Y> ?"}));
  EXPECT_EQ(m->sentences[1], "7 hộp có <Y>:");
  EXPECT_EQ(m->units, (std::array<std::string, 3>{"(bút)", "(hộp)", "hộp"}));
  EXPECT_EQ(m->summary, (std::array<std::string, 3>{"4", "24", "7"}));
  // The nine boxes run in reading order: 0 to 3 hold the division with its sign and result, 4 to 7
  // the second line, and 8 repeats the result as the answer. The judge, the hint and the screen's
  // txtso array use the same places.
  EXPECT_EQ(m->lines, (std::array<std::string, 9>{"24", ":", "4", "6", "6", "x", "7", "42", "42"}));
  EXPECT_EQ(m->operations, (std::array<std::string, 3>{"24 : 4 = 6", "6 x 7 = 42", "42"}));

  // Kind 2 starts from the same share, 24 : 4 = 6, but divides again: 42 : 6 = 7. Here <q> stays
  // unfilled in both of its places, and the first two summary numbers change places against kind
  // 1.
  const auto d = BuildUnitProblem(Record(), 2, {24, 4, 0, 42});
  ASSERT_TRUE(d);
  EXPECT_EQ(d->text, "4 hộp có 24 bút, hỏi <q> hộp (<q>) và 42 bút?");
  EXPECT_EQ(d->summary, (std::array<std::string, 3>{"24", "4", "42"}));
  EXPECT_EQ(d->lines, (std::array<std::string, 9>{"24", ":", "4", "6", "42", ":", "6", "7", "7"}));
  EXPECT_EQ(d->operations[1], "42 : 6 = 7");
}

TEST(UnitProblem, NumbersThatCannotBeSharedAreRefused) {
  struct Case {
    int kind;
    UnitNumbers n;
  };
  // Each row breaks one need of the method: a divisor of 0, all numbers 0, a first division with a
  // remainder (25 : 4 and 24 : 25), or a missing number for the kind. In the row with 43 the first
  // division works, 24 : 4 = 6, and only the second, 43 : 6, leaves a remainder.
  for (const Case& c : {Case{1, {24, 0, 7, 0}}, Case{1, {0, 0, 0, 0}}, Case{1, {25, 4, 7, 0}}, Case{1, {24, 4, 0, 0}},
                        Case{2, {24, 4, 0, 0}}, Case{2, {24, 4, 0, 43}}, Case{2, {24, 25, 0, 42}}}) {
    EXPECT_FALSE(BuildUnitProblem(Record(), c.kind, c.n)) << c.kind << " " << c.n.X << " " << c.n.p;
  }
}

TEST(UnitProblem, JudgeOfTheLines) {
  // The optionals are dereferenced unchecked because these are the numbers the test of both kinds
  // builds successfully. The case table keeps pointers to the two problems, so both must live
  // until its loop ends.
  const UnitProblem m = *BuildUnitProblem(Record(), 1, {24, 4, 7, 0});
  const UnitProblem d = *BuildUnitProblem(Record(), 2, {24, 4, 0, 42});
  using Typed = std::array<std::string, 9>;
  using Right = std::array<bool, 9>;
  const bool T = true, F = false;
  struct Case {
    const UnitProblem* p;
    Typed typed;
    bool withLines;
    Right right;
  };
  // For a product, box 4 may hold either factor and box 6 must then hold the other one. So 6 x 6
  // marks box 6 alone, while 5 x 7 marks both, because 5 is no factor and leaves nothing for the 7
  // to complete. A division has one order, so 6 : 42 marks both numbers. With the lines not asked,
  // empty line boxes count as right and the answer alone decides; 042 is refused there because the
  // text is compared, not the value.
  const Case cases[] = {
      {&m, {"24", ":", "4", "6", "6", "x", "7", "42", "42"}, true, {T, T, T, T, T, T, T, T, T}},
      {&m, {"24", ":", "4", "6", "7", "x", "6", "42", "42"}, true, {T, T, T, T, T, T, T, T, T}},  // q x d
      {&m, {"24", ":", "4", "6", "6", "x", "6", "42", "42"}, true, {T, T, T, T, T, T, F, T, T}},  // d x d
      {&m, {"24", ":", "4", "6", "5", "x", "7", "42", "42"}, true, {T, T, T, T, F, T, F, T, T}},
      {&m, {"24", "x", "04", "6", "x", ":", "7", "", "42"}, true, {T, F, F, T, F, F, F, F, T}},
      {&m, {"", "", "", "", "", "", "", "", "42"}, false, {T, T, T, T, T, T, T, T, T}},
      {&m, {"24", ":", "4", "6", "6", "x", "7", "42", "042"}, false, {T, T, T, T, T, T, T, T, F}},
      {&d, {"24", ":", "4", "6", "42", ":", "6", "7", "7"}, true, {T, T, T, T, T, T, T, T, T}},
      {&d, {"24", ":", "4", "6", "6", ":", "42", "7", "7"}, true, {T, T, T, T, F, T, F, T, T}},  // only Y : d
      {&d, {"24", "/", "4", "6", "42", "x", "6", "7", "7"}, true, {T, F, T, T, T, F, T, T, T}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JudgeUnitLines(*c.p, c.typed, c.withLines), c.right) << c.typed[4] << " " << c.typed[6];
  }
  // Summary boxes are compared as text, not worked out or cleaned up: "024" has the value 24 and
  // is still refused. "2+4" is worth testing because these boxes keep a typed sign.
  EXPECT_TRUE(SummaryRight("24", "24"));
  EXPECT_FALSE(SummaryRight("024", "24"));
  EXPECT_FALSE(SummaryRight("2+4", "24"));
  EXPECT_FALSE(SummaryRight("", "24"));
  // The hint keeps line 2 a valid product.
  EXPECT_EQ(UnitHint(m, 6, ""), "7");
  // The third argument is what box 4 holds at the moment. With 7 there, box 6 must take 6 so that
  // the line reads 7 x 6 = 42; with nothing there it takes 7, as in the written order. The
  // division below has no such choice, and its divisor stays 6.
  EXPECT_EQ(UnitHint(m, 6, "7"), "6");
  EXPECT_EQ(UnitHint(d, 6, "6"), "6");
  EXPECT_EQ(UnitHint(m, 1, ""), ":");
}

TEST(UnitProblem, BoxWalk) {
  // The two flags say whether the summary and the solution lines are shown, which gives the three
  // layouts. The walk starts at the first box of the first shown part, and the answer box is there
  // in each layout.
  const UnitBoxWalk full(true, true), lines(false, true), answer(false, false);
  EXPECT_EQ(full.First(), kSummary0);
  EXPECT_EQ(lines.First(), kLine0);
  EXPECT_EQ(answer.First(), kAnswerBox);
  struct After {
    const UnitBoxWalk* w;
    int box, next;
  };
  // A full box passes the input to the next shown box, across the gap between two parts. The
  // answer box wraps round to the first shown box, and when it is the only box it names itself, so
  // the walk always has a valid target.
  for (const After& a : {After{&full, 0, 1}, After{&full, 2, kLine0}, After{&full, kLine0 + 7, kAnswerBox},
                         After{&full, kAnswerBox, 0}, After{&lines, kAnswerBox, kLine0},
                         After{&answer, kAnswerBox, kAnswerBox}})
    EXPECT_EQ(a.w->AfterFull(a.box), a.next) << a.box;
  struct Arrow {
    const UnitBoxWalk* w;
    int box;
    UnitKey key;
    bool atStart, atEnd;
    int to;  // -1: no move
    bool caretAtEnd;
  };
  // Left moves on only from the start of the text and Right only from its end; elsewhere they
  // belong to the caret in the box. Up and Down ignore the caret. Down keeps the column between
  // the two lines, from place 2 to place 6, and both kinds of move stop at the edge of what is
  // shown. The caret flag in a row with -1 is not read.
  const Arrow arrows[] = {
      {&full, 0, UnitKey::Left, true, true, -1, true},         {&full, 1, UnitKey::Left, true, false, 0, true},
      {&full, 1, UnitKey::Left, false, true, -1, true},        {&full, 2, UnitKey::Right, false, true, kLine0, true},
      {&full, 2, UnitKey::Up, false, false, 0, true},          {&full, 0, UnitKey::Down, false, false, 2, true},
      {&full, 2, UnitKey::Down, false, false, kLine0, true},   {&full, kLine0 + 2, UnitKey::Down, false, false, kLine0 + 6, true},
      {&full, kLine0 + 5, UnitKey::Down, false, false, kAnswerBox, true},
      {&full, kAnswerBox, UnitKey::Up, false, false, kLine0 + 4, true},
      {&full, kLine0 + 1, UnitKey::Up, false, false, 2, true}, {&lines, kLine0 + 1, UnitKey::Up, false, false, -1, true},
      {&full, kLine0 + 3, UnitKey::Right, false, true, kLine0 + 4, false},
      {&full, kAnswerBox, UnitKey::Right, false, true, -1, true},
      {&full, kLine0, UnitKey::Left, true, false, 2, true},    {&lines, kLine0, UnitKey::Left, true, false, -1, true},
      {&answer, kAnswerBox, UnitKey::Up, true, true, -1, true}, {&answer, kAnswerBox, UnitKey::Left, true, true, -1, true},
  };
  for (const Arrow& a : arrows) {
    const auto move = a.w->Arrow(a.box, a.key, a.atStart, a.atEnd);
    SCOPED_TRACE("box " + std::to_string(a.box) + " key " + std::to_string(static_cast<int>(a.key)));
    // A refused move has no target, so the optional is read only in the other branch, after the
    // assertion has shown that it holds one.
    if (a.to < 0) {
      EXPECT_FALSE(move);
    } else {
      ASSERT_TRUE(move);
      EXPECT_EQ(move->box, a.to);
      EXPECT_EQ(move->caretAtEnd, a.caretAtEnd);
    }
  }
}

using measuretest::FirstOverlap;

// The fixture of the one-line screens, with this screen registered in place of theirs.
class UnitReductionTest : public measuretest::MeasureTest {
 protected:
  // The base set-up has to run first: StartScreens then puts this screen's registration in place
  // of the one the base made.
  void SetUp() override {
    MeasureTest::SetUp();
    StartScreens(23, &RegisterReductionScreens, {"frmInputData2"});
    gSettings.GiftDisplay = false;
  }
  template <class F>
  void Open(const std::string& code, F play) {
    Play<frmTQUnitReduction>(code, play);
  }
  // Every shown box, in the screen's order, and whether it is shown.
  static std::vector<ui::TextBox*> Shown(frmTQUnitReduction& s) {
    std::vector<ui::TextBox*> v;
    if (s.Pictt.Visible())
      for (ui::TextBox& b : s.txtTT) v.push_back(&b);
    if (s.Pic2.Visible())
      for (int i = 0; i < 8; ++i) v.push_back(&s.txtso[i]);
    // No visibility check here: the answer box is part of all three layouts, while the summary and
    // the lines come and go with their panels.
    v.push_back(&s.txtso[8]);
    return v;
  }
  // Finds the box by its address among the screen's own controls and returns the problem's text
  // for that place. It reads the problem without a check, so a problem must be loaded; a box of
  // neither array gives an empty string.
  static std::string Expected(frmTQUnitReduction& s, ui::TextBox* b) {
    const auto& p = *s.Problem();
    for (int i = 0; i < 3; ++i)
      if (b == &s.txtTT[i]) return p.summary[static_cast<size_t>(i)];
    for (int i = 0; i < 9; ++i)
      if (b == &s.txtso[i]) return p.lines[static_cast<size_t>(i)];
    return {};
  }
  // Types the solution the screen itself holds, so a test using it shows that scoring works, not
  // that the numbers are right; the sub-code test checks the arithmetic. The boxes should still be
  // empty, as typing adds to what is there.
  void Answer(frmTQUnitReduction& s) {
    for (ui::TextBox* b : Shown(s)) driver.Type(*b, Expected(s, b));
  }
  // The overlap check sees just the controls listed here, so a control added to the screen has to
  // be added to this list as well.
  static std::vector<const ui::Control*> Items(frmTQUnitReduction& s) {
    std::vector<const ui::Control*> v{&s.lblTitle, &s.LblDeB, &s.Pictt, &s.Pic2, &s.PicDA, &s.swfdayso};
    for (auto* a : {&s.LblTomTat, &s.LblLoiTT, &s.LblDaTT, &s.LblTraLoi, &s.LblBang, &s.Lblnhan, &s.LblPhepTinh})
      for (const ui::Label& l : *a) v.push_back(&l);
    for (const ui::TextBox& b : s.txtTT) v.push_back(&b);
    for (const ui::TextBox& b : s.txtso) v.push_back(&b);
    return v;
  }
  // A problem of record `variant` of the list drawn last, as the teacher's dialog leaves it.
  void GiveProblem(frmTQUnitReduction& s, int type, int questionKind, UnitNumbers n, int variant = 0) {
    // The question kind picks the layout: 0 shows summary, lines and answer, 1 lines and answer, 2
    // the answer alone. The four numbers travel in fields with unrelated names, and two of them
    // are narrowed to 16 bits, so test numbers must stay within 32767.
    Give(s, [=] {
      gProblem.ProblemType = static_cast<int16_t>(type);
      gProblem.QuestionKind = static_cast<int16_t>(questionKind);
      gProblem.ProblemVariant = static_cast<int16_t>(variant);
      gProblem.RealValue2 = n.X;
      gProblem.ProblemOption = static_cast<int16_t>(n.p);
      gProblem.ProblemMax = static_cast<int16_t>(n.q);
      gProblem.RealValue3 = n.Y;
    });
  }
};

TEST_F(UnitReductionTest, PlayedFromItsActionCodes) {
  gActivity.ExerciseMode = 1;
  for (const char* code : {"FUR_3201", "FUR_3202", "GT5102"}) {
    SCOPED_TRACE(code);
    gScore.Score = 0;
    PlayCode<frmTQUnitReduction>(code, [&](frmTQUnitReduction& s) {
      ASSERT_TRUE(s.Problem());
      Answer(s);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_FALSE(s.swfdayso.Visible());
      for (int problem = 0; problem < 3; ++problem) {
        Press(s, kContinue);
        ASSERT_TRUE(s.Problem());
        EXPECT_TRUE(s.swfdayso.Visible());
        // The list of boxes is made anew for each problem, because the panels shown can differ
        // from one problem to the next.
        for (ui::TextBox* b : Shown(s)) {
          EXPECT_EQ(b->Text(), "");
          EXPECT_EQ(b->ForeColor(), 12648447u) << "colours start afresh with each problem";
        }
      }
      ContinueUntilTheQuestion(s);
    });
  }
}

TEST_F(UnitReductionTest, WrongLinesMarkedWithTheirSolutionAndHint) {
  gSettings.ShowSolutionFlag = true;
  Open("FUR_3201", [&](frmTQUnitReduction& s) {
    GiveProblem(s, 1, 0, {24, 4, 7, 0});
    EXPECT_EQ(dialogCodes.size(), 1u);
    EXPECT_EQ(openedMode, 6);
    ASSERT_TRUE(s.Problem());
    EXPECT_TRUE(s.Pictt.Visible());
    EXPECT_EQ(s.Pic2.Top(), 3900);
    EXPECT_EQ(s.PicDA.Top(), 6210);
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0) << "nothing typed: no check";
    const char* typed[3] = {"4", "24", "7"};
    for (int i = 0; i < 3; ++i) driver.Type(s.txtTT[i], typed[i]);
    const char* lines[9] = {"24", "/", "4", "6", "6", "*", "6", "42", "42"};
    for (int i = 0; i < 9; ++i) driver.Type(s.txtso[i], lines[i]);
    EXPECT_EQ(s.txtso[1].Text(), ":");
    EXPECT_EQ(s.txtso[5].Text(), "x");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_EQ(s.txtso[6].ForeColor(), 33023u) << "d x d: box 6 is marked";
    EXPECT_EQ(s.txtso[4].ForeColor(), 12648447u);
    EXPECT_TRUE(s.LblPhepTinh[1].Visible());
    EXPECT_EQ(s.LblPhepTinh[1].Caption(), "6 x 7 = 42");
    EXPECT_FALSE(s.LblPhepTinh[0].Visible());
    EXPECT_FALSE(s.LblDaTT[0].Visible());
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    Png(s, "unitreduction_wrong_full");
    // Keys are swallowed while the feedback shows.
    driver.Type(s.txtso[7], "9");
    EXPECT_EQ(s.txtso[7].Text(), "42");
    // Reset empties the boxes and leaves their colours.
    Press(s, kReset);
    EXPECT_EQ(s.txtso[6].Text(), "");
    EXPECT_EQ(s.txtso[6].ForeColor(), 33023u);
    EXPECT_FALSE(s.LblPhepTinh[1].Visible());
    EXPECT_EQ(s.CurrentBox, kSummary0);
    // The hint on a new problem: each press costs, also on a box it has filled already.
    GiveProblem(s, 1, 0, {24, 4, 7, 0});
    EXPECT_EQ(s.txtso[6].ForeColor(), 12648447u);
    // Starting from 10 lets the cost be read off: 9 after the first press and 7 after the third,
    // one point each.
    gScore.Score = 10;
    Press(s, kHint);
    EXPECT_EQ(s.txtTT[0].Text(), "4");
    EXPECT_EQ(s.txtTT[0].ForeColor(), 16777215u);
    EXPECT_EQ(s.CurrentBox, 1);
    EXPECT_EQ(gScore.Score, 9);
    driver.Type(s.txtso[4], "7");
    driver.Click(s.txtso[6]);
    Press(s, kHint);
    EXPECT_EQ(s.txtso[6].Text(), "6") << "the factor that completes box 4";
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 7);
  });
}

TEST_F(UnitReductionTest, KeysPadAndFullBoxes) {
  gSettings.ShowSolutionFlag = false;
  Open("FUR_3202", [&](frmTQUnitReduction& s) {
    GiveProblem(s, 2, 1, {24, 4, 0, 42});
    ASSERT_TRUE(s.Problem());
    EXPECT_FALSE(s.Pictt.Visible());
    EXPECT_EQ(s.Pic2.Top(), 3000);
    EXPECT_EQ(s.PicDA.Top(), 3000 + s.Pic2.Height());
    EXPECT_EQ(s.CurrentBox, kLine0);
    s.Form_Activate();
    EXPECT_TRUE(s.txtso[0].HasFocus()) << "the first shown box takes the focus";
    // The letter is dropped and the seven digits fill the box exactly; it takes one more digit to
    // send the input on.
    driver.Type(s.txtso[0], "a1234567");
    EXPECT_EQ(s.txtso[0].Text(), "1234567");
    driver.Type(s.txtso[0], "8");
    EXPECT_EQ(s.CurrentBox, kLine0 + 1) << "a full box sends the input on";
    // The pad does not write into a full box, so the box is emptied first, and the click brings
    // the input back from the next box.
    s.txtso[0].SetText("");
    driver.Click(s.txtso[0]);
    PadChars(s, "24");
    EXPECT_EQ(s.txtso[0].Text(), "24");
    driver.Click(s.txtso[1]);
    driver.Type(s.txtso[1], "/");
    EXPECT_EQ(s.txtso[1].Text(), ":");
    driver.Click(s.txtso[1]);
    driver.Key(ui::VK_DOWN);
    EXPECT_EQ(s.CurrentBox, kLine0 + 5);
    driver.Key(ui::VK_DOWN);
    EXPECT_EQ(s.CurrentBox, kAnswerBox);
    Png(s, "unitreduction_lines");
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    // Answer only.
    GiveProblem(s, 2, 2, {24, 4, 0, 42});
    EXPECT_FALSE(s.Pic2.Visible());
    EXPECT_EQ(s.PicDA.Top(), 3000);
    EXPECT_EQ(s.CurrentBox, kAnswerBox);
    driver.Key(ui::VK_UP);
    EXPECT_EQ(s.CurrentBox, kAnswerBox);
    driver.Type(s.txtso[8], "07");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight) << "a leading zero is wrong";
    EXPECT_FALSE(s.LblPhepTinh[2].Visible()) << "the solution setting is off";
    Png(s, "unitreduction_answer");
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    // Numbers that cannot be shared: refused, the problem stays.
    GiveProblem(s, 1, 0, {25, 4, 7, 0});
    // The refused numbers were of the other kind, so a half-made change would show: the old
    // problem, 42 : 6 = 7, must still have 42 in box 4, where a product would have its first
    // factor.
    EXPECT_EQ(s.Problem()->e, 7);
    EXPECT_EQ(s.Problem()->lines[4], "42");
  });
}

// Summary boxes keep the signs as typed, solution boxes write "*" and "X" as "x" and "/" as ":"
// and refuse the rest; a refused key puts the caret at the end; the pad stops at a full box and
// hands on from the box it fills.
TEST_F(UnitReductionTest, SignsByBoxTheCaretOfARefusedKeyAndThePadAtAFullBox) {
  Open("FUR_3202", [&](frmTQUnitReduction& s) {
    GiveProblem(s, 2, 0, {24, 4, 0, 42});
    ASSERT_TRUE(s.Pictt.Visible());
    // The first and third inputs are seven characters long, just what a box holds. The steps after
    // the loop rely on the third, which leaves solution box 0 full.
    const struct {
      ui::TextBox* box;
      const char* typed;
      const char* text;
    } cases[] = {
        {&s.txtTT[0], "2*3/4-1", "2*3/4-1"},
        {&s.txtTT[1], "x:a5", "5"},
        {&s.txtso[0], "2*3X4/5", "2x3x4:5"},
        {&s.txtso[2], "a.,;7", "7"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      driver.Type(*c.box, c.typed);
      EXPECT_EQ(c.box->Text(), c.text);
    }
    ui::TextBox& full = s.txtso[0];
    driver.Click(full);
    full.SetSelStart(2);
    driver.TypeHere("a");
    EXPECT_EQ(full.SelStart(), 7) << "a refused key: the caret at the end";
    // The caret goes back inside the text so that a pad key treated like a refused typed key,
    // which sends it to the end, would be noticed.
    full.SetSelStart(2);
    PadChars(s, "9");
    EXPECT_EQ(full.Text(), "2x3x4:5");
    EXPECT_EQ(s.CurrentBox, kLine0);
    EXPECT_EQ(full.SelStart(), 2) << "the pad leaves a full box alone";
    s.txtTT[2].SetText("123456");
    driver.Click(s.txtTT[2]);
    PadChars(s, "7");
    EXPECT_EQ(s.txtTT[2].Text(), "1234567");
    EXPECT_EQ(s.CurrentBox, s.Pic2.Visible() ? kLine0 : kAnswerBox) << "the pad hands on from the box it fills";
  });
}

TEST_F(UnitReductionTest, EverySubCodeGivesAnAnswerableProblem) {
  gFrame.LimitProblems = false;
  Open("FUR_3203", [&](frmTQUnitReduction& s) {
    for (const char* code : {"FUR_3201", "FUR_3202", "FUR_3203"}) {
      // The sub-code is changed while the screen stays open; the next press of Continue draws by
      // it. That makes 180 problems on one screen, so leftovers of an earlier layout would show
      // too.
      gDispatch.CurrentSubCode = code;
      bool kinds[3] = {false, false, false};
      for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        ASSERT_TRUE(s.Loaded());
        ASSERT_TRUE(s.Problem());
        const UnitProblem& p = *s.Problem();
        // The last digit of the code names the kind, "FUR_3202" giving 2. The third code mixes
        // both kinds, so it is checked after its 60 rounds, when each kind must have come up.
        if (std::string(code) != "FUR_3203") {
          EXPECT_EQ(s.ProblemKind(), code[7] - '0');
        }
        kinds[s.ProblemKind()] = true;
        // The draw is random, so the results are multiplied back instead of compared with fixed
        // numbers: for 24 : 4 = 6, 6 x 4 must give 24 again. A division that had dropped a
        // remainder would fail here.
        const double X = text::Val(p.lines[0]), P = text::Val(p.lines[2]);
        EXPECT_EQ(p.d * P, X);
        if (p.multiplying) {
          EXPECT_EQ(p.e, p.d * text::Val(p.summary[2]));
        } else {
          EXPECT_EQ(p.e * p.d, text::Val(p.summary[2]));
        }
        EXPECT_GT(p.e, 0);
        // A box takes seven characters, so a longer expected text could not be typed by the pupil.
        for (const std::string& t : p.lines) EXPECT_LE(t.size(), 7u);
        EXPECT_EQ(p.text.find('<'), std::string::npos) << p.text;
        EXPECT_EQ(FirstOverlap(Items(s)), "");
      }
      if (std::string(code) == "FUR_3203") {
        EXPECT_TRUE(kinds[1] && kinds[2]);
      }
    }
  });
}

TEST_F(UnitReductionTest, BrokenTemplateGivesAMessageAndGoesBack) {
  const std::filesystem::path app = Pictures() / "app";
  // The folders must exist before the file is opened, since a stream does not create them. The
  // stream is a temporary, closed at the end of its statement, so the template is complete on disk
  // before the app path points to it.
  std::filesystem::create_directories(app / "Common" / "AnhDem" / "50x50");
  std::ofstream(app / "Common" / "AnhDem" / "50x50" / "TQUnit.gif")
      << "<p> hop <X>. Hoi <q> hop?|hop:|but|hop: ... but?|Moi hop:|<q> hop:|but|but|1|0\n";
  files::SetAppPath(app.string());
  std::string message;
  // The handler is set before the screen opens because OpenScreen does not return while the
  // message waits. It copies the caption before unloading the dialog, and the copy is compared
  // once the screen has closed.
  driver.ExpectModal("DialogCom", [&](ui::Form& d) {
    message = d.FindControl("LblMsg")->Caption();
    d.Unload();
  });
  gActivity.ExerciseMode = 1;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FUR_3203";
  OpenScreen("frmTQUnitReduction");  // returns only once the screen has closed
  EXPECT_EQ(message, "Dữ liệu của bài toán bị lỗi. Bạn hãy chọn bài khác.");
}

}  // namespace
}  // namespace ard
