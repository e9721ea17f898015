/*
 * Shows a clock and asks for its time in up to four boxes, numbered row by row with the hour
 * before the minutes. DrawProblem completes the record, sets the clock and window movies and calls
 * ShowReading, which stores the reading in reading_ and dresses boxes and captions from it.
 * Checking, hints, reset and key handling then consult reading_ through IsOpen, so they pass over
 * boxes that are unused or already filled in by the reading. Pad and keyboard digits both end in
 * PadKey, which writes into the box named by CurrentBox; handlers therefore set CurrentBox before
 * they call it.
 */
#include "exercises/time/frmClockDisplay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/time/TimeLook.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

// Colours are written blue, green, red from the high byte down: 255 is pure red and 0xC00000 a
// blue.
constexpr uint32_t kBoxRed = 255;
constexpr uint32_t kWrongPink = 16744703;  // &HFF80FF
constexpr uint32_t kCaptionBlue = 0xC00000;
constexpr uint32_t kSolutionGreen = 32768;
constexpr uint32_t kLightYellow = 0xC0FFFF;
constexpr int kHolderWidth = 600, kHolderHeight = 440, kRowHeight = 500, kCaptionTop = 70;
// Where the hour holders and the captions after them stand in rows 1 and 2.
constexpr int kHourLeft[2] = {1800, 600};
constexpr int kAfterHourLeft[2] = {2520, 1320};

// The clock movies of the kinds a problem chooses from (the last one digital), and the window.
constexpr int kClockKinds = 5;
std::string ClockMovie(int kind) { return CommonPath("Flash\\clock\\clock" + std::to_string(kind) + ".swf"); }
std::string WindowMovie() { return CommonPath("Flash\\clock\\window.swf"); }

// An answer box in its holder: red on light yellow.
constexpr TextStyle kHolderBox = clock::FilledBox(kLightYellow, kBoxRed, 18);
// A wrong box's pink, in the shade of it that reads on the box's light yellow.
uint32_t WrongBox() { return ReadableOn(kWrongPink, kLightYellow, true); }

// The design: the clock and its window above the cream answer board, which holds the two answer
// rows (their captions and the holders of the hour and minute boxes, the minute holders and the
// later captions placed when a problem is drawn), the worked answer under them and, at the
// board's right, the pad and the feedback.
constexpr LayoutRow kLayout[] = {
    {"swfClock", -1, 1200, 960, 4515, 3915},
    {"swfWindow", -1, 7360, 1680, 3615, 2415},
    {"picPT", -1, 1200, 4800, 10200, 2340, Look::Board, 0, movie::palette::kCream},
    {"picdong1", -1, 360, 480, 6120, kRowHeight, Look::Board, 0, movie::palette::kCream},
    {"picdong2", -1, 360, 1065, 6120, kRowHeight, Look::Board, 0, movie::palette::kCream},
    {"lblCH", 0, 0, kCaptionTop, kKeep, kKeep, Look::Label, 13.5, kCaptionBlue},
    {"lblCH", 1, kAfterHourLeft[0], kCaptionTop, kKeep, kKeep, Look::Label, 13.5, kCaptionBlue},
    {"lblCH", Indices(2, 3), 0, kCaptionTop, kKeep, kKeep, Look::Label, 13.5, kCaptionBlue},
    {"lblCH", 4, kAfterHourLeft[1], kCaptionTop, kKeep, kKeep, Look::Label, 13.5, kCaptionBlue},
    {"lblCH", 5, 0, kCaptionTop, kKeep, kKeep, Look::Label, 13.5, kCaptionBlue},
    {"picGio", 0, kHourLeft[0], 30, kHolderWidth, kHolderHeight, Look::Board, 0, movie::palette::kCream},
    {"picPhut", 0, 0, 30, kHolderWidth, kHolderHeight, Look::Board, 0, movie::palette::kCream},
    {"picGio", 1, kHourLeft[1], 30, kHolderWidth, kHolderHeight, Look::Board, 0, movie::palette::kCream},
    {"picPhut", 1, 0, 30, kHolderWidth, kHolderHeight, Look::Board, 0, movie::palette::kCream},
    {"txtKQ", Indices(0, 3), 0, 0, kHolderWidth, kHolderHeight, kHolderBox},
    {"lblDA", -1, 360, 1680, kKeep, kKeep, Look::Label, 13.5, kSolutionGreen},
    {"swfdayso", -1, 6600, 660, 3420, 1260},
    {"swfWR", -1, 7920, 210, 1400, 1400},
    {"imgWR", -1, 9360, 420, 780, 780},
};

}  // namespace

frmClockDisplay::frmClockDisplay()
    : ExerciseForm(std::string(kWindowName), {.background = 0, .padMovie = "mangso.swf", .wrongColor = WrongBox()}) {
  // The arrays are declared on picPT, so their items are moved into the two rows here; ShowReading
  // can then show or hide the second row through picdong2 alone.
  for (int i = 0; i < 6; ++i) lblCH.Add(i).SetContainer(i < 3 ? &picdong1 : &picdong2);
  for (int r = 0; r < 2; ++r) {
    picGio.Add(r).SetContainer(r == 0 ? &picdong1 : &picdong2);
    picPhut.Add(r).SetContainer(r == 0 ? &picdong1 : &picdong2);
  }
  for (int i = 0; i < 4; ++i) {
    ui::TextBox& box = txtKQ.Add(i);
    ui::PictureBox* holder = nullptr;
    // Only the holder is wanted here. HolderBox indexes picGio, picPhut and txtKQ, so the holders
    // and this box must have been added before the call.
    HolderBox(i, holder);
    box.SetContainer(holder);
  }
  swfdayso.SetContainer(&picPT);
  swfWR.SetContainer(&picPT);
  imgWR.SetContainer(&picPT);
  // The layout gives places inside the rows, holders and board (a box sits at 0, 0 of its holder),
  // so the containers are settled first.
  LayOut(kLayout);
  txtKQ.On(&ui::TextBox::KeyPress, [this](int i, int& k) { Box_KeyPress(i, k); });
  txtKQ.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { Box_KeyDown(i, k); });
  txtKQ.On(&ui::TextBox::MouseUp, [this](int i, int, int, float, float) { Box_MouseUp(i); });
  lblCH[0].SetCaption("Đồng hồ chỉ");
  lblCH[3].SetCaption("hay");
  for (ui::TextBox& box : txtKQ) box.SetAlignment(ui::kAlignCenter);
  lblDA.SetVisible(false);
  AnswerForeColor = kBoxRed;
  AnswerBoxes = {&txtKQ[0], &txtKQ[1], &txtKQ[2], &txtKQ[3]};
  // Every clock and every sky a problem may show is drawn ahead.
  std::vector<movie::Movie::Look> clocks, skies;
  for (int kind = 1; kind <= kClockKinds; ++kind) clocks.push_back({ClockMovie(kind)});
  // Hours that share a window frame give equal looks, and the search keeps one of each.
  for (int hour = 1; hour <= 24; ++hour) {
    const movie::Movie::Look sky{WindowMovie(), clock::WindowFrame(hour)};
    if (std::find(skies.begin(), skies.end(), sky) == skies.end()) skies.push_back(sky);
  }
  swfClock.SetLooksToCome(std::move(clocks));
  swfWindow.SetLooksToCome(std::move(skies));
}

// Even boxes are hours and odd ones minutes, two to a row: box 3 gives 3 % 2 = 1 and 3 / 2 = 1, so
// its holder is picPhut[1]. The holder comes back through the reference, the box as the result.
ui::TextBox& frmClockDisplay::HolderBox(int box, ui::PictureBox*& holder) {
  holder = box % 2 == 0 ? &picGio[box / 2] : &picPhut[box / 2];
  return txtKQ[box];
}

// True for a box the pupil has to fill. The range test comes first, so callers may pass a
// neighbour such as box + 1 or box - 1 without checking it; -1 and 4 are simply not open.
bool frmClockDisplay::IsOpen(int box) const {
  return box >= 0 && box < 4 && reading_.boxes[static_cast<size_t>(box)].used && reading_.boxes[static_cast<size_t>(box)].open;
}

void frmClockDisplay::DrawProblem() {
  // p refers to the global record itself, so the values written through gProblem below are what
  // the later reads of p see.
  const ProblemRecord& p = gProblem;
  if (!Round().FromTeacher()) {
    // A teacher's problem keeps the window flag and clock kind of its record; otherwise the window
    // is switched on and a kind drawn, from 1 to 4 at level 4 and above, up to 5 below it.
    gProblem.ShowDayWindow = 1;
    // The digital clock cannot show the "kém" and half-past readings of the upper levels.
    gProblem.PictureKind = static_cast<int16_t>(RandomNumber(1, p.ProblemLevel >= 4 ? kClockKinds - 1 : kClockKinds));
  }
  swfClock.SetMovie(ClockMovie(p.PictureKind));
  lblDA.SetVisible(false);
  ReadingStyle = clock::ChooseReadingStyle(p.ProblemLevel, p.ClockHour, p.ClockMinute, Round().FromTeacher(), p.ProblemVariant);
  ShowReading(p.ClockHour, p.ClockMinute, ReadingStyle);
  if (p.ShowDayWindow == 1) {
    swfWindow.SetMovie(WindowMovie());
    swfWindow.GotoFrame(clock::WindowFrame(p.ClockHour));
    swfWindow.SetVisible(true);
  } else {
    swfWindow.SetVisible(false);
  }
  // The variables go to the movie chosen above, so they follow SetMovie. The numbers are not
  // padded: 7:05 is passed as "7" and "5".
  swfClock.SetVariable("OnNext", "0");
  swfClock.SetVariable("gio1", std::to_string(p.ClockHour));
  swfClock.SetVariable("phut1", std::to_string(p.ClockMinute));
}

// Replaces reading_ and rebuilds the answer rows from it. Captions must be set before the placing
// loops, because the boxes are placed by the captions' widths.
void frmClockDisplay::ShowReading(int hour, int minute, int style) {
  reading_ = clock::ReadClock(hour, minute, style);
  for (int i = 0; i < 4; ++i) {
    ui::PictureBox* holder = nullptr;
    ui::TextBox& box = HolderBox(i, holder);
    const clock::ReadingBox& r = reading_.boxes[static_cast<size_t>(i)];
    box.SetForeColor(kBoxRed);
    box.SetLocked(!(r.used && r.open));
    holder->SetVisible(r.used);
    // An unused box is hidden and locked and gets nothing more; IsOpen keeps it out of the
    // comparison, the hint and the reset.
    if (!r.used) continue;
    // An open box takes as many characters as its expected text has, the same length at which
    // PadKey moves on. A given box shows its text and expects nothing.
    box.SetMaxLength(r.open ? static_cast<int>(r.text.size()) : 0);
    box.SetText(r.open ? "" : r.text);
    SetExpected(i, r.open ? r.text : "");
  }
  for (int i = 0; i < 6; ++i) {
    lblCH[i].SetCaption(reading_.captions[static_cast<size_t>(i)]);
    lblCH[i].SetVisible(!reading_.captions[static_cast<size_t>(i)].empty());
  }
  picdong2.SetVisible(reading_.secondRow);
  // The hour box and the caption after it keep their places unless the caption before them
  // runs longer; the minute box follows the caption before it closely, and the last caption
  // the minute box.
  for (int r = 0; r < 2; ++r) {
    ui::PictureBox& hourHolder = picGio[r];
    const ui::Label& head = lblCH[3 * r];
    // In row 1 the box stays at 1800 while the caption before it ends at 1725 or less; a caption
    // ending at 1900 pushes it to 1975.
    hourHolder.SetLeft(std::max(kHourLeft[r], head.Left() + head.Width() + 75));
    // With the box at 1800 this compares 2520 with 1800 + 600 + 75 = 2475, so the caption moves
    // only once the box has been pushed more than 45 to the right.
    lblCH[3 * r + 1].SetLeft(std::max(kAfterHourLeft[r], hourHolder.Left() + hourHolder.Width() + 75));
  }
  for (int r = 0; r < 2; ++r) {
    ui::PictureBox& holder = picPhut[r];
    ui::Label &before = lblCH[3 * r + 1], &last = lblCH[3 * r + 2];
    if (holder.Visible()) {
      holder.SetLeft(before.Left() + before.Width() + 75);
      last.SetLeft(holder.Left() + holder.Width() + 75);
    }
  }
  lblDA.SetCaption(reading_.sentence);
  CurrentBox = reading_.firstBox;
}

// One filled open box is enough for an answer to count as given; text supplied by the reading does
// not count.
bool frmClockDisplay::IsAnswered() const {
  for (int i = 0; i < 4; ++i)
    if (IsOpen(i) && !txtKQ[i].Text().empty()) return true;
  return false;
}

// Compares text exactly and runs through all open boxes instead of stopping at the first miss, so
// that each wrong one is coloured. A box left empty beside a right one does not match its number.
bool frmClockDisplay::CompareAnswers() {
  bool right = true;
  for (int i = 0; i < 4; ++i) {
    if (!IsOpen(i)) continue;
    if (txtKQ[i].Text() != reading_.boxes[static_cast<size_t>(i)].text) {
      // The pink stays until a digit, a hint, a reset or a new reading turns the box red again.
      txtKQ[i].SetForeColor(WrongBox());
      right = false;
    }
  }
  return right;
}

void frmClockDisplay::ShowSolution() { lblDA.SetVisible(true); }

// Given boxes keep their text, and CurrentBox is left alone, so the focus returns to the box the
// pupil was in.
void frmClockDisplay::ResetScreen() {
  for (int i = 0; i < 4; ++i)
    if (IsOpen(i)) {
      txtKQ[i].SetText("");
      txtKQ[i].SetForeColor(kBoxRed);
    }
  lblDA.SetVisible(false);
  swfdayso.SetVisible(true);
  FocusCurrent();
}

void frmClockDisplay::Form_Activate() { FocusCurrent(); }

void frmClockDisplay::FocusCurrent() {
  // The clamp keeps the index within the four boxes whatever CurrentBox holds. The caret goes to
  // the end, where PadKey adds its digits.
  ui::TextBox& box = txtKQ[std::clamp(CurrentBox, 0, 3)];
  box.SetFocus();
  box.SetSelStart(ui::CharCount(box.Text()));
}

// A hint on a box the reading gives costs nothing: it only puts the focus there.
int frmClockDisplay::HintCost() const { return IsOpen(CurrentBox) ? ExerciseForm::HintCost() : 0; }

// Fills in the whole current box, then moves on. The test for a given box must stay the same as in
// HintCost, or a hint that reveals nothing would be charged.
void frmClockDisplay::RevealHint() {
  if (!IsOpen(CurrentBox)) {
    FocusCurrent();
    return;
  }
  ui::TextBox& box = txtKQ[CurrentBox];
  box.SetForeColor(kBoxRed);
  box.SetText(reading_.boxes[static_cast<size_t>(CurrentBox)].text);
  MoveToNextBox();
  FocusCurrent();
}

// Looks at the direct neighbours only, and expects CurrentBox to be 0 to 3, which both callers
// ensure by testing IsOpen first.
void frmClockDisplay::MoveToNextBox() {
  const int c = CurrentBox;
  // The left neighbour is tried only from box 3 or when the right one holds text, as a given box
  // does. From box 3, an open and empty box 2 is chosen; if neither side qualifies, CurrentBox
  // stays.
  if (c <= 2 && txtKQ[c + 1].Text().empty()) {
    if (IsOpen(c + 1)) CurrentBox = c + 1;
  } else if (c != 0 && txtKQ[c - 1].Text().empty() && IsOpen(c - 1)) {
    CurrentBox = c - 1;
  }
  txtKQ[CurrentBox].SetFocus();
}

void frmClockDisplay::PadKey(const std::string& text) {
  if (!IsOpen(CurrentBox)) return;
  ui::TextBox& box = txtKQ[CurrentBox];
  box.SetForeColor(kBoxRed);
  const int length = static_cast<int>(reading_.boxes[static_cast<size_t>(CurrentBox)].text.size());
  // Digits are added at the end until the expected length is reached, right or wrong: for "15" the
  // first digit stays in the box and the second moves on. Digits for a full box are dropped.
  if (ui::CharCount(box.Text()) < length) {
    box.SetText(box.Text() + text);
    if (ui::CharCount(box.Text()) == length) MoveToNextBox();
  }
  FocusCurrent();
}

void frmClockDisplay::Box_KeyPress(int box, int& keyAscii) {
  if (HoldKey(keyAscii, KeyWait::AfterCheck)) return;
  // PadKey writes to CurrentBox, so the box that received the key becomes current first.
  CurrentBox = box;
  if (keyAscii == ui::VK_BACK) return;
  const int key = keyAscii;
  // Backspace was left to the box above; other keys are cancelled here, otherwise the box would
  // insert the digit a second time beside PadKey.
  keyAscii = 0;
  if (IsOpen(box) && key >= '0' && key <= '9') PadKey(std::string(1, static_cast<char>(key)));
}

// Arrows cross to an open neighbour only from the edge of the text: Right from the end, landing at
// the start, and Left from the start, landing at the end. An empty box is left at once either way.
// Clearing keyCode stops the key from acting further.
void frmClockDisplay::Box_KeyDown(int box, int& keyCode) {
  CurrentBox = box;
  ui::TextBox& b = txtKQ[box];
  if (keyCode == ui::VK_RIGHT && b.SelStart() == ui::CharCount(b.Text()) && box <= 2 && IsOpen(box + 1)) {
    CurrentBox = box + 1;
    txtKQ[CurrentBox].SetFocus();
    txtKQ[CurrentBox].SetSelStart(0);
    keyCode = 0;
  } else if (keyCode == ui::VK_LEFT && b.SelStart() == 0 && box > 0 && IsOpen(box - 1)) {
    CurrentBox = box - 1;
    FocusCurrent();
    keyCode = 0;
  }
}

// A click on a given box sends the focus back to the current one, and a click inside an open box
// still puts the caret at its end.
void frmClockDisplay::Box_MouseUp(int box) {
  if (IsOpen(box)) CurrentBox = box;
  FocusCurrent();
}

void frmClockDisplay::NextProblem() {
  ExerciseForm::NextProblem();
  // Without a loaded screen there is no box to focus; otherwise entry restarts at the first box of
  // the new reading.
  if (!Loaded()) return;
  CurrentBox = reading_.firstBox;
  FocusCurrent();
}

void frmClockDisplay::FocusTeacherProblem() {
  ExerciseForm::FocusTeacherProblem();
  CurrentBox = reading_.firstBox;
  FocusCurrent();
}

}  // namespace ard
