#pragma once
// What the teacher's picture boards share (frmDemGV, frmSoSanhGV, frmCongHinhGV, frmNhanbietso):
// a palette of object pictures, one or two boards that pictures are dragged onto, moved on and
// (on some boards) moved across, the preview of the picture being dragged, the Recycle button
// that deletes the selected board picture and the Sound button that switches the spoken counts
// on and off. Both buttons are drag sources like the pictures, so a click on one is a drop on
// it. A screen declares its boards' controls, adds them with AddBoard and says what follows a
// drop (its labels, its speech) and, for the check, what the class's answer is.
//
// A check waits while the feedback of the last one shows, and leaves the focus where it is.
//
// Each board's pictures live in a PictureBoard; its control array only mirrors them, so the
// count a screen reads, speaks and checks is always the number of pictures shown.
#include <string>
#include <utility>
#include <vector>

#include "exercises/numbers/PictureBoard.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/TeacherBoard.h"

namespace ard {

class PictureBoardScreen : public TeacherBoard {
 public:
  static constexpr int kRecycle = 4, kSound = 5;

  struct Behaviour {
    int paletteKinds = 4;            // the palette holds two pictures of each kind
    bool paletteCancelsMove = false; // a board picture dragged over the palette drops as a copy
    bool moveAcrossBoards = false;   // a picture dropped on the other board moves there
    bool moveKeepsSelection = false; // a moved picture stays selected (Recycle deletes it)
    bool frameOnPlace = false;       // the board frame marks a picture just placed or moved
    bool hoverFrames = true;         // the pointer over a board picture frames it
    bool frameFollowsPointer = false;// a shown frame moves to the next picture under the pointer
    bool boxHidesFrame = false;      // the pointer over the board's background hides its frame
  };


  ui::ControlArray<ui::Image> ImgSelect{this, "ImgSelect"};  // the palette
  ui::Shape shOverSelect{this, "shOverSelect"};
  ui::PictureBox picSelect{this, "picSelect"};  // preview of the picture being dragged
  ui::Image imgSelected{&picSelect, "imgSelected"};

  bool SpeechOn = true;
  std::vector<int> Spoken;  // every count spoken aloud, in order

  // The picture whose drag began last (nullptr: none) and where it came from: 0 the palette,
  // b + 1 board b; -1 nothing.
  const ui::Image* Dragged() const { return dragged_; }
  int DragSource() const { return dragSource_; }
  int MovingIndex(int board) const { return boards_[static_cast<size_t>(board)].moving; }
  int BoardCount(int board) const { return boards_[static_cast<size_t>(board)].model.Count(); }
  const numbers::PictureBoard& Board(int board) const { return boards_[static_cast<size_t>(board)].model; }
  ui::Image& BoardPicture(int board, int index) const { return (*boards_[static_cast<size_t>(board)].pictures)[index]; }
  int Boards() const { return static_cast<int>(boards_.size()); }

 protected:
  PictureBoardScreen(std::string name, FrameConfig config, Behaviour behaviour);

  // A board: its picture box, its picture array (element 0 made here), its frame, its cells.
  void AddBoard(ui::PictureBox& box, ui::ControlArray<ui::Image>& pictures, ui::Shape& frame, int cellWidth,
                int cellHeight, int limit);
  void PlacePalette(const std::vector<std::pair<int, int>>& places);
  // The feedback stands over what a check puts out of use (the palette, the pad).
  void PlaceFeedback(int movieLeft, int movieTop, int pictureLeft, int pictureTop);

  void PrepareScreen() override;
  bool CheckReady() const override { return !FeedbackShown() && IsAnswered(); }
  void CheckRefused() override {}
  void CheckFinished(bool) override {}
  // Empties the boards and fills the palette with new kinds.
  void NewBoard();
  // After every drop on a board (the board dropped on) and every drop on Recycle (-1).
  virtual void AfterDrop(int board) {}
  // Recycle: deletes the selected board picture (a palette selection deletes nothing).
  virtual void Recycle();
  virtual bool RecycleBlocked() const { return swfWR.Visible(); }
  void DeletePicture(int board, int index);
  void SpeakCount(int count);
  void ClearSelection();
  void HideBoardFrames();
  int SourceBoard(const ui::Control& c) const;  // the board a picture belongs to, -1 none

  const Behaviour Rules;

 private:
  struct BoardState {
    ui::PictureBox* box = nullptr;
    ui::ControlArray<ui::Image>* pictures = nullptr;
    ui::Shape* frame = nullptr;
    numbers::PictureBoard model{1, 1, 0};
    int moving = -1;
  };
  void NoteSource(const ui::Control& source);
  void DragOverPicture(int board, int index, const ui::Control& source);
  void DragOverPalette(int index, const ui::Control& source);
  void DropOnBoard(int board, const ui::Control& source, double x, double y);
  void DropOnButton(int index, const ui::Control& source);
  void Sync(int board);
  void FramePicture(int board, int index);
  void ShowPreview(const ui::Image& picture);
  void HidePreview() { imgSelected.SetVisible(false); }

  std::vector<BoardState> boards_;
  const ui::Image* dragged_ = nullptr;
  int dragSource_ = -1;
  const ui::Control* noted_ = nullptr;  // the drag whose source rule has run
};

}  // namespace ard
