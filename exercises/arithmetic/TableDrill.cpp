#include "exercises/arithmetic/TableDrill.h"

#include <optional>
#include <vector>

#include "shell/services/RandomData.h"

namespace ard::arith {
namespace {

bool IsMixed(int table) { return table == -1 || table == 0 || table == 1; }

// Five different numbers of [low, high] (the range always holds five).
std::vector<int32_t> FiveOf(int32_t low, int32_t high) {
  std::optional<std::vector<int32_t>> drawn = PickDistinct(high, low, 5, true);
  return drawn ? *drawn : std::vector<int32_t>{low, low, low, low, low};
}

}  // namespace

TableDrill MakeTableDrill(int table, TableOperation operation) {
  const std::vector<int32_t> seconds = FiveOf(1, 10);
  TableDrill rows{};
  for (size_t i = 0; i < rows.size(); ++i) {
    int32_t m = table;
    if (IsMixed(table)) {
      // A fresh draw for every row, of which the row takes its own place: the table numbers of
      // a mixed drill are independent and may repeat.
      const int32_t low = table == 0 ? 6 : 1;
      const int32_t high = table == -1 ? 5 : 10;
      m = FiveOf(low, high)[i];
    }
    const int32_t n = seconds[i];
    if (operation == TableOperation::Multiply)
      rows[i] = {m, n, m * n};
    else
      rows[i] = {m * n, m, n};
  }
  return rows;
}

}  // namespace ard::arith
