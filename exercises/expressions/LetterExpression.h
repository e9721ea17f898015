#pragma once
// Expressions with letters for frmMathExpress2, without the screen: the nine problem types, their
// texts, the writing order of their answer boxes and the boxes' fixed answers, the judge of a
// pupil's three lines (the numbers put in, one step done, the value) and the hint of one box.
//
// The problem is p o1 q (types 1 to 4), p o1 q o2 r (types 5 to 7) or p o1 (q o2 r) (types 8
// and 9); the letters stand for some of the numbers (type 1: p o1 a with a = q, and so on). The
// middle line of the three-number types has no fixed answer: every regrouping that keeps the
// value is taken, and the hint completes the one the pupil has begun.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/ProblemRecord.h"

namespace ard::letters {

// The answer boxes: number boxes N0..N5 (line 1: N0, N1, N2; line 2: N3, N4; line 3: N5) and
// sign boxes S0, S1 (line 1) and S2 (line 2).
enum Slot : int { N0 = 0, N1, N2, N3, N4, N5, S0, S1, S2, kSlots };
using Boxes = std::array<std::string, kSlots>;
constexpr bool IsSign(int slot) { return slot >= S0; }

struct Problem {
  int type = 0;  // 1..9
  int64_t p = 0, q = 0, r = 0;
  int o1 = 0, o2 = 0;  // 0 "+", 1 "-", 2 "x", 3 ":"

  static Problem From(const ProblemRecord& record);
  bool ThreeNumbers() const { return type >= 5 && type <= 9; }
  bool Bracket() const { return type == 8 || type == 9; }
  // "15 + a - b", "a x( b + c)" and "với a = 20, b = 12".
  std::string LetterText() const;
  std::string ValuesLine() const;
  // The fixed text after " = " on line 1 ("15 " in types 1, 3, 5, 6; " 20" in types 2, 4).
  std::string FixedPart() const;
  // The first step done (types 5 to 9) and the value; a quotient is rounded to the nearest whole
  // number (halves to the even neighbour); none where a step divides by zero.
  std::optional<int64_t> Step() const;
  std::optional<int64_t> Value() const;
  // Every step a whole number from 0 up that fits a box, no division by zero: a problem a pupil
  // can answer. Drawn problems always are; a teacher's may not be.
  bool Answerable() const;
  // The boxes the pupil fills, in writing order.
  std::vector<int> Order() const;
  // The fixed answer of a box ("" where there is none, as in the middle line of types 5 to 7).
  std::string Expected(int slot) const;
  // The worked solution: the numbers put in, the first step (types 5 to 9), the value.
  std::array<std::string, 3> Solution() const;
};

struct Verdict {
  bool right = true;
  std::array<bool, kSlots> wrong{};
};

// Judges the boxes as typed. A visible number box that is not plain digits is marked and the
// rest of the judging is skipped.
Verdict Judge(const Problem& problem, const Boxes& boxes);

// What a hint on `slot` writes there (none: the box stays as it is). The pupil then goes on to the
// next box of the writing order.
std::optional<std::string> HintFor(const Problem& problem, int slot, const Boxes& boxes);

// The numbers of a new problem of p.ProblemVariant: the sizes (Date2Day with the term range
// Amount1Major..Amount2Major, Date2Month with the factor range Amount1Minor..Amount2Minor), the
// operators and p = Result, q = Operand1, r = Operand2 from the type's generator.
void DrawLetterNumbers(ProblemRecord& record);

}  // namespace ard::letters
