#pragma once
// What every money screen shares: the notes and coins the program knows, the picture of each,
// the goods of the shop with their pictures, and the way an amount of đồng is written (plain
// digits, no separators).
#include <cstdint>
#include <string>
#include <vector>

#include "shell/services/Records.h"

namespace ard::money {

enum class MoneyKind { Note, WalletCoin, Coin };

bool IsNoteValue(double value);  // 100 .. 500000 đồng
bool IsCoinValue(double value);  // 200, 500, 1000, 2000, 5000 đồng

// "\Common\Khac\TienVN\" & value & "t.gif" (note), "xx.gif" (the wallet game's coin) or "vx.gif".
std::string MoneyPicturePath(double value, MoneyKind kind);
// The pictures of every value of a kind (the notes' or the coins'), for drawing them ahead.
std::vector<std::string> MoneyPicturePaths(MoneyKind kind);
std::string GoodsPicturePath(const DataStructure& good);
// The pictures of every good of one price level (all its groups), for drawing them ahead.
std::vector<std::string> GoodsPicturePaths(int16_t level);
// The digits of a whole amount: 100000, never 100.000 or 1e+05.
std::string Digits(double value);
std::string AmountText(double value);  // Digits & " đồng"

// One picture of an amount: 100 and 10000 upwards are notes; the others a coin or a note at random,
// drawn anew each time.
MoneyKind PickMoneyKind(double value);

// The goods of one price level and, for a group of 1 or more, of one group, in file order.
RecordList<DataStructure> GoodsOf(int16_t level, int16_t group);
// `wanted` different places of a list of `available` goods, every place in the draw; fewer when
// the list is shorter (none for an empty list).
std::vector<int32_t> DrawGoods(size_t available, int wanted);

}  // namespace ard::money
