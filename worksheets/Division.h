#pragma once
// The written-division engine, without controls: the steps of a whole-number division worked in
// the written method, the worksheet of one-character cells that the method writes under the
// dividend (where each cell stands and what it must hold), the row of quotient cells, the links
// that make the input run in the order the division is written by hand, and the moves of the
// arrow keys. The division boards (DivisionBoard.h) draw a sheet and bind their boxes to it.
//
// Three forms of the written method:
//   Full     every step writes the product of the divisor and the quotient digit, a line, and
//            the remainder with the next digit brought down;
//   Short    only the remainders with the digit brought down, each remainder written with as many
//            digits as the divisor has (zeros in front) when the quotient has two digits or more;
//   Decimal  the short form with plain remainders, continued past the units: a comma in the
//            quotient, and every decimal step writes the remainder with a 0 appended.
//   DecimalDividend
//            a dividend with decimals (its comma already moved so that the divisor is whole):
//            the whole part's steps, then the comma in the quotient, the dividend's decimal
//            digits brought down one by one, and 0s appended until the remainder is 0.
//
// Numbers are the 32-bit whole numbers of the current-problem record; the steps are worked in
// 64 bits, so that a remainder times ten never overflows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "worksheets/AnswerCell.h"

namespace ard::arith {

enum class DivisionForm { Full, Short, Decimal, DecimalDividend };

// A box of the board: quotient box i (numbered from the left) or worksheet box i (numbered in
// creation order).
struct BoardBox {
  bool worksheet = false;
  int index = 0;
  bool operator==(const BoardBox&) const = default;
};
constexpr BoardBox QuotientBox(int i) { return {false, i}; }
constexpr BoardBox WorksheetBox(int i) { return {true, i}; }

enum class BoardKey { Left, Right, Up, Down };

// The designed size of every box of the board, and the tops of the first worksheet row.
constexpr int kBoxWidth = 220;
constexpr int kBoxHeight = 465;
constexpr int kFullFirstTop = 440;
constexpr int kShortFirstTop = 460;
// The line under the product of a one-digit quotient keeps its designed top.
constexpr int kOneDigitLineTop = 855;
// The room the dividend's comma takes between its whole part and its decimals.
constexpr int kDividendCommaGap = 90;

// The number of digits of dividend \ divisor, minus 1 (0 for a one-digit quotient, 0 included).
int QuotientTopPlace(int64_t dividend, int64_t divisor);
// The decimal places after which dividend : divisor ends (at most DivisionSheet's
// kMaxQuotientPlaces), and the quotient's digits up to `places` as one whole number.
int TerminatingPlaces(int64_t dividend, int64_t divisor);
int64_t QuotientMantissa(int64_t dividend, int64_t divisor, int places);
// Element p is the digit of place p (element 0 the units digit).
std::vector<std::string> DigitsByPlace(int64_t number);

// One worksheet box: its cell, the top of its row (twips in the worksheet panel) and its
// character.
struct SheetBox {
  int column = 0;
  int row = 0;
  int top = 0;
  std::string expected;
};

// The full form's line over the remainder row of a step: it stands at the top of that row and
// ends at the right edge of the box in `rightColumn`; it is `digits` box widths long.
struct StepLine {
  int row = 0;
  int top = 0;
  int rightColumn = 0;
  int digits = 0;
};

class DivisionSheet {
 public:
  DivisionSheet() = default;  // no problem: nothing on the board

  // A whole quotient in the full or the short form. A divisor that is not above 0 or a
  // negative dividend gives the empty sheet.
  static DivisionSheet Whole(DivisionForm form, int64_t dividend, int64_t divisor);
  // dividend : divisor = resultMantissa / 10^decimals, written in the decimal form. The steps
  // come from the division itself; the result only gives the quotient's text (and with it the
  // number of rows), as the board shows it. Without decimals the division is whole and takes
  // the short form.
  static DivisionSheet Decimal(int64_t dividend, int64_t divisor, int64_t resultMantissa, int decimals);
  // mantissa / 10^places : divisor with places >= 1 (trailing fraction zeros are dropped first;
  // a dividend left whole takes Decimal). The quotient's places are those where the division
  // ends, at least `places`; a division that never ends stops after kMaxQuotientPlaces and its
  // last row holds the remainder left.
  static DivisionSheet DecimalDividend(int64_t mantissa, int places, int64_t divisor);
  static constexpr int kMaxQuotientPlaces = 12;

  bool Empty() const { return divisor_ <= 0; }
  DivisionForm Form() const { return form_; }
  int64_t Dividend() const { return dividend_; }
  int64_t Divisor() const { return divisor_; }
  int64_t Quotient() const { return quotient_; }    // the whole quotient
  int64_t Remainder() const { return remainder_; }  // of the whole division
  int TopPlace() const { return n_; }               // n: place of the first quotient digit
  int Decimals() const { return decimals_; }        // d, 0 but in the decimal form
  const std::string& QuotientText() const { return quotientText_; }
  // The dividend as the board writes it: its digits, with its comma in the DecimalDividend form.
  std::string DividendText() const;
  // DecimalDividend: the dividend's decimal places, and the text of every worksheet row from
  // the top (the remainder followed by the digit brought down; the last row the final
  // remainder).
  int DividendPlaces() const { return form_ == DivisionForm::DecimalDividend ? dividendPlaces_ : 0; }
  const std::vector<std::string>& RowTexts() const { return rowTexts_; }

  // Step values by place k (0..n): the quotient digit, the partial dividend written after the
  // step (its remainder, then the next dividend digit; for k = 0 the final remainder; in the
  // decimal form index 0 is unused) and, in the full form, the product.
  const std::vector<int>& QuotientDigits() const { return quotientDigits_; }
  const std::vector<std::string>& PartialTexts() const { return partialTexts_; }
  const std::vector<int64_t>& Products() const { return products_; }
  // Decimal form: the decimals, first first, and the text written for decimal step j (the
  // remainder with a 0 appended); element d is the final remainder "0".
  const std::vector<int>& DecimalDigits() const { return decimalDigits_; }
  const std::vector<std::string>& DecimalTexts() const { return decimalTexts_; }

  // The cells: one per quotient box, and the grid of the worksheet with one box per written
  // character. Columns of the decimal form are shifted by d: column c stands for place c - d.
  const std::vector<AnswerCell>& QuotientCells() const { return quotientCells_; }
  const AnswerGrid& WorkGrid() const { return grid_; }
  const std::vector<SheetBox>& Boxes() const { return boxes_; }
  const std::vector<StepLine>& Lines() const { return lines_; }
  int QuotientCount() const { return static_cast<int>(quotientCells_.size()); }
  int WorksheetCount() const { return static_cast<int>(boxes_.size()); }
  // Places appended right of the dividend: the worksheet's columns stand for the places of the
  // dividend shifted by this many.
  int ColumnShift() const {
    if (form_ == DivisionForm::Decimal) return decimals_;
    if (form_ == DivisionForm::DecimalDividend) return decimals_ - dividendPlaces_;
    return 0;
  }
  // The left of worksheet box `box` when the dividend's last digit ends at `dividendRight`.
  int BoxLeft(int box, int dividendRight) const;
  // The left of the box of `column`; the columns of a decimal dividend's whole part stand left
  // of its comma.
  int ColumnLeft(int column, int dividendRight) const {
    const bool pastComma = form_ == DivisionForm::DecimalDividend && column >= decimals_;
    return dividendRight - kBoxWidth * (column - ColumnShift() + 1) - (pastComma ? kDividendCommaGap : 0);
  }

  bool Exists(BoardBox b) const {
    return b.index >= 0 && b.index < (b.worksheet ? WorksheetCount() : QuotientCount());
  }
  const std::string& Expected(BoardBox b) const;

  // Where the focus goes once box `typed` has been filled; the box itself when its successor
  // already holds text (or there is none). `isEmpty(BoardBox)` tells whether a box is empty.
  template <class IsEmpty>
  BoardBox AfterFilled(BoardBox typed, IsEmpty&& isEmpty) const {
    const BoardBox target = Successor(typed);
    if (target == typed || !Exists(target) || !isEmpty(target)) return typed;
    return target;
  }
  // The box an arrow key leads to from box `from`; nothing when the key does nothing there.
  std::optional<BoardBox> Move(BoardBox from, BoardKey key) const;
  // The boxes in the order the input visits them on an empty board, from quotient box 0.
  std::vector<BoardBox> TypingOrder() const;

 private:
  BoardBox Successor(BoardBox typed) const;
  int AddBox(int column, int row, int top, char ch, int next = -1);
  void SetNext(int box, int next);
  void ComputeWholeSteps(const std::vector<std::string>& digits);
  void BuildFull(const std::vector<std::string>& digits);
  void BuildShort(const std::vector<std::string>& digits);
  void BuildOneDigit(const std::vector<std::string>& digits);
  void BuildDecimal(const std::vector<std::string>& digits);
  void BuildDecimalDividend(const std::string& whole, const std::string& fraction);

  DivisionForm form_ = DivisionForm::Short;
  int64_t dividend_ = 0, divisor_ = 0, quotient_ = 0, remainder_ = 0;
  int n_ = 0, decimals_ = 0, dividendPlaces_ = 0;
  std::vector<std::string> rowTexts_;
  std::string quotientText_;
  std::vector<int> quotientDigits_;
  std::vector<std::string> partialTexts_;
  std::vector<int64_t> products_;
  std::vector<int> decimalDigits_;
  std::vector<std::string> decimalTexts_;
  std::vector<AnswerCell> quotientCells_;
  AnswerGrid grid_;
  std::vector<SheetBox> boxes_;
  std::vector<StepLine> lines_;
};

}  // namespace ard::arith
