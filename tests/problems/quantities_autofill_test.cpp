// The teacher-limited twins through the teacher's auto-fill: each sub-code reaches its twin, and
// whatever the teacher chose (the kind, units, operation and shape) stays as it was while the
// twin fills in the values.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "problems/NewProblem.h"
#include "problems/ProblemTable.h"
#include "problems/draw/Random.h"
#include "state/ProblemRecord.h"
#include "state/ProgramState.h"
#include "tests/problems/ProblemTestSupport.h"

namespace ard {
namespace {

// Pushes a list of sub-codes through AutoFillInput on the shared gProblem and compares the record
// before and after. Codes() supplies the test parameters, and Choice is a neutral snapshot that
// Read and Write map to different record fields depending on the Set. FillAndCheck does one round:
// it dirties the record, writes a choice, runs the auto-fill, reads the choice back and compares.
// The two looping tests differ in where the choice comes from, a problem just generated or random
// numbers.
enum class Set { Ftu, Fsu, Fcu };

struct Code {
  std::string code;
  Set set;
  std::string twin;  // empty: Input + the sub-code
};

void PrintTo(const Code& c, std::ostream* os) { *os << c.code; }

std::vector<Code> Codes() {
  std::vector<Code> codes;
  auto add = [&](Set set, std::initializer_list<const char*> list) {
    for (const char* c : list) codes.push_back({c, set, ""});
  };
  add(Set::Fsu, {"1243", "FSU2101", "FSU2102", "FSU2103", "FSU2106", "FSU2107", "FSU2201", "FSU3105", "FSU3106",
                 "FSU4101", "FSU4104", "FSU4108", "FSU4111", "FSU5101"});
  add(Set::Ftu,
      {"FTU2101", "FTU2102", "FTU2103", "FTU2107", "FTU2108", "FTU2109", "FTU2110", "FTU2202", "FTU2203", "FTU2204",
       "FTU2205", "FTU2206", "FTU3101", "FTU3102", "FTU3103", "FTU3104", "FTU3105", "FTU3111", "FTU3112", "FTU3113",
       "FTU3114", "FTU3115", "FTU3116", "FTU3118", "FTU3119", "FTU3201", "FTU3202", "FTU4101", "FTU4102", "FTU4103",
       "FTU4104", "FTU4105", "FTU4111", "FTU4112", "FTU4113", "FTU4114", "FTU4121", "FTU4122", "FTU4123", "FTU4124",
       "FTU4125", "FTU4126", "FTU4131", "FTU4132", "FTU4133", "FTU4134", "FTU4135", "FTU4136", "FTU4201", "FTU4202",
       "FTU5101", "FTU5102", "FTU5103", "FTU5104", "FTU5105", "FTU5111", "FTU5112", "FTU5115", "FTU5116", "FTU5117",
       "FTU5118", "FTU5119", "FTU5201", "FTU5202"});
  codes.push_back({"FTU4116", Set::Ftu, "InputFTU4116"});  // or InputFTU4116_2, by the operation drawn
  add(Set::Fcu, {"FCU2101", "FCU2102", "FCU2103", "FCU2104", "FCU3101", "FCU3102", "FCU3103", "FCU4101",
                 "FCU4102", "FCU4104", "FCU4105", "FCU4106", "FCU4107", "FCU4111", "FCU4114", "FCU5109",
                 "FCU5110", "FCU5114", "FCU5201", "FCU5202", "FCU5203", "FCU5204"});
  // These three codes share the twins of other codes, so the name is given here; the default in
  // ReachesTheTwin would expect "InputFCU2201" and fail.
  codes.push_back({"FCU2201", Set::Fcu, "InputFCU2101"});
  codes.push_back({"FCU2202", Set::Fcu, "InputFCU2102"});
  codes.push_back({"FCU2203", Set::Fcu, "InputFCU2103"});
  return codes;
}

// The fields by which the teacher chose the problem.
struct Choice {
  // What a slot holds depends on the Set: b and c are unit and operation for Ftu, but the two
  // units for Fcu. A slot that a set has no field for stays 0 in both snapshots and so compares
  // equal.
  int16_t a = 0, b = 0, c = 0, d = 0, e = 0, alt = 0;
};
// Read and Write must use the same slot for the same field, or FillAndCheck would compare
// unrelated values.
Choice Read(Set set, const ProblemRecord& r) {
  switch (set) {
    case Set::Ftu:
      return {r.ProblemVariant, r.UnitLevel, r.Operation, r.CompoundUnits, r.ProblemMax, r.AltUnitNames};
    case Set::Fsu:
      return {r.ProblemType, r.UnitLevel, r.QuestionKind, 0, 0, r.AltUnitNames};
    case Set::Fcu:
      return {r.ProblemType, r.Date1Day, r.Date2Day, r.QuestionKind, 0, r.AltUnitNames};
  }
  return {};
}
void Write(Set set, const Choice& c, ProblemRecord& r) {
  switch (set) {
    case Set::Ftu:
      r.ProblemVariant = c.a, r.UnitLevel = c.b, r.Operation = c.c, r.CompoundUnits = c.d, r.ProblemMax = c.e;
      break;
    case Set::Fsu:
      // ProblemSize is not part of Choice. It is set to 3 here and FillAndCheck expects 0
      // afterwards, so the auto-fill has to reset it.
      r.ProblemType = c.a, r.UnitLevel = c.b, r.QuestionKind = c.c, r.ProblemSize = 3;
      break;
    case Set::Fcu:
      r.ProblemType = c.a, r.Date1Day = c.b, r.Date2Day = c.c, r.QuestionKind = c.d;
      break;
  }
  r.AltUnitNames = c.alt;
}
bool Drawn(Set set, const ProblemRecord& r) {
  switch (set) {
    case Set::Ftu:
      // The first amount alone is tested, because multiplications and divisions leave the second
      // amount at 0.
      return r.Amount1Major >= 1;
    case Set::Fsu:
      return r.Amount1Major >= 1 && r.Amount2Major >= 1;
    case Set::Fcu:
      return r.Operand1 >= 1 && r.Operand2 >= 1;
  }
  return false;
}

// Auto-fills on the teacher's choice and checks that the choice stays.
void FillAndCheck(const Code& c, const Choice& teacher) {
  // The markers go in before Write; the other way round they could overwrite the choice.
  testing_support::FillWithMarkers(gProblem);
  Write(c.set, teacher, gProblem);
  AutoFillInput(c.code);
  const Choice after = Read(c.set, gProblem);
  // These two codes set the alternative names themselves, so a teacher's 0 comes back as 1.
  const bool haNames = c.code == "FTU5111" || c.code == "FTU5112";
  if (c.code == "FTU4116") {
    // The auto-fill itself draws x or : for this one.
    EXPECT_TRUE(after.c == 2 || after.c == 3) << after.c;
    // Slot c is left out because the operation is redrawn: a teacher's 0 comes back as 2 or 3.
    EXPECT_TRUE(after.a == teacher.a && after.b == teacher.b && after.d == teacher.d) << c.code;
  } else {
    EXPECT_TRUE(after.a == teacher.a && after.b == teacher.b && after.c == teacher.c && after.d == teacher.d &&
                after.e == teacher.e)
        << c.code;
  }
  EXPECT_EQ(after.alt, haNames ? 1 : teacher.alt) << c.code;
  EXPECT_EQ(gProblem.ProblemSize, 0) << c.code;
}

class AutoFillTwins : public ::testing::TestWithParam<Code> {
 protected:
  void SetUp() override {
    ResetProgramState();
    SeedRandom(4711);
  }
};

TEST_P(AutoFillTwins, ReachesTheTwin) {
  const Code& c = GetParam();
  const ProblemTable& table = AutoFillTable();
  EXPECT_TRUE(table.UnavailableReasons(c.code).empty()) << c.code;
  const auto gens = table.GeneratorsOf(c.code);
  // Must be an ASSERT, since front() on an empty container is undefined.
  ASSERT_FALSE(gens.empty()) << c.code;
  EXPECT_EQ(gens.front(), c.twin.empty() ? "Input" + c.code : c.twin);
}

// The generator's own choice is one its twin serves (but for km, which the FCU3102 twin leaves
// out): the twin fills the values and keeps the choice.
TEST_P(AutoFillTwins, KeepsTheGeneratorsChoiceAndFillsTheValues) {
  const Code& c = GetParam();
  for (int i = 0; i < 200; ++i) {
    NewProblem(c.code);
    // Read before FillAndCheck, which overwrites the whole choice in the same record.
    const Choice chosen = Read(c.set, gProblem);
    FillAndCheck(c, chosen);
    // The choice itself has already been checked at this point; the skip just drops the demand for
    // drawn values when either unit is 6.
    if (c.code == "FCU3102" && (chosen.b == 6 || chosen.c == 6)) continue;
    ASSERT_TRUE(Drawn(c.set, gProblem)) << c.code << " at " << chosen.a << "/" << chosen.b << "/" << chosen.c;
    // FillAndCheck reports with EXPECT, which does not stop the caller, so the loop ends here
    // after the first bad round.
    if (HasFailure()) return;
  }
}

// Any choice the dialog may hand over stays as it is, served or not.
TEST_P(AutoFillTwins, KeepsAnyTeachersChoice) {
  const Code& c = GetParam();
  for (int i = 0; i < 300; ++i) {
    Choice teacher;
    teacher.a = static_cast<int16_t>(RandomNumber(1, 4));
    teacher.b = static_cast<int16_t>(RandomNumber(0, 6));
    teacher.c = static_cast<int16_t>(c.set == Set::Ftu ? RandomNumber(0, 3) : RandomNumber(0, 6));
    // Slots d and e are drawn just for the sets that store them. Read returns 0 for the others, so
    // a drawn 5 there would fail the comparison.
    if (c.set == Set::Ftu) {
      teacher.d = static_cast<int16_t>(RandomNumber(0, 1));
      teacher.e = static_cast<int16_t>(RandomNumber(0, 9));
    } else if (c.set == Set::Fcu) {
      teacher.d = static_cast<int16_t>(RandomNumber(1, 3));
    }
    teacher.alt = static_cast<int16_t>(RandomNumber(0, 1));
    // Drawn is not asked here, since random units may be ones the twin does not serve.
    FillAndCheck(c, teacher);
    if (HasFailure()) return;
  }
}

// The code becomes the test name, so it must be unique in Codes() and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Quantities, AutoFillTwins, ::testing::ValuesIn(Codes()),
                         [](const ::testing::TestParamInfo<Code>& row) { return row.param.code; });

}  // namespace
}  // namespace ard
