#include "worksheets/ColumnWorksheet.h"

#include <algorithm>

#include "platform/ui/TextBox.h"
#include "shell/services/Helpers.h"

namespace ard::arith {

NumberRow LayoutNumberRow(std::string_view text, const ColumnGeometry& g) {
  NumberRow row;
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    row.part[2] = std::string(text);
  } else {
    row.part[2] = std::string(text.substr(0, comma));
    row.part[1].assign(1, ',');
    row.part[0] = std::string(text.substr(comma + 1));
  }
  row.width[0] = g.digitWidth * ui::CharCount(row.part[0]);
  row.width[2] = g.digitWidth * ui::CharCount(row.part[2]);
  row.width[1] = row.part[1].empty() ? g.emptyCommaWidth : g.commaWidth;
  // Every row's whole part ends at the comma column and its decimals follow it, so the place
  // values of all rows stand in columns.
  row.left[1] = g.commaColumn;
  row.left[0] = g.commaColumn + row.width[1];
  row.left[2] = g.commaColumn - row.width[2];
  return row;
}

double ScaledSum(const std::vector<ScaledNumber>& numbers, int places, bool subtract) {
  double value = 0;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const double scaled = Pow10Times(numbers[i].mantissa, places - numbers[i].places);
    value = i == 0 ? scaled : (subtract ? value - scaled : value + scaled);
  }
  return value;
}

namespace {

// The answer of a column sum keeps every decimal place of the most precise number, below one as
// well (0,35 - 0,15 is 0,20), so its digits stand under the numbers' digits.
std::string ColumnAnswerText(double value, int places) {
  std::string text = FormatScaledDecimal(value, places, false);
  if (places <= 0) return text;
  const size_t comma = text.find(',');
  if (comma == std::string::npos) text += ',';
  const size_t have = comma == std::string::npos ? 0 : text.size() - comma - 1;
  if (have < static_cast<size_t>(places)) text.append(static_cast<size_t>(places) - have, '0');
  return text;
}

}  // namespace

std::vector<std::string> SplitIntoChars(std::string_view text) {
  std::vector<std::string> chars;
  chars.reserve(text.size());
  const int n = ui::CharCount(text);
  for (int i = 0; i < n; ++i) {
    const size_t from = ui::ByteOffset(text, i);
    chars.emplace_back(text.substr(from, ui::ByteOffset(text, i + 1) - from));
  }
  return chars;
}

ColumnWorksheet::ColumnWorksheet(const std::vector<ScaledNumber>& numbers, bool subtract, const ColumnGeometry& g,
                                 int signWidth) {
  for (const ScaledNumber& n : numbers) places_ = std::max(places_, n.places);
  answerText_ = ColumnAnswerText(ScaledSum(numbers, places_, subtract), places_);
  chars_ = SplitIntoChars(answerText_);

  rows_.reserve(numbers.size());
  for (const ScaledNumber& n : numbers) rows_.push_back(LayoutNumberRow(FormatScaledDecimal(n.mantissa, n.places, true), g));
  answer_ = LayoutNumberRow(answerText_, g);

  // The sign stands before the widest number; the bar runs from the sign to the right edge of
  // the widest number (whole numbers: the comma column) or of the answer's last decimal.
  int left = g.commaColumn;
  int widestWhole = 0;
  for (const NumberRow& r : rows_) {
    left = std::min(left, r.left[2]);
    widestWhole = std::max(widestWhole, r.width[2]);
  }
  int reach = widestWhole;
  if (places_ > 0) {
    reach = g.barToAnswerDecimals ? answer_.left[0] + answer_.width[0] - left
                                  : widestWhole + g.commaWidth + places_ * g.digitWidth;
  }
  signLeft_ = left - signWidth - g.signGap;
  barWidth_ = reach + signWidth + g.signGap;
}

}  // namespace ard::arith
