#include "problems/measure/Money.h"

#include "problems/draw/Draw.h"
#include "problems/measure/MoneyLists.h"
#include "problems/time/Calendar.h"

namespace ard {
namespace {

using draw::Draw;
using draw::Draw16;

void Change(int16_t& range, int16_t& noteSet, int32_t& amount, int16_t r, int16_t set, int32_t unit, int32_t lo,
            int32_t hi) {
  range = r;
  noteSet = set;
  amount = unit * Draw(lo, hi);
}

void Pieces(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second, int16_t r, int16_t kind, int32_t lo,
            int32_t hi) {
  range = r;
  pictureKind = kind;
  first = Draw(lo, hi);
  second = Draw(lo, hi);
}

// a, then a ± v. The sign is turned where a + s x v would leave the amounts of the range: since
// v is at most a hundredth of the range's width, the other sign always stays inside.
void NearAmounts(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second, int16_t r, int32_t lo,
                 int32_t hi, int32_t maxGap) {
  range = r;
  pictureKind = 4;
  const int32_t a = Draw(lo, hi);
  int32_t s = RandomItem({-1, 0, 1});
  const int32_t v = Draw(0, maxGap);
  if (a + s * v < lo || a + s * v > hi) s = -s;
  first = a;
  second = a + s * v;
}

// The operation on amounts of range 2 (bound 10,000) or 3 (bound 100,000).
void Operation(int16_t r, int16_t opLo, int32_t bound, int16_t& range, int16_t& operation, int16_t& terms,
               int32_t& operand1, int32_t& operand2, int32_t& operand3, int16_t& factor) {
  range = r;
  operation = Draw16(opLo, 3);
  terms = Draw16(0, 1);
  switch (operation) {
    case 0:
      operand1 = Draw(100, bound);
      operand2 = Draw(100, bound);
      operand3 = Draw(100, bound);
      break;
    case 1:
      operand2 = Draw(100, bound);
      if (terms == 1) {
        operand1 = operand2 + Draw(100, bound);
      } else {
        operand3 = Draw(100, bound);
        operand1 = operand2 + operand3 + Draw(100, bound);
      }
      break;
    case 2:
      operand1 = Draw(100, bound);
      factor = Draw16(2, 9);
      break;
    default: {
      const int32_t n = Draw(2, 9);
      factor = static_cast<int16_t>(n);
      operand1 = n * Draw(100, draw::WholeQuotient(bound, n));
      break;
    }
  }
}

}  // namespace

// ---- Change money

void RandomTVN2204(int16_t& range, int16_t& noteSet, int32_t& amount) {
  Change(range, noteSet, amount, 1, 1, 100, 1, 10);
}
void RandomTVN3204(int16_t& range, int16_t& noteSet, int32_t& amount) {
  Change(range, noteSet, amount, 2, 1, 1000, 1, 10);
}
void RandomTVN3205(int16_t& range, int16_t& noteSet, int32_t& amount) {
  Change(range, noteSet, amount, 2, 2, 100, 10, 100);
}
void RandomTVN3213(int16_t& range, int16_t& noteSet, int32_t& amount) {
  Change(range, noteSet, amount, 3, 1, 10000, 1, 10);
}
void RandomTVN3214(int16_t& range, int16_t& noteSet, int32_t& amount) {
  const int16_t set = Draw16(2, 3);
  if (set == 2)
    Change(range, noteSet, amount, 3, 2, 1000, 10, 100);
  else
    Change(range, noteSet, amount, 3, 3, 100, 100, 1000);
}
void RandomTVNS5206(int16_t& range, int16_t& noteSet, int32_t& amount) {
  switch (Draw(1, 3)) {
    case 1:
      RandomTVN2204(range, noteSet, amount);
      break;
    case 2:
      RandomTVN3205(range, noteSet, amount);
      break;
    default:
      RandomTVN3214(range, noteSet, amount);
      break;
  }
}

// ---- Compare money

void RandomTVN2203a(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second) {
  Pieces(range, pictureKind, first, second, 1, 1, 1, 3);
}
void RandomTVN2203b(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second) {
  Pieces(range, pictureKind, first, second, 1, 2, 1, 3);
}
void RandomTVN3203a(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second) {
  Pieces(range, pictureKind, first, second, 2, 1, 2, 4);
}
void RandomTVN3203b(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second) {
  Pieces(range, pictureKind, first, second, 2, 2, 2, 3);
}
void RandomTVN3212a(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second) {
  Pieces(range, pictureKind, first, second, 3, 1, 2, 5);
}
void RandomTVN3212b(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second) {
  Pieces(range, pictureKind, first, second, 3, 2, 1, 3);
}
void RandomTVN2203d(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second) {
  NearAmounts(range, pictureKind, first, second, 1, 100, 999, 10);
}
void RandomTVN3203d(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second) {
  NearAmounts(range, pictureKind, first, second, 2, 1000, 9999, 100);
}
void RandomTVN3212d(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second) {
  NearAmounts(range, pictureKind, first, second, 3, 10000, 99999, 1000);
}

void RandomTVN2203(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second, int16_t& size,
                   std::vector<double>& list1, std::vector<double>& list2) {
  switch (Draw(1, 4)) {
    case 1:
      RandomTVN2203a(range, pictureKind, first, second);
      break;
    case 2:
      RandomTVN2203b(range, pictureKind, first, second);
      break;
    case 3:
      RandomTVN2203c(range, pictureKind, size, first, second, list1, list2);
      break;
    default:
      RandomTVN2203d(range, pictureKind, first, second);
      break;
  }
}

void RandomTVNS5205a(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second) {
  switch (Draw(1, 3)) {
    case 1:
      RandomTVN2203a(range, pictureKind, first, second);
      break;
    case 2:
      RandomTVN3203a(range, pictureKind, first, second);
      break;
    default:
      RandomTVN3212a(range, pictureKind, first, second);
      break;
  }
}
void RandomTVNS5205b(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second) {
  switch (Draw(1, 3)) {
    case 1:
      RandomTVN2203b(range, pictureKind, first, second);
      break;
    case 2:
      RandomTVN3203b(range, pictureKind, first, second);
      break;
    default:
      RandomTVN3212b(range, pictureKind, first, second);
      break;
  }
}
void RandomTVNS5205d(int16_t& range, int16_t& pictureKind, int32_t& first, int32_t& second) {
  switch (Draw(1, 3)) {
    case 1:
      RandomTVN2203d(range, pictureKind, first, second);
      break;
    case 2:
      RandomTVN3203d(range, pictureKind, first, second);
      break;
    default:
      RandomTVN3212d(range, pictureKind, first, second);
      break;
  }
}
void RandomTVNS5205c(int16_t& range, int16_t& pictureKind, int16_t& size, int32_t& first, int32_t& second,
                     std::vector<double>& list1, std::vector<double>& list2) {
  switch (Draw(1, 3)) {
    case 1:
      RandomTVN2203c(range, pictureKind, size, first, second, list1, list2);
      break;
    case 2:
      RandomTVN3203c(range, pictureKind, first, second, size, list1, list2);
      break;
    default:
      RandomTVN3212c(range, pictureKind, size, first, second, list1, list2);
      break;
  }
}

// ---- Money operation

void RandomTVN3206(int16_t& range, int16_t& operation, int16_t& termCountOption, int32_t& operand1, int32_t& operand2,
                   int32_t& operand3, int16_t& factor) {
  Operation(2, 0, 10000, range, operation, termCountOption, operand1, operand2, operand3, factor);
}
void RandomTVN3215(int16_t& range, int16_t& operation, int16_t& termCountOption, int32_t& operand1, int32_t& operand2,
                   int32_t& operand3, int16_t& factor) {
  Operation(3, 1, 100000, range, operation, termCountOption, operand1, operand2, operand3, factor);
}
void RandomTVNS5207(int16_t& range, int16_t& operation, int16_t& termCountOption, int32_t& operand1, int32_t& operand2,
                    int32_t& operand3, int16_t& factor) {
  if (Draw(2, 3) == 2)
    RandomTVN3206(range, operation, termCountOption, operand1, operand2, operand3, factor);
  else
    RandomTVN3215(range, operation, termCountOption, operand1, operand2, operand3, factor);
}

// ---- Count the money

void RandomTVN2202a(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& pieces, double& value2,
                    double& value1, double& value4) {
  range = 1;
  group = Draw16(1, 3);
  type = 0;
  option = 1;
  pieces = Draw16(2, 3);
  value2 = RandomItem({100.0, 200.0, 500.0});
  value1 = RandomItem({100.0, 200.0, 500.0});
  value4 = RandomItem({100.0, 200.0, 500.0});
}

void RandomTVNS5204a(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& pieces, double& value2,
                     double& value1, double& value4, double& value3) {
  const int32_t pick = Draw(1, 3);
  if (pick == 1) {
    RandomTVN2202a(range, group, type, option, pieces, value2, value1, value4);
    value3 = 0;
  } else if (pick == 2) {
    RandomTVN3202a(range, group, type, option, pieces, value2, value1, value4, value3);
  } else {
    RandomLargeBanknotes(range, group, type, option, pieces, value2, value1, value4, value3);
  }
}

void RandomTVNS5204(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& count,
                    std::vector<double>& list) {
  switch (Draw(1, 3)) {
    case 1:
      RandomTVN2202(range, group, type, option, count, list);
      break;
    case 2:
      RandomTVN3202(range, group, type, option, count, list);
      break;
    default:
      RandomTVN3211(range, group, type, option, count, list);
      break;
  }
}

}  // namespace ard
