#include "problems/measure/MoneyLists.h"

#include <array>
#include <span>

#include "problems/draw/Draw.h"
#include "problems/time/Calendar.h"

namespace ard {

using namespace draw;

namespace {

void ShoppingHeader(int16_t range, int16_t& rangeOut, int16_t& group, int16_t& type, int16_t& option) {
  rangeOut = range;
  group = ToI16(R(1, 3));
  type = ToI16(R(0, 1));
  option = 0;
}

// Prices one after another, each at least 1000 and each leaving room for the rest: price i of n
// is at most top - step x (n - i) less the prices before it.
// The amount paid is at least room above their sum and at most payTop.
void PricesWithRoom(int64_t n, int64_t top, int64_t step, int64_t room, int64_t payTop, std::vector<double>& list) {
  int64_t sum = 0;
  for (int64_t i = 1; i <= n; ++i) {
    const int64_t price = R(1000, top - step * (n - i) - sum);
    list[static_cast<size_t>(i - 1)] = static_cast<double>(price);
    sum += price;
  }
  list[5] = static_cast<double>(R(sum + room, payTop));
}

}  // namespace

void RandomTVN2202(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& count,
                   std::vector<double>& list) {
  ShoppingHeader(1, range, group, type, option);
  const int64_t n = R(2, 3);
  count = ToI16(n);
  Redim(list, 5);
  // Hundreds, tens and units of each price; every column sum stays a single digit.
  std::array<int64_t, 3> h{}, t{}, u{};
  if (n == 2) {
    h[0] = R(1, 7), t[0] = R(0, 9), u[0] = R(0, 9);
    h[1] = R(1, 8 - h[0]), t[1] = R(0, 9 - t[0]), u[1] = R(0, 9 - u[0]);
  } else {
    h[0] = R(1, 6), t[0] = R(0, 9), u[0] = R(0, 9);
    h[1] = R(1, 7 - h[0]), t[1] = R(0, 9 - t[0]), u[1] = R(0, 9 - u[0]);
    h[2] = R(1, 8 - h[0] - h[1]), t[2] = R(0, 9 - t[0] - t[1]), u[2] = R(0, 9 - u[0] - u[1]);
  }
  int64_t H = 0, T = 0, U = 0;
  for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
    list[i] = static_cast<double>(100 * h[i] + 10 * t[i] + u[i]);
    H += h[i], T += t[i], U += u[i];
  }
  // Every digit of the amount paid at least the digit of the sum, so the change needs no borrowing.
  const int64_t ph = R(H, 9), pt = R(T, 9), pu = R(U, 9);
  list[5] = static_cast<double>(100 * ph + 10 * pt + pu);
}

void RandomTVN3202(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& count,
                   std::vector<double>& list) {
  ShoppingHeader(2, range, group, type, option);
  const int64_t n = R(2, 4);
  count = ToI16(n);
  Redim(list, 5);
  PricesWithRoom(n, 8999, 1000, 100, 9999, list);
}

void RandomTVN3211(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& count,
                   std::vector<double>& list) {
  ShoppingHeader(3, range, group, type, option);
  const int64_t n = R(2, 5);
  count = ToI16(n);
  Redim(list, 5);
  PricesWithRoom(n, 89999, 10000, 1000, 99999, list);
}

namespace {

void Banknotes(int16_t rangeValue, int16_t optionValue, const std::array<double, 4>& notes, int16_t& range,
               int16_t& group, int16_t& type, int16_t& option, int16_t& count, double& note1, double& note2,
               double& note3, double& note4) {
  range = rangeValue;
  group = ToI16(R(1, 3));
  type = 0;
  option = optionValue;
  count = ToI16(R(2, 4));
  // Four notes whatever the count; the same note may come more than once.
  note1 = RandomItem(std::span<const double>(notes));
  note2 = RandomItem(std::span<const double>(notes));
  note3 = RandomItem(std::span<const double>(notes));
  note4 = RandomItem(std::span<const double>(notes));
}

}  // namespace

void RandomTVN3202a(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& count, double& note1,
                    double& note2, double& note3, double& note4) {
  Banknotes(2, 1, {1000, 2000, 5000, 10000}, range, group, type, option, count, note1, note2, note3, note4);
}

void RandomLargeBanknotes(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& count, double& note1,
                          double& note2, double& note3, double& note4) {
  Banknotes(3, 2, {10000, 20000, 50000, 100000}, range, group, type, option, count, note1, note2, note3, note4);
}

namespace {

// One to three amounts; two or three are four-digit amounts (thousands, hundreds, units; tens 0)
// whose columns add up without carrying.
void ListWithoutCarry(int64_t n, std::vector<double>& list) {
  Redim(list, n);
  if (n == 1) {
    list[1] = static_cast<double>(R(100, 999));
    return;
  }
  std::array<int64_t, 3> k{}, h{}, u{};
  if (n == 2) {
    k[0] = R(1, 7), h[0] = R(0, 9), u[0] = R(0, 9);
    k[1] = R(1, 8 - k[0]), h[1] = R(0, 9 - h[0]), u[1] = R(0, 9 - u[0]);
  } else {
    k[0] = R(1, 6), h[0] = R(0, 9), u[0] = R(0, 9);
    k[1] = R(1, 7 - k[0]), h[1] = R(0, 9 - h[0]), u[1] = R(0, 9 - u[0]);
    k[2] = R(1, 8 - k[0] - k[1]), h[2] = R(0, 9 - h[0] - h[1]), u[2] = R(0, 9 - u[0] - u[1]);
  }
  for (size_t i = 0; i < static_cast<size_t>(n) && i < 3; ++i)
    list[i + 1] = static_cast<double>(1000 * k[i] + 100 * h[i] + u[i]);
}

// n amounts, each at least low and leaving low for every one still to come.
void ListWithRoom(int64_t n, int64_t low, int64_t top, std::vector<double>& list) {
  Redim(list, n);
  int64_t sum = 0;
  for (int64_t i = 1; i <= n; ++i) {
    const int64_t amount = R(low, top - low * (n - i) - sum);
    list[static_cast<size_t>(i)] = static_cast<double>(amount);
    sum += amount;
  }
}

}  // namespace

void RandomTVN2203c(int16_t& level, int16_t& pictureKind, int16_t& variant, int32_t& count1, int32_t& count2,
                    std::vector<double>& list1, std::vector<double>& list2) {
  level = 1;
  pictureKind = 3;
  variant = ToI16(R(1, 3));
  count1 = ToI32(R(1, 3));
  count2 = ToI32(R(1, 3));
  Redim(list1, count1);
  Redim(list2, count2);
  ListWithoutCarry(count1, list1);
  ListWithoutCarry(count2, list2);
}

void RandomTVN3203c(int16_t& level, int16_t& pictureKind, int32_t& count1, int32_t& count2, int16_t& variant,
                    std::vector<double>& list1, std::vector<double>& list2) {
  level = 2;
  pictureKind = 3;
  variant = ToI16(R(1, 3));
  count1 = ToI32(R(2, 4));
  count2 = ToI32(R(2, 4));
  ListWithRoom(count1, 1000, 9999, list1);
  ListWithRoom(count2, 1000, 9999, list2);
}

void RandomTVN3212c(int16_t& level, int16_t& pictureKind, int16_t& variant, int32_t& count1, int32_t& count2,
                    std::vector<double>& list1, std::vector<double>& list2) {
  level = 3;
  pictureKind = 3;
  variant = ToI16(R(1, 3));
  count1 = ToI32(R(2, 4));
  count2 = ToI32(R(2, 4));
  ListWithRoom(count1, 10000, 99999, list1);
  ListWithRoom(count2, 10000, 99999, list2);
}

}  // namespace ard
