/*
 * Turns a template record and its numbers into a solved problem, then judges, hints at and moves
 * between the boxes of the pupil's working. BuildUnitProblem stores the expected entries as text,
 * and JudgeUnitLines and UnitHint read them back by index, so the order inside p.lines is shared
 * by all three: 0..3 the first line, 4..7 the second, 8 the answer. UnitBoxWalk remembers no
 * position; its caller passes the current box as an id, which for these nine boxes is the index
 * plus 3.
 */
#include "exercises/wordproblems/UnitReduction.h"

#include <cmath>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "shell/services/Helpers.h"

namespace ard::wordproblems {

namespace {
// Infinity equals its own floor, so without the finite test it would pass as whole.
bool Whole(double x) { return std::isfinite(x) && x == std::floor(x); }
std::string N(double x) { return text::CStr(x); }
std::string Field(const std::string& f) { return TrimTabs(f); }
bool ValueIs(const std::string& typed, double value) { return IsDigitsOnly(typed) && text::Val(typed) == value; }
}  // namespace

std::optional<UnitProblem> BuildUnitProblem(const Datastructure1& r, int kind, const UnitNumbers& n) {
  UnitProblem p;
  p.multiplying = kind == 1;
  // p is tested before it divides. X = 35 and p = 5 give d = 7; X = 36 would give 7.2 and no
  // problem.
  if (n.p <= 0 || n.X <= 0 || !Whole(n.X)) return std::nullopt;
  p.d = n.X / n.p;
  if (!Whole(p.d) || p.d <= 0) return std::nullopt;
  if (p.multiplying) {
    if (n.q <= 0) return std::nullopt;
    p.e = p.d * n.q;
  } else {
    if (n.Y <= 0 || !Whole(n.Y)) return std::nullopt;
    // d is at least 1 by now. With d = 7, Y = 28 gives e = 4, while Y = 30 is refused.
    p.e = n.Y / p.d;
    if (!Whole(p.e)) return std::nullopt;
  }
  const std::string X = N(n.X), P = N(n.p), Q = N(n.q), Y = N(n.Y), D = N(p.d), E = N(p.e);
  std::string t = text::Replace(text::Replace(Field(r.Content), "+", ","), "<X>", X);
  if (p.multiplying)
    t = text::Replace(text::Replace(t, "<p>", P), "<q>", Q);
  else
    t = text::Replace(text::Replace(t, "<Y>", Y), "<p>", P);
  p.text = t;
  // Each summary line loses the placeholder whose number its box asks for, so this order has to
  // match p.summary below.
  const std::array<std::string, 3> gone = p.multiplying ? std::array<std::string, 3>{"<p>", "<X>", "<q>"}
                                                        : std::array<std::string, 3>{"<X>", "<p>", "<Y>"};
  const std::array<std::string, 3> words{Field(r.Sline), Field(r.SLine1), Field(r.SLine2)};
  for (int i = 0; i < 3; ++i) p.summaryWords[i] = text::Trim(text::Replace(words[i], gone[i], ""));
  p.sentences[0] = Field(r.Solution);
  p.sentences[1] = p.multiplying ? text::Replace(Field(r.Solution2), "<q>", Q) : text::Replace(Field(r.Solution2), "<Y>", Y);
  p.units = {"(" + Field(r.Unit1) + ")", "(" + Field(r.Unit2) + ")", Field(r.Unit2)};
  p.summary = p.multiplying ? std::array<std::string, 3>{P, X, Q} : std::array<std::string, 3>{X, P, Y};
  if (p.multiplying)
    p.lines = {X, ":", P, D, D, "x", Q, E, E};
  else
    p.lines = {X, ":", P, D, Y, ":", D, E, E};
  p.operations[0] = X + " : " + P + " = " + D;
  p.operations[1] = p.multiplying ? D + " x " + Q + " = " + E : Y + " : " + D + " = " + E;
  p.operations[2] = E;
  return p;
}

bool SummaryRight(const std::string& typed, const std::string& expected) { return ValueIs(typed, text::Val(expected)); }

std::array<bool, 9> JudgeUnitLines(const UnitProblem& p, const std::array<std::string, 9>& typed, bool withLines) {
  std::array<bool, 9> right;
  right.fill(true);
  right[8] = ValueIs(typed[8], p.e);
  if (!withLines) return right;
  for (int i = 0; i < 8; ++i) {
    if (i == 1 || i == 5)
      right[i] = text::Trim(typed[i]) == p.lines[i];
    else
      right[i] = ValueIs(typed[i], text::Val(p.lines[i]));
  }
  // Replaces what the loop found for boxes 4 and 6. With d = 7 and q = 3, "3, 7" is right, "7, 7"
  // marks box 6 alone, and "5, 3" marks both, because box 6 is right only as part of a matching
  // pair.
  if (p.multiplying) {
    const double q = text::Val(p.lines[6]);
    const bool digits4 = IsDigitsOnly(typed[4]), digits6 = IsDigitsOnly(typed[6]);
    const double a = text::Val(typed[4]), b = text::Val(typed[6]);
    right[4] = digits4 && (a == p.d || a == q);
    right[6] = digits4 && digits6 && ((a == p.d && b == q) || (a == q && b == p.d));
  }
  return right;
}

std::string UnitHint(const UnitProblem& p, int box, const std::string& box4) {
  if (box < 0 || box > 8) return {};
  // For 7 x 3 with "3" already in box 4 the hint is 7; with anything else there it is 3.
  if (p.multiplying && box == 6 && box4 == p.lines[6]) return N(p.d);
  return p.lines[static_cast<size_t>(box)];
}

int UnitBoxWalk::AfterFull(int box) const {
  if (box == kSummary0 || box == kSummary0 + 1) return box + 1;
  if (box == kSummary0 + 2) return lines_ ? kLine0 : kAnswerBox;
  if (box >= kLine0 && box < kAnswerBox) return box + 1;
  if (box == kAnswerBox) return First();
  return box;
}

std::optional<UnitMove> UnitBoxWalk::Arrow(int box, UnitKey key, bool atStart, bool atEnd) const {
  if (box < kLine0) {
    if (!summary_) return std::nullopt;
    switch (key) {
      case UnitKey::Left:
        if (atStart && box > 0) return UnitMove{box - 1};
        break;
      case UnitKey::Right:
        if (atEnd) return UnitMove{box + 1};  // box 2 goes on to box 0 of the lines
        break;
      case UnitKey::Up:
        if (box == 2) return UnitMove{0};
        break;
      case UnitKey::Down: return UnitMove{box == 2 ? kLine0 : 2};
    }
    return std::nullopt;
  }
  // The lines act as two rows of four with the answer below: Down from index 2 reaches 6, and Up
  // from the answer, index 8, reaches 4.
  if (!lines_) return std::nullopt;
  const int i = box - kLine0;
  switch (key) {
    case UnitKey::Down: return UnitMove{i <= 3 ? box + 4 : kAnswerBox};
    case UnitKey::Up:
      if (i >= 4) return UnitMove{box - 4};
      if (summary_) return UnitMove{2};
      break;
    case UnitKey::Right:
      // The caret lands at the start of the next box here, whereas Left puts it at the end of the
      // one before.
      if (atEnd && i < 8) return UnitMove{box + 1, false};
      break;
    case UnitKey::Left:
      if (!atStart) break;
      if (i >= 1) return UnitMove{box - 1};
      if (summary_) return UnitMove{2};
      break;
  }
  return std::nullopt;
}

}  // namespace ard::wordproblems
