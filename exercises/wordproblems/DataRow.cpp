/*
 * Draws a row of whole numbers for a question kind and turns a row into one question with its
 * expected answer as text. DrawRow picks the row and Ask words the question about whatever row it
 * is handed; the kind number links them, since kind 8 needs a row drawn in its own way. Ask draws
 * positions at random, so the same row can give different questions. Nothing is kept between
 * calls.
 */
#include "exercises/wordproblems/DataRow.h"

#include <algorithm>
#include <cstdlib>

#include "platform/text/Numbers.h"
#include "problems/draw/Random.h"
#include "shell/services/RandomData.h"

namespace ard::datarow {

namespace {

int Draw(int low, int high) { return static_cast<int>(RandomNumber(low, high)); }

std::string Join(const std::vector<int32_t>& numbers) {
  std::string out;
  for (size_t i = 0; i < numbers.size(); ++i) out += (i ? "; " : "") + std::to_string(numbers[i]);
  return out;
}

}  // namespace

std::optional<std::vector<int32_t>> DrawRow(int kind, int count, int32_t low, int32_t high) {
  if (kind == 8) {
    // Both drawing helpers take the upper bound before the lower one, the reverse of this
    // function's own order.
    auto row = RandomWithAverage(high, low, count);
    if (!row || row->size() < 2) return std::nullopt;
    return std::vector<int32_t>(row->begin() + 1, row->end());  // position 0 holds no number
  }
  auto row = PickDistinct(high, low, count, true);
  if (!row || row->empty()) return std::nullopt;
  return row;
}

DataRowQuestion Ask(int kind, std::vector<int32_t> numbers) {
  DataRowQuestion q;
  q.kind = kind;
  q.numbers = std::move(numbers);
  const auto& row = q.numbers;
  const int n = static_cast<int>(row.size());
  // An empty row has no position to draw, so it comes back with no question and no expected text.
  if (n == 0) return q;
  // Positions are counted from 1, and the last number can be asked as well as any other.
  int w = Draw(1, n);
  switch (kind) {
    case 1:
      q.question = "Số thứ " + std::to_string(w) + " trong dãy là bao nhiêu?";
      q.result = row[static_cast<size_t>(w - 1)];
      break;
    case 2: {
      // A number that stands in the row more than once has no one position: ask for one that
      // stands once when there is one, and expect the first place of the number asked.
      std::vector<int> once;
      for (int i = 0; i < n; ++i)
        if (std::count(row.begin(), row.end(), row[static_cast<size_t>(i)]) == 1) once.push_back(i + 1);
      // In 5; 5; 7 only position 3 qualifies, so a drawn 1 or 2 becomes 3. When every number
      // repeats, w stays as drawn.
      if (!once.empty() && std::find(once.begin(), once.end(), w) == once.end())
        w = once[static_cast<size_t>(Draw(0, static_cast<int>(once.size()) - 1))];
      const int32_t number = row[static_cast<size_t>(w - 1)];
      q.question = "Số " + std::to_string(number) + " là số thứ mấy trong dãy?";
      q.result = (std::find(row.begin(), row.end(), number) - row.begin()) + 1;
      break;
    }
    case 3:
      q.question = "Dãy số trên có bao nhiêu số hạng?";
      q.result = n;
      break;
    case 4:
      q.question = "Tính tổng các số của dãy trên:";
      for (int32_t x : row) q.result += x;
      break;
    case 5:
    case 6:
      q.question = kind == 5 ? "Sắp xếp dãy số trên theo thứ tự từ nhỏ đến lớn:"
                             : "Sắp xếp dãy số trên theo thứ tự từ lớn đến bé:";
      q.sorted = row;
      if (kind == 5)
        std::sort(q.sorted.begin(), q.sorted.end());
      else
        std::sort(q.sorted.begin(), q.sorted.end(), [](int32_t a, int32_t b) { return a > b; });
      q.expected = Join(q.sorted);
      // Leaves before the shared ending, which would overwrite the joined row with result, still 0
      // here.
      return q;
    case 7: {
      int v = Draw(1, n);
      // Equal draws are moved apart: 1 and 1 become 1 and 2, 4 and 4 become 3 and 4. In a row of
      // one number that 2 lies outside, so the check below sets both to 1 and the answer is 0.
      if (v == w) {
        if (v == 1)
          v = 2;
        else
          w -= 1;
      }
      if (n < 2) v = w = 1;
      q.question = "Số thứ " + std::to_string(w) + " và số thứ " + std::to_string(v) + " hơn kém nhau bao nhiêu đơn vị:";
      // Widened before subtracting, because two 32-bit numbers can differ by more than 32 bits
      // hold.
      q.result = std::llabs(static_cast<int64_t>(row[static_cast<size_t>(w - 1)]) - row[static_cast<size_t>(v - 1)]);
      break;
    }
    default: {
      // Kinds not listed above end here too and are reported as 8. Their row need not have a whole
      // average, hence the rounding.
      q.kind = 8;
      q.question = "Tính giá trị trung bình của các số trong dãy:";
      int64_t sum = 0;
      for (int32_t x : row) sum += x;
      q.result = static_cast<int64_t>(text::RoundHalfEven(static_cast<double>(sum) / n));
      break;
    }
  }
  q.expected = std::to_string(q.result);
  return q;
}

std::vector<std::string> RowCaptions(const std::vector<int32_t>& numbers) {
  std::vector<std::string> out;
  for (size_t i = 0; i < numbers.size(); ++i) out.push_back(std::to_string(numbers[i]) + (i + 1 < numbers.size() ? "; " : ""));
  return out;
}

}  // namespace ard::datarow
