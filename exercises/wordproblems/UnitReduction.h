#pragma once
// Word problems solved through one unit: a total X shared equally by p units gives one unit's
// value d = X : p; the multiplying kind asks what q units hold (e = d x q), the dividing kind how
// many units a second total Y fills (e = Y : d). UnitProblem is one problem's texts and expected
// answers built from a template record and its numbers; the judge and the box walk of the
// screen's boxes are here too, with no controls.
#include <array>
#include <optional>
#include <string>

#include "shell/services/Records.h"

namespace ard::wordproblems {

struct UnitNumbers {
  double X = 0;  // the first total
  int p = 0;     // the units that share it
  int q = 0;     // multiplying kind: the units asked about
  double Y = 0;  // dividing kind: the second total
};

struct UnitProblem {
  bool multiplying = true;
  std::string text;                        // the problem
  std::array<std::string, 3> summaryWords;  // after summary boxes 0, 1, 2
  std::array<std::string, 2> sentences;     // before worked lines 1 and 2
  std::array<std::string, 3> units;         // "(Unit1)", "(Unit2)", "Unit2"
  std::array<std::string, 3> summary;       // expected in summary boxes 0..2
  std::array<std::string, 9> lines;         // expected in boxes 0..8 (1 and 5 operators)
  std::array<std::string, 3> operations;    // the worked lines and the answer, shown when wrong
  double d = 0, e = 0;
};

// The problem of template `r` with `numbers`, kind 1 multiplying and any other dividing; nothing
// when the numbers do not make whole d and e (a missing or zero p, X not shared evenly, a zero
// unit value), so that nothing is ever divided by zero.
std::optional<UnitProblem> BuildUnitProblem(const Datastructure1& r, int kind, const UnitNumbers& numbers);

// A summary box: digits only (no leading zero) and the expected value.
bool SummaryRight(const std::string& typed, const std::string& expected);
// Boxes 0..8 of the worked lines and the answer, each true when right; `withLines` false judges
// the answer box 8 only (the others come back right). In the multiplying kind line 2's factors
// may stand in either order; of a wrong pair box 6 is the one marked.
std::array<bool, 9> JudgeUnitLines(const UnitProblem& p, const std::array<std::string, 9>& typed, bool withLines);
// What the hint writes into box `box` (0..8): its expected text, except that box 6 of the
// multiplying kind takes the factor that completes the one already in box 4.
std::string UnitHint(const UnitProblem& p, int box, const std::string& box4);

// The boxes of the screen as one row of ids: summary boxes 0..2, then boxes 0..8 as 3..11.
constexpr int kSummary0 = 0, kLine0 = 3, kAnswerBox = 11;
struct UnitMove {
  int box = 0;
  bool caretAtEnd = true;
};
enum class UnitKey { Left, Right, Up, Down };

class UnitBoxWalk {
 public:
  UnitBoxWalk(bool summaryShown, bool linesShown) : summary_(summaryShown), lines_(linesShown) {}
  // The first box of the first shown panel.
  int First() const { return summary_ ? kSummary0 : lines_ ? kLine0 : kAnswerBox; }
  // Where the input goes after `box` is full (or was filled by the hint).
  int AfterFull(int box) const;
  // Where an arrow key takes the caret from `box`; `atStart` and `atEnd` tell where the caret
  // stands in it. Nothing when the key does not move.
  std::optional<UnitMove> Arrow(int box, UnitKey key, bool atStart, bool atEnd) const;

 private:
  bool summary_, lines_;
};

}  // namespace ard::wordproblems
