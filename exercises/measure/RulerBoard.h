#pragma once
// What the length screens share in look: their frame settings, the white board the figure
// stands on, the red dots of the points, the answer boxes and the column right of the board
// that holds the score, the feedback and the pad.
#include <cstdint>
#include <string>

#include "platform/movie/Palette.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "exercises/measure/MeasureLook.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/services/ToolDrag.h"

namespace ard::measure {

constexpr uint32_t kRulerTyped = 0xFF00FF;  // &HFF00FF: typed text
constexpr uint32_t kRulerWrong = 0x8000;    // &H8000: a wrong box's text
constexpr uint32_t kRulerSolution = 255;    // the expected numbers shown after a wrong check
constexpr uint32_t kSegmentBlue = 0xFF0000; // the segments of a figure

// The typed magenta in the shade of it that reads on the answer boxes' cream and on the white
// board, which the colour itself does not.
uint32_t RulerTypedInk();
// A label's look (Look::Own): the row's size, in the shade of the row's colour that reads on the
// cream and the white grounds (the solution's red does not itself).
void ReadableLabelLook(ui::Control& label, const LayoutRow& row);

// The small pad, the wrong colour, the answer pictures of `pictureSet` and the bar's span.
FrameConfig RulerBoardConfig(int pictureSet = 0, int gapSpan = 8500);
// Looks for the rows of a screen's layout table (Look::Own): the white board the figure stands on,
// a point's red dot (kDotSize square); and the style of an answer box at 14 points in the typed
// colour.
void RulerBoardLook(ui::Control& board, const LayoutRow& row);
void DotLook(ui::Control& dot, const LayoutRow& row);
inline constexpr TextStyle kRulerBox = LightBox(14, kRulerTyped);
constexpr int kDotSize = 90;
// The rows of segment end k of a board (k counts the ends, two a segment): its red dot
// shChamDo(k) and its letter LblName(k) at 11 points, both placed when a problem is drawn.
constexpr LayoutRow SegmentEndDot(int k) { return {"shChamDo", k, 0, 0, kDotSize, kDotSize, DotLook}; }
constexpr LayoutRow SegmentEndLetter(int k) {
  return {"LblName", k, 0, 0, kKeep, kKeep, Look::Label, 11, movie::palette::kInk};
}
// A segment of a figure: blue, two pixels wide.
void StyleSegment(ui::Line& line);
// The score, the feedback movie and picture and the pad in the column right of the board.
void PlaceRulerSideControls(ScreenFrame& form, int columnLeft = 10250);
// Puts a dot of `DotLook` centred on (x, y).
void CentreDot(ui::Shape& dot, int x, int y);

// The measuring ruler of the figure and circle boards: dragged by hand, pulled back by its
// rules and kept wholly on the board, turned by a double-click through its three pictures.
class MeasuringRuler {
 public:
  MeasuringRuler(ui::Image& image, const ui::Control& board);
  // Picture 1 of the unit at its first place; the next double-click loads picture 2.
  void Show(const std::string& unit);
  // The place a Reset puts it, with the picture it has.
  void ToResetPlace();
  void Turn();

  int NextPicture = 2;
  ToolDrag Drag;

 private:
  ui::Image& image_;
  std::string unit_ = "cm";
};

}  // namespace ard::measure
