#pragma once
// What the compass screen judges, without the controls: where the pen point lies on the circle
// for a mouse position, which of the four points west, east, north and south of the centre the
// arc has passed, which steps of the trail are drawn as lines and whether those go round the
// centre, the verdict with its message, and the pull-back of its dropped ruler.
#include <optional>
#include <string>
#include <vector>

#include "shell/services/ToolDrag.h"

namespace ard::drawing {

struct CirclePoint {
  double x = 0, y = 0;
};

// The centre O's dot (70 x 70) and the middle of it, the centre of the circle.
constexpr int kCentreDotLeft = 4680, kCentreDotTop = 3180, kCentreDotSize = 70;
constexpr double kCentreX = kCentreDotLeft + kCentreDotSize / 2.0, kCentreY = kCentreDotTop + kCentreDotSize / 2.0;
// How far sideways of the circle the traced mouse may go before the compass is put down.
constexpr int kArcBand = 700;

// The pen point for the mouse at (x, y) on a circle of radius r round (cx, cy): near the west
// and east points along the ray from the centre, elsewhere straight above or below the mouse.
// None when the mouse is outside the band, or on the centre where no ray is.
std::optional<CirclePoint> ArcPoint(double x, double y, double cx, double cy, int r);
bool OutsideArcBand(double x, double cx, int r);
// The hand is as near the circle as the band allows sideways, above and below it as well.
bool WithinArcBand(double x, double y, double cx, double cy, int r);

struct Cardinals {
  bool west = false, east = false, north = false, south = false;
  bool All() const { return west && east && north && south; }
};
// The points the pen point (e, f) has reached, the mouse being at x; once set they stay set.
void NoteArcPoint(Cardinals& c, CirclePoint pen, double x, double cx, int r);
// The judge's own look at the trail (the top-left corners of the trace dots, in their order):
// from the 30th dot on, until all four are found; a shorter trail is not looked at.
void ScanTrail(Cardinals& c, const std::vector<CirclePoint>& trail, double cx, int r);

// The trail shows a step from one trace dot to the next as one line when it turns at most
// 15 degrees round the centre: the line then lies on the circle within a pixel. A longer step
// is the pen jumping, a gap in what is drawn.
constexpr double kLongestJoinedStep = 15;
bool JoinedStep(const CirclePoint& from, const CirclePoint& to, double cx, double cy);
// The degrees of the circle round the centre that the trail's joined steps pass over, each
// counted once however often the trail goes over it.
double CoveredArc(const std::vector<CirclePoint>& trail, double cx, double cy);
// The trail goes round the centre: every point lies within 50 twips of the radius r from it,
// and its joined steps cover at least 300 degrees of the circle.
bool GoesRound(const std::vector<CirclePoint>& trail, double cx, double cy, int r);

// The radius R in centimetres is drawn at 840 twips to the centimetre, within 50 twips.
bool RadiusRight(int radiusLength, double R);
// Right when the radius is and its trail (round the centre O) goes round.
bool CircleRight(const std::vector<CirclePoint>& trail, int radiusLength, double R);
// The message of a wrong check; the four points of the arc tell a missing arc from a wrong one.
std::string WrongCircleMessage(const Cardinals& c, int radiusLength, double R);
// R as the instruction writes it, with a comma for its decimal sign: "1", "1,5", ...
std::string RadiusText(double R);

// The pull-back rules of the compass screen's dropped ruler, tested in order on its place.
ToolSpot CompassRulerDrop(ToolSpot at);

}  // namespace ard::drawing
