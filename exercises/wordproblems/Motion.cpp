#include "exercises/wordproblems/Motion.h"

#include <cmath>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "shell/services/Helpers.h"

namespace ard::wordproblems {

namespace {

// x in tenths when it has at most one decimal.
std::optional<int64_t> Tenths(double x) {
  if (!std::isfinite(x) || x <= 0 || x > 1e12) return std::nullopt;
  const double scaled = x * 10;
  const double whole = std::nearbyint(scaled);
  if (std::fabs(scaled - whole) > 1e-6 * std::max(1.0, whole)) return std::nullopt;
  return static_cast<int64_t>(whole);
}

std::string TenthsText(int64_t tenths) {
  std::string s = std::to_string(tenths / 10);
  if (tenths % 10 != 0) s += "," + std::to_string(tenths % 10);
  return s;
}

std::string Trimmed(const std::string& s) { return TrimTabs(s); }

}  // namespace

std::string MotionNumber(double x) {
  if (const auto t = Tenths(x)) return TenthsText(*t);
  return text::Replace(text::CStr(x), ".", ",");
}

std::optional<MotionProblem> BuildMotionProblem(const TQphysics& r, int kind, int level, const MotionNumbers& numbers) {
  if (kind < 1 || kind > 3) return std::nullopt;
  if (kind != 3) level = 0;
  if (level < 0 || level > 2) return std::nullopt;
  if (r.l_level < 0 || r.l_level > 6 || r.t_level < 0 || r.t_level > 2) return std::nullopt;
  // The hours-and-minutes levels need the time unit on the side they turn the time into.
  if ((level == 1 && r.t_level > 1) || (level == 2 && r.t_level < 1)) return std::nullopt;
  const auto S = Tenths(numbers.S), v = Tenths(numbers.v);
  if (!S || !v || numbers.t <= 0) return std::nullopt;
  const int64_t t = numbers.t;
  if (level == 2 ? *S * 60 != *v * t : *S != *v * t) return std::nullopt;

  MotionProblem p;
  p.kind = kind;
  p.level = level;
  p.S = TenthsText(*S);
  p.v = TenthsText(*v);
  p.t = std::to_string(t);
  p.n = numbers.t;
  p.h = numbers.t / 60;
  p.m = numbers.t % 60;
  const std::string L = kLengthUnits[r.l_level], T = kTimeUnits[r.t_level];
  const std::string h = std::to_string(p.h), m = std::to_string(p.m);

  std::string content = text::Replace(Trimmed(r.Content), "+", ",");
  if (kind == 1) {
    content = text::Replace(text::Replace(content, "<S>", p.S), "<t>", p.t);
  } else if (kind == 2) {
    content = text::Replace(text::Replace(content, "<V>", p.v), "<t>", p.t);
  } else {
    content = text::Replace(text::Replace(content, "<S>", p.S), "<V>", p.v);
  }
  p.text = content;
  p.sentence = text::Replace(Trimmed(r.Sline), "+", ",");

  if (kind != 2 && level == 0) {
    const std::string unit = kind == 3 ? T : r.SubType == 1 ? "(" + L + "/" + T + ")" : "(" + L + ")";
    const std::string& answer = kind == 1 ? p.v : p.t;
    const std::string& second = kind == 1 ? p.t : p.v;
    p.units = {"=", unit, unit, unit, unit, "", "", ""};
    p.line = {p.S, ":", second, answer, answer, "", "", ""};
    p.reveal = {p.S, ":", second, "=", answer, answer};
  } else if (kind == 2) {
    const std::string unit = "(" + L + ")";
    p.units = {"=", unit, unit, "", "", "", "", ""};
    p.line = {p.v, "x", p.t, p.S, p.S, "", "", ""};
    p.reveal = {p.v + " x " + p.t + " = " + p.S + " " + unit, p.S + " " + unit, "", "", "", ""};
  } else if (level == 1) {
    const std::string larger = kTimeUnits[r.t_level + 1];
    p.units = {"=", T + " =", larger, "", "", T, larger, T};
    p.line = {p.S, ":", p.v, p.t, h, m, h, m};
    const std::string answer = h + " " + larger + " " + m + " " + T;
    p.reveal = {p.S + " : " + p.v + " = " + p.t + " " + T + " = " + answer, answer, "", "", "", ""};
  } else {
    const std::string smaller = kTimeUnits[r.t_level - 1];
    p.fractionUnits = {"=", T, T + " =", T + " =", T, smaller, T, smaller};
    p.fraction = {p.S, ":", p.v, p.t, "60", p.t, "60", h, m, "60", h, m, h, m};
    const std::string answer = h + " " + T + " " + m + " " + smaller;
    p.fractionReveal = {p.S + " : " + p.v + " =", p.t, "60", T, p.t, "60", T + " =", h, m, "60",
                        T + " = " + answer, answer};
  }
  return p;
}

std::array<bool, 8> JudgeMotionLine(const MotionProblem& p, const std::array<std::string, 8>& typed, bool answerOnly) {
  std::array<bool, 8> right;
  right.fill(true);
  const auto typedAt = [&](int i) { return Trimmed(typed[static_cast<size_t>(i)]); };
  const auto expected = [&](int i) -> const std::string& { return p.line[static_cast<size_t>(i)]; };
  const auto judge = [&](int i) { right[static_cast<size_t>(i)] = typedAt(i) == expected(i); };
  const bool hoursMinutes = p.kind == 3 && p.level == 1;
  if (answerOnly) {
    if (hoursMinutes) {
      judge(6);
      judge(7);
    } else {
      judge(4);
    }
    return right;
  }
  if (hoursMinutes) {
    for (int i = 0; i < 8; ++i) judge(i);
    return right;
  }
  for (int i : {1, 3, 4}) judge(i);
  if (p.kind != 2) {
    judge(0);
    judge(2);
    return right;
  }
  // The two factors of the product in either order.
  const std::string first = typedAt(0);
  if (first == expected(0)) {
    right[2] = typedAt(2) == expected(2);
  } else if (first == expected(2)) {
    right[2] = typedAt(2) == expected(0);
  } else {
    right[0] = false;
  }
  return right;
}

bool SameFraction(const std::string& numerator, const std::string& denominator, int64_t expectedNumerator,
                  int64_t expectedDenominator) {
  const std::string a = Trimmed(numerator), b = Trimmed(denominator);
  if (!IsDigitsOnly(b) || b.size() > 9 || expectedDenominator == 0) return false;
  const int64_t den = std::stoll(b);
  if (den == 0) return false;
  int64_t num = 0, scale = 1;
  if (IsDigitsOnly(a)) {
    if (a.size() > 12) return false;
    num = std::stoll(a);
  } else if (IsDecimalText(a) && a.size() <= 12) {
    bool after = false;
    for (char c : a) {
      if (c == ',' || c == '.') {
        after = true;
        continue;
      }
      num = num * 10 + (c - '0');
      if (after) scale *= 10;
    }
  } else {
    return false;
  }
  // num / scale / den = N / D  <=>  num x D = N x den x scale; too large to hold is not equal.
  int64_t left = 0, right = 0;
  if (__builtin_mul_overflow(num, expectedDenominator, &left)) return false;
  if (__builtin_mul_overflow(expectedNumerator, den, &right) || __builtin_mul_overflow(right, scale, &right))
    return false;
  return left == right;
}

std::array<bool, 14> JudgeFractionTime(const MotionProblem& p, const std::array<std::string, 14>& typed,
                                       bool answerOnly) {
  std::array<bool, 14> right;
  right.fill(true);
  const auto typedAt = [&](int i) { return Trimmed(typed[static_cast<size_t>(i)]); };
  const auto judge = [&](int i) { right[static_cast<size_t>(i)] = typedAt(i) == p.fraction[static_cast<size_t>(i)]; };
  if (answerOnly) {
    judge(12);
    judge(13);
    return right;
  }
  for (int i : {0, 1, 2, 7, 10, 11, 12, 13}) judge(i);
  const auto fraction = [&](int top, int bottom, int64_t expected) {
    const std::string a = typedAt(top), b = typedAt(bottom);
    if (a.empty()) right[static_cast<size_t>(top)] = false;
    if (b.empty() || !IsDigitsOnly(b) || b == "0") {
      right[static_cast<size_t>(bottom)] = false;
      return;
    }
    if (!a.empty()) right[static_cast<size_t>(top)] = SameFraction(a, b, expected, 60);
  };
  fraction(3, 4, p.n);
  fraction(5, 6, p.n);
  fraction(8, 9, p.m);
  return right;
}

std::string MotionHint(const MotionProblem& p, int box, const std::string& box0, const std::string& box2) {
  if (box < 0 || box > 7) return {};
  if (p.kind == 2) {
    if (box == 0 && Trimmed(box2) == p.line[0]) return p.line[2];
    if (box == 2 && Trimmed(box0) == p.line[2]) return p.line[0];
  }
  return p.line[static_cast<size_t>(box)];
}

}  // namespace ard::wordproblems
