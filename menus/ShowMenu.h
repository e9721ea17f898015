#pragma once
// ShowMenu: the teacher's drop-down menu. Below one of the host's menu-bar images it draws a
// panel of the rows in MenuItems (an arrow beside each row that has a sub-menu) and, beside a
// chosen row, a second panel of that row's sub-menu. The host fills MenuItems, sets
// MenuItemIndex and MenuTopRow, shows and hides the panels and acts on the row picked; the menu
// only sizes, places and fills.
//
// The host window's controls, found by name (twips):
//   imgMenu (array)            the menu-bar images; element MenuItemIndex anchors the menu
//   pMenu1                     the drop-down panel (a container on the host)
//   Picnen                     backdrop of the rows, inside pMenu1
//   picRight, picBottom, picConner   strips at the right and bottom of Picnen and their corner
//   imgButton                  its width is the indent of the captions
//   labMenu (array)            one label per row, auto-sized, in the container of labMenu(0)
//   imgTamgiac (array)         the arrow marks, in the container of imgTamgiac(0)
//   pMenu2, Picnen2, picRight2, picBottom2, picConner2, imgButton2, labMenu2 (array)
//                              the sub-menu panel, laid out the same way without arrows
// A host of numbered panels has instead the arrays ImgPicNen, picRight, picBottom and picConner
// (element `index` is numbered panel `index`) and adds the rows of every panel to labMenu.
#include <cstdint>
#include <string>
#include <vector>

#include "menus/MenuTables.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

namespace ard {

struct MenuState {
  std::vector<MenuItem> MenuItems;        // the rows of the drop-down panel (the host's)
  std::vector<SubMenuItem> SubMenuItems;  // the rows of the sub-menu panel (OpenSubMenu's)
  int MenuItemIndex = 0;                  // the imgMenu element the menu opens below
  int MenuTopRow = 0;                     // the row of MenuItems whose sub-menu is shown
  std::string MenuCode;                   // SetMenuCode's; nothing reads it
};

inline MenuState gMenu;

inline void ResetMenuState() { gMenu = MenuState{}; }

// A window that can hold the menu. Its controls are found by name; the control arrays whose
// run-time elements the menu loads and unloads it hands over here.
class MenuHost : public ui::Form {
 public:
  using ui::Form::Form;
  virtual ui::ControlArray<ui::Label>& MenuLabelArray() = 0;  // labMenu
  virtual ui::ControlArray<ui::Image>& ArrowArray() = 0;      // imgTamgiac
  // labMenu2; a host of numbered panels has none.
  virtual ui::ControlArray<ui::Label>* SubMenuLabelArray() { return nullptr; }
};

// Geometry, in twips.
inline constexpr int kMenuRowPitch = 330;
inline constexpr int kMenuLabelHeight = 280;
inline constexpr int kMenuBackdropOffset = 20;  // Picnen inside pMenu1
inline constexpr int kMenuStrip = 60;           // picRight width, picBottom height
inline constexpr int kMenuBottomMargin = 260;   // kept free at the host's bottom
inline constexpr int kMenuNumberedInset = 40;   // a numbered panel from its anchor
inline constexpr uint32_t kMenuBackColor = 0xE6A07A;  // RGB(122, 160, 230)

// Places and draws a panel below imgMenu(MenuItemIndex): index -1 the main panel (pMenu1,
// hidden first; the host shows it), 0 or more numbered panel `index`. Nothing is drawn when
// MenuItems is empty.
void OpenMenu(MenuHost& host, int index);
void DrawMenuPanel(MenuHost& host, int top, int left, int rowHeight, int index);
// One label per row of MenuItems in labMenu, with the arrow marks; returns the content width.
int LayoutMenuRows(MenuHost& host, int rowHeight);
// The rows of MenuItems for numbered panel `index`, added to labMenu; returns the content width.
int AppendPanelRows(MenuHost& host, int rowHeight, int index);

// Fetches the sub-menu of row MenuTopRow into SubMenuItems and draws pMenu2 beside that row (the
// host shows it). False, with nothing drawn, when the row has no sub-menu or its sub-menu has
// no rows.
bool OpenSubMenu(MenuHost& host);
void DrawSubMenuPanel(MenuHost& host, int top, int left, int rowHeight);
int LayoutSubMenuRows(MenuHost& host, int rowHeight);

// MenuCode := the grade (2 to 5; any other grade counts as 2) followed by index + 1.
void SetMenuCode(uint8_t grade, int index);

}  // namespace ard
