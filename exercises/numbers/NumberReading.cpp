/*
 * Turns a number into its written text and its Vietnamese reading. A factory such as FromRecord
 * builds a NumberToRead, and Text, Reading and Spoken derive their strings from its fields on each
 * call. SetUpNumberToRead has to run on the record before FromRecord, which reads the fields it
 * fills. All words come from ReadNumberAloud through BuildReading; the rest only joins the parts
 * and lowers first letters.
 */
#include "exercises/numbers/NumberReading.h"

#include <cmath>

#include "platform/text/Strings.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "shell/services/Speech.h"
#include "state/ProblemRecord.h"

namespace ard::numbers {
namespace {

// llround has no specified result for NaN or infinity, so both are read as 0.
int64_t Whole(double value) { return std::isfinite(value) ? std::llround(value) : 0; }

}  // namespace

std::string BuildReading(std::string_view digits) {
  std::string words;
  ReadNumberAloud(digits, words);
  return words;
}

std::string LowerFirst(std::string_view text) {
  if (text.empty()) return {};
  // Mid counts characters from 1, so 2 takes all that follows the first one.
  return text::LCase(text::Left(text, 1)) + text::Mid(text, 2);
}

std::string DecimalText(int64_t mantissa, int places) {
  std::string digits = std::to_string(mantissa < 0 ? -mantissa : mantissa);
  if (places <= 0) return digits;
  const size_t p = static_cast<size_t>(places);
  // Pads until one digit stands before the comma: "5" with 3 places grows to "0005", and the comma
  // goes in at index 1.
  if (digits.size() <= p) digits.insert(0, p + 1 - digits.size(), '0');
  digits.insert(digits.size() - p, ",");
  return digits;
}

bool ReadingMatches(std::string_view answer, std::string_view expected) {
  return NormalizeAnswerText(answer) == NormalizeAnswerText(expected);
}

NumberToRead NumberToRead::Whole(int64_t value) {
  NumberToRead n;
  n.kind_ = NumberKind::Whole;
  // Negative input becomes 0 here and in the other two factories, so the digit strings never carry
  // a minus sign.
  n.value_ = value < 0 ? 0 : value;
  return n;
}

NumberToRead NumberToRead::Decimal(int64_t mantissa, int places, bool zerosOneByOne) {
  NumberToRead n;
  n.kind_ = NumberKind::Decimal;
  n.value_ = mantissa < 0 ? 0 : mantissa;
  n.places_ = places < 0 ? 0 : places;
  n.zerosOneByOne_ = zerosOneByOne;
  return n;
}

NumberToRead NumberToRead::Fraction(int64_t numerator, int64_t denominator) {
  NumberToRead n;
  n.kind_ = NumberKind::Fraction;
  n.value_ = numerator < 0 ? 0 : numerator;
  n.denominator_ = denominator < 0 ? 0 : denominator;
  return n;
}

NumberToRead NumberToRead::FromRecord(const ProblemRecord& record) {
  switch (record.ProblemSize) {
    case 0:
    // Inside the class plain Whole means the factory; the qualified name reaches the rounding
    // helper.
    case 1: return Whole(numbers::Whole(record.RealValue1));
    case 3: return Fraction(numbers::Whole(record.RealValue1), numbers::Whole(record.RealValue3));
    default: return Decimal(numbers::Whole(record.RealValue1), record.ResultDecimals, record.QuestionKind == 1);
  }
}

std::string NumberToRead::Text() const {
  return kind_ == NumberKind::Decimal ? DecimalText(value_, places_) : std::to_string(value_);
}

std::string NumberToRead::Reading() const {
  switch (kind_) {
    case NumberKind::Whole: return BuildReading(std::to_string(value_));
    case NumberKind::Fraction:
      return BuildReading(Numerator()) + " phần " + LowerFirst(BuildReading(Denominator()));
    case NumberKind::Decimal: break;
  }
  const std::string shown = Text();
  const size_t comma = shown.find(',');
  if (comma == std::string::npos) return BuildReading(shown);
  const std::string whole = shown.substr(0, comma);
  std::string part = shown.substr(comma + 1);
  std::string reading = BuildReading(whole) + " phẩy ";
  if (zerosOneByOne_ && part.size() > 1 && part[0] == '0') {
    std::string zeros;
    // Keeps the last digit for the second reading: "007" splits into "00" and "7", while "00"
    // splits into "0" and "0".
    while (part.size() > 1 && part[0] == '0') {
      zeros += '0';
      part.erase(0, 1);
    }
    return reading + LowerFirst(BuildReading(zeros)) + " " + LowerFirst(BuildReading(part));
  }
  return reading + LowerFirst(BuildReading(part));
}

std::string NumberToRead::Spoken() const {
  if (kind_ != NumberKind::Fraction) return Reading();
  return BuildReading(Numerator()) + " phan " + LowerFirst(BuildReading(Denominator()));
}

void PickFraction(int largest, int64_t& numerator, int64_t& denominator) {
  numerator = static_cast<int64_t>(RandomNumber(1, largest));
  denominator = static_cast<int64_t>(RandomNumber(2, largest));
  // The denominator is at least 2, so an equal numerator is too, and it stays at 1 or more after
  // the step down.
  if (numerator == denominator) numerator -= 1;
}

void SetUpNumberToRead(ProblemRecord& record) {
  // Whole-number records pass through untouched, since their value is already in RealValue1.
  if (record.ProblemSize == 3) {
    int64_t n = 0, d = 0;
    PickFraction(record.ProblemOption, n, d);
    record.RealValue1 = static_cast<double>(n);
    record.RealValue3 = static_cast<double>(d);
  } else if (record.ProblemSize == 2) {
    record.QuestionKind = 1;
  }
}

}  // namespace ard::numbers
