/*
 * Turns '|'-separated record lines into problem data and wording. Records are parsed, filtered by
 * figure and question, and one is drawn at random to supply the unit and the range for the
 * measures; with no record, built-in ranges apply. The measures then go into a sentence, either
 * the record's own with its placeholders filled or a built-in one. Nothing is kept between calls,
 * so the caller carries the record list, the chosen index and the measures from step to step.
 */
#include "exercises/geometry/FigureProblems.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Numbers.h"
#include "problems/draw/Draw.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "shell/services/Records.h"

namespace ard::geometry {
namespace {

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would never end.
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// x and a second side within a third and three times x (never equal: +3), the smaller first.
void TwoSides(double low, double high, double& a, double& b) {
  const double x = RandomNumber(low, high);
  // With a range of 10 to 100, x = 60 lets y run from 20 to 100, and x = 30 from 10 to 90. The
  // shift by 3 below is not held to `high`: two draws of 100 give 100 and 103.
  double y = RandomNumber(std::max(low, IntPart(x / 3)), std::min(high, 3 * x));
  if (y == x) y = x + 3;
  a = std::min(x, y);
  b = std::max(x, y);
}

}  // namespace

// Expects exactly seven fields: figure, question, question text, answer label, unit, low, high.
// Empty fields count, so a trailing bar adds one. On any other number `ok` is false and a default
// record comes back.
FigureRecord ParseFigureRecord(std::string_view line, bool& ok) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (;;) {
    const size_t bar = line.find('|', from);
    fields.push_back(TrimTabs(line.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from)));
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  ok = fields.size() == 7;
  FigureRecord r;
  if (!ok) return r;
  // Whole numbers; a wild one is held to the 16-bit range.
  auto whole = [](const std::string& f) {
    const double v = text::Val(f);
    // Cuts toward zero, then clamps: 12.9 gives 12 and 40000 gives 32767. The clamp keeps the
    // 16-bit casts below in range, and a value that is not finite becomes 0 because clamping would
    // let a NaN through to them.
    return std::isfinite(v) ? std::clamp(std::trunc(v), -32768.0, 32767.0) : 0.0;
  };
  r.figure = static_cast<int16_t>(whole(fields[0]));
  r.question = static_cast<int16_t>(whole(fields[1]));
  r.questionText = fields[2];
  r.answerLabel = fields[3];
  r.unit = static_cast<int32_t>(whole(fields[4]));
  r.low = static_cast<int16_t>(whole(fields[5]));
  r.high = static_cast<int16_t>(whole(fields[6]));
  return r;
}

std::vector<FigureRecord> ReadFigureRecords(std::string_view text, int& bad) {
  bad = 0;
  std::vector<FigureRecord> records;
  for (const std::string& item : ReadTextItems(text)) {
    bool ok = false;
    // A malformed item still adds its default record, so positions in the result match those of
    // the text items; `bad` only counts them.
    records.push_back(ParseFigureRecord(item, ok));
    bad += ok ? 0 : 1;
  }
  return records;
}

std::vector<FigureRecord> SelectFigureRecords(FigureKind figure, Question question,
                                              const std::vector<FigureRecord>& records) {
  std::vector<FigureRecord> kept;
  for (const FigureRecord& r : records)
    if (r.figure == static_cast<int>(figure) && r.question == static_cast<int>(question)) kept.push_back(r);
  return kept;
}

// `chosen` is an index into the list passed in, normally the filtered one, not into the full set
// of records; -1 tells the caller that the list was empty and the built-in ranges were used.
FigureMeasures MakeFigureData(Question question, FigureKind figure, const std::vector<FigureRecord>& records,
                              int& chosen) {
  FigureMeasures m;
  double low = 10, high = 100;
  chosen = -1;
  if (!records.empty()) {
    chosen = static_cast<int>(RandomNumber(0, static_cast<double>(records.size()) - 1));
    const FigureRecord& r = records[static_cast<size_t>(chosen)];
    m.unit = r.unit;
    low = r.low;
    high = r.high;
  } else {
    m.unit = static_cast<int>(RandomNumber(0, 3));
    if (question == Question::Perimeter && figure == FigureKind::Parallelogram) {
      low = 100;
      high = 1000;
    } else if (question == Question::Perimeter) {
      high = 250;
    }
  }
  switch (figure) {
    case FigureKind::Square: m.a = RandomNumber(low, high); break;
    case FigureKind::Rectangle: TwoSides(low, high, m.a, m.b); break;
    case FigureKind::Parallelogram:
      if (question == Question::Perimeter) {
        TwoSides(low, high, m.a, m.b);
      } else {
        m.a = RandomNumber(low, high);
        // This side is not kept; it only caps the height. With a = 40 and a side of 45, h is drawn
        // between 30 and min(45, 50) = 45.
        const double side = RandomNumber(std::max(low, IntPart(m.a / 3)), std::min(high, 3 * m.a));
        m.h = RandomNumber(3 * m.a / 4, std::min(side, 5 * m.a / 4));
      }
      break;
    case FigureKind::Rhombus: {
      // Doubling the draw makes one diagonal even, so with whole draws the area a * b / 2 is whole
      // too: 34 and 25 give 425.
      const double x = 2 * RandomNumber(low, high / 2);
      const double y = RandomNumber(std::max(low, IntPart(x / 3)), std::min(high, 3 * x));
      m.a = std::min(x, y);
      m.b = std::max(x, y);
      break;
    }
    case FigureKind::Trapezoid: {
      TwoSides(low, high, m.a, m.b);
      // The leg has to exceed the offset d for a height to exist, hence the + 1. For a = 30 and b
      // = 60, d is 10 and the leg lies between 11 and 29; a leg of 26 gives h = sqrt(676 - 100) =
      // 24.
      const double leg = RandomNumber(std::max(IntPart(m.a / 3), IntPart((m.b - m.a) / 3) + 1), m.a - 1);
      const double d = IntPart((m.b - m.a) / 3);
      // A leg drawn shorter than the offset (crossed bounds) leaves no height: the height is at
      // least 1.
      m.h = std::max(1.0, RoundUp(std::sqrt(std::max(0.0, leg * leg - d * d))));
      break;
    }
  }
  return m;
}

std::string UnitSymbol(int unit) {
  static const char* const kUnits[] = {"mm", "cm", "dm", "m"};
  // A record's unit can be any number in the 16-bit range, so it is checked before it indexes the
  // table; an unknown unit gives an empty symbol.
  return unit >= 0 && unit <= 3 ? kUnits[unit] : "";
}

// Returns the question and the label of the answer. The rhombus and the trapezoid are worded for
// the area whatever `question` says.
FigureSentence BuiltInSentence(FigureKind figure, Question question, const FigureMeasures& m) {
  const std::string u = UnitSymbol(m.unit);
  auto n = [&u](double v) { return SolutionLines::NumberText(v) + u; };
  const bool p = question == Question::Perimeter;
  const std::string what = p ? "chu vi" : "diện tích", What = p ? "Chu vi" : "Diện tích";
  switch (figure) {
    case FigureKind::Square:
      return {"Cho hình vuông với độ dài cạnh a = " + n(m.a) + ". Tính " + what + " hình vuông?", What + " hình vuông là:"};
    case FigureKind::Rectangle:
      return {"Cho hình chữ nhật với độ dài các cạnh là a = " + n(m.a) + " và b = " + n(m.b) + ". Tính " + what +
                  " hình chữ nhật?",
              What + " hình chữ nhật là:"};
    case FigureKind::Parallelogram:
      if (p)
        return {"Cho hình bình hành với độ dài các cạnh là a = " + n(m.a) + " và b = " + n(m.b) +
                    ". Tính chu vi hình bình hành?",
                "Chu vi hình bình hành là:"};
      return {"Cho hình bình hành với cạnh a = " + n(m.a) + ", đường cao trên cạnh này h = " + n(m.h) +
                  ". Tính diện tích hình bình hành?",
              "Diện tích hình bình hành là:"};
    case FigureKind::Rhombus:
      return {"Cho hình thoi với các đường chéo có độ dài lần lượt là a = " + n(m.a) + " và b = " + n(m.b) +
                  ". Tính diện tích hình thoi?",
              "Diện tích hình thoi là:"};
    case FigureKind::Trapezoid:
      return {"Cho hình thang với hai cạnh đáy là a = " + n(m.a) + " và b = " + n(m.b) +
                  ". Chiều cao hình thang là h = " + n(m.h) + ". Tính diện tích hình thang?",
              "Diện tích hình thang là:"};
  }
  return {};
}

FigureSentence RecordSentence(const FigureRecord& record, const FigureMeasures& m) {
  std::string s = TrimTabs(record.questionText);
  s = ReplaceAll(s, "<a>", SolutionLines::NumberText(m.a));
  s = ReplaceAll(s, "<b>", SolutionLines::NumberText(m.b));
  s = ReplaceAll(s, "<h>", SolutionLines::NumberText(m.h));
  // Each plus sign in the text becomes a comma, so a record cannot show a plus. The numbers carry
  // no unit here, unlike in the built-in sentences: the record places it with its own marker.
  s = ReplaceAll(s, "+", ",");
  s = ReplaceAll(s, "<Dvi>", UnitSymbol(m.unit));
  return {s, TrimTabs(record.answerLabel)};
}

}  // namespace ard::geometry
