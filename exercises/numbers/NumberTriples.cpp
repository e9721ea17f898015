/*
 * Draws the triples a, b, a op b of a practice table and picks the cells to leave blank.
 * MakeTriple searches a table of generators by sub-code and operation and falls back to a default
 * generator; MakeTriples calls it for five rows. PickBlankCells works on positions alone, so it
 * needs no triples.
 */
#include "exercises/numbers/NumberTriples.h"

#include <algorithm>

#include "problems/arithmetic/DigitPatterns.h"
#include "problems/arithmetic/Grade1.h"
#include "problems/arithmetic/Grade2.h"
#include "problems/arithmetic/Grade3AddSub.h"
#include "problems/arithmetic/Grade3MulDiv.h"
#include "problems/arithmetic/PracticeScreens.h"
#include "problems/draw/Random.h"

namespace ard::numbers {
namespace {

using Generator = void (*)(int32_t&, int32_t&, int32_t&);

// op is indexed by operation: 0 adds, 1 subtracts, 2 multiplies, 3 divides. A null slot means the
// row has no generator for it and the search goes on.
struct TripleRow {
  std::vector<std::string_view> subCodes;
  Generator op[4];
};

void Grade1Sum(int32_t& a, int32_t& b, int32_t& c) { Random1207(a, b, c, 0); }
void Grade1Difference(int32_t& a, int32_t& b, int32_t& c) { Random1208(a, b, c, 0); }
int32_t Draw(int low, int high) { return static_cast<int32_t>(RandomNumber(low, high)); }
void SmallProduct(int32_t& a, int32_t& b, int32_t& c) {
  a = Draw(1, 10);
  b = Draw(1, 5);
  c = a * b;
}
void SmallQuotient(int32_t& a, int32_t& b, int32_t& c) {
  // The result is drawn first and multiplied back, so the division has no remainder: c = 7 and b =
  // 3 give 21 : 3.
  c = Draw(1, 10);
  b = Draw(1, 5);
  a = b * c;
}

// The first row that names the sub-code and has a generator for the operation wins; the last
// row holds every other sub-code.
const std::vector<TripleRow>& Rows() {
  // C1214 stands in two rows: addition is found in the first, and subtraction passes its null slot
  // and is found in the second.
  static const std::vector<TripleRow> rows = {
      {{"C1212", "C1214"}, {&Random1203, nullptr, nullptr, nullptr}},
      {{"C1213", "C1214"}, {nullptr, &Random1204, nullptr, nullptr}},
      {{"C2102"}, {&Random2109, &Random2110, nullptr, nullptr}},
      {{"C2201"}, {&Random2105b, &Random2106c, nullptr, nullptr}},
      {{"C3102"}, {&Random3104, &Random3106, nullptr, nullptr}},
      {{"C3107"}, {&Random3206, &Random3207, nullptr, nullptr}},
      {{"C2202"}, {nullptr, nullptr, &SmallProduct, &SmallQuotient}},
      {{"C3103"}, {nullptr, nullptr, &RandomProduct, nullptr}},
      {{"C3104"}, {nullptr, nullptr, nullptr, &RandomQuotient}},
      {{"C3108"}, {nullptr, nullptr, &RandomDienSo3chieu1, &Random3226}},
  };
  return rows;
}

}  // namespace

Triple MakeTriple(std::string_view subCode, int operation) {
  Triple t;
  // This has to come before op is used as an index into the four-slot arrays.
  const int op = operation >= 0 && operation <= 3 ? operation : 0;
  for (const TripleRow& row : Rows()) {
    if (std::find(row.subCodes.begin(), row.subCodes.end(), subCode) == row.subCodes.end()) continue;
    if (Generator g = row.op[op]) {
      g(t.a, t.b, t.c);
      return t;
    }
  }
  // Any other sub-code ("C1215" to "C1217", "1215b", ...) adds or subtracts within 100; a
  // product or quotient no row draws comes from the small tables, so that c = a op b always.
  static constexpr Generator kOther[4] = {&Grade1Sum, &Grade1Difference, &SmallProduct, &SmallQuotient};
  // No slot is null here, so a sub-code listed without this operation still gets a triple: C2102
  // with operation 2 uses SmallProduct.
  kOther[op](t.a, t.b, t.c);
  return t;
}

std::vector<Triple> MakeTriples(std::string_view subCode, int operation) {
  std::vector<Triple> triples;
  for (int k = 0; k < 5; ++k) {
    Triple t = MakeTriple(subCode, operation);
    // One retry and no loop, so the call ends even if a generator keeps giving the same a. The k >
    // 0 test also keeps back() off an empty vector.
    if (k > 0 && t.a == triples.back().a) t = MakeTriple(subCode, operation);
    triples.push_back(t);
  }
  return triples;
}

std::vector<int> PickBlankCells() {
  std::vector<int> cells;
  // Cell 7 is 3 * 2 + 1, the b of the third triple.
  for (int k = 0; k < 5; ++k) cells.push_back(3 * k + Draw(0, 2));
  std::sort(cells.begin(), cells.end());
  return cells;
}

std::string OperationName(int operation) {
  switch (operation) {
    case 0: return "a+b";
    case 1: return "a-b";
    case 2: return "axb";
    case 3: return "a:b";
    // Unlike MakeTriple, an unknown operation is not taken as addition here.
    default: return {};
  }
}

}  // namespace ard::numbers
