#include "shell/frame/frmThuong.h"

#include <string>

#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"

namespace ard {

namespace {

// The cream panel lies inside a dark frame of the window and holds the game, the close mark and
// the close button, each with a margin, so nothing touches the panel's edge.
constexpr int kFrame = 45;
constexpr int kPanelWidth = 7200 - 2 * kFrame, kPanelHeight = 6030 - 2 * kFrame;
constexpr int kMargin = 90;
constexpr int kGameLeft = kMargin, kGameTop = kMargin, kGameWidth = 6600, kGameHeight = 5265;
constexpr int kButtonWidth = 1500, kButtonHeight = 420;
constexpr int kButtonLeft = kFrame + kGameLeft + kGameWidth - kButtonWidth;
constexpr int kButtonTop = kFrame + kGameTop + kGameHeight + (kPanelHeight - kGameTop - kGameHeight - kButtonHeight) / 2;

}  // namespace

frmThuong::frmThuong() : Form("frmThuong") {
  using namespace movie::palette;
  SetBorderStyle(0);
  SetBackColor(kInk);
  Move(0, 0, 7200, 6030);
  swfNhac.Move(0, 0, 600, 600);  // a tune: it has nothing to show, behind the game
  picFlash.SetBorderStyle(0);
  picFlash.SetBackColor(kCream);
  picFlash.Move(kFrame, kFrame, kPanelWidth, kPanelHeight);
  swfGame.Move(kGameLeft, kGameTop, kGameWidth, kGameHeight);
  // The close mark stands in the strip right of the game.
  lblClose.SetCaption("×");
  lblClose.SetAlignment(ui::kAlignCenter);
  lblClose.SetBackStyle(0);
  lblClose.SetForeColor(kRed);
  lblClose.SetFontSize(18);
  lblClose.SetFontBold(true);
  lblClose.Move(kGameLeft + kGameWidth + 15, kGameTop - 45, kPanelWidth - kGameLeft - kGameWidth - 30, 480);
  lblClose.SetMousePointer(ui::kPointerUpArrow);
  lblClose.SetToolTipText("Đóng");
  Command1.SetCaption("Đóng");
  Command1.SetFontSize(11);
  Command1.SetFontBold(true);
  Command1.Move(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);

  Load = [this] { Form_Load(); };
  MouseDown = [this](int, int, int, float, float) { Unload(); };
  Command1.Click = [this](int) { Unload(); };
  lblClose.Click = [this](int) { Unload(); };
}

void frmThuong::Form_Load() {
  const int music = static_cast<int>(RandomBetween(10, 1));
  swfNhac.SetMovie(CommonPath("Flash\\Sound\\sound" + std::to_string(music) + ".swf"));
  picFlash.SetVisible(true);
  const int game = static_cast<int>(RandomNumber(1, 7));
  swfGame.SetMovie(CommonPath("Flash\\Game\\" + std::to_string(game) + ".swf"));
  CenterForm(*this);
}

}  // namespace ard
