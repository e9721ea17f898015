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
  std::string expected;      // what the calculator shows
  bool byValue = false;      // "12,5" and "12.5" are the same answer
  bool boxUnderLine = false; // the answer box goes under the line instead of beside it
};

// Draws the numbers of a random page into the record (operation and operands, or A, B and P)
// and gives back the percentage kind it drew (0 for the other pages).
int DrawNumbers(ProblemRecord& r, int page);

// The page for the record. teacher: the numbers are the teacher's (RealValue1..3, P not scaled).
CalculatorPage Describe(const ProblemRecord& r, int page, int kind, bool teacher);

// A typed answer against the page: the exact text for a random operation (its decimal places
// count), the value otherwise; the key guide takes anything.
bool IsRightAnswer(const CalculatorPage& p, const std::string& typed);

// A number written with a decimal comma, as the pupil reads it.
std::string CommaNumber(double x);

}  // namespace ard::calc
