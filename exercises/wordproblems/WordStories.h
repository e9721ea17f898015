#pragma once
// The template word problems without any control: the object groups and their masks, the three
// builders that turn a template record and the numbers into the story, the summary and solution
// captions and the expected answers (the picture story of grade 1, the one-step story of the four
// operations, the two-step story), the search for the records a problem needs, and the rules by
// which the operands of an equation are judged.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/services/Records.h"

namespace ard::wordproblems {

// Object groups 1..4: animals, toys, study things, food. The kinds tie the records of one object
// (one word, several pictures) in the object file; the teacher board's food list has no 255.
std::vector<int16_t> ObjectKinds(int group, bool board = false);
// "0001", "0010", "0100", "1000"; "" outside 1..4.
std::string GroupMask(int group);
// The group a four-operation template's mask names, drawn where it marks several ("1111" 1..4,
// "0111" 1..3, "0011" 1..2, "0110" 2..3); 0 for "0000"; any other mask keeps `previous`.
int GroupOfMask(std::string_view cate, int previous);

// A number as the pupil reads and types it.
std::string Num(int64_t n);
// A text of digits only (leading zeros allowed) and its value; nullopt for anything else.
std::optional<int64_t> DigitValue(std::string_view text);
// A plain whole number (digits, no leading zero unless it is "0") of value n.
bool Holds(std::string_view text, int64_t n);

// The operands a, b of an equation against (p, q). In a fixed order a must be p and b q. In
// either order: a = p wants b = q; a = q wants b = p; an a that is neither is wrong, and b is
// then wrong unless it is p or q.
struct PairMarks {
  bool first = false, second = false;
  bool Right() const { return !first && !second; }
};
PairMarks MarkPair(std::optional<int64_t> a, std::optional<int64_t> b, int64_t p, int64_t q, bool eitherOrder);

// "+" of the template texts is the comma; then each placeholder takes its value.
std::string WithCommas(std::string_view text);

// The grade-1 story with counted pictures: operation 0 addition, otherwise subtraction.
struct PictureStory {
  int16_t operation = 0;
  int32_t x = 0, y = 0, result = 0;
  std::string text, line1, line2, question, solution, word, sign, equation;
  // The two picture groups: X and Y for an addition; for a subtraction the Y taken away and the
  // X - Y left.
  int32_t firstCount = 0, secondCount = 0;
};
PictureStory TellPictureStory(const Datastructure1& t, std::string_view word, int16_t operation, int32_t x,
                              int32_t y);

// The one-step story of the four operations (0 +, 1 -, 2 x, 3 :); the second number is y for
// 0 and 1, p for 2 and 3. `word` is the object word, or none for a template without objects
// (its units come from Unit1 and Unit2).
struct OneStepStory {
  int16_t operation = 0;
  int32_t x = 0, second = 0, result = 0;
  std::string text, line1, line2, question, solution, sign, equation;
  std::string unit1, unit2, answerUnit;  // the units of summary rows 1 and 2 and of the answer
  bool oneLineSummary = false;            // SLine2 empty: the summary takes one row
};
OneStepStory TellOneStepStory(const Datastructure1& t, std::optional<std::string_view> word, int16_t operation,
                              int32_t x, int32_t y, int32_t p);
// "+", "-", "x", ":" for the operations 0..3.
std::string SignOf(int16_t operation);

// The two-step story: step 1 (1 +, 2 -, 3 x, 4 :) makes Y from X and D, step 2 (1 +, 2 -)
// combines X and Y. A subtracted step 2 takes the smaller quantity from the larger, so its result
// is never negative: the equation is written with the larger first.
struct TwoStepStory {
  int16_t firstOperation = 1, secondOperation = 1;
  int32_t x = 0, d = 0, y = 0, result = 0;
  int32_t secondLeft = 0, secondRight = 0;  // the operands of step 2 as written
  std::string text, line1, line2, question, solution1, solution2, unit;
  std::string sign1, sign2, firstEquation, secondEquation;
};
TwoStepStory TellTwoStepStory(const Datastructure1& t, int16_t secondOperation, int32_t x, int32_t y, int32_t d);

// The records of the template files a problem draws from, searched as the screens search them.
// The lists are empty when the files hold nothing that fits (a damaged installation).
RecordList<DataStructure> ObjectRecordsOf(int16_t kind, int16_t group);
// The picture files (AnhDem\50x50) of every object of the four groups, of the teacher board's
// lists with `board`: all a picture problem may show, to be drawn ahead.
std::vector<std::string> ObjectPictureFiles(bool board = false);
RecordList<Datastructure1> PictureTemplates(int16_t operation, std::string_view mask);
RecordList<Datastructure1> OneStepTemplates(int16_t operation, int16_t dataTypeLimit);
RecordList<Datastructure1> TwoStepTemplates(int16_t firstOperation, int16_t dataTypeLimit);
// A place in a list of `count` records, drawn uniformly from 0..count-1.
int DrawIndex(size_t count);

// A damaged installation: the template file that held nothing a problem needs, its kind and
// what the message says after the file and why (TemplateFileMessage; empty for "Lỗi file ...").
struct BrokenTemplate {
  std::string_view file;  // under AppPath
  int kind;
  std::string_view sentence;
};
inline constexpr BrokenTemplate kObjectsBroken{templates::kObjects, 0, {}};
inline constexpr BrokenTemplate kOneStepBroken{templates::kOneStep, 1, {}};
inline constexpr BrokenTemplate kTwoStepBroken{
    templates::kTwoStep, 2, "Du lieu da bi loi, ban co the cho dia vao cai dat lai de sua chua loi nay!"};
// Its message in the message window.
void ShowBroken(const BrokenTemplate& broken);

}  // namespace ard::wordproblems
