#include "exercises/expressions/PropertyBoard.h"

#include "platform/movie/Palette.h"
#include "shell/frame/ScreenLook.h"

namespace ard::props {
namespace {
constexpr uint32_t kWhiteText = 16777215;  // &HFFFFFF
constexpr uint32_t kHeadingText = 65535;   // &HFFFF
constexpr uint32_t kBoxBack = 32768;       // &H8000
const ui::FontSpec kStatementFont{kScreenFace, 18, true};
}  // namespace

void DesignBoard(ui::PictureBox& board, ui::Label& heading, const std::string& caption) {
  board.SetBorderStyle(0);
  // A dark board, as the other screens' problem panels: the statement is written on it in white.
  board.SetBackColor(movie::palette::kNight);
  heading.SetContainer(&board);
  heading.SetAutoSize(true);
  heading.SetBackStyle(0);
  heading.SetForeColor(kHeadingText);
  heading.SetFont({".VnTime", 20.25f, true});
  heading.SetCaption(caption);
  // Fitted to the caption, then a little wider: the serif heading grows by more than the scale
  // when it is drawn large (its pixel size rounds up, its letters hint wider), and would lose
  // the tail of its last letter.
  heading.SetAutoSize(false);
  heading.Move(1920, 150, heading.Width() + heading.Width() / 40, heading.Height());
}

void DesignInstruction(ui::Label& task) {
  task.SetBackStyle(0);
  task.SetForeColor(kWhiteText);
  task.SetFont({kScreenFace, 13.5f, true});
  task.SetWordWrap(true);
  task.SetAutoSize(true);
}

void DesignStatementLabel(ui::Label& label, uint32_t color) {
  label.SetAutoSize(true);
  label.SetBackStyle(0);
  label.SetForeColor(color);
  label.SetFont(kStatementFont);
  label.SetVisible(false);
}

void DesignAnswerBox(ui::TextBox& box) {
  box.SetBackColor(kBoxBack);
  box.SetForeColor(kWhiteText);
  box.SetFont(kStatementFont);
  box.SetAlignment(ui::kAlignCenter);
  box.SetVisible(false);
}

}  // namespace ard::props
