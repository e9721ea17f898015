/*
 * Runs a board in two phases, with the visibility of SwfExe telling them apart: while it shows,
 * drops add, move or remove pictures, and once a choice hides it, the counts stay fixed and the
 * answer boxes are used. DrawProblem empties both boxes and picks a template and the objects that
 * fit it. The drop handlers then change the pictures and end in Recount, which turns the two
 * counts into the story's numbers. CompareAnswers leaves the wrong boxes in wrong_ for
 * ShowSolution, so it has to run first. Pictures and their frames sit in parallel arrays, and an
 * index must mean the same picture in both.
 */
#include "exercises/wordproblems/frmTQType1_GV.h"

#include <algorithm>
#include <cmath>

#include "exercises/wordproblems/WordLook.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "problems/draw/Random.h"
#include "shell/services/DialogCom.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace wordproblems;

namespace {

constexpr int kBoxWidth = 4200, kBoxHeight = 1740, kBoxTop = 1620;
// The cells fill a box exactly up to kLimit: left edges fall at 30, 880, 1730, 2580 and 3430, tops
// at 30 and 930, which makes five columns by two rows. A change to a cell or box size has to keep
// that product equal to the limit.
constexpr int kCellWidth = 850, kCellHeight = 900, kInset = 30, kPicture = 750;
constexpr int kLimit = 10;  // pictures a box holds

FrameConfig GVConfig() {
  FrameConfig config = TeacherBoard::BoardConfig(2);
  config.padMovie = "daysodoc.swf";
  return config;
}

// The orange frame round a picture under the mouse.
void HoverFrame(ui::Control& c, const LayoutRow&) {
  // The cast is to a reference, so it throws if a layout row names a control that is not a Shape.
  auto& frame = dynamic_cast<ui::Shape&>(c);
  frame.SetBorderColor(movie::palette::kOrange);
  frame.SetBorderWidth(2);
}

// The design: the two boxes the pictures are dragged into, their first picture and frame (the
// others follow when placed), the palette's picture right of them, the heading and the story
// under the boxes, the choices, and the pad under the palette (the feedback takes its place).
constexpr LayoutRow kLayout[] = {
    {"PicDem", -1, 900, kBoxTop, kBoxWidth, kBoxHeight, Look::Board, 0, movie::palette::kWhite},
    {"picDem1", -1, 5160, kBoxTop, kBoxWidth, kBoxHeight, Look::Board, 0, movie::palette::kWhite},
    {"imgDem", 0, 0, 0, kPicture, kPicture, Look::Stretched},
    {"shOver", 0, 0, 0, kPicture + 10, kPicture + 10, HoverFrame},
    {"imgDem1", 0, 0, 0, kPicture, kPicture, Look::Stretched},
    {"shOver1", 0, 0, 0, kPicture + 10, kPicture + 10, HoverFrame},
    {"imgSelect", -1, 9960, 2130, kPicture, kPicture, Look::Stretched},
    {"shOverSelect", -1, 0, 0, kKeep, kKeep, HoverFrame},
    {"lblTitle", 0, 900, 3420, kKeep, kKeep, Look::Label, 14, movie::palette::kInk},
    {"lblTitle", 1, 0, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kInk, false},
    {"LblDeB", -1, 900, 3780, 9150, 800, WrappedLook, 14, movie::palette::kInk, false},
    {"SwfExe", -1, 4200, 4800, 3600, 1800},
    {"swfdayso", -1, 10400, 3300, 1320, 3700},  // its last row above the line closing the problem area
    {"swfWR", -1, 10350, 3400, 1400, 1400},
    {"imgWR", -1, 10150, 4900, 1800, 1155},
};

}  // namespace

frmTQType1_GV::frmTQType1_GV() : TeacherBoard(std::string(kWindowName), GVConfig()) {
  // Element 0 of each array and both titles are added before LayOut, because kLayout has rows for
  // them.
  for (bool first : {true, false}) {
    PicturesOf(first).Add(0);
    FramesOf(first).Add(0);
  }
  for (int i = 0; i < 2; ++i) lblTitle.Add(i);
  LayOut(kLayout);

  CloseOnlyAfterNo = true;
  for (bool first : {true, false}) {
    ui::Image& p = PicturesOf(first)[0];
    p.SetDragMode(1);
    p.SetVisible(false);
    FramesOf(first)[0].SetVisible(false);
    // The handler is set on the whole array and gets the picture's index; `first` is captured by
    // value, so each box keeps its own flag after the loop ends.
    PicturesOf(first).On(&ui::Image::MouseMove, [this, first](int i, int, int, float, float) { Hover(first, i); });
  }
  PicDem.DragDrop = [this](int, ui::Control& source, float x, float y) { DropOnBox(true, source, x, y); };
  picDem1.DragDrop = [this](int, ui::Control& source, float x, float y) { DropOnBox(false, source, x, y); };
  btnFlash.On(&movie::Movie::DragDrop, [this](int i, ui::Control& source, float, float) { DropOnButton(i, source); });

  imgSelect.SetDragMode(1);
  // Each problem offers an object of the four groups: those not shown yet are drawn ahead.
  imgSelect.SetPicturesToCome(ObjectPictureFiles(true));
  imgSelect.MouseMove = [this](int, int, int, float, float) {
    // Starting 5 before the picture and being 10 larger leaves the frame a margin of 5 on every
    // side, as PlacePicture does for the pictures in the boxes.
    shOverSelect.Move(imgSelect.Left() - 5, imgSelect.Top() - 5, kPicture + 10, kPicture + 10);
    shOverSelect.SetVisible(true);
  };
  shOverSelect.SetVisible(false);
  lblTitle[0].SetCaption("Giải bài toán:");
  SwfExe.FSCommand = [this](int, const std::string& command, const std::string&) { Choose(command); };
  AnswerForeColor = kPadText;
  AnswerBoxes = answers.Boxes();
  AnswerKinds = PictureAnswers::Kinds();
}

// Element 0 is never unloaded, so a count of one can mean an empty box or a single picture; its
// visibility decides which.
int frmTQType1_GV::PictureCount(bool first) const {
  const ui::ControlArray<ui::Image>& pictures = first ? imgDem : imgDem1;
  if (pictures.Count() >= 2) return pictures.Count();
  return pictures[0].Visible() ? 1 : 0;
}

// Compares addresses, not names or indexes, since pictures in both boxes can share an index. The
// palette's picture gives 0.
int frmTQType1_GV::BoxOf(const ui::Control& c) const {
  for (bool first : {true, false})
    for (const ui::Image& p : first ? imgDem : imgDem1)
      if (&p == &c) return first ? 1 : 2;
  return 0;
}

void frmTQType1_GV::MakeProblem() {
  // Recount reads 0 as addition and any other value as subtraction.
  gProblem.Operation = static_cast<int16_t>(RandomNumber(0, 1));
  gProblem.ObjectGroup = static_cast<int16_t>(RandomNumber(1, 4));
}

void frmTQType1_GV::DrawProblem() {
  const int group = gProblem.ObjectGroup;
  operation_ = gProblem.Operation;
  for (bool first : {true, false}) {
    PicturesOf(first)[0].SetVisible(false);
    FramesOf(first)[0].SetVisible(false);
    // Unloading runs from the top index down to 1 and takes each frame with its picture; the
    // hidden element 0 that remains is what marks an empty box.
    for (int i = PicturesOf(first).UBound(); i > 0; --i) {
      PicturesOf(first).Unload(i);
      FramesOf(first).Unload(i);
    }
  }
  const std::vector<int16_t> kinds = ObjectKinds(group, true);
  const int16_t kind = kinds.empty() ? 0 : kinds[static_cast<size_t>(DrawIndex(kinds.size()))];
  templates_ = PictureTemplates(operation_, GroupMask(group));
  objects_ = ObjectRecordsOf(kind, static_cast<int16_t>(group));
  if (templates_.empty() || objects_.empty()) {
    // A damaged installation: the message, and the board closes.
    ShowBroken(templates_.empty() ? kOneStepBroken : kObjectsBroken);
    gDispatch.StayInForm = false;
    Unload();
    return;
  }
  // This is a bare pointer to a record held by templates_, so it must be picked again whenever
  // that list is replaced.
  template_ = templates_[static_cast<size_t>(DrawIndex(templates_.size()))].get();
  const DataStructure& o = *objects_[static_cast<size_t>(DrawIndex(objects_.size()))];
  imgSelect.SetPicture(CommonPicture("AnhDem\\50x50\\" + text::Trim(o.FileAnh)));
  word_ = text::Trim(o.Name);
  lblTitle[1].SetCaption(word_);
  // The caption is set first because centring uses the label's width: a word 350 wide starts (750
  // - 350) / 2 = 200 right of the picture's left edge.
  lblTitle[1].Move(imgSelect.Left() + (kPicture - lblTitle[1].Width()) / 2, imgSelect.Top() + kPicture + 60);
  // The story starts with zeros, and Recount then puts in the counts of the emptied boxes.
  answers.Show(TellPictureStory(*template_, word_, operation_, 0, 0));
  Recount();
  LblDeB.SetVisible(false);
  swfdayso.SetVisible(false);
  SwfExe.SetMovie(CommonPath("Flash\\Number\\DaydunganDoc.swf"));
  SwfExe.SetVisible(true);
}

// The numbers follow the pictures: an addition is P1 + P2; a subtraction takes P2 from P1 + P2.
void frmTQType1_GV::Recount() {
  if (!template_) return;
  const int32_t p1 = PictureCount(true), p2 = PictureCount(false);
  const bool add = operation_ == 0;
  // With 5 and 3 pictures an addition tells 5 and 3, while a subtraction tells 8 and 3, so the 5
  // in box 1 are what is left.
  const PictureStory story = TellPictureStory(*template_, word_, operation_, add ? p1 : p1 + p2, p2);
  answers.SetNumbers(story);
  LblDeB.SetCaption(story.text);
}

// Only the image changes: word_ and the caption under the palette stay, as objects_ holds records
// of a single kind and group.
void frmTQType1_GV::NewPalettePicture() {
  if (objects_.empty()) return;
  imgSelect.SetPicture(
      CommonPicture("AnhDem\\50x50\\" + text::Trim(objects_[static_cast<size_t>(DrawIndex(objects_.size()))]->FileAnh)));
}

// The result tells the caller whether a picture was added, not whether the drop worked: a
// successful move within a box returns false as well.
bool frmTQType1_GV::PlacePicture(float x, float y, bool first, bool isNew, int moving, const ui::PicturePtr& picture) {
  const int xi = static_cast<int>(std::lround(x)), yi = static_cast<int>(std::lround(y));
  // Snaps the drop point to its cell: (2000, 1000) gives left 2000 - 300 + 30 = 1730 and top 1000
  // - 100 + 30 = 930.
  const int top = yi - yi % kCellHeight + kInset, left = xi - xi % kCellWidth + kInset;
  ui::ControlArray<ui::Image>& pictures = PicturesOf(first);
  for (const ui::Image& p : pictures)
    if (p.Visible() && p.Top() == top && p.Left() == left) return false;  // the cell is taken
  int k = moving;
  if (isNew) {
    k = pictures.UBound();
    // In an empty box the hidden element 0 is reused; otherwise a picture and a frame are loaded
    // together at the next index.
    if (pictures[0].Visible()) {
      k += 1;
      pictures.Load(k);
      FramesOf(first).Load(k);
    }
    pictures[k].SetPicture(picture);
    pictures[k].SetVisible(true);
    shOverSelect.SetVisible(false);
  }
  if (!pictures.Exists(k)) return false;
  pictures[k].Move(left, top, kPicture, kPicture);
  FramesOf(first)[k].Move(left - 5, top - 5);
  return isNew;
}

// The last remaining picture is hidden instead of unloaded, which returns the box to its empty
// state.
void frmTQType1_GV::RemovePicture(bool first, int index) {
  ui::ControlArray<ui::Image>& pictures = PicturesOf(first);
  ui::ControlArray<ui::Shape>& frames = FramesOf(first);
  if (pictures.Count() < 2) {
    pictures[0].SetVisible(false);
    frames[0].SetVisible(false);
    return;
  }
  // The last picture takes the place of the one removed, so the others keep their indexes.
  const int last = pictures.UBound();
  // Removing index 1 of 0..3 moves picture 3's place and image into 1 and unloads 3, so the
  // indexes stay without gaps, as PlacePicture needs when it adds after UBound.
  if (index != last && pictures.Exists(index)) {
    pictures[index].Move(pictures[last].Left(), pictures[last].Top());
    pictures[index].SetPicture(pictures[last].Picture());
    frames[index].Move(frames[last].Left(), frames[last].Top());
  }
  pictures.Unload(last);
  frames.Unload(last);
}

void frmTQType1_GV::DropOnBox(bool first, ui::Control& source, float x, float y) {
  if (!SwfExe.Visible()) return;  // after the choice the numbers stay
  const int from = BoxOf(source);
  // A full box refuses every drop, a move inside it too.
  if (PicturesOf(first).Count() < kLimit) {
    if (&source == &imgSelect) {
      // The palette gets its next image only after a copy was really placed; a drop on a taken
      // cell leaves it as it was.
      if (PlacePicture(x, y, first, true, -1, imgSelect.Picture())) NewPalettePicture();
    } else if (from == (first ? 1 : 2)) {
      PlacePicture(x, y, first, false, source.Index(), nullptr);
    } else if (from != 0) {
      const auto& picture = static_cast<ui::Image&>(source).Picture();
      // The copy is placed before the source is removed, so a refused drop between boxes loses no
      // picture.
      if (PlacePicture(x, y, first, true, -1, picture)) RemovePicture(from == 1, source.Index());
    }
  }
  Recount();
}

void frmTQType1_GV::DropOnButton(int index, ui::Control& source) {
  if (index == kRecycle && SwfExe.Visible()) {
    const int from = BoxOf(source);
    if (from != 0) RemovePicture(from == 1, source.Index());
  }
  Recount();
}

// Mouse moves arrive repeatedly over the same picture, so a frame already showing ends the call
// early. Otherwise the box's other frames are hidden first, leaving one at most.
void frmTQType1_GV::Hover(bool first, int index) {
  ui::ControlArray<ui::Shape>& frames = FramesOf(first);
  if (frames.Exists(index) && frames[index].Visible()) return;
  for (ui::Shape& f : frames) f.SetVisible(false);
  if (frames.Exists(index)) frames[index].SetVisible(true);
}

void frmTQType1_GV::Choose(const std::string& command) {
  // Hiding SwfExe is what ends the building phase: from here both drop handlers refuse changes and
  // IsAnswered returns true.
  SwfExe.SetVisible(false);
  swfdayso.SetVisible(true);
  LblDeB.SetVisible(true);
  answers.Choose(command, 1200, 0);
}

bool frmTQType1_GV::CompareAnswers() {
  wrong_ = answers.Judge(false);
  return wrong_.empty();
}

// The expected values of the wrong boxes.
void frmTQType1_GV::ShowSolution() { answers.ShowSolution(wrong_); }

void frmTQType1_GV::ClearScreen() {
  answers.Clear();
  // Only the hover frames are hidden; the pictures stay, because their counts are the numbers of
  // the story.
  for (bool first : {true, false})
    for (ui::Shape& f : FramesOf(first)) f.SetVisible(false);
}

void frmTQType1_GV::ResetScreen() {
  if (SwfExe.Visible()) return;  // nothing to reset while the board is built
  answers.Clear();
  swfdayso.SetVisible(true);
  answers.FocusFirst();
}

}  // namespace ard
