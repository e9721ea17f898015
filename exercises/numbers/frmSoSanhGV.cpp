#include "exercises/numbers/frmSoSanhGV.h"

#include <string>

#include "exercises/numbers/frmDemGV.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "platform/movie/Palette.h"
#include "state/DispatchState.h"

namespace ard {
namespace {

constexpr uint32_t kTypedWhite = 16777215;
constexpr int kCellWidth = 850, kCellHeight = 900, kLimit = 20;

FrameConfig SoSanhConfig() {
  FrameConfig config = TeacherBoard::BoardConfig(3);
  config.background = 3;
  config.padMovie = "SoSanh.swf";
  config.wrongColor = kTypedWhite;  // a wrong sign keeps its colour
  return config;
}

PictureBoardScreen::Behaviour SoSanhBehaviour() {
  PictureBoardScreen::Behaviour b;
  b.paletteKinds = 2;
  b.frameFollowsPointer = true;
  return b;
}

}  // namespace

frmSoSanhGV::frmSoSanhGV() : PictureBoardScreen(std::string(kWindowName), SoSanhConfig(), SoSanhBehaviour()) {
  imgVien.Move(615, 1410, 4200, 5595);
  imgVien1.Move(7110, 1575, 4380, 5415);
  imgVienSelect.Move(4860, 1395, 2220, 5625);
  for (ui::Image* border : {&imgVien, &imgVien1, &imgVienSelect}) border->ZOrder(1);  // behind what they surround
  PicDem.Move(1035, 2085, 3400, 4500);
  picDem1.Move(7410, 2085, 3400, 4500);
  StyleBoardBox(PicDem);
  StyleBoardBox(picDem1);
  AddBoard(PicDem, imgDem, shOver, kCellWidth, kCellHeight, kLimit);
  AddBoard(picDem1, imgDem1, shOver1, kCellWidth, kCellHeight, kLimit);
  for (int i = 0; i < 2; ++i) {
    ui::Shape& frame = shVien.Add(i);
    frame.SetBorderColor(movie::palette::kBlue);
    frame.SetBorderWidth(3);
    frame.SetShape(ui::kShapeRoundedRectangle);
  }
  shVien[0].Move(PicDem.Left() - 90, PicDem.Top() - 90, PicDem.Width() + 180, PicDem.Height() + 180);
  shVien[1].Move(picDem1.Left() - 90, picDem1.Top() - 90, picDem1.Width() + 180, picDem1.Height() + 180);
  PlacePalette({{5085, 1980}, {6120, 1980}, {5055, 3120}, {6135, 3105}});
  shOverSelect.ZOrder(0);
  picSelect.Move(5430, 4185, 1005, 975);
  for (ui::Label* l : {&lblSS, &lblSS1}) {
    StyleBoardCaption(*l, 20, movie::palette::kWhite);  // on the night background
    l->SetCaption("0");
  }
  lblSS.Move(5115, 5460);
  lblSS1.Move(6075, 5460);
  txtKetQua.Move(5580, 5460, 420, 495);
  StyleBoardAnswer(txtKetQua, 1);
  StyleBoardCaption(lblTitle, 16, movie::palette::kWhite);
  lblTitle.SetCaption("Học so sánh 2 số bằng hình ảnh:");
  lblTitle.Move(1035, 1000);
  swfdayso.Move(4900, 6150, 2000, 560);
  PlaceFeedback(5070, 1880, 4860, 5980);  // over the palette and the pad, out of use after a check
  AnswerBoxes = {&txtKetQua};
  AnswerForeColor = kTypedWhite;
  txtKetQua.KeyPress = [this](int, int& k) { txtKetQua_KeyPress(k); };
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

// The first board is counted once, by NewProblem; each Continue that stays counts one more.
void frmSoSanhGV::MakeProblem() {
  if (counted_) return;
  counted_ = true;
  NewProblem(gDispatch.CurrentSubCode);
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

void frmSoSanhGV::txtKetQua_KeyPress(int& keyAscii) {
  if (HoldKey(keyAscii)) return;
  if (keyAscii == ui::VK_BACK) return;
  txtKetQua.SetForeColor(kTypedWhite);
  if (keyAscii != '<' && keyAscii != '>' && keyAscii != '=') keyAscii = 0;
}

void frmSoSanhGV::PadKey(const std::string& text) {
  txtKetQua.SetForeColor(kTypedWhite);
  txtKetQua.SetText(text);
  txtKetQua.SetFocus();
}

bool frmSoSanhGV::IsRight(int, const std::string& typed) const {
  return typed == ExpectedSign(BoardCount(0), BoardCount(1));
}

}  // namespace ard
