/*
 * Works a division digit by digit and turns the steps into numbered one-character boxes plus the
 * links that carry the typing focus. A static factory checks the input, fills the scalar fields
 * and calls one or two private builders, which write the step texts first and place the boxes from
 * them. Boxes go in through AddBox in the order they are to be typed, because a worksheet box
 * without a link of its own leads to the box created after it. The quotient cells and the grid
 * cells hold the links that jump between quotient and worksheet. Successor, Move and TypingOrder
 * only read these finished tables.
 */
#include "worksheets/Division.h"

#include <algorithm>
#include <cstdint>

#include "shell/services/Helpers.h"

namespace ard::arith {
namespace {

// Gives 1 for p of 0 or below. The result fits 64 bits up to p = 18.
int64_t Pow10(int p) {
  int64_t v = 1;
  while (p-- > 0) v *= 10;
  return v;
}

// Expects digits only, since each character is taken as c - '0'. Leading zeros do not matter, so a
// padded row such as "036" reads back as 36, and an empty text gives 0.
int64_t TextValue(const std::string& text) {
  int64_t v = 0;
  for (char c : text) v = v * 10 + (c - '0');
  return v;
}

// Only ever adds zeros: a value longer than the width keeps all its digits, and width 0 means
// plain digits. Padded(3, 2) is "03".
std::string Padded(int64_t value, size_t width) {
  std::string t = std::to_string(value);
  if (t.size() < width) t.insert(0, width - t.size(), '0');
  return t;
}

// mantissa / 10^places in its shortest form, with a decimal comma, in whole numbers only.
std::string ScaledText(int64_t mantissa, int places) {
  std::string digits = std::to_string(mantissa < 0 ? -mantissa : mantissa);
  const auto p = static_cast<size_t>(std::max(places, 0));
  // Zeros in front guarantee at least one digit before the comma: 5 with 2 places becomes "005",
  // then "0" and "05", and so "0,05". Without them the substr lengths below would wrap around.
  if (digits.size() <= p) digits.insert(0, p + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - p), fraction = digits.substr(digits.size() - p);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? whole : whole + "," + fraction;
}

}  // namespace

// Counts the digits of the whole quotient: 156 : 12 = 13 gives 1, while 3 : 4 = 0 gives 0 because
// "0" is one digit too. Input that cannot be divided here gives 0 as well.
int QuotientTopPlace(int64_t dividend, int64_t divisor) {
  if (divisor <= 0 || dividend < 0) return 0;
  return static_cast<int>(std::to_string(dividend / divisor).size()) - 1;
}

std::vector<std::string> DigitsByPlace(int64_t number) {
  const std::string text = std::to_string(number < 0 ? -number : number);
  std::vector<std::string> digits;
  digits.reserve(text.size());
  // The test i-- > 0 compares before it decrements, so the unsigned index ends the loop correctly
  // after element 0. 305 gives "5", "0", "3".
  for (size_t i = text.size(); i-- > 0;) digits.emplace_back(1, text[i]);
  return digits;
}

// Any form other than Full is treated as Short here. A quotient of one digit takes its own
// builder, because BuildFull reads the partial text of place 1, which exists only from two digits
// on.
DivisionSheet DivisionSheet::Whole(DivisionForm form, int64_t dividend, int64_t divisor) {
  DivisionSheet s;
  s.form_ = form == DivisionForm::Full ? DivisionForm::Full : DivisionForm::Short;
  // Leaving before divisor_ is set is what makes Empty() true for refused input.
  if (divisor <= 0 || dividend < 0) return s;
  s.dividend_ = dividend;
  s.divisor_ = divisor;
  s.quotient_ = s.dividend_ / s.divisor_;
  s.remainder_ = s.dividend_ % s.divisor_;
  s.n_ = QuotientTopPlace(dividend, divisor);
  s.quotientText_ = std::to_string(s.quotient_);
  const std::vector<std::string> digits = DigitsByPlace(dividend);
  if (s.n_ == 0) {
    s.BuildOneDigit(digits);
    return s;
  }
  // The step values must be ready before either builder runs, since both only read them. form_
  // must be set by now too, as it decides the padding and whether products are kept.
  s.ComputeWholeSteps(digits);
  if (s.form_ == DivisionForm::Full)
    s.BuildFull(digits);
  else
    s.BuildShort(digits);
  return s;
}

DivisionSheet DivisionSheet::Decimal(int64_t dividend, int64_t divisor, int64_t resultMantissa, int decimals) {
  if (decimals <= 0) return Whole(DivisionForm::Short, dividend, divisor);
  DivisionSheet s;
  s.form_ = DivisionForm::Decimal;
  if (divisor <= 0 || dividend < 0) return s;
  s.dividend_ = dividend;
  s.divisor_ = divisor;
  s.quotient_ = s.dividend_ / s.divisor_;
  s.remainder_ = s.dividend_ % s.divisor_;
  s.n_ = QuotientTopPlace(dividend, divisor);
  s.decimals_ = decimals;
  // The text comes from the caller's result, while the digits in the cells come from the division
  // worked in BuildDecimal.
  s.quotientText_ = ScaledText(resultMantissa, decimals);
  s.BuildDecimal(DigitsByPlace(dividend));
  return s;
}

DivisionSheet DivisionSheet::DecimalDividend(int64_t mantissa, int places, int64_t divisor) {
  // Dropping trailing fraction zeros can turn the dividend into a whole number: 120 with 1 place
  // becomes 12 with 0 places. Zero is left out of the loop and gets its places cleared below.
  while (places > 0 && mantissa % 10 == 0 && mantissa != 0) {
    mantissa /= 10;
    --places;
  }
  if (mantissa == 0) places = 0;
  if (places <= 0) {
    // A whole dividend still needs its own count of decimals: 12 : 8 ends after 1 place, so
    // Decimal gets the mantissa 15. With p = 0 the call passes on through Decimal to the short
    // form.
    const int p = TerminatingPlaces(mantissa, divisor);
    DivisionSheet s = Decimal(mantissa, divisor, p > 0 ? QuotientMantissa(mantissa, divisor, p) : 0, p);
    return s;
  }
  DivisionSheet s;
  s.form_ = DivisionForm::DecimalDividend;
  if (divisor <= 0 || mantissa < 0) return s;
  std::string digits = std::to_string(mantissa);
  const auto b = static_cast<size_t>(places);
  // Gives a dividend below one its whole part: mantissa 5 with 2 places becomes "005", split into
  // "0" and "05".
  if (digits.size() <= b) digits.insert(0, b + 1 - digits.size(), '0');
  s.divisor_ = divisor;
  s.dividendPlaces_ = places;
  s.BuildDecimalDividend(digits.substr(0, digits.size() - b), digits.substr(digits.size() - b));
  return s;
}

int TerminatingPlaces(int64_t dividend, int64_t divisor) {
  if (divisor <= 0 || dividend < 0) return 0;
  int64_t r = dividend % divisor;
  int p = 0;
  // Carries on the long division on remainders alone: for 1 : 8 they run 1, 2, 4, 0, which gives 3
  // places. The cap ends divisions whose remainder never reaches 0, such as 1 : 3.
  while (r != 0 && p < DivisionSheet::kMaxQuotientPlaces) {
    r = r * 10 % divisor;
    ++p;
  }
  return p;
}

int64_t QuotientMantissa(int64_t dividend, int64_t divisor, int places) {
  if (divisor <= 0 || dividend < 0) return 0;
  int64_t q = dividend / divisor, r = dividend % divisor;
  // Each round adds one decimal digit: 1 : 8 with 3 places goes 0, 1, 12, 125. The bound on q
  // stops the loop before q * 10 could overflow, so a very long quotient may get fewer digits than
  // asked for.
  for (int i = 0; i < places && q < INT64_MAX / 100; ++i) {
    q = q * 10 + r * 10 / divisor;
    r = r * 10 % divisor;
  }
  return q;
}

std::string DivisionSheet::DividendText() const {
  // In the DecimalDividend form dividend_ holds the digits without the comma, so the comma has to
  // be put back from dividendPlaces_.
  if (form_ != DivisionForm::DecimalDividend) return std::to_string(dividend_);
  return ScaledText(dividend_, dividendPlaces_);
}

// Rows from the top: the whole part's steps (e of them, after the first quotient digit), the
// decimal steps (the dividend's decimals, then appended 0s), the final remainder. A remainder
// is written with as many digits as the divisor (zeros in front) when the quotient has more
// than one whole digit, or after a quotient digit other than 0; else plainly.
void DivisionSheet::BuildDecimalDividend(const std::string& whole, const std::string& fraction) {
  const int64_t d = divisor_;
  const size_t width = std::to_string(d).size();
  const int b = static_cast<int>(fraction.size());
  const int64_t wholeValue = TextValue(whole);
  const int e = QuotientTopPlace(wholeValue, d);
  n_ = e;
  dividend_ = TextValue(whole + fraction);
  std::vector<std::string> qDigits;  // the quotient's digits, left to right, without the comma
  // Starts with just enough leading digits for the first quotient digit. For 84 : 7, e is 1 and
  // the first partial dividend is 8.
  int64_t partial = wholeValue / Pow10(e);
  int64_t r = 0;
  for (int k = 0; k <= e; ++k) {
    qDigits.push_back(std::to_string(partial / d));
    r = partial % d;
    if (k == e) break;
    // For 84 : 7 the remainder 1 and the next digit 4 give the row "14", which is read back as the
    // next partial dividend. The last whole step writes no row here, because its remainder opens
    // the first decimal row.
    rowTexts_.push_back(Padded(r, width) + whole[whole.size() - static_cast<size_t>(e - k)]);
    partial = TextValue(rowTexts_.back());
  }
  int decimals = 0;
  // First uses up the dividend's own decimals, even when the remainder is already 0, then goes on
  // with appended zeros only while a remainder is left. 12,5 : 5 takes one round: row "25", digit
  // 5, remainder 0.
  for (int j = 0; j < b || (r != 0 && j < b + kMaxQuotientPlaces); ++j) {
    const bool appended = j >= b;
    std::string text;
    if (appended && r == 0) {
      text = "0";
    } else {
      // Divisor 12 shows both cases: 15,6 has the quotient digit 1 before the comma, so the
      // remainder 3 is written "03" and the row is "036", while 3,6 has the digit 0 there and the
      // row is plain "36".
      const bool pad = e >= 1 || qDigits.back() != "0";
      text = (r == 0 ? (e >= 1 && !appended ? Padded(0, width) : "0") : (pad ? Padded(r, width) : std::to_string(r)));
      text += appended ? '0' : fraction[static_cast<size_t>(j)];
    }
    rowTexts_.push_back(text);
    const int64_t v = TextValue(text);
    qDigits.push_back(std::to_string(v / d));
    r = v % d;
    ++decimals;
  }
  // The final remainder is written without padding and gets a row of its own.
  rowTexts_.push_back(std::to_string(r));
  decimals_ = decimals;
  quotient_ = wholeValue / d;
  remainder_ = r;
  std::string fractionDigits;
  for (size_t i = static_cast<size_t>(e) + 1; i < qDigits.size(); ++i) fractionDigits += qDigits[i];
  while (!fractionDigits.empty() && fractionDigits.back() == '0') fractionDigits.pop_back();
  quotientText_ = std::to_string(quotient_) + (fractionDigits.empty() ? "" : "," + fractionDigits);

  // The grid: the digit brought down by whole row k stands in column p + e - k - 1, by decimal
  // row e + j in column p - j - 1; the remainder's characters to its left; the final remainder
  // ends in column 0.
  const int p = decimals;
  grid_.Init(e + p, p - b + static_cast<int>(whole.size() + 1 + fraction.size()) - 1, "0");
  // Room for e + 1 whole digits, the comma and p decimals. The cells keep every digit worked, even
  // a trailing 0 that quotientText_ drops.
  quotientCells_.assign(static_cast<size_t>(e + p + 2), AnswerCell{-1, 0, "", 0});
  for (int i = 0; i <= e; ++i) quotientCells_[static_cast<size_t>(i)].Expected = qDigits[static_cast<size_t>(i)];
  quotientCells_[static_cast<size_t>(e + 1)].Expected = ",";
  for (int j = 0; j < p; ++j)
    quotientCells_[static_cast<size_t>(e + 2 + j)].Expected = qDigits[static_cast<size_t>(e + 1 + j)];
  // Quotient cells run 0 to e for the whole digits, e + 1 for the comma, and from e + 2 for the
  // decimals. The link arithmetic below rests on this numbering.
  auto cell = [this](int i) -> AnswerCell& { return quotientCells_[static_cast<size_t>(i)]; };
  for (int row = 0; row < e + p; ++row) {
    const std::string& text = rowTexts_[static_cast<size_t>(row)];
    const int column = row < e ? p + e - row - 1 : p - (row - e) - 1;
    const int top = kShortFirstTop + kBoxHeight * row;
    // The quotient box written just before this row, and the one its last digit leads to.
    const int lead = row < e ? row : (row == e ? e : e + 1 + (row - e));
    const int after = row < e ? row + 1 : e + 2 + (row - e);
    // The remainder is placed from its units digit leftwards, so first is where typing enters the
    // row and leftmost is where it leaves the remainder. The digit brought down is added after
    // them.
    int first = -1, leftmost = -1;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
      leftmost = AddBox(column + 1 + static_cast<int>(i), row, top, text[text.size() - 2 - i]);
      if (first < 0) first = leftmost;
    }
    const int down = AddBox(column, row, top, text.back(), after);
    // In the first decimal row the path makes a detour: remainder, comma in the quotient, then the
    // digit brought down. For 12,5 : 5 that is 2, the comma, 5.
    if (row == e && leftmost >= 0) SetNext(leftmost, e + 1);  // on to the comma
    if (row == e) cell(e + 1).Next = static_cast<int16_t>(down);
    // Successor sends quotient box 0 to worksheet box 0 whatever this link says. The value is used
    // by the Left key in Move.
    if (row == 0) cell(0).Next = static_cast<int16_t>(e >= 1 ? down : 0);
    if (row > 0) cell(lead).Next = static_cast<int16_t>(first >= 0 ? first : down);
  }
  const std::string& last = rowTexts_.back();
  const int top = kShortFirstTop + kBoxHeight * (e + p);
  int finalBox = -1;
  for (size_t i = 0; i < last.size(); ++i) {
    const int box = AddBox(static_cast<int>(i), e + p, top, last[last.size() - 1 - i]);
    if (finalBox < 0) finalBox = box;
  }
  SetNext(finalBox, 0);
  cell(e + 1 + p).Next = static_cast<int16_t>(finalBox);
}

// The remainder of a step as the form writes it: plain in the full form, with as many digits
// as the divisor in the short form.
void DivisionSheet::ComputeWholeSteps(const std::vector<std::string>& digits) {
  // Width 0 turns padding off for the full form. After the first step of 156 : 12 the short form
  // has "036" and the full form "36"; the final remainders are "00" and "0".
  const size_t width = form_ == DivisionForm::Short ? std::to_string(divisor_).size() : 0;
  quotientDigits_.assign(static_cast<size_t>(n_) + 1, 0);
  partialTexts_.assign(static_cast<size_t>(n_) + 1, std::string());
  if (form_ == DivisionForm::Full) products_.assign(static_cast<size_t>(n_) + 1, 0);
  int64_t partial = dividend_ / Pow10(n_);  // the leading digits that give the first quotient digit
  for (int k = n_; k >= 0; --k) {
    const auto at = static_cast<size_t>(k);
    quotientDigits_[at] = static_cast<int>(partial / divisor_);
    if (form_ == DivisionForm::Full) products_[at] = divisor_ * quotientDigits_[at];
    partialTexts_[at] = Padded(partial % divisor_, width);
    if (k >= 1) {
      partialTexts_[at] += digits[at - 1];
      partial = TextValue(partialTexts_[at]);
    }
  }
}

// The number is taken before the push, so the box number in the grid and the index in boxes_ are
// the same. A next of -1 or 0 means that the box created after this one follows.
int DivisionSheet::AddBox(int column, int row, int top, char ch, int next) {
  const int box = WorksheetCount();
  grid_.Place(column, row, box, std::string(1, ch), next);
  boxes_.push_back({column, row, top, std::string(1, ch)});
  return box;
}

// Changes the link of a box that AddBox has already placed, finding its grid cell through the
// stored column and row.
void DivisionSheet::SetNext(int box, int next) {
  const SheetBox& b = boxes_[static_cast<size_t>(box)];
  grid_.At(b.column, b.row).Next = static_cast<int16_t>(next);
}

// Per step: the quotient digit; the product, units under the dividend digit of the step's
// place; then the remainder and the digit brought down, which leads to the next quotient box.
void DivisionSheet::BuildFull(const std::vector<std::string>& digits) {
  // Each step takes two grid rows, the product in row 2s and the remainder in row 2s + 1. With 156
  // : 12 the rows from the top hold 12, 36, 36 and 0.
  grid_.Init(2 * (n_ + 1) - 1, static_cast<int>(digits.size()) - 1, "0");
  quotientCells_.assign(static_cast<size_t>(n_) + 1, AnswerCell{-1, 0, "", 0});
  int top = kFullFirstTop;
  for (int s = 0; s <= n_; ++s) {
    const int k = n_ - s;
    const auto at = static_cast<size_t>(k);
    quotientCells_[static_cast<size_t>(s)].Expected = std::to_string(quotientDigits_[at]);
    if (s > 0) top += kBoxHeight - 60;  // a product row after the first
    const std::string product = std::to_string(products_[at]);
    for (size_t i = 0; i < product.size(); ++i) {
      const int box = AddBox(k + static_cast<int>(i), 2 * s, top, product[product.size() - 1 - i]);
      // Points to the units digit of the product, where writing starts. Box 0 keeps link 0, which
      // is the units digit of the first product.
      if (i == 0 && s > 0) quotientCells_[static_cast<size_t>(s)].Next = static_cast<int16_t>(box);
    }
    const std::string& text = partialTexts_[at];
    if (k >= 1) {
      top += kBoxHeight - 20;
      for (size_t i = 0; i + 1 < text.size(); ++i)
        AddBox(k + static_cast<int>(i), 2 * s + 1, top, text[text.size() - 2 - i]);
      AddBox(k - 1, 2 * s + 1, top, text.back(), s + 1);
      // The line spans the number above it, which is the product in the first step and the partial
      // dividend after that, plus one box for the digit brought down. For 156 : 12 the first line
      // is 2 + 1 = 3 boxes long.
      const size_t over = s == 0 ? product.size() : partialTexts_[at + 1].size();
      lines_.push_back({2 * s + 1, top, k - 1, static_cast<int>(over) + 1});
    } else {
      top += kBoxHeight;
      for (size_t i = 0; i < text.size(); ++i) AddBox(static_cast<int>(i), 2 * s + 1, top, text[text.size() - 1 - i]);
      lines_.push_back({2 * s + 1, top, 0, static_cast<int>(partialTexts_[1].size())});
    }
  }
}

// One row per step: the remainder (as many digits as the divisor) and the digit brought down.
void DivisionSheet::BuildShort(const std::vector<std::string>& digits) {
  grid_.Init(n_, static_cast<int>(digits.size()) - 1, "0");
  quotientCells_.assign(static_cast<size_t>(n_) + 1, AnswerCell{-1, 0, "", 0});
  for (int s = 0; s <= n_; ++s) {
    const int k = n_ - s;
    const auto at = static_cast<size_t>(k);
    AnswerCell& q = quotientCells_[static_cast<size_t>(s)];
    q.Expected = std::to_string(quotientDigits_[at]);
    const int top = kShortFirstTop + kBoxHeight * s;
    const std::string& text = partialTexts_[at];
    // In every row but the last, the final character is the digit brought down and is placed
    // separately below, since it carries the link to the next quotient box.
    const size_t written = k >= 1 ? text.size() - 1 : text.size();
    for (size_t i = 0; i < written; ++i) {
      const int box = AddBox(k + static_cast<int>(i), s, top, text[written - 1 - i]);
      if (i == 0 && s > 0) q.Next = static_cast<int16_t>(box);
    }
    if (k >= 1) {
      const int down = AddBox(k - 1, s, top, text.back(), s + 1);
      // Makes the Left key go from quotient box 0 to the digit brought down. Typing still starts
      // at worksheet box 0, as Successor does not read this link.
      if (s == 0) q.Next = static_cast<int16_t>(down);
    }
  }
}

// A one-digit quotient: the full form writes the product and the remainder, the short forms
// only the remainder, in plain digits.
void DivisionSheet::BuildOneDigit(const std::vector<std::string>& digits) {
  quotientDigits_.assign(1, static_cast<int>(quotient_));
  partialTexts_.assign(1, std::to_string(remainder_));
  const bool full = form_ == DivisionForm::Full;
  if (full) products_.assign(1, divisor_ * quotient_);
  grid_.Init(full ? 1 : 0, static_cast<int>(digits.size()) - 1, "");
  quotientCells_.assign(1, AnswerCell{-1, 0, quotientText_, 0});
  int row = 0;
  // No links are set here, so typing runs through the boxes in creation order: each row from its
  // units digit leftwards, the product row before the remainder row.
  auto writeRow = [&](const std::string& text, int top) {
    for (size_t i = 0; i < text.size(); ++i) AddBox(static_cast<int>(i), row, top, text[text.size() - 1 - i]);
    ++row;
  };
  if (full) {
    writeRow(std::to_string(products_[0]), kFullFirstTop);
    writeRow(partialTexts_[0], kFullFirstTop + kBoxHeight);
  } else {
    writeRow(partialTexts_[0], kShortFirstTop);
  }
}

// Works out all step texts first, then places the boxes. For 7 : 4 with 2 decimals the whole digit
// is 1, the decimal rows are "30" and "20" with the digits 7 and 5, and the last row is "0".
void DivisionSheet::BuildDecimal(const std::vector<std::string>& digits) {
  const int d = decimals_;
  quotientDigits_.assign(static_cast<size_t>(n_) + 1, 0);
  partialTexts_.assign(static_cast<size_t>(n_) + 1, std::string());
  decimalDigits_.assign(static_cast<size_t>(d), 0);
  decimalTexts_.assign(static_cast<size_t>(d) + 1, std::string());
  // Whole steps: a remainder is written with its own digits, a 0 remainder as one "0".
  int64_t partial = dividend_ / Pow10(n_);
  for (int k = n_; k >= 1; --k) {
    const auto at = static_cast<size_t>(k);
    quotientDigits_[at] = static_cast<int>(partial / divisor_);
    partialTexts_[at] = std::to_string(partial % divisor_) + digits[at - 1];
    partial = TextValue(partialTexts_[at]);
  }
  quotientDigits_[0] = static_cast<int>(partial / divisor_);
  int64_t r = partial % divisor_;
  for (int j = 0; j < d; ++j) {
    // Multiplying before converting makes a remainder of 0 come out as a single "0" and not as
    // "00".
    decimalTexts_[static_cast<size_t>(j)] = std::to_string(r * 10);
    decimalDigits_[static_cast<size_t>(j)] = static_cast<int>(r * 10 / divisor_);
    r = r * 10 % divisor_;
  }
  decimalTexts_[static_cast<size_t>(d)] = "0";

  grid_.Init(static_cast<int>(quotientText_.size()) - 1, d + static_cast<int>(digits.size()) - 1, "0");
  const int boxes = n_ + d + 2;  // the whole digits, the comma, the decimals
  quotientCells_.assign(static_cast<size_t>(boxes), AnswerCell{-1, 0, "", 0});
  auto cell = [this](int i) -> AnswerCell& { return quotientCells_[static_cast<size_t>(i)]; };
  // Starts one row too high because each row adds kBoxHeight before it places its boxes.
  int top = kShortFirstTop - kBoxHeight;
  for (int s = 0; s < n_; ++s) {
    const int k = n_ - s;
    const std::string& text = partialTexts_[static_cast<size_t>(k)];
    cell(s).Expected = std::to_string(quotientDigits_[static_cast<size_t>(k)]);
    top += kBoxHeight;
    for (size_t x = 0; x + 1 < text.size(); ++x) {
      // Adding d to the column leaves columns 0 to d - 1 free for the zeros appended right of the
      // dividend.
      const int box = AddBox(k + d + static_cast<int>(x), s, top, text[text.size() - 2 - x]);
      if (x == 0) cell(s).Next = static_cast<int16_t>(box);
    }
    const int down = AddBox(k + d - 1, s, top, text.back(), s + 1);
    if (s == 0) cell(0).Next = static_cast<int16_t>(down);
  }
  cell(n_).Expected = std::to_string(quotientDigits_[0]);
  cell(n_ + 1).Expected = ",";
  for (int j = 0; j < d; ++j) {
    const std::string& text = decimalTexts_[static_cast<size_t>(j)];
    const int row = n_ + j;
    // Decimal j - 1 stands in quotient cell n_ + 1 + j, one past the comma at the least, so the
    // first row has to be led from the units cell n_ instead.
    const int lead = j == 0 ? n_ : n_ + 1 + j;  // the quotient box written just before the row
    cell(n_ + 2 + j).Expected = std::to_string(decimalDigits_[static_cast<size_t>(j)]);
    top += kBoxHeight;
    int last = -1;
    for (size_t x = 0; x + 1 < text.size(); ++x) {
      last = AddBox(d - j + static_cast<int>(x), row, top, text[text.size() - 2 - x]);
      if (x == 0) cell(lead).Next = static_cast<int16_t>(last);
    }
    if (j == 0 && last >= 0) SetNext(last, n_ + 1);  // on to the comma
    const int zero = AddBox(d - j - 1, row, top, text.back(), n_ + 2 + j);
    if (last < 0) cell(lead).Next = static_cast<int16_t>(zero);  // a 0 remainder: data off its promise
    // Completes the detour of the first decimal row: the comma leads back to the appended 0. For 7
    // : 4 the input runs 1, 3, comma, 0, 7.
    if (j == 0) cell(n_ + 1).Next = static_cast<int16_t>(zero);
  }
  top += kBoxHeight;
  const int finalBox = AddBox(0, n_ + d, top, decimalTexts_[static_cast<size_t>(d)][0], 0);
  cell(n_ + 1 + d).Next = static_cast<int16_t>(finalBox);
}

// Columns to the right of the dividend give a left edge at or beyond dividendRight: in 7 : 4 with
// 2 decimals, column 2 starts 220 before it and column 0 starts 220 after it. An unknown box
// number gives dividendRight itself.
int DivisionSheet::BoxLeft(int box, int dividendRight) const {
  if (box < 0 || box >= WorksheetCount()) return dividendRight;
  return ColumnLeft(boxes_[static_cast<size_t>(box)].column, dividendRight);
}

const std::string& DivisionSheet::Expected(BoardBox b) const {
  // Static, because the method returns a reference that must stay valid after the call.
  static const std::string kNone;
  if (!Exists(b)) return kNone;
  return b.worksheet ? boxes_[static_cast<size_t>(b.index)].expected : quotientCells_[static_cast<size_t>(b.index)].Expected;
}

// Returning the same box means that the input ends or stays here. Whether the target is still
// empty is checked by AfterFilled, not here.
BoardBox DivisionSheet::Successor(BoardBox typed) const {
  if (!Exists(typed)) return typed;
  if (!typed.worksheet) {
    // Quotient box 0 always leads to the first worksheet box.
    if (typed.index == 0) return WorksheetBox(0);
    return WorksheetBox(quotientCells_[static_cast<size_t>(typed.index)].Next);
  }
  if (typed.index == WorksheetCount() - 1) return typed;
  const SheetBox& b = boxes_[static_cast<size_t>(typed.index)];
  const int next = grid_.At(b.column, b.row).Next;
  // No typing link goes back to quotient box 0, so 0 and negative values can both stand for "no
  // link" and fall through to the next box created.
  return next > 0 ? QuotientBox(next) : WorksheetBox(typed.index + 1);
}

// In the quotient row only Left and Right do something. Worksheet moves go by the position in the
// grid, so they do not follow the typing links.
std::optional<BoardBox> DivisionSheet::Move(BoardBox from, BoardKey key) const {
  if (!Exists(from)) return std::nullopt;
  if (!from.worksheet) {
    const int i = from.index;
    switch (key) {
      case BoardKey::Right:
        if (i + 1 < QuotientCount()) return QuotientBox(i + 1);
        return std::nullopt;
      case BoardKey::Left:
        if (i > 0) return QuotientBox(i - 1);
        if (Exists(WorksheetBox(quotientCells_[0].Next))) return WorksheetBox(quotientCells_[0].Next);
        return std::nullopt;
      default: return std::nullopt;
    }
  }
  const std::optional<GridSpot> spot = grid_.FindCellOfBox(from.index);
  if (!spot) return std::nullopt;
  const bool decimal = form_ == DivisionForm::Decimal || form_ == DivisionForm::DecimalDividend;
  std::optional<int> to;
  switch (key) {
    case BoardKey::Right:
      if (spot->row == grid_.LastRow() && spot->column == 0) return QuotientBox(0);
      to = grid_.CellToRight(spot->row, spot->column, !decimal);
      // In both decimal forms a row with nothing further to the right leads back to the start of
      // the quotient. In the whole forms only the last row's column 0 does so.
      if (!to && decimal) return QuotientBox(0);
      break;
    case BoardKey::Left: to = grid_.CellToLeft(spot->row, spot->column); break;
    case BoardKey::Up: to = grid_.CellAbove(spot->row, spot->column); break;
    case BoardKey::Down: to = grid_.CellBelow(spot->row, spot->column); break;
  }
  if (!to) return std::nullopt;
  return WorksheetBox(*to);
}

std::vector<BoardBox> DivisionSheet::TypingOrder() const {
  std::vector<BoardBox> order;
  if (Empty() || QuotientCount() == 0) return order;
  // Uses char and not bool, because the helper below returns a reference to an element and
  // vector<bool> cannot give a plain one.
  std::vector<char> filledQ(static_cast<size_t>(QuotientCount()), 0), filledW(static_cast<size_t>(WorksheetCount()), 0);
  auto filled = [&](BoardBox b) -> char& {
    return b.worksheet ? filledW[static_cast<size_t>(b.index)] : filledQ[static_cast<size_t>(b.index)];
  };
  BoardBox at = QuotientBox(0);
  // Plays the input through on an empty board with the same AfterFilled that real typing uses. It
  // stops when the focus would stay put, and the guard limits the list to the number of boxes.
  for (int guard = QuotientCount() + WorksheetCount(); guard > 0; --guard) {
    order.push_back(at);
    filled(at) = 1;
    const BoardBox next = AfterFilled(at, [&](BoardBox b) { return !filled(b); });
    if (next == at) break;
    at = next;
  }
  return order;
}

}  // namespace ard::arith
