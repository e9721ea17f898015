#pragma once
// The problems of the two-number screen without its controls: finding two numbers from their
// sum and difference (kind 1), from their sum and ratio (kind 2) or from their difference and
// ratio (kind 3). MakeNumbers draws the numbers into the current-problem record; a Problem is
// what the screen shows and judges: its text, captions, what every answer box expects, the
// judge of the pupil's boxes with the worked lines of the wrong ones, and the segment diagram
// in twips.
//
// Boxes of kind 1 (11): line 1 "0 op 1 = 2", line 2 "3 : 4 = 5" (box 4 the fixed divisor 2),
// line 3 "6 op 7 = 8", answers 9 (the larger) and 10 (the smaller). Boxes of kinds 2 and 3 (12):
// line 1 "0 op 1 = 2 phần", line 2 "3 : 4 x 5 = 6", line 3 "7 - 8 = 9", answers 10 and 11.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/services/Records.h"
#include "state/ProblemRecord.h"

namespace ard::twonum {

constexpr int kMaxBoxes = 12;
using Boxes = std::array<std::string, kMaxBoxes>;

// The ranges of the built-in numbers (level 1 to 3: 1..50 for the given number and the
// difference), or of a template record.
struct Ranges {
  int32_t minA = 0, maxA = 0;
  double minB = 0, maxB = 0;
  int16_t direction = 0;  // kinds 2 and 3: 1 the first term the larger, 2 the smaller, 0 either
};
Ranges BuiltInRanges(int level);
Ranges RangesOf(const Find2Number& record, int16_t ftype);

// Draws the numbers of one problem into r (Operand1..3, ResultMajor, ResultMinor) by the
// generators of the kind; `templated` tells how kind 2 with a diagram places its terms.
// diagramOption 1: the numbers must allow a diagram (kinds 2 and 3).
void MakeNumbers(int kind, bool templated, int diagramOption, const Ranges& ranges, ProblemRecord& r);

// The story of a template record, as a Problem needs it.
struct Story {
  std::string content, xName, yName, unit;
};

struct Problem {
  int kind = 1;                // 1, 2, 3
  int size = 1;                // 1 diagram, lines and answers; 2 lines and answers; 3 answers only
  bool diagramAllowed = true;  // kinds 2 and 3: diagramOption 1
  std::optional<Story> story;  // a template problem
  int32_t a = 0;               // Operand1: the sum (kinds 1, 2) or the difference (kind 3)
  int32_t b = 0;               // Operand2: kind 1 the difference, else the first ratio term m
  int32_t n = 0;               // Operand3: the second ratio term
  int32_t major = 0, minor = 0;  // ResultMajor, ResultMinor
  int variant = 1;             // kind 1: 1 the smaller number first, 2 the larger
  int lastLineForm = 1;        // kind 1: how line 3 finds the second number

  int BoxCount() const { return kind == 1 ? 11 : 12; }
  int FirstAnswerBox() const { return kind == 1 ? 9 : 10; }
  bool LinesShown() const { return size == 1 || size == 2; }
  bool DiagramShown() const { return size == 1 && (kind == 1 || diagramAllowed); }
  bool Shown(int box) const;  // a box of the layout (box 4 of kind 1 included)
  int32_t Larger() const;
  int32_t Smaller() const;

  // The problem sentence (template: "+" as ",", the placeholders replaced).
  std::string Text() const;
  // Captions of the line labels (lblgiai 0..8 or lblgiai2 0..9), of the answers (lblda 1..2),
  // of the diagram rows (lblchuthich 0..1), and the unit after the line results and answers.
  std::vector<std::string> LineCaptions() const;
  std::array<std::string, 2> AnswerCaptions() const;
  std::array<std::string, 2> RowCaptions() const;
  std::array<std::string, 5> Units() const;

  // What a box expects; in the pairs whose two numbers may stand in either order, the value the
  // partner box does not already hold. "" for box 4 of kind 1.
  std::string Expected(int box, const Boxes& typed) const;
  // The longest text a box takes (boxes 5 and 6 of kinds 2 and 3: the length of their value).
  int MaxLength(int box) const;
};

// Draws the numbers and the line forms of a problem shown from the record; the variant and line
// form are drawn for kind 1 when the lines are shown, else kept.
Problem FromRecord(const ProblemRecord& r, int kind, int size, int diagramOption, std::optional<Story> story,
                   int keptVariant, int keptLastLineForm);

// Digits only, no leading zero unless "0" alone.
bool WellFormed(const std::string& text);

struct Verdict {
  bool right = true;
  std::array<bool, kMaxBoxes> wrong{};
  std::array<std::string, 5> worked;  // the worked line of each line with a wrong box ("" none)
};
Verdict Judge(const Problem& p, const Boxes& typed);

// The segment diagram in twips inside its box (Picnen 5235 twips wide at design).
struct Segment {
  int x1, y1, x2, y2;
  int width = 2;  // pixels
  bool dotted = false;
};
struct Mark {
  std::string text;
  int centreX;  // centred on this x
  int top;
  bool besideBrace = false;  // the sum: left of it at the brace's right, top a fifth down the brace
};
struct Diagram {
  std::vector<Segment> segments;  // the two rows first: segments[0] row 0, segments[1] row 1
  std::vector<Mark> marks;
  bool brace = false;
  int braceLeft = 0, braceTop = 0;
};
constexpr int kDiagramWidth = 5235, kBraceWidth = 180, kBraceHeight = 645;
Diagram DrawDiagram(const Problem& p, int boxWidth = kDiagramWidth);

// Plain decimal text of a whole number.
std::string Num(int64_t v);

}  // namespace ard::twonum
