#include "exercises/units/QuantityLine.h"

#include <cstdlib>

#include "problems/units/Units.h"
#include "shell/services/Helpers.h"
#include "state/ProblemRecord.h"

namespace ard::units {
namespace {

// Exact room for a 32-bit amount times up to 1000^6 and a power of ten.
__extension__ using Wide = __int128;

std::string Unit(int16_t kind, int index, int16_t alt) {
  std::string full;
  return UnitName(kind, static_cast<int16_t>(index), full, alt);
}

std::string Joined(int64_t number, const std::string& unit) { return std::to_string(number) + " " + unit; }

bool TakesExponent(int16_t kind) { return kind == 2 || kind == 3; }

// The value in the unit `to` (<= from) of `number` given in unit `from`, as an exact whole
// number of 10^-places of that unit.
Wide InUnit(Wide number, int from, int to, int16_t step) {
  for (int i = to; i < from; ++i) number *= step;
  return number;
}

Wide Power10(int places) {
  Wide p = 1;
  for (int i = 0; i < places; ++i) p *= 10;
  return p;
}

}  // namespace

std::string ExponentOf(int16_t kind) {
  if (kind == 2) return "2";
  if (kind == 3) return "3";
  return "";
}

QuantityLine BuildQuantityLine(const QuantityProblem& p) {
  QuantityLine line;
  const std::string u1 = Unit(p.kind, p.level, p.alt), u2 = Unit(p.kind, p.level - 1, p.alt);
  static const char* const kOps[] = {"+", "−", "x", ":"};
  line.op = p.op >= 0 && p.op <= 3 ? kOps[p.op] : "";
  line.major = std::to_string(std::llabs(p.resultMajor));
  line.minor = std::to_string(std::llabs(p.resultMinor));
  line.twoUnits = p.compound == 1;
  const bool addSub = p.op == 0 || p.op == 1;
  auto& l = line.labels;
  if (!line.twoUnits) {
    l[3] = Joined(p.major1, u1);
    l[4] = addSub ? Joined(p.major2, u1) : std::to_string(p.factor);
    l[5] = u1;
  } else if (addSub) {
    l[1] = Joined(p.major1, u1);
    l[2] = Joined(p.minor1, u2);
    l[3] = Joined(p.major2, u1);
    l[4] = Joined(p.minor2, u2);
    l[5] = u1;
    l[6] = u2;
  } else {
    l[2] = Joined(p.major1, u1);
    l[3] = Joined(p.minor1, u2);
    l[4] = std::to_string(p.factor);
    l[5] = u1;
    l[6] = u2;
  }
  // A smaller part of the answer is asked whenever there is one: a division in one unit with a
  // remainder (3 m : 4 = 0 m 75 cm) has no other way to be answered.
  line.minorBox = p.resultMinor != 0;
  l[6] = line.minorBox ? u2 : "";
  // Hectares and decametres are written without exponents.
  const bool exponents = TakesExponent(p.kind) && !(p.alt == 1 && p.level == 5);
  if (exponents) {
    for (int i = 1; i <= 6; ++i) line.exponent[static_cast<size_t>(i)] = !l[static_cast<size_t>(i)].empty();
    // The factor or divisor is a bare number.
    if (!addSub) line.exponent[4] = false;
  }
  return line;
}

QuantityProblem QuantityFromRecord() {
  QuantityProblem p;
  p.kind = gProblem.ProblemVariant;
  p.level = gProblem.UnitLevel;
  p.compound = gProblem.CompoundUnits;
  p.op = gProblem.Operation;
  p.alt = gProblem.AltUnitNames;
  p.major1 = gProblem.Amount1Major;
  p.minor1 = gProblem.Amount1Minor;
  p.major2 = gProblem.Amount2Major;
  p.minor2 = gProblem.Amount2Minor;
  p.factor = gProblem.ProblemOption;
  p.resultMajor = gProblem.ResultMajor;
  p.resultMinor = gProblem.ResultMinor;
  return p;
}

std::string DecimalText(int64_t digits, int places) { return ShortestDecimalText(digits, places, ','); }

int ExpectedSign(const ComparedQuantities& q) {
  const int16_t step = UnitStep(q.kind);
  Wide a = 0, b = 0;
  if (q.size == 3) {
    const int larger = q.unit1 > q.unit2 ? q.unit1 : q.unit2, smaller = q.unit1 > q.unit2 ? q.unit2 : q.unit1;
    a = InUnit(q.major1, larger, smaller, step) + q.minor1;
    b = InUnit(q.major2, larger, smaller, step) + q.minor2;
  } else {
    const int smaller = q.unit1 < q.unit2 ? q.unit1 : q.unit2;
    const int d1 = q.size == 2 ? q.decimals1 : 0, d2 = q.size == 2 ? q.decimals2 : 0;
    const int places = d1 > d2 ? d1 : d2;
    a = InUnit(q.major1, q.unit1, smaller, step) * Power10(places - d1);
    b = InUnit(q.major2, q.unit2, smaller, step) * Power10(places - d2);
  }
  return a < b ? 0 : (a == b ? 1 : 2);
}

const char* SignText(int code) {
  switch (code) {
    case 0: return "<";
    case 1: return "=";
    case 2: return ">";
    default: return "";
  }
}

ComparisonLine BuildComparisonLine(const ComparedQuantities& q) {
  ComparisonLine line;
  auto& l = line.labels;
  const bool exponents = TakesExponent(q.kind);
  // "ha" (area unit 5 under the alternative names) takes no exponent.
  auto exponentFor = [&](int unit) { return exponents && !(q.alt == 1 && q.kind == 2 && unit == 5); };
  if (q.size == 1 || q.size == 2) {
    const std::string u1 = Unit(q.kind, q.unit1, q.alt), u2 = Unit(q.kind, q.unit2, q.alt);
    const int d1 = q.size == 2 ? q.decimals1 : 0, d2 = q.size == 2 ? q.decimals2 : 0;
    l[2] = DecimalText(q.major1, d1) + " " + u1;
    l[3] = DecimalText(q.major2, d2) + " " + u2;
    line.exponent[2] = exponentFor(q.unit1);
    line.exponent[3] = exponentFor(q.unit2);
  } else if (q.size == 3) {
    const int larger = q.unit1 > q.unit2 ? q.unit1 : q.unit2, smaller = q.unit1 > q.unit2 ? q.unit2 : q.unit1;
    const std::string L = Unit(q.kind, larger, q.alt), S = Unit(q.kind, smaller, q.alt);
    const std::string first = Joined(q.major1, L), firstMinor = Joined(q.minor1, S);
    const std::string second = Joined(q.major2, L), secondMinor = Joined(q.minor2, S);
    if (q.minor1 != 0 && q.minor2 != 0) {
      l = {"", first, firstMinor, second, secondMinor};
      line.exponent = {false, exponentFor(larger), exponentFor(smaller), exponentFor(larger), exponentFor(smaller)};
    } else if (q.minor1 != 0) {
      l = {"", first, firstMinor, second, ""};
      line.exponent = {false, exponentFor(larger), exponentFor(smaller), exponentFor(larger), false};
    } else {
      // Only the second part, or neither: a quantity without a smaller part is its larger part
      // alone, so both sides still show something to compare.
      l = {"", "", first, second, q.minor2 != 0 ? secondMinor : ""};
      line.exponent = {false, false, exponentFor(larger), exponentFor(larger), q.minor2 != 0 && exponentFor(smaller)};
    }
  }
  return line;
}

ComparedQuantities ComparedFromRecord() {
  ComparedQuantities q;
  q.size = gProblem.ProblemSize;
  q.kind = gProblem.ProblemType;
  q.unit1 = gProblem.UnitLevel;
  q.unit2 = gProblem.QuestionKind;
  q.alt = gProblem.AltUnitNames;
  q.major1 = gProblem.Amount1Major;
  q.minor1 = gProblem.Amount1Minor;
  q.major2 = gProblem.Amount2Major;
  q.minor2 = gProblem.Amount2Minor;
  q.decimals1 = gProblem.Operand1Decimals;
  q.decimals2 = gProblem.Operand2Decimals;
  return q;
}

}  // namespace ard::units
