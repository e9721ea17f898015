#include "exercises/numbers/frmSoSanhGV.h"

#include <string>

#include "exercises/numbers/RowLooks.h"
#include "exercises/numbers/frmDemGV.h"
#include "platform/movie/Palette.h"

namespace ard {
namespace {

constexpr uint32_t kTypedWhite = 16777215;
constexpr uint32_t kWrongSign = kTypedWhite;  // a wrong sign keeps its colour

void SignBox(ui::Control& c, const LayoutRow&) { StyleBoardAnswer(dynamic_cast<ui::TextBox&>(c), 1); }

constexpr int kSwatch = numbers::PictureBoard::kPictureSize;
constexpr uint32_t kWhite = movie::palette::kWhite;  // the captions on the night background

// The design: the two boards in their borders and rounded frames (90 twips outside each board),
// left and right; between them the palette, its selected picture, the two counts with the sign
// box between them and the pad; the title above the left board.
constexpr LayoutRow kLayout[] = {
    {"imgVien", -1, 615, 1410, 4200, 5595},
    {"imgVien1", -1, 7110, 1575, 4380, 5415},
    {"imgVienSelect", -1, 4860, 1395, 2220, 5625},
    {"PicDem", -1, 1035, 2085, 3400, 4500, numbers::DropBoard},
    {"picDem1", -1, 7410, 2085, 3400, 4500, numbers::DropBoard},
    {"shVien", 0, 1035 - 90, 2085 - 90, 3400 + 180, 4500 + 180, numbers::RoundedBlueFrame},
    {"shVien", 1, 7410 - 90, 2085 - 90, 3400 + 180, 4500 + 180, numbers::RoundedBlueFrame},
    {"ImgSelect", 0, 5085, 1980, kSwatch, kSwatch},
    {"ImgSelect", 1, 6120, 1980, kSwatch, kSwatch},
    {"ImgSelect", 2, 5055, 3120, kSwatch, kSwatch},
    {"ImgSelect", 3, 6135, 3105, kSwatch, kSwatch},
    {"picSelect", -1, 5430, 4185, 1005, 975},
    {"lblSS", -1, 5115, 5460, kKeep, kKeep, Look::Label, 20, kWhite},
    {"lblSS1", -1, 6075, 5460, kKeep, kKeep, Look::Label, 20, kWhite},
    {"txtKetQua", -1, 5580, 5460, 420, 495, SignBox},
    {"lblTitle", -1, 1035, 1000, kKeep, kKeep, Look::Label, 16, kWhite},
    {"swfdayso", -1, 4900, 6150, 2000, 560},
};

}  // namespace

frmSoSanhGV::frmSoSanhGV()
    : TwoBoardScreen(std::string(kWindowName), PictureBoardConfig(3, 3, "SoSanh.swf", kWrongSign),
                     {.paletteKinds = 2, .frameFollowsPointer = true}) {
  for (ui::Image* border : {&imgVien, &imgVien1, &imgVienSelect}) border->ZOrder(1);  // behind what they surround
  for (int i = 0; i < 2; ++i) shVien.Add(i);
  shOverSelect.ZOrder(0);
  LayOut(kLayout);
  lblSS.SetCaption("0");
  lblSS1.SetCaption("0");
  lblTitle.SetCaption("Học so sánh 2 số bằng hình ảnh:");
  // The feedback keeps the palette in sight: the movie above the right board, between the title
  // and the icons; the picture under the counts, where the pad stood (a check hides it).
  PlaceFeedback(8280, 90, 4860, 5980);
  swfWR.Move(8280, 90, 1380, 1380);
  DeclareAnswerBox(txtKetQua, BoxKind::Sign(), kTypedWhite);
  // The pointer over a board's border hides that board's frame.
  imgVien.MouseMove = [this](int, int, int, float, float) { shOver.SetVisible(false); };
  imgVien1.MouseMove = [this](int, int, int, float, float) { shOver1.SetVisible(false); };
  imgVienSelect.MouseMove = [this](int, int, int, float, float) { shOverSelect.SetVisible(false); };
}

std::string frmSoSanhGV::ExpectedSign(int left, int right) {
  if (right < left) return ">";
  if (left < right) return "<";
  return "=";
}

void frmSoSanhGV::PrepareScreen() {
  PictureBoardScreen::PrepareScreen();
  btnFlash[kSound].SetVisible(true);
}

void frmSoSanhGV::DrawProblem() {
  NewBoard();
  lblSS.SetCaption("0");
  lblSS1.SetCaption("0");
}

void frmSoSanhGV::AfterDrop(int board) {
  lblSS.SetCaption(std::to_string(BoardCount(0)));
  lblSS1.SetCaption(std::to_string(BoardCount(1)));
  if (board >= 0 && BoardCount(board) > 0) SpeakCount(BoardCount(board));
}

bool frmSoSanhGV::IsRight(int, const std::string& typed) const {
  return typed == ExpectedSign(BoardCount(0), BoardCount(1));
}

}  // namespace ard
