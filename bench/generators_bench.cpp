// Time per problem of every generator of the helpers, number facts, grades 1 to 5, time,
// practice and geometry families. Each generator runs on its own fields, with the constants a
// table or screen passes; the median of the repetitions is reported.
#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "problems/arithmetic/DigitPatterns.h"
#include "problems/arithmetic/Grade1.h"
#include "problems/arithmetic/Grade2.h"
#include "problems/arithmetic/Grade3AddSub.h"
#include "problems/arithmetic/Grade3MulDiv.h"
#include "problems/arithmetic/Grade4Whole.h"
#include "problems/arithmetic/OperationDrills.h"
#include "problems/arithmetic/PracticeScreens.h"
#include "problems/arithmetic/TableOptions.h"
#include "problems/draw/Random.h"
#include "problems/fractions/DecimalPatterns.h"
#include "problems/fractions/Decimals.h"
#include "problems/fractions/Fractions.h"
#include "problems/geometry/GeometryScreens.h"
#include "problems/numbers/DivisibilityLists.h"
#include "problems/numbers/NumberNotation.h"
#include "problems/time/CalendarQuestions.h"
#include "problems/time/ClockTime.h"
#include "problems/wordproblems/PieCharts.h"
#include "problems/wordproblems/StoryNumbers.h"
#include "problems/wordproblems/WordProblems.h"

namespace ard {
namespace {

// The outputs a generator writes: one slot per reference parameter, by type. The few that also
// read a field (a given difference, a real length) find 37 there.
struct Slots {
  // Runs once per case, when Make creates the slots, and touches only the int32_t array; the
  // int16_t and double arrays start at zero. The slots live as long as the case, so from the
  // second call on a generator that reads a field finds what was last written there.
  Slots() { i32.fill(37); }
  std::array<int32_t, 12> i32{};
  std::array<int16_t, 12> i16{};
  std::array<double, 8> f64{};
  std::string text;
  std::vector<double> list;
};

// Sorts one parameter type of a generator at compile time, for Take: T is the type without
// reference and const, kOut tells whether the generator can write through it. int32_t& gives
// int32_t and true; double and const double& both give double and false, so they receive a
// constant.
template <class P>
struct Arg {
  using T = std::remove_cvref_t<P>;
  // The reference is stripped before the const test because a reference type is itself never
  // const: std::is_const_v<const double&> is false, and such a read-only parameter would otherwise
  // take an output slot.
  static constexpr bool kOut = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;
};

// Each reference parameter takes the next free slot of its type, each value parameter the next
// constant given (1 when none is left).
template <class P>
decltype(auto) Take(Slots& s, const std::vector<double>& values, int (&next)[4]) {
  using T = typename Arg<P>::T;
  // next holds the positions reached: [0] for int32_t, [1] for int16_t, [2] for double, [3] for
  // the constants. The array sizes in Slots are the limit: 12 int32_t, 12 int16_t and 8 double
  // outputs for one generator. Only if constexpr works here, since the branches return different
  // types and decltype(auto) accepts one per instantiation.
  if constexpr (Arg<P>::kOut) {
    // The parentheses make decltype(auto) deduce a reference. The array elements would give one
    // anyway, but a bare s.text or s.list would deduce the member's own type and return a copy,
    // which cannot bind to the generator's reference. Text and list have one slot and no counter,
    // so two string outputs of one generator would share the same string.
    if constexpr (std::is_same_v<T, int32_t>) return (s.i32[static_cast<size_t>(next[0]++)]);
    else if constexpr (std::is_same_v<T, int16_t>) return (s.i16[static_cast<size_t>(next[1]++)]);
    else if constexpr (std::is_same_v<T, double>) return (s.f64[static_cast<size_t>(next[2]++)]);
    else if constexpr (std::is_same_v<T, std::string>) return (s.text);
    else return (s.list);
  } else {
    // Counts value parameters alone, so outputs standing between them use up no constant. With the
    // constants 20, 200, 2, 40 the first value parameter gets 20 and the fourth 40, wherever they
    // stand; a fifth would get 1.
    const size_t k = static_cast<size_t>(next[3]++);
    // Constants travel as double, which holds both 999999999 and 1e10 exactly, and become the
    // parameter's own type only here. That type must be able to hold the number: 1e10 does not fit
    // an int32_t.
    return static_cast<T>(k < values.size() ? values[k] : 1);
  }
}

// Braced arguments are evaluated left to right, so the slots follow the parameter order.
template <class... P>
struct InOrder {
  // The generator is called from the constructor because braces fix the order only for an
  // initialisation; in a plain call g(Take<P>(...)...) the order of the Take calls is unspecified,
  // and each of them moves a counter in next. A is deduced apart from P, since Take returns
  // references for outputs and temporaries for values.
  template <class... A>
  InOrder(void (*g)(P...), A&&... a) {
    // An output arrives as an lvalue and std::forward keeps it one, so g writes straight into
    // Slots. The temporaries made for value parameters live until the whole initialisation ends,
    // which includes this call.
    g(std::forward<A>(a)...);
  }
};

// Copies of a Case share one Slots object, because run holds it by shared_ptr.
struct Case {
  std::string name;
  std::function<void()> run;
};

// Deduces P from the function pointer, so a generator's parameters are not spelled out a second
// time: a new output parameter finds its slot by itself, while a new value parameter shifts the
// constants behind it. The generator must return void and have a single overload, or the deduction
// fails.
template <class... P>
Case Make(const char* name, void (*fn)(P...), std::vector<double> values = {}) {
  // Held by pointer for two reasons: std::function copies its callable, and the lambda's captures
  // are const inside its body, while the object behind the pointer stays writable.
  auto slots = std::make_shared<Slots>();
  return {name, [fn, slots, values] {
            // Fresh counters for each run, so that a run reuses the slots of the one before. Kept
            // across runs, they would walk off the ends of the arrays.
            int next[4] = {0, 0, 0, 0};
            // Expands to one Take per parameter. For a generator (int32_t&, int32_t, int32_t&)
            // with the constant 7, the arguments are i32[0], 7 and i32[1], and next ends as {2, 0,
            // 0, 1}.
            InOrder<P...>{fn, Take<P>(*slots, values, next)...};
          }};
}

// The generator's name serves twice, as the text shown in the report and as the function to call.
// The braces build a list of constants: G(Random42071, 5) gives a vector with the one element 5,
// not five elements, and G(SplitBigSum) gives an empty one.
#define G(name, ...) Make(#name, &name, {__VA_ARGS__})

// Constants are listed in the order of the generator's value parameters, outputs left out. An
// entry can be added or moved freely: each has its own slots, and RunCase seeds the generator
// anew, so no case depends on its neighbours.
std::vector<Case> AllCases() {
  // A written 0 differs from no constant at all: G(Random1103, 0) passes 0, while an entry without
  // constants passes 1 to whatever value parameters the generator has.
  return {
      // Table options and the nine-digit sum.
      G(SetTable22012), G(SetTable22013), G(SetTable22014), G(SetTable22015), G(SetTable2202), G(SetTable22032),
      G(SetTable22033), G(SetTable22034), G(SetTable22035), G(SetTable2204), G(SetTable31096), G(SetTable31097),
      G(SetTable31098), G(SetTable31099), G(SetTable31090), G(SetTable3110), G(SetTable3111), G(SetTable31126),
      G(SetTable31127), G(SetTable31128), G(SetTable31129), G(SetTable31120), G(SetTable3113), G(SetTable3114),
      G(SplitBigSum),
      // Grade 1.
      G(Random1102), G(Random1103, 0), G(Random1104, 0), G(Random1105, 0), G(Random1106, 0), G(Random1107),
      G(Random1108), G(Random1201), G(Random1202), G(Random1203), G(Random1204), G(Random1205),
      G(Random1207, 0), G(Random1207a), G(Random1208, 0), G(Random1208a), G(Random1209), G(Random1210),
      G(Random1210a), G(Random1211), G(Random1212, 3), G(Random1213g), G(Random1214), G(Random1226),
      G(Random1243),
      // Grade 2.
      G(Random2101), G(Random2102), G(Random2103), G(Random2104), G(Random2105a), G(Random2105b),
      G(Random2105c9, 7), G(Random2105d), G(Random2106a), G(Random2106b), G(Random2106c), G(Random2106d1, 4),
      G(Random2106e), G(Random2108), G(Random2109), G(Random2110), G(Random2205a, 0), G(Random2206),
      G(Random2207), G(Random2208), G(Random2209), G(Random2210), G(Random2210a), G(Random2210b),
      G(Random2210c), G(Random2211), G(Random2211a), G(Random2211b), G(Random2211c), G(Random2213),
      G(Random22120), G(RandomBorrowSubtraction),
      // Grade 3 addition and subtraction.
      G(Random3101a), G(Random3201), G(Random3215), G(Random3203), G(Random3103), G(Random3103a),
      G(Random3103b), G(Random3103c), G(Random3104), G(Random3104a), G(Random3104b), G(Random3105),
      G(Random3105a), G(Random3105b), G(Random3105c), G(Random3106), G(Random3106a), G(Random3106b),
      G(Random3204), G(Random3204a), G(Random3204b), G(Random3204c), G(Random3205), G(Random3205a),
      G(Random3205b), G(Random3205c), G(Random3206), G(Random3206a), G(Random3206b), G(Random3207),
      G(Random3207a), G(Random3207b), G(Random3217), G(Random3217a), G(Random3217b), G(Random3217c),
      G(Random3218), G(Random3218a), G(Random3218b), G(Random3218c), G(Random3107), G(Random3107a),
      G(Random3107b), G(Random3107c), G(Random3108), G(Random3108a), G(Random3108b), G(Random3108c),
      G(Random3208b), G(Random3219), G(Random3219a), G(Random3219b), G(Random3219c), G(Random3230),
      G(Random3230a), G(Random3230b), G(RandomColumnDigits, 1, 0),
      // Grade 3 multiplication and division.
      G(Random3115), G(Random3116), G(Random3209), G(Random3220), G(Random3117), G(Random3117a),
      G(Random3117b), G(Random3117c), G(Random3118a), G(Random3118b), G(Random3118c),
      G(RandomThreeDigitTimesDigit), G(Random3210), G(Random3210a), G(Random3210b), G(Random3210c),
      G(Random3210d), G(Random3210e), G(Random3210f), G(Random3221), G(Random3221a), G(Random3221b),
      G(Random3221c), G(Random3221d), G(Random3221e), G(Random3221f), G(RandomSizedProduct, 4, 3),
      G(Random3119), G(Random3120), G(Random3121), G(Random3211), G(Random3222), G(Random3226), G(Random3122),
      G(Random3123), G(Random3124), G(Random3212), G(Random3223), G(Random3227), G(Random3125), G(Random3225),
      // Number notation.
      G(RandomN116), G(RandomN119), G(RandomN1112), G(RandomN1115), G(RandomN1118), G(RandomN1121),
      G(RandomN1124), G(RandomN1126), G(RandomN125), G(RandomN1210), G(RandomN1220), G(RandomN1215),
      G(RandomN1230), G(RandomN1235), G(RandomN1240), G(RandomN1245), G(RandomN117, 0), G(RandomN1110, 0),
      G(RandomN1113, 0), G(RandomN1116, 0), G(RandomN1119, 0), G(RandomN1122, 0), G(RandomN1125, 0),
      G(RandomN126), G(RandomN1211), G(RandomN1216), G(RandomN1221), G(RandomN1226), G(RandomN1231),
      G(RandomN1236), G(RandomN1241), G(RandomN1246), G(RandomN1254), G(RandomN1257), G(RandomN1259),
      G(RandomN1262), G(RandomN1264), G(RandomN1267), G(RandomN1269), G(RandomN1272), G(RandomN2211),
      G(RandomN2213), G(RandomN2217), G(RandomN2221), G(RandomN3217), G(RandomN3220), G(RandomN3222),
      G(RandomN3225), G(RandomN3227), G(RandomN3230), G(RandomN3236), G(RandomN4110), G(RandomN4124),
      G(RandomN4125), G(RandomN4126), G(RandomN4129, 1e10), G(RandomN4135, 1e10), G(RandomN5109a, 5),
      // Operation drills.
      G(RandomP1112), G(RandomP1113), G(RandomP1117), G(RandomP1118), G(RandomP1122), G(RandomP1123),
      G(RandomP1124), G(RandomP1125), G(RandomP1132, 0), G(RandomP1133, 0), G(RandomP1135, 0),
      G(RandomP1136, 0), G(RandomP1138, 0), G(RandomP1139, 0), G(RandomP1141, 0), G(RandomP1142, 0),
      G(RandomP127), G(RandomP128), G(RandomP129), G(RandomP1216), G(RandomP1217), G(RandomP1218),
      G(RandomP1219), G(RandomP1220), G(RandomP1221), G(RandomP2151), G(RandomP2152), G(RandomP2153),
      G(RandomP2155, 6), G(RandomP2166, 6), G(RandomP2177, 6), G(RandomP2188), G(RandomP2190, 4),
      G(RandomP21100, 4), G(RandomP21110, 4), G(RandomP2241), G(RandomP2242), G(RandomP2244), G(RandomP2245),
      G(RandomP41115), G(RandomP41116), G(RandomP41117), G(RandomP41118), G(RandomP41119),
      G(RandomImproperFraction, 50),
      // Grade 4 whole numbers.
      G(Random4104a), G(Random4105), G(Random4107), G(Random4108), G(Random4109), G(Random4109a),
      G(Random4109b), G(Random4109c), G(Random4109d), G(Random4109e), G(Random4110), G(Random4110a),
      G(Random4110b), G(Random4110c), G(Random4110d), G(Random4110e), G(Random4111), G(Random4111a),
      G(Random4111b), G(Random4111c), G(Random4111d), G(Random4112), G(Random4112a), G(Random4112b),
      G(Random4112c), G(Random4112d), G(Random4113), G(Random4114), G(Random4114a), G(Random4114b),
      G(Random4114c), G(Random4116), G(Random4116d), G(Random4118), G(Random4118a), G(Random4118b),
      G(Random4118c), G(Random4120), G(Random4120c), G(Random4122a), G(Random4130), G(Random4115),
      G(Random4115a), G(Random4115b), G(Random4115c), G(Random4117), G(Random4117d), G(Random4119),
      G(Random4119a), G(Random4119b), G(Random4119c), G(Random4121), G(Random4121c), G(Random4122),
      G(Random4122b), G(Random4131), G(Random4155), G(Random4125, 0), G(Random4126, 0), G(Random4150),
      G(Random4152, 1), G(Random4153, 0), G(Random4156),
      // Grade 4 fractions (level 0 draws a level each time).
      G(Random4200), G(RandomFractionsSameDen, 0), G(RandomFractionsTwoDen, 0, 0), G(Random4203, 0),
      G(Random4203a, 0), G(Random4203b, 0), G(Random4204, 0), G(Random4204a, 0), G(Random4204b, 0),
      G(Random42071, 5), G(Random42081, 5, 0), G(Random42091, 0), G(Random4209a1, 1), G(Random4209b1, 1),
      G(Random4209c1, 1), G(Random4210, 0), G(Random4210a1, 0), G(Random42121, 0),
      // Grade 5 decimals.
      G(Random5101a), G(Random5101b), G(Random5102a), G(Random5102b), G(RandomCalculate1), G(Random5103a, 0),
      G(Random5103b, 0), G(Random5104), G(Random5104a), G(Random5104b), G(Random5104c), G(Random5105),
      G(Random5105a), G(Random5105b), G(Random5105c), G(Random5106a), G(Random5106b), G(Random5106c),
      G(Random5106d), G(Random5107), G(Random5107a), G(Random5108), G(Random5108a), G(Random5108b),
      G(Random5108c), G(Random51090, 0), G(Random51100, 0, -1), G(Random51110, 0), G(Random51120, 0, 0),
      G(Random5112a4, 0), G(Random5112b4, 0), G(Random5112c0, 0), G(RandomDecimalDivision, 2, -1),
      G(RandomDecimalDivision2, 2, -1),
      // Clock times and time quantities.
      G(RandomT2101), G(RandomT2101a), G(RandomT2101b), G(RandomT2201), G(RandomT2201a), G(RandomT2201b),
      G(RandomT3101, 0), G(RandomT3101b), G(RandomT3202, 0), G(RandomT3203a, 2), G(RandomT3203b, 2),
      G(RandomT5205a, 1, 2), G(RandomT5205c, 1, 2), G(RandomT5205d, 1, 2), G(RandomClockAdd1),
      G(RandomClockAdd2), G(RandomClockAdd3), G(RandomClockAdd4), G(RandomClockMulti1), G(RandomClockMulti2),
      G(RandomClockDiv1), G(RandomChangeTimeUnit1), G(RandomChangeTimeUnit2),
      // Calendar questions and date stories.
      G(RandomT2102), G(RandomT3201), G(RandomTQTimeMonth1, 2), G(RandomTQTimeMonth2, 2),
      G(RandomTQTimeMonth3, 2),
      // Practice screens.
      G(RandomOperation1_1, 10, 9999), G(RandomOperation2_1, 2, 99, 999999999),
      G(RandomOperation2_2, 2, 9999, 2, 99, 999999999), G(RandomOperation2_4, 2, 9999, 2, 99, 999999999),
      G(RandomOperation2_5, 2, 9999, 999999999), G(RandomOperation2_6, 2, 9999, 2, 99, 999),
      G(RandomOperation2_7, 2, 9999, 999999999), G(RandomOperation2_8, 2, 9999, 2, 99, 999999999),
      G(RandomOperation2_9, 2, 9999, 2, 99, 999999999), G(RandomOperation2_10, 2, 9999, 2, 99, 999999999),
      G(RandomOperation2_11, 2, 9999, 2, 99, 999999999), G(RandomOperation2_12, 2, 9999, 2, 99, 999999999),
      G(RandomOperation2_15, 2, 9999, 2, 99, 999999999), G(RandomTwoTerms, 10, 999, 0),
      G(RandomMulDivTerms, 10, 999, 1, 9, 3), G(RandomBracketTerms, 10, 999, 1, 0), G(RandomProduct),
      G(RandomQuotient), G(RandomDienSo3chieu1), G(RandomDivide2593_3, 10, 999), G(RandomDivide2593_5, 10, 999),
      G(RandomCommonMultiple, 2, 9, 10, 999), G(RandomMultipleOfFirstOnly, 2, 9, 10, 999),
      G(RandomMultipleOfNeither, 5, 9, 10, 999), G(RandomDivisibleByBoth, 3, 5, 10, 999),
      G(RandomDivisibleByNeither, 3, 5, 10, 999),
      // Word problems.
      G(RandomTQType1_General1, 1, 2), G(RandomTQType1_General2, 2, 2), G(RandomTQType1_General4, 3, 2),
      G(RandomTQType1_General5, 1, 3), G(RandomTQType1_General6, 4, 2), G(RandomTQType1_General7, 3, 2),
      G(RandomTQType1_General8, 2, 3), G(RandomTQType1_General9, 4, 3), G(RandomTQType1_General2_1, 1, 2),
      G(RandomTQType1_General2_2, 3, 2), G(RandomAddSubWithin20NoCarry, 2), G(RandomAddSubWithin20, 1),
      G(RandomFind2number1, 20, 200, 2, 40), G(RandomFind2number2, 20, 200, 0, 0, 0),
      G(RandomFind2number3, 20, 200, 0, 0, 0), G(RandomFind2number4, 20, 200, 0, 0, 0),
      G(RandomFind2number5, 20, 200, 0, 0, 0), G(RandomFind2number6, 20, 200, 0, 0),
      G(RandomFind2number7, 20, 200, 0, 0), G(RandomFind2number8, 20, 200, 0, 0),
      G(RandomFind2number9, 20, 200, 0, 0), G(RandomTQphysics1, 500, 20, 5, 60),
      G(RandomTQphysics2, 500, 20, 5, 60), G(RandomTQphysics3, 500, 20, 5, 60),
      G(RandomTQphysics5, 300, 10, 10, 80, 0), G(RandomTQUnitReduction1, 2), G(RandomTQUnitReduction2, 2),
      G(RandomTQUnitReduction3, 2), G(RandomTQChart2, 4, 100, 1000), G(RandomTQChart3, 4, 1, 100, 1000),
      G(RandomTQChart4, 4, 1, 500), G(RandomTQMapScale1), G(RandomTQMapScale2), G(RandomTQMapScale3, 1, 6),
      G(RandomTQMapScale4, 1, 360),
      // Geometry.
      G(RandomGeomTriangle1, 1), G(RandomGeomTriangle2, 1), G(RandomGeomTriangle3), G(RandomGeomLines1, 5),
      G(RandomGeomCube1), G(RandomGeomCube2),
  };
}

// The library calls this several times for one case, while it looks for an iteration count and
// again for each repetition. The pointer must therefore stay valid for as long as benchmarks run.
void RunCase(benchmark::State& state, const Case* c) {
  // Seeding on each entry starts each repetition from the same draws, so the repetitions differ by
  // timing noise and not by easier or harder problems. It stands before the loop, where the
  // library's clock is not yet running.
  SeedRandom(2024);
  // The time of an iteration includes the call through std::function and the filling of the
  // arguments, a small cost on top of the generator's own.
  for (auto _ : state) c->run();
}

// The variable exists for its initialiser, which registers the cases during static initialisation,
// before main looks for benchmarks to run. No generator is called at that point: Make only stores
// function pointers and constants.
const int kRegistered = [] {
  // Static because each registered benchmark keeps the address of its Case; the elements of a
  // local vector would be gone before the first one ran.
  static const std::vector<Case> cases = AllCases();
  // The loop variable has to be a reference, since &c is handed on: the address of a copy would
  // dangle after its turn. Of the five repetitions only the aggregates are printed, the median
  // among them.
  for (const Case& c : cases)
    benchmark::RegisterBenchmark(c.name.c_str(), RunCase, &c)->Repetitions(5)->ReportAggregatesOnly(true);
  // The count is just a value to initialise the constant with.
  return static_cast<int>(cases.size());
}();

}  // namespace
}  // namespace ard
