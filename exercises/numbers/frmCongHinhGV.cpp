#include "exercises/numbers/frmCongHinhGV.h"

#include <string>

#include "exercises/numbers/frmDemGV.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Helpers.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kTypedWhite = 16777215;
constexpr uint32_t kWrongText = 12632319;  // hex C0C0FF
constexpr int kCellWidth = 850, kCellHeight = 900, kLimit = 20;

FrameConfig CongConfig() {
  FrameConfig config = TeacherBoard::BoardConfig(2);
  config.background = 3;
  config.padMovie = "mangso.swf";
  config.wrongColor = kWrongText;
  return config;
}

PictureBoardScreen::Behaviour CongBehaviour() {
  PictureBoardScreen::Behaviour b;
  b.paletteKinds = 2;
  b.moveAcrossBoards = true;
  b.frameFollowsPointer = true;
  return b;
}

}  // namespace

frmCongHinhGV::frmCongHinhGV() : PictureBoardScreen(std::string(kWindowName), CongConfig(), CongBehaviour()) {
  imgVien.Move(645, 1575, 7920, 5475);
  PicDem.Move(1005, 2010, 3400, 4500);
  picDem1.Move(4530, 2085, 3400, 4500);
  StyleBoardBox(PicDem);
  StyleBoardBox(picDem1);
  AddBoard(PicDem, imgDem, shOver, kCellWidth, kCellHeight, kLimit);
  AddBoard(picDem1, imgDem1, shOver1, kCellWidth, kCellHeight, kLimit);
  for (int i = 0; i < 2; ++i) {
    ui::Shape& frame = shVien.Add(i);
    frame.SetBorderColor(movie::palette::kBlue);
    frame.SetBorderWidth(3);
  }
  shVien[0].Move(885, 1890, 7165, 4815);  // around both boards
  shVien[1].Move(4445, 1890, 30, 4815);    // the bar between them
  shVien[1].SetFillStyle(ui::kFillSolid);
  shVien[1].SetFillColor(movie::palette::kBlue);
  imgVienSelect.Move(8700, 1590, 2300, 3260);
  for (ui::Image* border : {&imgVien, &imgVienSelect}) border->ZOrder(1);  // behind what they surround
  PlacePalette({{8880, 1755}, {9960, 1755}, {8880, 2880}, {9960, 2865}});
  shOverSelect.ZOrder(0);
  picSelect.Move(9285, 3840, 1005, 975);

  Picture1.Move(8220, 4950, 2775, 560);
  Picture1.SetBackColor(movie::palette::kNight);
  for (ui::Label* l : {&lblSS, &lblDau, &lblSS1, &Label2}) {
    l->SetBackStyle(0);
    l->SetForeColor(kTypedWhite);
    l->SetFont({kScreenFace, 20, true});
    l->SetAlignment(ui::kAlignCenter);
  }
  lblSS.Move(60, 40, 560, 480);
  lblDau.Move(620, 40, 400, 480);
  lblDau.SetCaption("+");
  lblTru.Move(700, 260, 240, 50);
  lblTru.SetBackColor(kTypedWhite);
  lblSS1.Move(1020, 40, 560, 480);
  Label2.Move(1580, 40, 400, 480);
  Label2.SetCaption("=");
  txtKetQua.Move(2020, 30, 680, 500);
  StyleBoardAnswer(txtKetQua, 2);
  txtKetQua.SetBackColor(movie::palette::kBlue);
  StyleBoardCaption(lblTitle, 16, movie::palette::kWhite);  // on the night background
  lblTitle.Move(1005, 1000);
  swfdayso.Move(8190, 5685, 2880, 1100);
  PlaceFeedback(8980, 1650, 8520, 5640);  // over the palette and the pad, out of use after a check
  AnswerBoxes = {&txtKetQua};
  AnswerForeColor = kTypedWhite;
  txtKetQua.KeyPress = [this](int, int& k) { txtKetQua_KeyPress(k); };
  imgVien.MouseMove = [this](int, int, int, float, float) { HideBoardFrames(); };
  imgVienSelect.MouseMove = [this](int, int, int, float, float) { shOverSelect.SetVisible(false); };
}

// NewProblem counts the first board and gives the operation, fixed for the screen's life; each
// Continue that stays counts one more.
void frmCongHinhGV::MakeProblem() {
  if (counted_) return;
  counted_ = true;
  NewProblem(gDispatch.CurrentSubCode);
  operation_ = gProblem.Operation == 1 ? 1 : 0;
}

void frmCongHinhGV::DrawProblem() {
  lblTitle.SetCaption(std::string("Học ") + (operation_ == 0 ? "cộng" : "trừ") + " 2 số bằng hình ảnh:");
  lblDau.SetVisible(operation_ == 0);
  lblTru.SetVisible(operation_ != 0);
  NewBoard();
  AfterDrop(-1);
}

void frmCongHinhGV::AfterDrop(int) {
  const int a = BoardCount(0), b = BoardCount(1);
  lblSS.SetCaption(std::to_string(operation_ == 1 ? a + b : a));
  lblSS1.SetCaption(std::to_string(operation_ == 1 ? a : b));
}

void frmCongHinhGV::txtKetQua_KeyPress(int& keyAscii) {
  if (HoldKey(keyAscii)) return;
  if (keyAscii == ui::VK_BACK) return;
  txtKetQua.SetForeColor(kTypedWhite);
  if (keyAscii < '0' || keyAscii > '9' || ui::CharCount(txtKetQua.Text()) >= 2) keyAscii = 0;
}

void frmCongHinhGV::PadKey(const std::string& text) {
  txtKetQua.SetForeColor(kTypedWhite);
  if (ui::CharCount(txtKetQua.Text()) < 2) txtKetQua.SetText(txtKetQua.Text() + text);
  txtKetQua.SetFocus();
  txtKetQua.SetSelStart(ui::CharCount(txtKetQua.Text()));
}

bool frmCongHinhGV::IsAnswered() const { return IsDigitsOnly(txtKetQua.Text()); }

bool frmCongHinhGV::IsRight(int, const std::string& typed) const {
  const int a = BoardCount(0), b = BoardCount(1);
  return typed == std::to_string(operation_ != 0 ? b : a + b);
}

}  // namespace ard
