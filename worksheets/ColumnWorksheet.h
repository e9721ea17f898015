#pragma once
// The worksheet of a column addition or subtraction: the numbers written one above the other
// with their commas in one column, the sign and the bar, and one answer box per character of
// the result under the bar (box 0 under the last character). Plain arithmetic on twips: the
// screens put the texts and places onto their labels and boxes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ard::arith {

// A decimal number of the current-problem record: 1205 with 2 places is 12,05.
struct ScaledNumber {
  int32_t mantissa = 0;
  int places = 0;
};

// The geometry a screen gives its rows.
struct ColumnGeometry {
  int commaColumn = 4500;    // the left of every row's comma label
  int digitWidth = 210;      // per digit of the whole and the decimal labels
  int commaWidth = 200;      // the comma label when it holds the comma
  int emptyCommaWidth = 0;   // the comma label of a number without comma
  // How far the bar reaches right: true, to the end of the answer's decimals (when a number has
  // decimals); false, over the widest whole part plus one column per decimal and the comma.
  bool barToAnswerDecimals = true;
  int signGap = 100;         // between the sign and the numbers
};

// One number written on both sides of the comma column: label 2 the whole part, label 1 the
// comma, label 0 the decimals (the indices of the screens' label arrays).
struct NumberRow {
  std::string part[3];  // [0] decimals, [1] "," or "", [2] whole part
  int left[3] = {0, 0, 0};
  int width[3] = {0, 0, 0};
  bool HasDecimals() const { return !part[1].empty(); }
};

NumberRow LayoutNumberRow(std::string_view text, const ColumnGeometry& g);

class ColumnWorksheet {
 public:
  // `subtract` takes the second number from the first (two numbers only); otherwise all the
  // numbers are added. `signWidth` is the width of the sign shown (the "+" label or the bar).
  ColumnWorksheet(const std::vector<ScaledNumber>& numbers, bool subtract, const ColumnGeometry& g, int signWidth);

  // The largest count of decimal places of the numbers.
  int Places() const { return places_; }
  // The texts of the numbers, trailing zeros of their decimals dropped, and the answer with
  // as many decimals as the most precise number.
  const std::vector<NumberRow>& Rows() const { return rows_; }
  const NumberRow& AnswerRow() const { return answer_; }
  const std::string& AnswerText() const { return answerText_; }
  // The answer's characters, left to right.
  const std::vector<std::string>& AnswerChars() const { return chars_; }
  int BoxCount() const { return static_cast<int>(chars_.size()); }
  // What box i (0 = rightmost) must hold.
  const std::string& Expected(int box) const { return chars_[static_cast<size_t>(BoxCount() - 1 - box)]; }

  // The sign's left, the bar's left and width; box 0 ends where the bar ends.
  int SignLeft() const { return signLeft_; }
  int BarLeft() const { return signLeft_; }
  int BarWidth() const { return barWidth_; }
  int BarRight() const { return signLeft_ + barWidth_; }
  // The left of box i for boxes `boxWidth` wide, box 0 ending at the bar's right end.
  int BoxLeft(int box, int boxWidth) const { return BarRight() - (box + 1) * boxWidth; }

 private:
  int places_ = 0;
  std::vector<NumberRow> rows_;
  NumberRow answer_;
  std::string answerText_;
  std::vector<std::string> chars_;
  int signLeft_ = 0;
  int barWidth_ = 0;
};

// A text split into its characters (UTF-8 aware: every character is one box).
std::vector<std::string> SplitIntoChars(std::string_view text);

// The value of the numbers scaled to `places` decimals and combined: first + second + ...,
// or first - second when `subtract`.
double ScaledSum(const std::vector<ScaledNumber>& numbers, int places, bool subtract);

}  // namespace ard::arith
