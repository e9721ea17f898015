/*
 * Keeps five drawings as lists of coloured boxes, circles and triangles, turns one into an SVG
 * document and answers questions about its figures. Callers pass a drawing number counted from 1;
 * CompositeFigures maps it to its list, which CompositeSvg paints in order. KindOf and CentreOf
 * work on a single figure of such a list, while AnswerCount reads a separate table of counts. The
 * data is constant and nothing is remembered between calls, so the functions can be called in any
 * order.
 */
#include "exercises/numbers/CompositeDrawings.h"

namespace ard::numbers {
namespace {

using F = CompositeFigure;

// Colours of the program's palette.
constexpr const char* kRed = "#EF476F";
constexpr const char* kOrange = "#F78C38";
constexpr const char* kYellow = "#FFD23F";
constexpr const char* kGreen = "#06D6A0";
constexpr const char* kLeaf = "#4CB944";
constexpr const char* kTeal = "#119DA4";
constexpr const char* kBlue = "#118AB2";
constexpr const char* kSky = "#BDE0FE";
constexpr const char* kPurple = "#8E6CEF";
constexpr const char* kBrown = "#A06C4A";
constexpr const char* kGrey = "#B8BCC8";

// Later figures paint over earlier ones, so the order matters: in drawing 1 the wall {150, 140,
// 170, 120} stands before the door and windows that lie on it. kCounts is written by hand and not
// computed from these lists, so a figure added, removed or given other proportions (a square made
// a rectangle) needs the matching change there.
const std::vector<CompositeFigure> kDrawings[kCompositeDrawings] = {
    // 1: a house with its garden, lamp posts and a string of flags.
    {F{'R', {280, 72, 20, 40}, kBrown},        F{'R', {150, 140, 170, 120}, kYellow},
     F{'T', {140, 140, 235, 70, 330, 140}, kRed}, F{'R', {220, 190, 36, 70}, kBrown},
     F{'R', {165, 160, 34, 34}, kSky},         F{'R', {270, 160, 34, 34}, kSky},
     F{'R', {100, 150, 8, 110}, kGrey},        F{'R', {372, 150, 8, 110}, kGrey},
     F{'C', {104, 140, 12}, kYellow},          F{'C', {376, 140, 12}, kYellow},
     F{'C', {455, 45, 26}, kOrange},           F{'R', {20, 230, 28, 28}, kPurple},
     F{'R', {56, 230, 28, 28}, kRed},          F{'R', {420, 230, 28, 28}, kPurple},
     F{'R', {456, 230, 28, 28}, kRed},         F{'T', {10, 215, 35, 165, 60, 215}, kLeaf},
     F{'T', {20, 20, 40, 20, 30, 40}, kRed},   F{'T', {50, 20, 70, 20, 60, 40}, kBlue},
     F{'T', {80, 20, 100, 20, 90, 40}, kGreen}, F{'T', {110, 20, 130, 20, 120, 40}, kRed},
     F{'T', {140, 20, 160, 20, 150, 40}, kBlue}, F{'T', {170, 20, 190, 20, 180, 40}, kGreen}},
    // 2: a car on the road, a lamp post, a sign and two trees.
    {F{'R', {110, 150, 230, 60}, kRed},        F{'R', {160, 100, 120, 50}, kOrange},
     F{'R', {175, 108, 36, 36}, kSky},         F{'R', {230, 108, 36, 36}, kSky},
     F{'C', {160, 215, 24}, kGrey},            F{'C', {290, 215, 24}, kGrey},
     F{'R', {420, 110, 10, 150}, kGrey},       F{'C', {425, 100, 14}, kYellow},
     F{'R', {40, 150, 8, 110}, kBrown},        F{'T', {20, 150, 44, 110, 68, 150}, kYellow},
     F{'T', {460, 260, 480, 200, 500, 260}, kLeaf}, F{'T', {360, 260, 385, 200, 410, 260}, kLeaf}},
    // 3: a robot and its box.
    {F{'R', {246, 10, 8, 20}, kGrey},          F{'R', {215, 30, 70, 70}, kTeal},
     F{'C', {235, 55, 8}, kYellow},            F{'C', {265, 55, 8}, kYellow},
     F{'T', {240, 75, 260, 75, 250, 90}, kRed}, F{'R', {195, 110, 110, 90}, kBlue},
     F{'C', {250, 135, 9}, kRed},              F{'C', {250, 170, 9}, kGreen},
     F{'R', {140, 115, 50, 20}, kGrey},        F{'R', {310, 115, 50, 20}, kGrey},
     F{'R', {210, 205, 25, 70}, kPurple},      F{'R', {265, 205, 25, 70}, kPurple},
     F{'R', {380, 200, 60, 60}, kBrown}},
    // 4: a train between mountains.
    {F{'T', {300, 80, 340, 20, 380, 80}, kLeaf}, F{'T', {370, 80, 410, 30, 450, 80}, kGreen},
     F{'R', {80, 90, 18, 30}, kGrey},          F{'R', {60, 120, 150, 70}, kRed},
     F{'R', {150, 70, 60, 50}, kOrange},       F{'R', {163, 80, 34, 34}, kSky},
     F{'T', {20, 190, 60, 190, 60, 150}, kYellow}, F{'R', {230, 120, 170, 70}, kBlue},
     F{'R', {250, 135, 30, 30}, kSky},         F{'R', {320, 135, 30, 45}, kPurple},
     F{'C', {90, 205, 17}, kGrey},             F{'C', {180, 205, 17}, kGrey},
     F{'C', {270, 205, 17}, kGrey},            F{'C', {360, 205, 17}, kGrey},
     F{'T', {420, 265, 460, 215, 500, 265}, kLeaf}},
    // 5: a sailing boat by a pier, the sun and two birds.
    {F{'C', {60, 50, 28}, kOrange},            F{'T', {60, 120, 80, 110, 100, 120}, kPurple},
     F{'T', {110, 100, 130, 90, 150, 100}, kPurple}, F{'R', {280, 60, 8, 130}, kBrown},
     F{'T', {288, 60, 288, 180, 350, 180}, kYellow}, F{'T', {276, 70, 276, 145, 236, 145}, kRed},
     F{'R', {160, 150, 90, 40}, kYellow},      F{'R', {170, 158, 24, 24}, kSky},
     F{'R', {210, 158, 24, 24}, kSky},         F{'R', {120, 190, 230, 40}, kBlue},
     F{'C', {160, 210, 9}, kSky},              F{'C', {200, 210, 9}, kSky},
     F{'C', {240, 210, 9}, kSky},              F{'R', {400, 210, 100, 20}, kBrown},
     F{'R', {410, 230, 8, 50}, kBrown},        F{'R', {480, 230, 8, 50}, kBrown}},
};

// How many figures of each kind (square, circle, rectangle, triangle) the drawings hold.
constexpr int kCounts[kCompositeDrawings][kCompositeKinds] = {
    {6, 3, 5, 8}, {2, 3, 4, 3}, {2, 4, 6, 1}, {2, 4, 5, 4}, {2, 4, 6, 4}};

}  // namespace

const std::vector<CompositeFigure>& CompositeFigures(int drawing) {
  // Gives the returned reference something that outlives the call when the number has no drawing.
  static const std::vector<CompositeFigure> none;
  return drawing >= 1 && drawing <= kCompositeDrawings ? kDrawings[drawing - 1] : none;
}

// Any form other than 'C' or 'T' is taken as a box. Its sides are compared exactly: {165, 160, 34,
// 34} is a square, {220, 190, 36, 70} a rectangle, and one pixel of difference changes the kind.
int KindOf(const CompositeFigure& f) {
  if (f.form == 'C') return kCircle;
  if (f.form == 'T') return kTriangle;
  // The size test comes first, so that a box with too few numbers is not read past its end.
  return f.v.size() == 4 && f.v[2] == f.v[3] ? kSquare : kRectangle;
}

// The divisions are in whole numbers and drop fractions. f.v must already hold the numbers its
// form needs: three for a circle, six for a triangle, four for a box.
void CentreOf(const CompositeFigure& f, int& x, int& y) {
  if (f.form == 'C') {
    x = f.v[0];
    y = f.v[1];
  } else if (f.form == 'T') {
    x = (f.v[0] + f.v[2] + f.v[4]) / 3;
    // The roof {140, 140, 235, 70, 330, 140} gives x = 705 / 3 = 235 and y = 350 / 3 = 116.
    y = (f.v[1] + f.v[3] + f.v[5]) / 3;
  } else {
    // The wall {150, 140, 170, 120} gives x = 150 + 85 = 235 and y = 140 + 60 = 200.
    x = f.v[0] + f.v[2] / 2;
    y = f.v[1] + f.v[3] / 2;
  }
}

std::string KindName(int kind) {
  // Indexed by CompositeKind, so the names must stay in the order of that enum.
  static const char* names[kCompositeKinds] = {"hình vuông", "hình tròn", "hình chữ nhật", "hình tam giác"};
  return kind >= 0 && kind < kCompositeKinds ? names[kind] : "";
}

// The drawing counts from 1 but the kind from 0: drawing 3 with kRectangle reads kCounts[2][2],
// which is 6.
int AnswerCount(int drawing, int kind) {
  if (drawing < 1 || drawing > kCompositeDrawings || kind < 0 || kind >= kCompositeKinds) return 0;
  return kCounts[drawing - 1][kind];
}

std::string CompositeSvg(int drawing) {
  const std::string w = std::to_string(kCompositeWidth), h = std::to_string(kCompositeHeight);
  // The viewBox has the same size as the picture, so the figures' numbers are pixels. The
  // background box comes first because everything after it is painted on top.
  std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h + "' viewBox='0 0 " + w +
                    " " + h + "'><rect width='" + w + "' height='" + h + "' fill='#FFF8E7'/>";
  // Begins with the quote that closes the fill attribute, so each branch below must end right
  // after the colour.
  const std::string style = "' stroke='#2B2D42' stroke-width='2' stroke-linejoin='round'/>";
  auto n = [](int v) { return std::to_string(v); };
  // A number without a drawing gives an empty list, and the result is then the background alone.
  for (const CompositeFigure& f : CompositeFigures(drawing)) {
    if (f.form == 'C')
      svg += "<circle cx='" + n(f.v[0]) + "' cy='" + n(f.v[1]) + "' r='" + n(f.v[2]) + "' fill='" + f.colour + style;
    else if (f.form == 'T')
      svg += "<polygon points='" + n(f.v[0]) + "," + n(f.v[1]) + " " + n(f.v[2]) + "," + n(f.v[3]) + " " + n(f.v[4]) +
             "," + n(f.v[5]) + "' fill='" + f.colour + style;
    else
      svg += "<rect x='" + n(f.v[0]) + "' y='" + n(f.v[1]) + "' width='" + n(f.v[2]) + "' height='" + n(f.v[3]) +
             "' fill='" + f.colour + style;
  }
  return svg + "</svg>";
}

}  // namespace ard::numbers
