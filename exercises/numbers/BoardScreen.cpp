/*
 * Lets pictures be dragged from a palette onto one or more boards, moved there, carried between
 * boards and deleted. Each board pairs a model, which holds what lies where, with a control array
 * that Sync brings into line with it, so Sync must follow a change to the model. A drag first
 * passes NoteSource, which selects the picture through dragged_, dragSource_ and the board's
 * moving index. The drop handlers act on that selection, then clear it or keep it as Rules says.
 */
#include "exercises/numbers/BoardScreen.h"

#include <algorithm>

#include "shell/services/Layout.h"
#include "shell/services/Speech.h"

namespace ard {
namespace {

constexpr uint32_t kFrameBlue = 16711680;  // hex FF0000: blue in the Windows order
constexpr int kPicture = numbers::PictureBoard::kPictureSize;

void StyleFrame(ui::Shape& frame) {
  frame.SetBorderColor(kFrameBlue);
  frame.SetBorderWidth(2);
  frame.SetWidth(765);
  frame.SetHeight(765);
  frame.SetVisible(false);
}

}  // namespace

PictureBoardScreen::PictureBoardScreen(std::string name, FrameConfig config, Behaviour behaviour)
    : TeacherBoard(std::move(name), std::move(config)), Rules(behaviour) {
  for (int i = 0; i < 2 * Rules.paletteKinds; ++i) {
    ui::Image& p = ImgSelect.Add(i);
    p.SetStretch(true);
    p.SetWidth(kPicture);
    p.SetHeight(kPicture);
    p.SetDragMode(1);
  }
  ImgSelect.On(&ui::Image::DragOver, [this](int i, ui::Control& source, float, float, int) { DragOverPalette(i, source); });
  ImgSelect.On(&ui::Image::DragDrop, [this](int, ui::Control& source, float, float) { NoteSource(source); noted_ = nullptr; });
  ImgSelect.On(&ui::Image::MouseMove, [this](int i, int, int, float, float) {
    // The frame keeps its place while it is visible; once it is hidden, as by the form's MouseMove
    // below, another palette picture can be framed.
    if (shOverSelect.Visible()) return;
    shOverSelect.Move(ImgSelect[i].Left() - 5, ImgSelect[i].Top() - 5);
    shOverSelect.SetVisible(true);
  });
  StyleFrame(shOverSelect);
  picSelect.SetBackColor(16777215);
  picSelect.SetBorderStyle(1);
  imgSelected.SetStretch(true);
  imgSelected.Move(120, 120, kPicture, kPicture);
  imgSelected.SetVisible(false);

  for (int b : {kRecycle, kSound}) btnFlash[b].SetDragMode(1);
  btnFlash.On(&movie::Movie::DragDrop, [this](int i, ui::Control& source, float, float) { DropOnButton(i, source); });
  btnFlash.On(&movie::Movie::DragOver, [this](int, ui::Control& source, float, float, int) { NoteSource(source); });

  // The handler already set is kept and called first, since assigning over it would drop its work.
  auto frameMove = MouseMove;
  MouseMove = [this, frameMove](int i, int button, int shift, float x, float y) {
    if (frameMove) frameMove(i, button, shift, x, y);
    shOverSelect.SetVisible(false);
    HideBoardFrames();
  };
  DragOver = [this](int, ui::Control& source, float, float, int) { NoteSource(source); };
  DragDrop = [this](int, ui::Control& source, float, float) { NoteSource(source); noted_ = nullptr; };
}

void PictureBoardScreen::AddBoard(ui::PictureBox& box, ui::ControlArray<ui::Image>& pictures, ui::Shape& frame,
                                  int cellWidth, int cellHeight, int limit) {
  // The handlers hold the board's number, not a pointer to its state, because boards_ may move its
  // elements as it grows. `box`, `pictures` and `frame` are kept by address and must live as long
  // as the screen uses them.
  const int board = static_cast<int>(boards_.size());
  BoardState state;
  state.box = &box;
  state.pictures = &pictures;
  state.frame = &frame;
  state.model = numbers::PictureBoard(cellWidth, cellHeight, limit);
  boards_.push_back(state);
  ui::Image& first = pictures.Exists(0) ? pictures[0] : pictures.Add(0);
  first.SetStretch(true);
  first.SetWidth(kPicture);
  first.SetHeight(kPicture);
  first.SetDragMode(1);
  first.SetVisible(false);
  StyleFrame(frame);
  frame.ZOrder(0);
  pictures.On(&ui::Image::DragOver,
              [this, board](int i, ui::Control& source, float, float, int) { DragOverPicture(board, i, source); });
  // A drop on a picture is a drop on its board, at the same point.
  pictures.On(&ui::Image::DragDrop, [this, board, &pictures](int i, ui::Control& source, float x, float y) {
    // The event gives the point inside the picture: x 200 on a picture at left 1000 is x 1200 on
    // the board.
    DropOnBoard(board, source, static_cast<double>(pictures[i].Left()) + x, static_cast<double>(pictures[i].Top()) + y);
  });
  pictures.On(&ui::Image::MouseMove, [this, board](int i, int, int, float, float) {
    if (!Rules.hoverFrames) return;
    ui::Shape& f = *boards_[static_cast<size_t>(board)].frame;
    if (f.Visible() && !Rules.frameFollowsPointer) return;
    FramePicture(board, i);
  });
  box.DragDrop = [this, board](int, ui::Control& source, float x, float y) { DropOnBoard(board, source, x, y); };
  box.DragOver = [this](int, ui::Control& source, float, float, int) { NoteSource(source); };
  box.MouseMove = [this, board](int, int, int, float, float) {
    if (Rules.boxHidesFrame) boards_[static_cast<size_t>(board)].frame->SetVisible(false);
  };
}

void PictureBoardScreen::PlacePalette(const std::vector<std::pair<int, int>>& places) {
  for (size_t i = 0; i < places.size() && ImgSelect.Exists(static_cast<int>(i)); ++i)
    ImgSelect[static_cast<int>(i)].Move(places[i].first, places[i].second, kPicture, kPicture);
}

void PictureBoardScreen::PlaceFeedback(int movieLeft, int movieTop, int pictureLeft, int pictureTop) {
  swfWR.Move(movieLeft, movieTop);
  imgWR.Move(pictureLeft, pictureTop);
  swfWR.ZOrder(0);
  imgWR.ZOrder(0);
}

void PictureBoardScreen::PrepareScreen() {
  SpeechOn = true;
  if (btnFlash.Exists(kSound)) btnFlash[kSound].GotoFrame(0);
}

void PictureBoardScreen::NewBoard() {
  ClearSelection();
  shOverSelect.SetVisible(false);
  for (int b = 0; b < Boards(); ++b) {
    boards_[static_cast<size_t>(b)].model.Clear();
    boards_[static_cast<size_t>(b)].moving = -1;
    Sync(b);
  }
  HideBoardFrames();
  const std::vector<std::string> files = numbers::PalettePictures(Rules.paletteKinds);
  // Each board offers kinds of its own: those not shown yet are drawn ahead.
  if (ImgSelect.Count() && ImgSelect[0].PicturesToCome().empty()) {
    std::vector<std::string> every;
    for (const std::string& file : numbers::EveryPaletteFile()) every.push_back(CommonPath(file));
    for (ui::Image& img : ImgSelect) img.SetPicturesToCome(every);
  }
  for (int i = 0; i < ImgSelect.Count() && static_cast<size_t>(i) < files.size(); ++i) {
    ImgSelect[i].SetPicture(CommonPicture(files[static_cast<size_t>(i)]));
    // DropOnBoard takes the file name from this tag when it adds the picture to a model.
    ImgSelect[i].SetTag(files[static_cast<size_t>(i)]);
  }
}

void PictureBoardScreen::ClearSelection() {
  dragged_ = nullptr;
  // dragSource_ is -1 for no selection, 0 for the palette and the board's number plus one for a
  // picture on a board, so 2 means board 1.
  dragSource_ = -1;
  noted_ = nullptr;
  HidePreview();
}

void PictureBoardScreen::HideBoardFrames() {
  for (BoardState& b : boards_) b.frame->SetVisible(false);
}

int PictureBoardScreen::SourceBoard(const ui::Control& c) const {
  for (size_t b = 0; b < boards_.size(); ++b)
    for (const ui::Image& p : *boards_[b].pictures)
      if (&p == &c) return static_cast<int>(b);
  return -1;
}

// The toolkit tells the drag's source first only once the pointer moves over it; a drag that
// leaves its source at once must still select it, so the first event of a drag runs the
// source's own rule.
void PictureBoardScreen::NoteSource(const ui::Control& source) {
  if (noted_ == &source) return;
  // Set before the rules below run: they call NoteSource themselves, and the test above then keeps
  // the calls from going round without end.
  noted_ = &source;
  if (const int board = SourceBoard(source); board >= 0) {
    DragOverPicture(board, source.Index(), source);
    return;
  }
  for (const ui::Image& p : ImgSelect)
    if (&p == &source) DragOverPalette(p.Index(), source);
}

void PictureBoardScreen::DragOverPicture(int board, int index, const ui::Control& source) {
  NoteSource(source);
  ui::Image& picture = BoardPicture(board, index);
  // A picture is selected only by a drag of its own over itself. The count test keeps out picture
  // 0 of an empty board, which exists but is hidden.
  if (&picture != &source || index >= BoardCount(board)) return;
  boards_[static_cast<size_t>(board)].moving = index;
  dragged_ = &picture;
  dragSource_ = board + 1;
  ShowPreview(picture);
}

void PictureBoardScreen::DragOverPalette(int index, const ui::Control& source) {
  NoteSource(source);
  if (FeedbackShown()) {  // nothing is taken from the palette after a check
    dragged_ = nullptr;
    dragSource_ = -1;
    return;
  }
  // dragged_ stays on the board picture, so a drop on a board now adds a picture of the same file
  // and leaves the old one in place, and Recycle deletes nothing. Passing over its own spot again
  // turns the drag back into a move.
  if (Rules.paletteCancelsMove && dragSource_ > 0) dragSource_ = 0;
  if (&ImgSelect[index] != &source) return;
  dragged_ = &ImgSelect[index];
  dragSource_ = 0;
  ShowPreview(ImgSelect[index]);
}

void PictureBoardScreen::ShowPreview(const ui::Image& picture) {
  imgSelected.SetPicture(picture.Picture());
  imgSelected.SetVisible(true);
}

void PictureBoardScreen::DropOnBoard(int board, const ui::Control& source, double x, double y) {
  NoteSource(source);
  // Forgotten at the drop, so that the next drag of the same control runs its rule again and is
  // selected.
  noted_ = nullptr;
  BoardState& here = boards_[static_cast<size_t>(board)];
  // Only the selected picture itself is placed: a drop of the Recycle or Sound button, or of a
  // picture refused earlier, must leave nothing behind.
  if (here.model.Full() || dragged_ != &source) {
    // A full board takes no drop, not even a move of its own pictures, and the selection goes;
    // when only the source does not match, the selection is kept.
    if (here.model.Full()) ClearSelection();
  } else if (dragSource_ == 0) {
    here.model.Add(x, y, dragged_->Tag());
    const int placed = here.model.Count() - 1;
    ClearSelection();
    Sync(board);
    if (Rules.frameOnPlace && placed >= 0) FramePicture(board, placed);
  } else if (dragSource_ == board + 1) {
    const bool moved = here.model.Move(here.moving, x, y);
    const int index = here.moving;
    if (!Rules.moveKeepsSelection) ClearSelection();
    Sync(board);
    if (Rules.frameOnPlace && moved) FramePicture(board, index);
  } else if (dragSource_ > 0 && Rules.moveAcrossBoards && !FeedbackShown()) {
    // The source board and the file are copied before ClearSelection wipes the selection they are
    // read from; dragSource_ 1 gives board 0 here.
    const int from = dragSource_ - 1;
    const std::string file = dragged_->Tag();
    const int before = here.model.Count();
    here.model.Add(x, y, file);
    const bool placed = here.model.Count() > before;
    const int moving = boards_[static_cast<size_t>(from)].moving;
    ClearSelection();
    Sync(board);
    // The old picture goes only when the count rose, say from 4 to 5; if the board refused it, it
    // stays where it was.
    if (placed) DeletePicture(from, moving);
  }
  HidePreview();
  AfterDrop(board);
}

// A click on Recycle or Sound is a drop on it; so is a picture dragged onto it (dragged onto
// Recycle, a board picture is deleted).
void PictureBoardScreen::DropOnButton(int index, const ui::Control& source) {
  NoteSource(source);
  noted_ = nullptr;
  if (index == kRecycle) {
    if (RecycleBlocked()) return;
    Recycle();
    AfterDrop(-1);
  } else if (index == kSound && btnFlash[kSound].Visible()) {
    SpeechOn = !SpeechOn;
    btnFlash[kSound].GotoFrame(SpeechOn ? 0 : 1);
  }
}

void PictureBoardScreen::Recycle() {
  // A picture from the palette has dragSource_ 0 and is merely deselected. With
  // Rules.moveKeepsSelection a picture just moved is still selected, so a plain click on Recycle
  // can delete it.
  if (dragged_ && dragSource_ > 0) {
    const int board = dragSource_ - 1;
    DeletePicture(board, boards_[static_cast<size_t>(board)].moving);
  }
  ClearSelection();
}

void PictureBoardScreen::DeletePicture(int board, int index) {
  BoardState& b = boards_[static_cast<size_t>(board)];
  b.model.Remove(index);
  b.moving = -1;
  b.frame->SetVisible(false);
  Sync(board);
}

// Matches controls to the model by position. With three controls and two pictures left, control 2
// is unloaded, and 0 and 1 take the file and place of the entries that now have those numbers.
// Control 0 is kept even for an empty board and only hidden.
void PictureBoardScreen::Sync(int board) {
  BoardState& b = boards_[static_cast<size_t>(board)];
  ui::ControlArray<ui::Image>& pictures = *b.pictures;
  const auto& shown = b.model.Pictures();
  const int count = static_cast<int>(shown.size());
  for (int i = pictures.UBound(); i >= std::max(count, 1); --i) {
    if (!pictures.Exists(i)) continue;
    // Deselected before the unload, or dragged_ would point at a control that is gone.
    if (dragged_ == &pictures[i]) ClearSelection();
    pictures.Unload(i);
  }
  for (int i = 0; i < count; ++i) {
    ui::Image& p = pictures.Exists(i) ? pictures[i] : pictures.Load(i);
    const numbers::BoardPicture& where = shown[static_cast<size_t>(i)];
    // The tag names the file shown, so a picture that only moved is not set again.
    if (p.Tag() != where.file) {
      p.SetPicture(CommonPicture(where.file));
      p.SetTag(where.file);
    }
    p.Move(where.left, where.top, kPicture, kPicture);
    p.SetVisible(true);
  }
  if (count == 0) {
    if (dragged_ == &pictures[0]) ClearSelection();
    pictures[0].SetVisible(false);
  }
  if (b.moving >= count) b.moving = -1;
  // Pictures loaded above could cover the frame, so it is brought to the front again.
  b.frame->ZOrder(0);
}

void PictureBoardScreen::FramePicture(int board, int index) {
  BoardState& b = boards_[static_cast<size_t>(board)];
  // An index of -1 or past the end leaves the frame as it was. A picture at 1200, 600 gets its
  // frame at 1195, 595.
  if (index < 0 || index >= b.model.Count()) return;
  const numbers::BoardPicture& p = b.model.Pictures()[static_cast<size_t>(index)];
  b.frame->Move(p.left - 5, p.top - 5);
  b.frame->SetVisible(true);
}

void PictureBoardScreen::SpeakCount(int count) {
  if (!SpeechOn) return;
  // Only counts meant to be heard are recorded: with the sound off the list does not grow.
  Spoken.push_back(count);
  std::string words;
  ReadNumberAloud(std::to_string(count), words);
  SpeakText(words);
}

}  // namespace ard
