#pragma once
// The number that the reading and writing screens show, and its Vietnamese reading: a whole
// number of up to twelve digits, a decimal (an integer mantissa and its places, never a
// formatted double) or a fraction. The words of a digit string come from the speech service
// (ReadNumberAloud), so that what is spoken and what is judged follow one set of rules; this
// class adds how a decimal and a fraction are read on top of it.
#include <cstdint>
#include <string>
#include <string_view>

namespace ard {
struct ProblemRecord;
}

namespace ard::numbers {

enum class NumberKind { Whole = 1, Decimal = 2, Fraction = 3 };

// The reading of a digit string: the speech service's words, first letter upper-cased, single
// blanks ("105" reads "Một trăm linh năm", "00" reads "Không không").
std::string BuildReading(std::string_view digits);
// The text with its first letter lower-cased ("Năm" -> "năm").
std::string LowerFirst(std::string_view text);
// A decimal's text with the pupils' comma: mantissa 305 with 2 places is "3,05", 5 with 3 places
// "0,005"; 0 places give the plain digits.
std::string DecimalText(int64_t mantissa, int places);
// Whether a typed reading says the expected one: both normalised (case, blanks, dots and commas
// set aside) and compared.
bool ReadingMatches(std::string_view answer, std::string_view expected);

class NumberToRead {
 public:
  static NumberToRead Whole(int64_t value);
  // zerosOneByOne: the zeros that open the decimal part are read one by one ("3,007" reads
  // "Ba phẩy không không bảy"), else the decimal part is read as one number.
  static NumberToRead Decimal(int64_t mantissa, int places, bool zerosOneByOne = true);
  static NumberToRead Fraction(int64_t numerator, int64_t denominator);
  // From the current-problem record: ProblemSize gives the kind (0 stands for a whole number as
  // 1 does), RealValue1 the value, mantissa or numerator, ResultDecimals the places,
  // QuestionKind = 1 the one-by-one zeros and RealValue3 the denominator.
  static NumberToRead FromRecord(const ProblemRecord& record);

  NumberKind Kind() const { return kind_; }
  // The number as it is written: "2021", "12,5"; for a fraction the numerator's digits.
  std::string Text() const;
  std::string Numerator() const { return std::to_string(value_); }
  std::string Denominator() const { return std::to_string(denominator_); }
  // "Mười hai phẩy năm", "Ba phần bốn".
  std::string Reading() const;
  // What the speech clips say: the reading, with "phan" in place of "phần" (its clip's name).
  std::string Spoken() const;

 private:
  NumberKind kind_ = NumberKind::Whole;
  int64_t value_ = 0;
  int places_ = 0;
  bool zerosOneByOne_ = true;
  int64_t denominator_ = 1;
};

// The terms of a fraction to read or write, each from 1 (numerator) or 2 (denominator) to
// `largest`; a numerator equal to the denominator is lowered by one, so the fraction is never 1.
void PickFraction(int largest, int64_t& numerator, int64_t& denominator);

// What the reading and writing screens add to a problem NewProblem made: a fraction's terms
// drawn up to ProblemOption into RealValue1 and RealValue3; for a decimal, QuestionKind := 1
// (its opening zeros read one by one).
void SetUpNumberToRead(ProblemRecord& record);

}  // namespace ard::numbers
