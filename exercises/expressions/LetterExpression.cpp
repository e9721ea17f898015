/*
 * Handles expressions in which letters stand for some of the numbers: their texts, values and
 * worked solution, the judge of a pupil's boxes and the hint for one box. A Problem is read from
 * the record, and Step and Value supply the numbers that the texts, the judge and the hints share.
 * Boxes with one right answer go through Expected. The middle line of types 5 to 7 goes through
 * AcceptedSteps instead, which both Judge and HintFor consult, so a regrouping added there is
 * accepted and hinted alike.
 */
#include "exercises/expressions/LetterExpression.h"

#include <algorithm>
#include <initializer_list>

#include "exercises/expressions/ExpressionJudge.h"
#include "exercises/expressions/ExpressionNumbers.h"
#include "problems/draw/Draw.h"
#include "problems/expressions/Expressions.h"
#include "shell/services/Helpers.h"

namespace ard::letters {

using expr::Apply;
using expr::SignOf;
using Num = std::optional<int64_t>;

namespace {

// Answerable holds the terms, the first step and the value to this limit, so the nine digits that
// the judge and the hint can read cover them all.
constexpr int64_t kBoxLimit = 9999999;  // seven digits

std::string Text(int64_t v) { return std::to_string(v); }
// A missing number becomes an empty text, which the judge's Fixed treats as an answer that no box
// can meet.
std::string Text(const Num& v) { return v ? std::to_string(*v) : std::string(); }

// Unlike Apply, which rounds, this gives a quotient only when nothing is left over: 12 : 4 gives
// 3, 12 : 5 gives none. A missing operand or a zero divisor also gives none.
Num Exact(const Num& a, const Num& b) {
  if (!a || !b || *b == 0 || *a % *b != 0) return std::nullopt;
  return *a / *b;
}
Num Plus(int64_t a, int64_t b) { return a + b; }
Num Times(int64_t a, int64_t b) { return a * b; }
// a - b only when b < a (strictly) or, with `orEqual`, b <= a.
Num Less(int64_t a, int64_t b, bool orEqual = false) {
  // Less(5, 5) is none but Less(5, 5, true) is 0, so the caller decides whether a zero difference
  // may appear in a step.
  if (b < a || (orEqual && b == a)) return a - b;
  return std::nullopt;
}

}  // namespace

// The three terms sit in the record as Result, Operand1 and Operand2. The list is positional, so
// it has to follow the order of Problem's members.
Problem Problem::From(const ProblemRecord& record) {
  return {record.ProblemVariant, record.Result, record.Operand1, record.Operand2, record.Operator1, record.Operator2};
}

std::string Problem::LetterText() const {
  const std::string s1 = SignOf(o1), s2 = SignOf(o2);
  switch (type) {
    case 1: case 3: return Text(p) + " " + s1 + " a";
    case 2: case 4: return "a " + s1 + " " + Text(q);
    case 5: case 6: return Text(p) + " " + s1 + " a " + s2 + " b";
    case 7: return "a " + s1 + " b " + s2 + " c";
    case 8: case 9: return "a " + s1 + "( b " + s2 + " c)";
    default: return "";
  }
}

std::string Problem::ValuesLine() const {
  switch (type) {
    case 1: case 3: return "với a = " + Text(q);
    case 2: case 4: return "với a = " + Text(p);
    case 5: case 6: return "với a = " + Text(q) + ", b = " + Text(r);
    case 7: case 8: case 9: return "với a = " + Text(p) + ", b = " + Text(q) + ", c = " + Text(r);
    default: return "";
  }
}

// The number that the expression shows as a figure, with a space on the side where the sign
// follows or precedes it: "25 " for 25 + a, " 25" for a + 25. Types 7 to 9 have letters only and
// give an empty text.
std::string Problem::FixedPart() const {
  if (type == 1 || type == 3 || type == 5 || type == 6) return Text(p) + " ";
  if (type == 2 || type == 4) return " " + Text(q);
  return "";
}

// The first operation in written order. For 20 - (3 + 4) it is 7, for 20 - 3 + 4 it is 17, and for
// the two-term types it is already the value.
Num Problem::Step() const {
  if (Bracket()) return Apply(q, o2, r);
  return Apply(p, o1, q);
}

Num Problem::Value() const {
  if (type < 1 || type > 9) return std::nullopt;
  const Num step = Step();
  if (!step) return std::nullopt;
  if (type <= 4) return step;
  // The bracket's result is the right operand here, while without a bracket the step is the left
  // one: 20 - (3 + 4) goes on as 20 - 7, but 20 - 3 + 4 as 17 + 4.
  if (Bracket()) return Apply(p, o1, *step);
  return Apply(*step, o2, r);
}

bool Problem::Answerable() const {
  if (type < 1 || type > 9 || p < 0 || q < 0 || r < 0) return false;
  // r is checked for the two-term types as well, although their value does not use it.
  for (int64_t n : {p, q, r})
    if (n > kBoxLimit) return false;
  const Num step = Step(), value = Value();
  return step && value && *step >= 0 && *value >= 0 && *step <= kBoxLimit && *value <= kBoxLimit;
}

// The boxes a type uses, in filling order. Run checks only these for missing numbers and HintFor
// refuses a slot that is not listed. Types 5 and 6 leave out N2 because their first number is
// already given as a figure.
std::vector<int> Problem::Order() const {
  switch (type) {
    case 1: case 3: return {S0, N0, N3};
    case 2: case 4: return {N0, S0, N3};
    case 5: case 6: return {S0, N0, S1, N1, N3, S2, N4, N5};
    case 7: case 8: case 9: return {N0, S0, N1, S1, N2, N3, S2, N4, N5};
    default: return {};
  }
}

// The one answer of a box, or an empty text where several are accepted or the type does not use
// the box. For types 5 to 7 that covers N3, S2 and N4, which AcceptedSteps governs. In types 5 and
// 6 the boxes N0 and N1 stand for q and r, in types 7 to 9 N0 to N2 stand for p, q and r.
std::string Problem::Expected(int slot) const {
  const std::string s1 = SignOf(o1), s2 = SignOf(o2);
  switch (type) {
    case 1: case 3:
    case 2: case 4:
      if (slot == S0) return s1;
      if (slot == N0) return Text(type == 1 || type == 3 ? q : p);
      if (slot == N3) return Text(Value());
      return "";
    case 5: case 6:
      if (slot == S0) return s1;
      if (slot == S1) return s2;
      if (slot == N0) return Text(q);
      if (slot == N1) return Text(r);
      if (slot == N5) return Text(Value());
      return "";
    case 7: case 8: case 9:
      if (slot == N0) return Text(p);
      if (slot == N1) return Text(q);
      if (slot == N2) return Text(r);
      if (slot == S0) return s1;
      if (slot == S1) return s2;
      if (slot == S2 && Bracket()) return s1;
      if (slot == N5) return Text(Value());
      return "";
    default: return "";
  }
}

// The worked lines in written order; for 20 - 3 - 4 they are " = 20 - 3 - 4", " = 17 - 4" and " =
// 13". Two-term types need two lines and leave the third empty.
std::array<std::string, 3> Problem::Solution() const {
  const std::string s1 = " " + SignOf(o1) + " ", s2 = " " + SignOf(o2) + " ";
  if (type >= 1 && type <= 4) return {" = " + Text(p) + s1 + Text(q), " = " + Text(Value()), ""};
  if (type >= 5 && type <= 7)
    return {" = " + Text(p) + s1 + Text(q) + s2 + Text(r), " = " + Text(Step()) + s2 + Text(r), " = " + Text(Value())};
  if (Bracket())
    return {" = " + Text(p) + s1 + "(" + Text(q) + s2 + Text(r) + ")", " = " + Text(p) + s1 + Text(Step()),
            " = " + Text(Value())};
  return {};
}

// --- the judge ---------------------------------------------------------------------------------

namespace {

// One way of writing a line: a sign or number per entry (a number that a guard rules out is none,
// and the form is then not accepted).
struct Form {
  std::array<std::string, kSlots> sign;
  std::array<Num, kSlots> number;
};

// The pairs (P, Q) of line 2 accepted with one sign.
struct Step2 {
  std::string sign;
  Num left, right;
};

// The middle steps of types 5 to 7 that keep the value, by sign: the written-order step and the
// regroupings the laws of the operations allow (a quotient only where it is exact).
std::vector<Step2> AcceptedSteps(const Problem& pr) {
  const int64_t a = pr.p, b = pr.q, c = pr.r;
  const int o1 = pr.o1, o2 = pr.o2;
  const std::string P = "+", M = "-", X = "x", D = ":";
  std::vector<Step2> steps;
  if (o1 == expr::kPlus && o2 == expr::kPlus)
    steps = {{P, a, Plus(b, c)}, {P, Plus(b, c), a}, {P, b, Plus(a, c)}, {P, Plus(a, c), b}, {P, c, Plus(a, b)}, {P, Plus(a, b), c}};
  if (o1 == expr::kMinus && o2 == expr::kMinus)
    steps = {{M, a, Plus(b, c)}, {M, Less(a, b, true), c}, {M, Less(a, c, true), b}};
  // a + b - c may also be taken as a + (b - c) or a - (c - b), whichever difference is above 0.
  // For 20 + 8 - 3 the accepted steps are 28 - 3, 20 + 5 and 8 + 17, the sums in either order.
  // Each guard empties the partner number too, so a ruled-out form has no usable half.
  if (o1 == expr::kPlus && o2 == expr::kMinus) {
    const Num guardA = Less(c, b).has_value() ? Num(a) : Num();
    const Num guardB = Less(b, c).has_value() ? Num(a) : Num();
    const Num guardC = Less(a, c).has_value() ? Num(b) : Num();
    steps = {{M, Plus(a, b), c},    {M, guardA, Less(c, b)}, {P, guardB, Less(b, c)},
             {P, Less(b, c), guardB}, {P, guardC, Less(a, c)}, {P, Less(a, c), guardC}};
  }
  // Taking c from b turns the sign round: 20 - 8 + 3 equals 20 - 5, and 20 - 3 + 8 equals 20 + 5.
  // When b equals c both guards fail, so a step with 0 for that difference is not accepted.
  if (o1 == expr::kMinus && o2 == expr::kPlus) {
    const Num guardA = Less(b, c).has_value() ? Num(a) : Num();
    const Num guardB = Less(c, b).has_value() ? Num(a) : Num();
    steps = {{M, Plus(a, c), b}, {M, guardA, Less(b, c)}, {P, Less(a, b, true), c}, {P, c, Less(a, b, true)},
             {P, guardB, Less(c, b)}, {P, Less(c, b), guardB}};
  }
  if (o1 == expr::kTimes && o2 == expr::kTimes)
    steps = {{X, a, Times(b, c)}, {X, Times(b, c), a}, {X, b, Times(a, c)}, {X, Times(a, c), b}, {X, c, Times(a, b)}, {X, Times(a, b), c}};
  if (o1 == expr::kDivide && o2 == expr::kDivide)
    steps = {{D, a, Times(b, c)}, {D, Exact(a, b), c}, {D, Exact(a, c), b}};
  // For 6 x 4 : 2 this accepts 24 : 2, 6 x 2 and 3 x 4, the products in either order. Dividing by
  // c : b comes in only when b divides c, as in 12 x 2 : 6 = 12 : 3.
  if (o1 == expr::kTimes && o2 == expr::kDivide) {
    const Num cb = Exact(b, c), ca = Exact(a, c);
    steps = {{D, Times(a, b), c},  {D, Exact(c, b) ? Num(a) : Num(), Exact(c, b)},
             {X, cb ? Num(a) : Num(), cb}, {X, cb, cb ? Num(a) : Num()},
             {X, ca ? Num(b) : Num(), ca}, {X, ca, ca ? Num(b) : Num()}};
  }
  // For 12 : 4 x 2 the accepted steps are 24 : 4, 12 : 2 and 3 x 2 (or 2 x 3). When b divides c
  // instead, a x (c : b) joins them.
  if (o1 == expr::kDivide && o2 == expr::kTimes) {
    const Num bc = Exact(b, c), ab = Exact(a, b), cb = Exact(c, b);
    steps = {{D, Times(a, c), b}, {D, bc ? Num(a) : Num(), bc}, {X, ab, c}, {X, c, ab},
             {X, cb ? Num(a) : Num(), cb}, {X, cb, cb ? Num(a) : Num()}};
  }
  return steps;
}

// Judges one set of boxes: the constructor reads the numbers once, Run picks the rules by type,
// and the helpers collect marks in verdict_.
class Judging {
 public:
  // At most nine digits are converted, which keeps std::stoll within range. Longer or non-digit
  // text stays none, and Run marks it if the type uses that box.
  Judging(const Problem& pr, const Boxes& boxes) : pr_(pr), boxes_(boxes) {
    for (int k = N0; k <= N5; ++k)
      if (IsDigitsOnly(boxes[static_cast<size_t>(k)]) && boxes[static_cast<size_t>(k)].size() <= 9)
        typed_[static_cast<size_t>(k)] = std::stoll(boxes[static_cast<size_t>(k)]);
  }

  Verdict Run() {
    for (int slot : pr_.Order())
      if (!IsSign(slot) && !typed_[static_cast<size_t>(slot)]) Mark(slot);
    // An unreadable number ends the judging here, so signs and wrong values are not marked until
    // every number box in use can be read.
    if (!verdict_.right) return verdict_;
    if (pr_.type >= 1 && pr_.type <= 4) {
      for (int slot : {S0, N0, N3}) Fixed(slot);
    } else if (pr_.Bracket()) {
      Brackets();
    } else if (pr_.ThreeNumbers()) {
      Fixed(N5);
      ThreeNumbers();
    } else {
      verdict_.right = false;
    }
    return verdict_;
  }

 private:
  const std::string& Box(int slot) const { return boxes_[static_cast<size_t>(slot)]; }
  const Num& Typed(int slot) const { return typed_[static_cast<size_t>(slot)]; }
  // A missing number on either side never matches, so a ruled-out answer cannot be met by an
  // unreadable box.
  bool Holds(int slot, const Num& want) const { return want && Typed(slot) && *Typed(slot) == *want; }
  void Mark(int slot) {
    verdict_.wrong[static_cast<size_t>(slot)] = true;
    verdict_.right = false;
  }
  // A box with a fixed answer: a sign character for character, a number as a whole number.
  void Fixed(int slot) {
    const std::string want = pr_.Expected(slot);
    const bool ok = IsSign(slot) ? Box(slot) == want : (!want.empty() && Holds(slot, std::stoll(want)));
    if (!ok) Mark(slot);
  }

  // --- types 8 and 9: a o1 (b o2 c) ---
  void Brackets() {
    const int64_t p = pr_.p, q = pr_.q, r = pr_.r;
    const Num t = pr_.Step();
    for (int slot : {S0, S1, S2, N0, N5}) Fixed(slot);
    // Only a sum lets the bracket's terms change places: 20 - (3 + 4) may be written with 4 and 3.
    // For another operator each term has its own box.
    if (pr_.o2 == expr::kPlus) {
      const bool n1q = Holds(N1, q), n1r = Holds(N1, r), n2q = Holds(N2, q), n2r = Holds(N2, r);
      if (!((n1q && n2r) || (n1r && n2q))) {
        if (n1q) Mark(N2);
        else if (n1r && n2r) Mark(N2);
        else if (n1r) Mark(N1);
        else if (n2r) Mark(N1);
        else Mark(N1), Mark(N2);
      }
    } else {
      Fixed(N1);
      Fixed(N2);
    }
    if (pr_.o1 == expr::kMinus || pr_.o1 == expr::kDivide) {
      if (!(Holds(N3, p) && Holds(N4, t))) Mark(N3), Mark(N4);
    } else if (!((Holds(N3, p) && Holds(N4, t)) || (Holds(N3, t) && Holds(N4, p)))) {
      // Cleared separately because the loop may mark nothing: with p = 20 and t = 7, boxes holding
      // 20 and 20 are wrong although each number belongs to the line.
      verdict_.right = false;
      for (int slot : {N3, N4})
        if (!Holds(slot, p) && !Holds(slot, t)) Mark(slot);
    }
  }

  // --- types 5 to 7: two operators of one family ---
  bool Matches(const Form& f, int slot) const {
    return IsSign(slot) ? Box(slot) == f.sign[static_cast<size_t>(slot)] : Holds(slot, f.number[static_cast<size_t>(slot)]);
  }
  // Forms with a ruled-out number must be skipped before blame is sought; otherwise the missing
  // number would look like the one entry that fails to match.
  static bool Valid(const Form& f, const std::vector<int>& entries) {
    for (int e : entries)
      if (!IsSign(e) && !f.number[static_cast<size_t>(e)]) return false;
    return true;
  }
  // Line 1 against its accepted forms; when it matches none, the one entry that alone keeps it from
  // a form (tried in `order`) is marked, or else every entry of `order`.
  void LineOne(const std::vector<Form>& forms, const std::vector<int>& entries, const std::vector<int>& order) {
    for (const Form& f : forms) {
      if (!Valid(f, entries)) continue;
      if (std::all_of(entries.begin(), entries.end(), [&](int e) { return Matches(f, e); })) return;
    }
    verdict_.right = false;
    // The order settles which box is blamed when more than one would do. For 2 + 3 + 4 written as
    // 2, 3, 3, changing either of the last two gives an accepted form; with N2 tried first, only
    // N2 is marked.
    for (int blamed : order)
      for (const Form& f : forms) {
        if (!Valid(f, entries) || Matches(f, blamed)) continue;
        if (std::all_of(entries.begin(), entries.end(), [&](int e) { return e == blamed || Matches(f, e); })) {
          Mark(blamed);
          return;
        }
      }
    for (int e : order) Mark(e);
  }

  Form Line(std::initializer_list<Num> numbers, const std::string& first, const std::string& second) const {
    Form f;
    // The count of numbers passed must match the boxes of the type, three for type 7 and two
    // otherwise, since each number takes the next slot.
    const std::vector<int> slots = pr_.type == 7 ? std::vector<int>{N0, N1, N2} : std::vector<int>{N0, N1};
    size_t i = 0;
    for (const Num& n : numbers) f.number[static_cast<size_t>(slots[i++])] = n;
    f.sign[S0] = first;
    f.sign[S1] = second;
    return f;
  }

  void ThreeNumbers() {
    const int64_t a = pr_.p, b = pr_.q, c = pr_.r;
    const int o1 = pr_.o1, o2 = pr_.o2;
    const bool seven = pr_.type == 7;
    const bool sameOps = o1 == o2;
    const bool addSub = (o1 == expr::kPlus || o1 == expr::kMinus) && (o2 == expr::kPlus || o2 == expr::kMinus);
    const bool mulDiv = (o1 == expr::kTimes || o1 == expr::kDivide) && (o2 == expr::kTimes || o2 == expr::kDivide);
    if (!(pr_.type == 6 ? mulDiv : addSub)) return;  // a pair of another family: the value alone
    const std::string P = "+", M = "-", X = "x", D = ":";
    const std::vector<int> numbers = seven ? std::vector<int>{N0, N1, N2} : std::vector<int>{N0, N1};
    const std::vector<int> all = seven ? std::vector<int>{N0, S0, N1, S1, N2} : std::vector<int>{S0, N0, S1, N1};

    // Line 1.
    if (sameOps) {
      Fixed(S0);
      Fixed(S1);
      if (!seven) {
        // With equal operators the last two numbers may change places: 20 - 3 - 4 and 20 - 4 - 3
        // are both accepted.
        if (!((Holds(N0, b) && Holds(N1, c)) || (Holds(N0, c) && Holds(N1, b)))) {
          verdict_.right = false;
          // A box that holds b or c is kept where possible and the other one is marked. If one
          // number is used twice, a single box is marked: with b = 3 and c = 4, the pair 3, 3
          // marks N1 and 4, 4 marks N0.
          const bool t1b = Holds(N0, b), t1c = Holds(N0, c), t2b = Holds(N1, b), t2c = Holds(N1, c);
          if (!t1b && !t1c && t2b) Mark(N0);
          else if (t1c && !t2b && !t2c) Mark(N1);
          else if (t1b && !t2c) Mark(N1);
          else if (!t1b && t2c) Mark(N0);
          else Mark(N0), Mark(N1);
        }
      } else {
        std::vector<Form> forms;
        if (o1 == expr::kPlus) {
          std::array<int64_t, 3> v{a, b, c};
          // std::next_permutation reaches every arrangement only from sorted order. Equal terms
          // then give each distinct arrangement once.
          std::sort(v.begin(), v.end());
          do forms.push_back(Line({v[0], v[1], v[2]}, P, P));
          while (std::next_permutation(v.begin(), v.end()));
        } else {
          // a has to stay in front, as only the two numbers taken away can change places.
          forms = {Line({a, b, c}, M, M), Line({a, c, b}, M, M)};
        }
        LineOne(forms, numbers, {N2, N1, N0});
      }
    } else if (!seven) {
      const std::vector<int> numbersFirst{N0, N1, S0, S1}, signsFirst{S0, S1, N0, N1};
      // Taking c away first is accepted only if a covers it: 20 + 8 - 3 may become 20 - 3 + 8, but
      // 2 + 8 - 3 may not become 2 - 3 + 8. The minus case needs no such guard, because its other
      // form adds first.
      if (o1 == expr::kPlus) LineOne({Line({b, c}, P, M), Line({a >= c ? Num(c) : Num(), b}, M, P)}, all, numbersFirst);
      if (o1 == expr::kMinus) LineOne({Line({b, c}, M, P), Line({c, b}, P, M)}, all, signsFirst);
      if (o1 == expr::kTimes)
        LineOne({Line({b, c}, X, D), Line({c != 0 && a % c == 0 ? Num(c) : Num(), b}, D, X)}, all, numbersFirst);
      // Multiplying first needs no divisibility check, unlike the times case, where a : c x b is
      // offered only if c divides a.
      if (o1 == expr::kDivide) LineOne({Line({b, c}, D, X), Line({c, b}, X, D)}, all, signsFirst);
    } else {
      // Here the signs are tried for blame before the numbers: 10 - 5 - 3 for 10 + 5 - 3 has only
      // its first sign marked.
      const std::vector<int> order{S0, S1, N0, N1, N2};
      if (o1 == expr::kPlus)
        LineOne({Line({a, b, c}, P, M), Line({b, a, c}, P, M), Line({b >= c ? Num(b) : Num(), c, a}, M, P),
                 Line({a >= c ? Num(a) : Num(), c, b}, M, P)},
                all, order);
      else
        LineOne({Line({a, b, c}, M, P), Line({c > b ? Num(c) : Num(), b, a}, M, P), Line({c, a, b}, P, M),
                 Line({a, c, b}, P, M)},
                all, order);
    }

    // Line 2, held against the problem's numbers.
    const std::vector<Step2> steps = AcceptedSteps(pr_);
    // Any listed step counts for the sign, even one whose numbers a guard ruled out. A sign
    // outside the list marks the whole line; an accepted sign stays unmarked and only the two
    // numbers are judged with it.
    const bool signTaken = std::any_of(steps.begin(), steps.end(), [&](const Step2& s) { return s.sign == Box(S2); });
    if (!signTaken) {
      Mark(S2), Mark(N3), Mark(N4);
      return;
    }
    const bool met = std::any_of(steps.begin(), steps.end(), [&](const Step2& s) {
      return s.sign == Box(S2) && s.left && s.right && Holds(N3, s.left) && Holds(N4, s.right);
    });
    if (!met) Mark(N3), Mark(N4);
  }

  // Held by reference, so the problem and the boxes must outlive the object; Judge creates it and
  // runs it within one expression.
  const Problem& pr_;
  const Boxes& boxes_;
  std::array<Num, kSlots> typed_{};
  Verdict verdict_;
};

}  // namespace

Verdict Judge(const Problem& problem, const Boxes& boxes) { return Judging(problem, boxes).Run(); }

// --- the hint ----------------------------------------------------------------------------------

namespace {

std::optional<int64_t> Read(const std::string& t) {
  if (!IsDigitsOnly(t) || t.size() > 9) return std::nullopt;
  return std::stoll(t);
}
// The check on want is needed because two missing numbers would compare equal.
bool Is(const std::string& typed, const Num& want) { return want && Read(typed) == want; }

// A middle box of types 5 to 7: the number that completes an accepted step with what the other
// middle boxes hold (with the sign written there, when it is one the step takes), else the
// written-order step.
std::string MiddleHint(const Problem& pr, int slot, const Boxes& boxes) {
  const std::vector<Step2> steps = AcceptedSteps(pr);
  const std::string& sign = boxes[S2];
  const bool signTaken = std::any_of(steps.begin(), steps.end(), [&](const Step2& s) { return s.sign == sign; });
  // A sign the pupil has written limits the choice only if some step takes it; otherwise it is
  // ignored and all complete steps are open.
  auto usable = [&](const Step2& s) { return s.left && s.right && (!signTaken || s.sign == sign); };
  if (slot == S2) {
    const std::string& x = boxes[N3];
    const std::string& y = boxes[N4];
    const std::string written = SignOf(pr.o2);
    if (!x.empty() || !y.empty()) {
      // The first pass tries steps with the written sign, the second the others. For 20 + 8 - 3
      // with 20 in N3 and N4 empty, no minus step starts with 20, so the hint is "+" from 20 + 5.
      for (int pass = 0; pass < 2; ++pass)
        for (const Step2& s : steps) {
          if (!s.left || !s.right || (s.sign == written) != (pass == 0)) continue;
          if ((x.empty() || Is(x, s.left)) && (y.empty() || Is(y, s.right))) return s.sign;
        }
    }
    return written;
  }
  // For 20 + 8 - 3 with S2 empty and 5 in N4, N3 gets 20. With "-" in S2 only 28 - 3 is complete,
  // 5 does not fit it, and N3 gets the written-order 28.
  for (const Step2& s : steps) {
    if (!usable(s)) continue;
    if (slot == N3 && Is(boxes[N4], s.right)) return Text(s.left);
    if (slot == N4 && Is(boxes[N3], s.left)) return Text(s.right);
  }
  return slot == N3 ? Text(pr.Step()) : Text(pr.r);
}

}  // namespace

std::optional<std::string> HintFor(const Problem& pr, int slot, const Boxes& boxes) {
  const std::vector<int> order = pr.Order();
  if (std::find(order.begin(), order.end(), slot) == order.end()) return std::nullopt;
  const std::string& typed = boxes[static_cast<size_t>(slot)];
  // Compares texts, not values, so a box holding "07" where "7" is expected is rewritten.
  auto fixed = [&]() -> std::optional<std::string> {
    const std::string want = pr.Expected(slot);
    if (typed == want) return std::nullopt;
    return want;
  };
  // In the bracket types S2 is simply the first operator and has one answer; without a bracket it
  // depends on the regrouping chosen.
  if (!pr.ThreeNumbers() || (slot != N3 && slot != N4 && slot != S2) || (pr.Bracket() && slot == S2)) return fixed();
  if (!pr.Bracket()) return MiddleHint(pr, slot, boxes);
  // Types 8 and 9: line 2 is p o1 t, or t o1 p where o1 lets the two change places.
  const Num p = pr.p, t = pr.Step();
  const std::string other = slot == N3 ? boxes[N4] : boxes[N3];
  if (pr.o1 == expr::kMinus || pr.o1 == expr::kDivide) {
    const Num want = slot == N3 ? p : t;
    if (Is(typed, want)) return std::nullopt;
    return Text(want);
  }
  const bool done = (Is(boxes[N3], p) && Is(boxes[N4], t)) || (Is(boxes[N3], t) && Is(boxes[N4], p));
  if (done) return std::nullopt;
  // The hint completes the pair: for 20 + (3 + 4) with 20 in the other box this one gets 7, and
  // with anything else there it gets 20.
  return Is(other, p) ? Text(t) : Text(p);
}

// --- drawing -----------------------------------------------------------------------------------

void DrawLetterNumbers(ProblemRecord& rec) {
  // This call clears Result, Operand1 and Operand2, so it has to come before any terms are drawn.
  // The argument 1 makes the large factor range 1..99.
  DrawExpressionSizes(rec, 1);
  DrawLetterTerms(rec);
}

}  // namespace ard::letters
