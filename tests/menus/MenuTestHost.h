/*
 * Builds a window from generated SVG pictures and plain controls, then drives the menu functions
 * through the shared gMenu record. Opening a grade writes the item list and button index there
 * before OpenMenu lays out the panel, and hovering writes the row number before OpenSubMenu is
 * asked for the variants. A pick goes the other way: it reads the code back from gMenu by label
 * index and appends it to a list the tests inspect. The hot rows are kept as two indexes that one
 * helper updates together with the colours and the marker, so closing a menu has to pass through
 * it too.
 */
#pragma once
// A teacher window with the menu's controls: five grade buttons across the top, the drop-down
// panel and the sub-menu panel. It does the host's part: it fills MenuItems when a grade button
// is clicked, follows the pointer over the rows, opens a row's sub-menu, and reports the action
// code of the row picked.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "menus/ShowMenu.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Ui.h"

namespace ard::menutest {

// The view box equals the picture size, so the coordinates in body are pixels of the w by h
// picture. The body is pasted in unescaped and must already be valid SVG.
inline ui::PicturePtr Svg(const std::string& body, int w, int h) {
  return ui::Picture::FromMemory("<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
                                 std::to_string(h) + "' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h) +
                                 "'>" + body + "</svg>");
}

class frmMenuHost : public MenuHost {
 public:
  // Text colour of an ordinary row. Light restores it when the highlight leaves, so it must match
  // the colour the constructor gives to row 0.
  static constexpr uint32_t kRowColor = 0x402010;
  static constexpr uint32_t kHotColor = 0xFFFFFF;
  static constexpr uint32_t kHotBack = 0xB05A1E;

  ui::ControlArray<ui::Image> imgMenu{this, "imgMenu"};
  ui::ControlArray<ui::Label> lblGrade{this, "lblGrade"};
  // Members are constructed in declaration order, so a panel must stay above the controls that
  // take its address as their parent.
  ui::PictureBox pMenu1{this, "pMenu1"};
  ui::PictureBox Picnen{&pMenu1, "Picnen"};
  ui::PictureBox picRight{&pMenu1, "picRight"};
  ui::PictureBox picBottom{&pMenu1, "picBottom"};
  ui::PictureBox picConner{&pMenu1, "picConner"};
  ui::Image imgButton{&Picnen, "imgButton"};
  ui::ControlArray<ui::Image> imgTamgiac{&Picnen, "imgTamgiac"};
  ui::ControlArray<ui::Label> labMenu{&Picnen, "labMenu"};
  ui::PictureBox pMenu2{this, "pMenu2"};
  ui::PictureBox Picnen2{&pMenu2, "Picnen2"};
  ui::PictureBox picRight2{&pMenu2, "picRight2"};
  ui::PictureBox picBottom2{&pMenu2, "picBottom2"};
  ui::PictureBox picConner2{&pMenu2, "picConner2"};
  ui::Image imgButton2{&Picnen2, "imgButton2"};
  ui::ControlArray<ui::Label> labMenu2{&Picnen2, "labMenu2"};

  // The list each grade button opens.
  std::vector<std::string> barLists = {"MenuGrade2AddSubTo100Carry", "MenuGrade3AddSubTo10000", "MenuGrade1NumbersTo10",
                                       "MenuGrade4FractionAddSub", "MenuGrade5DecimalByDecimal"};
  // The action codes picked, in order.
  std::vector<std::string> picked;

  frmMenuHost() : MenuHost("frmMenuHost") {
    SetBorderStyle(0);
    Move(0, 0, 12000, 9000);
    SetBackColor(0xF4EEE8);
    SetKeyPreview(true);
    const auto bar = Svg("<rect x='1' y='1' width='94' height='30' rx='8' fill='#3a7bd5' stroke='#1d4f91' stroke-width='2'/>", 96, 32);
    // Buttons start 1560 apart and are 1440 wide, which leaves gaps of 120: button 0 spans 300 to
    // 1740 and button 1 starts at 1860.
    for (int i = 0; i < 5; ++i) {
      auto& img = imgMenu.Add(i);
      img.SetStretch(true);
      img.SetPicture(bar);
      img.Move(300 + i * 1560, 200, 1440, 480);
      auto& l = lblGrade.Add(i);
      l.SetAutoSize(true);
      l.SetFontBold(true);
      l.SetForeColor(0xFFFFFF);
      l.SetBackStyle(0);
      l.SetCaption("Lớp " + std::to_string(i + 1));
      // Centres the caption on its button. It reads the label's own width and height, so the font,
      // auto-size and caption have to be set before it.
      l.Move(img.Left() + (img.Width() - l.Width()) / 2, img.Top() + (img.Height() - l.Height()) / 2);
    }
    for (ui::PictureBox* p : {&pMenu1, &pMenu2}) {
      p->SetBorderStyle(0);
      p->SetVisible(false);
    }
    const auto marker = Svg("<circle cx='8' cy='8' r='5' fill='#f5a623' stroke='#b86e00' stroke-width='1.5'/>", 16, 16);
    // Both panels get the same setup, each from its backdrop, three strips and marker.
    for (auto [back, right, bottom, corner, button] :
         {std::tuple{&Picnen, &picRight, &picBottom, &picConner, &imgButton},
          std::tuple{&Picnen2, &picRight2, &picBottom2, &picConner2, &imgButton2}}) {
      back->SetBorderStyle(0);
      back->SetBackColor(0xFFFCF8);
      for (ui::PictureBox* s : {right, bottom, corner}) {
        s->SetBorderStyle(0);
        s->SetBackColor(0x8C5A3C);
      }
      button->SetStretch(true);
      button->SetPicture(marker);
      // Light later changes just the marker's Top, so its Left is settled here. It ends at 40 +
      // 240 = 280, which is 10 before the row text that the tests find at 290.
      button->Move(40, 0, 240, 240);
      for (ui::PictureBox* s : {right, bottom, corner}) s->Move(0, 0, kMenuStrip, kMenuStrip);
      button->SetVisible(false);
    }
    const auto arrow = Svg("<path d='M0 0 L7 5 L0 10 Z' fill='#e07b00'/>", 7, 10);
    // Element 0 exists, sized and hidden, before a menu opens. The tests read the arrow width from
    // it and still find it after opening a list with no sub-menus.
    auto& a0 = imgTamgiac.Add(0);
    a0.SetStretch(true);
    a0.SetPicture(arrow);
    // Small enough to end above a sub-menu that opens 100 below its row's middle.
    a0.Move(0, 0, 110, 150);
    a0.SetVisible(false);
    for (ui::ControlArray<ui::Label>* rows : {&labMenu, &labMenu2}) {
      auto& l = rows->Add(0);
      l.SetBackStyle(0);
      l.SetForeColor(kRowColor);
      l.SetAutoSize(true);
    }

    // The caption lies over its button: a click on either opens the grade's menu.
    imgMenu.On(&ui::Image::Click, [this](int i) { OpenBar(i); });
    lblGrade.On(&ui::Label::Click, [this](int i) { OpenBar(i); });
    labMenu.On(&ui::Label::MouseMove, [this](int i, int, int, float, float) { HoverRow(i); });
    labMenu.On(&ui::Label::Click, [this](int i) { PickRow(i); });
    labMenu2.On(&ui::Label::MouseMove, [this](int i, int, int, float, float) { HoverSubRow(i); });
    labMenu2.On(&ui::Label::Click, [this](int i) { PickSubRow(i); });
    Click = [this](int) { CloseMenu(); };
    KeyDown = [this](int, int& key, int) {
      if (key == ui::VK_ESCAPE) CloseMenu();
    };
  }

  ui::ControlArray<ui::Label>& MenuLabelArray() override { return labMenu; }
  ui::ControlArray<ui::Image>& ArrowArray() override { return imgTamgiac; }
  // Returned as a pointer, unlike the two arrays above. A host without a sub-menu can leave this
  // override out, as the numbered host in show_menu_test.cpp does.
  ui::ControlArray<ui::Label>* SubMenuLabelArray() override { return &labMenu2; }

  int HotRow() const { return hotRow_; }
  int HotSubRow() const { return hotSubRow_; }

  // Closes first, so that the old highlight is cleared while hotRow_ still refers to the labels on
  // screen. Both gMenu fields must be set before OpenMenu, and at() throws for a button without a
  // list.
  void OpenBar(int bar) {
    CloseMenu();
    gMenu.MenuItems = MenuList(barLists.at(static_cast<size_t>(bar)));
    gMenu.MenuItemIndex = bar;
    OpenMenu(*this, -1);
    pMenu1.SetVisible(true);
  }

  // Can be called with nothing open, since an index of -1 finds no label. It leaves the lists in
  // gMenu alone.
  void CloseMenu() {
    Light(labMenu, imgButton, hotRow_, -1);
    Light(labMenu2, imgButton2, hotSubRow_, -1);
    pMenu1.SetVisible(false);
    pMenu2.SetVisible(false);
  }

 private:
  // Moves the highlight and the marker from row `from` to row `to` (-1: none).
  static void Light(ui::ControlArray<ui::Label>& rows, ui::Image& marker, int& from, int to) {
    // The index may be -1 or name a row that is gone; Find then gives null and there is nothing to
    // restore.
    if (ui::Label* old = rows.Find(from)) {
      old->SetBackStyle(0);
      old->SetForeColor(kRowColor);
    }
    from = to;
    ui::Label* row = rows.Find(to);
    marker.SetVisible(row != nullptr);
    if (!row) return;
    row->SetBackColor(kHotBack);
    row->SetBackStyle(1);
    row->SetForeColor(kHotColor);
    // Centres the marker on the row: in a row 280 high, the 240 marker sits 20 below the row's
    // top.
    marker.SetTop(row->Top() + (row->Height() - marker.Height()) / 2);
  }

  // Moves within the same row return at once; otherwise each one would lay out the sub-menu again
  // and drop its highlight. The sub-row highlight is cleared before OpenSubMenu refills those
  // labels, and a false result hides the panel.
  void HoverRow(int i) {
    if (i == hotRow_) return;
    Light(labMenu, imgButton, hotRow_, i);
    Light(labMenu2, imgButton2, hotSubRow_, -1);
    gMenu.MenuTopRow = i;
    pMenu2.SetVisible(OpenSubMenu(*this));
  }

  void HoverSubRow(int j) {
    if (j != hotSubRow_) Light(labMenu2, imgButton2, hotSubRow_, j);
  }

  // Hovers first, so a click with no earlier pointer move still highlights the row and opens its
  // variants. A row that names a sub-menu then returns with the menu left open and nothing
  // recorded.
  void PickRow(int i) {
    HoverRow(i);
    const MenuItem& item = gMenu.MenuItems.at(static_cast<size_t>(i));
    if (!item.SubMenuName.empty()) return;  // its variants are picked in the sub-menu
    picked.push_back(item.Code);
    CloseMenu();
  }

  // The index refers to the list OpenSubMenu loaded for the hot main row, so label j and entry j
  // belong together.
  void PickSubRow(int j) {
    picked.push_back(gMenu.SubMenuItems.at(static_cast<size_t>(j)).SubCode);
    CloseMenu();
  }

  // Index of the highlighted label, or -1 for none. Light receives it by reference and updates it
  // along with the colours.
  int hotRow_ = -1;
  int hotSubRow_ = -1;
};

}  // namespace ard::menutest
