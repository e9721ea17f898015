#include "exercises/numbers/frmXepHinh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "exercises/numbers/RowLooks.h"
#include "exercises/numbers/ShapeScreens.h"
#include "platform/movie/Palette.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

using numbers::kPuzzleCells;
using numbers::PuzzleFigure;

constexpr int kModelWidth = 190, kModelHeight = 82;  // pixels: 2850 x 1230 twips
constexpr int kTrashWidth = 1500, kTrashHeight = 1320, kHomeMark = 1305;
constexpr uint32_t kBoxColor = 12640511;  // light orange

// The drawings are made once for as long as a window shows them, and go with the last window
// that held them: their rasters are not kept through a whole session.
ui::PicturePtr HeldOrMade(std::weak_ptr<const ui::Picture>& held, const std::function<std::string()>& drawing) {
  ui::PicturePtr p = held.lock();
  if (!p) held = p = ui::Picture::FromMemory(drawing());
  return p;
}

ui::PicturePtr TurnPicture(int turn) {
  static std::weak_ptr<const ui::Picture> pictures[numbers::kPuzzleTurns];
  return HeldOrMade(pictures[turn - 1], [turn] { return numbers::TurnSvg(turn); });
}

ui::PicturePtr FigurePicture(int figure, bool pieces) {
  static std::weak_ptr<const ui::Picture> pictures[2][16];
  const PuzzleFigure* f = numbers::FindPuzzleFigure(figure);
  if (!f) return nullptr;
  return HeldOrMade(pictures[pieces ? 1 : 0][figure],
                    [f, pieces] { return numbers::PuzzleFigureSvg(*f, pieces, kModelWidth, kModelHeight); });
}

long Twip(float v) { return std::lround(v); }

// The design: the model figure top right, the question left of it, the feedback in the right
// column; each figure's board (its piece's home, trash and cells) comes from the puzzle's
// figures.
constexpr LayoutRow kLayout[] = {
    {"ImgDe", -1, 6120, 1500},
    {"lblcauhoi", 0, 1170, 1980, kKeep, kKeep, Look::Label, 12, movie::palette::kNight},
    {"swfWR", -1, 9450, 3150, 1800, 1800},
    {"imgWR", -1, 9375, 5250, 1950, 1252},
};

}  // namespace

frmXepHinh::frmXepHinh() : ExerciseForm(std::string(kWindowName), ShapeFrameConfig(2, "mangsoBe.swf").Counting(ProblemCounting::AfterFirst)) {
  using namespace movie::palette;
  lblcauhoi.Add(0);
  LayOut(kLayout);
  lblcauhoi[0].SetCaption("Xếp 8 hình tam giác để được hình:");
  // On a plain backing of the sky, 2 pixels taller than its line for the marks below its letters:
  // the background's wave line does not run through its words.
  numbers::FitOnBacking(lblcauhoi[0], kSky);
  lblcauhoi[0].SetHeight(lblcauhoi[0].Height() + 2 * ui::kTwipsPerPixel);

  FramTamGiac.SetVisible(false);
  Imgthungrac.Add(0, &FramTamGiac).SetPicture(CommonPicture("Khac\\xephinh\\thungrac.gif"));
  for (int t = 1; t <= numbers::kPuzzleTurns; ++t) ImgTG.Add(t - 1).SetPicture(TurnPicture(t));
  for (const PuzzleFigure& f : numbers::PuzzleFigures()) {
    const int n = f.number;
    ImgMauDe.Add(n).SetPicture(FigurePicture(n, false));
    ui::PictureBox& box = PicHinh.Add(n);
    box.SetBorderStyle(0);
    box.SetBackColor(kBoxColor);
    box.SetVisible(false);
    ui::Shape& home = shDrag.Add(n, &box);
    home.SetBorderColor(kOrange);
    home.Move(f.pieceHome.left, f.pieceHome.top, kHomeMark, kHomeMark);
    ui::Image& trash = Imgthungrac.Add(n, &box);
    trash.SetStretch(true);
    trash.Move(f.trash.left, f.trash.top, kTrashWidth, kTrashHeight);
    for (int k = 0; k < kPuzzleCells; ++k) {
      ui::Image& cell = imgvo.Add(8 * (n - 1) + k, &box);
      cell.Move(f.cells[static_cast<size_t>(k)].left, f.cells[static_cast<size_t>(k)].top);
      cell.SetTag("0");
      cell.SetVisible(false);
    }
    imgDrag.Add(n, &box).Move(f.pieceHome.left, f.pieceHome.top);
  }
  // The model a problem shows is any figure's, drawn ahead while the screen idles.
  std::vector<ui::PicturePtr> models;
  for (const PuzzleFigure& f : numbers::PuzzleFigures()) models.push_back(ImgMauDe[f.number].Picture());
  ImgDe.SetDrawingsToCome(std::move(models));
  imgDrag.On(&ui::Image::MouseDown, [this](int, int, int, float x, float y) { Piece_MouseDown(x, y); });
  imgDrag.On(&ui::Image::MouseMove, [this](int, int, int, float x, float y) { Piece_MouseMove(x, y); });
  imgDrag.On(&ui::Image::MouseUp, [this](int, int, int, float, float) { Piece_MouseUp(); });
  imgDrag.On(&ui::Image::DblClick, [this](int) { Piece_DblClick(); });
  imgvo.On(&ui::Image::MouseMove, [this](int i, int, int, float x, float y) { Cell_MouseMove(i, x, y); });
  imgvo.On(&ui::Image::MouseDown, [this](int i, int, int, float x, float y) { Cell_MouseDown(i, x, y); });
  imgvo.On(&ui::Image::MouseUp, [this](int i, int, int, float, float) { Cell_MouseUp(i); });
}

ui::PicturePtr frmXepHinh::HelpPicture(int figure) { return FigurePicture(figure, true); }

void frmXepHinh::MakeProblem() {
  gProblem.ProblemOption = static_cast<int16_t>(numbers::ChoosePuzzleFigure());
}

void frmXepHinh::DrawProblem() {
  // A figure number without a figure (from the teacher's data) gets a figure of the random list.
  if (!numbers::FindPuzzleFigure(gProblem.ProblemOption))
    gProblem.ProblemOption = static_cast<int16_t>(numbers::ChoosePuzzleFigure());
  figure_ = gProblem.ProblemOption;
  const PuzzleFigure& f = *numbers::FindPuzzleFigure(figure_);
  swfdayso.SetVisible(false);
  turnIndex_ = 0;
  pieceHit_ = pieceGrabbed_ = cellHit_ = cellGrabbed_ = false;
  board_.Start(f);
  for (ui::PictureBox& box : PicHinh) {
    const bool current = box.Index() == figure_;
    box.SetVisible(current);
    if (!current) continue;
    box.Move(1100, figure_ == 3 ? 3350 : 3010, 7900, figure_ == 3 ? 3600 : 4000);
    box.ZOrder(0);
    Imgthungrac[figure_].SetPicture(Imgthungrac[0].Picture());
    Imgthungrac[figure_].SetVisible(true);
  }
  ui::Image& piece = Piece();
  piece.SetPicture(TurnPicture(1));
  piece.SetTag("1");
  piece.SetVisible(true);
  PieceHome();
  for (int k = 0; k < kPuzzleCells; ++k) PaintCell(k);
  ImgDe.SetPicture(ImgMauDe[figure_].Picture());
  ImgDe.ZOrder(0);
}

// The piece at its mark; a turn whose box is wider or taller than the mark and would pass the
// figure's box there stands that much further in, whole on the box.
void frmXepHinh::PieceHome() {
  ui::Image& piece = Piece();
  const ui::PictureBox& box = PicHinh[figure_];
  piece.Move(std::min(shDrag[figure_].Left(), box.Width() - piece.Width()),
             std::min(shDrag[figure_].Top(), box.Height() - piece.Height()));
}

void frmXepHinh::PaintCell(int k) {
  ui::Image& cell = Cell(k);
  const int turn = board_.Turn(k);
  // An empty cell shows nothing and takes no pointer.
  cell.SetPicture(turn ? TurnPicture(turn) : nullptr);
  cell.SetTag(std::to_string(turn));
  cell.SetVisible(turn != 0);
}

// After a check no piece is placed until one is thrown into the trash.
void frmXepHinh::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  Piece().SetVisible(false);
}

void frmXepHinh::ShowSolution() { ImgDe.SetPicture(HelpPicture(figure_)); }

void frmXepHinh::RevealHint() { ImgDe.SetPicture(HelpPicture(figure_)); }

void frmXepHinh::ResetScreen() {
  // The same figure again, all cells empty; the next check is a first check.
  ExerciseForm::ShowProblem();
}

void frmXepHinh::Piece_MouseDown(float x, float y) {
  ui::Image& piece = Piece();
  ImgDe.SetPicture(ImgMauDe[figure_].Picture());  // the model back after a hint
  pieceHit_ = numbers::InTriangle(turnIndex_ + 1, Twip(x), Twip(y), piece.Width(), piece.Height());
  if (!pieceHit_ || !piece.Picture()) return;
  pieceGrabbed_ = true;
  pieceLeft_ = static_cast<float>(piece.Left());
  pieceTop_ = static_cast<float>(piece.Top());
  piece.ZOrder(0);
  pieceGrabX_ = x;
  pieceGrabY_ = y;
}

void frmXepHinh::Piece_MouseMove(float x, float y) {
  ui::Image& piece = Piece();
  if (!piece.Picture() || !pieceGrabbed_) return;
  pieceLeft_ += x - pieceGrabX_;
  pieceTop_ += y - pieceGrabY_;
  piece.Move(static_cast<int>(Twip(pieceLeft_)), static_cast<int>(Twip(pieceTop_)));
}

void frmXepHinh::Piece_DblClick() {
  if (!pieceHit_) return;
  ui::Image& piece = Piece();
  piece.SetVisible(true);
  turnIndex_ = (turnIndex_ + 1) % numbers::kPuzzleTurns;
  piece.SetPicture(ImgTG[turnIndex_].Picture());
  piece.SetTag(std::to_string(turnIndex_ + 1));
  PieceHome();
}

void frmXepHinh::Piece_MouseUp() {
  if (!pieceGrabbed_) return;
  pieceGrabbed_ = false;
  const int cell = board_.DropPiece(turnIndex_ + 1, pieceLeft_, pieceTop_);
  if (cell >= 0) {
    PaintCell(cell);
    Cell(cell).ZOrder(0);
  }
  PieceHome();
  if (!board_.Complete()) return;
  Piece().SetVisible(false);
  if (Mode() != ExerciseMode::Test) CheckAnswer();
}

void frmXepHinh::RaiseNeighbourCells(int k) {
  for (const numbers::PuzzleNeighbours& n : board_.Figure().neighbours)
    if (n.cell == k)
      for (int raised : n.raised) Cell(raised).ZOrder(0);
}

void frmXepHinh::Cell_MouseMove(int index, float x, float y) {
  const int k = index - 8 * (figure_ - 1);
  if (k < 0 || k >= kPuzzleCells || (FeedbackShown() && !cellGrabbed_)) return;
  ui::Image& cell = imgvo[index];
  const int turn = board_.Turn(k);
  cellHit_ = turn != 0 && numbers::InTriangle(turn, Twip(x), Twip(y), cell.Width(), cell.Height());
  if (cellGrabbed_ && cellHit_) {
    cellLeft_ += x - cellGrabX_;
    cellTop_ += y - cellGrabY_;
    cell.Move(static_cast<int>(Twip(cellLeft_)), static_cast<int>(Twip(cellTop_)));
  }
  // Outside its triangle: the cells underneath come to the front for the next pointer event.
  if (!cellGrabbed_ && !cellHit_) RaiseNeighbourCells(k);
}

void frmXepHinh::Cell_MouseDown(int index, float x, float y) {
  const int k = index - 8 * (figure_ - 1);
  if (k < 0 || k >= kPuzzleCells) return;
  ui::Image& cell = imgvo[index];
  const int turn = board_.Turn(k);
  // The press itself is where the pointer last moved.
  cellHit_ = turn != 0 && numbers::InTriangle(turn, Twip(x), Twip(y), cell.Width(), cell.Height());
  if (!cellHit_) return;
  cellHomeLeft_ = cell.Left();
  cellHomeTop_ = cell.Top();
  cellGrabbed_ = true;
  cellLeft_ = static_cast<float>(cellHomeLeft_);
  cellTop_ = static_cast<float>(cellHomeTop_);
  cell.ZOrder(0);
  cellGrabX_ = x;
  cellGrabY_ = y;
}

void frmXepHinh::Cell_MouseUp(int index) {
  if (!cellGrabbed_) return;
  cellGrabbed_ = false;
  const int k = index - 8 * (figure_ - 1);
  if (k < 0 || k >= kPuzzleCells) return;
  // While the right or wrong picture shows, a placed piece only goes into the trash.
  const bool judged = FeedbackShown();
  numbers::PuzzleBoard before = board_;
  int moved = -1;
  if (board_.DropCell(k, cellLeft_, cellTop_, kTrashWidth, kTrashHeight, moved)) {
    PaintCell(k);
    Piece().SetVisible(true);
    ToggleImageButtons(*this, false, false);
    Imgthungrac[figure_].SetVisible(true);
  } else if (moved >= 0 && judged) {
    board_ = before;
  } else if (moved >= 0) {
    PaintCell(moved);
    Cell(moved).ZOrder(0);
    PaintCell(k);
  }
  imgvo[index].Move(cellHomeLeft_, cellHomeTop_);
}

}  // namespace ard
