#pragma once
// The teacher menu's item lists: the main lists a host puts in MenuItems and the sub-menu lists
// GetSubMenuItems answers with, all read from one text table (MenuLists.inc).
#include <string>
#include <string_view>
#include <vector>

namespace ard {

// A row of a main list. SubMenuName is "mnuOf" & Code for a row that opens a sub-menu, else
// empty; it gives the row its arrow mark.
struct MenuItem {
  std::string Code;
  std::string Caption;
  std::string Detail;
  std::string SubMenuName;
};

// A row of a sub-menu list: one variant of its row's exercise.
struct SubMenuItem {
  std::string SubCode;
  std::string Caption;
  std::string Detail;
};

// A fresh copy of the main list of that name ("MenuGrade2AddSubTo20Carry"); empty for a name
// that is not a main list.
std::vector<MenuItem> MenuList(std::string_view listName);

// The sub-menu of a row: "mnuOf2105" gives the rows of SubMenuOf2105. The name is compared
// exactly (case and spaces count); an unknown name gives an empty list. A fresh copy each call.
std::vector<SubMenuItem> GetSubMenuItems(std::string_view subMenuName);

// The names of the lists in table order ("MenuGrade1CountingGames", ...; "SubMenuOf2105", ...).
std::vector<std::string> MenuListNames();
std::vector<std::string> SubMenuListNames();

// Faults of the table text: malformed rows, unknown marks, a row count that differs from its
// list's header, a caption longer than its pad, a detail without its D mark. Empty when sound.
std::vector<std::string> CheckMenuTables();

}  // namespace ard
