/*
 * Shows a borderless reward window that plays a random tune and a random game until the pupil
 * closes it. The constructor places the controls and ties the close button, the close mark and a
 * press on the window to Unload; the load then picks the two movies and centres the window.
 */
#include "shell/frmThuong.h"

#include <string>

#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/Helpers.h"
#include "shell/Layout.h"

namespace ard {

frmThuong::frmThuong() : Form("frmThuong") {
  using namespace movie::palette;
  SetBorderStyle(0);
  SetBackColor(kNight);
  Move(0, 0, 7200, 6030);
  swfNhac.Move(0, 0, 600, 600);  // a tune: it has nothing to show, behind the game
  picFlash.SetBorderStyle(0);
  picFlash.SetBackColor(kCream);
  picFlash.Move(0, 0, 7200, 6015);
  swfGame.Move(0, 50, 6900, 5505);
  // The close mark stands in the strip right of the game.
  lblClose.SetCaption("×");
  lblClose.SetAlignment(ui::kAlignCenter);
  lblClose.SetBackStyle(0);
  lblClose.SetForeColor(kRed);
  lblClose.SetFontSize(18);
  lblClose.SetFontBold(true);
  // The game is 6900 wide, and 6900 + 300 = 7200 lets the mark fill the rest of the panel's width.
  lblClose.Move(6900, 0, 300, 480);
  lblClose.SetMousePointer(ui::kPointerUpArrow);
  lblClose.SetToolTipText("Đóng");
  Command1.SetCaption("Đóng");
  Command1.SetFontSize(11);
  Command1.SetFontBold(true);
  Command1.Move(5385, 5535, 1500, 420);

  Load = [this] { Form_Load(); };
  MouseDown = [this](int, int, int, float, float) { Unload(); };
  Command1.Click = [this](int) { Unload(); };
  lblClose.Click = [this](int) { Unload(); };
}

void frmThuong::Form_Load() {
  const int music = static_cast<int>(RandomBetween(10, 1));
  // The drawn number is part of the file name: 3 gives sound3.swf.
  swfNhac.SetMovie(CommonPath("Flash\\Sound\\sound" + std::to_string(music) + ".swf"));
  // Keeps the position but restores the size, which must be settled before CenterForm runs at the
  // end.
  Move(Left(), Top(), 7200, 6030);
  swfGame.Move(0, 50, 6900, 5505);
  picFlash.Move(0, 0, 7200, 6015);
  picFlash.SetVisible(true);
  Command1.Move(5385, 5535);
  const int game = static_cast<int>(RandomNumber(1, 7));
  swfGame.SetMovie(CommonPath("Flash\\Game\\" + std::to_string(game) + ".swf"));
  CenterForm(*this);
}

}  // namespace ard
