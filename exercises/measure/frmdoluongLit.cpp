/*
 * Draws and judges litre exercises of four kinds on one board, reusing a fixed stock of twelve
 * pictures and four answer boxes. The constructor creates the controls once; DrawProblem then
 * hides them all, builds the problem from random or teacher counts, and shows and places just
 * those the kind needs. From then on a box's visibility tells whether it belongs to the problem:
 * checking, solution, hint, reset and arrow keys go by it. CurrentBox links focus, pad and hint,
 * so each step that moves the pupil to another box must keep it in step. The kind read after
 * drawing is the one stored in problem_, not the record's.
 */
#include "exercises/measure/frmdoluongLit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/measure/MeasureLook.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace measure;
using litres::LitrePicture;

namespace {

// Colours hold blue in the high byte and red in the low one: 0xFF0000 is blue, and 0x40C0 is red
// C0 with green 40.
constexpr uint32_t kTypedColor = 0xFF0000;  // &HFF0000
constexpr uint32_t kWrongColor = 0x8000;    // &H8000
constexpr uint32_t kHintColor = 0x40C0;     // &H40C0
// Sizes and places are in twips; pictures are square, and the places of labels and boxes are
// worked out from this side.
constexpr int kPictureSize = 1500;
constexpr int kBoxHeight = 540;
constexpr int kWideBox = 855, kSignBox = 495;
// The board stands below the score and ends above the pad and the feedback movie.
constexpr int kBoardTop = 1450, kBoardWidth = 10700, kBoardHeight = 4700;
constexpr int kGroupFrameTop = 400, kGroupFrameHeight = 3375;
constexpr int kSumFrameTop = 1190, kSumFrameHeight = 2115;
// The left frame ends at 155 + 4800 = 4955 and the right one starts at 5580, which leaves 625
// twips for the sign box of 495 between them. Widening a frame eats into that gap.
constexpr int kFrameLefts[] = {155, 5580};
constexpr int kFrameWidth = 4800;

// The design: the light board with the frame of the sum; the groups' frames, pictures, boxes and
// answers take their places when the problem is drawn; the pad and the feedback under the board.
namespace pal = movie::palette;
// Index -1 stands for a control outside an array. Indices(0, 11) must go on matching kPictures,
// and the single rows for boxes 0 to 3 must match kBoxes.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, 650, kBoardTop, kBoardWidth, kBoardHeight, kLightBoard},
    {"lblcauhoi", 0, 0, 0, kKeep, kKeep, Look::Label, 15, pal::kInk},
    {"lblDBang", 0, 0, 0, kKeep, kKeep, Look::Label, 15, pal::kInk},
    {"lblcauhoi", 1, 0, 0, kKeep, kKeep, Look::Label, 15, pal::kInk},
    {"lblDBang", 1, 0, 0, kKeep, kKeep, Look::Label, 15, pal::kInk},
    {"Shape2", -1, 1700, 250, 7200, 3500},
    {"lblnhan", Indices(0, 11), 0, 0, kKeep, kKeep, Look::Label, 13, kReadableRed},
    {"txtda", 0, 0, 0, kKeep, kKeep, LightBox(18)},
    {"lblda", 0, 0, 0, kKeep, kKeep, Look::Label, 18, kBoardYellow},
    {"lblDvDA", 0, 0, 0, kKeep, kKeep, Look::Label, 15, pal::kInk},
    {"txtda", 1, 0, 0, kKeep, kKeep, LightBox(18)},
    {"lblda", 1, 0, 0, kKeep, kKeep, Look::Label, 18, kBoardYellow},
    {"lblDvDA", 1, 0, 0, kKeep, kKeep, Look::Label, 15, pal::kInk},
    {"txtda", 2, 0, 0, kKeep, kKeep, LightBox(18)},
    {"lblda", 2, 0, 0, kKeep, kKeep, Look::Label, 18, kBoardYellow},
    {"lblDvDA", 2, 0, 0, kKeep, kKeep, Look::Label, 15, pal::kInk},
    {"txtda", 3, 0, 0, kKeep, kKeep, LightBox(18)},
    {"lblda", 3, 0, 0, kKeep, kKeep, Look::Label, 18, kBoardYellow},
    {"lblDvDA", 3, 0, 0, kKeep, kKeep, Look::Label, 15, pal::kInk},
    {"swfdayso", -1, 3600, 6300, 3600, 1050},
    // The check hides the pad: its feedback takes the pad's place under the board.
    {"imgWR", -1, 4340, 6290, 1640, 1050},
    {"swfWR", -1, 9650, 6160, 1300, 1300},
};

}  // namespace

frmdoluongLit::frmdoluongLit() : ExerciseForm(std::string(kWindowName), MeasureConfig("mangso.swf", kWrongColor).NoPointsAfterHint()) {
  using namespace movie::palette;
  for (int g = 0; g < 2; ++g) {
    Shape1.Add(g);
    lblcauhoi.Add(g);
    lblDBang.Add(g);
  }
  // Each problem shows containers of its own, or water poured: those not shown yet are drawn ahead.
  std::vector<std::string> containers;
  for (const MeasureItem& item : litres::Containers()) containers.push_back(litres::PicturePath(item.Picture));
  // The four water pictures are the ones ShowPicture draws from at random, so both ranges must
  // change together.
  for (int n = 1; n <= 4; ++n) containers.push_back(litres::PicturePath("rotnuoc" + std::to_string(n) + ".gif"));
  for (int i = 0; i < kPictures; ++i) {
    ui::Image& img = ImgMinhHoa.Add(i);
    img.SetPicturesToCome(containers);
    img.SetStretch(true);
    img.SetVisible(false);
    lblnhan.Add(i);
  }
  // One index serves a box, its solution label, its unit and its expected answer; AnswerBoxes and
  // AnswerLabels must be filled in that same order.
  for (int b = 0; b < kBoxes; ++b) {
    AnswerBoxes.push_back(&txtda.Add(b));
    AnswerLabels.push_back(&lblda.Add(b));
    lblDvDA.Add(b);
  }
  // The table names elements of the control arrays, so it runs after the loops that add them. It
  // also fixes the top of Shape2, from which DrawProblem measures the pouring picture.
  LayOut(kLayout);
  for (ui::Shape& frame : Shape1) {
    frame.SetShape(4);
    frame.SetBorderColor(kWhite);
    frame.SetBorderWidth(2);
    frame.SetVisible(false);
  }
  for (ui::Label& l : lblDBang) l.SetCaption("=");
  Shape2.SetShape(4);
  Shape2.SetBorderColor(kWhite);
  Shape2.SetBorderWidth(2);
  Shape2.SetVisible(false);
  // The labels lie over the pictures, so a white ground of their own keeps the litres readable.
  for (ui::Label& label : lblnhan) {
    label.SetBackStyle(1);
    label.SetBackColor(kWhite);
    label.SetVisible(false);
  }
  for (int b = 0; b < kBoxes; ++b) {
    txtda[b].SetForeColor(kInk);
    txtda[b].SetVisible(false);
    lblda[b].SetVisible(false);
    lblDvDA[b].SetCaption("lít");
    lblDvDA[b].SetVisible(false);
  }
  AnswerForeColor = kInk;
  txtda.On(&ui::TextBox::KeyDown, [this](int box, int& k, int) { KeyDownIn(box, k); });
  // A click or Tab into a box also makes it the target of the pad and the hint.
  txtda.On(&ui::TextBox::GotFocus, [this](int box) { CurrentBox = box; });
}

void frmdoluongLit::PrepareScreen() {
  PaintStoreBoard(Pic, 0);
}

// The range is tested before the array is touched, so callers may ask about box + 1 at the last
// box and get false.
bool frmdoluongLit::BoxShown(int box) const { return box >= 0 && box < kBoxes && txtda[box].Visible(); }

// The comparison takes a single sign, the other kinds a number of up to three digits. The kind
// comes from problem_, so the answer is right only after DrawProblem has built the new problem.
int frmdoluongLit::BoxLength(int) const { return LitreKind() == 2 ? 1 : 3; }

// A negative row means water being poured, shown by one of four pictures at random; otherwise the
// row picks the container from the list. The label gets its text here but not its place: callers
// centre it afterwards, when its width is that of the new text.
void frmdoluongLit::ShowPicture(int index, const LitrePicture& p, int left, int top) {
  ui::Image& img = ImgMinhHoa[index];
  const std::string file = p.row < 0 ? "rotnuoc" + std::to_string(static_cast<int>(RandomNumber(1, 4))) + ".gif"
                                     : litres::Containers()[static_cast<size_t>(p.row)].Picture;
  img.SetPicture(ui::LoadPicture(litres::PicturePath(file)));
  img.Move(left, top, kPictureSize, kPictureSize);
  img.SetVisible(true);
  lblnhan[index].SetCaption(p.Label());
  lblnhan[index].SetVisible(true);
}

void frmdoluongLit::PlaceBox(int box, int left, int top, int width) {
  ui::TextBox& b = txtda[box];
  b.SetMaxLength(BoxLength(box));
  b.Move(left, top, width, kBoxHeight);
  b.SetVisible(true);
}

// A group of kind 2 inside its frame: rows of two or three pictures, a single row in the middle.
void frmdoluongLit::ShowGroup(int group, const std::vector<LitrePicture>& pictures, int firstIndex) {
  const int k = static_cast<int>(pictures.size());
  const ui::Shape& frame = Shape1[group];
  const int rows = k >= 4 ? 2 : 1;
  for (int i = 0; i < k; ++i) {
    // Five pictures: a row of three over a row of two; four: two rows of two.
    const int perFirstRow = k == 4 ? 2 : std::min(k, 3);
    const int row = i < perFirstRow ? 0 : 1;
    const int inRow = row == 0 ? perFirstRow : k - perFirstRow;
    const int place = row == 0 ? i : i - perFirstRow;
    const int left = inRow == 3 ? (group == 0 ? 305 : 5730) + place * kPictureSize
                                : (group == 0 ? 850 : 6300) + place * (kPictureSize + 450);
    const int top = rows == 2 ? frame.Top() + 100 + row * (kPictureSize + 100)
                              : frame.Top() + (frame.Height() - kPictureSize) / 2;
    const int index = firstIndex + i;
    ShowPicture(index, pictures[static_cast<size_t>(i)], left, top);
    ui::Label& label = lblnhan[index];
    label.Move(left + kPictureSize / 2 - label.Width() / 2, top + kPictureSize / 2 + 200);
  }
}

// The written sum of group `group`: the sentence, "=", the box and its "lít".
void frmdoluongLit::ShowSum(int group, int left, int top, int boxTop, int unitTop, int solutionGap) {
  ui::Label& sentence = lblcauhoi[group];
  sentence.SetCaption(problem_.sentences[static_cast<size_t>(group)]);
  sentence.Move(left, top);
  sentence.SetVisible(true);
  ui::Label& equals = lblDBang[group];
  equals.Move(sentence.Right() + 50, top);
  equals.SetVisible(true);
  PlaceBox(group, equals.Right() + 50, boxTop, kWideBox);
  lblDvDA[group].Move(txtda[group].Right() + 50, unitTop);
  lblDvDA[group].SetVisible(true);
  lblda[group].Move(txtda[group].Left() + 100, txtda[group].Bottom() + solutionGap);
}

void frmdoluongLit::DrawProblem() {
  // A kind outside the range is pulled to the nearest one: 0 becomes 1, and 7 becomes 4.
  const int kind = std::clamp<int>(gProblem.ProblemType, 1, 4);
  // The window's first problem draws its counts at Load, every later one at Continue, the
  // teacher's from the dialog's size.
  const ProblemRound round = Round();
  const litres::CountSource source = round.FromTeacher()   ? litres::CountSource::Teacher
                                     : round.firstOfVisit ? litres::CountSource::Load
                                                          : litres::CountSource::Continue;
  const litres::GroupCounts counts = litres::DrawGroupCounts(kind, source, gProblem.ProblemSize);
  GroupCount1 = counts.first;
  GroupCount2 = counts.second;
  // The comparison needs a pad of signs, the other kinds one of digits.
  swfdayso.SetMovie(CommonPath(std::string("Flash\\Number\\") + (kind == 2 ? "sosanh.swf" : "mangso.swf")));
  for (ui::Label& l : lblcauhoi) {
    l.SetCaption("");
    l.SetVisible(false);
  }
  for (ui::Label& l : lblDBang) l.SetVisible(false);
  // Kinds use different numbers of boxes, so one left visible from the last problem would count as
  // part of this one in BoxShown.
  for (int b = 0; b < kBoxes; ++b) {
    txtda[b].SetText("");
    txtda[b].SetVisible(false);
    lblDvDA[b].SetVisible(false);
    lblda[b].SetVisible(false);
  }
  for (int i = 0; i < kPictures; ++i) {
    ImgMinhHoa[i].SetVisible(false);
    ImgMinhHoa[i].Move(0, 0, kPictureSize, kPictureSize);
    lblnhan[i].SetVisible(false);
  }
  for (ui::Shape& s : Shape1) s.SetVisible(false);
  Shape2.SetVisible(false);

  // This comes before the typing rules and the placing of boxes, because BoxLength reads the kind
  // from problem_.
  problem_ = litres::BuildLitreProblem(kind, GroupCount1, GroupCount2);
  // A key (and Backspace) finds the caret at the end of the text and turns the box blue: in the
  // comparison one sign, which a pad key replaces; else digits up to the box's length, a full box
  // handing the key on to the next box's end and a pad key that fills it on to the next box.
  const BoxKind typed = kind == 2 ? BoxKind::Sign() : BoxKind::Digits(BoxLength(0)).WalkingToEnd().PadMovesOnWhenFull();
  AnswerKinds.assign(kBoxes, typed.CaretToEndBeforeKey().BackspaceAsKey().TypedIn(kTypedColor));
  // Emptied first, so that a problem with fewer boxes than the last keeps none of its answers.
  ExpectedAnswers.clear();
  for (size_t b = 0; b < problem_.expected.size(); ++b) SetExpected(static_cast<int>(b), problem_.expected[b]);

  if (kind == 1) {
    // One row of left edges for two, three or four containers. With three, the row is 1590, 4350,
    // 7110, and the first box starts at 1590 + 750 - 427 = 1913, centred under its picture.
    static const int kLefts[3][4] = {{3060, 5880}, {1590, 4350, 7110}, {870, 3330, 5850, 8160}};
    const int n = static_cast<int>(problem_.first.size());
    for (int i = 0; i < n; ++i) {
      const int left = kLefts[std::clamp(n, 2, 4) - 2][i];
      ShowPicture(i, problem_.first[static_cast<size_t>(i)], left, 1470);
      lblnhan[i].Move(left + kPictureSize / 2 - lblnhan[i].Width() / 2, 2155);
      PlaceBox(i, left + kPictureSize / 2 - kWideBox / 2, 3240, kWideBox);
      lblDvDA[i].Move(txtda[i].Right() + 100, 3240 + (kBoxHeight - lblDvDA[i].Height()) / 2);
      lblDvDA[i].SetVisible(true);
      lblda[i].Move(txtda[i].Left() + 100, txtda[i].Bottom() + 100);
    }
  } else if (kind == 2) {
    for (int g = 0; g < 2; ++g) {
      Shape1[g].Move(kFrameLefts[g], kGroupFrameTop, kFrameWidth, kGroupFrameHeight);
      Shape1[g].SetVisible(true);
      // The tag keeps the group's total in litres as text.
      Shape1[g].SetTag(std::to_string(problem_.Total(g == 0 ? problem_.first : problem_.second)));
    }
    ShowGroup(0, problem_.first, 0);
    // The second group starts at index 6, so each group has room for six of the twelve pictures.
    ShowGroup(1, problem_.second, 6);
    // The sign box spans 5070 to 5565, in the gap between the frames, at half their height.
    PlaceBox(0, 5070, kGroupFrameTop + (kGroupFrameHeight - kBoxHeight) / 2, kSignBox);
    lblda[0].Move(txtda[0].Left() + kSignBox / 2 - lblda[0].Width() / 2, txtda[0].Bottom() + 50);
  } else if (kind == 3) {
    for (int g = 0; g < 2; ++g) {
      const auto& group = g == 0 ? problem_.first : problem_.second;
      const int k = static_cast<int>(group.size());
      Shape1[g].Move(kFrameLefts[g], kSumFrameTop, kFrameWidth, kSumFrameHeight);
      Shape1[g].SetVisible(true);
      for (int i = 0; i < k; ++i) {
        int left = 0;
        if (k == 3)
          left = (g == 0 ? 305 : 5730) + i * kPictureSize;  // touching
        else
          left = g == 0 ? 850 + i * (kPictureSize + 450) : 6300 + i * kPictureSize;
        // Group 0 owns indices 0 to 2 and group 1 owns 3 to 5; a fourth picture in the first group
        // would take over one of the second's.
        const int index = g * 3 + i;
        ShowPicture(index, group[static_cast<size_t>(i)], left, 1340);
        lblnhan[index].Move(left + kPictureSize / 2 - lblnhan[index].Width() / 2, 2030);
      }
      ShowSum(g, g == 0 ? 700 : 5800, 3320, 3240, 3320, 100);
    }
  } else {
    // The last entry of the list is the pouring picture, the ones before it are containers. With
    // three entries, the containers stand at 1950 and 3850 and the pouring picture at 5750 + 100 =
    // 5850.
    const int n = static_cast<int>(problem_.first.size());
    Shape2.SetVisible(true);
    const int pourTop = Shape2.Top() + 100;
    int left = n == 1 ? 3900 : n == 2 ? 2950 : 1950;
    for (int i = 0; i + 1 < n; ++i) {
      const int top = pourTop + kPictureSize / 2 - 100;
      ShowPicture(i, problem_.first[static_cast<size_t>(i)], left, top);
      lblnhan[i].Move(left + kPictureSize / 2 - lblnhan[i].Width() / 2, top + kPictureSize / 2 + 100);
      left += kPictureSize + 400;
    }
    if (n > 1) left += 100;  // the pouring picture stands 500 twips after the last container
    const int pour = n - 1;
    ShowPicture(pour, problem_.first.back(), left, pourTop);
    // The pouring label lines up with the container labels, whose height is known only after the
    // loop; with no container a fixed height is used.
    const int labelTop = n == 1 ? 3000 : lblnhan[0].Top();
    lblnhan[pour].Move(left + 400, labelTop);
    // The amount at the start borrows the first label after those of the pictures; the picture of
    // that index stays hidden.
    ui::Label& start = lblnhan[n];
    start.SetCaption(std::to_string(problem_.start) + "L");
    start.Move(left + kPictureSize - 1700, pourTop + 1000);
    start.SetVisible(true);
    ShowSum(0, 2750, 4000, 3900, 4000, 50);
  }
  CurrentBox = 0;
}

// A box outside the problem counts as right, so it cannot spoil the whole check. A sign is
// compared without the spaces around it, and blanks alone are wrong. Numbers are compared by
// value, so "012" equals "12"; text that is no number, or too large for an int, throws in stoi and
// counts as wrong.
bool frmdoluongLit::IsRight(int box, const std::string& typed) const {
  if (!BoxShown(box)) return true;
  if (box >= static_cast<int>(ExpectedAnswers.size())) return true;
  const std::string& expected = ExpectedAnswers[static_cast<size_t>(box)];
  if (LitreKind() == 2) {
    const auto first = typed.find_first_not_of(' ');
    const auto last = typed.find_last_not_of(' ');
    return first != std::string::npos && typed.substr(first, last - first + 1) == expected;
  }
  if (typed.empty()) return false;
  try {
    return std::stoi(typed) == std::stoi(expected);
  } catch (...) {
    return false;
  }
}

void frmdoluongLit::ShowSolution() {
  // After pouring, the answer is shown even beside a right one; in the other kinds only wrong
  // boxes get theirs.
  for (int b = 0; b < kBoxes; ++b)
    if (BoxShown(b) && (LitreKind() == 4 || !IsRight(b, txtda[b].Text()))) lblda[b].SetVisible(true);
}

// Each call fills one box from its hidden solution label and steps to the next shown box, so
// repeated hints walk through the problem; at the last box the hint stays there.
void frmdoluongLit::RevealHint() {
  if (!BoxShown(CurrentBox)) return;
  ui::TextBox& box = txtda[CurrentBox];
  box.SetForeColor(kHintColor);
  box.SetText(lblda[CurrentBox].Caption());
  if (CurrentBox < kBoxes - 1 && BoxShown(CurrentBox + 1)) CurrentBox += 1;
  FocusAt(txtda[CurrentBox], true);
}

void frmdoluongLit::ResetScreen() {
  for (int b = 0; b < kBoxes; ++b)
    if (BoxShown(b)) {
      txtda[b].SetText("");
      lblda[b].SetVisible(false);
    }
  swfdayso.SetVisible(true);
  CurrentBox = 0;
  FocusBox(0);
}

// The arrows leave a box only when the caret is already at that end of the text; elsewhere they
// move inside it as usual. Going left needs no visibility test, because boxes are shown from 0
// upward without gaps.
void frmdoluongLit::KeyDownIn(int box, int& keyCode) {
  ui::TextBox& b = txtda[box];
  if (keyCode == ui::VK_RIGHT && b.SelStart() >= ui::CharCount(b.Text()) && box < kBoxes - 1 && BoxShown(box + 1)) {
    CurrentBox = box + 1;
    FocusAt(txtda[CurrentBox], false);
  } else if (keyCode == ui::VK_LEFT && b.SelStart() == 0 && box > 0) {
    CurrentBox = box - 1;
    FocusAt(txtda[CurrentBox], true);
  }
}

// The pad turns the current box blue even when it finds it full.
void frmdoluongLit::PadKey(const std::string& text) {
  // The colour is set before the key is handled, because a key that fills the box may move
  // CurrentBox on to the next one.
  if (!KeysWait() && BoxShown(CurrentBox)) txtda[CurrentBox].SetForeColor(kTypedColor);
  ExerciseForm::PadKey(text);
}

}  // namespace ard
