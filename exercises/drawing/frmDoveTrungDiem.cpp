/*
 * Draws a segment of random position, takes the pupil's mark for its middle from a press on the
 * board or on the ruler, and compares that mark with a hidden dot at the true midpoint.
 * MakeProblem stores a unit and a half-length in gProblem, and DrawProblem bounds them and hands
 * them to ShowSegment, which lays out the controls and clears the answer. PressBoard and
 * PressRuler both end in PlaceMark, which moves the one mark there is. EraseMode and HintGiven
 * decide whether a press may mark, and RulerPictureNumber and the invisible Line1 must stay in
 * step with the ruler.
 */
#include "exercises/drawing/frmDoveTrungDiem.h"

#include "exercises/drawing/DotBoard.h"

#include <vector>
#include <string>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/ui/Picture.h"
#include "problems/draw/Random.h"
#include "problems/time/Calendar.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "shell/services/WordLists.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace drawing;

namespace {

// The low byte holds red and the high byte blue, the reverse of the usual RRGGBB order.
constexpr uint32_t kRed = 0x0000FF, kBlue = 0xFF0000;
// Red words never reach a readable contrast on the lavender board: they take the nearest shade
// that does.
uint32_t RedText() { return ReadableOn(kRed, kBoardLavender); }
constexpr uint32_t kDesktop = 0x80000001u;  // the mark of a wrong answer beside the solution
constexpr int kBoardWidth = 9495, kBoardHeight = 6045;
constexpr int kRulerLeft = 480, kRulerTop = 2950;

// Which controls belong to each kind: the two halves, the start, middle and end dots, the start
// and end letters.
struct KindControls {
  int firstHalf, secondHalf, startDot, middleDot, endDot, startLetter, endLetter;
};
// The middle dots are 0, 6 and 3. HasMark, EraseMark and ResetScreen name those three numbers
// directly, so a change to that column must be made there too.
constexpr KindControls kKinds[3] = {{1, 0, 2, 0, 1, 1, 0}, {4, 5, 7, 6, 8, 4, 5}, {2, 3, 4, 3, 5, 2, 3}};

// The board with the task above it; the eraser's mark (placed on the mark it takes away); the
// score, the feedback and the two tools (each with its still picture) in the column right of the
// board.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, 660, 1200, kBoardWidth, kBoardHeight},
    {"LblYc", -1, 1200, 240, 7800, 360, Look::BoardLabel, 13, kRed},
    {"ImgTron", -1, 0, 0, 375, 375},
    {"lblMark", -1, 10250, 1200, 1650, 560},
    {"swfWR", -1, 10420, 1850, 1300, 1300},
    {"imgWR", -1, 10250, 5500, 1650, 1060},
    {"btnClick", 0, 10560, 3240, 705, 705},
    {"btnClick", 1, 10680, 4680, 705, 705},
    {"imgclick", 0, 10560, 3240, 600, 600},
    {"imgclick", 1, 10680, 4680, 600, 600},
};

// Rounds to the nearest twip, where a bare cast would cut the fraction: 99.6 becomes 100, not 99.
int Twips(double v) { return static_cast<int>(std::lround(v)); }

void Colour(ui::Shape& mark, uint32_t colour) {
  mark.SetBackColor(colour);
  mark.SetBorderColor(colour);
  mark.SetFillColor(colour);
}

// Also makes the control visible, so a control that must start hidden has to be hidden again after
// the call.
void Put(ui::Control& c, RulerPoint at) {
  c.Move(Twips(at.x), Twips(at.y));
  c.SetVisible(true);
}

}  // namespace

frmDoveTrungDiem::frmDoveTrungDiem()
    : ExerciseForm(std::string(kWindowName), {.background = 0, .pictureSet = 0, .hintBeforeCheckScoresNothing = true, .counting = ProblemCounting::AfterFirst}),
      Tools(Pic, &MidpointRulerDrop, [](ToolSpot at, int, int, int, int) { return at; }) {
  // The array elements are added before LayOut because kLayout has rows for btnClick and imgclick
  // 0 and 1.
  for (int i = 0; i < 2; ++i) {
    btnClick.Add(i);
    imgclick.Add(i);
  }
  LayOut(kLayout);
  LblYc.SetForeColor(RedText());
  Pic.SetBackColor(kBoardLavender);
  Pic.SetBorderStyle(1);

  LblYc.SetCaption("Bạn hãy tìm trung điểm của đoạn thẳng sau");

  // Each of the three kinds owns two half lines, three dots and two end letters, which gives the 6
  // lines, 9 dots and letters 0 to 5 made here. Letter 6 belongs to the pupil's mark and letter 7
  // to the true midpoint.
  for (int i = 0; i < 6; ++i) {
    ui::Line& half = LineDo.Add(i);
    half.SetBorderColor(kBlue);
    half.SetBorderWidth(2);
    half.SetVisible(false);
  }
  for (int i = 0; i < 9; ++i) StyleDot(shChamDo.Add(i));
  const std::vector<std::string> letters = PointLetters();
  for (int i = 0; i < 8; ++i) {
    ui::Label& l = LblName.Add(i);
    StyleLetter(l);
    // A letter stands on a plain piece of the board as large as its words: the ruler, when the
    // segment ends on it, passes under the letter, not through it.
    l.SetAutoSize(true);
    l.SetBackStyle(1);
    l.SetBackColor(kBoardLavender);
    if (i == 6) l.SetForeColor(RedText());
    // Reads six entries without a bounds check, so PointLetters must return at least that many.
    // Letter 6 gets its caption when a mark is placed or a hint is given.
    if (i < 6) l.SetCaption(letters[static_cast<size_t>(i)]);
  }
  LblName[7].SetCaption("E");
  StyleDot(shCham2);
  ImgTron.SetVisible(false);
  ImgRulers.SetVisible(false);
  // The ruler shows one of three pictures in the unit of the problem: those not shown yet are drawn ahead.
  std::vector<std::string> rulers;
  for (const char* unit : {"cm", "dm", "mm"})
    for (int n = 1; n <= 3; ++n) rulers.push_back(MidpointRulerPicture(unit, n));
  ImgRulers.SetPicturesToCome(std::move(rulers));
  Line1.SetPoints(750, 4890, 7980, 600);
  Line1.SetVisible(false);

  const char* const movies[] = {"btnwriteN.swf", "btntay.swf"};
  const char* const stills[] = {"Flash\\Art\\icon_write.gif", "Flash\\Art\\icon_hand.gif"};
  for (int i = 0; i < 2; ++i) {
    btnClick[i].SetMovie(CommonPath(std::string("Flash\\button\\") + movies[i]));
    imgclick[i].SetStretch(true);
    imgclick[i].SetPicture(CommonPicture(stills[i]));
  }

  Pic.MouseDown = [this](int, int, int, float x, float y) { PressBoard(x, y); };
  ImgRulers.MouseDown = [this](int, int, int, float x, float y) { PressRuler(x, y); };
  ImgRulers.MouseMove = [this](int, int, int, float x, float y) { MoveRuler(x, y); };
  ImgRulers.MouseUp = [this](int, int, int, float, float) { DropRuler(); };
  ImgRulers.DblClick = [this](int) { NextToolPicture(); };
  ImgTron.MouseDown = [this](int, int, int, float, float) { EraseMark(); };
  ImgTron.MouseMove = [this](int, int, int, float, float) {
    ImgTron.SetMousePointer(EraseMode ? ui::kPointerDefault : ui::kPointerCross);
  };
  btnClick.On(&movie::Movie::FSCommand,
              [this](int i, const std::string& command, const std::string&) { ToolCommand(i, command); });
  imgclick.On(&ui::Image::Click, [this](int i) {
    if (i == 1) SetEraseMode();
    else SetDrawMode();
  });
}

void frmDoveTrungDiem::MakeProblem() {
  // The unit is drawn first because it limits the half-length: at most 2 for dm, so a segment of 4
  // dm, and at most 5 for cm and mm, so 10 units.
  gProblem.UnitText = RandomItem<std::string>({"cm", "dm", "mm"});
  gProblem.ProblemOption = static_cast<int16_t>(gProblem.UnitText == "dm" ? RandomNumber(1, 2) : RandomNumber(1, 5));
}

void frmDoveTrungDiem::DrawProblem() {
  // The teacher's lists give only these; anything else is read as the nearest that fits.
  const std::string unit = gProblem.UnitText == "dm" || gProblem.UnitText == "mm" ? gProblem.UnitText : "cm";
  // A half-length outside the range is pulled to its nearer end: 4 with "dm" is shown as 2, and 0
  // as 1.
  ShowSegment(unit, std::clamp<int>(gProblem.ProblemOption, 1, unit == "dm" ? 2 : 5));
}

ui::Shape& frmDoveTrungDiem::MiddleDot() { return shChamDo[kKinds[SegmentKind].middleDot]; }

void frmDoveTrungDiem::ShowSegment(const std::string& unit, int halfUnits) {
  DrawBoardGrid(Pic);
  unit_ = unit;
  half_ = halfUnits;
  if (ui::PicturePtr p = ui::LoadPicture(MidpointRulerPicture(unit_, 1))) ImgRulers.SetPicture(p);
  ImgRulers.Move(kRulerLeft, kRulerTop);
  ImgRulers.SetVisible(true);
  // Picture 1 has just been loaded and ShownPicture is this number less one, so it has to be 2
  // here.
  RulerPictureNumber = 2;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&shCham2, &ImgTron, &Line1}) c->SetVisible(false);
  Tools.Dragging = false;
  EraseMode = HintGiven = false;
  ShowDrawTool();
  // All kinds are hidden, not just the current one, because the previous problem may have used
  // other controls.
  for (int i = 0; i < 6; ++i) LineDo[i].SetVisible(false);
  for (int i = 0; i < 8; ++i) LblName[i].SetVisible(false);
  for (int i = 0; i < 9; ++i) shChamDo[i].SetVisible(false);

  SegmentKind = static_cast<int>(RandomNumber(0, 2));
  layout_ = LayOutMidpointSegment(SegmentKind, unit_, half_);
  const KindControls& k = kKinds[SegmentKind];
  const MidpointLayout& m = layout_;
  // The halves share the point m.middle, so the two lines look like one segment.
  LineDo[k.firstHalf].SetPoints(Twips(m.start.x), Twips(m.start.y), Twips(m.middle.x), Twips(m.middle.y));
  LineDo[k.secondHalf].SetPoints(Twips(m.middle.x), Twips(m.middle.y), Twips(m.end.x), Twips(m.end.y));
  LineDo[k.firstHalf].SetVisible(true);
  LineDo[k.secondHalf].SetVisible(true);
  Put(shChamDo[k.startDot], m.startDot);
  Put(shChamDo[k.endDot], m.endDot);
  Put(LblName[k.startLetter], m.startLetter);
  Put(LblName[k.endLetter], m.endLetter);
  // The dot is positioned now although it stays hidden: PlaceMark snaps to its place and
  // JudgeMidpoint compares with it.
  Put(shChamDo[k.middleDot], m.middleDot);
  shChamDo[k.middleDot].SetVisible(false);
  Put(LblName[7], m.middleLetter);
  LblName[7].SetVisible(false);
}

bool frmDoveTrungDiem::HasMark() const {
  // A visible middle dot counts as a mark as well, which is how a hint makes the problem answered.
  return shCham2.Visible() || shChamDo[0].Visible() || shChamDo[3].Visible() || shChamDo[6].Visible();
}

bool frmDoveTrungDiem::JudgeMidpoint() {
  // Compares the top left corners of the two dots. The position of shCham2 is read even when it is
  // hidden, so only HasMark tells whether there is an answer.
  const ui::Shape& d = MiddleDot();
  return MidpointRight({double(shCham2.Left()), double(shCham2.Top())}, {double(d.Left()), double(d.Top())});
}

void frmDoveTrungDiem::PlaceMark(double x, double y, int tolerance, const char* letter, int letterDx, int letterDy) {
  const ui::Shape& d = MiddleDot();
  // A snapped mark takes the dot's exact coordinates, so no small offset is left for JudgeMidpoint
  // to weigh.
  if (MarkSnaps({x, y}, {double(d.Left()), double(d.Top())}, tolerance)) x = d.Left(), y = d.Top();
  shCham2.Move(Twips(x), Twips(y));
  shCham2.SetVisible(true);
  shCham2.ZOrder(0);
  // Red is set again with each mark because ShowSolution recolours the same shape.
  Colour(shCham2, kRed);
  LblName[6].SetCaption(letter);
  LblName[6].Move(shCham2.Left() + letterDx, shCham2.Top() + letterDy);
  LblName[6].SetVisible(true);
  // The hit image is 375 twips square, so it reaches from 50 twips before the mark's corner to 325
  // beyond it.
  ImgTron.Move(shCham2.Left() - 50, shCham2.Top() - 50);
  ImgTron.SetVisible(true);
}

void frmDoveTrungDiem::PressBoard(float x, float y) {
  if (swfWR.Visible() || EraseMode || HintGiven) return;
  // The mark goes 60 twips above the press: a press at y = 3000 is tested and placed at 2940. Kind
  // 2 gets the tighter tolerance of 20.
  PlaceMark(x, y - 60, SegmentKind == 2 ? 20 : 50, "H", -50, -300);
}

void frmDoveTrungDiem::PressRuler(float x, float y) {
  // The drag starts before the tests below, so the ruler can still be moved in erase mode or while
  // the feedback is showing.
  Tools.Start(ImgRulers, x, y);
  if (swfWR.Visible() || EraseMode) return;
  Colour(shCham2, kRed);
  // The press arrives relative to the ruler; adding the ruler's corner turns it into board
  // coordinates, which PlaceMark and Line1 use.
  const double px = Tools.ToolLeft + x, py = Tools.ToolTop + y;
  if (ShownPicture() == 1) {
    if ((2175 < y && y < 2805) || HintGiven) return;  // on the body: only a drag
    PlaceMark(px, py - 20, 50, "E", 0, -250);
  } else {
    const Edge edge{{double(Line1.X1()), double(Line1.Y1())}, {double(Line1.X2()), double(Line1.Y2())}};
    if (HintGiven || !PressAboveEdge(edge, {px, py})) return;
    if (ShownPicture() == 2) PlaceMark(px, py - 20, SegmentKind == 2 ? 20 : 50, "C", 0, -250);
    else PlaceMark(px, py - 20, SegmentKind == 2 ? 20 : 50, "G", -50, -300);
  }
  // PlaceMark has just brought the mark to the front, so the hit image is raised above it to go on
  // receiving the clicks.
  ImgTron.ZOrder(0);
}

void frmDoveTrungDiem::EdgeFollowsRuler() {
  // The edge is given relative to the ruler's corner and shifted onto the board: with ToolLeft at
  // 480, an edge point at x = 100 lands at 580.
  const Edge e = MidpointRulerEdge(ShownPicture(), ImgRulers.Width());
  Line1.SetPoints(Twips(Tools.ToolLeft + e.first.x), Twips(Tools.ToolTop + e.first.y), Twips(Tools.ToolLeft + e.second.x),
                  Twips(Tools.ToolTop + e.second.y));
}

void frmDoveTrungDiem::MoveRuler(float x, float y) {
  // Mouse moves also arrive with no button held, and those must not carry the ruler along.
  if (!Tools.Dragging) return;
  Tools.Move(ImgRulers, x, y);
  EdgeFollowsRuler();
}

void frmDoveTrungDiem::DropRuler() {
  // Taken before the drop so that the comparison at the end catches a shift by either the
  // pull-back rules or the board limits.
  const ToolSpot before{float(ImgRulers.Left()), float(ImgRulers.Top())};
  Tools.Drop(ImgRulers);
  // Pulled back by the rules or not, the ruler's body stays within reach; the edge the presses
  // are tested against goes with a ruler the drop has moved.
  Tools.Place(ImgRulers, KeepMidpointRulerOnBoard({Tools.ToolLeft, Tools.ToolTop}, ShownPicture(), ImgRulers.Width(),
                                                  kBoardWidth, kBoardHeight));
  if (ToolSpot{Tools.ToolLeft, Tools.ToolTop} != before) EdgeFollowsRuler();
}

void frmDoveTrungDiem::NextToolPicture() {
  // The number runs 2, 3, 4 and then back through 1: at 4 picture 3 is showing, and the next
  // double-click loads picture 1 and leaves 2.
  if (RulerPictureNumber > 3) RulerPictureNumber = 1;
  // A picture that cannot be read leaves the ruler as it is.
  if (ui::PicturePtr p = ui::LoadPicture(MidpointRulerPicture(unit_, RulerPictureNumber))) ImgRulers.SetPicture(p);
  ImgRulers.SetVisible(true);
  // Must come before the call below, since ShownPicture has to name the picture just loaded when
  // its limits are worked out.
  RulerPictureNumber += 1;
  const ToolSpot at{float(ImgRulers.Left()), float(ImgRulers.Top())};
  const ToolSpot kept = KeepMidpointRulerOnBoard(at, ShownPicture(), ImgRulers.Width(), kBoardWidth, kBoardHeight);
  if (kept != at) {
    Tools.Place(ImgRulers, kept);
    EdgeFollowsRuler();
  }
}

// The tool in use shows its movie and the other its still picture, which is what the pupil clicks
// to switch. EraseMode is left alone.
void frmDoveTrungDiem::ShowDrawTool() {
  btnClick[0].SetVisible(true);
  btnClick[1].SetVisible(false);
  imgclick[0].SetVisible(false);
  imgclick[1].SetVisible(true);
  imgclick[1].ZOrder(0);
}

void frmDoveTrungDiem::SetDrawMode() {
  EraseMode = false;
  ShowDrawTool();
}

void frmDoveTrungDiem::SetEraseMode() {
  EraseMode = true;
  btnClick[1].SetVisible(true);
  btnClick[0].SetVisible(false);
  imgclick[1].SetVisible(false);
  imgclick[0].SetVisible(true);
  imgclick[0].ZOrder(0);
}

void frmDoveTrungDiem::ToolCommand(int index, const std::string& command) {
  // Command "2" shows the tool's tip and "3" only hides it; any other command hides the tip and
  // selects the tool.
  if (command == "2") {
    ShowToolTip(*this, btnClick[index], index == 0 ? "Vẽ" : "Xóa", 0, true, false);
    SetToolTipVisible(*this, true);
    return;
  }
  SetToolTipVisible(*this, false);
  if (command == "3") return;
  if (index == 1) SetEraseMode();
  else SetDrawMode();
}

void frmDoveTrungDiem::EraseMark() {
  // In drawing mode a press on the mark lands on this image and changes nothing.
  if (!EraseMode) return;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LblName[6], &shCham2, &ImgTron, &shChamDo[0], &shChamDo[3], &shChamDo[6]})
    c->SetVisible(false);
}

void frmDoveTrungDiem::CheckStarting() {
  // Hides both forms of both tools for the check; ShowDrawTool, called by ResetScreen and
  // ShowSegment, brings the drawing pair back.
  for (int i = 0; i < 2; ++i) {
    btnClick[i].SetVisible(false);
    imgclick[i].SetVisible(false);
  }
}

void frmDoveTrungDiem::ShowSolution() {
  MiddleDot().SetVisible(true);
  LblName[7].SetVisible(true);
  Colour(shCham2, kDesktop);
}

void frmDoveTrungDiem::RevealHint() {
  if (HintGiven) return;
  ui::Shape& d = MiddleDot();
  d.SetVisible(true);
  // The mark is moved but not shown: the visible middle dot satisfies HasMark, and the equal
  // position is what JudgeMidpoint reads.
  shCham2.Move(d.Left(), d.Top());
  LblName[6].SetCaption("O");
  if (SegmentKind == 1) LblName[6].Move(d.Left() - 50, d.Top() - 300);
  else LblName[6].Move(d.Left(), d.Top() - 250);
  LblName[6].SetVisible(true);
  ImgTron.Move(shCham2.Left() - 50, shCham2.Top() - 50);
  ImgTron.SetVisible(true);
  ShowDrawTool();  // the erase mode itself stays as it was
  // From here PressBoard and PressRuler place no mark until ResetScreen or ShowSegment clears the
  // flag.
  HintGiven = true;
}

// Takes away the answer, the solution and the hint but leaves the segment and the ruler where they
// are, so the same problem can be tried again.
void frmDoveTrungDiem::ResetScreen() {
  HintGiven = false;
  ShowDrawTool();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&shChamDo[0], &shChamDo[3], &shChamDo[6], &shCham2, &ImgTron, &LblName[7], &LblName[6]})
    c->SetVisible(false);
  ToggleImageButtons(*this, false, false);
  EraseMode = false;
}

}  // namespace ard
