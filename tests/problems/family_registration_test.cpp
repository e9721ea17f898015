// The generators are reachable by name with the argument lists the sub-code table passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator_test_support.h"
#include "problems/GeneratorRegistry.h"
#include "problems/Generators.h"

namespace ard {
namespace {

GenArg Field(const char* name) {
  GenArg a;
  a.field = FindField(name);
  EXPECT_NE(a.field, nullptr) << name;
  return a;
}
GenArg Number(double v) {
  GenArg a;
  a.number = v;
  return a;
}

TEST(FamilyRegistration, EveryFamilyIsRegistered) {
  EnsureGeneratorsRegistered();
  for (const char* name :
       {"SetTable2202",  "SplitBigSum",       "Random1102",       "Random1243",     "Random2106d1",
        "Random22120",   "Random3219",        "RandomColumnDigits", "Random3221d",  "RandomSizedProduct",
        "RandomN4129",   "RandomN5109a",      "RandomP21110",     "RandomImproperFraction", "Random4156",
        "Random42081",   "Random5112c0",      "RandomDecimalDivision2", "RandomT3203a", "RandomClockDiv1",
        "RandomChangeTimeUnit2", "RandomT3201", "RandomTQTimeMonth3", "RandomOperation2_15",
        "RandomDivide2593_5", "RandomDivide2593_6", "RandomMultipleNotOfSecond", "RandomTQType1_General7",
        "RandomFind2number9", "RandomTQphysics5", "RandomTQMapScale2", "RandomGeomCube2"}) {
    EXPECT_NE(FindGenerator(name), nullptr) << name;
  }
}

TEST(FamilyRegistration, TableArgumentListsBindAndFillTheRecord) {
  EnsureGeneratorsRegistered();
  ProblemRecord rec;
  SeedRandom(11);

  // "1103": Random1103(Operand1, Operand2, Result, 0)
  const GeneratorInfo* g = FindGenerator("Random1103");
  std::vector<GenArg> args = {Field("Operand1"), Field("Operand2"), Field("Result"), Number(0)};
  ASSERT_EQ(g->check(args), "");
  g->call(rec, args);
  EXPECT_EQ(rec.Operand1 + rec.Operand2, rec.Result);
  EXPECT_GE(rec.Result, 1);

  // "T2102": RandomT2102(CalendarKind, MonthNumber, YearNumber, ProblemOption, WeekdayText, DayNumber)
  g = FindGenerator("RandomT2102");
  args = {Field("CalendarKind"), Field("MonthNumber"), Field("YearNumber"), Field("ProblemOption"),
          Field("WeekdayText"), Field("DayNumber")};
  ASSERT_EQ(g->check(args), "");
  g->call(rec, args);
  EXPECT_FALSE(rec.WeekdayText.empty());
  EXPECT_GE(rec.DayNumber, 1);

  // "T3203a": RandomT3203a(value of ProblemSize, Amount1Major, Amount1Minor, ResultMajor, ...)
  rec.ProblemSize = 2;
  g = FindGenerator("RandomT3203a");
  args = {Field("ProblemSize"), Field("Amount1Major"), Field("Amount1Minor"), Field("ResultMajor"),
          Field("ResultMinor"), Field("Amount2Major"), Field("Amount2Minor")};
  ASSERT_EQ(g->check(args), "");
  g->call(rec, args);
  EXPECT_EQ(60 * rec.Amount2Major + rec.Amount2Minor, 60 * rec.Amount1Major + rec.Amount1Minor + rec.ResultMinor);

  // "P2164": RandomP2155(R(1, 9), Operand1, Operand2): the level by value.
  g = FindGenerator("RandomP2155");
  args = {Number(4), Field("Operand1"), Field("Operand2")};
  ASSERT_EQ(g->check(args), "");
  g->call(rec, args);
  EXPECT_EQ(rec.Operand1, 4);
  EXPECT_GE(rec.Operand2, 6);

  // A list field by reference.
  g = FindGenerator("RandomDivide2593_3");
  args = {Number(10), Number(999), Field("Operand1"), Field("Operand2"), Field("Result"), Field("ProblemOption"),
          Field("ChoiceList")};
  ASSERT_EQ(g->check(args), "");
  g->call(rec, args);
  ASSERT_EQ(rec.ChoiceList.size(), 6u);
  EXPECT_EQ(rec.ChoiceList[static_cast<size_t>(rec.ProblemOption)], rec.Result);
}

}  // namespace
}  // namespace ard
