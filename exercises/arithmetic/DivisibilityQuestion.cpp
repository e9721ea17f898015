#include "exercises/arithmetic/DivisibilityQuestion.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Numbers.h"
#include "problems/arithmetic/PracticeScreens.h"
#include "problems/draw/Random.h"
#include "problems/numbers/Divisibility.h"
#include "problems/time/Calendar.h"
#include "shell/services/Helpers.h"

namespace ard::arith {
namespace {

int32_t Draw(double a, double b) { return static_cast<int32_t>(RandomNumber(a, b)); }

std::string Num(int64_t n) { return std::to_string(n); }

// A typed number as Val reads it, held within 40 bits so that sums and remainders stay exact.
int64_t ValueOf(const std::string& text) {
  const double v = text::Val(text);
  if (!(v == v)) return 0;
  return static_cast<int64_t>(std::clamp(std::trunc(v), -1e12, 1e12));
}

bool MultipleOf(int64_t n, int64_t d) { return d != 0 && n % d == 0; }

int DecimalDigits(int64_t n) { return static_cast<int>(std::to_string(n).size()); }

}  // namespace

int32_t DivisorOfType(int type) {
  switch (type) {
    case 0: return RandomItem({2, 5, 9, 3});
    case 1: return 2;
    case 2: return 5;
    case 3: return 9;
    case 4: return 3;
    default: return 0;
  }
}

int16_t DrawQuestionKind(int variant, int level, int16_t current) {
  if (variant == 1) {
    if (level == 0) return static_cast<int16_t>(Draw(1, 4));
    if (level == 1) return static_cast<int16_t>(Draw(9, 10));
    return static_cast<int16_t>(RandomItem({1, 2, 3, 4, 9, 10}));
  }
  if (variant == 0) {
    if (level == 0) return static_cast<int16_t>(Draw(5, 6));
    if (level == 1) return static_cast<int16_t>(RandomItem({7, 8, 11}));
    return static_cast<int16_t>(Draw(1, 11));
  }
  return current;
}

void MakeTwoMultiples(int32_t d, int32_t lowest, int32_t highest, int32_t& first, int32_t& second) {
  if (d < 1) return;
  if (lowest == highest) highest = lowest + 4;
  auto near = [&] {
    int64_t n = Draw(lowest, highest);
    n -= n % d;
    if (n < lowest) n += d;
    return n;
  };
  const int64_t a = near();
  int64_t b = near();
  if (b == a) b += d;
  if (b > highest) b -= 2 * int64_t{d};
  first = static_cast<int32_t>(a);
  second = static_cast<int32_t>(b);
}

void MakeSumPair(int32_t d, int k, int32_t& first, int32_t& second) {
  if (d < 1 || k < 1 || k > 9) return;
  const double low = std::pow(10.0, k - 1), high = std::pow(10.0, k) - 1;
  int64_t a = Draw(low, high);
  const int64_t b = Draw(low, high);
  const int64_t r = (a + b) % d;
  if (r != 0) {
    a -= r;
    if (static_cast<double>(a) < low) a += d;
  }
  first = static_cast<int32_t>(a);
  second = static_cast<int32_t>(b);
}

std::vector<int32_t> DivisibilityQuestion::Entries() const {
  std::vector<int32_t> entries;
  const size_t from = kind == 10 ? 0 : 1;
  for (size_t i = from; i < from + 5 && i < list.size(); ++i) entries.push_back(static_cast<int32_t>(list[i]));
  return entries;
}

std::string DivisibilityQuestion::YesNo() const { return MultipleOf(asked, d) ? "có" : "không"; }

DivisibilityQuestion MakeDivisibilityQuestion(int kind, int32_t d, int32_t lowest, int32_t highest) {
  DivisibilityQuestion q;
  q.kind = kind;
  q.d = d;
  auto& L = q.lines;
  auto listQuestion = [&](const std::string& question, const std::string& answerLine) {
    L[0] = "Trong các số sau:";
    const std::vector<int32_t> entries = q.Entries();
    for (size_t i = 0; i < entries.size(); ++i) L[i + 1] = Num(entries[i]);
    L[6] = question;
    L[7] = answerLine;
    q.solutions[0] = Num(q.asked);
    q.boxes = 1;
  };
  const std::string D = Num(d);
  switch (kind) {
    case 1:
      q.asked = Draw(lowest, highest);
      L[0] = "Số " + Num(q.asked) + " có chia hết cho " + D + " không?";
      L[1] = "Số " + Num(q.asked);
      L[2] = "chia hết cho " + D + ".";
      q.solutions[0] = " " + q.YesNo();
      q.boxes = 1;
      break;
    case 2:
      RandomDivide2593_1(d, lowest, highest, q.asked, q.digitCount, q.list);
      listQuestion("số nào chia hết cho " + D + "?", "Số chia hết cho " + D + " là:");
      break;
    case 3:
      RandomDivide2593_2(d, lowest, highest, q.asked, q.digitCount, q.list);
      listQuestion("số nào không chia hết cho " + D + "?", "Số không chia hết cho " + D + " là:");
      break;
    case 4:
      MakeTwoMultiples(d, lowest, highest, q.asked, q.second);
      L[0] = "Hãy viết ra 2 số sao cho cả 2 số này đều chia hết cho " + D + "?";
      L[1] = "Số thứ nhất";
      L[2] = "Số thứ hai";
      q.boxes = 2;
      break;
    case 5:
      RandomDivide2593_3(lowest, highest, q.d, q.e, q.asked, q.digitCount, q.list);
      listQuestion("số nào vừa chia hết cho " + Num(q.d) + " vừa chia hết cho " + Num(q.e) + "?", "Số đó là:");
      break;
    case 6: {
      static constexpr int32_t kPairs[5][2] = {{2, 3}, {2, 5}, {2, 9}, {3, 5}, {5, 9}};
      const int32_t row = Draw(1, 5);
      q.d = kPairs[row - 1][0];
      q.e = kPairs[row - 1][1];
      q.asked = MakeCommonMultiple(q.d, q.e, lowest, highest);
      const std::string both = Num(q.d) + " và " + Num(q.e);
      L[0] = "Hãy viết ra 1 số bất kỳ sao cho chia hết đồng thời";
      L[1] = "cho " + both + "?";
      L[2] = "Số chia hết đồng thời cho " + both + " là:";
      q.boxes = 1;
      break;
    }
    case 7:
      RandomDivide2593_4(lowest, highest, q.d, q.e, q.asked, q.digitCount, q.list);
      listQuestion("số nào chia hết cho " + Num(q.d) + " nhưng không chia hết cho " + Num(q.e) + "?", "Số đó là:");
      break;
    case 8: {
      static constexpr int32_t kPairs[10][2] = {{2, 3}, {3, 2}, {2, 5}, {5, 2}, {2, 9},
                                                {9, 2}, {3, 5}, {5, 3}, {5, 9}, {9, 5}};
      const int32_t row = Draw(1, 10);
      q.d = kPairs[row - 1][0];
      q.e = kPairs[row - 1][1];
      MakeMultiplesNotOf(q.d, q.e, lowest, highest, q.asked, q.second);
      L[0] = "Hãy viết ra 2 số sao cho chúng đều chia hết cho " + Num(q.d) + " nhưng";
      L[1] = "không chia hết cho " + Num(q.e) + "?";
      L[2] = "Số thứ nhất";
      L[3] = "Số thứ hai";
      q.boxes = 2;
      break;
    }
    case 9:
      q.digitCount = static_cast<int16_t>(Draw(1, 4));
      MakeSumPair(d, q.digitCount, q.asked, q.second);
      L[0] = "Hãy viết ra 2 số có " + Num(q.digitCount) + " chữ số sao cho tổng của chúng";
      L[1] = "là một số chia hết cho " + D + "?";
      L[2] = "Số thứ nhất";
      L[3] = "Số thứ hai";
      q.boxes = 2;
      break;
    case 10: {
      MakeChoiceWithMultiple(d, lowest, highest, q.list);
      L[0] = "Trong các số sau, chọn ra tất cả các số chia hết cho " + D + "?";
      std::string solution = "Các số chia hết cho " + D + " là: ";
      const std::vector<int32_t> entries = q.Entries();
      for (size_t i = 0; i < entries.size(); ++i) {
        L[i + 1] = Num(entries[i]);
        if (MultipleOf(entries[i], d)) solution += Num(entries[i]) + "     ";
      }
      q.solutions[0] = solution;
      break;
    }
    case 11:
      RandomDivide2593_5(lowest, highest, q.d, q.e, q.asked, q.digitCount, q.list);
      listQuestion("Số nào đồng thời không chia hết cho " + Num(q.d) + " và " + Num(q.e) + "?", "Đó là số:");
      break;
    default:
      q.kind = kind;
      return q;
  }
  if (q.TwoBoxes()) {
    q.solutions[0] = Num(q.asked);
    q.solutions[1] = Num(q.second);
  } else if (kind == 6) {
    q.solutions[0] = Num(q.asked);
  }
  return q;
}

DivisibilityVerdict JudgeDivisibility(const DivisibilityQuestion& q, const DivisibilityAnswer& answer) {
  DivisibilityVerdict v;
  bool right = true;
  if (q.kind != 1)
    for (int b = 0; b < q.boxes; ++b)
      if (!IsDigitsOnly(answer.box[static_cast<size_t>(b)])) {
        v.wrongBox[static_cast<size_t>(b)] = true;
        right = false;
      }
  const int64_t x = ValueOf(answer.box[0]);
  const int64_t y = ValueOf(answer.box[1]);
  const bool filled0 = !answer.box[0].empty(), filled1 = !answer.box[1].empty();
  auto both = [&](bool ok) {
    if (!ok) {
      v.wrongBox = {true, true};
      right = false;
    }
  };
  auto first = [&](bool ok) {
    if (!ok) {
      v.wrongBox[0] = true;
      right = false;
    }
  };
  switch (q.kind) {
    case 1: {
      // The solution's word and, in the not-divisible case, "KHÔNG" typed in capitals.
      const std::string typed = NormalizeAnswerText(answer.box[0]);
      const bool divisible = MultipleOf(q.asked, q.d);
      first(typed == NormalizeAnswerText(" " + q.YesNo()) || (!divisible && typed == "KHÔNG"));
      break;
    }
    case 2:
    case 3:
    case 5:
    case 7:
    case 11: first(x == q.asked); break;
    case 4: both(filled0 && filled1 && MultipleOf(x, q.d) && MultipleOf(y, q.d)); break;
    case 6: first(filled0 && MultipleOf(x, q.d) && MultipleOf(x, q.e)); break;
    case 8:
      both(MultipleOf(x, q.d) && MultipleOf(y, q.d) && !MultipleOf(x, q.e) && !MultipleOf(y, q.e));
      break;
    case 9:
      both(filled0 && filled1);
      if (filled0 && filled1) {
        if (DecimalDigits(x) != q.digitCount) v.wrongBox[0] = true, right = false;
        if (DecimalDigits(y) != q.digitCount) v.wrongBox[1] = true, right = false;
        both(MultipleOf(x + y, q.d));
      }
      break;
    case 10: {
      const std::vector<int32_t> entries = q.Entries();
      for (size_t i = 0; i < entries.size() && i < answer.ticked.size(); ++i)
        if (answer.ticked[i] != MultipleOf(entries[i], q.d)) right = false;
      break;
    }
    default: right = false; break;
  }
  v.right = right;
  return v;
}

}  // namespace ard::arith
