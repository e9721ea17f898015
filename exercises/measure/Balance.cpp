/*
 * Supplies stateless tables and arithmetic for a two-pan balance. A unit code selects the goods,
 * the weight values and the step, with 1 meaning grams and anything else kilograms. PansFor turns
 * two totals into pan tops, using TwipsPerUnit for the weights' side.
 */
#include "exercises/measure/Balance.h"

#include <algorithm>
#include <cmath>

namespace ard::balance {

const std::vector<MeasureItem>& Goods(int unit) {
  // Both tables are built on first use and live until the program ends, so the returned reference
  // stays valid.
  static const std::vector<MeasureItem> kilograms = {
      {"Chồng gạch", "do1.gif", 3}, {"Đĩa khoai tây", "do2.gif", 1}, {"Cây bắp cải", "do3.gif", 2},
      {"Con gà", "do4.gif", 2},     {"Quả bí ngô", "do5.gif", 1},    {"Giỏ quả", "do6.gif", 2},
      {"Túi quả", "do7.gif", 3},    {"Túi gạo", "do8.gif", 5},       {"Con vịt", "do12.gif", 2},
      {"Túi đồ", "do13.gif", 7},    {"Túi ngô", "do14.gif", 4},
  };
  static const std::vector<MeasureItem> grams = {
      {"Thịt lợn", "can16.gif", 6},      {"Bắp ngô", "can21.gif", 5},        {"Đĩa ổi", "can22.gif", 4},
      {"Đĩa dâu tây", "can27.gif", 6},   {"Đĩa rau cải", "can28.gif", 5},    {"Đĩa cà chua", "can29.gif", 5},
      {"Quả dứa", "can30.gif", 3},       {"Đĩa thịt lợn", "can31.gif", 7},   {"Đĩa măng cụt", "can32.gif", 5},
      {"Đĩa khoai lang", "can33.gif", 5}, {"Đĩa đào", "can34.gif", 5},       {"Rau muống", "can35.gif", 5},
      {"Đĩa chanh", "can36.gif", 4},     {"Cá chép", "can37.gif", 6},        {"Chùm nho", "can5.gif", 5},
      {"Quả thanh long", "do10.gif", 5}, {"Đĩa cam", "can24.gif", 5},
  };
  return unit == 1 ? grams : kilograms;
}

int LeastAmount(int unit, int row) {
  if (unit != 1) return 1;
  // Entries pair by position with the grams table above, so reordering or extending one means
  // changing both.
  static const int low[] = {2, 1, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 2, 1, 1, 1, 1};
  return row >= 0 && row < 17 ? low[row] : 1;
}

std::vector<int> WeightValues(int unit) { return unit == 1 ? std::vector<int>{100, 200, 500} : std::vector<int>{1, 2, 5}; }

int StepOf(int unit) { return unit == 1 ? 100 : 1; }

std::vector<int> BalancingWeights(int mass, int unit) {
  const std::vector<int> values = WeightValues(unit);
  std::vector<int> placed;
  int total = 0, k = 2;
  while (total < mass && k >= 0 && placed.size() < 3) {
    if (total + values[static_cast<size_t>(k)] <= mass) {
      total += values[static_cast<size_t>(k)];
      placed.push_back(values[static_cast<size_t>(k)]);
      if (total == mass) break;
    }
    // After trying the 2, a remainder above 1 restarts from the 5, letting a weight repeat: 9
    // gives 5, 2, 2.
    if (k == 1 && values[0] < mass - total)
      k = 2;
    else
      k -= 1;
  }
  return placed;
}

int TwipsPerUnit(int mass, int unit) {
  // At least one step, so a mass below one step cannot divide by zero.
  const int steps = std::max(1, mass / StepOf(unit));
  return static_cast<int>(std::nearbyint(static_cast<double>(kPanDown - kPanLevel) / steps));
}

Pans PansFor(int mass, int weights, int unit) {
  const int per = TwipsPerUnit(mass, unit);
  const int e = (weights - mass) / StepOf(unit);
  Pans p;
  if (e > 0) {
    p.right = std::min(kPanLevel + per * e, kPanDown);
    p.left = kPanLevel;
    p.pointer = Pointer::WeightsHeavier;
  } else if (e == 0) {
    p.left = p.right = kPanLevel;
    p.pointer = Pointer::Level;
  } else {
    // The goods' side: its share of the whole travel, so the goods alone stand at the bottom.
    const int steps = std::max(1, mass / StepOf(unit));
    // Multiplying before dividing keeps the full travel exact: mass 7 alone gives 540, whereas 7
    // rounded steps of 77 give 539.
    p.left = std::min(kPanLevel + (kPanDown - kPanLevel) * -e / steps, kPanDown);
    p.right = kPanLevel;
    p.pointer = Pointer::GoodsHeavier;
  }
  // The goods keep a fixed 1035 twips above their pan's top.
  p.goods = p.left - (kPanDown - kGoodsDown);
  return p;
}

}  // namespace ard::balance
