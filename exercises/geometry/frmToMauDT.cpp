/*
 * Sets two lettered segments side by side and asks the pupil to paint the longer or the shorter
 * one (kinds 1 and 2), or to type or click their names into two sentences (kind 3). DrawProblem
 * turns gProblem into a kind, colour and side, starts pair_, and then places and shows what that
 * kind needs. pair_ holds lengths, paint and expected names. Clicks and hints change it, and
 * PaintSegments then carries its colours to the lines. A check judges pair_ or the four name
 * boxes, and a wrong painting is answered on a second, framed set of segments. ResetScreen readies
 * the same problem for another try.
 */
#include "exercises/geometry/frmToMauDT.h"

#include <string>

#include "exercises/geometry/FigureLook.h"
#include "exercises/geometry/MeasureBoard.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

namespace {

using geometry::kUnpainted;

// Colours are numbers with red in the low byte and blue in the high one, so 255 is red, 65535
// yellow and 16711680 blue, as in the pots below.
constexpr uint32_t kTyping = 16711935;     // magenta
constexpr uint32_t kWrongName = 12582912;  // dark blue
constexpr uint32_t kWhiteSwatch = 16777215;
// Twips for one unit of length, across and upright. The clickable strips (Image1 in kLayout) are
// placed by hand over the resulting lines, so the two change together: strip 0 covers y 2280 to
// 2655 round the line at 2400, and its right end at 6405 leaves room for length 5, which ends at
// 825 * 5 + 2200 = 6325.
constexpr int kUnitAcross = 825, kUnitUp = 780;
constexpr int kAcrossY[] = {2400, 3195}, kAcrossX[] = {2205, 2160};
constexpr int kUprightX[] = {3000, 3870}, kUprightBase = 3980;
// Offsets from the pupil's segments to the copies. They land inside the Shape1 frames: across,
// 2400 + 2145 = 4545 and 3195 + 2145 = 5340 lie between 4140 and 5640; upright, 3000 + 3375 = 6375
// and 3870 + 3375 = 7245 lie between 5970 and 7560.
constexpr int kCopyDown = 2145, kCopyRight = 3375;
constexpr const char* kColourNames[] = {"xanh", "đỏ", "vàng"};

using movie::palette::kInk;
using movie::palette::kRed;

// The feedback in the board's right column, where the colour pots were until the check: the face
// over the picture, neither covering the other. The strips the pupil paints, the frames a wrong
// check draws, the pots and the chosen colour's swatch. The question stands above the frame
// round the upright copies (from 540 down), in every kind at the same place; the two sentences
// with room above each box for the name a wrong check shows there: the first row stands higher
// than the second by a name's height and more.
constexpr LayoutRow kLayout[] = {
    {"swfWR", -1, 8500, 2700, 1400, 1400},
    {"imgWR", -1, 8250, 4250, 1900, 1220},
    {"Image1", 0, 1920, 2280, 4485, 375},
    {"Image1", 1, 1995, 3075, 4755, 375},
    {"Image1", 2, 2865, 840, 255, 3375},
    {"Image1", 3, 3735, 960, 255, 3255},
    {"Shape1", 0, 5970, 540, 1590, 3885},
    {"Shape1", 1, 1845, 4140, 5505, 1500},
    {"Imgmaudo", -1, 8445, 450, 900, 800},
    {"Imgmauvang", -1, 8325, 1335, 900, 800},
    {"Imgmauxanh", -1, 8325, 2205, 900, 800},
    {"PicColorSelect", -1, 8580, 3240, 1035, 1005},
    {"LblMau", -1, 0, 330, 1000, 340, Look::Label, 12, kInk},
    {"lblcauhoi1", -1, 840, 150, kKeep, kKeep, Look::Label, 13, kRed},
    {"lblcauhoi2", 0, 840, 150, kKeep, kKeep, Look::Label, 13, kRed},
    {"lblcauhoi2", Indices(1, 2, 2400), 840, 4605, kKeep, kKeep, Look::Label, 11, kInk},
    {"lblcauhoi2", Indices(3, 4, 2400), 840, 5280, kKeep, kKeep, Look::Label, 11, kInk},
    {"txtDA", Indices(0, 1, 3600), 2520, 4545, 615, 375},
    {"txtDA", Indices(2, 3, 3600), 2520, 5250, 615, 375},
    {"LblDA", Indices(0, 1, 3600), 2520 + 120, 4260, kKeep, kKeep, Look::Label, 11, kRed},
    {"LblDA", Indices(2, 3, 3600), 2520 + 120, 4965, kKeep, kKeep, Look::Label, 11, kRed},
    {"cmdAB", Indices(0, 1, 0, 660), 7560, 4605, 615, 375},
};

std::string RandomColourName() { return kColourNames[static_cast<int>(RandomNumber(0, 2)) % 3]; }

// The ends of segment s (0 to 3) of the given length, moved by the copy's offset.
geometry::LineEnds Ends(int s, int length, bool copy) {
  // Segments 0 and 1 run across, 2 and 3 upright. The right end is measured from 2200 for both
  // rows, not from the row's own start, so equal lengths end at the same x: length 3 ends at 825 *
  // 3 + 2200 = 4675.
  if (s < 2) {
    const int dy = copy ? kCopyDown : 0;
    return {kAcrossX[s], kAcrossY[s] + dy, kUnitAcross * length + 2200, kAcrossY[s] + dy};
  }
  const int x = kUprightX[s - 2] + (copy ? kCopyRight : 0);
  // The first point is the foot, and the segment grows upwards as y falls: length 3 reaches 3980 -
  // 780 * 3 = 1640. PlaceSegments relies on this order when it letters the ends.
  return {x, kUprightBase, x, kUprightBase - kUnitUp * length};
}

}  // namespace

frmToMauDT::frmToMauDT() : ExerciseForm(std::string(kWindowName), geometry::BoardConfig("mangso.swf", 1, kWrongName).Counting(ProblemCounting::AfterFirst)) {
  using namespace movie::palette;
  geometry::FeedbackOnBoard(*this, Picturekehong);
  for (int s = 0; s < 4; ++s) Image1.Add(s);
  for (int f = 0; f < 2; ++f) Shape1.Add(f);
  for (int i = 0; i <= 4; ++i) lblcauhoi2.Add(i);
  for (int b = 0; b < 4; ++b) {
    txtDA.Add(b);
    LblDA.Add(b);
  }
  for (int b = 0; b < 2; ++b) cmdAB.Add(b);
  // kLayout addresses array elements by index, so the elements are added above, before the rows
  // are applied.
  LayOut(kLayout);
  geometry::SpanUnderScore(*this, Picturekehong, 810, 10320);
  geometry::SetUpBoard(Picturekehong, 2);
  for (int s = 0; s < 4; ++s) {
    for (auto* lines : {&Line1, &lineDA}) {
      ui::Line& l = lines->Add(s);
      l.SetBorderWidth(6);
      l.SetBorderColor(kUnpainted);
      l.SetVisible(false);
    }
  }
  // The points and their letters, placed when the segments are drawn.
  for (int d = 0; d < 8; ++d) {
    // Two dots and two letters belong to each segment: segment s owns elements 2 * s and 2 * s +
    // 1.
    for (auto* dots : {&shCham, &shChamDA}) {
      geometry::StyleDot(dots->Add(d), kInk, 0, 0, 135, 135);
    }
    for (auto* letters : {&lblPoint, &lblnhanDA}) {
      ui::Label& l = letters->Add(d);
      geometry::TextLabel(l, 0, 0, 13, kInk);
      l.SetCaption(std::string(1, static_cast<char>('A' + d % 4)));
      l.SetVisible(false);
    }
  }
  for (ui::Image& strip : Image1) strip.SetVisible(false);
  Image1.On(&ui::Control::Click, [this](int s) { Strip_Click(s); });
  for (ui::Shape& frame : Shape1) {
    frame.SetShape(ui::kShapeRoundedRectangle);
    frame.SetBorderColor(kBlue);
    frame.SetBorderWidth(2);
    frame.SetVisible(false);
  }
  struct Pot {
    ui::Image* image;
    const char* picture;
    uint32_t colour;
    const char* name;
  };
  const Pot pots[] = {{&Imgmaudo, "maudo", 255, "Đỏ"}, {&Imgmauvang, "mauvang", 65535, "Vàng"},
                      {&Imgmauxanh, "mauxanh", 16711680, "Xanh"}};
  for (const Pot& p : pots) {
    p.image->SetStretch(true);
    p.image->SetPicture(CommonPicture(std::string("HinhHoc\\ToMau\\") + p.picture + ".gif"));
    // The table of pots is gone when the constructor ends, so the handler captures copies of the
    // colour and the name pointer, which points to a string literal. Capturing p by reference
    // would leave it dangling.
    const uint32_t colour = p.colour;
    const char* name = p.name;
    p.image->Click = [this, colour, name](int) { Pot_Click(colour, name); };
  }
  PicColorSelect.SetBorderStyle(1);
  PicColorSelect.SetBackColor(kWhiteSwatch);
  PicColorSelect.SetVisible(false);
  LblMau.SetAutoSize(false);
  LblMau.SetAlignment(ui::kAlignCenter);

  static const char* const kSentence[] = {"Đoạn thẳng", "dài hơn đoạn thẳng", "Đoạn thẳng", "ngắn hơn đoạn thẳng"};
  // Element 0 is the question, so sentence part i - 1 goes to element i. With the boxes between
  // the parts, box 0 is longer than box 1 and box 2 is shorter than box 3: if AB is the longer,
  // the names are AB, CD, CD, AB.
  for (int i = 1; i <= 4; ++i) geometry::SetCaptionWithRoom(lblcauhoi2[i], kSentence[i - 1]);
  for (int b = 0; b < 4; ++b) {
    geometry::AnswerBox(txtDA[b], 2, kWhite);
    txtDA[b].SetFont({kScreenFace, 11, true});
    txtDA[b].SetForeColor(kTyping);
    LblDA[b].SetVisible(false);
  }
  txtDA.On(&ui::Control::KeyDown, [this](int b, int& k, int) { Box_KeyDown(b, k); });
  // CurrentBox remembers the last name box entered, so that a name button or the hint knows which
  // box to fill.
  txtDA.On(&ui::Control::GotFocus, [this](int b) { CurrentBox = b; });
  for (int b = 0; b < 2; ++b) {
    // The names read as large as the sentences beside them.
    cmdAB[b].SetFont({kScreenFace, 11, true});
    cmdAB[b].SetCaption(b == 0 ? "AB" : "CD");
  }
  cmdAB.On(&ui::Control::Click, [this](int b) { Name_Click(b); });
  Line2.SetPoints(6960, 4515, 6960, 5640);
  Line2.SetBorderColor(kInk);

  // One index, 0 to 3, serves a box, its expected answer and its LblDA label.
  AnswerBoxes = {&txtDA[0], &txtDA[1], &txtDA[2], &txtDA[3]};
  // Names of two letters; a key that finds a box full goes on to the next (caret at its end).
  AnswerKinds.assign(4, BoxKind::Words().WalkingToEnd());
  AnswerForeColor = kTyping;
  geometry::WriteOnGridPaper(Picturekehong);
}

// Side 1 asks for the longer segment, side 2 for the shorter. Kind 3 leaves targetSide untouched,
// which does no harm because the code that reads side_ is reached in kinds 1 and 2 only.
std::string frmToMauDT::GetQuestion(int kind, const std::string& colourName, uint32_t& targetColour, int& targetSide) {
  targetColour = geometry::ColourValue(colourName);
  if (kind == 3) return "Đoạn thẳng nào dài hơn, đoạn thẳng nào ngắn hơn?";
  targetSide = kind == 2 ? 2 : 1;
  return "Tô màu " + colourName + " cho đoạn thẳng " + (kind == 2 ? "ngắn" : "dài") + " hơn ?";
}

void frmToMauDT::MakeProblem() {
  gProblem.ProblemType = static_cast<int16_t>(RandomNumber(1, 2));
  gProblem.QuestionKind = static_cast<int16_t>(RandomNumber(1, 3));
  gProblem.ProblemData.v = RandomColourName();
}

// Kind QuestionKind, arrangement ProblemType and colour name ProblemData, drawn here or set by
// the teacher (who names no colour for kind 3: one is drawn).
void frmToMauDT::DrawProblem() {
  swfdayso.SetVisible(false);
  // A kind outside 1 to 3 becomes 1, and below a colour name whose value is 0 is replaced by a
  // drawn one.
  kind_ = gProblem.QuestionKind >= 1 && gProblem.QuestionKind <= 3 ? gProblem.QuestionKind : 1;
  colourName_ = gProblem.ProblemData.Text();
  if (geometry::ColourValue(colourName_) == 0) colourName_ = RandomColourName();
  hintTaken_ = false;
  for (ui::Image* pot : {&Imgmaudo, &Imgmauvang, &Imgmauxanh}) pot->SetVisible(true);
  PicColorSelect.SetBackColor(kWhiteSwatch);
  PicColorSelect.SetVisible(false);
  LblMau.SetCaption("");
  for (ui::Shape& f : Shape1) f.SetVisible(false);
  // Hiding does not depend on which pair is current, so both sets can be cleared before pair_
  // starts the new problem.
  ShowPair(Line1, shCham, lblPoint, false);
  ShowPair(lineDA, shChamDA, lblnhanDA, false);
  for (ui::Image& strip : Image1) strip.SetVisible(false);
  for (ui::Label& l : LblDA) {
    l.SetCaption("");
    l.SetVisible(false);
  }
  const bool naming = kind_ == 3;
  const std::string question = GetQuestion(kind_, colourName_, target_, side_);
  lblcauhoi1.SetVisible(!naming);
  lblcauhoi2[0].SetVisible(naming);
  geometry::SetCaptionWithRoom(naming ? lblcauhoi2[0] : lblcauhoi1, question);
  for (int i = 1; i <= 4; ++i) lblcauhoi2[i].SetVisible(naming);
  for (ui::TextBox& b : txtDA) {
    b.SetText("");
    b.SetForeColor(kTyping);
    b.SetVisible(naming);
  }
  for (ui::CommandButton& b : cmdAB) b.SetVisible(naming);
  Line2.SetVisible(naming);

  // Start comes first: the placing, the showing and the expected names below all read the new pair
  // from pair_.
  pair_.Start(gProblem.ProblemType);
  PlaceSegments();
  ShowPair(Line1, shCham, lblPoint, true);
  for (int s = pair_.First(); s <= pair_.First() + 1; ++s) Image1[s].SetVisible(true);
  PaintSegments();
  ExpectedAnswers.clear();
  for (int b = 0; b < 4; ++b) {
    SetExpected(b, pair_.ExpectedName(b));
    LblDA[b].SetCaption(pair_.ExpectedName(b));
  }
  if (naming) FocusName(0, true);
}

// Both sets of segments (the pupil's and the copies) with their ends and letters: A-B on the
// first segment of the pair, C-D on the second.
void frmToMauDT::PlaceSegments() {
  for (int s = 0; s < 4; ++s) {
    for (bool copy : {false, true}) {
      const geometry::LineEnds e = Ends(s, pair_.Length(s), copy);
      (copy ? lineDA : Line1)[s].SetPoints(e.x1, e.y1, e.x2, e.y2);
      ui::ControlArray<ui::Shape>& dots = copy ? shChamDA : shCham;
      ui::ControlArray<ui::Label>& letters = copy ? lblnhanDA : lblPoint;
      const int ends[2][2] = {{e.x1, e.y1}, {e.x2, e.y2}};
      for (int k = 0; k < 2; ++k) {
        const int x = ends[k][0], y = ends[k][1];
        dots[2 * s + k].Move(x - 70, y - 70);
        // For segment 3 this fills elements 6 and 7 with 'A' + 2 + 0 = C and 'A' + 2 + 1 = D.
        letters[2 * s + k].SetCaption(std::string(1, static_cast<char>('A' + 2 * (s % 2) + k)));
        // Letters stand above the ends of a segment that runs across and to the left of an upright
        // one.
        if (s < 2)
          letters[2 * s + k].Move(x - 80, y - 480);
        else
          letters[2 * s + k].Move(x - 420, k == 0 ? y - 120 : y - 200);
      }
    }
  }
}

void frmToMauDT::ShowPair(ui::ControlArray<ui::Line>& lines, ui::ControlArray<ui::Shape>& dots,
                          ui::ControlArray<ui::Label>& letters, bool shown) {
  for (int s = 0; s < 4; ++s) {
    // The current pair is First() and the segment after it. Showing it also hides the other pair,
    // so no separate call is needed for that.
    const bool on = shown && (s == pair_.First() || s == pair_.First() + 1);
    lines[s].SetVisible(on);
    for (int k = 0; k < 2; ++k) {
      dots[2 * s + k].SetVisible(on);
      letters[2 * s + k].SetVisible(on);
    }
  }
}

// The lines only mirror pair_, so this has to follow each change of its colours.
void frmToMauDT::PaintSegments() {
  for (int s = 0; s < 4; ++s) Line1[s].SetBorderColor(pair_.Colour(s));
}

void frmToMauDT::Pot_Click(uint32_t colour, const char* name) {
  picked_ = colour;
  PicColorSelect.SetBackColor(colour);
  PicColorSelect.SetVisible(true);
  LblMau.SetCaption(name);
  // Yellow is too light for white lettering, so its name is written in ink.
  LblMau.SetForeColor(colour == 65535 ? movie::palette::kInk : movie::palette::kWhite);
}

void frmToMauDT::Strip_Click(int strip) {
  // The strips are shown in kind 3 too, and CheckFinished hides the pots but not the strips, so
  // clicks that must not paint are turned away here.
  if (!PotsShown() || kind_ == 3) return;
  pair_.Paint(strip, picked_, target_);
  PaintSegments();
}

bool frmToMauDT::IsAnswered() const {
  // One painted segment is enough, as is one filled box in kind 3; whether the answer is complete
  // is left to CompareAnswers.
  if (kind_ != 3) return pair_.Colour(pair_.First()) != kUnpainted || pair_.Colour(pair_.First() + 1) != kUnpainted;
  for (const ui::TextBox& b : txtDA)
    if (!b.Text().empty()) return true;
  return false;
}

// Kind 3 marks every wrong name box and shows the name it expects, whatever the settings say.
bool frmToMauDT::CompareAnswers() {
  if (kind_ != 3) return pair_.PaintingRight(side_, target_);
  bool right = true;
  for (int b = 0; b < 4; ++b) {
    if (pair_.NameRight(b, txtDA[b].Text())) continue;
    right = false;
    txtDA[b].SetForeColor(kWrongName);
    LblDA[b].SetVisible(true);
  }
  return right;
}

void frmToMauDT::CheckFinished(bool right) {
  // The base class goes first, so that the hiding below has the last word. The pots must make
  // room: swfWR starts at 2700, while Imgmauxanh reaches down to 2205 + 800 = 3005.
  ExerciseForm::CheckFinished(right);
  for (ui::Image* pot : {&Imgmaudo, &Imgmauvang, &Imgmauxanh}) pot->SetVisible(false);
  PicColorSelect.SetVisible(false);
  swfdayso.SetVisible(false);
}

void frmToMauDT::ShowSolution() {
  ShowSegmentAnswer(true);
  // The pair that runs across (First() is 0) has its copies in the wide frame 1, the upright pair
  // in the tall frame 0.
  if (kind_ != 3) Shape1[pair_.First() == 0 ? 1 : 0].SetVisible(true);
}

// The answer on the copies (a wrong check) or on the pupil's own segments (the hint): the target
// segment in the target colour; in kind 3 the hint names the current box.
void frmToMauDT::ShowSegmentAnswer(bool onCopies) {
  if (kind_ == 3) {
    // CompareAnswers has already shown the expected names beside the wrong boxes.
    if (onCopies) return;
    const int box = CurrentBox >= 0 && CurrentBox < 4 ? CurrentBox : 0;
    txtDA[box].SetText(pair_.ExpectedName(box));
    txtDA[box].SetForeColor(kTyping);
    // The hint moves on to the next box, so repeated hints fill the sentences in turn; box 3 keeps
    // the focus.
    FocusName(box < 3 ? box + 1 : 3, true);
    return;
  }
  const int t = pair_.Target(side_);
  if (onCopies) {
    // After a hint the pupil's own segments have already shown the answer, so the copies stay
    // hidden.
    if (!hintTaken_) ShowPair(lineDA, shChamDA, lblnhanDA, true);
    lineDA[t].SetBorderColor(target_);
    // Flipping the lowest bit gives the other segment of the pair: 0 and 1, or 2 and 3.
    lineDA[t ^ 1].SetBorderColor(kUnpainted);
    return;
  }
  pair_.Paint(t, target_, target_);
  PaintSegments();
}

void frmToMauDT::RevealHint() {
  hintTaken_ = true;
  ShowSegmentAnswer(false);
}

void frmToMauDT::ResetScreen() {
  for (ui::Image* pot : {&Imgmaudo, &Imgmauvang, &Imgmauxanh}) pot->SetVisible(true);
  // A white swatch means that no pot has been clicked in this problem, so it stays hidden;
  // otherwise the chosen colour comes back with the pots.
  PicColorSelect.SetVisible(PicColorSelect.BackColor() != kWhiteSwatch);
  hintTaken_ = false;
  for (ui::Shape& f : Shape1) f.SetVisible(false);
  if (kind_ != 3) {
    pair_.Ungrey();
    PaintSegments();
    ShowPair(lineDA, shChamDA, lblnhanDA, false);
    for (ui::Line& l : lineDA) l.SetBorderColor(kUnpainted);
    return;
  }
  for (ui::TextBox& b : txtDA) {
    b.SetText("");
    b.SetForeColor(kTyping);
  }
  // The captions are kept, since CompareAnswers only makes these labels visible again at the next
  // check.
  for (ui::Label& l : LblDA) l.SetVisible(false);
  FocusName(0, true);
}

void frmToMauDT::FocusName(int box, bool caretAtEnd) {
  CurrentBox = box;
  txtDA[box].SetFocus();
  // The caret position counts characters, so the end is taken from CharCount and not from the
  // string's size in bytes.
  txtDA[box].SetSelStart(caretAtEnd ? ui::CharCount(txtDA[box].Text()) : 0);
}

void frmToMauDT::Name_Click(int button) {
  if (FeedbackShown()) return;
  const int box = CurrentBox >= 0 && CurrentBox < 4 ? CurrentBox : 0;
  // The name replaces whatever the box held. These words must match the captions given to cmdAB in
  // the constructor.
  txtDA[box].SetText(button == 0 ? "AB" : "CD");
  txtDA[box].SetForeColor(kTyping);
  FocusName(box < 3 ? box + 1 : 3, true);
}

void frmToMauDT::Box_KeyDown(int box, int& keyCode) {
  const ui::TextBox& t = txtDA[box];
  const bool atEnd = t.SelStart() >= ui::CharCount(t.Text()), atStart = t.SelStart() == 0;
  int target = -1;
  bool caretAtEnd = true;
  // The boxes form two rows, 0 1 over 2 3. Right at the end of a text enters the next box at its
  // start, and Left at the start enters the previous one at its end, also across rows (1 to 2). Up
  // and Down move by two: Down in box 1 goes to 3, while Down in box 2 finds no target.
  if (keyCode == ui::VK_RIGHT && atEnd && box < 3) {
    target = box + 1;
    caretAtEnd = false;
  } else if (keyCode == ui::VK_LEFT && atStart && box > 0) {
    target = box - 1;
  } else if (keyCode == ui::VK_UP && box >= 2) {
    target = box - 2;
  } else if (keyCode == ui::VK_DOWN && box <= 1) {
    target = box + 2;
  }
  if (target < 0) return;
  // Zeroing the key uses it up, so that the caret does not move a second time.
  keyCode = 0;
  FocusName(target, caretAtEnd);
}

}  // namespace ard
