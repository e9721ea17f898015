/*
 * Finds the template and object records of a word problem and turns them, with numbers drawn
 * elsewhere, into finished stories. The three Tell functions depend on their arguments alone: each
 * fills the placeholders of a record and works out the result and the equation texts. The searches
 * share one DataSource, which each of them points at its own file before searching. MarkPair and
 * Holds judge typed entries, and chance enters only through GroupOfMask and DrawIndex.
 */
#include "exercises/wordproblems/WordStories.h"

#include <algorithm>
#include <cmath>

#include "platform/files/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "problems/draw/Random.h"
#include "shell/services/DialogCom.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"

namespace ard::wordproblems {

std::vector<int16_t> ObjectKinds(int group, bool board) {
  switch (group) {
    case 1: return {60, 41, 42, 44, 68, 315, 219, 223};
    case 2: return {43, 57, 49, 410, 141, 142, 143, 144, 145, 146, 147, 148};
    case 3: return {412, 413, 414, 420, 321, 224, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135};
    case 4:
      if (board) return {46, 411, 217, 218, 222, 136, 137, 138, 139, 140};
      return {46, 411, 217, 218, 222, 136, 137, 138, 139, 140, 255};
    default: return {};
  }
}

// Group g is marked by the g-th character from the right, the same places GroupOfMask reads.
std::string GroupMask(int group) {
  switch (group) {
    case 1: return "0001";
    case 2: return "0010";
    case 3: return "0100";
    case 4: return "1000";
    default: return "";
  }
}

int GroupOfMask(std::string_view cate, int previous) {
  struct Mask {
    std::string_view mask;
    int low, high;
  };
  static constexpr Mask kMasks[] = {{"1111", 1, 4}, {"0111", 1, 3}, {"0011", 1, 2}, {"0001", 1, 1}, {"0110", 2, 3},
                                    {"0010", 2, 2}, {"0100", 3, 3}, {"1000", 4, 4}, {"0000", 0, 0}};
  // A mask of one group returns it without using up a random number; "0110" draws 2 or 3.
  for (const Mask& m : kMasks)
    if (cate == m.mask) return m.low == m.high ? m.low : static_cast<int>(RandomNumber(m.low, m.high));
  return previous;
}

std::string Num(int64_t n) { return std::to_string(n); }

std::optional<int64_t> DigitValue(std::string_view text) {
  // Nine digits keep the value below 1,000,000,000. The limit counts characters, so ten of them
  // are refused even when the leading ones are zeros.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// "007" has the digit value 7 but does not hold 7, because IsDigitsOnly refuses the leading zeros.
// A text without a value compares unequal to every n.
bool Holds(std::string_view text, int64_t n) { return IsDigitsOnly(text) && DigitValue(text) == n; }

// With p = 7 and q = 3 in either order, (3, 7) has no mark, (3, 3) marks the second, (5, 3) only
// the first and (5, 8) both. An empty operand equals neither number, so it is marked wrong.
PairMarks MarkPair(std::optional<int64_t> a, std::optional<int64_t> b, int64_t p, int64_t q, bool eitherOrder) {
  PairMarks m;
  if (!eitherOrder) {
    m.first = a != p;
    m.second = b != q;
  } else if (a == p) {
    m.second = b != q;
  } else if (a == q) {
    m.second = b != p;
  } else {
    m.first = true;
    m.second = b != p && b != q;
  }
  return m;
}

std::string WithCommas(std::string_view text) { return text::Replace(text, "+", ","); }

namespace {

std::string Fill(std::string text, std::string_view placeholder, std::string_view value) {
  return text::Replace(text, placeholder, value);
}

// Created at the first search and kept from then on. It stays on the file of the last Init, so a
// search without its own Init could read another template file.
DataSource& Source() {
  static DataSource source;
  return source;
}

std::string TemplatePath(std::string_view file) { return files::AppPath() + std::string(file); }

}  // namespace

void ShowBroken(const BrokenTemplate& broken) {
  ShowTemplateFileMessage(TemplatePath(broken.file), broken.kind, broken.sentence);
}

PictureStory TellPictureStory(const Datastructure1& t, std::string_view word, int16_t operation, int32_t x,
                              int32_t y) {
  PictureStory s;
  s.operation = operation;
  s.x = x;
  s.y = y;
  const bool add = operation == 0;
  s.result = add ? x + y : x - y;
  s.sign = add ? "+" : "-";
  s.equation = Num(x) + (add ? " + " : " - ") + Num(y) + " = " + Num(s.result);
  s.word = text::Trim(word);
  std::string text = Fill(Fill(WithCommas(t.Content), "<X>", Num(x)), "<Y>", Num(y));
  s.text = Fill(text, "<Ob>", s.word);
  s.line1 = text::Trim(t.SLine1);
  s.line2 = text::Trim(t.SLine2);
  s.question = Fill(text::Trim(t.Sline), "<Ob>", s.word);
  s.solution = Fill(text::Trim(t.Solution), "<Ob>", s.word);
  // The two groups together make the result of an addition but the starting number of a
  // subtraction: 9 - 4 shows 4 and 5.
  s.firstCount = add ? x : y;
  s.secondCount = add ? y : x - y;
  return s;
}

std::string SignOf(int16_t operation) {
  switch (operation) {
    case 0: return "+";
    case 1: return "-";
    case 2: return "x";
    case 3: return ":";
    default: return "";
  }
}

OneStepStory TellOneStepStory(const Datastructure1& t, std::optional<std::string_view> word, int16_t operation,
                              int32_t x, int32_t y, int32_t p) {
  OneStepStory s;
  s.operation = operation;
  s.x = x;
  // The problem's second number depends on the operation, yet the texts below may name both y and
  // p, so both are filled in whatever the operation.
  s.second = operation >= 2 ? p : y;
  switch (operation) {
    case 0: s.result = x + y; break;
    case 1: s.result = x - y; break;
    case 2: s.result = x * p; break;
    // The problems divide exactly; a divisor of 0 (never drawn) gives 0 rather than a fault.
    case 3: s.result = p == 0 ? 0 : static_cast<int32_t>(text::RoundHalfEven(static_cast<double>(x) / p)); break;
    default: break;
  }
  s.sign = SignOf(operation);
  s.equation = Num(x) + " " + s.sign + " " + Num(s.second) + " = " + Num(s.result);
  s.text = WithCommas(text::Trim(t.Content));
  s.line1 = text::Trim(t.SLine1);
  s.line2 = text::Trim(t.SLine2);
  s.question = text::Trim(t.Sline);
  s.solution = text::Trim(t.Solution);
  s.oneLineSummary = s.line2.empty();
  if (word) {
    const std::string w = text::Trim(*word);
    s.text = Fill(s.text, "<Ob>", w);
    s.question = Fill(s.question, "<Ob>", w);
    s.solution = Fill(s.solution, "<Ob>", w);
    s.unit1 = w;
    s.unit2 = operation == 2 ? "" : w;  // the second row of a product counts groups, not objects
    s.answerUnit = w;
  } else {
    s.unit1 = t.Unit1;
    // Unit2 only decides whether row 2 has a unit; the word shown is that of Unit1.
    s.unit2 = t.Unit2.empty() ? "" : t.Unit1;
    s.answerUnit = t.Unit1;
  }
  s.text = Fill(Fill(Fill(s.text, "<X>", Num(x)), "<Y>", Num(y)), "<p>", Num(p));
  s.solution = Fill(s.solution, "<p>", Num(p));
  return s;
}

// y is taken as given and not worked out from x and d, so the caller must pass three numbers that
// fit the first step, or firstEquation will be false.
TwoStepStory TellTwoStepStory(const Datastructure1& t, int16_t secondOperation, int32_t x, int32_t y, int32_t d) {
  TwoStepStory s;
  s.firstOperation = t.vtype;
  s.secondOperation = secondOperation;
  s.x = x;
  s.y = y;
  s.d = d;
  // vtype counts the operations from 1 and SignOf from 0: vtype 3 becomes 2, the sign "x".
  s.sign1 = SignOf(static_cast<int16_t>(t.vtype - 1));
  if (secondOperation == 1) {
    s.sign2 = "+";
    s.secondLeft = x;
    s.secondRight = y;
    s.result = x + y;
  } else {
    s.sign2 = "-";
    // With x = 8, d = 3 and an added first step, y is 11 and step 2 reads 11 - 8 = 3, not 8 - 11.
    s.secondLeft = std::max(x, y);
    s.secondRight = std::min(x, y);
    s.result = s.secondLeft - s.secondRight;
  }
  s.firstEquation = Num(x) + " " + s.sign1 + " " + Num(d) + " = " + Num(y);
  s.secondEquation = Num(s.secondLeft) + " " + s.sign2 + " " + Num(s.secondRight) + " = " + Num(s.result);
  s.text = Fill(Fill(Fill(WithCommas(t.Content), "<X>", Num(x)), "<Y>", Num(y)), "<D>", Num(d));
  s.line1 = t.SLine1;
  s.line2 = t.SLine2;
  s.question = t.Sline;
  s.solution1 = Fill(t.Solution, "<D>", Num(d));
  s.solution2 = t.Solution2;
  s.unit = t.Unit1;
  return s;
}

// The list must hold at least one record: a count of 0 would ask for a number from 0 to -1.
int DrawIndex(size_t count) { return static_cast<int>(RandomNumber(0, static_cast<double>(count) - 1)); }

// The second argument of Init goes with the file: 0 for objects, 1 for one-step and 2 for two-step
// templates, the same numbers the BrokenTemplate constants carry.
RecordList<DataStructure> ObjectRecordsOf(int16_t kind, int16_t group) {
  Source().Init(TemplatePath(templates::kObjects), 0);
  return Source().Search(kind, group);
}

// Objects may share a picture, so a path already in the list is skipped; the rest keep the order
// in which they were first met.
std::vector<std::string> ObjectPictureFiles(bool board) {
  std::vector<std::string> files;
  for (int16_t group = 1; group <= 4; ++group)
    for (int16_t kind : ObjectKinds(group, board))
      for (const auto& o : ObjectRecordsOf(kind, group))
        if (std::string file = CommonPath("AnhDem\\50x50\\" + text::Trim(o->FileAnh));
            std::find(files.begin(), files.end(), file) == files.end())
          files.push_back(std::move(file));
  return files;
}

// Picture stories come from the same file as the one-step stories but are searched by object mask
// instead of data type limit.
RecordList<Datastructure1> PictureTemplates(int16_t operation, std::string_view mask) {
  Source().Init(TemplatePath(templates::kOneStep), 1);
  return Source().SearchTQhs(operation, mask);
}

RecordList<Datastructure1> OneStepTemplates(int16_t operation, int16_t dataTypeLimit) {
  Source().Init(TemplatePath(templates::kOneStep), 1);
  return Source().Search1(operation, dataTypeLimit);
}

RecordList<Datastructure1> TwoStepTemplates(int16_t firstOperation, int16_t dataTypeLimit) {
  Source().Init(TemplatePath(templates::kTwoStep), 2);
  return Source().Search1(firstOperation, dataTypeLimit);
}

}  // namespace ard::wordproblems
