// The sub-code table as a whole: its counts, its entries as bound, and NewProblem run over every
// sub-code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "ProblemTestSupport.h"
#include "problems/NewProblem.h"
#include "problems/ProblemTable.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"

namespace ard {
namespace {

using testing::IsEmpty;
using namespace testing_support;

// The family a sub-code is counted in: its leading letters, the digit-only sub-codes as one
// family, and FF2N with its digit.
std::string Family(const std::string& code) {
  if (std::isdigit(static_cast<unsigned char>(code[0]))) return "digits";
  if (code.rfind("FF2N", 0) == 0) return "FF2N";
  size_t n = 0;
  while (n < code.size() && (std::isalpha(static_cast<unsigned char>(code[n])) || code[n] == '_')) ++n;
  return code.substr(0, n);
}

bool IsOptionSetter(const std::string& generator) { return generator.rfind("SetTable", 0) == 0; }

TEST(SubCodeTable, HoldsTheSubCodesOfEveryFamily) {
  const ProblemTable& t = SubCodeTable();
  EXPECT_EQ(t.SubCodeSlots(), 1088u);  // "2106a" stands twice
  const auto codes = t.SubCodes();
  EXPECT_EQ(codes.size(), 1087u);
  std::map<std::string, size_t> families;
  for (const auto& c : codes) ++families[Family(c)];
  const std::map<std::string, size_t> expected = {
      {"digits", 443}, {"N", 110}, {"P", 131},  {"FTU", 69}, {"FSU", 26},  {"FCU", 35}, {"T", 36},   {"TVN", 29},
      {"TVNS", 9},     {"MO", 3},  {"M", 11},   {"FFX", 7},  {"C", 51},    {"G", 45},   {"FOP", 18}, {"FMath", 10},
      {"A", 10},       {"E", 9},   {"FF2N", 7}, {"FTQ", 12}, {"FTQPh", 5}, {"TQ", 4},   {"Line", 4}, {"FUR_", 3}};
  EXPECT_EQ(families, expected);
}

TEST(SubCodeTable, BindsEveryRowAndRepeatsOnlyWithTheSameAction) {
  const ProblemTable& t = SubCodeTable();
  EXPECT_THAT(t.Errors(), IsEmpty());
  EXPECT_THAT(t.ConflictingRepeats(), IsEmpty());
}

TEST(SubCodeTable, CallsItsGeneratorsAndOptionSetters) {
  const ProblemTable& t = SubCodeTable();
  std::set<std::string> generators, setters, nothing;
  for (const auto& c : t.SubCodes()) {
    for (const auto& g : t.GeneratorsOf(c)) (IsOptionSetter(g) ? setters : generators).insert(g);
    if (t.Describe(c) == "nothing") nothing.insert(c);
  }
  EXPECT_EQ(generators.size(), 563u);
  EXPECT_EQ(setters.size(), 24u);
  EXPECT_EQ(nothing, (std::set<std::string>{"TQ124", "MO2215", "M2103", "M2206", "G3210", "G3207"}));
}

TEST(SubCodeTable, EveryGeneratorIsAvailable) { EXPECT_THAT(SubCodeTable().MissingGenerators(), IsEmpty()); }

// Every entry, many times, in random order and on whatever the entry before it left: no crash, no
// entry bound to a missing generator, and every entry that calls a generator writes the record.
TEST(SubCodeTable, NewProblemFillsTheRecordForEverySubCode) {
  SeedRandom(20240611);
  const ProblemTable& t = SubCodeTable();
  auto codes = t.SubCodes();
  std::vector<std::string> unavailable, unwritten;
  for (const auto& code : codes) {
    if (!t.UnavailableReasons(code).empty()) {
      unavailable.push_back(code);
      continue;
    }
    const auto gens = t.GeneratorsOf(code);
    if (gens.empty() || std::all_of(gens.begin(), gens.end(), IsOptionSetter)) continue;
    bool wrote = false;
    for (int i = 0; i < 20 && !wrote; ++i) {
      FillWithMarkers(gProblem);
      NewProblem("unknown sub-code");  // the markers of the cleared fields become 0
      const auto before = Snapshot(gProblem);
      NewProblem(code);
      wrote = Snapshot(gProblem) != before;
    }
    if (!wrote) unwritten.push_back(code);
  }
  EXPECT_THAT(unwritten, IsEmpty());

  std::mt19937 shuffle(7);
  const int before = gScore.ProblemCount;
  int calls = 0;
  for (int round = 0; round < 25; ++round) {
    std::shuffle(codes.begin(), codes.end(), shuffle);
    for (const auto& code : codes) {
      NewProblem(code);
      ++calls;
    }
  }
  EXPECT_EQ(gScore.ProblemCount - before, calls);
  EXPECT_THAT(unavailable, IsEmpty()) << "sub-codes whose generators are missing";
}

}  // namespace
}  // namespace ard
