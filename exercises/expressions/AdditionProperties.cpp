/*
 * Works out the written parts, the expected numbers, the verdict and the hint of three kinds of
 * addition problem, keeping no state of its own. KindOf turns a group and a question number into
 * the kind on which the rest switches. Expected is the common source of the right numbers for
 * Limit, Judge and HintText, while the comparison kind goes through Sign instead. Box texts come
 * in as typed and count as numbers only after the digit check.
 */
#include "exercises/expressions/AdditionProperties.h"

#include "platform/text/Strings.h"
#include "shell/services/Helpers.h"

namespace ard::addprops {

Kind KindOf(int group, int questionKind) {
  if (group == 1 && questionKind == 1) return Kind::Commutative;
  if (group == 1 && questionKind == 2) return Kind::CompareSums;
  if (group == 2 && questionKind == 1) return Kind::ConvenientSum;
  return Kind::None;
}

namespace {
std::string N(int64_t v) { return std::to_string(v); }
int Digits(int64_t v) { return static_cast<int>(N(v).size()); }
// The pair sum and the other number of the convenient sum.
std::pair<int64_t, int64_t> PairAndOther(const Problem& p) {
  // For 37 + 45 + 63 with pattern 3 the pair is 37 + 63 = 100 and the other number 45. A pattern
  // other than 2 or 3 pairs a + b.
  switch (p.pattern) {
    case 2: return {p.b + p.c, p.a};
    case 3: return {p.a + p.c, p.b};
    default: return {p.a + p.b, p.c};
  }
}
// A box's number: plain digits only (no leading zero), else none.
bool Valid(const std::string& t) { return IsDigitsOnly(t) && t.size() <= 18; }
// Up to 18 digits always fit int64_t, so stoll cannot overflow; -1 stands for an unusable text,
// since digits alone never spell a negative number.
int64_t Value(const std::string& t) { return Valid(t) ? std::stoll(t) : -1; }
}  // namespace

int Problem::LastBox() const {
  switch (kind) {
    case Kind::Commutative: return 1;
    case Kind::CompareSums: return 0;
    case Kind::ConvenientSum: return 2;
    default: return -1;
  }
}

std::array<int64_t, 3> Problem::Expected() const {
  switch (kind) {
    case Kind::Commutative: return {variant == 1 ? a : b, a + b, 0};
    case Kind::ConvenientSum: {
      const auto [pair, other] = PairAndOther(*this);
      return {pair, other, a + b + c};
    }
    default: return {};
  }
}

std::string Problem::Sign() const {
  if (kind != Kind::CompareSums) return {};
  // With a = 12, b = 30, c = 25 the left sum is 42: variant 1 sets it against 25 + 12 = 37 and
  // gives ">", variant 2 against 30 + 25 = 55 and gives "<".
  const int64_t left = a + b, right = variant == 1 ? c + a : b + c;
  return right < left ? ">" : left < right ? "<" : "=";
}

std::array<std::string, 4> Problem::Parts() const {
  switch (kind) {
    case Kind::Commutative:
      if (variant == 1) return {N(a) + " + " + N(b) + " = " + N(b) + " +", "=", "", ""};
      return {N(a) + " + " + N(b) + " =", "+ " + N(a) + " =", "", ""};
    case Kind::CompareSums: return {N(a) + " + " + N(b), variant == 1 ? N(c) + " + " + N(a) : N(b) + " + " + N(c), "", ""};
    case Kind::ConvenientSum: return {N(a) + " + " + N(b) + " + " + N(c), "=", "+", "="};
    default: return {};
  }
}

int Problem::Limit(int box) const {
  if (kind == Kind::CompareSums) return 1;
  const auto e = Expected();
  // Both pair boxes of the convenient sum are sized for the longer of their two values.
  if (kind == Kind::ConvenientSum && box < 2) return std::max(Digits(e[0]), Digits(e[1]));
  return Digits(e[static_cast<size_t>(box)]);
}

Verdict Judge(const Problem& p, const std::array<std::string, 3>& boxes) {
  Verdict v;
  auto wrong = [&v](int box, const std::string& label) {
    v.wrong[static_cast<size_t>(box)] = true;
    v.labels[static_cast<size_t>(box)] = label;
    v.right = false;
  };
  const auto e = p.Expected();
  switch (p.kind) {
    case Kind::Commutative:
      for (int i = 0; i < 2; ++i)
        if (Value(boxes[static_cast<size_t>(i)]) != e[static_cast<size_t>(i)]) wrong(i, N(e[static_cast<size_t>(i)]));
      break;
    case Kind::CompareSums:
      if (text::Trim(boxes[0]) != p.Sign()) wrong(0, p.Sign());
      break;
    case Kind::ConvenientSum: {
      // The two numbers may stand in either order, and box 0 decides which one box 1 owes: with
      // 100 and 45, a 45 in box 0 makes 100 the right text for box 1. Box 0 is marked only when it
      // holds neither.
      const int64_t pair = e[0], other = e[1];
      const bool valid0 = Valid(boxes[0]), valid1 = Valid(boxes[1]);
      const int64_t x = Value(boxes[0]), y = Value(boxes[1]);
      if (!valid0) {
        wrong(0, N(pair));
        if (!valid1) wrong(1, N(other));
      } else if (x != pair && x != other) {
        wrong(0, N(pair));
        if (!valid1 || (y != pair && y != other)) wrong(1, N(other));
      } else if (x == pair) {
        if (y != other) wrong(1, N(other));
      } else if (y != pair) {
        wrong(1, N(pair));
      }
      if (Value(boxes[2]) != e[2]) wrong(2, N(e[2]));
      break;
    }
    default: break;
  }
  return v;
}

std::string HintText(const Problem& p, int box, const std::array<std::string, 3>& boxes) {
  const auto e = p.Expected();
  switch (p.kind) {
    case Kind::Commutative: return box >= 0 && box <= 1 ? N(e[static_cast<size_t>(box)]) : std::string();
    case Kind::CompareSums: return p.Sign();
    case Kind::ConvenientSum: {
      if (box == 2) return N(e[2]);
      if (box != 0 && box != 1) return {};
      // The partner box settles the order: with 100 and 45, a 45 there gives 100 here, whichever
      // box asks. A number that fits neither falls back to this box's own expected value.
      const std::string& o = boxes[box == 0 ? 1 : 0];
      const int64_t other = Valid(o) ? std::stoll(o) : 0;  // an empty box counts as 0
      if (other == e[1]) return N(e[0]);
      if (other == e[0]) return N(e[1]);
      return N(e[static_cast<size_t>(box)]);
    }
    default: return {};
  }
}

}  // namespace ard::addprops
