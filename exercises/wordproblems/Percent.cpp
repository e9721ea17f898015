#include "exercises/wordproblems/Percent.h"

#include <cmath>

#include "exercises/wordproblems/CalculatorPage.h"
#include "platform/text/Strings.h"
#include "shell/services/Helpers.h"

namespace ard::wordproblems {

namespace {

// The digits of a decimal text without its sign of decimals and without trailing zeros after
// it, so that equal values give equal texts.
std::string Canonical(const std::string& text) {
  std::string s = text::Replace(TrimTabs(text), ".", ",");
  if (s.find(',') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == ',') s.pop_back();
  }
  return s;
}

bool IsNumberText(const std::string& s) { return IsDecimalText(TrimTabs(s)); }

}  // namespace

bool SameDecimal(const std::string& typed, const std::string& expected) {
  return IsNumberText(typed) && Canonical(typed) == Canonical(expected);
}

std::optional<PercentProblem> BuildPercentProblem(int kind, const PercentRatio* record, const PercentNumbers& n) {
  if (kind < 1 || kind > 3 || n.places < 0 || n.places > 2) return std::nullopt;
  if (!(n.A > 0) || !(n.pScaled > 0) || !(n.B >= 0) || n.pScaled != std::floor(n.pScaled)) return std::nullopt;
  const double scale = std::pow(10.0, n.places);
  // B x 100 x 10^places = A x pScaled, to the double's precision.
  const double left = n.B * 100 * scale, right = n.A * n.pScaled;
  if (std::fabs(left - right) > 1e-9 * std::max(1.0, right)) return std::nullopt;
  PercentProblem p;
  p.kind = kind;
  p.bare = record == nullptr;
  const std::string A = calc::CommaNumber(n.A), B = calc::CommaNumber(n.B);
  const std::string P = FormatScaledDecimal(n.pScaled, n.places, true);
  const std::string hundredth = FormatScaledDecimal(n.pScaled, n.places + 2, true);
  if (p.bare) {
    if (kind == 1) {
      p.text = "Tính tỷ số phần trăm của hai số " + B + " và " + A + "?";
      p.sentence = "Tỷ số phần trăm của hai số " + B + " và " + A + " là: ";
      p.unit0 = p.unit1 = "%";
    } else if (kind == 2) {
      p.text = "Tính " + P + "% của số " + A + "?";
      p.sentence = P + "% của số " + A + " là:";
    } else {
      p.text = "Tính một số biết " + P + "% của nó là " + B + "?";
      p.sentence = "Số đó là:";
    }
  } else {
    std::string content = text::Replace(TrimTabs(record->Content), "+", ",");
    content = text::Replace(text::Replace(text::Replace(content, "<A>", A), "<B>", B), "<P>", P);
    p.text = content;
    p.sentence = text::Replace(TrimTabs(record->Solution), "+", ",");
    const std::string unit = TrimTabs(record->Unit);
    p.unit0 = kind == 1 ? unit : "(" + unit + ")";
    p.unit1 = unit;
  }
  if (kind == 1) {
    p.expected = {B, ":", A, "", hundredth, P, P};
    p.line = B + " : " + A + " = " + hundredth + " = " + P + "%";
    p.answer = P + "%";
  } else if (kind == 2) {
    p.expected = {P, "x", A, ":", "100", B, B};
    p.line = P + " x " + A + " : 100 = " + B;
    p.answer = B;
  } else {
    p.expected = {B, "x", "100", ":", P, A, A};
    p.line = B + " x 100 : " + P + " = " + A;
    p.answer = A;
  }
  return p;
}

std::array<bool, 7> JudgePercent(const PercentProblem& p, const std::array<std::string, 7>& typed, bool withLine) {
  std::array<bool, 7> right;
  right.fill(true);
  const auto at = [&](int i) -> const std::string& { return typed[static_cast<size_t>(i)]; };
  const auto want = [&](int i) -> const std::string& { return p.expected[static_cast<size_t>(i)]; };
  const auto value = [&](int i) { right[static_cast<size_t>(i)] = SameDecimal(at(i), want(i)); };
  value(6);
  if (!withLine) return right;
  right[1] = TrimTabs(at(1)) == want(1);
  if (p.kind != 1) right[3] = TrimTabs(at(3)) == want(3);
  value(4);
  value(5);
  if (p.kind == 1) {
    value(0);
    value(2);
    return right;
  }
  const bool first = SameDecimal(at(0), want(0)), second = SameDecimal(at(2), want(2));
  const bool swapped = SameDecimal(at(0), want(2)) && SameDecimal(at(2), want(0));
  if ((first && second) || swapped) return right;
  const bool zeroIsFactor = SameDecimal(at(0), want(0)) || SameDecimal(at(0), want(2));
  const bool twoIsFactor = SameDecimal(at(2), want(0)) || SameDecimal(at(2), want(2));
  right[0] = zeroIsFactor;
  right[2] = !(zeroIsFactor || !twoIsFactor);
  return right;
}

std::string PercentHint(const PercentProblem& p, int box, const std::string& box0, const std::string& box2) {
  if (box < 0 || box > 6) return {};
  if (p.kind != 1) {
    if (box == 0 && SameDecimal(box2, p.expected[0])) return p.expected[2];
    if (box == 2 && SameDecimal(box0, p.expected[2])) return p.expected[0];
  }
  return p.expected[static_cast<size_t>(box)];
}

}  // namespace ard::wordproblems
