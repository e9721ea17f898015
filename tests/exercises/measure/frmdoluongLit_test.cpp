// Litres: the containers and the picture counts of each kind, problems drawn many times (amounts
// within each container, distinct containers, a pouring that leaves 0 or more), and the screen
// played from its two action codes and from the teacher's data in every kind, laid out without
// overlaps and pictured.
#include "tests/exercises/measure/measure_support.h"

#include <set>

#include "exercises/measure/frmdoluongLit.h"
#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "tests/support/KeyRows.h"

namespace ard::measuretest {
namespace {

using litres::CountSource;

// Each row gives the range in which both counts must fall. Where lo equals hi the count is fixed:
// Continue gives kind 2 exactly 4 and 4, where Load draws 2 to 6 a side. The teacher rows also
// cover sizes out of range: 9 comes back as 3 for kind 3, and 0 as 1 for kind 4.
TEST(Litres, GroupCountsOfEachKindAndSource) {
  struct Case {
    int kind;
    CountSource source;
    int teacher;
    int lo1, hi1, lo2, hi2;
  };
  for (const Case& c : {Case{1, CountSource::Load, 0, 2, 4, 0, 0}, Case{1, CountSource::Continue, 0, 2, 4, 0, 0},
                        Case{2, CountSource::Load, 0, 2, 6, 2, 6}, Case{2, CountSource::Continue, 0, 4, 4, 4, 4},
                        Case{2, CountSource::Teacher, 0, 2, 6, 2, 6}, Case{3, CountSource::Load, 0, 2, 3, 2, 3},
                        Case{3, CountSource::Continue, 0, 2, 3, 3, 3}, Case{3, CountSource::Teacher, 3, 3, 3, 3, 3},
                        Case{3, CountSource::Teacher, 9, 3, 3, 3, 3}, Case{4, CountSource::Load, 0, 1, 3, 0, 0},
                        Case{4, CountSource::Teacher, 2, 2, 2, 0, 0}, Case{4, CountSource::Teacher, 0, 1, 1, 0, 0}}) {
    std::set<int> firsts;
    // The widest range, 2 to 6, has five values. If they are equally likely, 80 draws miss a given
    // one with a chance of about 2 in 100 million, so the count of distinct values below is a
    // steady check.
    for (int round = 0; round < 80; ++round) {
      const litres::GroupCounts g = litres::DrawGroupCounts(c.kind, c.source, c.teacher);
      ASSERT_GE(g.first, c.lo1) << "kind " << c.kind;
      ASSERT_LE(g.first, c.hi1) << "kind " << c.kind;
      ASSERT_GE(g.second, c.lo2) << "kind " << c.kind;
      ASSERT_LE(g.second, c.hi2) << "kind " << c.kind;
      firsts.insert(g.first);
    }
    // The asserts above keep every draw inside lo1 to hi1, so as many distinct values as the range
    // holds means that none was missed: 5 for 2 to 6, 1 for 4 to 4.
    EXPECT_EQ(static_cast<int>(firsts.size()), c.hi1 - c.lo1 + 1) << "every count is drawn, kind " << c.kind;
  }
}

TEST(Litres, ProblemsDrawnManyTimes) {
  // The coverage checks after the loop depend on what is drawn; the fixed seed keeps the sequence
  // the same from run to run.
  SeedRandom(5);
  const auto& table = litres::Containers();
  // Stops the test here if the table has another size, before rows 5 and 18 are read from it.
  ASSERT_EQ(table.size(), 19u);
  EXPECT_EQ(table[5].MaxAmount, 20);
  EXPECT_EQ(table[18].Picture, "do22.gif");
  // Kept apart because kind 4 draws its containers from five rows, while kinds 1 to 3 together
  // must reach all 19.
  std::set<int> rowsSeen, pouredSeen;
  for (int round = 0; round < 300; ++round) {
    for (int kind = 1; kind <= 4; ++kind) {
      // Load gives the widest counts: kind 2 can ask for 6 and 6, so 12 different containers out
      // of 19.
      const litres::GroupCounts g = litres::DrawGroupCounts(kind, CountSource::Load, 0);
      const litres::LitreProblem p = litres::BuildLitreProblem(kind, g.first, g.second);
      ASSERT_EQ(static_cast<int>(p.first.size()), g.first);
      ASSERT_EQ(static_cast<int>(p.second.size()), kind == 2 || kind == 3 ? g.second : 0);
      std::set<int> rows;
      for (const auto* group : {&p.first, &p.second})
        for (const litres::LitrePicture& pic : *group) {
          // A negative row marks the pouring picture, which has no container. It has to be left
          // out before the lookup below, where -1 turned into size_t would be a huge index.
          if (pic.row < 0) {
            ASSERT_EQ(kind, 4);
            ASSERT_GE(pic.amount, 2);
            ASSERT_LE(pic.amount, 6);
            continue;
          }
          ASSERT_GE(pic.amount, 1);
          ASSERT_LE(pic.amount, table[static_cast<size_t>(pic.row)].MaxAmount);
          rows.insert(pic.row);
          (kind == 4 ? pouredSeen : rowsSeen).insert(pic.row);
        }
      // Kind 4 is exempt: its pouring picture adds no row, so the set is smaller than the group
      // even when the containers differ.
      if (kind != 4) {
        ASSERT_EQ(rows.size(), p.first.size() + p.second.size()) << "distinct containers";
      }
      // A comparison is answered with one sign, the other kinds with a number of at most three
      // digits, which is what a box takes.
      for (const std::string& e : p.expected) ASSERT_LE(e.size(), kind == 2 ? 1u : 3u) << "the answer fits its box";
      if (kind == 4) {
        ASSERT_EQ(p.first.back().row, -1) << "the pouring picture comes last";
        // The total includes the pouring picture itself. With a container of 5 and a pouring of 4,
        // poured is 9; a start of 12 leaves 3. As the rest may not exceed what was poured, the
        // start lies between poured and twice poured.
        const int poured = p.Total(p.first);
        const int left = std::stoi(p.expected[0]);
        ASSERT_GE(left, 0);
        ASSERT_LE(left, poured);
        ASSERT_EQ(left, p.start - poured);
      }
    }
  }
  EXPECT_EQ(rowsSeen.size(), 19u) << "every container can be drawn";
  EXPECT_EQ(pouredSeen, (std::set<int>{6, 12, 16, 17, 18}));
  // The written sums.
  const litres::LitreProblem sum = litres::BuildLitreProblem(3, 3, 2);
  // Rebuilds the sentence by hand: amounts 5, 3 and 2 must read "5lít + 3lít + 2lít", with no
  // space before the unit, and the expected answer is then "10".
  std::string line;
  for (size_t i = 0; i < sum.first.size(); ++i)
    line += (i ? " + " : "") + std::to_string(sum.first[i].amount) + "lít";
  EXPECT_EQ(sum.sentences[0], line);
  EXPECT_EQ(sum.expected[0], std::to_string(sum.Total(sum.first)));
  const litres::LitreProblem pour = litres::BuildLitreProblem(4, 2, 0);
  // With a start of 12 and amounts 5 and 4 this is "12lít - 5lít - 4lít"; the rest is asked for,
  // not written.
  EXPECT_EQ(pour.sentences[0], std::to_string(pour.start) + "lít - " + std::to_string(pour.first[0].amount) +
                                   "lít - " + std::to_string(pour.first[1].amount) + "lít");
}

// Adds to the common fixture a way to type into a chosen box and one layout check that the tests
// of all four kinds share.
class LitresTest : public MeasureTest {
 protected:
  // Typing adds to what the box holds, since nothing is emptied here. Reset or move to a new
  // problem first when the box must end up with exactly this text.
  void Fill(frmdoluongLit& s, int box, const std::string& text) {
    s.txtda[box].SetFocus();
    Type(text);
  }
  // The pointers lead to the screen's own controls, so the list is good only while the screen
  // lives. The labels lblnhan and lblda are left out and get their own check in ExpectLaidOut.
  std::vector<const ui::Control*> BoardItems(const frmdoluongLit& s) {
    std::vector<const ui::Control*> v;
    for (const ui::Image& i : s.ImgMinhHoa) v.push_back(&i);
    for (int b = 0; b < frmdoluongLit::kBoxes; ++b) {
      v.push_back(&s.txtda[b]);
      v.push_back(&s.lblDvDA[b]);
    }
    for (const ui::Label& l : s.lblcauhoi) v.push_back(&l);
    for (const ui::Label& l : s.lblDBang) v.push_back(&l);
    return v;
  }
  // A laid-out problem: nothing overlaps or leaves the board, every label stays on it, every
  // picture has its art.
  void ExpectLaidOut(const frmdoluongLit& s, const std::string& what) {
    EXPECT_EQ(FirstOverlap(BoardItems(s)), "") << what;
    std::vector<const ui::Control*> labels;
    for (const ui::Label& l : s.lblnhan) labels.push_back(&l);
    for (const ui::Label& l : s.lblda) labels.push_back(&l);
    for (const ui::Control* l : labels)
      if (l->Visible()) {
        // Passed alone, a label has no partner to collide with, so this tests just that it stays
        // on the board.
        EXPECT_EQ(FirstOverlap({l}), "") << what;
      }
    for (const ui::Image& i : s.ImgMinhHoa)
      if (i.Visible()) {
        EXPECT_TRUE(i.Picture()) << what;
      }
  }
};

TEST_F(LitresTest, ReadingPlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = true;
  // Needed for the second check below, pressed straight after the first: the check button must
  // stay usable.
  gFrame.LockButtonsAfterCheck = false;
  PlayCode<frmdoluongLit>("M2108", [&](frmdoluongLit& s) {
    EXPECT_EQ(gProblem.ProblemType, 1);
    // Boxes 0 and 1 are both used further down, so a problem with a single picture could not carry
    // this test.
    ASSERT_GE(s.GroupCount1, 2);
    ExpectLaidOut(s, "reading");
    Png(s, "litres_M2108");
    // Letters are swallowed; a full box hands a digit on to the next box without it.
    Fill(s, 0, "a9999");
    EXPECT_EQ(s.txtda[0].Text(), "999");
    EXPECT_EQ(s.CurrentBox, 1);
    EXPECT_EQ(s.txtda[1].Text(), "");
    // Colours hold blue in the high byte and red in the low one: 0xFF0000 is blue, and the 0x8000
    // seen after a check is green.
    EXPECT_EQ(s.txtda[0].ForeColor(), 0xFF0000u);
    Press(s, kReset);
    for (int b = 0; b < s.GroupCount1; ++b) {
      // Set by hand because the pad moves on only when a box is full: after a two-digit answer the
      // next digits would still go into the same box.
      s.CurrentBox = b;
      PadChars(s, s.Problem().expected[static_cast<size_t>(b)]);
    }
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5) << "only the first check scores";
    // One box of several filled wrongly: the check counts, every box is marked and solved.
    Press(s, kContinue);
    // Picks "1" unless that is the answer, then "2", so the entry is wrong whatever was drawn. The
    // other boxes stay empty, which does not keep the check from counting.
    Fill(s, 0, s.Problem().expected[0] == "1" ? "2" : "1");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    for (int b = 0; b < s.GroupCount1; ++b) {
      EXPECT_EQ(s.txtda[b].ForeColor(), 0x8000u) << b;
      EXPECT_TRUE(s.lblda[b].Visible()) << b;
    }
    Png(s, "litres_M2108_wrong");
    Fill(s, 1, "5");
    EXPECT_EQ(s.txtda[1].Text(), "") << "keys are swallowed while the feedback shows";
    // The next problem's boxes start in the normal colour again.
    Press(s, kContinue);
    for (int b = 0; b < frmdoluongLit::kBoxes; ++b) EXPECT_EQ(s.txtda[b].ForeColor(), movie::palette::kInk) << b;
    // Hints fill box after box, each at its penalty, and the score stays at 0 or above.
    gScore.Score = 1;
    // A hint costs one point, so the single point pays for the first and the second would lead to
    // -1; the score is held at 0.
    Press(s, kHint);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_EQ(s.txtda[0].Text(), s.Problem().expected[0]);
    EXPECT_EQ(s.txtda[1].Text(), s.Problem().expected[1]);
    // A hinted box has its own colour, different from the blue of typed input.
    EXPECT_EQ(s.txtda[1].ForeColor(), 0x40C0u);
    ContinueUntilTheQuestion(s);
  });
}

// The boxes' keys and pad keys, row by row: digits at the end of a box that is not full, a full
// box handing the key on to the next shown box's end; the comparison's one sign, replaced by the
// pad; every key and pad key turning the box blue.
TEST_F(LitresTest, BoxKeysAndPadKeys) {
  Play<frmdoluongLit>("M2108", [&](frmdoluongLit& s) {
    std::vector<ui::TextBox*> boxes;
    for (int b = 0; b < frmdoluongLit::kBoxes; ++b) boxes.push_back(&s.txtda[b]);
    // Two sums show boxes 0 and 1 and leave the next one hidden, which the rows about a full last
    // box rely on.
    Give(s, [] {
      gProblem.ProblemType = 3;
      gProblem.ProblemSize = 2;
    });
    // A row reads: name, texts before, box and caret at the start, keys, whether they come from
    // the pad, texts after, box and caret at the end. In the third row "5" meets a full "123" with
    // the caret at 1; the texts stay, and the input stands in box 1 behind its "4".
    ExpectKeyRows(driver, s, boxes,
                  {
                      {"a digit goes in at the end", {"12"}, 0, 0, "3", false, {"123"}, 0, 3},
                      {"other keys are swallowed", {"12"}, 0, 1, "a,<\n", false, {"12"}, 0, 1},
                      {"a digit on a full box: the next box's end", {"123", "4"}, 0, 1, "5", false, {"123", "4"}, 1, 1},
                      {"a digit on a full box before a hidden one stays", {"", "456"}, 1, 0, "7", false, {"", "456"}, 1, 0},
                      {"Backspace takes off the last digit", {"123"}, 0, 1, "\b", false, {"12"}, 0, 2},
                      {"the pad appends", {"1"}, 0, 0, "2", true, {"12"}, 0, 2},
                      {"a pad key that fills the box moves on", {"12"}, 0, 0, "3", true, {"123"}, 1, 0},
                      {"the pad on a full box moves on", {"123", "4"}, 0, 0, "5", true, {"123", "4"}, 1, 1},
                      {"the pad on a full last box stays", {"", "456"}, 1, 0, "7", true, {"", "456"}, 1, 3},
                  });
    struct Colour {
      const char* what;
      const char* before;
      bool pad;
      const char* keys;
    } colours[] = {{"a digit", "1", false, "2"}, {"Backspace", "12", false, "\b"}, {"a pad key", "1", true, "2"},
                   {"a pad key on a full box", "123", true, "4"}};
    for (const Colour& c : colours) {
      SCOPED_TRACE(c.what);
      s.txtda[0].SetText(c.before);
      // Starts from the green of a checked box; otherwise blue left by an earlier key would let
      // the test pass without the key doing anything.
      s.txtda[0].SetForeColor(0x8000);
      s.txtda[0].SetFocus();
      // A typed key goes to the box with the focus, a pad key to CurrentBox, so both are set to
      // box 0.
      s.CurrentBox = 0;
      if (c.pad)
        s.PadKey(c.keys);
      else
        driver.TypeHere(c.keys);
      EXPECT_EQ(s.txtda[0].ForeColor(), 0xFF0000u);
    }

    Give(s, [] { gProblem.ProblemType = 2; });
    ExpectKeyRows(driver, s, boxes,
                  {
                      {"only <, = and > go in", {}, 0, 0, "7a<", false, {"<"}, 0, 1},
                      {"Backspace takes off the sign", {"<"}, 0, 0, "\b", false, {}, 0, 0},
                      {"a pad key replaces the sign", {"<"}, 0, 0, ">", true, {">"}, 0, 1},
                  });
    // The last row left ">" in the box; it is emptied so that "=" meets an empty box, and turned
    // green so that the blue must come from this key.
    s.txtda[0].SetText("");
    s.txtda[0].SetForeColor(0x8000);
    driver.TypeHere("=");
    EXPECT_EQ(s.txtda[0].ForeColor(), 0xFF0000u);
  });
}

TEST_F(LitresTest, ComparingOnItsSubCode) {
  // The rounds below run far past a normal set of problems, and the question that ends a set would
  // interrupt them.
  gFrame.LimitProblems = false;
  // The rotating activity opens this screen with its variant FSU2107a.
  Play<frmdoluongLit>("FSU2107a", [&](frmdoluongLit& s) {
    EXPECT_EQ(gProblem.ProblemType, 2);
    EXPECT_GE(s.GroupCount1, 2);
    EXPECT_LE(s.GroupCount1, 6);
    const auto sign = [&] { return s.Problem().expected[0]; };
    const int left = s.Problem().Total(s.Problem().first), right = s.Problem().Total(s.Problem().second);
    EXPECT_EQ(sign(), left < right ? "<" : left == right ? "=" : ">");
    Fill(s, 0, "7");
    EXPECT_EQ(s.txtda[0].Text(), "");
    // Puts in a wrong sign first: ">" when "<" is right, and "<" when "=" or ">" is right. The
    // second pad key then has something to replace.
    PadKey(s, sign() == "<" ? ">" : "<");
    PadKey(s, sign());
    EXPECT_EQ(s.txtda[0].Text(), sign()) << "a pad key replaces the sign";
    Png(s, "litres_FSU2107a");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    for (int round = 0; round < 20; ++round) {
      Press(s, kContinue);
      ASSERT_EQ(s.GroupCount1, 4) << "Continue shows four against four";
      ASSERT_EQ(s.GroupCount2, 4);
      ExpectLaidOut(s, "comparing");
    }
    // Every group size from 2 to 6 on either side, as the teacher's data gives it.
    for (int round = 0; round < 40; ++round) {
      Give(s, [] { gProblem.ProblemType = 2; });
      ExpectLaidOut(s, "comparing " + std::to_string(s.GroupCount1) + "/" + std::to_string(s.GroupCount2));
      // Whether 5 against 6 comes up depends on the draw, so no expectation hangs on this picture.
      if (s.GroupCount1 == 5 && s.GroupCount2 == 6) Png(s, "litres_compare_5_6");
    }
  });
}

TEST_F(LitresTest, SumsAndPouringFromTheTeachersData) {
  gSettings.ShowSolutionFlag = true;
  gFrame.LockButtonsAfterCheck = false;
  Play<frmdoluongLit>("M2108", [&](frmdoluongLit& s) {
    for (int size : {2, 3}) {
      Give(s, [size] {
        gProblem.ProblemType = 3;
        gProblem.ProblemSize = static_cast<int16_t>(size);
      });
      EXPECT_EQ(openedMode, 7);
      ASSERT_EQ(s.GroupCount1, size);
      EXPECT_EQ(s.lblcauhoi[0].Caption(), s.Problem().sentences[0]);
      ExpectLaidOut(s, "sums of " + std::to_string(size));
      Png(s, "litres_sums_" + std::to_string(size));
      // The score carries over from one problem to the next, so the gain is measured from here.
      const int before = gScore.Score;
      Fill(s, 0, s.Problem().expected[0]);
      Fill(s, 1, s.Problem().expected[1]);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, before + 5);
    }
    for (int size : {1, 2, 3}) {
      Give(s, [size] {
        gProblem.ProblemType = 4;
        gProblem.ProblemSize = static_cast<int16_t>(size);
      });
      ASSERT_EQ(s.GroupCount1, size);
      EXPECT_TRUE(s.Shape2.Visible());
      // The pictures take indexes 0 to size - 1; the label right after them shows the amount at
      // the start.
      EXPECT_EQ(s.lblnhan[size].Caption(), std::to_string(s.Problem().start) + "L");
      ExpectLaidOut(s, "pouring " + std::to_string(size));
      Png(s, "litres_pour_" + std::to_string(size));
      // A wrong answer shows the solution; reset empties the box and a check after it no longer scores.
      const int before = gScore.Score;
      // One more than the right rest cannot be right, also when the rest is 0.
      Fill(s, 0, std::to_string(std::stoi(s.Problem().expected[0]) + 1));
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_TRUE(s.lblda[0].Visible());
      Press(s, kReset);
      EXPECT_EQ(s.txtda[0].Text(), "");
      Fill(s, 0, s.Problem().expected[0]);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      // The check after the reset is still judged, but the first, wrong one has used up this
      // problem's chance to score.
      EXPECT_EQ(gScore.Score, before);
    }
    // Hints before the first check fill the boxes at their cost, and that check does not score.
    Give(s, [] {
      gProblem.ProblemType = 3;
      gProblem.ProblemSize = 2;
    });
    gScore.Score = 10;
    Press(s, kHint);
    Press(s, kHint);
    EXPECT_EQ(s.txtda[1].Text(), s.Problem().expected[1]);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // 10 less one point for each of two hints; had the right check scored as well, this would be
    // 13.
    EXPECT_EQ(gScore.Score, 8);
    // The next Continue draws its kind from the activity again.
    Press(s, kContinue);
    // The teacher's kind 3 does not stick: M2108 stands for kind 1, the reading of amounts.
    EXPECT_EQ(gProblem.ProblemType, 1);
  });
}

}  // namespace
}  // namespace ard::measuretest

namespace ard::measuretest {
namespace {

// The screen is opened once and the sub-code is changed under it; each Continue draws by the code
// then set, so one screen serves both reading and comparing.
TEST_F(LitresTest, EverySubCodeCanBeAnswered) {
  gFrame.LimitProblems = false;
  gFrame.LockButtonsAfterCheck = false;
  Play<frmdoluongLit>("M2108", [&](frmdoluongLit& s) {
    for (const char* code : {"M2108", "FSU2107a"}) {
      gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        ExpectLaidOut(s, code);
        const auto& expected = s.Problem().expected;
        // With no expected answers the loop below would enter nothing and the check would say
        // little.
        ASSERT_FALSE(expected.empty());
        for (size_t b = 0; b < expected.size(); ++b) {
          ASSERT_TRUE(s.txtda[static_cast<int>(b)].Visible());
          s.CurrentBox = static_cast<int>(b);
          // A comparison is answered by a single pad key, a number digit by digit.
          if (gProblem.ProblemType == 2)
            PadKey(s, expected[b]);
          else
            PadChars(s, expected[b]);
        }
        Press(s, kCheck);
        ASSERT_TRUE(gScore.LastCheckRight);
      }
    }
  });
}

}  // namespace
}  // namespace ard::measuretest
