/*
 * Fills in comparison problems: two quantities of one kind, each with a unit, whose amounts are
 * drawn from fixed ranges. The generators choose kind, units and size through SetUnits, then hand
 * the amounts to a draw helper. The twins take the units as given and mostly call the same
 * helpers, so a range changed in a helper changes both sides. Three twins instead look their
 * ranges up in a table by how far apart the two units are. Results go straight into the caller's
 * variables through Amounts; nothing is returned and no state is kept between calls.
 */
#include "problems/units/QuantityComparison.h"

#include <cstdlib>

#include "problems/draw/Draw.h"

namespace ard {
namespace {

using draw::Draw;
using draw::Draw16;

struct Range {
  int32_t lo, hi;
};

// Bundles references to the caller's six outputs, so passing it by value still writes to the
// caller's variables. Whole and Compound assign all six, which leaves no stale value from an
// earlier problem.
struct Amounts {
  int32_t& a1Major;
  int32_t& a1Minor;
  int32_t& a2Major;
  int32_t& a2Minor;
  int16_t& d1;
  int16_t& d2;

  // Whole amounts in one unit each; the smaller parts and decimal counts become 0.
  void Whole(int32_t first, int32_t second) {
    a1Major = first;
    a2Major = second;
    a1Minor = a2Minor = 0;
    d1 = d2 = 0;
  }
  // Nothing drawn: both amounts 0.
  void None() { Whole(0, 0); }
  // One of the two in two units (major, minor), the other a whole amount.
  void Compound(bool firstCompound, int32_t major, int32_t minor, int32_t whole) {
    // With firstCompound false, major 3, minor 4 and whole 50, the first quantity becomes 50 and
    // 0, the second 3 and 4.
    if (firstCompound) {
      a1Major = major;
      a1Minor = minor;
      a2Major = whole;
      a2Minor = 0;
    } else {
      a2Major = major;
      a2Minor = minor;
      a1Major = whole;
      a1Minor = 0;
    }
    d1 = d2 = 0;
  }
};

// Works only where the parameters carry exactly these names. The order must follow the members of
// Amounts: four of them share one type, so a swap would still compile.
#define ARD_AMOUNTS \
  Amounts { a1Major, a1Minor, a2Major, a2Minor, d1, d2 }

void DrawTwo(Amounts out, Range first, Range second) {
  // The first draw gets its own statement because C++ does not fix the order in which function
  // arguments are evaluated; with both draws inside the call, the random sequence could differ
  // between compilers.
  const int32_t a = Draw(first.lo, first.hi);
  out.Whole(a, Draw(second.lo, second.hi));
}

// Equal amounts about one time in four: e = 1 repeats the first.
void DrawMostlyDifferent(Amounts out) {
  // When e is 2, 3 or 4 the second amount is drawn independently and may still match the first.
  // When e is 1 that third draw is skipped, so the number of draws varies.
  const int32_t e = Draw(1, 4);
  const int32_t first = Draw(1, 100);
  out.Whole(first, e == 1 ? first : Draw(1, 100));
}

// cm and dm in either order: the centimetre amount is always the smaller quantity.
void DrawCentimetresAndDecimetres(int16_t firstUnit, Amounts out) {
  // Unit 1 gets [1, 10] and unit 2 gets [10, 100], whichever comes first. Both numbers can be 10,
  // yet the quantities still differ because the units do.
  if (firstUnit == 1)
    DrawTwo(out, {1, 10}, {10, 100});
  else
    DrawTwo(out, {10, 100}, {1, 10});
}

// One quantity in two units (major [1, 9], minor [1, 9]), the other a whole [10, 100].
void DrawCompoundAgainstWhole(bool firstCompound, Amounts out) {
  const int32_t major = Draw(1, 9);
  const int32_t minor = Draw(1, 9);
  out.Compound(firstCompound, major, minor, Draw(10, 100));
}

// Grams [100, 1000] against kilograms [1, 10]: the gram amount is drawn first either way.
void DrawGramsAndKilograms(bool gramsFirst, Amounts out) {
  // The two quantities can be equal only at 1000 grams and 1 kilogram; in every other draw the
  // kilograms weigh more.
  const int32_t grams = Draw(100, 1000);
  const int32_t kilograms = Draw(1, 10);
  if (gramsFirst)
    out.Whole(grams, kilograms);
  else
    out.Whole(kilograms, grams);
}

void SetUnits(int16_t& kind, int16_t& unit1, int16_t& unit2, int16_t& size, int16_t k, int16_t u1, int16_t u2,
              int16_t s) {
  kind = k;
  unit1 = u1;
  unit2 = u2;
  size = s;
}

// The ranges of a twin whose two units are d apart: the first and second amount, in the order
// drawn (secondFirst: the second amount is drawn before the first).
struct DistanceRanges {
  Range first, second;
  // Matters only for the order of the random draws; the amounts land in the same outputs either
  // way.
  bool secondFirst = false;
};

void DrawByDistance(const DistanceRanges& r, Amounts out) {
  if (r.secondFirst) {
    const int32_t b = Draw(r.second.lo, r.second.hi);
    out.Whole(Draw(r.first.lo, r.first.hi), b);
  } else {
    DrawTwo(out, r.first, r.second);
  }
}

// Twin ranges by distance: [0] for equal units, then the first unit larger (d = 1, 2, 3) and
// the first unit smaller (d = 1, 2, 3); a distance without ranges draws nothing.
struct DistanceTable {
  Range equal;
  DistanceRanges firstLarger[3];
  DistanceRanges firstSmaller[3];
  // Largest distance that has ranges. Table rows beyond it are left empty and must not be drawn
  // from.
  int maxDistance;
};

// For units 3 and 1 with kFSU2201, d is 2 and the first unit is larger, so firstLarger[1] applies:
// the first amount comes from [1, 10], the second from [100, 1000].
void RunDistanceTwin(const DistanceTable& t, int16_t u1, int16_t u2, Amounts out) {
  const int d = std::abs(u1 - u2);
  if (d == 0) {
    DrawTwo(out, t.equal, t.equal);
  } else if (d > t.maxDistance) {
    // This test has to come before the lookup: it keeps d - 1 inside the three-element arrays and
    // away from the empty rows.
    out.None();
  } else {
    DrawByDistance(u2 < u1 ? t.firstLarger[d - 1] : t.firstSmaller[d - 1], out);
  }
}

constexpr DistanceTable kFSU2201{{100, 1000},
                                 {{{1, 100}, {10, 1000}}, {{1, 10}, {100, 1000}}, {{1, 9}, {100, 1000}}},
                                 {{{10, 1000}, {1, 100}}, {{100, 1000}, {1, 10}}, {{100, 1000}, {1, 9}}},
                                 3};
// In the firstSmaller rows secondFirst is set, so the amount in the larger unit is drawn first in
// both directions. The empty third rows are never reached, since maxDistance is 2.
constexpr DistanceTable kFSU4101{{1, 10000},
                                 {{{1, 1000}, {1, 10000}}, {{1, 100}, {10000, 100000}}, {}},
                                 {{{100, 100000}, {1, 1000}, true}, {{10000, 100000}, {1, 100}, true}, {}},
                                 2};
constexpr DistanceTable kFSU5101{{1, 1000},
                                 {{{1, 1000}, {100, 100000}}, {{1, 100}, {100, 100000}}, {}},
                                 {{{100, 100000}, {1, 1000}, true}, {{100, 100000}, {1, 100}, true}, {}},
                                 2};

}  // namespace

#define ARD_FSU_PARAMS                                                                                                \
  int16_t &kind, int16_t &unit1, int16_t &unit2, int16_t &size, int32_t &a1Major, int32_t &a1Minor, int32_t &a2Major, \
      int32_t &a2Minor, int16_t &d1, int16_t &d2
// Kind and size stay unnamed because no twin reads them; the units are marked since only some
// twins do.
#define ARD_TWIN_PARAMS                                                                               \
  int16_t, [[maybe_unused]] int16_t unit1, [[maybe_unused]] int16_t unit2, int16_t, int32_t &a1Major, \
      int32_t &a1Minor, int32_t &a2Major, int32_t &a2Minor, int16_t &d1, int16_t &d2

// ---- Generators

void RandomFSU2101(ARD_FSU_PARAMS) {
  SetUnits(kind, unit1, unit2, size, 1, 2, 2, 1);
  DrawTwo(ARD_AMOUNTS, {1, 100}, {1, 100});
}

void RandomFSU2102(ARD_FSU_PARAMS) {
  const int16_t u = Draw16(1, 2);
  // 3 - u gives the other unit of the pair: 1 becomes 2 and 2 becomes 1.
  SetUnits(kind, unit1, unit2, size, 1, u, static_cast<int16_t>(3 - u), 1);
  DrawCentimetresAndDecimetres(u, ARD_AMOUNTS);
}

void RandomFSU2103(ARD_FSU_PARAMS) {
  const int16_t u = Draw16(1, 2);
  SetUnits(kind, unit1, unit2, size, 1, u, static_cast<int16_t>(3 - u), 3);
  DrawCompoundAgainstWhole(u == 1, ARD_AMOUNTS);
}

void RandomFSU2106(ARD_FSU_PARAMS) {
  SetUnits(kind, unit1, unit2, size, 4, 3, 3, 1);
  DrawMostlyDifferent(ARD_AMOUNTS);
}

void RandomFSU2107(int16_t& kind, int16_t& unit1, int16_t& unit2, int16_t& size, int16_t& altUnitNames,
                   int32_t& a1Major, int32_t& a1Minor, int32_t& a2Major, int32_t& a2Minor, int16_t& d1, int16_t& d2) {
  altUnitNames = 1;
  RandomFSU2106(kind, unit1, unit2, size, a1Major, a1Minor, a2Major, a2Minor, d1, d2);
}

void RandomFSU3105(ARD_FSU_PARAMS) {
  SetUnits(kind, unit1, unit2, size, 4, 0, 0, 1);
  DrawTwo(ARD_AMOUNTS, {1, 999}, {1, 999});
}

void RandomFSU3106(ARD_FSU_PARAMS) {
  // One draw settles both the unit order and the amount order; the two uses of d must agree, or
  // grams would be labelled as kilograms.
  const int16_t d = Draw16(1, 2);
  if (d == 1)
    SetUnits(kind, unit1, unit2, size, 4, 0, 3, 1);
  else
    SetUnits(kind, unit1, unit2, size, 4, 3, 0, 1);
  DrawGramsAndKilograms(d == 1, ARD_AMOUNTS);
}

void RandomFSU4104(ARD_FSU_PARAMS) {
  const int16_t u = Draw16(3, 6);
  SetUnits(kind, unit1, unit2, size, 4, u, u, 1);
  DrawTwo(ARD_AMOUNTS, {1, 10000}, {1, 10000});
}

void RandomFSU4108(ARD_FSU_PARAMS) {
  // The units are drawn independently and may coincide; the amount ranges do not depend on them.
  const int16_t u1 = Draw16(0, 3);
  const int16_t u2 = Draw16(0, 3);
  SetUnits(kind, unit1, unit2, size, 4, u1, u2, 1);
  DrawTwo(ARD_AMOUNTS, {1, 10000}, {1, 10000});
}

void RandomFSU4111(ARD_FSU_PARAMS) {
  const int16_t u = Draw16(0, 6);
  SetUnits(kind, unit1, unit2, size, 4, u, u, 1);
  DrawTwo(ARD_AMOUNTS, {1, 10000}, {1, 10000});
}

// ---- Twins

void InputFSU2101(ARD_TWIN_PARAMS) { DrawTwo(ARD_AMOUNTS, {1, 100}, {1, 100}); }
void Input1243(ARD_TWIN_PARAMS) { DrawTwo(ARD_AMOUNTS, {1, 100}, {1, 100}); }

void InputFSU2102(ARD_TWIN_PARAMS) {
  // Only the first unit is checked; the second is taken to be the other one of the pair.
  if (unit1 == 1 || unit1 == 2)
    DrawCentimetresAndDecimetres(unit1, ARD_AMOUNTS);
  else
    ARD_AMOUNTS.None();
}

void InputFSU2103(ARD_TWIN_PARAMS) {
  // Unlike None(), the fallback here does not write the major amounts, so it relies on the caller
  // having set them to 0.
  if (unit1 == 1 || unit1 == 2) {
    DrawCompoundAgainstWhole(unit1 == 1, ARD_AMOUNTS);
  } else {
    // The amounts stay as the auto-fill cleared them.
    a1Minor = a2Minor = 0;
    d1 = d2 = 0;
  }
}

void InputFSU2106(ARD_TWIN_PARAMS) { DrawMostlyDifferent(ARD_AMOUNTS); }

void InputFSU2107(int16_t, int16_t, int16_t, int16_t, int16_t, int32_t& a1Major, int32_t& a1Minor, int32_t& a2Major,
                  int32_t& a2Minor, int16_t& d1, int16_t& d2) {
  DrawMostlyDifferent(ARD_AMOUNTS);
}

void InputFSU3105(ARD_TWIN_PARAMS) { DrawTwo(ARD_AMOUNTS, {1, 999}, {1, 999}); }

void InputFSU3106(ARD_TWIN_PARAMS) {
  // Both units are checked, so a pair such as 0 and 0 ends in None() with zero amounts.
  if (unit1 == 0 && unit2 == 3)
    DrawGramsAndKilograms(true, ARD_AMOUNTS);
  else if (unit1 == 3 && unit2 == 0)
    DrawGramsAndKilograms(false, ARD_AMOUNTS);
  else
    ARD_AMOUNTS.None();
}

void InputFSU4104(ARD_TWIN_PARAMS) { DrawTwo(ARD_AMOUNTS, {1, 10000}, {1, 10000}); }
// The zeros stand in for kind and size, which InputFSU4104 ignores.
void InputFSU4108(ARD_TWIN_PARAMS) { InputFSU4104(0, unit1, unit2, 0, a1Major, a1Minor, a2Major, a2Minor, d1, d2); }
void InputFSU4111(ARD_TWIN_PARAMS) { InputFSU4104(0, unit1, unit2, 0, a1Major, a1Minor, a2Major, a2Minor, d1, d2); }

void InputFSU2201(ARD_TWIN_PARAMS) { RunDistanceTwin(kFSU2201, unit1, unit2, ARD_AMOUNTS); }
void InputFSU4101(ARD_TWIN_PARAMS) { RunDistanceTwin(kFSU4101, unit1, unit2, ARD_AMOUNTS); }
void InputFSU5101(int16_t, int16_t unit1, int16_t unit2, int16_t, int16_t, int32_t& a1Major, int32_t& a1Minor,
                  int32_t& a2Major, int32_t& a2Minor, int16_t& d1, int16_t& d2) {
  RunDistanceTwin(kFSU5101, unit1, unit2, ARD_AMOUNTS);
}

#undef ARD_TWIN_PARAMS
#undef ARD_FSU_PARAMS
#undef ARD_AMOUNTS

}  // namespace ard
