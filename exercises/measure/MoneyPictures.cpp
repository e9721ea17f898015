/*
 * Maps đồng values to picture files and draws goods for the money screens. The two value tables
 * decide what counts as a note or a coin and which pictures are listed for drawing ahead. Goods
 * come from a data file through DataSource, and DrawGoods yields places in such a list, not the
 * goods themselves.
 */
#include "exercises/measure/MoneyPictures.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "shell/services/RandomData.h"

namespace ard::money {

namespace {

constexpr double kNoteValues[] = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000};
constexpr double kCoinValues[] = {200, 500, 1000, 2000, 5000};

}  // namespace

bool IsNoteValue(double value) { return std::find(std::begin(kNoteValues), std::end(kNoteValues), value) != std::end(kNoteValues); }

bool IsCoinValue(double value) { return std::find(std::begin(kCoinValues), std::end(kCoinValues), value) != std::end(kCoinValues); }

// Goes through a whole number because std::to_string on a double would write "100000.000000",
// which would spoil both the shown amount and the file names built from it.
std::string Digits(double value) {
  const long long whole = std::llround(value);
  return std::to_string(whole);
}

std::string AmountText(double value) { return Digits(value) + " đồng"; }

std::string MoneyPicturePath(double value, MoneyKind kind) {
  const char* suffix = kind == MoneyKind::Note ? "t.gif" : kind == MoneyKind::WalletCoin ? "xx.gif" : "vx.gif";
  return CommonPath("Khac\\TienVN\\" + Digits(value) + suffix);
}

std::vector<std::string> MoneyPicturePaths(MoneyKind kind) {
  std::vector<std::string> paths;
  if (kind == MoneyKind::Note) {
    for (double v : kNoteValues) paths.push_back(MoneyPicturePath(v, kind));
  } else {
    for (double v : kCoinValues) paths.push_back(MoneyPicturePath(v, kind));
  }
  return paths;
}

std::string GoodsPicturePath(const DataStructure& good) {
  return CommonPath("Khac\\TienVN\\" + TrimTabs(good.FileAnh));
}

std::vector<std::string> GoodsPicturePaths(int16_t level) {
  std::vector<std::string> paths;
  for (const auto& good : GoodsOf(level, 0)) paths.push_back(GoodsPicturePath(*good));
  return paths;
}

// 100 and the values from 10000 up have no entry in the coin table, so they must be notes.
// WalletCoin is never returned; a caller wanting that picture names the kind itself.
MoneyKind PickMoneyKind(double value) {
  if (value >= 10000 || value == 100) return MoneyKind::Note;
  return RandomNumber(0, 1) == 0 ? MoneyKind::Coin : MoneyKind::Note;
}

// Each call sets up its own DataSource on the file, so a caller needing the list repeatedly does
// better to keep it. Group 0 stands for the whole level.
RecordList<DataStructure> GoodsOf(int16_t level, int16_t group) {
  DataSource source;
  source.Init(CommonPath("Khac\\TienVN\\data.gif"), 0);
  return source.Search(level, group);
}

std::vector<int32_t> DrawGoods(size_t available, int wanted) {
  const int32_t count = std::min<int32_t>(std::max(wanted, 0), static_cast<int32_t>(available));
  // Leaves before the pick, whose upper bound would be -1 for an empty list. With 3 goods and 5
  // wanted, count is 3 and the places run from 0 to 2.
  if (count == 0) return {};
  auto places = PickDistinct(static_cast<int32_t>(available) - 1, 0, count, true);
  return places ? *places : std::vector<int32_t>{};
}

}  // namespace ard::money
