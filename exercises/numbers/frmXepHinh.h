#pragma once
// The triangle puzzle: a model figure, a box of eight empty cells, one triangle piece and a
// trash can. The pupil turns the piece (double-click, 45 degrees a step) and drags copies of it
// into the cells; a placed piece can be moved to another empty cell or thrown into the trash.
// The eighth piece starts the check. The puzzle makes its own figures; the teacher picks one.
#include <string_view>

#include "exercises/numbers/TrianglePuzzle.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmXepHinh : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmXepHinh";
  frmXepHinh();

  ui::Image ImgDe{this, "ImgDe"};
  ui::ControlArray<ui::Label> lblcauhoi{this, "lblcauhoi"};
  ui::ControlArray<ui::PictureBox> PicHinh{this, "PicHinh"};
  ui::ControlArray<ui::Image> imgvo{this, "imgvo"};  // cell k of figure n: 8(n - 1) + k
  ui::ControlArray<ui::Image> imgDrag{this, "imgDrag"};
  ui::ControlArray<ui::Shape> shDrag{this, "shDrag"};
  ui::ControlArray<ui::Image> Imgthungrac{this, "Imgthungrac"};
  ui::Frame FramTamGiac{this, "FramTamGiac"};  // hidden: the turn pictures and the models
  ui::ControlArray<ui::Image> ImgTG{&FramTamGiac, "ImgTG"};
  ui::ControlArray<ui::Image> ImgMauDe{&FramTamGiac, "ImgMauDe"};

  int FigureNo() const { return figure_; }
  int TurnIndex() const { return turnIndex_; }
  const numbers::PuzzleBoard& Board() const { return board_; }
  ui::Image& Piece() { return imgDrag[figure_]; }
  ui::Image& Cell(int k) { return imgvo[8 * (figure_ - 1) + k]; }
  // The help picture of the figure: every triangle outlined.
  static ui::PicturePtr HelpPicture(int figure);

  bool IsAnswered() const override { return board_.AnyFilled(); }
  void CheckFinished(bool right) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override { return board_.Right(); }
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  void ClearScreen() override {}
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTinhtoanDL", 11); }

 private:
  void Piece_MouseDown(float x, float y);
  void Piece_MouseMove(float x, float y);
  void Piece_MouseUp();
  void Piece_DblClick();
  void Cell_MouseMove(int index, float x, float y);
  void Cell_MouseDown(int index, float x, float y);
  void Cell_MouseUp(int index);
  void PaintCell(int k);
  void RaiseNeighbourCells(int k);
  void PieceHome();

  numbers::PuzzleBoard board_;
  int figure_ = 1;
  int turnIndex_ = 0;
  // The drag: of the piece, of a placed cell (its index in imgvo).
  bool pieceHit_ = false, pieceGrabbed_ = false;
  float pieceLeft_ = 0, pieceTop_ = 0, pieceGrabX_ = 0, pieceGrabY_ = 0;
  bool cellHit_ = false, cellGrabbed_ = false;
  float cellLeft_ = 0, cellTop_ = 0, cellGrabX_ = 0, cellGrabY_ = 0;
  int cellHomeLeft_ = 0, cellHomeTop_ = 0;
};

}  // namespace ard
