#pragma once
// The word problems on "times as many" (gấp), "decreased so many times" (giảm) and "what
// fraction of" (một phần mấy): the numbers, the question, the five expected boxes (first
// number, sign, second number, result, answer), the judge and the hint of the relations screen.
#include <array>
#include <string>

namespace ard::numbers {

using RelationBoxes = std::array<std::string, 5>;

struct RelationProblem {
  int variant = 1;  // 1 times as many, 2 decreased, 3 how many times, 4 one over how many, 5 1/d of
  int d = 2;        // the factor
  int a = 0, b = 0;
  std::string unit;      // the answer's unit ("con gà", "lần"); "" for variants 4 and 5
  std::string question;  // the problem's text
  RelationBoxes expected;
  bool UnitShown() const { return variant <= 3; }
  // The calculation and the answer as the solution shows them: "3 x 4 = 12", "12 con gà".
  std::string Calculation() const;
  std::string Answer() const;
};

// The numbers of a variant (a variant outside 1..5 is taken as 1) and factor (0: drawn from 2
// to 9), the question with its names and object drawn at random.
RelationProblem MakeRelation(int variant, int factor);

struct RelationJudgement {
  bool right = false;
  std::array<bool, 5> wrong{};  // the boxes to mark
};

// The first number must be written in digits (no leading zero) and the sign be "x" or ":",
// else the answer is wrong at once. Variant 1 takes the two factors in either order; the others
// compare the numbers by value ("08" is 8). Numbers are read as the dialect's Val reads them,
// so an empty box or a sign where a number belongs is simply wrong.
RelationJudgement JudgeRelation(const RelationProblem& p, const RelationBoxes& typed);

// What the hint writes into box `box`: its expected text, or, for a factor of variant 1 whose
// other factor box holds one of the two factors, the other one.
std::string RelationHint(const RelationProblem& p, int box, const RelationBoxes& typed);

}  // namespace ard::numbers
