/*
 * Stores a fixed table choice through each option setter and splits a large random sum into two
 * addends. The setters read nothing and just overwrite the option, so the last call wins.
 * SplitBigSum works from the total down.
 */
#include "problems/arithmetic/TableOptions.h"

#include "problems/draw/Draw.h"

namespace ard {

// A table number 2 to 10, or a mixed drill: -1 tables up to 5, 0 tables 6 to 10, 1 tables 1 to 10.
void SetTable22012(int16_t& option) { option = 2; }
void SetTable22013(int16_t& option) { option = 3; }
void SetTable22014(int16_t& option) { option = 4; }
void SetTable22015(int16_t& option) { option = 5; }
void SetTable2202(int16_t& option) { option = -1; }
void SetTable22032(int16_t& option) { option = 2; }
void SetTable22033(int16_t& option) { option = 3; }
void SetTable22034(int16_t& option) { option = 4; }
void SetTable22035(int16_t& option) { option = 5; }
void SetTable2204(int16_t& option) { option = -1; }
void SetTable31096(int16_t& option) { option = 6; }
void SetTable31097(int16_t& option) { option = 7; }
void SetTable31098(int16_t& option) { option = 8; }
void SetTable31099(int16_t& option) { option = 9; }
void SetTable31090(int16_t& option) { option = 10; }
void SetTable3110(int16_t& option) { option = 0; }
void SetTable3111(int16_t& option) { option = 1; }
void SetTable31126(int16_t& option) { option = 6; }
void SetTable31127(int16_t& option) { option = 7; }
void SetTable31128(int16_t& option) { option = 8; }
void SetTable31129(int16_t& option) { option = 9; }
void SetTable31120(int16_t& option) { option = 10; }
void SetTable3113(int16_t& option) { option = 0; }
void SetTable3114(int16_t& option) { option = 1; }

// Drawing the sum first caps the total, so the addends need no overflow check.
void SplitBigSum(int32_t& first, int32_t& second, int32_t& sum) {
  // A top of six to nine digits, each as likely as the others.
  int32_t k = RandomInt(0, 3);
  // k = 0 gives 999999, k = 1 gives 9999999 and k = 3 gives 999999999, which still fits in 32
  // bits.
  double top = static_cast<double>((IntPower(10, k) - 1) * 1000000 + 999999);
  // The minimum of 200000 guarantees that two addends of at least 100000 exist, which the range of
  // first relies on.
  sum = RandomInt(200000, top);
  first = RandomInt(100000, sum - 100000);
  second = sum - first;
}

}  // namespace ard
