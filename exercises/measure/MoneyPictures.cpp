#include "exercises/measure/MoneyPictures.h"

#include <algorithm>
#include <cmath>

#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "shell/services/RandomData.h"

namespace ard::money {

bool IsNoteValue(double value) {
  for (double v : {100.0, 200.0, 500.0, 1000.0, 2000.0, 5000.0, 10000.0, 20000.0, 50000.0, 100000.0, 200000.0, 500000.0})
    if (value == v) return true;
  return false;
}

bool IsCoinValue(double value) {
  for (double v : {200.0, 500.0, 1000.0, 2000.0, 5000.0})
    if (value == v) return true;
  return false;
}

std::string Digits(double value) {
  const long long whole = std::llround(value);
  return std::to_string(whole);
}

std::string AmountText(double value) { return Digits(value) + " đồng"; }

std::string MoneyPicturePath(double value, MoneyKind kind) {
  const char* suffix = kind == MoneyKind::Note ? "t.gif" : kind == MoneyKind::WalletCoin ? "xx.gif" : "vx.gif";
  return CommonPath("Khac\\TienVN\\" + Digits(value) + suffix);
}

std::string GoodsPicturePath(const DataStructure& good) {
  return CommonPath("Khac\\TienVN\\" + TrimTabs(good.FileAnh));
}

MoneyKind PickMoneyKind(double value) {
  if (value >= 10000 || value == 100) return MoneyKind::Note;
  return RandomNumber(0, 1) == 0 ? MoneyKind::Coin : MoneyKind::Note;
}

RecordList<DataStructure> GoodsOf(int16_t level, int16_t group) {
  DataSource source;
  source.Init(CommonPath("Khac\\TienVN\\data.gif"), 0);
  return source.Search(level, group);
}

std::vector<int32_t> DrawGoods(size_t available, int wanted) {
  const int32_t count = std::min<int32_t>(std::max(wanted, 0), static_cast<int32_t>(available));
  if (count == 0) return {};
  auto places = PickDistinct(static_cast<int32_t>(available) - 1, 0, count, true);
  return places ? *places : std::vector<int32_t>{};
}

}  // namespace ard::money
