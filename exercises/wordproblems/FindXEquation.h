#pragma once
// The equation of the find-x screen without its controls: what the equation row says, what each
// answer box expects (boxes 0 to 4 the solution line number, sign, number, sign, number; box 5
// the value), the worked solution, the judge of a pupil's boxes and what the hint writes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ard::findx {

constexpr int kBoxCount = 6;
constexpr int kValueBox = 5;
using Boxes = std::array<std::string, kBoxCount>;

// Where the unknown stands in the equation row.
enum class UnknownAt {
  First,       // x + A = B, x - A = B, ...
  AfterFirst,  // A + x = B, A + B + x = C, A - x = B, ...
  Between,     // A + x + B = C: the blanks between the two "+" hold it
};

struct Equation {
  // kind: 1 addition, 2 x - A = B, 3 A - x = B, 4 multiplication, 5 x : A = B, 6 A : x = B.
  int kind = 1;
  bool threeTerms = false;
  UnknownAt at = UnknownAt::First;
  // The equation row lblDe(0..2); `gap` is the one that only keeps room for the unknown's
  // picture (-1 when the blanks of lblDe(0) do it).
  std::array<std::string, 3> row;
  int gap = 0;
  // Numbers as decimal text, signs as their codes "0" + "1" - "2" x "3" :; "" a box not used.
  Boxes expected;
  std::array<std::string, 4> solution;  // lblGiai(0..3)

  bool Uses(int box) const { return !expected[static_cast<size_t>(box)].empty(); }
  static bool IsSignBox(int box) { return box == 1 || box == 3; }
  // The pair of number boxes whose two numbers may stand in either order on the solution line
  // ({-1, -1} when there is none): 0 and 2 for x - A = B and x : A = B, 2 and 4 for a sum of three.
  std::array<int, 2> SwapPair() const;
};

// a, b and x as the record holds them (Operand1, Operand2, Result), c the total of a sum of three
// (Operand3); termOption 1 two terms, other values three (addition only); position the unknown's
// place (additions: 1, 2, 3; multiplication: 2 for A x x = B).
Equation BuildEquation(int kind, int termOption, int position, int32_t a, int32_t b, int32_t x, int32_t c);

// The sign of an operator code ("0" +, "1" -, "2" x, "3" :), "" for anything else.
std::string_view SignOf(std::string_view code);

// Width (twips) and length limit of a box for its expected text: 220 twips a character, at least
// 1185 twips and five characters.
struct BoxSize {
  int width;
  int maxLength;
};
BoxSize SizeFor(std::string_view expected);

// Digits only, no leading zero unless "0" alone.
bool WellFormed(std::string_view text);

struct Verdict {
  bool right = true;
  std::array<bool, kBoxCount> wrong{};
};
// Judges the typed boxes: with the solution line (fullLine) every used box, else box 5 only.
// Badly formed number boxes alone are marked when there are any.
Verdict Judge(const Equation& e, bool fullLine, const Boxes& typed);

// What the hint writes into `box`: a sign, or the expected number; in a pair that may swap, the
// partner's number when the partner already holds this box's own.
std::string HintText(const Equation& e, bool fullLine, int box, const Boxes& typed);

}  // namespace ard::findx
