/*
 * Draws the numbers for the notation exercises, from counts of a few units up to ten-digit values
 * and decimal mantissas. The functions share no state: each writes its results through its
 * reference parameters, and mostly differs from its neighbours in range alone. Round numbers come
 * from drawing a small number and scaling it, which fixes the trailing zeros. Values beyond the
 * int32_t range are returned as doubles.
 */
#include "problems/numbers/NumberNotation.h"

#include "problems/draw/Draw.h"

namespace ard {
namespace {
// The two draws are independent, so first and second can come out equal.
void Pair(int32_t low, int32_t high, int32_t& first, int32_t& second) {
  first = RandomInt(low, high);
  second = RandomInt(low, high);
}
// 10 x (tensLow..tensHigh) + (0..9).
int32_t Band(int32_t tensLow, int32_t tensHigh) {
  // Band(1, 4) covers 10 to 49, Band(5, 6) covers 50 to 69 and Band(7, 9) covers 70 to 99, so the
  // three bands used below meet without overlapping.
  int32_t t = RandomInt(tensLow, tensHigh);
  return 10 * t + RandomInt(0, 9);
}
}  // namespace

void RandomN116(int32_t& value) { value = RandomInt(1, 3); }
void RandomN119(int32_t& value) { value = RandomInt(1, 4); }
void RandomN1112(int32_t& value) { value = RandomInt(1, 5); }
void RandomN1115(int32_t& value) { value = RandomInt(1, 6); }
void RandomN1118(int32_t& value) { value = RandomInt(1, 7); }
void RandomN1121(int32_t& value) { value = RandomInt(1, 8); }
void RandomN1124(int32_t& value) { value = RandomInt(1, 9); }
// The one single count in this group that can be 0; the others start at 1.
void RandomN1126(int32_t& value) { value = RandomInt(0, 10); }
void RandomN125(int32_t& value) { value = RandomInt(1, 11); }
void RandomN1210(int32_t& value) { value = RandomInt(1, 12); }
// The ceilings do not rise in step with the names: this one stops at 14 and RandomN1215 at 15.
// Take a range from the call, not from the name.
void RandomN1220(int32_t& value) { value = RandomInt(1, 14); }
void RandomN1215(int32_t& value) { value = RandomInt(1, 15); }
void RandomN1230(int32_t& value) { value = RandomInt(1, 16); }
void RandomN1235(int32_t& value) { value = RandomInt(1, 17); }
void RandomN1240(int32_t& value) { value = RandomInt(1, 18); }
void RandomN1245(int32_t& value) { value = RandomInt(1, 19); }

void RandomN117(int32_t& first, int32_t& second, int16_t) { Pair(1, 3, first, second); }
void RandomN1110(int32_t& first, int32_t& second, int16_t) { Pair(1, 4, first, second); }
void RandomN1113(int32_t& first, int32_t& second, int16_t) { Pair(1, 5, first, second); }
void RandomN1116(int32_t& first, int32_t& second, int16_t) { Pair(1, 6, first, second); }
void RandomN1119(int32_t& first, int32_t& second, int16_t) { Pair(1, 7, first, second); }
void RandomN1122(int32_t& first, int32_t& second, int16_t) { Pair(1, 8, first, second); }
void RandomN1125(int32_t& first, int32_t& second, int16_t) { Pair(1, 9, first, second); }
// From here on a pair may contain 0, although the single count RandomN125 with the same ceiling of
// 11 starts at 1.
void RandomN126(int32_t& first, int32_t& second) { Pair(0, 11, first, second); }
void RandomN1211(int32_t& first, int32_t& second) { Pair(0, 12, first, second); }
void RandomN1216(int32_t& first, int32_t& second) { Pair(0, 13, first, second); }
void RandomN1221(int32_t& first, int32_t& second) { Pair(0, 14, first, second); }
void RandomN1226(int32_t& first, int32_t& second) { Pair(0, 15, first, second); }
void RandomN1231(int32_t& first, int32_t& second) { Pair(0, 16, first, second); }
void RandomN1236(int32_t& first, int32_t& second) { Pair(0, 17, first, second); }
void RandomN1241(int32_t& first, int32_t& second) { Pair(0, 18, first, second); }
void RandomN1246(int32_t& first, int32_t& second) { Pair(0, 19, first, second); }

void RandomN1254(int32_t& value) { value = 10 * RandomInt(1, 9); }
void RandomN1257(int32_t& first, int32_t& second) {
  first = 10 * RandomInt(1, 9);
  second = 10 * RandomInt(1, 9);
}
void RandomN1259(int32_t& value) { value = Band(1, 4); }
void RandomN1262(int32_t& first, int32_t& second) {
  first = Band(1, 4);
  second = Band(1, 4);
}
void RandomN1264(int32_t& value) { value = Band(5, 6); }
void RandomN1267(int32_t& first, int32_t& second) {
  first = Band(5, 6);
  second = Band(5, 6);
}
void RandomN1269(int32_t& value) { value = Band(7, 9); }
void RandomN1272(int32_t& first, int32_t& second) {
  first = Band(7, 9);
  second = Band(7, 9);
}

void RandomN2211(int32_t& first, int32_t& second) {
  first = 100 * RandomInt(1, 9);
  second = 100 * RandomInt(1, 9);
}
// Scaling after the draw puts the result between 110 and 200.
void RandomN2213(double& value) { value = 10 * RandomNumber(11, 20); }
void RandomN2217(double& value) { value = RandomNumber(101, 110); }
void RandomN2221(double& value) { value = RandomNumber(111, 200); }
// Gives 1100 to 9900. A draw such as 20 yields 2000, so whole thousands occur here too.
void RandomN3217(int32_t& value) { value = 100 * RandomInt(11, 99); }
void RandomN3220(int32_t& first, int32_t& second) {
  first = 100 * RandomInt(11, 99);
  second = 100 * RandomInt(11, 99);
}
void RandomN3222(int32_t& value) { value = 1000 * RandomInt(1, 9); }
void RandomN3225(int32_t& first, int32_t& second) {
  first = 1000 * RandomInt(1, 9);
  second = 1000 * RandomInt(1, 9);
}
// Gives 1000 to 9990: four digits, of which only the last is fixed at 0.
void RandomN3227(int32_t& value) { value = 10 * RandomInt(100, 999); }
void RandomN3230(int32_t& first, int32_t& second) {
  first = 10 * RandomInt(100, 999);
  second = 10 * RandomInt(100, 999);
}
void RandomN3236(int32_t& first, int32_t& second) { Pair(10000, 99999, first, second); }
void RandomN4110(int32_t& first, int32_t& second) {
  // The first number has six digits, but the second starts at 10000 and may have five, so the
  // digit count alone can settle a comparison.
  first = RandomInt(100001, 999999);
  second = RandomInt(10000, 999999);
}
void RandomN4124(int32_t& first, int32_t& second) { Pair(1000001, 9999999, first, second); }
void RandomN4125(int32_t& first, int32_t& second) { Pair(10000001, 99999999, first, second); }
// The widest range kept in int32_t, whose maximum is 2147483647. Ten-digit numbers can pass that,
// so the functions below use double.
void RandomN4126(int32_t& first, int32_t& second) { Pair(100000001, 999999999, first, second); }

// The single-precision draw never reaches the top 10^10, so every value has ten digits.
void RandomN4129(double& value, double top) { value = RandomNumber(1000000000, top); }
void RandomN4135(double& first, double& second, double top) {
  first = RandomNumber(1000000000, top);
  second = RandomNumber(1000000000, top);
}

void RandomN5109a(double& value, int16_t& places, int16_t most) {
  // The mantissa ranges grow with the places; five places (sub-codes ending in b) continue the
  // pattern so the number shown really has five decimals.
  static constexpr double kLow[] = {1, 11, 111, 1111, 11111};
  // Both tables are indexed by places - 1. The low bound has as many digits as there are places:
  // 111 with three places reads as 0.111.
  static constexpr double kHigh[] = {9999, 99999, 999999, 999999999, 999999999};
  places = ToI16(RandomNumber(1, most));
  // Guards the table lookup. On this path places has already been written, while value keeps what
  // the caller had in it.
  if (places < 1 || places > 5) return;
  // The result is the unscaled mantissa: 1234 with places 2 stands for 12.34. A final 0 would
  // shorten the decimal, as 1230 with three places is just 1.23, so such endings are excluded.
  value = RandomNotEndingZero(kLow[places - 1], kHigh[places - 1]);
}

}  // namespace ard
