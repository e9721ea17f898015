/*
 * Holds the figures of the join and cut exercises in tables built on first use, and answers from
 * them what a DotGrid contains and what a solution shows. A point is known by its position: index
 * 0 is A, 1 is B, and triples, figure lists and accepted pairs all rely on that. GridPointsOf
 * passes the points on in the same order, and CountFormedFigures and JudgeCutFigure later look up
 * pairs of letters in the grid through PairJoined. Solutions use a second position, a line's place
 * in its answer drawing, so neither order may change without the numbers that refer to it.
 */
#include "exercises/drawing/DotFigures.h"

#include <algorithm>

#include "shell/services/WordLists.h"

namespace ard::drawing {

namespace {

// Colours keep red in the low byte: 32768 is 0x008000, green 128, and 37119 is 0x0090FF, red 255
// with green 144, an orange.
constexpr uint32_t kSolutionGreen = 32768;
constexpr uint32_t kSolutionDarkGreen = 36864;
constexpr uint32_t kFinishedBrightOrange = 37119;

// dot Left, Top; hit Left, Top; letter Left, Top.
FigurePoint P(int dl, int dt, int hl, int ht, int ll, int lt) { return {dl, dt, hl, ht, ll, lt, true, 225, 225}; }
// An outline point: dot Left, Top; hit Left, Top (its letter stays hidden).
FigurePoint O(int dl, int dt, int hl, int ht, bool dot = true, int hw = 225, int hh = 225) {
  // The letter is put 200 twips left of the dot and 150 above it, so a dot at (2130, 1560) gives
  // (1930, 1410). A point with dot = false still takes an index and a letter.
  return {dl, dt, hl, ht, dl - 200, dt - 150, dot, hw, hh};
}
// An answer point: dot Left, Top; letter Left, Top.
FigurePoint A(int dl, int dt, int ll, int lt) { return {dl, dt, 0, 0, ll, lt, true, 0, 0}; }

// 'A' is 0 and 'I' is 8, the index the point has in its figure's list.
int L(char c) { return c - 'A'; }  // the figures use the letters A..L, in order
JoinTriple T(const char* s) { return {L(s[0]), L(s[1]), L(s[2])}; }

// A letter stands clear of the lines a pupil may draw through its point (the middle point of the
// second set in the corner the four sides leave free).
const std::vector<JoinFigure>& JoinFigures() {
  // In the first set the ninth point is I, the centre. A point inserted anywhere but at the end
  // would shift the letters after it, and the triples and FigureList would then name other points.
  static const std::vector<JoinFigure> sets = {
      {{P(4665, 1560, 4590, 1530, 4545, 1215), P(4665, 4740, 4590, 4725, 4410, 5085), P(7185, 4740, 7110, 4725, 7200, 4995),
        P(7185, 1560, 7110, 1530, 7155, 1125), P(5955, 1560, 5895, 1530, 5940, 1125), P(4665, 3150, 4590, 3105, 4410, 2790),
        P(5955, 4740, 5895, 4680, 5850, 4950), P(7185, 3150, 7110, 3105, 7380, 2880), P(5955, 3150, 5895, 3105, 5985, 2700)},
       {T("AIC"), T("BID"), T("AED"), T("FIH"), T("BGC"), T("AFB"), T("EIG"), T("DHC")}},
      {{P(6285, 1560, 6210, 1530, 6255, 1125), P(4605, 3150, 4545, 3105, 4410, 2790), P(6285, 4740, 6210, 4680, 6300, 5040),
        P(7980, 3150, 7920, 3105, 8100, 3330), P(6285, 3150, 6210, 3105, 5970, 2835)},
       {T("AEC"), T("BED")}},
      {{P(4635, 1560, 4545, 1530, 4545, 1215), P(4620, 4740, 4545, 4725, 4410, 4995), P(7980, 4740, 7920, 4680, 8055, 4995),
        P(7980, 1560, 7920, 1530, 8235, 1305), P(6300, 1560, 6255, 1485, 6255, 1170), P(4620, 3150, 4545, 3105, 4365, 2790),
        P(6300, 4740, 6255, 4725, 6075, 4950), P(7980, 3150, 7920, 3105, 8235, 2925), P(6300, 3150, 6255, 3105, 5985, 2835)},
       {T("AFB"), T("EIG"), T("DHC"), T("AED"), T("FIH"), T("BGC"), T("AIC"), T("BID")}},
      {{P(5910, 765, 5850, 720, 5535, 675), P(5295, 1560, 5220, 1530, 5265, 1170), P(4725, 2355, 4635, 2295, 4365, 1980),
        P(5295, 3150, 5220, 3090, 5355, 3285), P(4635, 3945, 4545, 3915, 4410, 3600), P(5910, 5535, 5850, 5475, 5490, 5400),
        P(7110, 3945, 7020, 3915, 7245, 3645), P(6525, 3150, 6435, 3105, 6885, 3150), P(7095, 2355, 7020, 2295, 7245, 2025),
        P(6480, 1560, 6390, 1500, 6660, 1350), P(5910, 2355, 5850, 2295, 6030, 2025), P(5910, 3945, 5850, 3915, 6075, 3735)},
       {T("ABC"), T("AJI"), T("AKL"), T("BKH"), T("JKD"), T("IHL"), T("KDE"), T("KHG"), T("LDC"), T("IKC"), T("KLF")}},
  };
  return sets;
}

const std::vector<AnswerDrawing>& AnswerDrawings() {
  static const std::vector<AnswerDrawing> drawings = {
      {{A(855, 1575, 810, 1305), A(855, 4725, 855, 4860), A(3375, 4725, 3330, 4950), A(3375, 1575, 3375, 1260),
        A(2115, 1560, 2250, 1305), A(855, 3150, 945, 2880), A(2115, 4770, 2070, 5040), A(3375, 3150, 3465, 2880),
        A(2115, 3150, 2250, 2880)},
       {{'F', 'A', 870, 3195, 870, 1620},   {'I', 'F', 2160, 3195, 855, 3195},   {'I', 'E', 2160, 3195, 2160, 1620},
        {'A', 'E', 855, 1620, 2160, 1620},  {'G', 'I', 2160, 4770, 2160, 3195},  {'G', 'C', 2160, 4815, 3375, 4815},
        {'C', 'H', 3420, 4815, 3420, 3195}, {'I', 'H', 2160, 3195, 3420, 3195},  {'B', 'F', 870, 4770, 870, 3195},
        {'B', 'G', 855, 4815, 2115, 4815},  {'H', 'D', 3420, 3195, 3420, 1620},  {'E', 'D', 2160, 1620, 3420, 1620},
        {'I', 'A', 2160, 3195, 900, 1665},  {'I', 'D', 2160, 3195, 3420, 1620},  {'B', 'I', 900, 4770, 2160, 3195},
        {'C', 'I', 3375, 4770, 2160, 3195}}},
      {{A(2115, 1575, 1845, 1260), A(450, 3150, 315, 2790), A(2115, 4770, 1935, 4860), A(3780, 3105, 3915, 3195),
        A(2115, 3150, 1845, 2880)},
       {{'B', 'A', 450, 3195, 2160, 1575},
        {'B', 'C', 450, 3195, 2160, 4770},
        {'E', 'A', 2175, 3195, 2175, 1575},
        {'B', 'E', 450, 3180, 2160, 3180},
        {'C', 'D', 2160, 4770, 3780, 3195},
        {'A', 'D', 2160, 1575, 3780, 3150},
        {'E', 'D', 2160, 3180, 3780, 3180},
        {'C', 'E', 2175, 4725, 2175, 3150}}},
      {{A(450, 1575, 450, 1350), A(450, 4725, 450, 4950), A(3780, 4725, 3870, 4905), A(3780, 1575, 3915, 1350),
        A(2115, 1575, 2160, 1305), A(450, 3150, 540, 2880), A(2115, 4770, 2205, 4860), A(3780, 3105, 3915, 2925),
        A(2115, 3150, 2205, 2880)},
       {{'F', 'A', 465, 3240, 465, 1620},   {'I', 'F', 2160, 3195, 450, 3195},   {'I', 'E', 2160, 3195, 2160, 1620},
        {'A', 'E', 450, 1620, 2160, 1620},  {'I', 'H', 2115, 3195, 3825, 3195},  {'H', 'D', 3825, 3195, 3825, 1620},
        {'D', 'E', 3825, 1620, 2160, 1620}, {'B', 'F', 465, 4815, 465, 3195},    {'B', 'G', 450, 4815, 2160, 4815},
        {'G', 'I', 2160, 4815, 2160, 3195}, {'F', 'E', 450, 3195, 2115, 1665},   {'G', 'F', 2160, 4770, 450, 3195},
        {'G', 'H', 2160, 4770, 3780, 3195}, {'H', 'E', 3825, 3195, 2160, 1620},  {'G', 'C', 2160, 4815, 3825, 4815},
        {'C', 'H', 3825, 4815, 3825, 3195}}},
      {{A(2125, 765, 1710, 765), A(1485, 1575, 1260, 1305), A(900, 2340, 675, 2070), A(1520, 3150, 1125, 3105),
        A(900, 3960, 630, 3825), A(2115, 5525, 2340, 5400), A(3330, 3960, 3375, 4140), A(2745, 3150, 2970, 3105),
        A(3330, 2340, 3420, 2520), A(2700, 1575, 2835, 1350), A(2125, 2385, 2070, 2655), A(2140, 3915, 2070, 4095)},
       {{'A', 'B', 2160, 810, 1530, 1620},  {'B', 'K', 1530, 1620, 2160, 2430},  {'J', 'K', 2745, 1620, 2160, 2430},
        {'A', 'J', 2160, 810, 2745, 1620},  {'B', 'C', 1530, 1620, 945, 2385},   {'C', 'D', 945, 2385, 1530, 3195},
        {'K', 'D', 2160, 2430, 1575, 3195}, {'K', 'H', 2160, 2430, 2790, 3195},  {'I', 'H', 3375, 2385, 2790, 3195},
        {'I', 'J', 3375, 2430, 2745, 1620}, {'D', 'L', 1530, 3195, 2160, 4005},  {'H', 'L', 2790, 3195, 2160, 4005},
        {'D', 'E', 1575, 3195, 945, 4005},  {'E', 'F', 945, 4005, 2160, 5580},   {'G', 'F', 3375, 4005, 2160, 5580},
        {'H', 'G', 2790, 3195, 3375, 4005}, {'A', 'D', 2160, 855, 1530, 3195},   {'D', 'F', 1530, 3240, 2160, 5580},
        {'A', 'H', 2160, 855, 2790, 3195},  {'H', 'F', 2790, 3195, 2160, 5535}}},
  };
  return drawings;
}

// Takes a by value, so the list passed in stays as it was and can be extended in several ways.
// Duplicates are kept.
std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Rows of a solution: lines shown when N is one of the row's numbers (an empty list: any N).
struct SolutionRow {
  // Positions in the answer drawing's lines.
  std::vector<int> lines;
  std::vector<int> when;
};
std::vector<int> ByRows(const std::vector<SolutionRow>& rows, int n) {
  std::vector<int> out;
  for (const SolutionRow& r : rows)
    if (r.when.empty() || std::find(r.when.begin(), r.when.end(), n) != r.when.end()) out = Concat(out, r.lines);
  return out;
}

// The line sets do not simply grow with N: three triangles are ABC cut in two, without the second
// large triangle that N = 2 adds. There is no solution for 6 or 7, which give an empty list.
std::vector<int> TriangleLines(int drawing, int n) {
  if (drawing == 1) {
    const std::vector<int> one = {0, 8, 9, 5, 12, 15}, two = Concat(one, {6, 10, 3, 11});
    // Both diagonals and three sides, with CD left out, form ABC, ABD, ABI, BCI and AID.
    const std::vector<int> five = {0, 8, 9, 5, 12, 15, 14, 13, 3, 11};
    switch (n) {
      case 1: return one;
      case 2: return two;
      case 3: return Concat(one, {14});
      case 4: return Concat(two, {14});
      case 5: return five;
      case 8: return Concat(five, {10, 6});
      default: return {};
    }
  }
  const std::vector<int> one = {0, 1, 7, 2}, two = Concat(one, {5, 4}), five = {0, 1, 7, 2, 5, 3, 6};
  switch (n) {
    case 1: return one;
    case 2: return two;
    case 3: return Concat(one, {3});
    case 4: return Concat(two, {3});
    case 5: return five;
    case 8: return Concat(five, {4});
    default: return {};
  }
}

// ---- the outlines ----
OutlineSolutionStep Step(char from, char to, uint32_t check, uint32_t hint, std::string unless = {}) {
  return {from, to, std::move(unless), check, hint};
}

const std::vector<CutFigure>& CutFigures() {
  const uint32_t m = kGivenMagenta, g = kSolutionGreen, dg = kSolutionDarkGreen;
  // Each inner list of alternatives is one accepted answer, and all its pairs are required: {"HC",
  // "CF"} needs both, while {"BD"} and {"AC"} are two answers of which either will do. The text
  // "BDAC" in a step is the pairs BD and AC, the same two that are accepted there.
  static const std::vector<CutFigure> figures = {
      {{O(2130, 1560, 2085, 1515), O(3815, 1560, 3720, 1515), O(3815, 3150, 3720, 3075), O(5490, 3150, 5400, 3075),
        O(5490, 4750, 5400, 4695), O(3815, 4750, 3720, 4695, false), O(2130, 4750, 2040, 4695),
        O(2130, 3150, 2040, 3075, false)},
       2, {{{"HC", "CF"}}}, {Step('C', 'H', m, g), Step('C', 'F', g, g)}},
      {{O(2130, 3950, 2040, 3915), O(2130, 2355, 2040, 2325), O(3815, 2355, 3720, 2325), O(5490, 3950, 5430, 3915),
        O(3815, 3950, 3720, 3915, false)},
       1, {{{"BD"}}, {{"AC"}}}, {Step('B', 'D', m, g, "BDAC")}},
      {{O(2130, 3950, 2055, 3885), O(2970, 2355, 2895, 2325), O(5490, 2355, 5415, 2265, false), O(6330, 2355, 6255, 2325),
        O(5490, 3950, 5415, 3885), O(2970, 3950, 2895, 3885, false)},
       2, {{{"BF", "CE"}}}, {Step('B', 'F', m, g), Step('C', 'E', m, g)}},
      {{O(2130, 3950, 2055, 3885), O(2970, 2355, 2895, 2325), O(4650, 2355, 4575, 2280), O(5490, 3950, 5415, 3930),
        O(4650, 3950, 4575, 3885, false), O(2970, 3950, 2895, 3885, false)},
       2, {{{"BF", "CE"}}}, {Step('B', 'F', m, g), Step('C', 'E', m, g)}},
      {{O(2130, 2355, 2040, 2325), O(2130, 3950, 2040, 3915), O(5490, 3950, 5400, 3915), O(5490, 2355, 5400, 2280),
        O(3815, 1560, 3720, 1515)},
       1, {{{"AD"}}}, {Step('D', 'A', m, g)}},
      {{O(2970, 2355, 2880, 2295), O(2130, 3150, 2025, 3105), O(2970, 3950, 2880, 3915), O(5490, 3950, 5400, 3915),
        O(6330, 3150, 6255, 3105), O(5490, 2355, 5400, 2295)},
       2, {{{"AC", "DF"}}}, {Step('A', 'C', g, g), Step('F', 'D', g, g)}},
      {{O(3815, 3150, 3735, 3060), O(2970, 3950, 2880, 3870), O(4650, 3950, 4590, 3870, false), O(6330, 3950, 6255, 3870),
        O(5490, 3150, 5400, 3060)},
       1, {{{"AC"}}, {{"CE"}}}, {Step('A', 'C', g, g, "ACEC")}},
      {{O(2970, 2355, 2895, 2295), O(2970, 3950, 2895, 3915), O(4650, 3950, 4575, 3855, false), O(6330, 3950, 6270, 3870),
        O(6330, 2355, 6255, 2295, true, 225, 255), O(4650, 2355, 4560, 2280, false)},
       1, {{{"CF"}}}, {Step('F', 'C', g, g)}, kPupilOrange, true, true},
      {{O(2970, 1560, 2865, 1515), O(2970, 2355, 2865, 2325), O(3815, 2355, 3735, 2295, false), O(3815, 4750, 3720, 4680),
        O(4650, 4750, 4545, 4695), O(4650, 2355, 4530, 2310, false), O(5490, 2355, 5370, 2250, true, 315, 285),
        O(5490, 1560, 5400, 1530)},
       1, {{{"CF"}}}, {Step('F', 'C', dg, dg)}, kFinishedBrightOrange, true, false},
  };
  return figures;
}

const CutFigure& FigureTwoSecondVariant() {
  // Copied once from the first variant, so the outline, the count of one and the finished colour
  // stay shared and only the answer differs. CE cuts the outline into the square ABCE and the
  // triangle CDE.
  static const CutFigure f = [] {
    CutFigure c = CutFigures()[1];
    c.alternatives = {{{"CE"}}};
    c.solution = {Step('C', 'E', kGivenMagenta, kSolutionGreen)};
    return c;
  }();
  return f;
}

// A letter the grid lacks gives -1 from Find, which Joined answers with false. The order of the
// two letters does not matter, because joins are recorded both ways.
bool PairJoined(const DotGrid& grid, std::string_view pair) {
  return grid.Joined(grid.Find(pair[0]), grid.Find(pair[1]));
}

}  // namespace

// Index i here is also the index the triples use. A dot at (4665, 1560) has its anchor at (4715,
// 1610). PointLetters must supply a letter for each point, since letters[i] is not range-checked.
std::vector<GridPoint> GridPointsOf(const std::vector<FigurePoint>& points) {
  const std::vector<std::string> letters = PointLetters();
  std::vector<GridPoint> out;
  for (size_t i = 0; i < points.size(); ++i)
    out.push_back({points[i].dotLeft + 50, points[i].dotTop + 50, letters[i][0], true});
  return out;
}

// Clamping comes before the subtraction, so a set of 0 or less gives the first figure, 5 or more
// gives the fourth, and at() stays in range.
const JoinFigure& JoinFigureSet(int set) { return JoinFigures().at(static_cast<size_t>(std::clamp(set, 1, 4) - 1)); }

// Each name begins with a space so that RequirementText can put it straight after the number.
std::string_view KindName(int kind) {
  switch (kind) {
    case 1: return " hình tam giác";
    case 2: return " hình vuông";
    case 3: return " hình chữ nhật";
    case 4: return " hình thoi";
    case 5: return " hình bình hành";
    case 6: return " hình thang";
    default: return {};
  }
}

// The empty name doubles as the test for an unknown kind. Kind 1 with n = 3 gives "Hãy nối các
// điểm để có 3 hình tam giác".
std::string RequirementText(int kind, int n) {
  if (KindName(kind).empty()) return {};
  return "Hãy nối các điểm để có " + std::to_string(n) + std::string(KindName(kind));
}

// The last number of each list is the length of the kind's FigureList, reached when everything is
// joined: 8, 6, 9 and 7. A number added here needs lines in SolutionLines that form exactly that
// many figures.
const std::vector<int>& RandomFigureCounts(int kind) {
  static const std::vector<int> triangles = {1, 2, 3, 4, 5, 8}, squares = {1, 2, 3, 4, 5, 6}, rectangles = {1, 2, 3, 5, 9},
                                rhombuses = {1, 2, 3, 4, 5, 6, 7}, none;
  switch (kind) {
    case 1: return triangles;
    case 2: return squares;
    case 3: return rectangles;
    case 4: return rhombuses;
    default: return none;
  }
}

const std::vector<std::string>& FigureList(int kind, int set) {
  static const std::vector<std::string> triangles1 = {"ABC", "ACD", "ABI", "AID", "ABD", "BCI", "CDI", "BCD"},
                                        triangles2 = {"ABC", "ACD", "ABE", "AED", "ABD", "BCE", "CDE", "BCD"},
                                        squares = {"ABCD", "AFIE", "EIHD", "FBGI", "IGCH", "EFGH"},
                                        rectangles = {"ABCD", "AFIE", "EIHD", "FBGI", "IGCH", "ABGE", "EGCD", "AFHD", "FBCH"},
                                        rhombuses = {"ABKJ", "BCDK", "JKHI", "KDLH", "ACLI", "KEFG", "ADFH"}, none;
  switch (kind) {
    case 1: return set == 1 ? triangles1 : triangles2;
    case 2: return squares;
    case 3: return rectangles;
    case 4: return rhombuses;
    default: return none;
  }
}

// Overlapping figures each count. A long side needs no segment of its own, since DotGrid::Join
// also records the ends of pieces in line: with AF and FB drawn, side AB of "ABCD" is joined.
int CountFormedFigures(const DotGrid& grid, int kind, int set) {
  int count = 0;
  for (const std::string& f : FigureList(kind, set)) {
    bool closed = true;
    for (size_t i = 0; i < f.size() && closed; ++i) {
      // The modulo leads from the last vertex back to the first: for "ABC", i = 2 gives the pair
      // CA.
      const char pair[2] = {f[i], f[(i + 1) % f.size()]};
      closed = PairJoined(grid, std::string_view(pair, 2));
    }
    if (closed) ++count;
  }
  return count;
}

const AnswerDrawing& AnswerDrawingOf(int drawing) {
  return AnswerDrawings().at(static_cast<size_t>(std::clamp(drawing, 1, 4) - 1));
}

// Any set outside 2 to 4 falls back to drawing 1.
int AnswerDrawingFor(int set) { return set == 3 ? 3 : set == 4 ? 4 : set == 2 ? 2 : 1; }

// Triangles on set 1 show A, B, C, D and the centre I; the middle points E to H stay out although
// lines pass through them. Otherwise the whole drawing is listed, 0 to 11 for set 4.
std::vector<int> SolutionPoints(int kind, int set) {
  if (kind == kTriangles && set == 1) return {0, 1, 2, 3, 8};
  std::vector<int> all(AnswerDrawingOf(AnswerDrawingFor(set)).points.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  return all;
}

// The numbers refer to drawing 3 for squares, 1 for rectangles and 4 for rhombuses. The set is
// read for triangles alone, so the caller must pass a kind and set that belong together.
std::vector<int> SolutionLines(int kind, int set, int n) {
  switch (kind) {
    case kTriangles: return TriangleLines(set == 1 ? 1 : 2, n);
    case kSquares:
      return ByRows({{{0, 1, 2, 3}, {}}, {{4, 5, 6}, {2, 3, 4, 5, 6}}, {{7, 8, 9}, {3, 4, 5, 6}}, {{10, 11, 12, 13}, {4, 6}},
                     {{14, 15}, {5, 6}}},
                    n);
    case kRectangles:
      return ByRows({{{0, 1, 2, 3}, {}}, {{4, 5, 6, 7}, {2, 5, 9}}, {{7, 10, 11}, {3, 5, 9}}, {{8, 9}, {9}}}, n);
    case kRhombuses:
      // N = 4 takes three small rhombuses and the large KEFG, because the fourth small one, KDLH,
      // would complete ACLI as well and give five. N = 6 has all of these, and N = 7 adds the tall
      // ADFH.
      return ByRows({{{0, 1, 2, 3}, {}},
                     {{4, 5, 6}, {2, 3, 4, 5, 6, 7}},
                     {{7, 8, 9}, {3, 4, 5, 6, 7}},
                     {{12, 13, 14, 15}, {4, 6, 7}},
                     {{10, 11}, {5, 6, 7}},
                     {{16, 17, 18, 19}, {7}}},
                    n);
    default: return {};
  }
}

// The variant counts for figure 2 alone; a figure out of range is clamped to the first or last
// outline.
const CutFigure& CutFigureOf(int figure, int variant) {
  if (figure == 2 && variant != 1) return FigureTwoSecondVariant();
  return CutFigures().at(static_cast<size_t>(std::clamp(figure, 1, kCutFigures) - 1));
}

// The variant test must match the one in CutFigureOf, or the text would ask for a different cut
// from the one judged.
std::string CutProblemText(int figure, int variant) {
  switch (figure) {
    case 1: return "Kẻ thêm hai đoạn thẳng để có ba hình vuông.";
    case 2:
      return variant == 1 ? "Kẻ thêm một đoạn thẳng để có hai hình tam giác."
                          : "Kẻ thêm một đoạn thẳng để có một hình tam giác và một hình vuông.";
    case 3: return "Kẻ thêm hai đoạn thẳng để có một hình chữ nhật và hai hình tam giác.";
    case 4: return "Kẻ thêm hai đoạn thẳng để có một hình vuông và hai hình tam giác.";
    case 5: return "Kẻ thêm một đoạn thẳng để có một hình tam giác và một hình chữ nhật:";
    case 6: return " Kẻ thêm hai đoạn thẳng để có hai hình tam giác và một hình chữ nhật.";
    case 7: return "Kẻ thêm một đoạn thẳng để có một hình tam giác và một hình bình hành.";
    case 8: return "Kẻ thêm một đoạn thẳng để có hai hình vuông.";
    case 9: return "Kẻ thêm một đoạn thẳng để có hai hình chữ nhật.";
    default: return {};
  }
}

// The number of extra segments must be exact: figure 1 needs HC and CF joined with two extra
// segments, and a third one makes the answer wrong.
bool JudgeCutFigure(const DotGrid& grid, int figure, int variant, int extraSegments) {
  // Tested first because CutFigureOf clamps, and figure 0 would otherwise be judged as figure 1.
  if (figure < 1 || figure > kCutFigures) return false;
  const CutFigure& f = CutFigureOf(figure, variant);
  if (extraSegments != f.count) return false;
  return std::any_of(f.alternatives.begin(), f.alternatives.end(), [&](const AcceptedSegments& a) {
    return std::all_of(a.pairs.begin(), a.pairs.end(), [&](const std::string& p) { return PairJoined(grid, p); });
  });
}

}  // namespace ard::drawing
