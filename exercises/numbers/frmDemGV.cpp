#include "exercises/numbers/frmDemGV.h"

#include <string>

#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Helpers.h"

namespace ard {
namespace {

constexpr uint32_t kTypedWhite = 16777215;

FrameConfig DemConfig() {
  FrameConfig config = TeacherBoard::BoardConfig(3);
  config.background = 1;
  config.padMovie = "mangso.swf";
  config.startLeft = 960;
  config.wrongColor = kTypedWhite;  // a wrong count keeps its colour
  return config;
}

PictureBoardScreen::Behaviour DemBehaviour() {
  PictureBoardScreen::Behaviour b;
  b.paletteKinds = 4;
  b.paletteCancelsMove = true;
  b.moveKeepsSelection = true;
  b.frameOnPlace = true;
  b.boxHidesFrame = true;
  return b;
}

}  // namespace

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

void StyleBoardCaption(ui::Label& label, int size, uint32_t colour) {
  label.SetBackStyle(0);
  label.SetForeColor(colour);
  label.SetFont({kScreenFace, static_cast<double>(size), true});
  label.SetAutoSize(true);
}

frmDemGV::frmDemGV() : PictureBoardScreen(std::string(kWindowName), DemConfig(), DemBehaviour()) {
  picDem.Move(1275, 1665, 7600, 3800);
  StyleBoardBox(picDem);
  AddBoard(picDem, imgDem, shOver, 950, 950, 32);
  PlacePalette({{9600, 1395}, {10530, 1380}, {9615, 2310}, {10545, 2310},
                {9600, 3225}, {10545, 3225}, {10545, 4140}, {9600, 4170}});
  shOverSelect.ZOrder(0);
  picSelect.Move(9975, 5115, 1005, 975);
  txtKetQua.Move(5760, 6090, 500, 495);
  StyleBoardAnswer(txtKetQua, 2);
  StyleBoardCaption(lblCauHoi, 14);
  lblCauHoi.SetCaption("Có bao nhiêu ảnh trên màn hình");
  lblCauHoi.Move(1275, 6150);
  StyleBoardCaption(Label1, 11);
  Label1.SetCaption("(Dùng chuột kéo thả ảnh vào khung hình và học đếm)");
  Label1.Move(1275, 1260);
  swfdayso.Move(6315, 5640, 3450, 1260);
  PlaceFeedback(9600, 1300, 6600, 5560);  // over the palette and the pad, out of use after a check
  AnswerBoxes = {&txtKetQua};
  AnswerForeColor = kTypedWhite;
  txtKetQua.KeyPress = [this](int, int& k) { txtKetQua_KeyPress(k); };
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

void frmDemGV::txtKetQua_KeyPress(int& keyAscii) {
  if (HoldKey(keyAscii)) return;
  if (keyAscii == ui::VK_BACK) return;
  txtKetQua.SetForeColor(kTypedWhite);
  if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
}

void frmDemGV::PadKey(const std::string& text) {
  if (!KeysWait()) {
    txtKetQua.SetForeColor(kTypedWhite);
    if (ui::CharCount(txtKetQua.Text()) < 2) txtKetQua.SetText(txtKetQua.Text() + text);
  }
  txtKetQua.SetFocus();
  txtKetQua.SetSelStart(ui::CharCount(txtKetQua.Text()));
}

void frmDemGV::ResetScreen() {
  PictureBoardScreen::ResetScreen();
  btnFlash[kSound].SetVisible(true);
}

bool frmDemGV::IsAnswered() const { return IsDigitsOnly(txtKetQua.Text()); }

bool frmDemGV::IsRight(int, const std::string& typed) const { return typed == std::to_string(BoardCount(0)); }

void frmDemGV::CheckJudged(bool) { btnFlash[kSound].SetVisible(false); }

}  // namespace ard
