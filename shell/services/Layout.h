#pragma once
// The layout services of every exercise screen and teacher board: the button bar (which movies,
// which tooltips, where they stand), the tooltip box, the inert images that stand in for Check
// and Help after a check, the colours of the division boards, centring and quitting.
//
// Every service works on any form through its control names (case-insensitively), so a screen
// only has to carry the frame's controls: btnFlash(i), imgButton(i), swfdayso, lblMark,
// picUnderTTip holding lblToolTip. A control a form lacks is skipped.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Picture.h"

namespace ard::ui {
class ListView;
}

namespace ard {

namespace ui {
class Control;
class Form;
class Image;
class Label;
class PictureBox;
}  // namespace ui

// A file under the program folder's Common folder, the way the screens name it:
// CommonPath("Anh\\ThucHienPhepTinh.gif") is <program folder>\Common\Anh\ThucHienPhepTinh.gif.
std::string CommonPath(std::string_view path);
// The picture at CommonPath(path), through the picture cache (empty when it is missing).
ui::PicturePtr CommonPicture(std::string_view path);

// Button lists hold the movie file names under Common\Flash\Button\ followed by one empty item
// (they are split from a text that ends with ","), so the number of buttons is UpperBound.
// Index roles of the ordinary lists: 0 close, 1 reset, 2 check, 3 help, 4 continue, 5 teacher
// data. `variant` is 0 for the ordinary screens, 1 for the screen that reads and writes numbers,
// 2 and 3 for the teacher boards; a mode other than 1 to 4 gives an empty list.
const std::vector<std::string>& GetButtonMovies(int mode, int variant);
// The tooltip texts of the same buttons, in the same order (split at "/").
const std::vector<std::string>& GetButtonTips(int mode, int variant);
// The highest index of a split list: the number of buttons of a button list; -1 when empty.
int UpperBound(const std::vector<std::string>& list);
// A tip by button index; "" past the end (the box then shows empty).
const std::string& TipAt(const std::vector<std::string>& tips, int index);

// The gap between the bar's buttons: (span - (n + 2) x width) / (n - 1), the remainder dropped.
// With the usual span 8,500 and 750-twip buttons: 812 for five buttons, 500 for six. A bar of
// fewer than two buttons has no gap (0).
int ButtonGap(int buttons, int buttonWidth, int span = 8500);

// Lays out an exercise screen: 12,000 x 9,000 twips, centred; lblMark white; the background
// picture picBG(background) of the picture store unless background is -1; the pad movie under
// Common\Flash\Number\ unless padMovie is empty; btnFlash(0) 750 x 750 at top 7,450, left
// startLeft + 750; every listed button plays its movie and stands `gap` right of the one before,
// with its size and top, and is shown (buttons past the list keep their design); imgButton(j)
// moves onto btnFlash(j + 1). A step whose control or file is missing is skipped.
void LayoutExerciseForm(ui::Form& form, const std::vector<std::string>& buttonList, int background,
                        std::string_view padMovie, int gap, int startLeft);
// The frame's one bar, by face: a listed button whose movie is also in `ordinaryList` (the mode's
// ordinary list) stands where the bar of that list puts the same movie, slot k at startLeft + 750
// + k x (750 + gap), top 7,450; a movie that list lacks takes a slot this list leaves free, in
// the list's order, and past the last slot the spare place above the maker's logo. The buttons
// are 750 twips square; imgButton(j) moves onto btnFlash(j + 1). The movies are set elsewhere.
void PlaceBarByFace(ui::Form& form, const std::vector<std::string>& buttonList,
                    const std::vector<std::string>& ordinaryList, int gap, int startLeft);
// The teacher boards: centred at their own size, the background always set, the buttons keep
// their designed sizes and the first its top; no imgButton placement.
void LayoutTeacherForm(ui::Form& form, const std::vector<std::string>& buttonList, int background,
                       std::string_view padMovie, int gap, int startLeft);

// Places the tooltip box for `control` (it does not show it): lblToolTip takes the text at left
// 100 and the box becomes 200 twips wider than it; the top is the control's top + dy, minus 400
// when above, else plus the control's height; the box's left is the control's left when
// leftAligned, else it ends 250 twips right of the control's right edge.
void ShowToolTip(ui::Form& form, const ui::Control& control, std::string_view text, int dy, bool above,
                 bool leftAligned);
void SetToolTipVisible(ui::Form& form, bool visible);
// The tooltip box as the windows design it: picUnderTTip borderless and yellow, 1,200 x 330 at
// 0, 0 and hidden; lblToolTip in it auto-sized, transparent, in ink at 10 points, at 100, 45.
void DesignToolTip(ui::PictureBox& picUnderTTip, ui::Label& lblToolTip);

// A window's picture icon (help, about, close, ...): the picture Common\Anh\<its name>.gif
// stretched over a size x size square at left, top, with the up-arrow pointer. The defaults are
// those of the icons in the top bar.
void DesignIcon(ui::Image& icon, int left, int top = 180, int size = 480);

// visible true puts imgButton 1 and 2 in place of Check and Help (btnFlash 2 and 3), false gives
// the buttons back; helpOnly changes only imgButton 2 and btnFlash 3.
void ToggleImageButtons(ui::Form& form, bool visible, bool helpOnly);

// The long-division boards' colours at load, and the white labels of two decimal boards.
void SetDivisionColours(ui::Form& form);
void SetLabelsWhite(ui::Form& form);

// Centres the form on the start window's inner area (the work area while there is none).
void CenterForm(ui::Form& form);

// The width a list view's columns share so that the last stays clear of the vertical scroll bar
// a long list shows.
int ListColumnsWidth(const ui::ListView& list);

// Ends the program from a screen: unloads every other window but the start window, then the
// screen, the lesson player, the launcher and last the start window, whose unload ends the run.
void QuitProgram(ui::Form& form, ui::Form* launcher);

}  // namespace ard
