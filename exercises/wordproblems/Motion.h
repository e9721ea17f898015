#pragma once
// Motion problems: from two of distance S, speed v and time t the pupil finds the third. Kind 1
// asks v = S : t, kind 2 S = v x t, kind 3 t = S : v at three levels: 0 a whole number of time
// units, 1 a count of units turned into the next larger unit and the rest, 2 a number of minutes
// written over 60, then as hours and minutes. MotionProblem is one problem's texts and expected
// answers built from a template record and its numbers; the judges of the one-line row (boxes
// 0..7) and of the fraction rows (boxes 0..13) are here too, with no controls.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "shell/services/Records.h"

namespace ard::wordproblems {

inline constexpr const char* kLengthUnits[7] = {"mm", "cm", "dm", "m", "dam", "hm", "km"};
inline constexpr const char* kTimeUnits[3] = {"giây", "phút", "giờ"};

struct MotionNumbers {
  double S = 0;   // the distance, whole or one decimal
  double v = 0;   // the speed, whole or one decimal
  int32_t t = 0;  // kinds 1, 2 and level 0: the whole time; levels 1 and 2: the count n of the
                  // smaller unit (level 1 the record's unit, level 2 minutes)
};

struct MotionProblem {
  int kind = 1, level = 0;
  std::string text, sentence;
  std::string S, v, t;  // as the pupil reads them ("42,5"); t is n at levels 1 and 2
  int32_t n = 0, h = 0, m = 0;
  // Captions of the unit labels beside the one-line row (lblnhan 0..7) and the fraction rows
  // (lblnhanT3_2 0..7).
  std::array<std::string, 8> units, fractionUnits;
  // Expected in the one-line boxes 0..7 (kind 1 and level 0: S, ":", t or v, the answer twice;
  // kind 2: v, "x", t, S, S; level 1: S, ":", v, n, h, m, h, m) and in the fraction boxes 0..13.
  std::array<std::string, 8> line;
  std::array<std::string, 14> fraction;
  // The worked solution shown after a wrong check: the one-line row's labels 0..5 and the
  // fraction rows' labels 0..11.
  std::array<std::string, 6> reveal;
  std::array<std::string, 12> fractionReveal;
};

// A number as the pupil reads it: a decimal comma, whole values without decimals.
std::string MotionNumber(double x);

// The problem of template `r` for `kind` (1..3) and, for kind 3, `level` (0..2). Nothing when
// the record's units leave no neighbouring time unit for the level, or the numbers are not a
// problem of the kind: a value not above 0, more than one decimal, or S not v x t in the units
// shown (at level 2 S = v x n : 60), so that every answer it expects is true.
std::optional<MotionProblem> BuildMotionProblem(const TQphysics& r, int kind, int level, const MotionNumbers& numbers);

// Trimmed texts of boxes 0..7 against the row's expected texts, each true when right;
// `answerOnly` judges the answer boxes (4, or 6 and 7 at level 1) and leaves the others right.
// In kind 2 the factors v and t may stand in either order; of a wrong pair box 2 is marked when
// box 0 holds one of them, else box 0.
std::array<bool, 8> JudgeMotionLine(const MotionProblem& p, const std::array<std::string, 8>& typed, bool answerOnly);

// The fraction rows: boxes 0..13, each true when right; `answerOnly` judges boxes 12 and 13.
// Each fraction is judged at its numerator against n / 60 (boxes 3 over 4 and 5 over 6) or
// m / 60 (8 over 9) by exact cross-multiplication, so that every equivalent fraction passes and
// no other does; a denominator that is not a whole number above 0 is the box marked.
std::array<bool, 14> JudgeFractionTime(const MotionProblem& p, const std::array<std::string, 14>& typed, bool answerOnly);

// numerator / denominator equals expectedNumerator / expectedDenominator exactly. The numerator
// is a whole or decimal number, the denominator digits only and not 0.
bool SameFraction(const std::string& numerator, const std::string& denominator, int64_t expectedNumerator,
                  int64_t expectedDenominator);

// What the hint writes into one-line box `box`: its expected text, except that a kind-2 factor
// box takes the factor that completes the one already in the other factor box.
std::string MotionHint(const MotionProblem& p, int box, const std::string& box0, const std::string& box2);

}  // namespace ard::wordproblems
