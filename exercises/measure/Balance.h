#pragma once
// What the balance screen computes without its controls: the goods of each unit, the weights
// that balance a mass, and where the pans, the goods and the pointer stand for the weights on
// the right pan (worked out from the totals, never moved step by step).
#include <string>
#include <vector>

#include "exercises/measure/Litres.h"

namespace ard::balance {

// Rest tops of the pans (twips): the left pan down, both level.
constexpr int kPanDown = 4410, kPanLevel = 3870;
constexpr int kGoodsDown = 3375, kGoodsLevel = 2835;

// The goods of unit 0 (kilograms, 11 rows) or 1 (grams, 17 rows); MaxAmount in kilograms or in
// hundreds of grams.
const std::vector<MeasureItem>& Goods(int unit);
// The least mass a row draws, in the same units (grams rows differ; kilograms start at 1).
int LeastAmount(int unit, int row);
// The three weights to drag, lightest first: 1, 2, 5 or 100, 200, 500.
std::vector<int> WeightValues(int unit);
// The unit of the travel: 1 kilogram or 100 grams.
int StepOf(int unit);

// The weights that balance `mass` on the pan in reading mode, heaviest first.
std::vector<int> BalancingWeights(int mass, int unit);

// Pan travel per kilogram or per 100 grams: 540 / (mass in steps), a half to the even neighbour.
int TwipsPerUnit(int mass, int unit);

enum class Pointer { Level = 1, WeightsHeavier = 2, GoodsHeavier = 3 };
struct Pans {
  int left = kPanDown, right = kPanLevel, goods = kGoodsDown;
  Pointer pointer = Pointer::GoodsHeavier;
};
// Where everything stands with `weights` (same unit as `mass`) on the right pan: heavier weights
// send their pan down by the difference times the travel, heavier goods theirs by the missing
// share of the whole travel; neither past the lowest top.
Pans PansFor(int mass, int weights, int unit);

}  // namespace ard::balance
