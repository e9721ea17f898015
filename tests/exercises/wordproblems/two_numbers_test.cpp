// The two-number problems without their screen: over many draws of every kind, with the built-in
// numbers and with the shipped stories, the numbers fit what the text states, the solution the
// textbook works out from the given numbers passes the judge and is what the hint writes, a
// value one off in any box is refused, and the diagram's rows stand in the proportion of the
// numbers; the judge's orders, leading zeros and worked lines; the diagram's measures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "exercises/wordproblems/TwoNumbers.h"
#include "platform/files/Paths.h"
#include "problems/draw/Random.h"
#include "shell/services/Records.h"
#include "tests/exercises/wordproblems/two_numbers_textbook.h"

namespace ard {
namespace {

using twonum::Boxes;
using twonum::Problem;

constexpr int kPixel = 15;  // twips

using twonumtest::TextbookBoxes;

Problem Make(int kind, int size, bool story, int diagramOption, const twonum::Ranges& ranges) {
  ProblemRecord r;
  twonum::MakeNumbers(kind, story, diagramOption, ranges, r);
  std::optional<twonum::Story> s;
  if (story) s = twonum::Story{"<A> <B> <m> <n>", "thùng thứ nhất", "thùng thứ hai", "lít"};
  return twonum::FromRecord(r, kind, size, diagramOption, s, 1, 1);
}

// The line a box stands in: three solution lines, then the two answers.
int LineOf(const Problem& p, int box) {
  const int firstOfLine[] = {0, 3, p.kind == 1 ? 6 : 7, p.FirstAnswerBox(), p.FirstAnswerBox() + 1};
  int line = 0;
  while (line < 4 && box >= firstOfLine[line + 1]) ++line;
  return line;
}

// The numbers fit the statement; the expected boxes are right; the rows are proportional.
void ExpectSound(const Problem& p) {
  const int64_t A = p.a, M = p.major, m = p.minor;
  ASSERT_GE(m, 0);
  ASSERT_GE(M, 0);
  if (p.kind == 1) {
    EXPECT_EQ(M + m, A);
    EXPECT_EQ(M - m, p.b);
    EXPECT_GE(p.b, 0);
  } else {
    ASSERT_GT(p.b, 0);
    ASSERT_GT(p.n, 0);
    const int64_t q = p.b, r = p.n;
    if (p.kind == 2) {
      ASSERT_EQ(A % (q + r), 0);
      const int64_t k = A / (q + r);
      EXPECT_EQ(M + m, A);
      if (p.story)  // the first number (the story's first name) has m parts
        EXPECT_TRUE(M == k * q && m == k * r);
      else
        EXPECT_TRUE((M == k * q && m == k * r) || (M == k * r && m == k * q));
    } else {
      ASSERT_NE(q, r);
      ASSERT_EQ(A % std::llabs(q - r), 0);
      const int64_t k = A / std::llabs(q - r);
      EXPECT_EQ(M - m, A);
      EXPECT_EQ(M, k * std::max(q, r));
      EXPECT_EQ(m, k * std::min(q, r));
    }
  }
  const Boxes right = TextbookBoxes(p);
  const twonum::Verdict v = twonum::Judge(p, right);
  EXPECT_TRUE(v.right) << p.Text();
  // The hint, pressed box after box, writes the textbook's solution.
  Boxes hinted;
  for (int k = 0; k < p.BoxCount(); ++k) {
    const size_t at = static_cast<size_t>(k);
    EXPECT_FALSE(v.wrong[at]) << k;
    if (!p.Shown(k) || (p.kind == 1 && k == 4)) continue;
    hinted[at] = p.Expected(k, hinted);
    EXPECT_EQ(hinted[at], right[at]) << "box " << k << " of " << p.Text();
    EXPECT_LE(static_cast<int>(right[at].size()), p.MaxLength(k)) << k << " " << right[at];
  }
  // Any shown box one off is refused, and its line is marked: the box itself, or the box after it
  // when the value one off is what the box holds in another order or form of the line (m + 1 = n
  // in box 0 is the terms the other way round, and then box 1 repeats n).
  for (int k = 0; k < p.BoxCount(); ++k) {
    if (!p.Shown(k) || (p.kind == 1 && k == 4)) continue;
    Boxes off = right;
    off[static_cast<size_t>(k)] = std::to_string(std::stoll(right[static_cast<size_t>(k)]) + 1);
    const twonum::Verdict w = twonum::Judge(p, off);
    EXPECT_FALSE(w.right) << "box " << k << " " << off[static_cast<size_t>(k)] << " of " << p.Text();
    bool marked = false;
    for (int other = 0; other < p.BoxCount(); ++other)
      marked |= w.wrong[static_cast<size_t>(other)] && LineOf(p, other) == LineOf(p, k);
    EXPECT_TRUE(marked) << "box " << k << " " << off[static_cast<size_t>(k)] << " of " << p.Text();
  }
  // The two answers the wrong way round are refused unless the numbers are equal.
  Boxes swapped = right;
  const size_t answer = static_cast<size_t>(p.FirstAnswerBox());
  std::swap(swapped[answer], swapped[answer + 1]);
  EXPECT_EQ(twonum::Judge(p, swapped).right, right[answer] == right[answer + 1]) << p.Text();
  if (!p.DiagramShown()) return;
  const twonum::Diagram d = twonum::DrawDiagram(p);
  const double row0 = d.segments[0].x2 - d.segments[0].x1, row1 = d.segments[1].x2 - d.segments[1].x1;
  // Row 0 stands for the larger number (kind 1) or for the m parts.
  const double first = p.kind == 1 ? static_cast<double>(M) : static_cast<double>(p.b);
  const double second = p.kind == 1 ? static_cast<double>(m) : static_cast<double>(p.n);
  EXPECT_NEAR(row1, row0 * second / first, kPixel) << p.Text();
  EXPECT_LE(std::max(row0, row1), twonum::kDiagramWidth - 1000);
}

TEST(TwoNumbers, EveryKindOverManyDrawsFitsItsStatement) {
  SeedRandom(11);
  for (int kind = 1; kind <= 3; ++kind)
    for (int option : {1, 2})
      for (int size = 1; size <= 3; ++size)
        for (int i = 0; i < 150; ++i) {
          SCOPED_TRACE("kind " + std::to_string(kind) + " option " + std::to_string(option));
          ExpectSound(Make(kind, size, false, option, twonum::BuiltInRanges(1)));
        }
}

TEST(TwoNumbers, TheShippedStoriesOverManyDrawsFitTheirStatement) {
  files::SetAppPath(ARDELUNE_APP_DIR);
  SeedRandom(12);
  const std::string_view files[] = {templates::kSumDifference, templates::kSumRatio, templates::kDifferenceRatio};
  for (int kind = 1; kind <= 3; ++kind) {
    DataSource source;
    source.Init(files::AppPath() + std::string(files[kind - 1]), kind == 1 ? 5 : 6);
    std::vector<twonum::Ranges> ranges;
    if (kind == 1)
      for (const auto& r : source.Search5()) ranges.push_back(twonum::RangesOf(*r, 0));
    else
      for (const auto& r : source.Search6()) ranges.push_back(twonum::RangesOf(*r, r->Ftype));
    ASSERT_FALSE(ranges.empty());
    for (const twonum::Ranges& g : ranges)
      for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const Problem p = Make(kind, 1 + i % 3, true, 1, g);
        ExpectSound(p);
        EXPECT_GE(p.a, g.minA);
        EXPECT_LE(p.a, g.maxA);
      }
  }
  gCurrentDataSet.clear();
}

Problem SumDifference(int variant, int lastLineForm, int size = 1) {
  Problem p;  // 30 and 6: the numbers 18 and 12
  p.kind = 1;
  p.size = size;
  p.a = 30;
  p.b = 6;
  p.major = 18;
  p.minor = 12;
  p.variant = variant;
  p.lastLineForm = lastLineForm;
  return p;
}

// A story: 40 shared as 3 : 2, the numbers 24 and 16.
Problem StoryRatio() {
  Problem p;
  p.kind = 2;
  p.a = 40;
  p.b = 3;
  p.n = 2;
  p.major = 24;
  p.minor = 16;
  p.story = twonum::Story{"", "x", "y", ""};
  return p;
}

// The boxes 0..n of a line typed, the rest of the problem right.
Boxes With(const Problem& p, std::initializer_list<std::pair<int, const char*>> typed) {
  Boxes b = TextbookBoxes(p);
  for (const auto& [box, text] : typed) b[static_cast<size_t>(box)] = text;
  return b;
}

TEST(TwoNumbers, TheJudgeTakesTheOrdersTheMethodAllowsAndMarksTheRest) {
  struct Case {
    const char* what;
    Problem p;
    std::vector<std::pair<int, const char*>> typed;
    bool right;
    std::vector<int> marked;
  };
  const Problem ratio = StoryRatio();
  Problem difference;  // 12 with 2 : 5, 20 and 8
  difference.kind = 3;
  difference.a = 12;
  difference.b = 2;
  difference.n = 5;
  difference.major = 20;
  difference.minor = 8;
  const Case cases[] = {
      {"a leading zero is not a number", SumDifference(1, 1), {{9, "018"}}, false, {9}},
      {"a lone 0 is", [] {
         Problem p = SumDifference(1, 1);
         p.a = p.b = p.major = 10;
         p.minor = 0;
         return p;
       }(), {}, true, {}},
      {"route 2: D then S", SumDifference(2, 1), {{0, "6"}, {1, "30"}}, true, {}},
      {"route 2: D then another number", SumDifference(2, 1), {{0, "6"}, {1, "31"}}, false, {1}},
      {"route 1, line 3 in either order", SumDifference(1, 1), {{6, "6"}, {7, "12"}}, true, {}},
      {"route 2, line 3 by the larger", SumDifference(2, 2), {{6, "18"}, {7, "6"}}, true, {}},
      {"route 2, line 3 from the sum", SumDifference(2, 1), {{6, "30"}, {7, "18"}}, true, {}},
      {"a malformed first box stops its line", SumDifference(1, 1), {{0, "x"}, {1, "7"}, {2, "7"}}, false, {0}},
      {"after a different box the line is judged on", SumDifference(1, 1), {{0, "31"}, {1, "x"}, {2, "7"}}, false,
       {0, 1, 2}},
      {"size 3: only the answers", SumDifference(1, 1, 3), {{0, "x"}, {10, "11"}}, false, {10}},
      {"kind 2 by value: 012 is 12", ratio, {{5, "03"}, {10, "024"}}, true, {}},
      {"kind 2: an empty box counts as 0", ratio, {{7, ""}}, false, {7}},
      {"kind 2: the terms in either order", ratio, {{0, "2"}, {1, "3"}}, true, {}},
      {"kind 3 with n > m: n first", difference, {{0, "2"}, {1, "5"}}, false, {0, 1}},
      {"kind 3: a malformed box 9 is marked", difference, {{9, "08"}}, false, {9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Boxes b = TextbookBoxes(c.p);
    for (const auto& [box, text] : c.typed) b[static_cast<size_t>(box)] = text;
    const twonum::Verdict v = twonum::Judge(c.p, b);
    EXPECT_EQ(v.right, c.right);
    for (int k = 0; k < c.p.BoxCount(); ++k) {
      const bool expected = std::find(c.marked.begin(), c.marked.end(), k) != c.marked.end();
      EXPECT_EQ(v.wrong[static_cast<size_t>(k)], expected) << "box " << k;
    }
  }
}

TEST(TwoNumbers, WorkedLinesOfTheWrongLines) {
  Problem p = SumDifference(1, 2);
  twonum::Verdict v = twonum::Judge(p, With(p, {{2, "21"}, {5, "9"}, {8, "1"}, {10, "0"}}));
  EXPECT_EQ(v.worked[0], "30 - 6 = 24");
  EXPECT_EQ(v.worked[1], "24 : 2  = 12");
  EXPECT_EQ(v.worked[2], "30 - 12 = 18");
  EXPECT_EQ(v.worked[3], "");
  EXPECT_EQ(v.worked[4], "12");
  p = SumDifference(2, 1);
  v = twonum::Judge(p, With(p, {{2, "1"}, {8, "1"}}));
  EXPECT_EQ(v.worked[0], "30 + 6 = 36");
  EXPECT_EQ(v.worked[2], "18 - 6 = 12");

  const Problem ratio = StoryRatio();
  v = twonum::Judge(ratio, With(ratio, {{1, "4"}, {6, "1"}, {9, "1"}}));
  EXPECT_EQ(v.worked[0], "3 + 2 = 5");
  EXPECT_EQ(v.worked[1], "40 : 5 x 3 = 24");
  EXPECT_EQ(v.worked[2], "40 - 24=16");
}

TEST(TwoNumbers, TheHintTakesThePartnersValue) {
  Problem p = SumDifference(2, 1);
  Boxes b;
  EXPECT_EQ(p.Expected(0, b), "30");
  b[1] = "30";
  EXPECT_EQ(p.Expected(0, b), "6");
  p = SumDifference(1, 1);
  b = {};
  b[7] = "12";  // the smaller already in box 7: box 6 takes the difference
  EXPECT_EQ(p.Expected(6, b), "6");
  b[7] = "5";
  EXPECT_EQ(p.Expected(6, b), "12");
}

TEST(TwoNumbers, DiagramMeasures) {
  // Sum and ratio 2 : 3 of 25: parts of 1311 twips, the brace 50 right of the longer row.
  Problem p;
  p.kind = 2;
  p.a = 25;
  p.b = 2;
  p.n = 3;
  p.major = 15;
  p.minor = 10;
  twonum::Diagram d = twonum::DrawDiagram(p);
  EXPECT_EQ(d.segments[0].x2 - d.segments[0].x1, 2622);
  EXPECT_EQ(d.segments[1].x2 - d.segments[1].x1, 3933);
  int ticks0 = 0, ticks1 = 0;
  for (const twonum::Segment& s : d.segments)
    if (s.x1 == s.x2) (s.y1 < 500 ? ticks0 : ticks1) += 1;
  EXPECT_EQ(ticks0, 3);
  EXPECT_EQ(ticks1, 4);
  EXPECT_TRUE(d.brace);
  EXPECT_EQ(d.braceLeft, 4193);
  // Equal terms: equal rows.
  p.n = 2;
  d = twonum::DrawDiagram(p);
  EXPECT_EQ(d.segments[0].x2, d.segments[1].x2);
  EXPECT_EQ(d.braceLeft, d.segments[0].x2 + 50);

  // Sum and difference: a larger number above 3935 still draws 3935 twips; the difference 0 a
  // marker of no length; a smaller number of 0 a point.
  Problem s = SumDifference(1, 1);
  s.a = 8000;
  s.b = 0;
  s.major = s.minor = 4000;
  d = twonum::DrawDiagram(s);
  EXPECT_EQ(d.segments[0].x2 - d.segments[0].x1, 3935);
  EXPECT_EQ(d.segments[1].x2 - d.segments[1].x1, 3935);
  s.a = s.b = s.major = 9;
  s.minor = 0;
  d = twonum::DrawDiagram(s);
  EXPECT_EQ(d.segments[1].x2, d.segments[1].x1);
  // No numbers at all: nothing divides by zero.
  s.a = s.b = s.major = s.minor = 0;
  d = twonum::DrawDiagram(s);
  EXPECT_EQ(d.segments[0].x2, d.segments[0].x1);

  // Difference and ratio 10 : 3: parts of 423 twips, no brace.
  Problem r;
  r.kind = 3;
  r.a = 7;
  r.b = 10;
  r.n = 3;
  r.major = 10;
  r.minor = 3;
  d = twonum::DrawDiagram(r);
  EXPECT_EQ(d.segments[0].x2 - d.segments[0].x1, 4230);
  EXPECT_EQ(d.segments[1].x2 - d.segments[1].x1, 1269);
  EXPECT_FALSE(d.brace);
}

TEST(TwoNumbers, TextsAndCaptions) {
  Problem p = SumDifference(1, 1);
  EXPECT_EQ(p.Text(), "Tổng của hai số là 30. Hiệu của hai số đó là 6. Tìm hai số đó?");
  EXPECT_EQ(p.LineCaptions()[0], "Hai lần số bé là:");
  p.story = twonum::Story{"Có <A> quả+ hơn <B> quả <m>", "đội Một", "ăn", "quả"};
  EXPECT_EQ(p.Text(), "Có 30 quả, hơn 6 quả <m>");
  EXPECT_EQ(p.LineCaptions()[3], "Ăn là:");
  EXPECT_EQ(p.AnswerCaptions()[0], "Đội Một:");
  Problem r;
  r.kind = 2;
  r.a = 20;
  r.b = r.n = 2;
  EXPECT_EQ(r.Text(), "Tổng của hai số là 20. Tỉ số của hai số đó là 2/2. Tìm hai số đó?");
  // Equal terms put the smaller on row 0.
  EXPECT_EQ(r.RowCaptions()[0], "Số bé là:");
  EXPECT_EQ(r.Units()[0], "");
}

}  // namespace
}  // namespace ard
