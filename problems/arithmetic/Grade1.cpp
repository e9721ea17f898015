/*
 * Draws small whole-number problems and hands them back through reference parameters. Sums and
 * differences are usually built from the answer: it is drawn first and then split into terms, so
 * the ranges hold by construction and no draw has to be repeated. Random1210 and Random1210a chain
 * Random1207 and Random1208 through an intermediate value, with a nonzero flag telling them to
 * keep it. In three-term problems op code 0 is plus and 1 is minus.
 */
#include "problems/arithmetic/Grade1.h"

#include "problems/arithmetic/DigitPatterns.h"
#include "problems/draw/Draw.h"
#include "state/AppState.h"

namespace ard {

void Random1102(int32_t& first, int32_t& second) {
  first = RandomInt(0, 10);
  second = RandomInt(0, 10);
}

namespace {
// The sum starts at 1, so 0 + 0 is never posed, though one term may be 0. With top 5, sum 4 and
// first 1 give second 3.
void SumWithin(int32_t top, int32_t& first, int32_t& second, int32_t& sum) {
  sum = RandomInt(1, top);
  first = RandomInt(0, sum);
  second = sum - first;
}
// Drawing the minuend from the difference upwards keeps the subtrahend from going negative:
// difference 3 and minuend 8 give subtrahend 5.
void DifferenceWithin(int32_t top, int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  difference = RandomInt(0, top);
  minuend = RandomInt(difference, top);
  subtrahend = minuend - difference;
}
}  // namespace

void Random1103(int32_t& first, int32_t& second, int32_t& sum, int16_t) { SumWithin(5, first, second, sum); }
void Random1104(int32_t& minuend, int32_t& subtrahend, int32_t& difference, int16_t) {
  DifferenceWithin(5, minuend, subtrahend, difference);
}
void Random1105(int32_t& first, int32_t& second, int32_t& sum, int16_t) { SumWithin(10, first, second, sum); }
void Random1106(int32_t& minuend, int32_t& subtrahend, int32_t& difference, int16_t) {
  DifferenceWithin(10, minuend, subtrahend, difference);
}

// Takes the third term off the sum, then splits the rest c: sum 9 and third 2 leave 7, which may
// become 4 + 3.
void Random1107(int32_t& first, int32_t& second, int32_t& third, int32_t& sum) {
  sum = RandomInt(0, 10);
  third = RandomInt(0, sum);
  int32_t c = sum - third;
  first = RandomInt(0, c);
  second = c - first;
}

// Works backwards from the result so that the value after the first operation also stays within 0
// to 10.
void Random1108(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2) {
  int32_t kind = RandomInt(1, 3);
  result = RandomInt(0, 10);
  if (kind == 1) {  // a + b - c
    // c is a + b, the value before the subtraction: result 4 and c 7 give third 3, and 5 + 2 - 3 =
    // 4.
    int32_t c = RandomInt(result, 10);
    third = c - result;
    first = RandomInt(0, c);
    second = c - first;
    op1 = 0;
    op2 = 1;
  } else if (kind == 2) {  // a - b + c
    third = RandomInt(0, result);
    // e is a - b, so adding third cannot pass the result: 9 - 5 + 2 = 6 has e 4.
    int32_t e = result - third;
    first = RandomInt(e, 10);
    second = first - e;
    op1 = 1;
    op2 = 0;
  } else {  // a - b - c
    int32_t d = RandomInt(result, 10);
    third = d - result;
    first = RandomInt(d, 10);
    second = first - d;
    op1 = 1;
    op2 = 1;
  }
}

void Random1201(int32_t& result) { result = RandomInt(11, 20); }

void Random1202(int32_t& first, int32_t& second) {
  first = RandomInt(11, 20);
  second = RandomInt(11, 20);
}

void Random1203(int32_t& first, int32_t& second, int32_t& sum) {
  sum = RandomInt(1, 19);
  // Above 10 the first term takes the whole ten, leaving a single digit whose units do not carry:
  // 17 may become 12 + 5.
  first = RandomInt(sum > 10 ? 10 : 0, sum);
  second = sum - first;
}

void Random1204(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  difference = RandomInt(0, 19);
  // A difference above 9 keeps the minuend in the same ten, so nothing is borrowed, as in 18 - 5 =
  // 13. Smaller differences stop at minuend 10.
  minuend = RandomInt(difference, difference > 9 ? 19 : 10);
  subtrahend = minuend - difference;
}

void Random1205(int32_t& first, int32_t& second, int32_t& third, int32_t& sum) {
  sum = RandomInt(1, 19);
  if (sum <= 10) {
    third = RandomInt(0, sum);
    int32_t c = sum - third;
    first = RandomInt(0, c);
    second = c - first;
    return;
  }
  // One randomly placed term takes the ten; the other two share the rest, at most 9. Sum 17 with k
  // 2 and big 12 leaves 5, for example 3 + 12 + 2.
  int32_t k = RandomInt(1, 3);
  // The pointers refer to the caller's variables, so writing through them fills the outputs
  // directly.
  int32_t* terms[3] = {&first, &second, &third};
  int32_t& big = *terms[k - 1];
  big = RandomInt(10, sum);
  int32_t c = sum - big;
  int32_t* others[2];
  for (int i = 0, j = 0; i < 3; ++i)
    if (i != k - 1) others[j++] = terms[i];
  *others[0] = RandomInt(0, c);
  *others[1] = c - *others[0];
}

// A sum passed in must lie within 0 to 99, because only its tens and units digits are read below.
void Random1207(int32_t& first, int32_t& second, int32_t& sum, int16_t flag) {
  if (flag == 0) sum = RandomInt(1, 99);
  if (sum <= 10) {
    first = RandomInt(0, sum);
    second = sum - first;
    return;
  }
  int32_t t = DigitAt(sum, 1), u = DigitAt(sum, 0);
  if (u > 0) {
    // Units and tens are split separately, so no carry arises. Sum 47 with c 3 gives 43 + 4, or
    // with d 2 gives 23 + 24.
    int32_t c = RandomInt(0, u);
    int32_t d = RandomInt(1, t);
    if (EvenChoice()) {
      first = 10 * t + c;
      second = u - c;
    } else {
      first = 10 * d + c;
      second = 10 * (t - d) + (u - c);
    }
  } else {
    int32_t c = RandomInt(1, t);
    first = 10 * c;
    second = 10 * (t - c);
  }
}

void Random1207a(int32_t& first, int32_t& second, int32_t& sum) {
  int32_t a = RandomInt(1, 8);
  // The limit 9 - a keeps the sum at 90 or less.
  int32_t b = RandomInt(1, 9 - a);
  first = 10 * a;
  second = 10 * b;
  sum = 10 * (a + b);
}

void Random1208a(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a = RandomInt(1, 9);
  int32_t b = RandomInt(1, a);
  minuend = 10 * a;
  subtrahend = 10 * b;
  difference = 10 * (a - b);
}

// Each column digit is at most 9 and is split three ways, so no column carries; a units digit 7
// may become 3 + 2 + 2.
void Random1209(int32_t& first, int32_t& second, int32_t& third, int32_t& sum) {
  int32_t s[2], f[2], g[2], h[2];
  for (int col = 0; col < 2; ++col) {  // units, then tens
    s[col] = RandomInt(0, 9);
    h[col] = RandomInt(0, s[col]);
    int32_t c = s[col] - h[col];
    f[col] = RandomInt(0, c);
    g[col] = c - f[col];
  }
  sum = 10 * s[1] + s[0];
  first = 10 * f[1] + f[0];
  second = 10 * g[1] + g[0];
  third = 10 * h[1] + h[0];
}

void Random1210(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2) {
  int32_t kind = RandomInt(1, 3);
  result = RandomInt(0, 99);
  int32_t m = 0;
  if (kind == 1) {
    // m must be set before the next call, which splits it. Result 23 may give 58 - 35, then 41 +
    // 17 = 58, so the problem reads 41 + 17 - 35.
    Random1208(m, third, result, 1);
    Random1207(first, second, m, 1);
    op1 = 0;
    op2 = 1;
  } else if (kind == 2) {
    Random1208(m, third, result, 1);
    Random1208(first, second, m, 1);
    op1 = 1;
    op2 = 1;
  } else {
    Random1207(m, third, result, 1);
    Random1208(first, second, m, 1);
    op1 = 1;
    op2 = 0;
  }
}

void Random1210a(int32_t& first, int32_t& second, int32_t& third, int32_t& result) {
  result = RandomInt(0, 99);
  int32_t m = 0;
  Random1208(m, third, result, 1);
  Random1208(first, second, m, 1);
}

void Random1211(int32_t& result) { result = RandomInt(0, 100); }

// A digit count other than 2, 3 or 4 leaves result as the caller set it.
void Random1212(int32_t& result, int16_t digits) {
  switch (digits) {
    case 2: result = RandomInt(10, 99); break;
    case 3: result = RandomInt(100, 999); break;
    case 4: result = RandomInt(1000, 9999); break;
    default: break;
  }
}

void Random1213g(int32_t& first, int32_t& second) {
  first = 10 * RandomInt(1, 9);
  second = 10 * RandomInt(1, 9);
}

void Random1214(int32_t& first, int32_t& second) {
  first = RandomInt(10, 99);
  second = RandomInt(10, 99);
}

void Random1226(int16_t& hour, int16_t& minute) {
  minute = 0;
  // Hours start at 1, so midnight appears as 24, never 0; class 1 stays on the 12-hour dial.
  hour = ToI16(RandomNumber(1, gActivity.ActivityClass == 1 ? 12 : 24));
}

void Random1243(int16_t& problemType, int16_t& unitLevel, int16_t& questionKind, int16_t& problemSize,
                int32_t& amount1Major, int32_t& amount1Minor, int32_t& amount2Major, int32_t& amount2Minor,
                int16_t& operand1Decimals, int16_t& operand2Decimals) {
  // The four codes are fixed; just the two whole amounts vary, and they may be equal.
  problemType = unitLevel = questionKind = problemSize = 1;
  amount1Major = RandomInt(1, 100);
  amount2Major = RandomInt(1, 100);
  amount1Minor = amount2Minor = 0;
  operand1Decimals = operand2Decimals = 0;
}

}  // namespace ard
