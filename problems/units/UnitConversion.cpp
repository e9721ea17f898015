/*
 * Draws unit-conversion exercises: an amount, the same amount in a second unit and, in the
 * generators, the units themselves. A generator stores kind, units and shape through SetUnits,
 * then hands the units and a bundle of references to a value helper. The helper draws the amount
 * in the larger unit and multiplies down, so both sides are whole numbers. A twin receives its
 * units by value, filters or adjusts them, and uses the same arithmetic. Unit indexes count from
 * the smallest, so the greater index is the larger unit.
 */
#include "problems/units/UnitConversion.h"

#include <cstdlib>

#include "problems/draw/Draw.h"

namespace ard {
namespace {

using draw::Draw;
using draw::Draw16;

// The value fields of a conversion.
struct Sides {
  // The members are references, so a Sides passed by value still writes into the caller's six
  // variables.
  int32_t& op1;
  int32_t& result;
  int16_t& d1;
  int32_t& op2;
  int32_t& op3;
  int16_t& d2;

  // Both sides whole: `larger` counts the larger unit, the other side is larger x factor.
  void Whole(int from, int to, int32_t larger, int64_t factor) {
    // The product is formed in 64 bits before ToI32 narrows it. With from 3, to 1, larger 5 and
    // factor 100, op1 becomes 5 and op2 500; with the units swapped, op1 is 500 and op2 5.
    const int32_t smaller = ToI32(static_cast<int64_t>(larger) * factor);
    op1 = from > to ? larger : smaller;
    op2 = from > to ? smaller : larger;
    result = op3 = 0;
    d1 = d2 = 0;
  }
  // The side in the larger unit written in two units (major in that unit, minor in the other),
  // the other side the whole quantity in the smaller unit.
  void Compound(int from, int to, int32_t major, int32_t minor, int64_t factor) {
    // 3 in the larger unit and 7 in the smaller with factor 10 make a total of 37. From 2 to 1
    // that gives op1 3, result 7 and op2 37; from 1 to 2 it gives op1 37, op2 3 and op3 7.
    const int32_t total = ToI32(static_cast<int64_t>(major) * factor + minor);
    if (from > to) {
      op1 = major;
      result = minor;
      op2 = total;
      op3 = 0;
    } else {
      op2 = major;
      op3 = minor;
      op1 = total;
      result = 0;
    }
    d1 = d2 = 0;
  }
};

// Binds by name, so a function using it must have parameters called op1, result, d1, op2, op3 and
// d2; the parameter macros below supply them.
#define ARD_SIDES \
  Sides { op1, result, d1, op2, op3, d2 }

void SetUnits(int16_t& kind, int16_t& from, int16_t& to, int16_t& shape, int16_t k, int from_, int to_, int16_t s) {
  kind = k;
  from = static_cast<int16_t>(from_);
  to = static_cast<int16_t>(to_);
  shape = s;
}

int Distance(int from, int to) { return std::abs(from - to); }

// The value in the larger of two length units d = 1, 2, 3 apart: [1, 100], [1, 10], [1, 9].
int32_t DrawLengthLarger(int d) {
  // The ranges shrink as the factor grows, so the smaller side stays at 1000 or below for d = 1
  // and 2, and at 9000 for d = 3. Callers check d first, since any other d would fall through to
  // the last range.
  if (d == 1) return Draw(1, 100);
  if (d == 2) return Draw(1, 10);
  return Draw(1, 9);
}

// The value in the larger of two mass units d = 1, 2, 3 apart and the smaller part of a
// two-unit side.
int32_t DrawMassLarger(int d) {
  // Each range times its factor 10^d ends at 100000.
  if (d == 1) return Draw(1, 10000);
  if (d == 2) return Draw(1, 1000);
  return Draw(1, 100);
}
int32_t DrawMassSmallerPart(int d) {
  // The upper bound is 10^d - 1, so the smaller part never amounts to a whole larger unit; the
  // lower bound of 1 keeps it from vanishing.
  if (d == 1) return Draw(1, 9);
  if (d == 2) return Draw(1, 99);
  return Draw(1, 999);
}

// Equal units among the area (and volume) units 1 to 3 are made different: m² (3) goes down to
// dm², the others one up. Equal units above m² stay equal, which the twins serve with nothing.
int16_t DifferentAreaUnit(int16_t from, int16_t to) {
  // Within units 1 to 3 the result differs from `from` by 1 or 2, the distances the area and
  // volume helpers serve: (1, 1) gives 2, (2, 2) gives 3 and (3, 3) gives 2.
  if (from != to) return to;
  if (from == 3) return 2;
  return from <= 2 ? static_cast<int16_t>(from + 1) : to;
}
// The same for the twins whose units go up to km (index 6).
int16_t DifferentUnitBelowSeven(int16_t from, int16_t to) {
  if (from != to) return to;
  if (from == 6) return 5;
  return from <= 5 ? static_cast<int16_t>(from + 1) : to;
}

// Area between units 1 or 2 apart, whole values.
void AreaWhole(int from, int to, Sides s) {
  // Both ranges end at 1000000 in the smaller unit. At any other distance, 0 included, nothing is
  // drawn and the fields keep their former contents.
  const int d = Distance(from, to);
  if (d == 1)
    s.Whole(from, to, Draw(1, 10000), 100);
  else if (d == 2)
    s.Whole(from, to, Draw(1, 100), 10000);
}

// Area between units 1 or 2 apart, the larger side in two units.
void AreaCompound(int from, int to, Sides s) {
  const int d = Distance(from, to);
  if (d == 1) {
    // The larger part is drawn in its own statement because C++ leaves the order of argument
    // evaluation open; two draws inside one call could consume the random sequence in either
    // order.
    const int32_t major = Draw(1, 10000);
    s.Compound(from, to, major, Draw(1, 99), 100);
  } else if (d == 2) {
    const int32_t major = Draw(1, 100);
    s.Compound(from, to, major, Draw(1, 9999), 10000);
  }
}

// Volume between units 1 or 2 apart.
void VolumeWhole(int from, int to, Sides s) {
  // The step is 1000 per unit, so the largest product is 100 x 1000000, which still fits in 32
  // bits.
  const int d = Distance(from, to);
  if (d == 1)
    s.Whole(from, to, Draw(1, 1000), 1000);
  else if (d == 2)
    s.Whole(from, to, Draw(1, 100), 1000000);
}

// Mass between units 1 to 3 apart.
void MassWhole(int from, int to, Sides s) {
  const int d = Distance(from, to);
  // The distance check comes before the draw, so an unserved pair of units uses up no random
  // number.
  if (d >= 1 && d <= 3) s.Whole(from, to, DrawMassLarger(d), IntPower(10, d));
}
void MassCompound(int from, int to, Sides s) {
  const int d = Distance(from, to);
  if (d < 1 || d > 3) return;
  const int32_t major = DrawMassLarger(d);
  s.Compound(from, to, major, DrawMassSmallerPart(d), IntPower(10, d));
}

// Length between units 1 to 3 apart.
void LengthWhole(int from, int to, Sides s) {
  const int d = Distance(from, to);
  if (d >= 1 && d <= 3) s.Whole(from, to, DrawLengthLarger(d), IntPower(10, d));
}

// The fixed-unit length conversions, shared with their twins.
void Values2101(Sides s) { s.Whole(2, 1, Draw(1, 10), 10); }
void Values2102(Sides s) { s.Whole(1, 2, Draw(1, 10), 10); }
void Values2103(Sides s) {
  // The smaller part may be 0 here, unlike in the mass and area helpers, so a side such as 4 dm 0
  // cm can occur.
  const int32_t dm = Draw(1, 9);
  s.Compound(2, 1, dm, Draw(0, 9), 10);
}
void Values2104(Sides s) {
  // One two-digit number is split instead of drawing two parts: 47 gives op1 47, op2 4 and op3 7.
  // Starting at 10 keeps the larger part at 1 or more.
  const int32_t v = Draw(10, 99);
  s.Compound(1, 2, v / 10, v % 10, 10);
}

// m with cm (e = 1) or dm (e = 2).
void MetreWith(int e, int from, int to, Sides s) {
  // The parameter e is the index of the unit that is not the metre; from and to only decide which
  // side each value goes to. Both cases reach at most 1000 in the smaller unit.
  s.Whole(from, to, e == 1 ? Draw(1, 10) : Draw(1, 100), e == 1 ? 100 : 10);
}
// mm with cm (e = 1), dm (2) or m (3, always 1 m = 1000 mm).
void MillimetreWith(int e, int from, int to, Sides s) {
  const int32_t larger = e == 1 ? Draw(1, 100) : e == 2 ? Draw(1, 10) : 1;
  s.Whole(from, to, larger, IntPower(10, e));
}

}  // namespace

// The units are references here, so a helper called after SetUnits can read the chosen pair
// straight from the outputs.
#define ARD_FCU_PARAMS                                                                                                 \
  int16_t &kind, int16_t &from, int16_t &to, int16_t &shape, int32_t &op1, int32_t &result, int16_t &d1, int32_t &op2, \
      int32_t &op3, int16_t &d2
#define ARD_FCU_ALT_PARAMS                                                                                         \
  int16_t &kind, int16_t &from, int16_t &to, int16_t &shape, int16_t &altUnitNames, int32_t &op1, int32_t &result, \
      int16_t &d1, int32_t &op2, int32_t &op3, int16_t &d2
// The units are copies, so a twin may change them without touching the caller's. Kind and shape
// have no name because the twins do not read them, and the fixed-unit twins do not read from or to
// either.
#define ARD_TWIN_PARAMS                                                                                        \
  int16_t, [[maybe_unused]] int16_t from, [[maybe_unused]] int16_t to, int16_t, int32_t &op1, int32_t &result, \
      int16_t &d1, int32_t &op2, int32_t &op3, int16_t &d2
#define ARD_TWIN_ALT_PARAMS                                                                            \
  int16_t, [[maybe_unused]] int16_t from, [[maybe_unused]] int16_t to, int16_t, int16_t, int32_t &op1, \
      int32_t &result, int16_t &d1, int32_t &op2, int32_t &op3, int16_t &d2

// ---- Generators

void RandomFCU2101(ARD_FCU_PARAMS) {
  SetUnits(kind, from, to, shape, 1, 2, 1, 1);
  Values2101(ARD_SIDES);
}

void RandomFCU2102(ARD_FCU_PARAMS) {
  SetUnits(kind, from, to, shape, 1, 1, 2, 1);
  Values2102(ARD_SIDES);
}

void RandomFCU2103(ARD_FCU_PARAMS) {
  SetUnits(kind, from, to, shape, 1, 2, 1, 3);
  Values2103(ARD_SIDES);
}

void RandomFCU2104(ARD_FCU_PARAMS) {
  SetUnits(kind, from, to, shape, 1, 1, 2, 3);
  Values2104(ARD_SIDES);
}

void RandomFCU2201(ARD_FCU_PARAMS) {
  // One draw in three goes from m to cm or dm, one goes the other way, and the last covers m to mm
  // or km to m.
  const int32_t d = Draw(1, 3);
  if (d == 1) {
    const int e = Draw(1, 2);
    SetUnits(kind, from, to, shape, 1, 3, e, 1);
    MetreWith(e, 3, e, ARD_SIDES);
  } else if (d == 2) {
    const int e = Draw(1, 2);
    SetUnits(kind, from, to, shape, 1, e, 3, 1);
    MetreWith(e, e, 3, ARD_SIDES);
  } else {
    if (Draw(1, 2) == 1)
      SetUnits(kind, from, to, shape, 1, 3, 0, 1);
    else
      SetUnits(kind, from, to, shape, 1, 6, 3, 1);
    // Must follow SetUnits, because Whole compares the stored units. Both pairs go from larger to
    // smaller, so op1 is 1 and op2 is 1000.
    ARD_SIDES.Whole(from, to, 1, 1000);
  }
}

void RandomFCU2202(ARD_FCU_PARAMS) {
  const int32_t d = Draw(1, 2);
  const int e = Draw(1, 3);
  if (d == 1)
    SetUnits(kind, from, to, shape, 1, 0, e, 1);
  else
    SetUnits(kind, from, to, shape, 1, e, 0, 1);
  // e is the unit other than mm in both directions, so it selects range and factor while from and
  // to select the side.
  MillimetreWith(e, from, to, ARD_SIDES);
}

void RandomFCU2203(ARD_FCU_PARAMS) {
  if (Draw(1, 2) == 1)
    SetUnits(kind, from, to, shape, 1, 3, 6, 1);
  else
    SetUnits(kind, from, to, shape, 1, 6, 3, 1);
  // From m to km this gives op1 1000 and op2 1; from km to m it gives op1 1 and op2 1000.
  ARD_SIDES.Whole(from, to, 1, 1000);
}

void RandomFCU3101(ARD_FCU_PARAMS) {
  if (Draw(1, 2) == 1) {
    // Both branches keep the units 1 to 3 apart, the distances LengthWhole accepts, so values are
    // always written.
    SetUnits(kind, from, to, shape, 1, 4, Draw(1, 3), 1);  // dam -> cm, dm, m
  } else {
    SetUnits(kind, from, to, shape, 1, Draw(5, 6), 4, 1);  // hm, km -> dam
  }
  LengthWhole(from, to, ARD_SIDES);
}

void RandomFCU4101(ARD_FCU_PARAMS) {
  const int16_t s = Draw16(1, 3);
  // The second unit is drawn freely and then moved off the first if they coincide, so units are
  // never equal and AreaWhole always finds a distance of 1 or 2.
  const int16_t t = DifferentAreaUnit(s, Draw16(1, 3));
  SetUnits(kind, from, to, shape, 2, s, t, 1);
  AreaWhole(s, t, ARD_SIDES);
}

void RandomFCU4102(ARD_FCU_PARAMS) {
  const int16_t s = Draw16(1, 3);
  const int16_t t = DifferentAreaUnit(s, Draw16(1, 3));
  SetUnits(kind, from, to, shape, 2, s, t, 3);
  AreaCompound(s, t, ARD_SIDES);
}

void RandomFCU4104(ARD_FCU_PARAMS) {
  // The target starts above the source, so op2 is in the larger unit and the distance is 1 to 3. A
  // source of 5 leaves 6 as the only target.
  const int32_t s = Draw(3, 5);
  const int32_t t = Draw(s + 1, 6);
  SetUnits(kind, from, to, shape, 4, s, t, 1);
  MassWhole(s, t, ARD_SIDES);
}

void RandomFCU4105(ARD_FCU_PARAMS) {
  // The target is drawn first and the source above it, which makes op1 the value in the larger
  // unit.
  const int32_t t = Draw(3, 5);
  const int32_t s = Draw(t + 1, 6);
  SetUnits(kind, from, to, shape, 4, s, t, 1);
  MassWhole(s, t, ARD_SIDES);
}

void RandomFCU4106(ARD_FCU_PARAMS) {
  const int32_t s = Draw(3, 5);
  const int32_t t = Draw(s + 1, 6);
  SetUnits(kind, from, to, shape, 4, s, t, 3);
  // The source is the smaller unit, so op1 holds the total and op2 with op3 the two-unit target.
  MassCompound(s, t, ARD_SIDES);
}

void RandomFCU4107(ARD_FCU_PARAMS) {
  const int32_t t = Draw(3, 5);
  const int32_t s = Draw(t + 1, 6);
  SetUnits(kind, from, to, shape, 4, s, t, 3);
  MassCompound(s, t, ARD_SIDES);
}

namespace {
// m², dam², km² for the hectare conversions: [3, 6] with ha itself (5) read as km², so km² comes
// twice as often.
int DrawNonHectareUnit() {
  const int32_t e = Draw(3, 6);
  return e == 5 ? 6 : e;
}
}  // namespace

void RandomFCU5109(ARD_FCU_ALT_PARAMS) {
  // UnitName gives "ha" for kind 2, index 5 only when its alternative argument is nonzero.
  altUnitNames = 1;
  const int e = DrawNonHectareUnit();
  SetUnits(kind, from, to, shape, 2, 5, e, 1);
  // The step is 100 per unit. To m² (3) the factor is 10000, so 7 ha become 70000; to km² (6) the
  // hectares are the smaller side, so 7 km² make op1 700 and op2 7.
  ARD_SIDES.Whole(5, e, Draw(1, 1000), IntPower(100, Distance(5, e)));
}

void RandomFCU5110(ARD_FCU_ALT_PARAMS) {
  altUnitNames = 1;
  const int e = DrawNonHectareUnit();
  SetUnits(kind, from, to, shape, 2, e, 5, 1);
  ARD_SIDES.Whole(e, 5, Draw(1, 1000), IntPower(100, Distance(5, e)));
}

void RandomFCU5201(ARD_FCU_PARAMS) {
  const int32_t s = Draw(2, 3);
  SetUnits(kind, from, to, shape, 3, s, 1, 1);
  VolumeWhole(s, 1, ARD_SIDES);
}

namespace {
// dm³ from cm³ or from m³, the direction drawn.
void Values5202(int16_t& from, int16_t& to, Sides s) {
  // The units are written before Whole runs, because it compares them to place the larger value.
  from = Draw(1, 2) == 1 ? 1 : 3;
  to = 2;
  s.Whole(from, to, Draw(1, 1000), 1000);
}
}  // namespace

void RandomFCU5202(ARD_FCU_PARAMS) {
  // The source 0 holds only until Values5202 draws 1 or 3, so this call has to come first.
  SetUnits(kind, from, to, shape, 3, 0, 2, 1);
  Values5202(from, to, ARD_SIDES);
}

void RandomFCU5203(ARD_FCU_PARAMS) {
  const int32_t d = Draw(1, 2);
  SetUnits(kind, from, to, shape, 3, d == 2 ? 2 : 1, 3, 1);
  VolumeWhole(from, 3, ARD_SIDES);
}

void RandomFCU5204(ARD_FCU_PARAMS) {
  const int16_t s = Draw16(1, 3);
  const int16_t t = DifferentAreaUnit(s, Draw16(1, 3));
  SetUnits(kind, from, to, shape, 3, s, t, 1);
  VolumeWhole(s, t, ARD_SIDES);
}

// ---- Twins

void InputFCU2101(ARD_TWIN_PARAMS) { Values2101(ARD_SIDES); }
void InputFCU2102(ARD_TWIN_PARAMS) { Values2102(ARD_SIDES); }
void InputFCU2103(ARD_TWIN_PARAMS) { Values2103(ARD_SIDES); }
void InputFCU2104(ARD_TWIN_PARAMS) { Values2104(ARD_SIDES); }

void InputFCU3101(ARD_TWIN_PARAMS) {
  // Admits the same pairs as RandomFCU3101. The distance test in LengthWhole alone would also let
  // in pairs without dam, such as m to dm.
  if ((from == 4 && to >= 1 && to <= 3) || (to == 4 && (from == 5 || from == 6))) LengthWhole(from, to, ARD_SIDES);
}

void InputFCU3102(ARD_TWIN_PARAMS) {
  if (from == 5 && to == 5) from = 4;  // read as dam -> hm
  if ((from == 5 && to >= 2 && to <= 4) || (to == 5 && from >= 2 && from <= 4)) LengthWhole(from, to, ARD_SIDES);
}

// Equal units are moved one apart up to index 6. Pairs more than 3 apart, such as mm to km, get no
// values.
void InputFCU3103(ARD_TWIN_PARAMS) { LengthWhole(from, DifferentUnitBelowSeven(from, to), ARD_SIDES); }

void InputFCU4101(ARD_TWIN_PARAMS) { AreaWhole(from, DifferentAreaUnit(from, to), ARD_SIDES); }
void InputFCU4102(ARD_TWIN_PARAMS) { AreaCompound(from, DifferentAreaUnit(from, to), ARD_SIDES); }

void InputFCU4104(ARD_TWIN_PARAMS) {
  // Only checks the direction; MassWhole then turns away distances above 3.
  if (to > from) MassWhole(from, to, ARD_SIDES);
}
void InputFCU4105(ARD_TWIN_PARAMS) {
  if (from > to) MassWhole(from, to, ARD_SIDES);
}
void InputFCU4106(ARD_TWIN_PARAMS) {
  if (to > from) MassCompound(from, to, ARD_SIDES);
}
void InputFCU4107(ARD_TWIN_PARAMS) {
  if (from > to) MassCompound(from, to, ARD_SIDES);
}

// Equal units up to 3 are moved apart, but 4 to 4 stays at distance 0 and gets no values. The next
// twin also separates 4, 5 and 6.
void InputFCU4111(ARD_TWIN_PARAMS) { MassWhole(from, DifferentAreaUnit(from, to), ARD_SIDES); }
void InputFCU4114(ARD_TWIN_PARAMS) { MassWhole(from, DifferentUnitBelowSeven(from, to), ARD_SIDES); }

void InputFCU5114(ARD_TWIN_PARAMS) {
  const int16_t t = DifferentUnitBelowSeven(from, to);
  // The range narrows as the factor grows, and the largest product is 1000000 x 100, within 32
  // bits. Distance 0 or above 3 writes nothing.
  switch (Distance(from, t)) {
    case 1:
      ARD_SIDES.Whole(from, t, Draw(1, 1000000), 100);
      break;
    case 2:
      ARD_SIDES.Whole(from, t, Draw(1, 1000), 10000);
      break;
    case 3:
      ARD_SIDES.Whole(from, t, Draw(1, 10), 1000000);
      break;
    default:
      break;
  }
}

void InputFCU5109(ARD_TWIN_ALT_PARAMS) {
  // A target of ha itself is read as km², the same substitution DrawNonHectareUnit makes.
  const int t = to == 5 ? 6 : to;
  if (t == 3 || t == 4 || t == 6) ARD_SIDES.Whole(5, t, Draw(1, 1000), IntPower(100, Distance(5, t)));
}

void InputFCU5110(ARD_TWIN_ALT_PARAMS) {
  const int s = from == 5 ? 6 : from;
  if (s == 3 || s == 4 || s == 6) ARD_SIDES.Whole(s, 5, Draw(1, 1000), IntPower(100, Distance(5, s)));
}

void InputFCU5201(ARD_TWIN_PARAMS) {
  // Without this check a source of 0 would be 1 away from cm³ and pass the distance test in
  // VolumeWhole.
  if (from == 2 || from == 3) VolumeWhole(from, 1, ARD_SIDES);
}

void InputFCU5202(ARD_TWIN_PARAMS) {
  int16_t s = 0, t = 0;
  Values5202(s, t, ARD_SIDES);
}

void InputFCU5203(ARD_TWIN_PARAMS) {
  // The check keeps out sources above 3, since 4 or 5 would pass the distance test in VolumeWhole.
  if (from == 1 || from == 2) VolumeWhole(from, 3, ARD_SIDES);
}

void InputFCU5204(ARD_TWIN_PARAMS) { VolumeWhole(from, DifferentAreaUnit(from, to), ARD_SIDES); }

void InputMetreConversion(ARD_TWIN_PARAMS) {
  // The index of the unit other than m doubles as the selector e of MetreWith, so it is `to` in
  // this branch and `from` in the next.
  if (from == 3 && (to == 1 || to == 2))
    MetreWith(to, from, to, ARD_SIDES);
  else if (to == 3 && (from == 1 || from == 2))
    MetreWith(from, from, to, ARD_SIDES);
  else if ((from == 3 && to == 0) || (from == 6 && to == 3))
    ARD_SIDES.Whole(from, to, 1, 1000);
}

void InputMillimetreConversion(ARD_TWIN_PARAMS) {
  // Serves mm against cm, dm or m in either direction, the pairs RandomFCU2202 draws; mm to mm
  // matches neither branch.
  if (from == 0 && to >= 1 && to <= 3)
    MillimetreWith(to, from, to, ARD_SIDES);
  else if (to == 0 && from >= 1 && from <= 3)
    MillimetreWith(from, from, to, ARD_SIDES);
}

void InputKilometreConversion(ARD_TWIN_PARAMS) {
  if ((from == 3 && to == 6) || (from == 6 && to == 3)) ARD_SIDES.Whole(from, to, 1, 1000);
}

#undef ARD_TWIN_ALT_PARAMS
#undef ARD_TWIN_PARAMS
#undef ARD_FCU_ALT_PARAMS
#undef ARD_FCU_PARAMS
#undef ARD_SIDES

}  // namespace ard
