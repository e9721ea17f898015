// The divisibility screen: its questions and their judge over many draws and small teacher
// ranges, and the screen played kind by kind (typed Vietnamese answers through the typing
// library, the yes/no pad, two boxes, ticks, hint, reset, continue, the hooks gone after closing).
#include <set>
#include <string>

#include "exercises/arithmetic/DivisibilityQuestion.h"
#include "exercises/arithmetic/frmDivide2593.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "shell/services/Helpers.h"
#include "tests/exercises/arithmetic/number_fact_support.h"
#include "tests/support/KeyRows.h"

namespace ard::numberfacttest {
namespace {

using arith::DivisibilityAnswer;
using arith::DivisibilityQuestion;
using arith::JudgeDivisibility;
using arith::MakeDivisibilityQuestion;

// What the hint writes (and, for the ticks, the multiples of d ticked).
DivisibilityAnswer HintedAnswer(const DivisibilityQuestion& q) {
  DivisibilityAnswer a;
  if (q.kind == 1) {
    a.box[0] = q.YesNo();
  } else if (q.kind == 10) {
    const auto entries = q.Entries();
    for (size_t i = 0; i < entries.size(); ++i) a.ticked[i] = entries[i] % q.d == 0;
  } else {
    a.box = q.solutions;
  }
  return a;
}

TEST(DivisibilityQuestions, EveryKindEndsAndItsHintIsRightEvenOnTinyTeacherRanges) {
  // The teacher's panel allows 1 to 5 digits, lowest >= 10^(digits - 1), highest >= lowest.
  const struct {
    int lowest, highest;
  } ranges[] = {{10, 9999}, {1, 9}, {1, 1}, {9, 9}, {5, 5}, {10, 12}, {44, 46}, {99990, 99999}, {99999, 99999}};
  for (const auto& r : ranges)
    for (int kind = 1; kind <= 11; ++kind)
      for (int d : {2, 5, 9, 3})
        for (uint32_t seed = 1; seed <= 25; ++seed) {
          SeedRandom(seed);
          const DivisibilityQuestion q = MakeDivisibilityQuestion(kind, d, r.lowest, r.highest);
          SCOPED_TRACE("kind " + std::to_string(kind) + " d " + std::to_string(d) + " range " +
                       std::to_string(r.lowest) + ".." + std::to_string(r.highest));
          ASSERT_TRUE(JudgeDivisibility(q, HintedAnswer(q)).right);
          if (q.kind != 1 && q.kind != 10) {
            for (int b = 0; b < q.boxes; ++b) EXPECT_TRUE(IsDigitsOnly(q.solutions[static_cast<size_t>(b)]));
          }
          if (q.kind == 8) {
            EXPECT_NE(q.asked, q.second) << "two different numbers";
          }
        }
}

TEST(DivisibilityQuestions, ListsHoldExactlyOneRightNumber) {
  auto fits = [](const DivisibilityQuestion& q, int32_t n) {
    switch (q.kind) {
      case 2: return n % q.d == 0;
      case 3: return n % q.d != 0;
      case 5: return n % q.d == 0 && n % q.e == 0;
      case 7: return n % q.d == 0 && n % q.e != 0;
      default: return n % q.d != 0 && n % q.e != 0;  // 11
    }
  };
  for (int kind : {2, 3, 5, 7, 11})
    for (uint32_t seed = 1; seed <= 100; ++seed) {
      SeedRandom(seed);
      const DivisibilityQuestion q = MakeDivisibilityQuestion(kind, 3, 10, 9999);
      const auto entries = q.Entries();
      ASSERT_EQ(entries.size(), 5u);
      int right = 0;
      for (int32_t n : entries) right += fits(q, n);
      EXPECT_EQ(right, 1) << "kind " << kind << " seed " << seed;
      EXPECT_TRUE(fits(q, q.asked));
      EXPECT_EQ(q.lines[7].empty(), false);
    }
}

TEST(DivisibilityQuestions, JudgeTable) {
  DivisibilityQuestion notDivisible;
  notDivisible.kind = 1, notDivisible.d = 2, notDivisible.asked = 35, notDivisible.boxes = 1;
  DivisibilityQuestion divisible = notDivisible;
  divisible.asked = 36;
  DivisibilityQuestion two;
  two.kind = 4, two.d = 9, two.boxes = 2;
  DivisibilityQuestion notOf;
  notOf.kind = 8, notOf.d = 2, notOf.e = 3, notOf.boxes = 2;
  DivisibilityQuestion sum;
  sum.kind = 9, sum.d = 5, sum.digitCount = 1, sum.boxes = 2;
  DivisibilityQuestion pick;
  pick.kind = 2, pick.d = 5, pick.asked = 35, pick.boxes = 1;
  DivisibilityQuestion both;
  both.kind = 6, both.d = 2, both.e = 9, both.boxes = 1;
  const struct {
    const DivisibilityQuestion* q;
    std::string a, b;
    bool right, wrong0, wrong1;
  } cases[] = {
      {&notDivisible, "không", "", true, false, false},
      {&notDivisible, "KHÔNG", "", true, false, false},
      {&notDivisible, "  không. ", "", true, false, false},  // trimmed, the full stop dropped
      {&notDivisible, "có", "", false, true, false},
      {&divisible, "có", "", true, false, false},
      {&divisible, "không", "", false, true, false},
      {&two, "18", "18", true, false, false},   // two equal multiples are accepted
      {&two, "9", "99999", true, false, false},  // nor is the range checked
      {&two, "18", "", false, true, true},
      {&two, "18", "19", false, true, true},
      {&two, "018", "18", false, true, false},  // a leading zero is not a natural number
      {&notOf, "4", "8", true, false, false},
      {&notOf, "4", "6", false, true, true},
      {&sum, "2", "3", true, false, false},
      {&sum, "05", "5", false, true, false},   // "05" fails even for one digit
      {&sum, "12", "3", false, true, false},   // two digits where one is asked
      {&sum, "2", "4", false, true, true},     // 6 is not a multiple of 5
      {&pick, "35", "", true, false, false},
      {&pick, "40", "", false, true, false},
      {&pick, "", "", false, true, false},
      {&both, "18", "", true, false, false},
      {&both, "12", "", false, true, false},
  };
  for (const auto& c : cases) {
    DivisibilityAnswer answer;
    answer.box = {c.a, c.b};
    const auto v = JudgeDivisibility(*c.q, answer);
    EXPECT_EQ(v.right, c.right) << c.q->kind << " [" << c.a << "] [" << c.b << "]";
    EXPECT_EQ(v.wrongBox[0], c.wrong0) << c.q->kind << " [" << c.a << "] [" << c.b << "]";
    EXPECT_EQ(v.wrongBox[1], c.wrong1) << c.q->kind << " [" << c.a << "] [" << c.b << "]";
  }

  DivisibilityQuestion ticks;
  ticks.kind = 10, ticks.d = 3, ticks.list = {12, 14, 15, 17, 19};
  DivisibilityAnswer none;
  EXPECT_FALSE(JudgeDivisibility(ticks, none).right) << "no tick while 12 and 15 are divisible";
  DivisibilityAnswer exact;
  exact.ticked = {true, false, true, false, false};
  EXPECT_TRUE(JudgeDivisibility(ticks, exact).right);
  DivisibilityAnswer extra = exact;
  extra.ticked[1] = true;
  EXPECT_FALSE(JudgeDivisibility(ticks, extra).right);
}

TEST(DivisibilityQuestions, ChoosingTheKind) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SeedRandom(seed);
    const int basic = arith::DrawQuestionKind(1, 0, 0);
    EXPECT_TRUE(basic >= 1 && basic <= 4);
    const int advanced = arith::DrawQuestionKind(1, 1, 0);
    EXPECT_TRUE(advanced == 9 || advanced == 10);
    const int mixedBasic = arith::DrawQuestionKind(0, 0, 0);
    EXPECT_TRUE(mixedBasic == 5 || mixedBasic == 6);
    const int mixedAdvanced = arith::DrawQuestionKind(0, 1, 0);
    EXPECT_TRUE(mixedAdvanced == 7 || mixedAdvanced == 8 || mixedAdvanced == 11);
    EXPECT_EQ(arith::DrawQuestionKind(4, 0, 6), 6);
    const int divisor = arith::DivisorOfType(0);
    EXPECT_TRUE(divisor == 2 || divisor == 5 || divisor == 9 || divisor == 3);
  }
  EXPECT_EQ(arith::DivisorOfType(1), 2);
  EXPECT_EQ(arith::DivisorOfType(2), 5);
  EXPECT_EQ(arith::DivisorOfType(3), 9);
  EXPECT_EQ(arith::DivisorOfType(4), 3);
}

class DivisibilityScreenTest : public ScreenTest {
 protected:
  // The teacher's panel with a variant that keeps the kind: the question of `kind` with the
  // divisor of `type` over the range.
  void Ask(frmDivide2593& s, int kind, int type, int lowest = 10, int highest = 9999) {
    Give(s, [=] {
      gProblem.ProblemOption = static_cast<int16_t>(kind);
      gProblem.ProblemVariant = 7;
      gProblem.ProblemType = static_cast<int16_t>(type);
      gProblem.Amount1Major = lowest;
      gProblem.Amount2Major = highest;
    });
    ASSERT_EQ(s.QuestionKind(), kind);
  }
  static int Focused(const frmDivide2593& s) {
    for (const ui::TextBox& b : s.TxtSoHang)
      if (b.HasFocus()) return b.Index();
    return -1;
  }
};

TEST_F(DivisibilityScreenTest, YesOrNoTypedInVietnameseAndFromThePad) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "A4201";
  Play<frmDivide2593>("frmDivide2593", [&](frmDivide2593& s) {
    EXPECT_EQ(s.Divisor1(), 2);
    EXPECT_TRUE(s.QuestionKind() >= 1 && s.QuestionKind() <= 4);
    EXPECT_EQ(s.Label2.Caption(), "Dấu hiệu chia hết: ");
    Ask(s, 1, 4);  // divisor 3
    EXPECT_EQ(openedMode, 8);
    const int32_t n = s.AskedNumber();
    EXPECT_EQ(s.LblDeB[0].Caption(), "Số " + std::to_string(n) + " có chia hết cho 3 không?");
    EXPECT_EQ(s.LblDeB[1].Caption(), "Số " + std::to_string(n));
    EXPECT_EQ(s.LblDeB[2].Caption(), "chia hết cho 3.");
    EXPECT_NE(s.swfdayso.MovieName().find("YN.swf"), std::string::npos);
    EXPECT_EQ(s.TxtSoHang[0].Left(), s.LblDeB[1].Left() + s.LblDeB[1].Width() + 50);
    EXPECT_EQ(s.LblDeB[2].Left(), s.TxtSoHang[0].Left() + s.TxtSoHang[0].Width() + 50);
    EXPECT_TRUE(s.TxtSoHang[0].HasFocus());
    const bool divisible = n % 3 == 0;
    // Telex through the typing library; digits and blanks stay out.
    driver.Click(s.TxtSoHang[0]);
    driver.TypeHere(divisible ? "c1o 2s" : "kh3oong");
    EXPECT_EQ(s.TxtSoHang[0].Text(), divisible ? "có" : "không");
    EXPECT_EQ(s.TxtSoHang[0].ForeColor(), 0xC0FFFFu);
    Png(s, "divide_kind1_typed");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(s.imgWR.Visible());
    driver.TypeHere("x");
    EXPECT_EQ(s.TxtSoHang[0].Text(), divisible ? "có" : "không") << "after a check every key is dropped";

    // A new question answered from the pad with the opposite word: wrong, the solution shows.
    Ask(s, 1, 4);
    const bool divisible2 = s.AskedNumber() % 3 == 0;
    PadKey(s, divisible2 ? "1" : "0");
    EXPECT_EQ(s.TxtSoHang[0].Text(), divisible2 ? "không" : "có");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(s.TxtSoHang[0].ForeColor(), kWrongColour);
    EXPECT_TRUE(s.LblDapAn[0].Visible());
    EXPECT_EQ(s.LblDapAn[0].Caption(), divisible2 ? " có" : " không");
    Png(s, "divide_kind1_wrong");
    Press(s, kReset);
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_EQ(s.TxtSoHang[0].Text(), "");
    EXPECT_FALSE(s.LblDapAn[0].Visible());

    // Capitals are accepted for "không".
    Ask(s, 1, 1);
    driver.Click(s.TxtSoHang[0]);
    if (s.AskedNumber() % 2 != 0) {
      driver.TypeHere("KHOONG");
      EXPECT_EQ(s.TxtSoHang[0].Text(), "KHÔNG");
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
    }
    // The hint writes the word.
    Ask(s, 1, 2);
    Press(s, kHint);
    EXPECT_EQ(s.TxtSoHang[0].Text(), s.Question().YesNo());
    EXPECT_EQ(s.TxtSoHang[0].ForeColor(), 0xFFC0C0u);
  });
  // The screen is closed: typing is off and the hooks are gone, keys pass unchanged.
  struct Plain : ui::Form {
    ui::TextBox txt{this, "txt"};
    Plain() : Form("frmPlain") { txt.Move(0, 0, 3000, 400); }
  } plain;
  plain.Show();
  driver.Click(plain.txt);
  driver.TypeHere("khoong");
  EXPECT_EQ(plain.txt.Text(), "khoong");
}

TEST_F(DivisibilityScreenTest, PickFromAListAndWriteNumbers) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "A4209";
  Play<frmDivide2593>("frmDivide2593", [&](frmDivide2593& s) {
    EXPECT_TRUE(s.QuestionKind() == 5 || s.QuestionKind() == 6);
    // Kind 2: the list, the question and the answer line; the pad is the small digit pad.
    Ask(s, 2, 3);  // divisor 9
    EXPECT_EQ(s.LblDeB[0].Caption(), "Trong các số sau:");
    EXPECT_EQ(s.LblDeB[6].Caption(), "số nào chia hết cho 9?");
    EXPECT_EQ(s.LblDeB[7].Caption(), "Số chia hết cho 9 là:");
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.LblDeB[i].Top(), 2570);
    EXPECT_EQ(s.LblDeB[2].Left(), s.LblDeB[1].Left() + s.LblDeB[1].Width() + 300);
    EXPECT_NE(s.swfdayso.MovieName().find("Mangsobe.swf"), std::string::npos);
    EXPECT_FALSE(s.TxtSoHang[1].Visible());
    Png(s, "divide_kind2");
    const std::string right = std::to_string(s.AskedNumber());
    driver.Click(s.TxtSoHang[0]);
    driver.TypeHere("a" + right);
    EXPECT_EQ(s.TxtSoHang[0].Text(), right);
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);

    // Kind 4: two boxes; a full first box hands the next digit's place to the second.
    Ask(s, 4, 2);  // divisor 5
    EXPECT_TRUE(s.TxtSoHang[1].Visible());
    EXPECT_EQ(s.LblDeB[1].Caption(), "Số thứ nhất");
    EXPECT_EQ(s.LblDeB[2].Left(), s.LblDeB[1].Left() + s.LblDeB[1].Width() + 600);
    EXPECT_EQ(s.TxtSoHang[1].Left(), s.LblDeB[2].Left());
    driver.Click(s.TxtSoHang[0]);
    driver.TypeHere("1000005");
    EXPECT_EQ(s.TxtSoHang[0].Text(), "100000");
    EXPECT_EQ(Focused(s), 1);
    EXPECT_EQ(s.TxtSoHang[1].Text(), "") << "the digit that found the box full is not typed";
    driver.TypeHere("15");
    Png(s, "divide_kind4");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);

    // Kind 9 from the pad; a wrong sum colours both boxes and shows both models.
    Ask(s, 9, 2);
    const int k = s.Question().digitCount;
    EXPECT_EQ(s.LblDeB[0].Caption(), "Hãy viết ra 2 số có " + std::to_string(k) + " chữ số sao cho tổng của chúng");
    driver.Click(s.TxtSoHang[0]);
    PadChars(s, std::string(static_cast<size_t>(k), '1'));
    PadKey(s, "1");  // box 0 is not full: the pad goes on filling it
    EXPECT_EQ(s.TxtSoHang[0].Text(), std::string(static_cast<size_t>(k) + 1, '1'));
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.TxtSoHang[0].ForeColor(), kWrongColour);
    EXPECT_EQ(s.TxtSoHang[1].ForeColor(), kWrongColour);
    EXPECT_TRUE(s.LblDapAn[0].Visible());
    EXPECT_TRUE(s.LblDapAn[1].Visible());
    Png(s, "divide_kind9_wrong");
    Ask(s, 9, 2);
    gScore.Score = 2;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 1);
    EXPECT_EQ(s.TxtSoHang[0].ForeColor(), 0xFFC0C0u);
    EXPECT_EQ(s.TxtSoHang[0].Text(), s.LblDapAn[0].Caption());
    EXPECT_EQ(s.TxtSoHang[1].Text(), s.LblDapAn[1].Caption());

    // Kind 6 on a teacher's range that holds no common multiple: the model is the first one above.
    Ask(s, 6, 0, 1, 9);
    EXPECT_EQ(s.LblDeB[1].Caption(), "cho " + std::to_string(s.Divisor1()) + " và " + std::to_string(s.Divisor2()) + "?");
    const int32_t model = s.AskedNumber();
    EXPECT_EQ(model % s.Divisor1(), 0);
    EXPECT_EQ(model % s.Divisor2(), 0);
    Png(s, "divide_kind6");
    Press(s, kHint);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);

    // Continue: a generated kind 5 or 6 again, over the default range.
    gFrame.LimitProblems = false;
    Press(s, kContinue);
    EXPECT_TRUE(s.QuestionKind() == 5 || s.QuestionKind() == 6);
    EXPECT_EQ(gProblem.Amount1Major, 10);
    EXPECT_EQ(gProblem.Amount2Major, 9999);
  });
}

// The boxes' keys and pad keys as the screen's description gives them: digits in the number
// boxes (six at most), the first of two boxes handing the input on to the second once full, the
// Vietnamese word box without digits and blanks; every key but Backspace and every pad key
// colours the box &HC0FFFF first.
TEST_F(DivisibilityScreenTest, KeysAndPadKeysOfTheBoxes) {
  constexpr uint32_t kTyping = 0xC0FFFF, kHinted = 0xFFC0C0;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "A4209";
  Play<frmDivide2593>("frmDivide2593", [&](frmDivide2593& s) {
    Ask(s, 4, 2);
    screentest::ExpectKeyRows(driver, s, {&s.TxtSoHang[0], &s.TxtSoHang[1]},
                  {
                      {"digits only, a letter and a blank dropped", {"", ""}, 0, 0, "1a 2,", false, {"12", ""}, 0, 2},
                      {"a digit on full box 0 is not typed: on to box 1's end", {"123456", "78"}, 0, 3, "9", false,
                       {"123456", "78"}, 1, 2},
                      {"a digit on full box 1 is dropped", {"1", "123456"}, 1, 6, "7", false, {"1", "123456"}, 1, 6},
                      {"backspace in box 1 stays there", {"1", "23"}, 1, 2, "\b", false, {"1", "2"}, 1, 1},
                      {"the pad fills box 0, then goes on in box 1", {"12345", ""}, 0, 5, "67", true, {"123456", "7"}, 1, 1},
                      {"the pad on full box 0: the key is lost, on to box 1", {"123456", "7"}, 0, 2, "8", true, {"123456", "7"}, 1,
                       1},
                      {"the pad on full box 1 adds nothing", {"", "123456"}, 1, 3, "1", true, {"", "123456"}, 1, 6},
                  });
    EXPECT_EQ(screentest::TypeOverSelection(driver, s.TxtSoHang[1], "123456", 1, 2, "9"), "19456")
        << "a digit over a selection of full box 1 replaces it";

    Ask(s, 2, 1);
    screentest::ExpectKeyRows(driver, s, {&s.TxtSoHang[0]},
                  {
                      {"digits while the box holds fewer than six", {"12345"}, 0, 5, "67", false, {"123456"}, 0, 6},
                      {"the pad appends while there is room", {"1234"}, 0, 4, "567", true, {"123456"}, 0, 6},
                      {"the pad on the full box adds nothing", {"123456"}, 0, 2, "7", true, {"123456"}, 0, 6},
                  });

    Ask(s, 1, 1);
    screentest::ExpectKeyRows(driver, s, {&s.TxtSoHang[0]},
                  {
                      {"letters without digits and blanks", {""}, 0, 0, "k5h o", false, {"kho"}, 0, 3},
                      {"any pad key but 0 writes no", {"có"}, 0, 0, "1", true, {"không"}, 0, 5},
                      {"the pad's 0 writes yes", {"không"}, 0, 0, "0", true, {"có"}, 0, 2},
                  });

    // The colour: from a hint's colour back to the typed one by any key but Backspace, even one
    // the box drops, and by any pad key, even on a full box.
    const std::pair<int, BoxKeyCase> colours[] = {
        {2, {"backspace keeps it", "12", 2, false, "\b", "1", kHinted}},
        {2, {"a letter the box drops", "12", 2, false, "a", "12", kTyping}},
        {2, {"a digit that finds the box full", "123456", 6, false, "7", "123456", kTyping}},
        {2, {"a pad key on the full box", "123456", 6, true, "7", "123456", kTyping}},
        {4, {"a pad key on full box 0", "123456", 6, true, "7", "123456", kTyping}},
        {1, {"a digit the word box drops", "có", 2, false, "5", "có", kTyping}},
        {1, {"a blank the word box drops", "có", 2, false, " ", "có", kTyping}},
    };
    for (const auto& [kind, c] : colours) {
      SCOPED_TRACE(c.what);
      Ask(s, kind, 1);
      PressBoxKey(s, s.TxtSoHang[0], c, kHinted);
    }

    // After a check keys and pad keys wait until Reset.
    Ask(s, 2, 1);
    driver.Click(s.TxtSoHang[0]);
    driver.TypeHere("1");
    Press(s, kCheck);
    s.imgWR.SetVisible(false);
    driver.TypeHere("2");
    s.PadKey("3");  // the pad is hidden: as if it were pressed all the same
    EXPECT_EQ(s.TxtSoHang[0].Text(), "1");
    Press(s, kReset);
    driver.TypeHere("4");
    EXPECT_EQ(s.TxtSoHang[0].Text(), "4");
  });
}

TEST_F(DivisibilityScreenTest, TickTheDivisibleNumbers) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "A4208";
  Play<frmDivide2593>("frmDivide2593", [&](frmDivide2593& s) {
    Ask(s, 10, 4);  // divisor 3
    EXPECT_FALSE(s.swfdayso.Visible());
    EXPECT_FALSE(s.LblTraLoi.Visible());
    EXPECT_FALSE(s.TxtSoHang[0].Visible());
    EXPECT_EQ(s.CurrentBox, -1);
    for (int i = 0; i < 5; ++i) {
      EXPECT_TRUE(s.ImgCheck[i].Visible());
      EXPECT_EQ(s.ImgCheck[i].Picture(), s.ImgLists.Picture(2)) << "an empty tick box";
      EXPECT_TRUE(s.ImgCheck[i].Picture());
      EXPECT_LT(s.ImgCheck[i].Left() + s.ImgCheck[i].Width(), s.LblDeB[i + 1].Left());
    }
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0) << "nothing ticked yet";
    const auto entries = s.Question().Entries();
    std::string solution = "Các số chia hết cho 3 là: ";
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i] % 3 == 0) solution += std::to_string(entries[i]) + "     ";
    EXPECT_EQ(s.LblDapAn[0].Caption(), solution);

    // Ticking the first entry both ways counts as an answer: Check scores the ticks, and no
    // tick at all while divisible numbers stand there is wrong.
    driver.Click(s.ImgCheck[0]);
    EXPECT_TRUE(s.IsTicked(0));
    driver.Click(s.ImgCheck[0]);
    EXPECT_FALSE(s.IsTicked(0));
    EXPECT_TRUE(s.Ticked());
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 1);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.LblDapAn[0].Visible());
    driver.Click(s.ImgCheck[0]);
    EXPECT_FALSE(s.IsTicked(0)) << "ticks wait while the feedback shows";
    Png(s, "divide_kind10_wrong");
    Press(s, kReset);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(s.IsTicked(i));
    EXPECT_FALSE(s.LblDapAn[0].Visible());
    EXPECT_FALSE(s.swfdayso.Visible()) << "the tick question has no pad";

    // A new list: the hint strikes out what is not divisible, the right ticks score.
    Ask(s, 10, 4);
    const auto next = s.Question().Entries();
    Press(s, kHint);
    for (size_t i = 0; i < next.size(); ++i)
      EXPECT_EQ(s.LblDeB[static_cast<int>(i) + 1].Font().Strikethrough, next[i] % 3 != 0);
    for (size_t i = 0; i < next.size(); ++i)
      if (next[i] % 3 == 0) driver.Click(s.ImgCheck[static_cast<int>(i)]);
    Png(s, "divide_kind10_ticked");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Press(s, kReset);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(s.LblDeB[i].Font().Strikethrough);
  });
}

TEST_F(DivisibilityScreenTest, EveryKindLaysOut) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "A4210";
  Play<frmDivide2593>("frmDivide2593", [&](frmDivide2593& s) {
    for (int kind = 1; kind <= 11; ++kind) {
      Ask(s, kind, 0);
      SCOPED_TRACE(kind);
      // Every shown line stands inside the screen, clear of the feedback column on the right.
      for (const ui::Label& l : s.LblDeB)
        if (l.Visible()) {
          EXPECT_LE(l.Left() + l.Width(), 9480) << l.Caption();
        }
      for (const ui::TextBox& b : s.TxtSoHang)
        if (b.Visible()) {
          EXPECT_LE(b.Left() + b.Width(), 9480);
        }
      if (kind == 3 || kind == 5 || kind == 7 || kind == 8 || kind == 11) Png(s, "divide_kind" + std::to_string(kind));
    }
    Press(s, kClose);
  });
}

}  // namespace
}  // namespace ard::numberfacttest
