#pragma once
// The numerical expressions of frmMathExpres, without the screen: the ten shapes of two or three
// whole numbers, their texts and values, the judge of a pupil's answer (for three numbers an
// intermediate line x [sign] y in boxes 0, 1, 2 and the value in box 3) and the step hint.
// The judge is a set of fixed rules per shape that accept the written-order step and the
// regroupings that keep the value; it never evaluates what the pupil typed as an expression.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace ard::expr {

// Operators as the current-problem record holds them.
enum Op : int { kPlus = 0, kMinus = 1, kTimes = 2, kDivide = 3 };

// The four answer boxes in writing order: first number, sign, second number, value.
using Boxes = std::array<std::string, 4>;

// p : q rounded to the nearest whole number, halves to the even neighbour; none for q = 0.
std::optional<int64_t> Quotient(int64_t p, int64_t q);
// p op q with that quotient; none for a division by zero or an unknown operator.
std::optional<int64_t> Apply(int64_t p, int op, int64_t q);
// The operator's sign as written in the sign box: "+", "-", "x", ":" ("" for none).
std::string SignOf(int op);

struct Expression {
  int variant = 0;  // shape 1..10
  int64_t a = 0, b = 0, c = 0;
  int o1 = 0, o2 = 0;  // between a and b, between b and c

  bool TwoTerms() const { return variant == 1 || variant == 3; }
  // Shapes whose written-order first step is b o2 c (the other three-term shapes start with a o1 b).
  bool LastPartFirst() const { return variant == 5 || variant == 7 || variant == 8 || variant == 9; }
  // "25 + (12 - 4)", "(25 + 5) x 3": the terms joined by " + ", " - ", " x ", " : ".
  std::string Text() const;
  std::optional<int64_t> Front() const { return Apply(a, o1, b); }  // s = a o1 b
  std::optional<int64_t> Back() const { return Apply(b, o2, c); }   // t = b o2 c
  std::optional<int64_t> Value() const;
  // Every step has a whole value not below 0 (no division by zero): a problem a pupil can answer.
  bool Answerable() const;
  // The worked solution: "expression = first step" (or "= value" for two terms) and "= value".
  std::string SolutionLine() const;
  std::string ValueLine() const;
};

struct Verdict {
  bool right = true;
  std::array<bool, 4> wrong{};  // the boxes to mark
};

// Judges the boxes as typed (a number box must be plain digits, no leading zero).
Verdict Judge(const Expression& e, const Boxes& boxes);

// What the step hint writes into box `box`, given what the other boxes hold (none: the box is
// left as it is), and whether the pupil is then taken on to the next box.
struct Hint {
  std::optional<std::string> text;
  bool moveOn = false;
};
Hint HintFor(const Expression& e, int box, const Boxes& boxes);

}  // namespace ard::expr
