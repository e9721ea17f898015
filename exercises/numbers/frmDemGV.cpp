#include "exercises/numbers/frmDemGV.h"

#include <string>
#include <utility>

#include "exercises/numbers/RowLooks.h"
#include "platform/movie/Palette.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Helpers.h"

namespace ard {
namespace {

constexpr uint32_t kTypedWhite = 16777215;
constexpr uint32_t kWrongCount = kTypedWhite;  // a wrong count keeps its colour

// The design: the board, the palette's selection, the count's box with the question before it
// (it ends 150 twips before the box, placed when shown), the hint above the board, the pad.
constexpr LayoutRow kLayout[] = {
    {"picDem", -1, 1275, 1665, 7600, 3800, numbers::DropBoard},
    {"picSelect", -1, 9975, 5115, 1005, 975},
    {"txtKetQua", -1, 5760, 6090, 500, 495, BoardCountBox},
    {"lblCauHoi", -1, 1275, 6150, kKeep, kKeep, Look::Label, 14, movie::palette::kInk},
    {"Label1", -1, 1275, 1260, kKeep, kKeep, Look::Label, 11, movie::palette::kInk},
    {"swfdayso", -1, 6315, 5640, 3450, 1260},
};

}  // namespace

FrameConfig PictureBoardConfig(int buttonVariant, int background, std::string padMovie, uint32_t wrongColor) {
  FrameConfig config = TeacherBoard::BoardConfig(buttonVariant);
  config.background = background;
  config.padMovie = std::move(padMovie);
  config.wrongColor = wrongColor;
  return config;
}

void StyleBoardBox(ui::PictureBox& box) {
  box.SetBackColor(movie::palette::kCream);
  box.SetBorderStyle(1);
}

void StyleBoardAnswer(ui::TextBox& box, int maxLength) {
  box.SetBackColor(movie::palette::kNight);
  box.SetForeColor(kTypedWhite);
  box.SetFont({kScreenFace, 20, true});
  box.SetAlignment(ui::kAlignCenter);
  box.SetMaxLength(maxLength);
}

void BoardCountBox(ui::Control& box, const LayoutRow&) { StyleBoardAnswer(dynamic_cast<ui::TextBox&>(box), 2); }

frmDemGV::frmDemGV()
    : PictureBoardScreen(std::string(kWindowName), PictureBoardConfig(3, 1, "mangso.swf", kWrongCount),
                         {.paletteKinds = 4,
                          .paletteCancelsMove = true,
                          .moveKeepsSelection = true,
                          .frameOnPlace = true,
                          .boxHidesFrame = true}) {
  LayOut(kLayout);
  AddBoard(picDem, imgDem, shOver, 950, 950, 32);
  PlacePalette({{9600, 1395}, {10530, 1380}, {9615, 2310}, {10545, 2310},
                {9600, 3225}, {10545, 3225}, {10545, 4140}, {9600, 4170}});
  shOverSelect.ZOrder(0);
  // The feedback takes the pad's place, which a check empties, the movie and the picture side by
  // side: the palette beside the board stays in sight.
  PlaceFeedback(6315, 5640, 8215, 5670);
  swfWR.Move(swfWR.Left(), swfWR.Top(), 1800, 1260);
  imgWR.Move(imgWR.Left(), imgWR.Top(), 1550, 995);
  lblCauHoi.SetCaption("Có bao nhiêu ảnh trên màn hình");
  Label1.SetCaption("(Dùng chuột kéo thả ảnh vào khung hình và học đếm)");
  DeclareAnswerBox(txtKetQua, BoxKind::Digits(), kTypedWhite);
}

void frmDemGV::PrepareScreen() {
  PictureBoardScreen::PrepareScreen();
  lblCauHoi.SetLeft(txtKetQua.Left() - 150 - lblCauHoi.Width());
  btnFlash[kSound].SetVisible(true);
}

void frmDemGV::DrawProblem() {
  NewBoard();
  btnFlash[kSound].SetVisible(true);
}

void frmDemGV::AfterDrop(int board) {
  if (board >= 0) SpeakCount(BoardCount(0));
}

void frmDemGV::ResetScreen() {
  PictureBoardScreen::ResetScreen();
  btnFlash[kSound].SetVisible(true);
}

bool frmDemGV::IsAnswered() const { return IsDigitsOnly(txtKetQua.Text()); }

bool frmDemGV::IsRight(int, const std::string& typed) const { return typed == std::to_string(BoardCount(0)); }

void frmDemGV::CheckJudged(bool) { btnFlash[kSound].SetVisible(false); }

}  // namespace ard
