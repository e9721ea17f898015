#pragma once
// The problems of the perimeter-and-area screen: the measures of a square, rectangle,
// parallelogram, rhombus or trapezoid drawn from the built-in ranges or from a record of the
// template file GeomRectangle.gif, and the sentence and answer label that state them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/geometry/SolutionLines.h"

namespace ard::geometry {

// One line of the template file.
struct FigureRecord {
  int16_t figure = 0;  // 1 to 5, as FigureKind; 0 for a line that could not be read
  int16_t question = 0;
  std::string questionText;  // with <a>, <b>, <h> and <Dvi>; "+" stands for ","
  std::string answerLabel;
  int32_t unit = 0;
  int16_t low = 0, high = 0;
};

// One record of seven "|"-separated fields; `ok` is false (and the record empty) otherwise.
FigureRecord ParseFigureRecord(std::string_view line, bool& ok);
// The items of a template text (UTF-8): each ends at a line end or a comma outside double
// quotes. Every item becomes a record; `bad` counts the items that were not seven fields.
std::vector<FigureRecord> ReadFigureRecords(std::string_view text, int& bad);
std::vector<FigureRecord> SelectFigureRecords(FigureKind figure, Question question,
                                              const std::vector<FigureRecord>& records);

struct FigureMeasures {
  int unit = 0;  // 0 mm, 1 cm, 2 dm, 3 m
  double a = 0, b = 0, h = 0;
};

// The built-in ranges (records empty) or a random record of `records` (already selected).
// `chosen` gets the index of the record, from 0.
FigureMeasures MakeFigureData(Question question, FigureKind figure, const std::vector<FigureRecord>& records,
                              int& chosen);

std::string UnitSymbol(int unit);  // "" outside 0 to 3

struct FigureSentence {
  std::string question, answerLabel;
};
// The built-in sentence, or the record's with its placeholders filled.
FigureSentence BuiltInSentence(FigureKind figure, Question question, const FigureMeasures& m);
FigureSentence RecordSentence(const FigureRecord& record, const FigureMeasures& m);

}  // namespace ard::geometry
