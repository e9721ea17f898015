#pragma once
// What the pocket-calculator screen asks on each of its pages, without the screen: the numbers
// drawn for an operation with decimals or a percentage, the question, the line before the answer
// box and the answer the calculator gives, and the comparison of a typed answer with it.
#include <string>

#include "state/ProblemRecord.h"

namespace ard::calc {

enum Page : int { kKeyGuide = 0, kOperation = 1, kPercentage = 2 };

struct CalculatorPage {
  int page = kKeyGuide;
  int kind = 0;              // percentage: 1 the ratio, 2 a part of a number, 3 the number from a part
  std::string question;      // LblCauhoi
  std::string line;          // lblso(0)
  std::string expected;      // the answer, shown after a wrong check and written by the hint
  bool boxUnderLine = false; // the answer box goes under the line instead of beside it
};

// Draws the numbers of a random page into the record (operation and operands, or A, B and P)
// and gives back the percentage kind it drew (0 for the other pages).
int DrawNumbers(ProblemRecord& r, int page);

// The page for the record. teacher: the numbers are the teacher's (RealValue1..3, P not scaled).
CalculatorPage Describe(const ProblemRecord& r, int page, int kind, bool teacher);

// A typed answer against the page, by its value: "4", "4,00" and "4.00" are one answer, as the
// calculator shows a sum without the trailing zeros that the written answer keeps; the key
// guide takes anything.
bool IsRightAnswer(const CalculatorPage& p, const std::string& typed);

// A number written with a decimal comma, as the pupil reads it.
std::string CommaNumber(double x);

}  // namespace ard::calc
