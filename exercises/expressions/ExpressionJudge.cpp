/*
 * Evaluates expressions of two or three terms, judges the pupil's worked solution and picks hint
 * texts. A three-term answer is the line after the first step (number, sign, number in boxes 0 to
 * 2) with the final value in box 3; a two-term answer is box 0 alone. Judge first refuses number
 * boxes that are not plain digits, then lets Judging compare the line with the regroupings its
 * rules list. HintFor asks Hinting, which may read what the boxes already hold. An undefined
 * quotient travels as an empty optional or an empty text.
 */
#include "exercises/expressions/ExpressionJudge.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

#include "platform/text/Strings.h"
#include "shell/services/Helpers.h"

namespace ard::expr {

// Rounds to the nearest whole number, and a tie to the even one: 7 : 2 has floor 3 and remainder
// 1, an exact half, and goes up to 4, while 5 : 2 stays at 2. The divisor is made positive first
// so that the remainder test holds for either sign.
std::optional<int64_t> Quotient(int64_t p, int64_t q) {
  if (q == 0) return std::nullopt;
  if (q < 0) p = -p, q = -q;
  int64_t whole = p / q, rest = p % q;
  if (rest < 0) whole -= 1, rest += q;  // whole = floor(p / q), 0 <= rest < q
  if (2 * rest > q || (2 * rest == q && whole % 2 != 0)) whole += 1;
  return whole;
}

std::optional<int64_t> Apply(int64_t p, int op, int64_t q) {
  switch (op) {
    case kPlus: return p + q;
    case kMinus: return p - q;
    case kTimes: return p * q;
    case kDivide: return Quotient(p, q);
    default: return std::nullopt;
  }
}

std::string SignOf(int op) {
  switch (op) {
    case kPlus: return "+";
    case kMinus: return "-";
    case kTimes: return "x";
    case kDivide: return ":";
    default: return "";
  }
}

namespace {

std::string Spaced(int op) { return " " + SignOf(op) + " "; }
std::string Num(int64_t v) { return std::to_string(v); }
std::string Num(const std::optional<int64_t>& v) { return v ? std::to_string(*v) : std::string(); }

}  // namespace

std::string Expression::Text() const {
  const std::string A = Num(a), B = Num(b), C = Num(c);
  if (TwoTerms()) return A + Spaced(o1) + B;
  if (variant >= 7 && variant <= 9) return A + Spaced(o1) + "(" + B + Spaced(o2) + C + ")";
  if (variant == 10) return "(" + A + Spaced(o1) + B + ")" + Spaced(o2) + C;
  return A + Spaced(o1) + B + Spaced(o2) + C;
}

// The step worked first, front or back, feeds the other operator, and a missing result there makes
// the whole value missing. 2 + 3 x 4 goes through 12 to 14.
std::optional<int64_t> Expression::Value() const {
  if (TwoTerms()) return Front();
  if (LastPartFirst()) {
    const auto t = Back();
    return t ? Apply(a, o1, *t) : std::nullopt;
  }
  const auto s = Front();
  return s ? Apply(*s, o2, c) : std::nullopt;
}

// The boxes take digits without a sign, so the terms, the value and also the intermediate result
// must not be negative: 3 - 5 + 4 ends at 2 but passes through -2 and is refused. Whether a
// division comes out whole is not tested here.
bool Expression::Answerable() const {
  if (variant < 1 || variant > 10 || a < 0 || b < 0 || c < 0) return false;
  const auto v = Value();
  if (!v || *v < 0) return false;
  if (TwoTerms()) return true;
  const auto step = LastPartFirst() ? Back() : Front();
  return step && *step >= 0;
}

// Writes the expression after its first step only, such as 2 + 3 x 4 = 2 + 12, and ValueLine
// supplies the rest. With two terms the value is already on this line.
std::string Expression::SolutionLine() const {
  if (TwoTerms()) return Text() + " = " + Num(Value());
  if (LastPartFirst()) return Text() + " = " + Num(a) + Spaced(o1) + Num(Back());
  return Text() + " = " + Num(Front()) + Spaced(o2) + Num(c);
}

std::string Expression::ValueLine() const { return "= " + Num(Value()); }

// --- the judge ---------------------------------------------------------------------------------

namespace {

using Pair = std::pair<std::optional<int64_t>, std::optional<int64_t>>;

// A missing wanted value matches nothing, so a pair built on an undefined quotient, or on one that
// Exact refused, is never accepted.
bool Same(int64_t x, const std::optional<int64_t>& want) { return want && x == *want; }

// p : q only when q divides p: the divide-divide rules and the "when c divides b" lines.
std::optional<int64_t> Exact(int64_t p, int64_t q) {
  if (q == 0 || p % q != 0) return std::nullopt;
  return p / q;
}
// The divisor comes first here, the reverse of Exact.
bool Divides(int64_t q, int64_t p) { return q != 0 && p % q == 0; }

// Judges one set of boxes: the constructor reads them, Run picks the rule for the variant, and the
// rules mark wrong boxes in verdict_. For three terms, box 3 is compared with the value whatever
// the line before it holds, so a wrong line does not spoil a right result. The expression is held
// by reference and must outlive the object.
class Judging {
 public:
  Judging(const Expression& e, const Boxes& boxes) : e_(e), sign_(text::Trim(boxes[1])) {
    x_ = Read(boxes[0]);
    y_ = Read(boxes[2]);
    z_ = Read(boxes[3]);
  }

  Verdict Run() {
    const int v = e_.variant;
    if (v == 1 || v == 3) {
      if (!Same(z0(), e_.Value())) Mark(0);
      return verdict_;
    }
    if (sign_.empty()) {
      verdict_.right = false;  // an empty sign box is wrong, and marked nowhere
    } else {
      switch (v) {
        case 2: PlusMinus(); break;
        case 4: TimesDivide(); break;
        case 5: SumOfProduct(); break;
        case 6: ProductThenSum(); break;
        case 7: case 8: case 9: BracketLast(); break;
        case 10: BracketFirst(); break;
        default: verdict_.right = false; break;
      }
    }
    if (!Same(z_, e_.Value())) Mark(3);
    return verdict_;
  }

 private:
  static int64_t Read(const std::string& t) { return IsDigitsOnly(t) && t.size() <= 18 ? std::stoll(t) : -1; }
  int64_t z0() const { return x_; }  // the single box of a two-term expression is box 0

  void Mark(int box) {
    verdict_.wrong[static_cast<size_t>(box)] = true;
    verdict_.right = false;
  }
  // The line (x, y) is one of these, else boxes 0 and 2 are marked.
  void Pairs(std::initializer_list<Pair> accepted) {
    // Both numbers must come from the same pair; when no pair fits, both boxes are marked even if
    // one of the numbers occurs in some pair.
    for (const Pair& p : accepted)
      if (Same(x_, p.first) && Same(y_, p.second)) return;
    Mark(0);
    Mark(2);
  }
  // Both pairs of a commuting line.
  void EitherOrder(const std::optional<int64_t>& p, const std::optional<int64_t>& q) { Pairs({{p, q}, {q, p}}); }
  // Each number box on its own.
  void Each(const std::optional<int64_t>& p, const std::optional<int64_t>& q) {
    if (!Same(x_, p)) Mark(0);
    if (!Same(y_, q)) Mark(2);
  }
  void SignMustBe(int op) {
    if (sign_ != SignOf(op)) Mark(1);
  }

  void PlusMinus() {
    const int64_t a = e_.a, b = e_.b, c = e_.c;
    const int o1 = e_.o1, o2 = e_.o2;
    if (o1 == kPlus && o2 == kPlus) {
      SignMustBe(kPlus);
      Pairs({{a, b + c}, {b + c, a}, {a + b, c}, {c, a + b}, {a + c, b}, {b, a + c}});
    } else if (o1 == kPlus && o2 == kMinus) {
      if (sign_ == "-") {
        // 9 + 2 - 5 may go on as 11 - 5, and since 2 < 5 also as 9 - 3, because adding 2 and
        // taking away 5 takes away 3 in all.
        if (b < c)
          Pairs({{a + b, c}, {a, c - b}});
        else
          Pairs({{a + b, c}});
      } else if (sign_ == "+") {
        Pairs({{a, b - c}, {b - c, a}, {a - c, b}, {b, a - c}});
      } else {
        Mark(1);
      }
    } else if (o1 == kMinus && o2 == kPlus) {
      if (sign_ == "-") {
        if (c < b)
          Pairs({{a + c, b}, {a, b - c}});
        else
          Pairs({{a + c, b}});
      } else {
        // A sign that is neither plus nor minus is marked, yet the numbers are judged as if it
        // were a plus. 10 - 3 + 5 allows 7 + 5 and, since 3 < 5, also 10 + 2.
        if (sign_ != "+") Mark(1);
        if (b < c)
          Pairs({{a - b, c}, {c, a - b}, {a, c - b}});
        else
          Pairs({{a - b, c}, {c, a - b}});
      }
    } else if (o1 == kMinus && o2 == kMinus) {
      SignMustBe(kMinus);
      Pairs({{a, b + c}, {a - b, c}, {a - c, b}});
    } else {
      Mark(0), Mark(2);
    }
  }

  void TimesDivide() {
    const int64_t a = e_.a, b = e_.b, c = e_.c;
    const int o1 = e_.o1, o2 = e_.o2;
    if (o1 == kTimes && o2 == kTimes) {
      SignMustBe(kTimes);
      Pairs({{a, b * c}, {b * c, a}, {a * b, c}, {c, a * b}, {a * c, b}, {b, a * c}});
    } else if (o1 == kTimes && o2 == kDivide) {
      if (sign_ == "x") {
        std::optional<int64_t> none;
        // Under an x, dividing one factor first counts only when it comes out whole: 12 x 6 : 3
        // allows 12 x 2 and 4 x 6, but 12 x 5 : 3 only 4 x 5.
        const auto bc = Divides(c, b) ? Exact(b, c) : none;
        const auto ac = Divides(c, a) ? Exact(a, c) : none;
        Pairs({{a, bc}, {bc, a}, {ac, b}, {b, ac}});
      } else {
        if (sign_ != ":") Mark(1);
        Pairs({{a * b, c}});
      }
    } else if (o1 == kDivide && o2 == kTimes) {
      if (sign_ == ":") {
        Pairs({{a * c, b}});
      } else {
        const bool times = sign_ == "x";
        if (!times) Mark(1);
        const auto ab = Quotient(a, b);
        // 12 : 3 x 6 may also become 12 x 2, since 3 divides 6; otherwise only a : b and c remain,
        // in either order.
        if (times && Divides(b, c)) {
          const auto cb = Exact(c, b);
          Pairs({{ab, c}, {c, ab}, {a, cb}, {cb, a}});
        } else {
          Pairs({{ab, c}, {c, ab}});
        }
      }
    } else if (o1 == kDivide && o2 == kDivide) {
      SignMustBe(kDivide);
      Pairs({{Exact(a, b), c}, {Exact(a, c), b}, {a, b * c}});
    } else {
      Mark(0), Mark(2);
    }
  }

  // a o1 (b o2 c) written in order: with "-" or ":" the order is fixed, else it may turn.
  void LastStepOn(const std::optional<int64_t>& first, const std::optional<int64_t>& second, const char* fixed1,
                  const char* fixed2) {
    // The sign tested is the one the pupil wrote, not the expected one. For 20 - (5 + 3), a plus
    // typed between 8 and 20 is marked, but the swapped numbers are accepted. A fixed order marks
    // each box by itself, the free order both together.
    if (sign_ == fixed1 || sign_ == fixed2)
      Each(first, second);
    else
      EitherOrder(first, second);
  }

  void SumOfProduct() {
    SignMustBe(e_.o1);
    LastStepOn(e_.a, e_.Back(), "-", "-");
  }
  void ProductThenSum() {
    SignMustBe(e_.o2);
    LastStepOn(e_.Front(), e_.c, "-", "-");
  }
  void BracketLast() {
    SignMustBe(e_.o1);
    LastStepOn(e_.a, e_.Back(), "-", ":");
  }
  void BracketFirst() {
    SignMustBe(e_.o2);
    LastStepOn(e_.Front(), e_.c, ":", ":");
  }

  const Expression& e_;
  std::string sign_;
  int64_t x_ = -1, y_ = -1, z_ = -1;  // -1: not plain digits
  Verdict verdict_;
};

}  // namespace

// Works in two passes: while a number box holds anything but plain digits, only such boxes are
// marked and the arithmetic is not looked at. The sign box is left to Judging.
Verdict Judge(const Expression& e, const Boxes& boxes) {
  Verdict format;
  const int last = e.TwoTerms() ? 0 : 3;
  for (int k = 0; k <= last; ++k)
    if (k != 1 && !IsDigitsOnly(boxes[static_cast<size_t>(k)])) {
      format.wrong[static_cast<size_t>(k)] = true;
      format.right = false;
    }
  if (!format.right) return format;
  return Judging(e, boxes).Run();
}

// --- the hint ----------------------------------------------------------------------------------

namespace {

// A number as a fraction n / d (d > 0); d = 0 for a division by zero.
struct Ratio {
  int64_t n = 0, d = 1;
};
Ratio R(int64_t v) { return {v, 1}; }
Ratio Over(int64_t p, int64_t q) {
  if (q < 0) p = -p, q = -q;
  return {q == 0 ? 0 : p, q};
}

// The text of a real quotient: whole numbers plain, else a decimal comma and no trailing zeros.
std::string RealText(const Ratio& r) {
  if (r.d == 0) return {};
  if (r.n % r.d == 0) return std::to_string(r.n / r.d);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", static_cast<double>(r.n) / static_cast<double>(r.d));
  std::string s = buf;
  for (char& ch : s)
    if (ch == '.') ch = ',';
  return s;
}

// Chooses the text for one box. Shapes with a single first step go through Pick, which ignores
// what is written; shapes 2 and 4 look for the partner of a number already in a box. Both members
// are references, so the expression and the boxes must outlive the object.
class Hinting {
 public:
  Hinting(const Expression& e, const Boxes& boxes) : e_(e), boxes_(boxes) {}

  std::optional<std::string> Run(int box) {
    const int v = e_.variant;
    const int64_t a = e_.a, b = e_.b, c = e_.c;
    if (v == 1 || v == 3) return Num(e_.Value());
    if (box < 0 || box > 3) return std::nullopt;
    switch (v) {
      case 5: case 7: case 8: case 9:
        return Pick(box, Num(a), e_.o1, Num(e_.Back()), Num(e_.Value()), v <= 7 ? kPlusMinus : kTimesDivide);
      case 6: return Pick(box, Num(e_.Front()), e_.o2, Num(c), Num(e_.Value()), kPlusMinus);
      case 10: return Pick(box, Num(e_.Front()), e_.o2, Num(c), Num(e_.Value()), kTimesDivide);
      case 2: return PlusMinus(box, a, b, c);
      case 4: return TimesDivide(box, a, b, c);
      default: return std::nullopt;
    }
  }

 private:
  enum Signs { kPlusMinus, kTimesDivide };

  // Box k matches X: plain digits whose value is X exactly.
  bool M(int k, const Ratio& x) const {
    const std::string& t = boxes_[static_cast<size_t>(k)];
    if (x.d == 0 || !IsDigitsOnly(t) || t.size() > 18) return false;
    // Compares by multiplying out, so nothing is rounded: a box with 4 matches 12 / 3 because 4 x
    // 3 = 12, and no box matches 7 / 2.
    return std::stoll(t) * x.d == x.n;
  }
  bool M(int k, int64_t x) const { return M(k, R(x)); }

  // The shapes with one step: the sign box takes the sign of `op` when the shape allows it.
  std::optional<std::string> Pick(int box, std::string first, int op, std::string second, std::string value,
                                  Signs allowed) {
    switch (box) {
      case 0: return first;
      case 1: {
        const bool fits = allowed == kPlusMinus ? (op == kPlus || op == kMinus) : (op == kTimes || op == kDivide);
        if (!fits) return std::nullopt;  // the sign box is left as it is
        return SignOf(op);
      }
      case 2: return second;
      default: return value;
    }
  }

  std::optional<std::string> PlusMinus(int box, int64_t a, int64_t b, int64_t c) const {
    const int o1 = e_.o1, o2 = e_.o2;
    if (o1 == kPlus && o2 == kPlus) {
      if (box == 0) {
        // Each entry holds a number to look for in box 2 and the number for box 0 that goes with
        // it; the first match wins. In 2 + 3 + 4 a 7 in box 2 yields 2, and with no match the hint
        // is 5.
        for (auto [m, w] : {std::pair{a, b + c}, {b + c, a}, {b, a + c}, {a + c, b}, {c, a + b}, {a + b, c}})
          if (M(2, m)) return Num(w);
        return Num(a + b);
      }
      if (box == 1) return std::string("+");
      if (box == 2) {
        for (auto [m, w] : {std::pair{a, b + c}, {b + c, a}, {b, a + c}, {a + c, b}, {c, a + b}})
          if (M(0, m)) return Num(w);
        return Num(c);
      }
      return Num(a + b + c);
    }
    if (o1 == kPlus && o2 == kMinus) {
      if (box == 0) {
        if (c < b && M(2, b - c)) return Num(a);
        if (c < a && M(2, a - c)) return Num(b);
        return Num(a + b);
      }
      if (box == 1) {
        // Plus is offered only when a number already written fits a plus line: in 9 + 5 - 2 a 9 in
        // box 0 or a 3 in box 2 does, while empty boxes give minus.
        const bool plus = (c < b && M(2, b - c)) || (c < a && M(2, a - c)) || (c < b && M(0, a)) || (c < a && M(0, b));
        return std::string(plus ? "+" : "-");
      }
      if (box == 2) {
        if (c < b && M(0, a)) return Num(b - c);
        if (c < a && M(0, b)) return Num(a - c);
        return Num(c);
      }
      return Num(a + b - c);
    }
    if (o1 == kMinus && o2 == kMinus) {
      if (box == 0) return Num(M(2, b + c) ? a : a - b);
      if (box == 1) return std::string("-");
      if (box == 2) {
        if (M(0, a)) return Num(b + c);
        if (M(0, a - b)) return Num(c);
        if (M(0, a - c)) return Num(b);
        return Num(c);
      }
      return Num(a - b - c);
    }
    if (o1 == kMinus && o2 == kPlus) {
      if (box == 0) return Num(M(2, b) ? a + c : a - b);
      if (box == 1) return std::string(M(2, b) ? "-" : "+");
      if (box == 2) {
        if (M(0, a + c)) return Num(b);
        if (M(0, c)) return Num(a - b);
        return Num(c);
      }
      return Num(a + c - b);
    }
    return std::nullopt;
  }

  // Quotients here are written as real numbers (whole for drawn problems).
  std::optional<std::string> TimesDivide(int box, int64_t a, int64_t b, int64_t c) const {
    const int o1 = e_.o1, o2 = e_.o2;
    const auto T = [](const Ratio& r) { return RealText(r); };
    if (o1 == kTimes && o2 == kTimes) {
      if (box == 0) {
        for (auto [m, w] : {std::pair{a, b * c}, {b * c, a}, {b, a * c}, {a * c, b}, {c, a * b}, {a * b, c}})
          if (M(2, m)) return Num(w);
        return Num(a * b);
      }
      if (box == 1) return std::string("x");
      if (box == 2) {
        for (auto [m, w] : {std::pair{a, b * c}, {b * c, a}, {b, a * c}, {a * c, b}, {c, a * b}})
          if (M(0, m)) return Num(w);
        return Num(c);
      }
      return Num(a * b * c);
    }
    if (o1 == kTimes && o2 == kDivide) {
      const bool ca = Divides(c, a), cb = Divides(c, b);
      if (box == 0) {
        if (ca && M(2, Over(a, c))) return Num(b);
        if (ca && M(2, b)) return T(Over(a, c));
        return Num(a * b);
      }
      if (box == 1) return std::string(M(0, a * b) ? ":" : "x");
      if (box == 2) {
        // A regrouped partner is offered only beside an x: for 12 x 6 : 3 a 12 in box 0 gives 2
        // and a 6 gives 4. In the other cases the divisor c is written.
        if (boxes_[1] == "x") {
          if (M(0, b) && ca) return T(Over(a, c));
          if (M(0, Over(a, c)) && ca) return Num(b);
          if (M(0, a) && cb) return T(Over(b, c));
          if (M(0, Over(b, c)) && cb) return Num(a);
        }
        return Num(c);
      }
      return T(Over(a * b, c));
    }
    if (o1 == kDivide && o2 == kDivide) {
      if (box == 0) return M(2, b * c) ? Num(a) : T(Over(a, b));
      if (box == 1) return std::string(":");
      if (box == 2) return Num(M(0, Over(a, c)) && Divides(c, a) ? b : c);
      return T(Over(a, b * c));
    }
    if (o1 == kDivide && o2 == kTimes) {
      const bool bc = Divides(b, c);
      if (box == 0) return M(2, b) ? Num(a * c) : T(Over(a, b));
      if (box == 1) {
        const bool times = M(0, Over(a, b)) || M(0, c) || (M(0, a) && bc) || (M(0, Over(c, b)) && bc);
        return std::string(times ? "x" : ":");
      }
      if (box == 2) {
        if (M(0, a * c)) return Num(b);
        if (M(0, c)) return T(Over(a, b));
        if (M(0, a) && bc) return T(Over(c, b));
        if (M(0, Over(c, b)) && bc) return Num(a);
        return Num(c);
      }
      return T(Over(a * c, b));
    }
    return std::nullopt;
  }

  const Expression& e_;
  const Boxes& boxes_;
};

}  // namespace

Hint HintFor(const Expression& e, int box, const Boxes& boxes) {
  Hint h;
  h.text = Hinting(e, boxes).Run(box);
  if (h.text && h.text->empty()) h.text.reset();  // a division by zero writes nothing
  // The one-step shapes always have their rule (a sign they do not take is skipped); shape 2 and
  // shape 4 only for the operator pairs they list.
  const bool ruled = e.variant >= 5 && e.variant <= 10 ? true : h.text.has_value();
  // The last box never moves on, nor does the single box of a two-term expression.
  h.moveOn = !e.TwoTerms() && box < 3 && ruled;
  return h;
}

}  // namespace ard::expr
