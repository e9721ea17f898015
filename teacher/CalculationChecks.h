#pragma once
// The checks and auto-fills of the calculation data dialog, one per panel. A check takes what the
// teacher chose and typed (the box texts as they stand), returns true when the data is valid and
// then writes the fields its screen reads into the record; otherwise `message` holds the reason
// (the measure panel's label adds "Lỗi: "). Numbers are whole and computed in 64 bits.
#include <cstdint>
#include <string>

#include "state/ProblemRecord.h"

namespace ard::teacher {

// Two quantities of one kind (1 length, 2 area, 3 volume, 4 mass) added or subtracted, or one
// quantity multiplied or divided by a one-digit factor. `level` is the index of the larger unit,
// the smaller one is next below; `compound` 1 writes quantities in both units; `carry` 1 allows
// carrying and borrowing. `limit` is the grade's number limit; names are the unit symbols.
struct MeasureEntry {
  int16_t kind = 1, level = 0, operation = 0, compound = 0, carry = 0;
  int32_t limit = 1000;
  std::string larger, smaller;
  std::string major1, minor1, major2, minor2, factor;
};
bool CheckMeasureData(const MeasureEntry& e, ProblemRecord& r, std::string& message);

// The auto-fill of the measure panel (no carrying): the four parts and the factor (0 when
// adding or subtracting). `step` is the unit step of the kind.
struct MeasureFill {
  int32_t major1 = 0, minor1 = 0, major2 = 0, minor2 = 0;
  int16_t factor = 0;
};
MeasureFill RandomMeasureData(int16_t operation, bool compound, int32_t limit, int32_t step);
// Division data that needs regrouping: the larger part is not a multiple of the divisor, the
// whole quantity in the smaller unit is.
MeasureFill RandomMeasureDivRegroup(int32_t limit, int32_t step);

// Two or three sums of money, or one sum and a factor. `range` 1, 2 or 3 bounds each sum;
// `terms` 0 three sums, 1 two (adding and subtracting); the factor box stands for multiplying
// and dividing.
struct MoneyEntry {
  int16_t range = 1, operation = 0, terms = 0;
  std::string first, second, third, factor;
};
bool CheckMoneyData(const MoneyEntry& e, ProblemRecord& r, std::string& message);
int32_t MoneyLowest(int16_t range);
int32_t MoneyHighest(int16_t range);
// The auto-fill: Operand1 .. Operand3 written into `r`, the factor returned (0 for + and -).
int16_t RandomMoneyData(int16_t range, int16_t operation, int16_t terms, ProblemRecord& r);

// An equation with one unknown: kind 1 a term of a sum (two or three known numbers), 2 the
// minuend, 3 the subtrahend, 4 a factor, 5 the dividend, 6 the divisor. `position` places the
// unknown (kinds 1 and 4), `letter` 1 x, 2 y, 3 z, `style` 1 full and 2 short solution.
struct FindXEntry {
  int16_t kind = 1, position = 1, letter = 1, style = 1;
  bool third = false;  // the box of c is shown
  std::string a, b, c;
};
bool CheckFindXData(const FindXEntry& e, ProblemRecord& r, std::string& message);
// The sub-code whose generator fills the panel for `kind`.
std::string FindXSubCode(int16_t kind, bool third);

// A numerical expression of `form` 1 .. 10 in `kind` 0 .. 6: the ranges of the two kinds of
// operation (digit choice and the lowest and highest value) and X, Y, Z with the signs s1, s2.
struct ExpressionEntry {
  int16_t kind = 0, form = 1, addDigits = 0, mulDigits = 0;
  std::string addLow, addHigh, mulLow, mulHigh;
  std::string x, y, z, s1, s2;
};
bool CheckExpressionData(const ExpressionEntry& e, std::string& message);
// Writes what a valid entry hands to the screen.
void WriteExpressionData(const ExpressionEntry& e, ProblemRecord& r);
bool ExpressionHasThirdNumber(int16_t form);
// The sign of operator code 0 .. 3 ("+", "-", "x", ":").
std::string SignText(int16_t op);

// The two numbers of a word problem built from a template: the one-step panel (operation 0 .. 3)
// or the two-step panel (operation 1 .. 4, whose third number is computed).
struct StoryEntry {
  bool twoStep = false;
  int16_t operation = 0;
  std::string first, second;
};
bool CheckStoryData(const StoryEntry& e, std::string& message);
// Writes what a valid entry hands to the screen: the operation, the solution style, the index of
// the template shown and the numbers (the one-step panel's second number is the factor or divisor
// for multiplying and dividing); the two-step panel also writes the template's second operation
// and the computed third number.
void WriteStoryData(const StoryEntry& e, int16_t style, int templateIndex, int16_t secondOperation, ProblemRecord& r);
// The computed number of the two-step panel while the teacher types ("" when it has none;
// a quotient that is not whole is shown with its decimals).
std::string TwoStepThirdNumber(int16_t operation, const std::string& first, const std::string& second);

}  // namespace ard::teacher
