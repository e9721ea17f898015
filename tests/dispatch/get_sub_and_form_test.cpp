// The grade-1 screen and sub-code pickers: each outcome under scripted draws, and the shares of
// the outcomes over many seeded draws against the shares their case tables give.
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "DispatchFixture.h"
#include "dispatch/GetSubAndForm.h"

namespace ard::testing_dispatch {
namespace {

// What a picker was handed before the call: an argument it does not set comes back as it was.
constexpr std::string_view kSubBefore = "9999";
// Made-up name that doubles as the mark of an untouched screen: the outcome test leaves out its
// exercise-screen check while a picker still holds it.
constexpr std::string_view kScreenBefore = "frmBefore";

// Every picker but those of a given screen, in one shape.
using Picker = std::function<void(std::string& subCode, std::string_view& screen)>;

// The two lambdas adapt the pickers that set only one argument, so the other comes back with its
// starting value and the tests can see that it was left alone. The names are keys for the scripted
// cases and for the expected shares. The share test walks the map in key order, so a new entry
// also shifts the seeds of the pickers sorted after it.
const std::map<std::string, Picker>& Pickers() {
  static const std::map<std::string, Picker> pickers = {
      {"PickSubCode1103", [](std::string& s, std::string_view&) { PickSubCode1103(s); }},
      {"PickCountCompare1101", PickCountCompare1101},
      {"PickCountCompare1201", PickCountCompare1201},
      {"PickAddSubScreen", [](std::string&, std::string_view& f) { PickAddSubScreen(f); }},
      {"PickAddSub1105", PickAddSub1105},
      {"PickAddSub1203", PickAddSub1203},
      {"PickAddSub1207", PickAddSub1207},
      {"PickReview11", PickReview11},
      {"PickReview12", PickReview12},
  };
  return pickers;
}

// One scripted call: the upper bound the picker must ask for and the value it is handed. {5, 1}
// followed by {10, 5} reads as a case draw giving 1, then a pair draw giving 5.
struct Draw {
  int n, value;  // RandomNumber(1, n) gives value
};

// Checks the draws as well as the result: the recorded bounds must equal the scripted ones in
// number and order. The pair draws sit on both sides of the split, so a 5 gives the first code and
// a 6 the second. PickAddSub1105 with 1 of 5 and then 5 of 10 gives "1106" on frmNgang; with 6 of
// 10 it gives "1105".
TEST_F(DispatchTest, GradeOnePickersGiveTheOutcomeOfEachDraw) {
  struct Case {
    std::string picker;
    // In the order the picker asks for them; a row with one draw also states that its outcome
    // needs no second one.
    std::vector<Draw> draws;
    std::string subCode;
    std::string_view screen;
  } cases[] = {
      {"PickSubCode1103", {{10, 1}}, "1104", kScreenBefore},
      {"PickSubCode1103", {{10, 5}}, "1104", kScreenBefore},
      {"PickSubCode1103", {{10, 6}}, "1103", kScreenBefore},
      {"PickSubCode1103", {{10, 10}}, "1103", kScreenBefore},
      {"PickCountCompare1101", {{10, 5}}, "1102", "frmSoSanhHS"},
      {"PickCountCompare1101", {{10, 6}}, "1101", "frmDemHS"},
      {"PickCountCompare1201", {{10, 1}}, "1202", "frmSoSanhHS"},
      {"PickCountCompare1201", {{10, 10}}, "1201", "frmDemHS"},
      {"PickAddSubScreen", {{3, 1}}, std::string(kSubBefore), "frmNgang"},
      {"PickAddSubScreen", {{3, 2}}, std::string(kSubBefore), "frmAddSub2Row"},
      {"PickAddSubScreen", {{3, 3}}, std::string(kSubBefore), "frmCongHinhHS"},
      {"PickAddSub1105", {{5, 1}, {10, 5}}, "1106", "frmNgang"},
      {"PickAddSub1105", {{5, 1}, {10, 6}}, "1105", "frmNgang"},
      {"PickAddSub1105", {{5, 2}, {10, 3}}, "1106", "frmAddSub2Row"},
      {"PickAddSub1105", {{5, 2}, {10, 9}}, "1105", "frmAddSub2Row"},
      {"PickAddSub1105", {{5, 3}}, "1107", "frmAddSub3Row"},
      {"PickAddSub1105", {{5, 4}, {10, 2}}, "1108", "frmNgang3So"},
      {"PickAddSub1105", {{5, 4}, {10, 7}}, "1107", "frmNgang3So"},
      {"PickAddSub1105", {{5, 5}}, "1106", "frmCongHinhHS"},
      {"PickAddSub1203", {{5, 1}, {10, 4}}, "1204", "frmNgang"},
      {"PickAddSub1203", {{5, 1}, {10, 8}}, "1203", "frmNgang"},
      {"PickAddSub1203", {{5, 2}, {10, 1}}, "1204", "frmAddSub2Row"},
      {"PickAddSub1203", {{5, 2}, {10, 10}}, "1203", "frmAddSub2Row"},
      {"PickAddSub1203", {{5, 3}}, "1205", "frmAddSub3Row"},
      {"PickAddSub1203", {{5, 4}, {10, 5}}, "1206", "frmNgang3So"},
      {"PickAddSub1203", {{5, 4}, {10, 6}}, "1205", "frmNgang3So"},
      {"PickAddSub1203", {{5, 5}}, "1106", "frmCongHinhHS"},  // a code of the "11" family
      {"PickAddSub1207", {{4, 1}, {10, 5}}, "1208", "frmNgang"},
      {"PickAddSub1207", {{4, 1}, {10, 6}}, "1207", "frmNgang"},
      {"PickAddSub1207", {{4, 2}, {10, 2}}, "1208", "frmAddSub2Row"},
      {"PickAddSub1207", {{4, 2}, {10, 7}}, "1207", "frmAddSub2Row"},
      {"PickAddSub1207", {{4, 3}}, "1209", "frmAddSub3Row"},
      {"PickAddSub1207", {{4, 4}, {10, 3}}, "1210", "frmNgang3So"},
      {"PickAddSub1207", {{4, 4}, {10, 8}}, "1209", "frmNgang3So"},
      {"PickReview11", {{3, 1}, {10, 5}}, "1102", "frmSoSanhHS"},
      {"PickReview11", {{3, 1}, {10, 6}}, "1101", "frmDemHS"},
      {"PickReview11", {{3, 2}, {3, 3}}, std::string(kSubBefore), "frmCongHinhHS"},  // screen only
      {"PickReview11", {{3, 2}, {3, 1}}, std::string(kSubBefore), "frmNgang"},
      {"PickReview11", {{3, 3}, {5, 4}, {10, 6}}, "1107", "frmNgang3So"},
      {"PickReview11", {{3, 3}, {5, 5}}, "1106", "frmCongHinhHS"},
      {"PickReview12", {{3, 1}, {10, 2}}, "1202", "frmSoSanhHS"},
      {"PickReview12", {{3, 1}, {10, 7}}, "1201", "frmDemHS"},
      {"PickReview12", {{3, 2}, {5, 5}}, "1106", "frmCongHinhHS"},
      {"PickReview12", {{3, 2}, {5, 3}}, "1205", "frmAddSub3Row"},
      {"PickReview12", {{3, 3}, {4, 4}, {10, 1}}, "1210", "frmNgang3So"},
      {"PickReview12", {{3, 3}, {4, 1}, {10, 9}}, "1207", "frmNgang"},
  };
  for (const Case& c : cases) {
    // Names the failing row by its draws, value before bound: "PickAddSub1105 1/5 5/10".
    std::string trace = c.picker;
    for (const Draw& d : c.draws) trace += " " + std::to_string(d.value) + "/" + std::to_string(d.n);
    SCOPED_TRACE(trace);
    // Recorded calls and unused values of the previous row would otherwise be compared with the
    // bounds of this one.
    Script() = DrawScript{};
    std::vector<std::pair<int, int>> bounds;
    for (const Draw& d : c.draws) {
      Script().values.push_back(d.value);
      bounds.emplace_back(1, d.n);
    }
    std::string subCode(kSubBefore);
    std::string_view screen = kScreenBefore;
    // A misspelt picker name throws here instead of passing unnoticed.
    Pickers().at(c.picker)(subCode, screen);
    EXPECT_EQ(subCode, c.subCode);
    EXPECT_EQ(screen, c.screen);
    EXPECT_EQ(Script().calls, bounds);
    EXPECT_TRUE(Script().values.empty());
    // PickSubCode1103 leaves the screen as it was, and the starting name is not one to look up
    // among the exercise screens.
    if (screen != kScreenBefore) {
      EXPECT_TRUE(IsExerciseScreen(screen)) << screen;
    }
  }
}

// Letter case is ignored but nothing else is: a trailing blank makes a different name, which takes
// the pair for any other screen. That pair also serves frmCongHinhHS, so SubCodeForScreen1105
// gives "1108" or "1107" there, while PickAddSub1105, which draws that screen itself, gives
// "1106".
TEST_F(DispatchTest, SubCodesForAGivenScreenGoByItsNameInUpperCase) {
  struct Case {
    // The screen is input only here, passed by value, so the functions fit a plain pointer without
    // the adapting done for the pickers.
    void (*pick)(std::string&, std::string_view);
    std::string_view screen;
    std::vector<int> draws;  // each RandomNumber(1, 10)
    std::string subCode;
  } cases[] = {
      {SubCodeForScreen1105, "frmNgang", {5}, "1106"},
      {SubCodeForScreen1105, "FRMNGANG", {6}, "1105"},
      {SubCodeForScreen1105, "frmaddsub2row", {1}, "1106"},
      {SubCodeForScreen1105, "frmAddSub2Row", {10}, "1105"},
      {SubCodeForScreen1105, "frmAddSub3Row", {}, "1107"},
      {SubCodeForScreen1105, "FrmAddSub3ROW", {}, "1107"},
      {SubCodeForScreen1105, "frmNgang3So", {3}, "1108"},
      {SubCodeForScreen1105, "frmCongHinhHS", {8}, "1107"},
      {SubCodeForScreen1105, "frmNgang ", {2}, "1108"},  // not the same name: any other screen
      {SubCodeForScreen1105, "", {9}, "1107"},
      {SubCodeForScreen1203, "frmngang", {2}, "1204"},
      {SubCodeForScreen1203, "frmAddSub2Row", {7}, "1203"},
      {SubCodeForScreen1203, "FRMADDSUB3ROW", {}, "1205"},
      {SubCodeForScreen1203, "frmCongHinhHS", {5}, "1206"},
      {SubCodeForScreen1203, "frmDemHS", {6}, "1205"},
      {SubCodeForScreen1207, "frmNgang", {4}, "1208"},
      {SubCodeForScreen1207, "frmAddSub2Row", {9}, "1207"},
      {SubCodeForScreen1207, "frmAddSub3Row", {}, "1209"},
      {SubCodeForScreen1207, "frmNgang3So", {1}, "1210"},
      {SubCodeForScreen1207, "frmSoSanhHS", {6}, "1209"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " -> " + c.subCode);
    Script() = DrawScript{};
    Script().values.assign(c.draws.begin(), c.draws.end());
    std::string subCode(kSubBefore);
    c.pick(subCode, c.screen);
    EXPECT_EQ(subCode, c.subCode);
    // One (1, 10) for each scripted draw. For the frmAddSub3Row rows the expected list is empty,
    // which proves that a single code is given without drawing. The extra parentheses keep the
    // macro from splitting its argument at the commas of the template and the braces.
    EXPECT_EQ(Script().calls, (std::vector<std::pair<int, int>>(c.draws.size(), {1, 10})));
    EXPECT_TRUE(Script().values.empty());
  }
}

// --- shares ------------------------------------------------------------------------------------

// (sub-code, screen) -> share of the draws.
using Shares = std::map<std::pair<std::string, std::string>, double>;

// "Half each": the first code of the pair when RandomNumber(1, 10) is below 6.
double FirstOfPairShare() {
  // The values 1 to 5 count, so the result is 5 / 10.0 = 0.5; dividing by the integer 10 would
  // give 0.
  int below = 0;
  for (int v = 1; v <= 10; ++v) below += v < 6 ? 1 : 0;
  return below / 10.0;
}

// The cases of a picker as its table gives them: each case one share of RandomNumber(1, n), its
// sub-code one of a pair (half each) or a single code; an empty sub-code leaves the caller's.
struct Row {
  // An empty second marks a single code, which takes the whole share of its row; an empty first
  // stands for the code the caller passed in.
  std::string screen, first, second;
};

// Splits the weight evenly over the rows, then halves a row that has a pair. With kTable1105 and
// weight 1 each of the five rows gets 0.2: frmNgang gives 0.1 to "1106" and 0.1 to "1105", while
// frmAddSub3Row gives all 0.2 to "1107". A smaller weight makes the table one part of a review.
Shares EvenCases(const std::vector<Row>& rows, double weight = 1.0) {
  Shares out;
  const double each = weight / static_cast<double>(rows.size());
  const std::string before(kSubBefore);
  for (const Row& r : rows) {
    // Drawn outcomes are keyed by what the caller's string holds after the call, so an untouched
    // code has to appear here as "9999", not as an empty string.
    const std::string first = r.first.empty() ? before : r.first;
    if (r.second.empty()) {
      out[{first, r.screen}] += each;
    } else {
      out[{first, r.screen}] += each * FirstOfPairShare();
      out[{r.second, r.screen}] += each * (1 - FirstOfPairShare());
    }
  }
  return out;
}

// For pickers where one draw settles code and screen together, unlike a row of EvenCases, whose
// pair shares a screen. Only the first code of each row is read; the second is ignored.
Shares HalfEach(const Row& first, const Row& second, double weight = 1.0) {
  Shares out;
  out[{first.first, first.screen}] += weight * FirstOfPairShare();
  out[{second.first, second.screen}] += weight * (1 - FirstOfPairShare());
  return out;
}

// Adds up the parts of a review, so an outcome found in two parts would get both shares. The
// weights of the parts have to come to 1, which ExpectShares checks.
Shares Sum(std::initializer_list<Shares> parts) {
  Shares out;
  for (const Shares& p : parts)
    for (const auto& [k, v] : p) out[k] += v;
  return out;
}

// One row for each value of RandomNumber(1, 5), in the order of the scripted draws. The shares do
// not depend on that order, but they do depend on the number of rows.
const std::vector<Row> kTable1105 = {{"frmNgang", "1106", "1105"},      {"frmAddSub2Row", "1106", "1105"},
                                     {"frmAddSub3Row", "1107", ""},      {"frmNgang3So", "1108", "1107"},
                                     {"frmCongHinhHS", "1106", ""}};
// The last row keeps "1106", the same code the scripted draw of 5 gives for this picker.
const std::vector<Row> kTable1203 = {{"frmNgang", "1204", "1203"},      {"frmAddSub2Row", "1204", "1203"},
                                     {"frmAddSub3Row", "1205", ""},      {"frmNgang3So", "1206", "1205"},
                                     {"frmCongHinhHS", "1106", ""}};
// Four rows, so a quarter each. "1209" appears twice but makes two outcomes, since the screen is
// part of the key: 0.25 on frmAddSub3Row and 0.125 on frmNgang3So.
const std::vector<Row> kTable1207 = {{"frmNgang", "1208", "1207"},
                                     {"frmAddSub2Row", "1208", "1207"},
                                     {"frmAddSub3Row", "1209", ""},
                                     {"frmNgang3So", "1210", "1209"}};
// No codes: each of the three outcomes is counted under "9999" with a third of the weight.
const std::vector<Row> kAddSubScreens = {{"frmNgang", "", ""}, {"frmAddSub2Row", "", ""}, {"frmCongHinhHS", "", ""}};

// The low half of the draw, 1 to 5, gives the comparing screen with the higher code. PickReview11
// passes a weight of 1/3, which leaves 1/6 for each outcome.
Shares Count1101(double w = 1.0) { return HalfEach({"frmSoSanhHS", "1102", ""}, {"frmDemHS", "1101", ""}, w); }
Shares Count1201(double w = 1.0) { return HalfEach({"frmSoSanhHS", "1202", ""}, {"frmDemHS", "1201", ""}, w); }

// Every outcome drawn is one of the table, and each share of the table is met within five
// standard errors of a share near one half over `draws` draws.
void ExpectShares(const Shares& drawn, const Shares& want, int draws) {
  // 0.25 is p(1 - p) at p = 0.5, its largest value, so the bound is wider than needed for smaller
  // shares. It comes to about 0.0102 for 60000 draws and 0.0177 for 20000.
  const double tolerance = 5 * std::sqrt(0.25 / draws);
  double total = 0;
  for (const auto& [outcome, share] : want) total += share;
  // Checks the expected table rather than the picker: a wrong weight or a lost row would show
  // here. The small margin absorbs rounding of thirds and fifths.
  EXPECT_NEAR(total, 1.0, 1e-9);
  // An unlisted outcome fails however rare it is; the tolerance below would never see it, because
  // that loop visits listed outcomes only.
  for (const auto& [outcome, share] : drawn)
    EXPECT_TRUE(want.count(outcome)) << outcome.first << " on " << outcome.second << " is no outcome of the table";
  for (const auto& [outcome, share] : want) {
    auto it = drawn.find(outcome);
    // An outcome that never came up counts as 0. The smallest share in these tables, 1/3 * 1/5 *
    // 1/2 = 1/30, is still above the tolerance, so a missing outcome fails.
    EXPECT_NEAR(it == drawn.end() ? 0.0 : it->second, share, tolerance) << outcome.first << " on " << outcome.second;
  }
}

// A review picks one of three parts evenly, then draws within it. For PickReview11 that gives 1/6
// for "1102" on frmSoSanhHS, 1/9 for "9999" on frmNgang and 1/30 for "1106" on frmNgang.
TEST_F(DispatchTest, GradeOnePickersDrawTheSharesOfTheirTables) {
  const std::string screenBefore(kScreenBefore);
  const std::map<std::string, Shares> expected = {
      {"PickSubCode1103", HalfEach({screenBefore, "1104", ""}, {screenBefore, "1103", ""})},
      {"PickCountCompare1101", Count1101()},
      {"PickCountCompare1201", Count1201()},
      {"PickAddSubScreen", EvenCases(kAddSubScreens)},
      {"PickAddSub1105", EvenCases(kTable1105)},
      {"PickAddSub1203", EvenCases(kTable1203)},
      {"PickAddSub1207", EvenCases(kTable1207)},
      {"PickReview11", Sum({Count1101(1 / 3.0), EvenCases(kAddSubScreens, 1 / 3.0), EvenCases(kTable1105, 1 / 3.0)})},
      {"PickReview12", Sum({Count1201(1 / 3.0), EvenCases(kTable1203, 1 / 3.0), EvenCases(kTable1207, 1 / 3.0)})},
  };
  // Together with the lookup by name further down, equal sizes mean that both maps hold the same
  // names; a picker added to one alone is noticed.
  ASSERT_EQ(expected.size(), Pickers().size());

  constexpr int kDraws = 60000;
  uint32_t seed = 103;
  for (const auto& [name, picker] : Pickers()) {
    SCOPED_TRACE(name);
    // A seed for each picker, 103 to 111 in key order, so the pickers do not share one run of
    // draws.
    BindSeededDraws(seed++);
    Shares drawn;
    for (int i = 0; i < kDraws; ++i) {
      // Both values start afresh on each pass. Otherwise a picker that sets only the screen would
      // be counted under the code of an earlier draw.
      std::string subCode(kSubBefore);
      std::string_view screen = kScreenBefore;
      picker(subCode, screen);
      drawn[{subCode, std::string(screen)}] += 1.0 / kDraws;
    }
    ExpectShares(drawn, expected.at(name), kDraws);
  }
}

// Repeats the tables of the given-screen functions over seeded draws, with frmCongHinhHS and
// frmDemHS standing for screens that have no rule of their own.
TEST_F(DispatchTest, SubCodesForAGivenScreenDrawHalfEach) {
  struct Case {
    void (*pick)(std::string&, std::string_view);
    std::string_view screen;
    std::string first, second;  // the pair (or the single code) the table gives the screen
  } cases[] = {
      {SubCodeForScreen1105, "frmNgang", "1106", "1105"},     {SubCodeForScreen1105, "frmAddSub2Row", "1106", "1105"},
      {SubCodeForScreen1105, "frmAddSub3Row", "1107", ""},    {SubCodeForScreen1105, "frmCongHinhHS", "1108", "1107"},
      {SubCodeForScreen1203, "frmNgang", "1204", "1203"},     {SubCodeForScreen1203, "frmAddSub3Row", "1205", ""},
      {SubCodeForScreen1203, "frmNgang3So", "1206", "1205"},  {SubCodeForScreen1207, "frmAddSub2Row", "1208", "1207"},
      {SubCodeForScreen1207, "frmAddSub3Row", "1209", ""},    {SubCodeForScreen1207, "frmDemHS", "1210", "1209"},
  };
  constexpr int kDraws = 20000;
  uint32_t seed = 1105;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    BindSeededDraws(seed++);
    Shares drawn;
    for (int i = 0; i < kDraws; ++i) {
      std::string subCode(kSubBefore);
      c.pick(subCode, c.screen);
      drawn[{subCode, std::string(c.screen)}] += 1.0 / kDraws;
    }
    // A table of one row with weight 1: a pair is expected at 0.5 each and a single code at 1.0.
    ExpectShares(drawn, EvenCases({{std::string(c.screen), c.first, c.second}}), kDraws);
  }
}

}  // namespace
}  // namespace ard::testing_dispatch
