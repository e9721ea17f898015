/*
 * Checks the typed numbers of a property statement against the expected ones, and works out what a
 * hint writes. Judge runs the rules of one statement type through a Rules object, which gathers
 * the marked boxes and solution texts in one verdict; PossibleSolutions feeds Judge made-up
 * answers to collect such texts. HintValue repeats the order choices of Judge without sharing code
 * with it, so a change to which orders a type accepts has to be made in both. All box numbers
 * index the expected and typed vectors alike.
 */
#include "exercises/expressions/PropertyJudge.h"

#include <cstdio>

namespace ard::props {
namespace {

std::string N(int64_t v) { return std::to_string(v); }

// x : d as the solution writes it: a whole number without a point, else its decimal text.
std::string QuotientText(int64_t x, int64_t d) {
  // 60 and 4 give "15", 17 and 5 give "3.4", and a zero divisor gives "0".
  if (d != 0 && x % d == 0) return N(x / d);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", d != 0 ? static_cast<double>(x) / static_cast<double>(d) : 0.0);
  return buf;
}
// Multiplying back avoids rounding: for 13 : 2 neither 6 nor 7 passes, since no whole number times
// 2 is 13.
bool IsQuotient(int64_t v, int64_t x, int64_t d) { return d != 0 && v * d == x; }

// Collects the outcome of one check. The verdict starts as right and a failing rule can only turn
// it wrong, so the rules may run in sequence without looking at each other. The two vectors are
// held by reference and must outlive the object.
class Rules {
 public:
  Rules(const std::vector<int64_t>& e, const std::vector<int64_t>& v) : e_(e), v_(v) {
    verdict.wrong.assign(e.size(), false);
  }
  int64_t E(int k) const { return At(e_, k); }
  int64_t V(int k) const { return At(v_, k); }
  std::string S(int k) const { return N(E(k)); }

  void Fail(int k, int label, const std::string& text) {
    // A box number outside the statement marks nothing, yet the label is still written and the
    // verdict still turns wrong.
    if (k >= 0 && static_cast<size_t>(k) < verdict.wrong.size()) verdict.wrong[static_cast<size_t>(k)] = true;
    Label(label, text);
  }
  void Label(int label, const std::string& text) {
    verdict.right = false;
    // The label must be 0 to 5, as it indexes the six solution texts directly. Several boxes of
    // one line share a label, and the last failure's text stays.
    verdict.solutions[static_cast<size_t>(label)] = text;
  }
  void Single(int k, int label, const std::string& text) { Against(k, E(k), label, text); }
  void Against(int k, int64_t want, int label, const std::string& text) {
    if (V(k) != want) Fail(k, label, text);
  }
  void Group(int i, int j, int label, const std::string& text) {
    for (int k = i; k <= j; ++k) Single(k, label, text);
  }
  // Boxes i and j hold E(i) and E(j) in either order.
  void Pair(int i, int j, int label, const std::string& text) {
    // With 3 and 4 expected, 4 and 3 pass. 3 and 3 mark only box j, because box i has already used
    // up the 3; 5 and 4 mark only box i; 5 and 7 mark both.
    if (V(i) == E(i)) {
      Against(j, E(j), label, text);
    } else if (V(i) == E(j)) {
      Against(j, E(i), label, text);
    } else {
      Fail(i, label, text);
      if (V(j) != E(i) && V(j) != E(j)) Fail(j, label, text);
    }
  }
  void Final(int n, int label) { Single(n, label, S(n)); }

  Verdict verdict;

 private:
  static int64_t At(const std::vector<int64_t>& x, int k) {
    // An index past the end reads as 0, so a box missing from the typed numbers is judged like an
    // empty one.
    return k >= 0 && static_cast<size_t>(k) < x.size() ? x[static_cast<size_t>(k)] : 0;
  }
  const std::vector<int64_t>& e_;
  const std::vector<int64_t>& v_;
};

}  // namespace

int64_t BoxValue(const std::string& text) {
  int64_t v = 0;
  for (char ch : text) {
    // Reading stops at the first character that is no digit: "12a3" gives 12, while "-5" and an
    // empty text give 0.
    if (ch < '0' || ch > '9') break;
    if (v > 99999999999LL) break;  // longer than any box: the value is wrong anyway
    v = v * 10 + (ch - '0');
  }
  return v;
}

// The numbers in each rule are boxes first, then the solution label that the rule writes. Pair is
// for two numbers that may change places, Group for boxes that each need their own number, as
// around a minus or a division sign.
Verdict Judge(int type, int64_t a, int64_t b, int64_t c, const std::vector<int64_t>& e,
              const std::vector<int64_t>& v) {
  Rules r(e, v);
  const std::string A = N(a), B = N(b), C = N(c);
  auto S = [&](int k) { return r.S(k); };
  switch (type) {
    case 1:
      r.Single(0, 0, S(0));
      r.Final(1, 1);
      break;
    case 2:
      r.Single(0, 0, S(0));
      r.Single(1, 1, S(1));
      r.Single(2, 2, S(2));
      r.Final(3, 3);
      break;
    case 3:
      r.Pair(0, 1, 0, S(0) + " x " + S(1));
      r.Final(2, 1);
      break;
    case 4:
      r.Single(0, 0, S(0));
      r.Single(1, 1, S(1));
      r.Pair(2, 3, 2, A + " x " + S(2) + " + " + A + " x " + S(3));
      r.Pair(4, 5, 3, S(4) + " + " + S(5));
      r.Final(6, 4);
      break;
    case 5:
      r.Group(0, 2, 0, S(0) + " x (" + S(1) + " + " + S(2) + ")");
      r.Group(3, 6, 1, S(3) + " x " + S(4) + " + " + S(5) + " x " + S(6));
      r.Pair(7, 8, 2, S(7) + " + " + S(8));
      r.Final(9, 3);
      break;
    case 6:
      r.Single(0, 0, S(0));
      r.Single(1, 1, S(1));
      r.Group(2, 3, 2, A + " x " + S(2) + " - " + A + " x " + S(3));
      r.Group(4, 5, 3, S(4) + " - " + S(5));
      r.Final(6, 4);
      break;
    case 7:
      r.Group(0, 1, 0, A + " x (" + S(0) + " - " + S(1) + ")");
      r.Group(2, 3, 1, A + " x " + S(2) + " - " + A + " x " + S(3));
      r.Group(4, 5, 2, S(4) + " - " + S(5));
      r.Final(6, 3);
      break;
    case 8:
      r.Single(0, 0, S(0));
      r.Single(1, 1, S(1));
      r.Pair(2, 3, 2, S(2) + " : " + C + " + " + S(3) + " : " + C);
      r.Pair(4, 5, 3, S(4) + " + " + S(5));
      r.Final(6, 4);
      break;
    case 9:
      r.Single(0, 0, S(0));
      r.Single(1, 1, S(1));
      r.Group(2, 3, 2, S(2) + " : " + C + " - " + S(3) + " : " + C);
      r.Group(4, 5, 3, S(4) + " - " + S(5));
      r.Final(6, 4);
      break;
    case 10: {
      const std::string first = S(0) + " : " + S(1) + " : " + S(2);
      r.Single(0, 0, first);
      r.Pair(1, 2, 0, first);
      // The second line divides by the divisor that came first, then by the other.
      if (r.V(1) == r.E(1) || r.V(1) == r.E(2)) {
        // The divisor in box 1 decides the second line. With 60 : 3 : 4 expected and 60 : 4 : 3
        // typed, by is 4 and then is 3, so boxes 3 and 4 must hold 15 and 3.
        const int64_t by = r.V(1) == r.E(1) ? r.E(1) : r.E(2), then = by == r.E(1) ? r.E(2) : r.E(1);
        const std::string text = QuotientText(r.E(0), by) + " : " + N(then);
        if (!IsQuotient(r.V(3), r.E(0), by)) r.Fail(3, 1, text);
        r.Against(4, then, 1, text);
      } else {
        // Box 1 holds neither divisor, so the second line has no order to follow: its solution is
        // written but boxes 3 and 4 stay unmarked. The pair rule above has already failed the
        // check.
        r.Label(1, S(3) + " : " + S(4));
      }
      r.Final(5, 2);
      break;
    }
    case 11: {
      r.Single(0, 0, S(0));
      r.Single(1, 1, S(1));
      // Stays false when both divisors are equal, so the stored order wins then.
      const bool cFirst = r.V(2) != r.E(2) && r.V(2) == r.E(3);
      const int64_t by = cFirst ? r.E(3) : r.E(2), then = cFirst ? r.E(2) : r.E(3);
      const std::string pairText = A + " : " + N(by) + " : " + N(then);
      if (r.V(2) == r.E(2) || cFirst) {
        r.Against(3, then, 2, pairText);
      } else {
        r.Fail(2, 2, pairText);
        // Box 3 is spared if it holds one of the two divisors: with 3 and 4 expected, 5 and 4 mark
        // box 2 alone.
        if (r.V(3) != r.E(2) && r.V(3) != r.E(3)) r.Fail(3, 2, pairText);
      }
      if (r.V(2) == r.E(2)) {
        const std::string text = S(4) + " : " + S(5);
        r.Against(4, r.E(4), 3, text);
        r.Against(5, r.E(3), 3, text);
      } else if (cFirst) {
        // The stored quotient in box 4 belongs to the other order, so it is worked out afresh: for
        // a = 60 and divisors 3 and 4, starting with 4 wants 15 : 3 instead of 20 : 4.
        const std::string text = QuotientText(a, r.E(3)) + " : " + S(2);
        if (!IsQuotient(r.V(4), a, r.E(3))) r.Fail(4, 3, text);
        r.Against(5, r.E(2), 3, text);
      } else {
        r.Group(4, 5, 3, S(4) + " : " + S(5));
      }
      r.Final(6, 4);
      break;
    }
    // Two calculations in a row: boxes 0 to 3 keep b as the printed factor, boxes 4 to 7 keep a.
    case 12:
      r.Group(0, 1, 0, "(" + S(0) + " : " + S(1) + ") x " + B);
      r.Single(2, 1, S(2) + " x " + B);
      r.Single(3, 2, S(3));
      r.Group(4, 5, 3, "(" + S(4) + " : " + S(5) + ") x " + A);
      r.Single(6, 4, S(6) + " x " + A);
      r.Final(7, 5);
      break;
    case 13:
      r.Group(0, 1, 0, "(" + S(0) + " : " + C + ") x " + S(1));
      r.Pair(2, 3, 1, S(2) + " x " + S(3));
      r.Final(4, 2);
      break;
    case 14:
      r.Group(0, 1, 0, S(0) + " : " + S(1));
      r.Final(2, 1);
      break;
    case 15: {
      const std::string first = S(0) + " : (" + S(1) + " x " + S(2) + ")";
      r.Single(0, 0, first);
      r.Pair(1, 2, 0, first);
      const std::string second = S(3) + " : " + S(4);
      r.Single(3, 1, second);
      // The product is the same whichever way round boxes 1 and 2 were filled: 3 and 4 want 12
      // here.
      r.Against(4, r.E(1) * r.E(2), 1, second);
      r.Final(5, 2);
      break;
    }
    default:
      break;
  }
  return r.verdict;
}

std::vector<std::array<std::string, 6>> PossibleSolutions(int type, int64_t a, int64_t b, int64_t c,
                                                          const std::vector<int64_t>& e) {
  std::vector<std::array<std::string, 6>> all;
  std::vector<int64_t> v(e.size(), 0);
  // With all boxes at 0, each rule that expects another number fails and writes its text.
  all.push_back(Judge(type, a, b, c, e, v).solutions);
  for (size_t k = 0; k + 1 < e.size(); ++k) {
    v.assign(e.size(), 0);
    // Only box k is filled, with its neighbour's number. In type 11, box 2 holding what box 3
    // expects switches label 3 to the other division order. Writing the loop bound as k + 1 keeps
    // it from running on an empty e.
    v[k] = e[k + 1];
    all.push_back(Judge(type, a, b, c, e, v).solutions);
  }
  return all;
}

std::optional<int64_t> HintValue(int type, int k, int64_t a, const std::vector<int64_t>& e,
                                 const std::vector<int64_t>& v, const std::vector<bool>& filled,
                                 const std::vector<int>& limits) {
  auto at = [](const auto& x, int i) {
    using T = typename std::decay_t<decltype(x)>::value_type;
    // Out of range gives 0 or false, so a short vector counts as empty boxes.
    return i >= 0 && static_cast<size_t>(i) < x.size() ? x[static_cast<size_t>(i)] : T{};
  };
  auto E = [&](int i) { return at(e, i); };
  auto V = [&](int i) { return at(v, i); };
  // The other value of the pair (k, p): what fits beside what box p holds.
  auto other = [&](int p) -> std::optional<int64_t> {
    if (V(p) == E(p)) return E(k);
    if (V(p) == E(k)) return E(p);
    return std::nullopt;
  };
  auto otherOrOwn = [&](int p) -> std::optional<int64_t> {
    const auto o = other(p);
    // Unlike other, this always yields a number: box k's own when box p is empty or holds
    // something foreign to the pair.
    return o ? o : std::optional<int64_t>(E(k));
  };
  // Whole-number division drops any remainder, and a zero divisor gives 0.
  auto quotient = [&](int64_t d) -> int64_t { return d != 0 ? a / d : 0; };
  // Pairs an even box with the one after it: 2 with 3, 4 with 5.
  const int partner = k % 2 == 0 ? k + 1 : k - 1;
  switch (type) {
    case 3:
      if (k == 0 || k == 1) return otherOrOwn(1 - k);
      break;
    case 8:
      if (k >= 2 && k <= 5) {
        // The swapped number is considered only when both boxes hold text and have the same
        // character limit; otherwise the box gets its own number.
        if (at(filled, k) && at(filled, partner) && at(limits, k) == at(limits, partner)) return other(partner);
        return E(k);
      }
      break;
    case 10:
      if (k == 1 || k == 2) {
        const int p = 3 - k;
        if (at(filled, 1) && at(filled, 2)) return at(limits, 1) == at(limits, 2) ? other(p) : E(k);
        return E(k);
      }
      if (k == 3) {
        // Boxes 3 and 4 follow the divisor in box 1, as the judge does: for 60 : 3 : 4, a 4 there
        // makes the hints 15 and 3.
        if (V(1) == E(2)) return quotient(E(2));
        if (V(1) == E(1)) return quotient(E(1));
        return std::nullopt;
      }
      if (k == 4) {
        if (V(1) == E(2)) return E(1);
        if (V(1) == E(1)) return E(2);
        return std::nullopt;
      }
      break;
    case 11:
      if (k == 2 || k == 3) {
        // With both boxes empty the stored order is offered. Once either holds text, the hint
        // depends on the partner, and there is none if the partner holds neither divisor.
        if (!at(filled, 2) && !at(filled, 3)) return E(k);
        return other(5 - k);
      }
      if (k == 4 || k == 5) {
        if (V(2) == E(2)) return k == 4 ? quotient(E(2)) : E(3);
        if (V(2) == E(3)) return k == 4 ? quotient(E(3)) : E(2);
        // Without a usable divisor in box 2 the stored order is hinted, where type 10 gives no
        // hint.
        return E(k);
      }
      break;
    case 13:
      // Boxes 0 and 1 are no pair: the judge wants the factor c divides first.
      if (k == 2 || k == 3) return otherOrOwn(5 - k);
      break;
    case 15:
      if (k == 1 || k == 2) return otherOrOwn(3 - k);
      break;
    default:
      break;
  }
  // Boxes outside a pair, and types without a case above, get their own expected number.
  return E(k);
}

std::vector<int64_t> FollowFirstDivisor(int64_t a, std::vector<int64_t> e, int64_t box2) {
  // Entries up to index 5 are used below, so a shorter vector is returned as it came.
  if (e.size() < 6) return e;
  if (box2 == e[2]) {
    // Entries 2 and 3 are never rewritten, so the result can be passed in again after box 2
    // changes. For a = 60 with divisors 3 and 4, a 3 gives 20 and 4, a 4 gives 15 and 3.
    e[4] = e[2] != 0 ? a / e[2] : 0;
    e[5] = e[3];
  } else if (box2 == e[3]) {
    e[4] = e[3] != 0 ? a / e[3] : 0;
    e[5] = e[2];
  }
  return e;
}

}  // namespace ard::props
