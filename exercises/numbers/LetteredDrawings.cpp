/*
 * Keeps the counting drawings as tables, and from them gives the expected answers, picks a drawing
 * to ask about and renders it as SVG. kDrawings holds what is painted and supplies the circle
 * counts, kFigures supplies the other answers; both are indexed by the drawing number less one and
 * have to agree. PlaceLetters works from the same points, lines and circles as LetteredSvg, with
 * clearances that match the stroke widths painted there. The SVG holds no letters, only their
 * points.
 */
#include "exercises/numbers/LetteredDrawings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/text/Strings.h"
#include "problems/time/Calendar.h"

namespace ard::numbers {
namespace {

using P = LetteredPoint;
using C = LetteredCircle;

// Only the first and last letter of a chain set the painted segment: "AEHD" in drawing 1 is one
// line from (96, 34) to (96, 284), and E and H must have coordinates on it. A letter may stand
// only once in a drawing, because lookups take the first point that has it.
const LetteredDrawing kDrawings[kLetteredDrawings] = {
    // 1: a frame of four squares under a strip, with three slanting lines.
    {{P{'A', 96, 34}, P{'B', 296, 34}, P{'E', 96, 84}, P{'K', 196, 84}, P{'F', 296, 84}, P{'H', 96, 184},
      P{'G', 196, 184}, P{'L', 296, 184}, P{'D', 96, 284}, P{'I', 196, 284}, P{'C', 296, 284}},
     {"AEHD", "BFLC", "KGI", "AB", "EKF", "HGL", "DIC", "KH", "HI", "KB"},
     {}},
    // 2: the same frame with the middle line up to the top.
    {{P{'A', 96, 34}, P{'Q', 196, 34}, P{'B', 296, 34}, P{'E', 96, 84}, P{'K', 196, 84}, P{'F', 296, 84},
      P{'H', 96, 184}, P{'G', 196, 184}, P{'L', 296, 184}, P{'D', 96, 284}, P{'I', 196, 284}, P{'C', 296, 284}},
     {"AEHD", "BFLC", "QKGI", "AQB", "EKF", "HGL", "DIC", "GD", "KB", "KL"},
     {}},
    // 3: two houses, the sun and round windows.
    {{P{'K', 100, 70}, P{'A', 40, 130}, P{'E', 160, 130}, P{'B', 40, 250}, P{'C', 160, 250}, P{'I', 280, 110},
      P{'D', 210, 170}, P{'L', 350, 170}, P{'G', 210, 250}, P{'F', 350, 250}},
     {"AE", "AB", "BC", "EC", "AK", "KE", "DL", "LF", "FG", "GD", "DI", "IL"},
     {C{340, 45, 24}, C{100, 190, 22}, C{250, 210, 18}, C{310, 210, 18}}},
    // 4: a frame of two flat rectangles over two squares, lines from the middle.
    {{P{'E', 46, 47}, P{'K', 196, 47}, P{'F', 346, 47}, P{'H', 46, 122}, P{'G', 196, 122}, P{'L', 346, 122},
      P{'D', 46, 272}, P{'I', 196, 272}, P{'C', 346, 272}},
     {"EHD", "KGI", "FLC", "EKF", "HGL", "DIC", "EG", "FG", "GD"},
     {}},
    // 5: a frame of squares and rectangles, lines from the middle.
    {{P{'E', 96, 34}, P{'K', 196, 34}, P{'F', 296, 34}, P{'M', 96, 84}, P{'N', 196, 84}, P{'H', 96, 184},
      P{'G', 196, 184}, P{'L', 296, 184}, P{'D', 96, 284}, P{'I', 196, 284}, P{'C', 296, 284}},
     {"EMHD", "KNGI", "FLC", "EKF", "MN", "HGL", "DIC", "FG", "GC", "GD"},
     {}},
    // 6: a rectangle cut into a square and three rectangles, two slanting lines to G.
    {{P{'E', 46, 34}, P{'K', 146, 34}, P{'F', 346, 34}, P{'M', 46, 134}, P{'N', 146, 134}, P{'G', 146, 234},
      P{'D', 46, 284}, P{'I', 146, 284}, P{'C', 346, 284}},
     {"EMD", "KNGI", "FC", "EKF", "MN", "DIC", "FG", "DG"},
     {}},
    // 7: a square and a rectangle side by side, a roof over the square.
    {{P{'A', 106, 60}, P{'H', 46, 130}, P{'K', 166, 130}, P{'L', 346, 130}, P{'D', 46, 250}, P{'I', 166, 250},
      P{'C', 346, 250}},
     {"HKL", "DIC", "HD", "KI", "LC", "AH", "AK"},
     {}},
    // 8: a square with a roof beside two stacked figures, a line from M.
    {{P{'A', 136, 32}, P{'H', 46, 110}, P{'K', 226, 110}, P{'L', 346, 110}, P{'N', 226, 170}, P{'O', 346, 170},
      P{'M', 46, 200}, P{'D', 46, 290}, P{'I', 226, 290}, P{'C', 346, 290}},
     {"HKL", "NO", "DIC", "HMD", "KNI", "LOC", "AH", "AK", "MI"},
     {}},
    // 9: a square with a roof over a triangle cut in two.
    {{P{'A', 196, 30}, P{'H', 144, 85}, P{'K', 248, 85}, P{'D', 144, 189}, P{'I', 248, 189}, P{'M', 196, 241},
      P{'C', 248, 293}},
     {"HK", "HD", "KIC", "DI", "AH", "AK", "DMC", "MI"},
     {}},
    // 10: figures apart: a square, a strip of triangles, three rectangles and a circle.
    {{P{'F', 30, 40}, P{'I', 120, 40}, P{'H', 120, 130}, P{'G', 30, 130}, P{'B', 210, 50}, P{'D', 290, 50},
      P{'A', 170, 130}, P{'C', 250, 130}, P{'E', 330, 130}, P{'X', 30, 180}, P{'Y', 140, 180}, P{'Z', 140, 240},
      P{'S', 30, 240}, P{'K', 180, 180}, P{'N', 230, 180}, P{'M', 230, 290}, P{'L', 180, 290}, P{'U', 270, 190},
      P{'V', 360, 190}, P{'T', 360, 250}, P{'P', 270, 250}},
     {"FI", "IH", "HG", "GF", "ACE", "BD", "AB", "BC", "CD", "DE", "XY", "YZ", "ZS", "SX", "KN", "NM", "ML",
      "LK", "UV", "VT", "TP", "PU"},
     {C{85, 288, 20}}},
    // 11: a frame of two squares and rectangles, lines from G.
    {{P{'E', 96, 34}, P{'K', 196, 34}, P{'F', 296, 34}, P{'M', 96, 84}, P{'N', 196, 84}, P{'H', 96, 184},
      P{'G', 196, 184}, P{'D', 96, 284}, P{'I', 196, 284}, P{'C', 296, 284}},
     {"EMHD", "KNGI", "FC", "EKF", "MN", "HG", "DIC", "GD", "GC", "GF"},
     {}},
    // 12: a square with a diagonal on a line, a wide triangle under it.
    {{P{'A', 129, 40}, P{'H', 264, 40}, P{'B', 39, 175}, P{'D', 129, 175}, P{'C', 264, 175}, P{'I', 354, 175},
      P{'K', 196, 288}},
     {"BDCI", "AD", "AH", "HC", "AC", "AB", "HI", "BK", "KI"},
     {}},
    // 13: a rocket: the body, the flame and two fins.
    {{P{'M', 238, 20}, P{'P', 322, 20}, P{'N', 238, 76}, P{'Q', 322, 76}, P{'B', 238, 132}, P{'H', 182, 160},
      P{'G', 238, 188}, P{'D', 182, 244}, P{'C', 238, 244}, P{'O', 322, 244}, P{'I', 280, 300}},
     {"MNBGC", "PQO", "MP", "NQ", "CO", "CI", "OI", "HB", "HG", "DG", "DC"},
     {}},
    // 14: a house with a porch, a kite with its tail, the sun and a round window.
    {{P{'K', 120, 30}, P{'A', 60, 80}, P{'B', 180, 80}, P{'E', 60, 200}, P{'L', 120, 200}, P{'C', 180, 200},
      P{'H', 25, 230}, P{'J', 60, 260}, P{'N', 120, 260}, P{'M', 180, 260}, P{'G', 290, 40}, P{'D', 250, 110},
      P{'F', 330, 110}, P{'I', 290, 230}},
     {"AEJ", "BCM", "LN", "AB", "ELC", "JNM", "KA", "KB", "HE", "HJ", "GD", "GF", "DF", "DI", "FI"},
     {C{120, 140, 25}, C{30, 35, 16}, C{305, 255, 10}, C{325, 278, 10}, C{350, 296, 10}}},
    // 15: a card with six round dots.
    {{P{'A', 60, 60}, P{'B', 330, 60}, P{'D', 330, 250}, P{'C', 60, 250}},
     {"AB", "BD", "DC", "CA"},
     {C{120, 115, 28}, C{195, 115, 28}, C{270, 115, 28}, C{120, 195, 28}, C{195, 195, 28}, C{270, 195, 28}}},
    // 16: figures apart: four squares in a square, a sweet, two rectangles and three balls.
    {{P{'O', 30, 40}, P{'R', 90, 40}, P{'S', 150, 40}, P{'J', 30, 100}, P{'X', 90, 100}, P{'Z', 150, 100},
      P{'P', 30, 160}, P{'T', 90, 160}, P{'V', 150, 160}, P{'A', 200, 70}, P{'B', 240, 40}, P{'C', 330, 40},
      P{'F', 240, 100}, P{'E', 330, 100}, P{'D', 370, 70}, P{'G', 30, 210}, P{'K', 150, 210}, P{'I', 150, 270},
      P{'H', 30, 270}, P{'L', 200, 150}, P{'Q', 260, 150}, P{'N', 260, 270}, P{'M', 200, 270}},
     {"ORS", "JXZ", "PTV", "OJP", "RXT", "SZV", "BF", "FE", "EC", "CB", "AB", "AF", "CD", "DE", "GK", "KI", "IH",
      "HG", "LQ", "QN", "NM", "ML"},
     {C{315, 170, 20}, C{355, 230, 20}, C{310, 285, 20}}},
    // 17: a rocket with its nose, its flame and two fins.
    {{P{'A', 200, 20}, P{'G', 160, 80}, P{'K', 240, 80}, P{'B', 240, 150}, P{'N', 160, 200}, P{'M', 240, 205},
      P{'H', 290, 220}, P{'D', 110, 250}, P{'C', 160, 250}, P{'O', 240, 250}, P{'I', 200, 305}},
     {"GNC", "KBMO", "GK", "CO", "AG", "AK", "CI", "OI", "DN", "DC", "HB", "HM"},
     {}},
    // 18: a window of six panes with eight balls.
    {{P{'A', 76, 60}, P{'O', 196, 60}, P{'B', 316, 60}, P{'H', 76, 140}, P{'I', 196, 140}, P{'G', 316, 140},
      P{'D', 76, 220}, P{'P', 196, 220}, P{'C', 316, 220}},
     {"AOB", "HIG", "DPC", "AHD", "OIP", "BGC"},
     {C{112, 100, 18}, C{160, 100, 18}, C{232, 100, 18}, C{280, 100, 18}, C{112, 180, 18}, C{160, 180, 18},
      C{232, 180, 18}, C{280, 180, 18}}},
};

// The fields come in the order squares, triangles, rectangles, unlike the question kinds, which
// start with rectangles. In drawing 1, EKGH is the 100-pixel square from (96, 84) to (196, 184),
// and EFCD the 200-pixel one around all four small squares. The number of names is the expected
// answer, so a name left out or repeated changes it.
const DrawingFigures kFigures[kLetteredDrawings] = {
    {"EKGH,HGID,KFLG,GLCI,EFCD", "EKH,KHI,KHG,HGI,HDI,KBF", "ABFE,ABLH,ABCD,EKID,KICF,EHLF,HDCL"},
    {"EKGH,HGID,GLCI,KFLG,EFCD", "HGD,DGI,QKB,KBF,FKL,KLG,BKL",
     "AQKE,AQGH,AQID,EKID,QBFK,QBLG,QBCI,KFCI,ABFE,ABLH,ABCD,EFLH,HLCD"},
    {"ABCE", "AKE,DLI", "GFLD"},
    {"HGID,GICL", "EKG,EGH,HGD,KGF,FLG,DGI,FGE,EGD", "EKGH,EKID,KFLG,KFCI,EFLH,HLCD,EFCD"},
    {"HGID,GLCI,MNGH", "KGF,FGL,GLC,GCI,GID,GDH,DGC,FGC", "EKNM,EKID,EKGH,MNID,KFLG,KFCI,EFLH,HLCD,EFCD"},
    {"EKNM", "DGI,KFG", "EKID,NMDI,KFCI,EFCD"},
    {"HKID", "AKH", "KICL,HLCD"},
    {"HKID,NOCI", "AKH,MDI", "KLON,KLCI,HLCD"},
    {"HKID", "AKH,MID,DIC,MIC", ""},
    {"FIHG", "ABC,BCD,CDE", "XYZS,KNML,UVTP"},
    {"MNGH,HGID", "HGD,GDI,GIC,GCF,DGC,KGF", "EKNM,EKGH,EKID,MNID,KFCI,EFCD"},
    {"ADCH", "ABD,ADC,AHC,HCI,ABC,BKI", ""},
    {"", "HBG,DGC,COI", "MPQN,NQOC,MPOC"},
    {"ABCE,ELNJ,LCMN", "KBA,EJH,GFD,DFI", "ABMJ,ECMJ"},
    {"", "", "ABDC"},
    {"ORXJ,JXTP,RSZX,XZVT,OSVP", "ABF,ECD", "ORTP,RSVT,OSZJ,JZVP,BFEC,GKIH,LQNM"},
    {"", "HBM,DNC,AKG,COI", "GKOC"},
    {"", "", "ABCD,AHGB,HGCD,AHIO,OIGB,HDPI,IPCG,ADPO,OPCB"},
};

std::string N(int v) { return std::to_string(v); }

}  // namespace

const LetteredDrawing& GetLetteredDrawing(int n) {
  static const LetteredDrawing none;
  // Both outcomes are lasting const objects, so the returned reference stays valid after the call.
  return n >= 1 && n <= kLetteredDrawings ? kDrawings[n - 1] : none;
}

DrawingFigures GetDrawingFigures(int n) {
  return n >= 1 && n <= kLetteredDrawings ? kFigures[n - 1] : DrawingFigures{};
}

std::vector<std::string> FigureNames(int n, int kind) {
  const DrawingFigures f = GetDrawingFigures(n);
  switch (kind) {
    case kAskRectangles: return text::Split(f.rectangles, ",");
    case kAskSquares: return text::Split(f.squares, ",");
    case kAskTriangles: return text::Split(f.triangles, ",");
    default: return {};
  }
}

int CircleCount(int n) { return static_cast<int>(GetLetteredDrawing(n).circles.size()); }

int ExpectedFigureCount(int n, int kind) {
  // Circles must branch off first, because FigureNames gives them an empty list, which would count
  // as 0. Drawing 15 has 6 circles, drawing 1 has 5 squares.
  return kind == kAskCircles ? CircleCount(n) : static_cast<int>(FigureNames(n, kind).size());
}

bool HintWritesNumber(int n) { return n == 10 || n == 16 || n == 18; }

std::string CountQuestion(int kind) {
  static const char* const kEnds[] = {"chữ nhật?", "vuông?", "tam giác?", "tròn?"};
  return std::string("Hình dưới có bao nhiêu hình ") + (kind >= 1 && kind <= 4 ? kEnds[kind - 1] : "");
}

// Leaves out the drawings that have none of the kind, such as 9 and 12 for rectangles, so that the
// answer is not 0. A change to either table has to be carried over here by hand.
std::vector<int> DrawingCandidates(int kind, bool repeated) {
  switch (kind) {
    case kAskRectangles: return {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18};
    case kAskSquares: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16};
    case kAskTriangles:
      // A drawing that stands twice fills two entries: 17 has two of the 22 in the first list but
      // one of the 21 here.
      if (repeated) return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 11, 12, 13, 14, 16, 11, 12, 13, 14, 16};
      return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 11, 12, 13, 14, 16, 17};
    case kAskCircles: return {3, 10, 14, 15, 16, 18};
    default: return {};
  }
}

int ChooseDrawing(int kind, int previous) {
  int drawing = RandomItem(DrawingCandidates(kind));
  // Drawn from until the number differs from previous, which can succeed because each list holds
  // at least two different drawings. The kind must be 1..4, as any other gives empty lists.
  const std::vector<int> again = DrawingCandidates(kind, true);
  while (drawing == previous) drawing = RandomItem(again);
  return drawing;
}

namespace {

// What the drawing paints, as the letters keep clear of it (pixels of the drawing): a line's
// half width, a point's dot and a circle's ring reach this far.
constexpr double kLineReach = 1.5, kDotReach = 4.25, kRingReach = 1.25;

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

double DistanceToBox(const Box& b, double x, double y) {
  const double dx = std::max({b.left - x, 0.0, x - b.right}), dy = std::max({b.top - y, 0.0, y - b.bottom});
  return std::hypot(dx, dy);
}

double DistanceToSegment(double x, double y, double ax, double ay, double bx, double by) {
  const double vx = bx - ax, vy = by - ay, len = vx * vx + vy * vy;
  // How far along from a to b the nearest point lies, held to 0..1 so that past an end the
  // distance is to that end: from (13, 4) to the segment (0, 0)-(10, 0), t is 1.3, becomes 1, and
  // the result is 5. A segment without length counts as the point a, which avoids dividing by
  // zero.
  const double t = len > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / len, 0.0, 1.0) : 0.0;
  return std::hypot(x - (ax + t * vx), y - (ay + t * vy));
}

// Whether the segment crosses the box, or else how near it comes.
double SegmentToBox(const Box& b, double ax, double ay, double bx, double by) {
  // Clipped to the box (Liang-Barsky): any part inside means it crosses.
  double t0 = 0, t1 = 1;
  const double dx = bx - ax, dy = by - ay;
  bool inside = true;
  // Each pair is one side of the box as the condition p * t <= q, with t running from 0 at a to 1
  // at b. For a box from 0 to 10 both ways and the segment (-10, 5)-(30, 5), the left side gives t
  // >= 0.25 and the right side t <= 0.5, so the part between is inside.
  for (const auto& [p, q] : {std::pair{-dx, ax - b.left}, std::pair{dx, b.right - ax}, std::pair{-dy, ay - b.top},
                            std::pair{dy, b.bottom - ay}}) {
    // The segment is parallel to this side: a negative q puts all of it outside, otherwise the
    // side sets no limit. Dividing by p has to be avoided either way.
    if (p == 0) {
      if (q < 0) inside = false;
      continue;
    }
    const double r = q / p;
    // With a negative p the segment comes in across this side, which raises the start; with a
    // positive p it goes out, which lowers the end.
    if (p < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
  }
  if (inside && t0 <= t1) return 0;
  // When the two do not meet, the shortest way between them touches an end of the segment or a
  // corner of the box, so these two distances and the four below cover it.
  double d = std::min(DistanceToBox(b, ax, ay), DistanceToBox(b, bx, by));
  for (const auto& [x, y] : {std::pair{b.left, b.top}, std::pair{b.right, b.top}, std::pair{b.left, b.bottom},
                            std::pair{b.right, b.bottom}})
    d = std::min(d, DistanceToSegment(x, y, ax, ay, bx, by));
  return d;
}

}  // namespace

// Letters are set in the order of the points, and each avoids only those already set, so
// reordering the points can move letters. Around each point 24 directions are tried at a growing
// distance; at the first distance with a clear place the best score wins. The result has one entry
// per point, at the same index.
std::vector<LetterPlace> PlaceLetters(const LetteredDrawing& d, const std::vector<LetterPlace>& sizes) {
  constexpr double kPi = std::numbers::pi, kGap = 2, kFarthest = 40, kStep = 0.5, kOutside = 5;
  auto at = [&d](char letter) -> const LetteredPoint* {
    for (const LetteredPoint& q : d.points)
      if (q.letter == letter) return &q;
    return nullptr;
  };
  std::vector<std::pair<const LetteredPoint*, const LetteredPoint*>> segments;
  // A chain with an end letter that no point has is left out, as in LetteredSvg, so letters avoid
  // just the lines that are painted. Chains must not be empty, because front and back need a
  // letter.
  for (const std::string& line : d.lines)
    if (const LetteredPoint *a = at(line.front()), *b = at(line.back()); a && b) segments.push_back({a, b});
  std::vector<LetterPlace> placed;
  std::vector<Box> boxes;
  for (size_t i = 0; i < d.points.size(); ++i) {
    // Has to be a reference, since the clear test tells a point's own entry by its address. A copy
    // would be measured against its own point as if it were another one, and every place would be
    // refused.
    const LetteredPoint& p = d.points[i];
    const double w = i < sizes.size() ? sizes[i].x : 12, h = i < sizes.size() ? sizes[i].y : 18;
    // The directions of the segments that leave the point: of two places as near, the one in the
    // widest opening between them, a little towards the outside of the drawing.
    std::vector<double> ways;
    // Each segment is followed towards both its ends, and an end that is the point itself gives no
    // direction. E in drawing 1 lies inside AEHD and at the start of EKF, so it gets up, down and
    // right, and its widest opening is to the left.
    for (const auto& [a, b] : segments) {
      for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}})
        if (DistanceToSegment(p.x, p.y, from->x, from->y, to->x, to->y) < 0.5 && (to->x != p.x || to->y != p.y))
          ways.push_back(std::atan2(to->y - p.y, to->x - p.x));
    }
    const double outward = std::atan2(p.y - kLetteredHeight / 2.0, p.x - kLetteredWidth / 2.0);
    const auto clear = [&](double cx, double cy) {
      const Box box{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
      if (box.left < -kOutside || box.right > kLetteredWidth + kOutside || box.top < 0 ||
          box.bottom > kLetteredHeight + kOutside)
        return false;
      for (const auto& [a, b] : segments)
        if (SegmentToBox(box, a->x, a->y, b->x, b->y) < kLineReach + kGap) return false;
      for (const LetteredPoint& q : d.points) {
        // The point's own dot counts too, so the box must stay 6.25 pixels from its centre. For E
        // in drawing 1 with a 12 by 18 letter, 12 to the left leaves 6 and fails; 12.5 leaves 6.5
        // and passes, which puts the letter at (83.5, 84).
        if (DistanceToBox(box, q.x, q.y) < kDotReach + kGap) return false;
        // It reads as the letter of its own point: nearer that than any other.
        if (&q != &p && std::hypot(cx - q.x, cy - q.y) < std::hypot(cx - p.x, cy - p.y) + kGap) return false;
      }
      // Measured from the centre, so the whole disc is closed and not just its ring: a letter
      // cannot stand inside a circle.
      for (const LetteredCircle& c : d.circles)
        if (DistanceToBox(box, c.cx, c.cy) < c.r + kRingReach + kGap) return false;
      for (const Box& o : boxes)
        if (box.left < o.right + kGap && o.left < box.right + kGap && box.top < o.bottom + kGap &&
            o.top < box.bottom + kGap)
          return false;
      return true;
    };
    // The -1 means that no clear place is found yet. If that holds up to 40 pixels, the letter
    // goes 40 above its point, whatever lies there.
    double best = -1, bestX = p.x, bestY = p.y - kFarthest;
    for (double r = 0; r <= kFarthest && best < 0; r += kStep)
      for (int k = 0; k < 24; ++k) {
        // Starts at the upper left and goes clockwise in steps of 15 degrees, since y grows
        // downwards.
        const double a = -3 * kPi / 4 + k * kPi / 12;
        const double cx = p.x + r * std::cos(a), cy = p.y + r * std::sin(a);
        if (!clear(cx, cy)) continue;
        // The angle to the nearest line at the point, or half a turn when there is none. remainder
        // takes the difference the short way round: 195 degrees against -90 is 285, which becomes
        // -75, so the opening is 75.
        double opening = kPi;
        for (double way : ways) opening = std::min(opening, std::fabs(std::remainder(a - way, 2 * kPi)));
        const double score = opening + 0.15 * std::cos(a - outward);
        // The small margin keeps rounding from deciding a tie; the direction tried first stays.
        if (score > best + 1e-9) {
          best = score;
          bestX = cx;
          bestY = cy;
        }
      }
    placed.push_back({bestX, bestY});
    boxes.push_back({bestX - w / 2, bestY - h / 2, bestX + w / 2, bestY + h / 2});
  }
  return placed;
}

std::string LetteredSvg(int n) {
  const LetteredDrawing& d = GetLetteredDrawing(n);
  const std::string w = N(kLetteredWidth), h = N(kLetteredHeight);
  std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h + "' viewBox='0 0 " + w +
                    " " + h + "'>";
  // Later SVG elements cover earlier ones, so the circles go first, the lines over them, and the
  // dots last, on top of the line ends. Half of each stroke width is the matching reach used by
  // PlaceLetters, and the two must change together.
  for (const LetteredCircle& c : d.circles)
    svg += "<circle cx='" + N(c.cx) + "' cy='" + N(c.cy) + "' r='" + N(c.r) +
           "' fill='#FFD23F' stroke='#2B2D42' stroke-width='2.5'/>";
  auto at = [&d](char letter) -> const LetteredPoint* {
    for (const LetteredPoint& q : d.points)
      if (q.letter == letter) return &q;
    return nullptr;
  };
  for (const std::string& line : d.lines) {
    const LetteredPoint* a = at(line.front());
    const LetteredPoint* b = at(line.back());
    if (!a || !b) continue;
    svg += "<line x1='" + N(a->x) + "' y1='" + N(a->y) + "' x2='" + N(b->x) + "' y2='" + N(b->y) +
           "' stroke='#118AB2' stroke-width='3' stroke-linecap='round'/>";
  }
  // The radius 3.5 and half the 1.5 stroke make the 4.25 of kDotReach.
  for (const LetteredPoint& p : d.points)
    svg += "<circle cx='" + N(p.x) + "' cy='" + N(p.y) + "' r='3.5' fill='#EF476F' stroke='#2B2D42' stroke-width='1.5'/>";
  return svg + "</svg>";
}

// Both sizes have to be more than 40, because the paper is 40 less each way.
std::string SquaredBoardSvg(int width, int height) {
  const std::string w = N(width), h = N(height);
  std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h + "' viewBox='0 0 " + w +
                    " " + h + "'><rect width='" + w + "' height='" + h +
                    "' fill='#A06C4A' stroke='#2B2D42' stroke-width='4'/><rect x='20' y='20' width='" +
                    N(width - 40) + "' height='" + N(height - 40) +
                    "' rx='8' fill='#FFF8E7' stroke='#2B2D42' stroke-width='2'/>";
  // The squares of the paper, 16 pixels each.
  for (int x = 36; x < width - 20; x += 16)
    svg += "<line x1='" + N(x) + "' y1='21' x2='" + N(x) + "' y2='" + N(height - 21) +
           "' stroke='#BDE0FE' stroke-width='1'/>";
  // Like the columns, the rows start one square inside the paper's edge at 20 and stop short of
  // the far edge: a height of 100 gives lines at 36, 52 and 68.
  for (int y = 36; y < height - 20; y += 16)
    svg += "<line x1='21' y1='" + N(y) + "' x2='" + N(width - 21) + "' y2='" + N(y) +
           "' stroke='#BDE0FE' stroke-width='1'/>";
  return svg + "</svg>";
}

}  // namespace ard::numbers
