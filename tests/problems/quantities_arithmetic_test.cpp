// Quantity arithmetic: for every generator, over many seeds, the kind, units and operations it
// may choose, the amounts in their bounds and normalised, the result exactly the operation of the
// amounts, and the carry between the two units where the generator promises one (or none). Its
// twin makes the same value draws and keeps the teacher's kind, unit and operation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "problems/units/QuantityArithmetic.h"
#include "problems/units/Units.h"
#include "state/ProblemRecord.h"
#include "state/ProgramState.h"
#include "tests/problems/quantity_test_support.h"

namespace ard {
namespace {

using quantitytest::ForSeeds;
using quantitytest::SeedOf;
using quantitytest::SetText;
using quantitytest::SkipDraws;

constexpr int32_t kUnwritten = -7;

// The FTU set as separate fields, with results that show whether they were written.
struct Ftu {
  int16_t kind = -1, unit = -1, op = -1, compound = -1, max = 0, alt = 0;
  int32_t a1Major = 0, a2Major = 0, a1Minor = 0, a2Minor = 0;
  int16_t option = 0;
  int32_t rMajor = kUnwritten, rMinor = kUnwritten;

  bool SameValues(const Ftu& o) const {
    return a1Major == o.a1Major && a2Major == o.a2Major && a1Minor == o.a1Minor && a2Minor == o.a2Minor &&
           option == o.option && rMajor == o.rMajor && rMinor == o.rMinor;
  }
};

std::string Text(const Ftu& f) {
  return "kind " + std::to_string(f.kind) + " unit " + std::to_string(f.unit) + " op " + std::to_string(f.op) + ": " +
         std::to_string(f.a1Major) + "/" + std::to_string(f.a1Minor) + " , " + std::to_string(f.a2Major) + "/" +
         std::to_string(f.a2Minor) + " n " + std::to_string(f.option) + " = " + std::to_string(f.rMajor) + "/" +
         std::to_string(f.rMinor);
}

using Runner = std::function<void(Ftu&)>;
using TwinRunner = std::function<void(int16_t kind, int16_t unit, int16_t op, Ftu&)>;

Runner Gen(FtuGenerator* g) {
  return [g](Ftu& f) {
    g(f.kind, f.unit, f.op, f.compound, f.max, f.a1Major, f.a2Major, f.a1Minor, f.a2Minor, f.option, f.rMajor,
      f.rMinor);
  };
}
Runner Gen(FtuAltGenerator* g) {
  return [g](Ftu& f) {
    g(f.kind, f.unit, f.alt, f.op, f.compound, f.max, f.a1Major, f.a2Major, f.a1Minor, f.a2Minor, f.option, f.rMajor,
      f.rMinor);
  };
}
TwinRunner Twin(FtuTwinFn* t) {
  return [t](int16_t kind, int16_t unit, int16_t op, Ftu& f) {
    t(kind, unit, op, 1, 0, f.a1Major, f.a2Major, f.a1Minor, f.a2Minor, f.option, f.rMajor, f.rMinor);
  };
}
TwinRunner Twin(FtuAltTwinFn* t) {
  return [t](int16_t kind, int16_t unit, int16_t op, Ftu& f) {
    t(kind, unit, 0, op, 1, 0, f.a1Major, f.a2Major, f.a1Minor, f.a2Minor, f.option, f.rMajor, f.rMinor);
  };
}

// What happens between the two units of a two-unit problem.
enum class Carry { Any, Never, Always };
// Digit rules of the two-digit problems in one unit.
enum class Digits { Any, NoCarry, NoBorrow };

struct FtuRow {
  std::string name;
  Runner gen;
  TwinRunner twin;  // empty: no twin of its own (the dispatchers' twins are tested apart)
  int16_t kind, compound;
  std::set<int16_t> units, ops;
  int64_t limit;  // no amount and no result counts more larger units
  Carry carry = Carry::Any;
  Digits digits = Digits::Any;
  bool resultMinorKept = false;  // ResultMinor is left as it was
  bool haNames = false;          // sets the record's alternative names
  bool litres = false;           // sets its `AltUnitNames` argument
};

void PrintTo(const FtuRow& r, std::ostream* os) { *os << r.name; }

const std::vector<FtuRow>& Rows() {
  using C = Carry;
  const std::set<int16_t> addSub{0, 1}, mulDiv{2, 3};
#define G(code) "FTU" #code, Gen(&RandomFTU##code), Twin(&InputFTU##code)
  static const std::vector<FtuRow> rows = {
      // one unit, + and -
      {"FTU1201", Gen(&RandomFTU1201), {}, 1, 0, {1}, {0}, 99, C::Any, Digits::NoCarry},
      {"FTU1202", Gen(&RandomFTU1202), {}, 1, 0, {1}, {1}, 99, C::Any, Digits::NoBorrow},
      {"FTU2101", Gen(&RandomFTU2101), {}, 1, 0, {1, 2}, addSub, 99},
      {G(2102), 1, 0, {1, 2}, {0}, 99, C::Any, Digits::NoCarry},
      {G(2103), 1, 0, {1, 2}, {1}, 99, C::Any, Digits::NoBorrow},
      {"FTU2107", Gen(&RandomFTU2107), {}, 4, 0, {3}, addSub, 100},
      {G(2107Add), 4, 0, {3}, {0}, 100},
      {G(2107Sub), 4, 0, {3}, {1}, 100},
      {G(2108), 4, 0, {3}, {0}, 100, C::Any, Digits::Any, false, false, true},
      {G(2109), 4, 0, {3}, {1}, 100, C::Any, Digits::Any, false, false, true},
      {"FTU2110", Gen(&RandomFTU2110), {}, 4, 0, {3}, addSub, 100, C::Any, Digits::Any, false, false, true},
      {G(3101), 1, 0, {3, 4, 5, 6}, addSub, 1000},
      {G(3111), 1, 0, {0, 1, 2, 3, 4, 5, 6}, addSub, 1000},
      {G(3118), 4, 0, {0}, addSub, 1000},
      {G(3201), 2, 0, {1}, addSub, 10000},
      {G(4101), 2, 0, {1, 2, 3}, addSub, 1000000},
      {G(4111), 4, 0, {3, 4, 5, 6}, addSub, 100000},
      {G(4121), 4, 0, {0, 1, 2, 3}, addSub, 100000},
      {G(4131), 4, 0, {0, 1, 2, 3, 4, 5, 6}, addSub, 100000},
      {G(4201), 2, 0, {6}, addSub, 1000000},
      {G(5111), 2, 0, {5}, addSub, 1000000, C::Any, Digits::Any, false, true},
      {G(5101), 2, 0, {3, 4, 5, 6}, addSub, 1000000},
      {G(5115), 2, 0, {0, 1, 2, 3, 4, 5, 6}, addSub, 1000000},
      {G(5201), 3, 0, {0, 1, 2, 3}, addSub, 19998},
      // one unit, x and :
      {G(3103), 1, 0, {3, 4, 5, 6}, {2}, 100},
      {G(3104), 1, 0, {3, 4, 5, 6}, {3}, 100},
      {G(2204), 1, 0, {0, 1, 2, 3, 6}, {2}, 50},
      {G(2205), 1, 0, {0, 1, 2, 3, 6}, {3}, 50},
      {G(3113), 1, 0, {0, 1, 2, 3, 4, 5, 6}, {2}, 1000},
      {G(3114), 1, 0, {0, 1, 2, 3, 4, 5, 6}, {3}, 1000},
      {G(3119), 4, 0, {0}, mulDiv, 1000},
      {G(3202), 2, 0, {1}, mulDiv, 10000},
      {G(4103), 2, 0, {1, 2, 3}, {2}, 990000, C::Any, Digits::Any, true},
      {G(4104), 2, 0, {1, 2, 3}, {3}, 990000, C::Any, Digits::Any, true},
      {G(4113), 4, 0, {3, 4, 5, 6}, mulDiv, 100000},
      {G(4123), 4, 0, {0, 1, 2, 3}, mulDiv, 100000},
      {G(4133), 4, 0, {0, 1, 2, 3, 4, 5, 6}, mulDiv, 100000},
      {G(4202), 2, 0, {6}, mulDiv, 1000000},
      {G(5112), 2, 0, {5}, mulDiv, 1000000, C::Any, Digits::Any, false, true},
      {G(5103), 2, 0, {3, 4, 5, 6}, mulDiv, 100000},
      {G(5117), 2, 0, {0, 1, 2, 3, 4, 5, 6}, mulDiv, 100000},
      {G(5202), 3, 0, {0, 1, 2, 3}, mulDiv, 1000000},
      // two units, + and -
      {G(2202), 1, 1, {1, 2, 3}, addSub, 100, C::Never},
      {G(2203), 1, 1, {1, 2, 3}, addSub, 100, C::Always},
      {G(3102), 1, 1, {4, 5, 6}, addSub, 1000},
      {G(3112), 1, 1, {1, 2, 3, 4, 5, 6}, addSub, 1000},
      {G(4112), 4, 1, {4, 5, 6}, addSub, 100000},
      {G(4122), 4, 1, {1, 2, 3}, addSub, 100000},
      {G(4132), 4, 1, {1, 2, 3, 4, 5, 6}, addSub, 100000},
      {G(4102), 2, 1, {2, 3}, addSub, 20001, C::Always},
      {G(5102), 2, 1, {4, 5, 6}, addSub, 199999},
      {G(5116), 2, 1, {1, 2, 3, 4, 5, 6}, addSub, 199999},
      // two units, x and :
      {G(2206), 1, 1, {1, 2, 3}, mulDiv, 50, C::Never},
      {G(3105), 1, 1, {3, 4, 5, 6}, mulDiv, 90, C::Never},
      {G(3115), 1, 1, {1, 2, 3, 4, 5, 6}, mulDiv, 1000, C::Never},
      {G(4114), 4, 1, {4, 5, 6}, mulDiv, 100000, C::Never},
      {G(4124), 4, 1, {1, 2, 3}, mulDiv, 100000, C::Never},
      {G(4134), 4, 1, {1, 2, 3, 4, 5, 6}, mulDiv, 100000, C::Never},
      {G(4105), 2, 1, {2, 3}, mulDiv, 990000, C::Never},
      {G(5104), 2, 1, {4, 5, 6}, mulDiv, 100000, C::Never},
      {G(5118), 2, 1, {1, 2, 3, 4, 5, 6}, mulDiv, 100000, C::Never},
      {G(3116), 1, 1, {1, 2, 3, 4, 5, 6}, mulDiv, 999 + 8, C::Always},
      {G(4116Mul), 4, 1, {4, 5, 6}, {2}, 99999 + 8, C::Always},
      {G(4116Div), 4, 1, {4, 5, 6}, {3}, 99999, C::Always},
      {G(4125), 4, 1, {1, 2, 3}, {2}, 99999 + 8, C::Always},
      {G(4126), 4, 1, {1, 2, 3}, {3}, 99999, C::Always},
      {G(4135), 4, 1, {1, 2, 3, 4, 5, 6}, {2}, 99999 + 8, C::Always},
      {G(4136), 4, 1, {1, 2, 3, 4, 5, 6}, {3}, 99999, C::Always},
      {G(5105), 2, 1, {4, 5, 6}, mulDiv, 99999 + 98, C::Always},
      {G(5119), 2, 1, {1, 2, 3, 4, 5, 6}, mulDiv, 99999 + 98},
  };
#undef G
  return rows;
}

// The amount (major, minor) in the smaller unit, or in the one unit: CalcCompound's base is the
// step between the units at a unit index above 0, else 1.
int64_t InSmaller(int64_t major, int64_t minor, int64_t base) { return major * base + minor; }

// The properties every problem of the row has, for the kind, unit and operation it was made with.
void CheckValues(const FtuRow& row, const Ftu& f, int16_t kind, int16_t unit, int16_t op) {
  SCOPED_TRACE(Text(f));
  const int64_t step = UnitStep(kind);
  const int64_t base = unit > 0 ? step : 1;
  const int64_t n = f.option;
  ASSERT_GE(f.a1Major, 1);
  if (row.compound == 0) {
    ASSERT_EQ(f.a1Minor, 0);
    ASSERT_EQ(f.a2Minor, 0);
  } else {
    ASSERT_GE(f.a1Minor, 0);
    ASSERT_LT(f.a1Minor, step);
    ASSERT_GE(f.a2Minor, 0);
    ASSERT_LT(f.a2Minor, step);
  }
  if (op <= 1) {
    ASSERT_EQ(n, 1);
    ASSERT_GE(f.a2Major, 1);
  } else {
    ASSERT_EQ(f.a2Major, 0);
    ASSERT_EQ(f.a2Minor, 0);
    ASSERT_GE(n, 1);
  }
  ASSERT_LE(f.a1Major, row.limit);
  ASSERT_LE(f.a2Major, row.limit);
  ASSERT_LE(f.rMajor, row.limit);

  const int32_t rMinor = row.resultMinorKept ? 0 : f.rMinor;
  if (row.resultMinorKept) {
    ASSERT_EQ(f.rMinor, kUnwritten);
  }
  ASSERT_GE(rMinor, 0);
  ASSERT_LT(rMinor, base);
  const int64_t a = InSmaller(f.a1Major, f.a1Minor, base), b = InSmaller(f.a2Major, f.a2Minor, base);
  const int64_t r = InSmaller(f.rMajor, rMinor, base);
  switch (op) {
    case 0:
      ASSERT_EQ(r, a + b);
      break;
    case 1:
      ASSERT_EQ(r, a - b);
      ASSERT_GE(r, 0);
      break;
    case 2:
      ASSERT_EQ(r, a * n);
      break;
    case 3:
      ASSERT_EQ(a, r * n) << "the division is exact";
      break;
  }

  if (row.compound == 1 && row.carry != Carry::Any) {
    // Whether the smaller parts reach (or borrow from) a larger unit.
    bool carries = false;
    switch (op) {
      case 0:
        carries = f.a1Minor + f.a2Minor >= step;
        break;
      case 1:
        carries = f.a1Minor < f.a2Minor;
        break;
      case 2:
        carries = f.a1Minor * n >= step;
        break;
      case 3:
        carries = f.a1Major % n != 0;
        break;  // the larger part's remainder goes down
    }
    ASSERT_EQ(carries, row.carry == Carry::Always);
    if (op == 3 && row.carry == Carry::Never) {
      ASSERT_EQ(f.a1Minor % n, 0) << "each part divides";
    }
  }
  const int64_t t1 = f.a1Major / 10, u1 = f.a1Major % 10, t2 = f.a2Major / 10, u2 = f.a2Major % 10;
  if (row.digits == Digits::NoCarry) {
    ASSERT_TRUE(u1 + u2 <= 9 && t1 + t2 <= 9);
  } else if (row.digits == Digits::NoBorrow) {
    ASSERT_TRUE(u1 >= u2 && t1 >= t2);
  }
}

std::vector<FtuRow> RowsWithTwins() {
  std::vector<FtuRow> rows;
  for (const FtuRow& r : Rows())
    if (r.twin) rows.push_back(r);
  return rows;
}

class QuantityArithmetic : public ::testing::TestWithParam<FtuRow> {
 protected:
  void SetUp() override { ResetProgramState(); }
};
using QuantityArithmeticTwin = QuantityArithmetic;

TEST_P(QuantityArithmetic, GeneratorsKeepTheirKindUnitsBoundsAndExactResults) {
  const FtuRow& row = GetParam();
  std::set<int16_t> units, ops;
  ForSeeds([&](uint32_t) {
    Ftu f;
    row.gen(f);
    ASSERT_EQ(f.kind, row.kind);
    ASSERT_EQ(f.compound, row.compound);
    ASSERT_TRUE(row.units.count(f.unit)) << f.unit;
    ASSERT_TRUE(row.ops.count(f.op)) << f.op;
    ASSERT_EQ(f.alt, row.litres ? 1 : 0);
    ASSERT_EQ(f.max, 0) << "ProblemMax is not written";
    units.insert(f.unit);
    ops.insert(f.op);
    CheckValues(row, f, f.kind, f.unit, f.op);
  });
  EXPECT_EQ(units, row.units) << SetText(units);
  EXPECT_EQ(ops, row.ops) << SetText(ops);
  EXPECT_EQ(gProblem.AltUnitNames, row.haNames ? 1 : 0);
}

// The twin of a generator that draws its unit and operation makes the same value draws once
// those two are drawn: given what the generator chose, it writes exactly what the generator did.
TEST_P(QuantityArithmeticTwin, MakesTheGeneratorsValueDraws) {
  const FtuRow& row = GetParam();
  const int skip = (row.units.size() > 1) + (row.ops.size() > 1);
  for (int i = 0; i < quantitytest::kRuns; ++i) {
    SeedRandom(SeedOf(i));
    Ftu g;
    row.gen(g);
    SeedRandom(SeedOf(i));
    SkipDraws(skip);
    Ftu t;
    row.twin(g.kind, g.unit, g.op, t);
    ASSERT_TRUE(t.SameValues(g)) << "seed " << SeedOf(i) << "\n generator " << Text(g) << "\n twin      " << Text(t);
  }
}

// With any kind and unit the teacher picks, the result is worked out for the teacher's kind, unit
// and operation; an operation outside the generator's pair draws and writes nothing.
TEST_P(QuantityArithmeticTwin, WorksWithTheTeachersChoice) {
  const FtuRow& row = GetParam();
  const bool pair = row.ops.size() == 2;
  ForSeeds(
      [&](uint32_t seed) {
        const auto kind = static_cast<int16_t>(1 + seed % 4);
        // The two-unit problems need a smaller unit; one-unit ones take any unit.
        const auto unit = static_cast<int16_t>(row.compound + (seed / 4) % (7 - row.compound));
        for (int16_t op = 0; op <= 4; ++op) {
          Ftu t;
          t.option = 55;
          row.twin(kind, unit, op, t);
          if (pair && !row.ops.count(op)) {
            ASSERT_TRUE(t.SameValues(Ftu{.option = 55})) << "op " << op << ": " << Text(t);
            continue;
          }
          if (op > 3) continue;
          if (row.resultMinorKept) {
            ASSERT_EQ(t.rMinor, kUnwritten);
            continue;
          }
          if (row.name == "FTU3111") {
            ASSERT_EQ(t.rMajor, op == 0 ? t.a1Major + t.a2Major : t.a1Major - t.a2Major);
            ASSERT_EQ(t.rMinor, 0);
            continue;
          }
          int32_t major = kUnwritten, minor = kUnwritten;
          CalcCompound(kind, unit, op, t.a1Major, t.a1Minor, t.a2Major, t.a2Minor, t.option, major, minor);
          ASSERT_EQ(t.rMajor, major) << Text(t);
          ASSERT_EQ(t.rMinor, minor) << Text(t);
        }
      },
      300);
  EXPECT_EQ(gProblem.AltUnitNames, row.haNames ? 1 : 0);
}

std::string RowName(const ::testing::TestParamInfo<FtuRow>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Ftu, QuantityArithmetic, ::testing::ValuesIn(Rows()), RowName);
INSTANTIATE_TEST_SUITE_P(Ftu, QuantityArithmeticTwin, ::testing::ValuesIn(RowsWithTwins()), RowName);

// The dispatching twins hand the teacher's operation to the addition or the subtraction twin.
TEST(QuantityArithmeticTwins, DispatchersFollowTheTeachersOperation) {
  struct Case {
    const char* name;
    TwinRunner dispatcher, addition, subtraction;
  };
  const Case cases[] = {
      {"FTU2101", Twin(&InputFTU2101), Twin(&InputFTU2102), Twin(&InputFTU2103)},
      {"FTU2107", Twin(&InputFTU2107), Twin(&InputFTU2107Add), Twin(&InputFTU2107Sub)},
      {"FTU2110", Twin(&InputFTU2110), Twin(&InputFTU2108), Twin(&InputFTU2109)},
  };
  for (const Case& c : cases) {
    for (int16_t op = 0; op <= 3; ++op) {
      for (int i = 0; i < 200; ++i) {
        SeedRandom(SeedOf(i));
        Ftu d, e;
        c.dispatcher(1, 2, op, d);
        SeedRandom(SeedOf(i));
        (op == 0 ? c.addition : c.subtraction)(1, 2, op, e);
        ASSERT_TRUE(d.SameValues(e)) << c.name << " op " << op << ": " << Text(d) << " / " << Text(e);
      }
    }
  }
}

// The telling member, draw by draw: unit, operation, factor, then the two parts.
TEST(QuantityArithmeticTwins, CarryingDivisionFollowsItsDraws) {
  for (int i = 0; i < 300; ++i) {
    SeedRandom(SeedOf(i));
    const auto unit = static_cast<int16_t>(RandomNumber(1, 6));
    const auto op = static_cast<int16_t>(RandomNumber(2, 3));
    const auto n = static_cast<int32_t>(RandomNumber(2, 9));
    const auto low = (10 + n - 1) / n;
    int32_t major, minor, quotientMajor = 0, quotientMinor = 0;
    if (op == 2) {
      minor = static_cast<int32_t>(RandomNumber(low, 9));
      major = static_cast<int32_t>(RandomNumber(1, 999 / n));
    } else {
      const auto m = static_cast<int32_t>(RandomNumber(low, 9));
      const auto q = static_cast<int32_t>(RandomNumber(1, 999 / n));
      minor = m * n % 10;
      major = q * n + m * n / 10;
      quotientMajor = q;
      quotientMinor = m;
    }
    SeedRandom(SeedOf(i));
    Ftu f;
    RandomFTU3116(f.kind, f.unit, f.op, f.compound, f.max, f.a1Major, f.a2Major, f.a1Minor, f.a2Minor, f.option,
                  f.rMajor, f.rMinor);
    ASSERT_EQ(f.unit, unit);
    ASSERT_EQ(f.op, op);
    ASSERT_EQ(f.option, n);
    ASSERT_EQ(f.a1Major, major);
    ASSERT_EQ(f.a1Minor, minor);
    if (op == 3) {
      ASSERT_EQ(f.rMajor, quotientMajor);
      ASSERT_EQ(f.rMinor, quotientMinor);
    }
  }
}

// Every second amount of an addition stays at least its lower bound and the sum within the
// total, even when the first amount is drawn near the total.
TEST(QuantityArithmeticTwins, AdditionsNearTheirTotalStayInRange) {
  struct Case {
    FtuTwinFn* twin;
    int32_t total, secondLow;
  };
  const Case cases[] = {{&InputFTU3201, 10000, 10}, {&InputFTU4201, 1000000, 10}, {&InputFTU5111, 1000000, 10}};
  for (const Case& c : cases) {
    int32_t largestFirst = 0;
    ForSeeds(
        [&](uint32_t) {
          Ftu t;
          c.twin(2, 1, 0, 0, 0, t.a1Major, t.a2Major, t.a1Minor, t.a2Minor, t.option, t.rMajor, t.rMinor);
          ASSERT_GE(t.a2Major, c.secondLow) << Text(t);
          ASSERT_LE(int64_t{t.a1Major} + t.a2Major, c.total) << Text(t);
          largestFirst = std::max(largestFirst, t.a1Major);
        },
        20000);
    EXPECT_GT(largestFirst, c.total * 9 / 10);
  }
}

}  // namespace
}  // namespace ard
