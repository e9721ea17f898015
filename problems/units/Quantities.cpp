#include "problems/units/Quantities.h"

#include <array>

#include "problems/draw/Draw.h"
#include "problems/units/Units.h"

namespace ard {

using namespace draw;

namespace {

constexpr int16_t kLength = 1, kArea = 2, kVolume = 3, kMass = 4;

struct UnitPair {
  int64_t first = 0, second = 0;
};

// u1 and u2 of lo .. hi; an equal second moves one up, or one down from the top.
UnitPair DistinctPair(int64_t lo, int64_t hi) {
  UnitPair p;
  p.first = R(lo, hi);
  p.second = R(lo, hi);
  if (p.second == p.first) p.second = p.first < hi ? p.first + 1 : p.first - 1;
  return p;
}

// Two units of 0 .. 6 at most three steps apart.
UnitPair WithinThree(bool distinct) {
  UnitPair p;
  p.first = R(0, 6);
  p.second = R(Max(0, p.first - 3), Min(6, p.first + 3));
  if (distinct && p.second == p.first) p.second = p.first < 6 ? p.first + 1 : p.first - 1;
  return p;
}

int64_t Distance(const UnitPair& u) { return u.first > u.second ? u.first - u.second : u.second - u.first; }

// step^diff between two units of the kind.
int64_t Factor(int16_t kind, int64_t diff) { return IntPower(UnitStep(kind), static_cast<int>(diff)); }

// By the distance of the units, from 1 up.
using ByDistance = std::array<int64_t, 4>;

int64_t At(const ByDistance& table, int64_t diff) {
  return diff >= 1 && diff <= 4 ? table[static_cast<size_t>(diff - 1)] : 1;
}

struct Conversion {
  int16_t &kind, &from, &to, &questionKind;
  int32_t &fromAmount, &fromPart;
  int16_t& fromDecimals;
  int32_t &toAmount, &toPart;
  int16_t& toDecimals;

  void Units(int16_t k, const UnitPair& u, int16_t shape) {
    kind = k;
    from = ToI16(u.first);
    to = ToI16(u.second);
    questionKind = shape;
    fromPart = toPart = 0;
    fromDecimals = toDecimals = 0;
  }

  // An amount in the larger unit and the same amount in the smaller one.
  void Whole(int16_t k, const UnitPair& u, const ByDistance& most) {
    Units(k, u, 1);
    const int64_t diff = Distance(u);
    const int64_t larger = R(1, At(most, diff));
    const int64_t smaller = larger * Factor(k, diff);
    const bool fromLarger = u.first > u.second;
    fromAmount = ToI32(fromLarger ? larger : smaller);
    toAmount = ToI32(fromLarger ? smaller : larger);
  }

  // An amount in two units and the same amount in the smaller unit alone.
  void TwoUnits(int16_t k, const UnitPair& u, const ByDistance& most, const ByDistance& mostSmall) {
    Units(k, u, 3);
    const int64_t diff = Distance(u);
    const int64_t big = R(1, At(most, diff));
    const int64_t small = R(1, At(mostSmall, diff));
    const int64_t total = big * Factor(k, diff) + small;
    if (u.first > u.second) {
      fromAmount = ToI32(big);
      fromPart = ToI32(small);
      toAmount = ToI32(total);
    } else {
      fromAmount = ToI32(total);
      toAmount = ToI32(big);
      toPart = ToI32(small);
    }
  }
};

// The outputs of a conversion generator, bound by name.
#define ARD_CONVERSION \
  Conversion { kind, from, to, questionKind, fromAmount, fromPart, fromDecimals, toAmount, toPart, toDecimals }

constexpr ByDistance kLengthWhole = {100, 10, 9, 1};
constexpr ByDistance kMassWhole = {10000, 1000, 100, 1};
constexpr ByDistance kMassSmall = {9, 99, 999, 1};
constexpr ByDistance kAreaWhole = {1000000, 1000, 10, 1};
constexpr ByDistance kAreaSmall = {99, 9999, 999999, 1};

}  // namespace

void RandomFCU3102(ARD_FCU_SET) {
  // Always hm on one side; the other is dm, m, dam or km (e = 5 stands for km).
  const bool fromHm = R(1, 2) == 1;
  int64_t e = R(2, 5);
  if (e == 5) e = 6;
  const UnitPair u = fromHm ? UnitPair{5, e} : UnitPair{e, 5};
  ARD_CONVERSION.Whole(kLength, u, kLengthWhole);
}

void RandomFCU3103(ARD_FCU_SET) { ARD_CONVERSION.Whole(kLength, WithinThree(true), kLengthWhole); }

void RandomFCU3104(ARD_FCU_SET) { ARD_CONVERSION.TwoUnits(kLength, WithinThree(true), {99, 9, 9, 1}, {9, 99, 999, 1}); }

void RandomFCU4111(ARD_FCU_SET) { ARD_CONVERSION.Whole(kMass, DistinctPair(0, 3), kMassWhole); }

void RandomFCU4112(ARD_FCU_SET) { ARD_CONVERSION.TwoUnits(kMass, DistinctPair(0, 3), kMassWhole, kMassSmall); }

void RandomFCU4114(ARD_FCU_SET) { ARD_CONVERSION.Whole(kMass, WithinThree(true), kMassWhole); }

void RandomFCU4115(ARD_FCU_SET) { ARD_CONVERSION.TwoUnits(kMass, WithinThree(true), kMassWhole, kMassSmall); }

namespace {

// km² with m² or dm², or two of cm², dm², m².
UnitPair AreaUnits4201() {
  switch (R(1, 3)) {
    case 1:
      return {6, R(2, 3)};
    case 2:
      return {R(2, 3), 6};
    default:
      return DistinctPair(1, 3);
  }
}

constexpr ByDistance kArea4201 = {1000000, 10000, 100, 10};
constexpr ByDistance kArea4202Small = {99, 9999, 99999, 9999999};

}  // namespace

void RandomFCU4201(ARD_FCU_SET) { ARD_CONVERSION.Whole(kArea, AreaUnits4201(), kArea4201); }

void RandomFCU4202(ARD_FCU_SET) { ARD_CONVERSION.TwoUnits(kArea, AreaUnits4201(), kArea4201, kArea4202Small); }

namespace {

// Question kind 1 or 3 (drawn first), then the conversion.
void AreaConversion(Conversion c, int64_t shape, const UnitPair& u) {
  if (shape == 1)
    c.Whole(kArea, u, kAreaWhole);
  else
    c.TwoUnits(kArea, u, kAreaWhole, kAreaSmall);
}

}  // namespace

void RandomFCU5101(ARD_FCU_SET) {
  const int64_t shape = R(1, 2) == 1 ? 1 : 3;
  int64_t target = R(1, 6);
  if (target == 4) target = 3;  // dam² to m² twice as often
  AreaConversion(ARD_CONVERSION, shape, {4, target});
}

void RandomFCU5102(ARD_FCU_SET) {
  const int64_t shape = R(1, 2) == 1 ? 1 : 3;
  int64_t target = R(2, 6);
  if (target == 5) target = 4;
  AreaConversion(ARD_CONVERSION, shape, {5, target});
}

void RandomFCU5103(ARD_FCU_SET) {
  const int64_t c = R(1, 4);
  const int64_t shape = c <= 2 ? 1 : 3;
  const int64_t other = R(1, 3);
  const UnitPair u = c == 1 || c == 3 ? UnitPair{0, other} : UnitPair{other, 0};
  AreaConversion(ARD_CONVERSION, shape, u);
}

void RandomFCU5114(ARD_FCU_SET) { ARD_CONVERSION.Whole(kArea, WithinThree(true), kAreaWhole); }

void RandomFCU5115(ARD_FCU_SET) { ARD_CONVERSION.TwoUnits(kArea, WithinThree(true), kAreaWhole, kAreaSmall); }

void RandomFCU5205(ARD_FCU_SET) {
  const UnitPair u = DistinctPair(1, 3);
  Conversion c = ARD_CONVERSION;
  c.Units(kVolume, u, 2);
  // The amount in the larger unit is the mantissa m with D - x places, in the smaller unit the
  // whole number m x 10^x: (F, M, D) = (2, 100000, 3) one step apart, (5, 1000, 6) two steps.
  const bool oneStep = Distance(u) == 1;
  const int64_t x = R(0, oneStep ? 2 : 5);
  const int64_t m = R(1, oneStep ? 100000 : 1000);
  const int16_t places = ToI16((oneStep ? 3 : 6) - x);
  const int64_t whole = m * IntPower(10, static_cast<int>(x));
  if (u.first > u.second) {
    fromAmount = ToI32(m);
    fromDecimals = places;
    toAmount = ToI32(whole);
  } else {
    fromAmount = ToI32(whole);
    toAmount = ToI32(m);
    toDecimals = places;
  }
}

namespace {

// The ranges of a comparison by the distance of its units: A bounds the amount in the larger
// unit, S its minor part (form 3), B .. C the amount in the smaller unit.
struct Range {
  int64_t A = 1, S = 1, B = 1, C = 1;
};
using Ranges = std::array<Range, 3>;

struct Comparison {
  int16_t &kind, &unit1, &unit2, &form;
  int32_t &amount1Major, &amount1Minor, &amount2Major, &amount2Minor;
  int16_t &decimals1, &decimals2;

  void Units(int16_t k, const UnitPair& u, int16_t shape) {
    kind = k;
    unit1 = ToI16(u.first);
    unit2 = ToI16(u.second);
    form = shape;
    amount1Minor = amount2Minor = 0;
    decimals1 = decimals2 = 0;
  }

  // Form 1: each amount in its own unit; equal units draw both from the same-unit range.
  void OneUnitEach(int16_t k, const UnitPair& u, const Range& same, const Ranges& byDistance) {
    Units(k, u, 1);
    if (u.first == u.second) {
      amount1Major = ToI32(R(same.B, same.C));
      amount2Major = ToI32(R(same.B, same.C));
      return;
    }
    const Range& r = byDistance[static_cast<size_t>(Min(Distance(u), 3) - 1)];
    const int64_t larger = R(1, r.A);
    const int64_t smaller = R(r.B, r.C);
    amount1Major = ToI32(u.first > u.second ? larger : smaller);
    amount2Major = ToI32(u.first > u.second ? smaller : larger);
  }

  // Form 3: the amount in the larger unit also has a part in the smaller one.
  void TwoUnits(int16_t k, const UnitPair& u, const Range& r) {
    Units(k, u, 3);
    const int64_t big = R(1, r.A);
    const int64_t small = R(1, r.S);
    const int64_t single = R(r.B, r.C);
    if (u.first > u.second) {
      amount1Major = ToI32(big);
      amount1Minor = ToI32(small);
      amount2Major = ToI32(single);
    } else {
      amount2Major = ToI32(big);
      amount2Minor = ToI32(small);
      amount1Major = ToI32(single);
    }
  }
  void TwoUnits(int16_t k, const UnitPair& u, const Ranges& byDistance) {
    TwoUnits(k, u, byDistance[static_cast<size_t>(Min(Distance(u), 3) - 1)]);
  }
};

// The outputs of a comparison generator, bound by name.
#define ARD_COMPARISON \
  Comparison { kind, unit1, unit2, form, amount1Major, amount1Minor, amount2Major, amount2Minor, decimals1, decimals2 }

constexpr Ranges kMassOneUnit = {{{10000, 1, 10, 100000}, {1000, 1, 100, 100000}, {100, 1, 1000, 100000}}};
constexpr Ranges kMassTwoUnits = {{{10000, 9, 10, 100000}, {1000, 99, 100, 100000}, {100, 999, 1000, 100000}}};

}  // namespace

void RandomFSU2201(ARD_FSU_SET) {
  UnitPair u;
  if (R(1, 2) == 1) {
    int64_t one = R(0, 6);
    if (one == 4 || one == 5) one = 6;
    u = {one, one};
  } else {
    u.first = R(0, 3);
    u.second = R(0, 3);
  }
  ARD_COMPARISON.OneUnitEach(kLength, u, {1, 1, 100, 1000},
                             {{{100, 1, 10, 1000}, {10, 1, 100, 1000}, {9, 1, 100, 1000}}});
}

void RandomFSU2202(ARD_FSU_SET) {
  const UnitPair u = DistinctPair(0, 3);
  // Two steps apart the single amount starts at 100 when the first unit is the larger, else at 10.
  const Range two = u.first > u.second ? Range{9, 99, 100, 1000} : Range{9, 99, 10, 1000};
  ARD_COMPARISON.TwoUnits(kLength, u, {{{99, 9, 10, 1000}, two, {9, 999, 100, 1000}}});
}

void RandomFSU3101(ARD_FSU_SET) {
  ARD_COMPARISON.OneUnitEach(kLength, WithinThree(false), {1, 1, 10, 1000},
                             {{{100, 1, 10, 1000}, {10, 1, 10, 1000}, {9, 1, 10, 1000}}});
}

void RandomFSU3102(ARD_FSU_SET) {
  ARD_COMPARISON.TwoUnits(kLength, WithinThree(true), {{{99, 9, 10, 1000}, {9, 99, 10, 1000}, {9, 999, 10, 1000}}});
}

void RandomFSU4101(ARD_FSU_SET) {
  UnitPair u;
  u.first = R(1, 3);
  u.second = R(1, 3);
  const Ranges secondLarger = {{{1000, 1, 100, 100000}, {100, 1, 10000, 100000}, {}}};
  const Ranges firstLarger = {{{1000, 1, 1, 10000}, {100, 1, 10000, 100000}, {}}};
  ARD_COMPARISON.OneUnitEach(kArea, u, {1, 1, 1, 10000}, u.second > u.first ? secondLarger : firstLarger);
}

void RandomFSU4102(ARD_FSU_SET) {
  ARD_COMPARISON.TwoUnits(kArea, DistinctPair(1, 3), {{{1000, 99, 100, 100000}, {10, 9999, 10000, 100000}, {}}});
}

void RandomFSU4105(ARD_FSU_SET) { ARD_COMPARISON.OneUnitEach(kMass, DistinctPair(3, 6), {}, kMassOneUnit); }
void RandomFSU4106(ARD_FSU_SET) { ARD_COMPARISON.TwoUnits(kMass, DistinctPair(3, 6), kMassTwoUnits); }
void RandomFSU4109(ARD_FSU_SET) { ARD_COMPARISON.OneUnitEach(kMass, DistinctPair(0, 3), {}, kMassOneUnit); }
void RandomFSU4110(ARD_FSU_SET) { ARD_COMPARISON.TwoUnits(kMass, DistinctPair(0, 3), kMassTwoUnits); }
void RandomFSU4112(ARD_FSU_SET) { ARD_COMPARISON.OneUnitEach(kMass, WithinThree(true), {}, kMassOneUnit); }
void RandomFSU4113(ARD_FSU_SET) { ARD_COMPARISON.TwoUnits(kMass, WithinThree(true), kMassTwoUnits); }

void RandomFSU5101(int16_t& kind, int16_t& unit1, int16_t& unit2, int16_t& form, int16_t& altNames, ARD_FSU_AMOUNTS) {
  UnitPair u;
  if (R(1, 2) == 1) {
    u.first = 5;
    u.second = R(3, 6);
  } else {
    u.first = R(3, 6);
    u.second = 5;
  }
  altNames = 1;  // index 5 reads "ha"
  ARD_COMPARISON.OneUnitEach(kArea, u, {1, 1, 1, 1000}, {{{1000, 1, 100, 100000}, {100, 1, 100, 100000}, {}}});
}

void RandomFSU5104(ARD_FSU_SET) {
  ARD_COMPARISON.OneUnitEach(kArea, WithinThree(false), {1, 1, 1, 1000},
                             {{{1000, 1, 100, 100000}, {100, 1, 10000, 100000}, {10, 1, 1000000, 10000000}}});
}

void RandomFSU5105(ARD_FSU_SET) {
  ARD_COMPARISON.TwoUnits(kArea, WithinThree(true),
                          {{{1000, 99, 100, 1000000}, {100, 9999, 10000, 100000}, {10, 999999, 1000000, 10000000}}});
}

namespace {

// The digits h t u of a number.
int64_t Digits(int64_t h, int64_t t, int64_t u) { return 100 * h + 10 * t + u; }

void Calculation(int16_t unitLevel, int16_t compound, int16_t& kind, int16_t& level, int16_t& comp, int16_t& max) {
  kind = kLength;
  level = unitLevel;
  comp = compound;
  max = 0;
}

}  // namespace

void RandomFTU2104(ARD_FTU_SET) {
  Calculation(2, 1, kind, unitLevel, compound, max);
  operation = ToI16(R(0, 1));
  int64_t a, b, s1, s2;
  if (operation == 0) {  // no column of either part reaches 10
    int32_t first = 0, second = 0;
    NoCarryTwoDigitPair(first, second);
    a = first;
    b = second;
    s1 = R(1, 8);
    s2 = R(1, 9 - s1);
  } else {  // no digit of the second length above the one over it
    const int64_t t1 = R(1, 9);
    const int64_t u1 = t1 == 1 ? R(2, 9) : R(0, 9);
    a = 10 * t1 + u1;
    const int64_t t2 = R(1, t1);
    const int64_t u2 = u1 > 0 ? R(0, u1 - 1) : 0;
    b = 10 * t2 + u2;
    s1 = R(2, 9);
    s2 = R(1, s1 - 1);
  }
  big1 = ToI32(a);
  big2 = ToI32(b);
  small1 = ToI32(s1);
  small2 = ToI32(s2);
  option = 1;
  CalcCompound(kLength, unitLevel, operation, big1, small1, big2, small2, 1, resultBig, resultSmall);
}

void RandomFTU2201(ARD_FTU_SET) {
  int64_t unit = R(0, 4);
  if (unit == 4) unit = 6;  // mm, cm, dm, m or km
  Calculation(ToI16(unit), 0, kind, unitLevel, compound, max);
  operation = ToI16(R(0, 1));
  int64_t a, b;
  if (operation == 0) {
    if (R(1, 2) == 1) {
      a = R(1, 99);
      b = R(1, 100 - a);
    } else {
      const int64_t h1 = R(1, 8), t1 = R(0, 9), u1 = R(0, 9);
      const int64_t h2 = R(1, 9 - h1), t2 = R(0, 9 - t1), u2 = R(0, 9 - u1);
      a = Digits(h1, t1, u1);
      b = Digits(h2, t2, u2);
    }
  } else {
    if (R(1, 2) == 1) {
      a = R(10, 100);
      b = R(1, a - 1);
    } else {
      const int64_t h1 = R(2, 9), t1 = R(0, 9), u1 = R(0, 9);
      const int64_t h2 = R(1, h1 - 1), t2 = R(0, t1), u2 = R(0, u1);
      a = Digits(h1, t1, u1);
      b = Digits(h2, t2, u2);
    }
  }
  big1 = ToI32(a);
  big2 = ToI32(b);
  small1 = small2 = 0;
  option = 1;
  CalcCompound(kLength, unitLevel, operation, big1, small1, big2, small2, 1, resultBig, resultSmall);
}

}  // namespace ard
