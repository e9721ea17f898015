// The drop-down menu in its test host: the panel geometry, its fit in the host, the sub-menu
// beside a row, numbered panels, and a teacher opening, following and picking rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "MenuTestHost.h"
#include "platform/render/Png.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/Fonts.h"

namespace ard {
namespace {

using menutest::frmMenuHost;
using ::testing::ElementsAre;

// Makes rows from a caption and a flag. They share the code "C" and have no detail; a true flag
// names mnuOf2105, a real sub-menu with three rows.
std::vector<MenuItem> Rows(std::initializer_list<std::pair<const char*, bool>> rows) {
  std::vector<MenuItem> out;
  for (auto [caption, sub] : rows) out.push_back({"C", caption, "", sub ? "mnuOf2105" : ""});
  return out;
}

class ShowMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // gMenu is global and outlives a test, so it is reset before each host is built; otherwise
    // rows or indexes from the previous test would carry over.
    ResetMenuState();
    host = std::make_shared<frmMenuHost>();
    host->Show();
  }
  // Does what the host's OpenBar does, but with rows given by the test and without closing the
  // previous menu first. That lets a test reopen the panel directly over an earlier list.
  void Open(std::vector<MenuItem> rows, int bar = 0) {
    gMenu.MenuItems = std::move(rows);
    gMenu.MenuItemIndex = bar;
    OpenMenu(*host, -1);
    host->pMenu1.SetVisible(true);
  }
  // Read from the host's controls, so the expected widths follow if the marker or the arrow
  // changes size.
  int ButtonWidth() const { return host->imgButton.Width(); }
  int ArrowWidth() const { return host->imgTamgiac[0].Width(); }
  testing::TestDriver driver;
  std::shared_ptr<frmMenuHost> host;
};

TEST_F(ShowMenuTest, OneRowPanel) {
  Open(Rows({{"Xem lịch tuần lễ", false}}));
  const auto& h = *host;
  EXPECT_EQ(h.Picnen.Height(), 330);
  // A row takes 330, and the panel adds 60 to the backdrop in both directions.
  EXPECT_EQ(h.pMenu1.Height(), 330 + 60);
  EXPECT_EQ(h.pMenu1.Width(), h.Picnen.Width() + 60);
  // The text starts at 240 + 50 = 290 and the backdrop is 340 wider than the label, so 50 remains
  // to the right of the text.
  EXPECT_EQ(h.Picnen.Width(), h.labMenu[0].Width() + ButtonWidth() + 100);
  EXPECT_EQ(h.labMenu[0].Left(), ButtonWidth() + 50);
  EXPECT_EQ(h.labMenu[0].Height(), 280);
  EXPECT_FALSE(h.pMenu1.BackColor() != kMenuBackColor);
  // Below its anchor, with the backdrop and the three strips around it.
  EXPECT_EQ(h.pMenu1.Top(), h.imgMenu[0].Top() + h.imgMenu[0].Height());
  EXPECT_EQ(h.pMenu1.Left(), h.imgMenu[0].Left());
  EXPECT_EQ(h.Picnen.Left(), 20);
  EXPECT_EQ(h.Picnen.Top(), 20);
  EXPECT_EQ(h.picRight.Left(), 20 + h.Picnen.Width());
  EXPECT_EQ(h.picRight.Height(), 330);
  EXPECT_EQ(h.picBottom.Top(), 20 + 330);
  EXPECT_EQ(h.picBottom.Width(), h.Picnen.Width());
  EXPECT_EQ(h.picConner.Left(), h.picRight.Left());
  // The corner starts where the other two strips meet. With one row its top is 20 + 330 = 350.
  EXPECT_EQ(h.picConner.Top(), h.picBottom.Top());
  EXPECT_EQ(h.picConner.Width(), 60);
  EXPECT_EQ(h.picConner.Height(), 60);
  EXPECT_FALSE(h.imgTamgiac[0].Visible());
}

TEST_F(ShowMenuTest, RowsShareTheWidestCaptionsWidthAndArrowsStandBesideIt) {
  Open(Rows({{"a", false}, {"Nhân số có 4 chữ số với số có 1 chữ số, không nhớ", false}}));
  const int wide = ui::TextWidthTwips(host->labMenu[1].Font(), "Nhân số có 4 chữ số với số có 1 chữ số, không nhớ");
  // The short row "a" gets the width of the long caption, so a highlight has the same length on
  // both rows.
  EXPECT_EQ(host->labMenu[0].Width(), wide);
  EXPECT_EQ(host->labMenu[1].Width(), wide);
  EXPECT_EQ(host->Picnen.Width(), wide + ButtonWidth() + 100);
  EXPECT_EQ(host->labMenu[1].Top() - host->labMenu[0].Top(), 330);

  Open(Rows({{"a", true}, {"Nhân số có 4 chữ số với số có 1 chữ số, không nhớ", false}, {"b", true}}));
  // Arrows are numbered by the rows that have a sub-menu, not by row: arrow 1 stands beside row 2,
  // because row 1 has none.
  ASSERT_EQ(host->imgTamgiac.Count(), 2);
  for (int i : {0, 1}) {
    EXPECT_TRUE(host->imgTamgiac[i].Visible());
    EXPECT_EQ(host->imgTamgiac[i].Left(), host->labMenu[0].Left() + wide + 50);
  }
  EXPECT_EQ(host->imgTamgiac[0].Top(), host->labMenu[0].Top() + 50);
  EXPECT_EQ(host->imgTamgiac[1].Top(), host->labMenu[2].Top() + 50);
  // The arrow is 110 wide and has 50 on each side, so the labels grow by 210. A row without an
  // arrow takes the same width.
  EXPECT_EQ(host->labMenu[0].Width(), wide + ArrowWidth() + 100);
  // The two sums of 100 differ: the first is the space around the arrow, the second the margins
  // beside the marker and the row.
  EXPECT_EQ(host->Picnen.Width(), wide + ArrowWidth() + 100 + ButtonWidth() + 100);
}

TEST_F(ShowMenuTest, ReopeningWithFewerRowsLeavesOneLabelPerRowAndNoStaleArrow) {
  Open(Rows({{"một", true}, {"hai", true}, {"ba", true}, {"bốn", false}}));
  EXPECT_EQ(host->labMenu.Count(), 4);
  EXPECT_EQ(host->imgTamgiac.Count(), 3);
  Open(Rows({{"năm", false}, {"sáu", false}}));
  EXPECT_EQ(host->labMenu.Count(), 2);
  // One arrow is left even though no row needs it, so it has to be hidden and not just counted.
  EXPECT_EQ(host->imgTamgiac.Count(), 1);
  EXPECT_FALSE(host->imgTamgiac[0].Visible());
  EXPECT_EQ(host->labMenu[1].Caption(), "sáu");
  EXPECT_EQ(host->Picnen.Height(), 660);

  // An empty list draws nothing and leaves the panel hidden.
  gMenu.MenuItems.clear();
  OpenMenu(*host, -1);
  EXPECT_FALSE(host->pMenu1.Visible());
  // The two labels of the previous list are still there: an empty list hides the panel without
  // clearing its rows.
  EXPECT_EQ(host->labMenu.Count(), 2);
}

TEST_F(ShowMenuTest, ThePanelFitsInItsHost) {
  // Near the bottom right corner: it ends 260 above the bottom and at the right edge.
  host->imgMenu[4].Move(11000, 8000, 900, 300);
  Open(MenuList("MenuGrade3DivideFourDigits"), 4);
  // The button ends at 8300, and the panel's bottom may not pass 9000 - 260 = 8740, so the panel
  // moves up from its anchor. On the right there is no such margin, and it may touch 12000.
  EXPECT_EQ(host->pMenu1.Top() + host->pMenu1.Height(), 9000 - 260);
  EXPECT_EQ(host->pMenu1.Left() + host->pMenu1.Width(), 12000);

  // Taller and wider than the host: it stays at its top left corner.
  host->Move(0, 0, 3000, 1500);
  host->imgMenu[0].Move(2000, 600, 500, 300);
  Open(MenuList("MenuGrade3DivideFourDigits"), 0);
  // Makes sure the list really is taller than the host; otherwise the two checks below would not
  // reach the case they are for.
  EXPECT_GT(host->pMenu1.Height(), 1500);
  EXPECT_EQ(host->pMenu1.Top(), 0);
  EXPECT_EQ(host->pMenu1.Left(), 0);
}

TEST_F(ShowMenuTest, TheSubMenuOpensBesideItsRow) {
  Open(Rows({{"một", false}, {"hai", false}, {"ba", true}}));
  // Puts the open panel at round coordinates, so the expected positions can be worked out by hand.
  // OpenSubMenu has to read where the panel stands now, not its anchor.
  host->pMenu1.Move(300, 1000);
  gMenu.MenuTopRow = 2;
  ASSERT_TRUE(OpenSubMenu(*host));
  EXPECT_THAT(gMenu.SubMenuItems.size(), 3u);
  // Two rows of 330 lie above row 2, 165 is half a row, and the sub-menu starts 100 below that
  // middle: 1000 + 660 + 165 + 100 = 1925.
  EXPECT_EQ(host->pMenu2.Top(), 1000 + 660 + 165 + 100);
  // Starts 200 to the left of the backdrop's right side, so the two panels overlap; the 60 taken
  // off is the panel's extra width.
  EXPECT_EQ(host->pMenu2.Left(), 300 + host->pMenu1.Width() - 60 - 200);
  EXPECT_EQ(host->Picnen2.Height(), 3 * 330);
  EXPECT_EQ(host->pMenu2.Height(), 3 * 330 + 60);
  EXPECT_EQ(host->labMenu2.Count(), 3);
  EXPECT_EQ(host->labMenu2[2].Caption(), "Cộng hai số có nhớ trong phạm vi 100 (tổng quát)");
  EXPECT_EQ(host->pMenu2.BackColor(), kMenuBackColor);

  // Too low: it opens upwards, its bottom at the middle of the row; never above the top.
  host->pMenu1.Move(300, 7700);
  ASSERT_TRUE(OpenSubMenu(*host));
  EXPECT_EQ(host->pMenu2.Top() + host->pMenu2.Height(), 7700 + 660 + 165);
  // In a host 1200 high neither direction fits: downwards it ends at 925 + 1050 = 1975, and
  // upwards it would start at 825 - 1050 = -225, which becomes 0.
  host->Move(0, 0, 12000, 1200);
  host->pMenu1.Move(300, 0);
  ASSERT_TRUE(OpenSubMenu(*host));
  EXPECT_EQ(host->pMenu2.Top(), 0);

  // Too far right: it opens to the left, over the main panel by 200; at 500 when that is < 0.
  host->Move(0, 0, 12000, 9000);
  host->pMenu1.Move(12000 - host->pMenu1.Width(), 1000);
  ASSERT_TRUE(OpenSubMenu(*host));
  EXPECT_EQ(host->pMenu2.Left(), host->pMenu1.Left() - host->pMenu2.Width() + 200);
  // With the main panel at the sub-menu's width less 400, opening to the left gives -400 + 200 =
  // -200, which is below 0 and selects the fixed 500.
  host->pMenu1.Move(host->pMenu2.Width() - 400, 1000);
  // Ends the host exactly at the main panel's right edge, so there is no room on that side. It
  // reads the panel's position and must follow the move above.
  host->Move(0, 0, host->pMenu1.Left() + host->pMenu1.Width(), 9000);
  ASSERT_TRUE(OpenSubMenu(*host));
  EXPECT_EQ(host->pMenu2.Left(), 500);
}

TEST_F(ShowMenuTest, ARowWithoutASubMenuOrAnEmptyOneDrawsNoSubPanel) {
  auto rows = Rows({{"một", true}, {"hai", false}});
  // Names a sub-menu that the lookup does not know, as distinct from naming none.
  rows.push_back({"X", "ba", "", "mnuOfNothing"});
  Open(rows);
  gMenu.MenuTopRow = 0;
  ASSERT_TRUE(OpenSubMenu(*host));
  gMenu.MenuTopRow = 1;
  EXPECT_FALSE(OpenSubMenu(*host));
  // A row that names no sub-menu returns before the lookup, so the three rows loaded for row 0
  // stay. Row 2 below does reach the lookup, and its empty answer replaces them.
  EXPECT_EQ(gMenu.SubMenuItems.size(), 3u);  // kept
  gMenu.MenuTopRow = 2;
  EXPECT_FALSE(OpenSubMenu(*host));
  EXPECT_TRUE(gMenu.SubMenuItems.empty());
  // There are just three rows; an index beyond them must give false and not read outside the list.
  gMenu.MenuTopRow = 7;
  EXPECT_FALSE(OpenSubMenu(*host));
}

TEST(SetMenuCode, GradeAndIndex) {
  const struct {
    uint8_t grade;
    int index;
    const char* code;
  } cases[] = {{4, 0, "41"}, {1, 2, "23"}, {3, 9, "310"}, {7, 0, "21"}, {5, 1, "52"}, {2, 0, "21"}, {0, 4, "25"}};
  for (const auto& c : cases) {
    SetMenuCode(c.grade, c.index);
    // The grade is an 8-bit type that a stream would print as a character, so it is converted to
    // int for the message.
    EXPECT_EQ(gMenu.MenuCode, c.code) << int(c.grade) << "," << c.index;
  }
}

// A host of numbered panels: the backdrops and strips are arrays, the rows of every panel go
// into one labMenu on the window.
class frmNumberedHost : public MenuHost {
 public:
  ui::ControlArray<ui::Image> imgMenu{this, "imgMenu"};
  ui::PictureBox pMenu1{this, "pMenu1"};
  ui::Image imgButton{this, "imgButton"};
  // The backdrops are images, and the rows are children of the window. Row positions are therefore
  // in window coordinates and include the panel's own offset, unlike in the host with nested
  // panels.
  ui::ControlArray<ui::Image> ImgPicNen{this, "ImgPicNen"};
  ui::ControlArray<ui::PictureBox> picRight{this, "picRight"};
  ui::ControlArray<ui::PictureBox> picBottom{this, "picBottom"};
  ui::ControlArray<ui::PictureBox> picConner{this, "picConner"};
  ui::ControlArray<ui::Image> imgTamgiac{this, "imgTamgiac"};
  ui::ControlArray<ui::Label> labMenu{this, "labMenu"};
  frmNumberedHost() : MenuHost("frmNumberedHost") {
    Move(0, 0, 12000, 9000);
    imgMenu.Add(0).Move(1200, 200, 1000, 300);
    imgMenu.Add(1).Move(5000, 200, 1000, 300);
    // An unlikely position that no layout would produce by chance, so the test can tell that
    // numbered panels leave pMenu1 where it was.
    pMenu1.Move(7, 8, 9, 10);
    imgButton.SetStretch(true);
    imgButton.Move(0, 0, 200, 200);
    // The panel number is an index into these four arrays, so elements 0 and 1 must exist before
    // OpenMenu is called for either panel.
    for (int i : {0, 1}) {
      ImgPicNen.Add(i).SetStretch(true);
      picRight.Add(i);
      picBottom.Add(i);
      picConner.Add(i);
    }
    auto& a = imgTamgiac.Add(0);
    a.SetStretch(true);
    a.Move(0, 0, 150, 210);
    a.SetVisible(false);
    // The window starts with one label; OpenMenu adds the others as panels are drawn.
    labMenu.Add(0).SetAutoSize(true);
  }
  ui::ControlArray<ui::Label>& MenuLabelArray() override { return labMenu; }
  ui::ControlArray<ui::Image>& ArrowArray() override { return imgTamgiac; }
};

TEST(NumberedPanels, EachPanelAddsItsOwnRowsBelowItsAnchor) {
  testing::TestDriver driver;
  ResetMenuState();
  auto host = std::make_shared<frmNumberedHost>();
  host->Show();
  gMenu.MenuItems = {{"2101", "Cộng có nhớ", "", ""}, {"2103", "Cộng tổng quát", "có nhớ hoặc không", "mnuOf2105"}};
  gMenu.MenuItemIndex = 0;
  OpenMenu(*host, 0);
  // The backdrop lies 40 below and 40 to the right of the button's lower left corner: 200 + 300 +
  // 40 = 540 and 1200 + 40 = 1240.
  EXPECT_EQ(host->ImgPicNen[0].Top(), 540);
  EXPECT_EQ(host->ImgPicNen[0].Left(), 1240);
  EXPECT_EQ(host->ImgPicNen[0].Height(), 660);
  EXPECT_EQ(host->picRight[0].Left(), 1240 + host->ImgPicNen[0].Width());
  EXPECT_EQ(host->picBottom[0].Top(), 540 + 660);
  EXPECT_EQ(host->pMenu1.Top(), 8);
  EXPECT_EQ(host->pMenu1.Left(), 7);
  // The tag joins code and detail with a plus sign, and the sign stays when the detail is empty.
  EXPECT_EQ(host->labMenu[0].Tag(), "2101+");
  EXPECT_EQ(host->labMenu[1].Tag(), "2103+có nhớ hoặc không");
  EXPECT_EQ(host->labMenu[0].Left(), 1240 + 200 + 50);
  EXPECT_TRUE(host->labMenu[1].Visible());
  // One row has a sub-menu, yet there are two arrows. In the panel opened with -1, two such rows
  // gave a count of 2.
  EXPECT_EQ(host->imgTamgiac.Count(), 2);

  // A second panel keeps the rows of the first.
  gMenu.MenuItems = {{"T2101", "Xem đồng hồ", "", ""}};
  gMenu.MenuItemIndex = 1;
  OpenMenu(*host, 1);
  // Two rows from the first panel and one from the second. The new row takes index 2, so in this
  // layout a label's index is not its index in gMenu.MenuItems.
  EXPECT_EQ(host->labMenu.Count(), 3);
  EXPECT_EQ(host->labMenu[1].Caption(), "Cộng tổng quát");
  EXPECT_EQ(host->labMenu[2].Tag(), "T2101+");
  EXPECT_EQ(host->labMenu[2].Left(), 5040 + 200 + 50);
}

TEST_F(ShowMenuTest, ATeacherOpensFollowsAndPicks) {
  // The click lands on the caption, not on the button image, so it also covers the caption's own
  // handler.
  driver.Click(*host, "lblGrade", 0);
  ASSERT_TRUE(host->pMenu1.Visible());
  EXPECT_FALSE(host->pMenu2.Visible());
  ASSERT_EQ(host->labMenu.Count(), 7);
  EXPECT_EQ(host->labMenu[0].Caption(), "Cộng 2 số có nhớ, số thứ nhất có kết thúc là chữ số k");

  // Over a row with variants: its sub-menu opens beside it.
  driver.MouseMove(*host, "labMenu", 0);
  EXPECT_EQ(host->HotRow(), 0);
  ASSERT_TRUE(host->pMenu2.Visible());
  EXPECT_EQ(host->labMenu2.Count(), 9);
  EXPECT_EQ(host->labMenu2[0].Caption(), "k = 9");
  driver.MouseMove(*host, "labMenu2", 2);
  EXPECT_EQ(host->HotSubRow(), 2);
  driver.Click(*host, "labMenu2", 2);
  // The sub-menu counts down from 9, so index 2 is the third code, 2105c7. The pick closes both
  // panels.
  EXPECT_THAT(host->picked, ElementsAre("2105c7"));
  EXPECT_FALSE(host->pMenu1.Visible());
  EXPECT_FALSE(host->pMenu2.Visible());

  // Another row with variants replaces the sub-menu; a row without closes it, and picking it
  // gives its own code.
  driver.Click(*host, "lblGrade", 0);
  // Works on a reopened menu because closing set the hot row back to -1; a leftover index could
  // make the hover look like a repeat and be ignored.
  driver.MouseMove(*host, "labMenu", 3);
  EXPECT_EQ(host->labMenu2.Count(), 4);
  EXPECT_EQ(host->labMenu2[3].Caption(), "Trừ hai số có nhớ trong phạm vi 100 (tổng quát)");
  driver.MouseMove(*host, "labMenu", 5);
  EXPECT_FALSE(host->pMenu2.Visible());
  // The row is already hot, so the click does not open anything again and records the row's own
  // code.
  driver.Click(*host, "labMenu", 5);
  EXPECT_THAT(host->picked, ElementsAre("2105c7", "2109"));

  // Clicking a row with variants only opens them; Escape closes without a pick.
  driver.Click(*host, "lblGrade", 4);
  // No hover comes before this click: PickRow highlights the row and opens its variants itself.
  driver.Click(*host, "labMenu", 2);
  EXPECT_TRUE(host->pMenu2.Visible());
  EXPECT_EQ(host->labMenu2[3].Caption(), "Trường hợp tổng quát");
  driver.Key(ui::VK_ESCAPE);
  EXPECT_FALSE(host->pMenu1.Visible());
  EXPECT_FALSE(host->pMenu2.Visible());
  // Still the two earlier picks, so neither the click on the row with variants nor Escape added a
  // code.
  EXPECT_EQ(host->picked.size(), 2u);
}

// Screen rectangle of a control, in work-area twips.
struct Box {
  int l, t, r, b;
};
// Uses screen positions, so that controls with different parents, such as a row and the sub-menu
// panel, can be compared.
Box BoxOf(const ui::Control& c) { return {c.ScreenLeft(), c.ScreenTop(), c.ScreenLeft() + c.Width(), c.ScreenTop() + c.Height()}; }
// Strict comparisons: boxes that merely share an edge do not overlap, so one ending at 330 and
// another starting at 330 count as apart.
bool Overlap(Box a, Box b) { return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b; }
// Touching the outer edge still counts as inside, unlike the strict test for overlap.
bool Inside(Box a, Box in) { return a.l >= in.l && a.r <= in.r && a.t >= in.t && a.b <= in.b; }

TEST_F(ShowMenuTest, TheMenuAndASubMenuDrawnLegibly) {
  // Must come before the click, because the host looks up the list's name when the button is
  // pressed.
  host->barLists[0] = "MenuGrade3AddSubTo10000";  // room for the sub-menu on its right
  driver.Click(*host, "lblGrade", 0);
  driver.MouseMove(*host, "labMenu", 5);  // 3208, "Cộng, trừ 3 số có 4 chữ số"
  ASSERT_TRUE(host->pMenu2.Visible());
  // Puts a highlight in the sub-menu as well, so the picture shows both panels with a hot row.
  driver.MouseMove(*host, "labMenu2", 1);
  std::filesystem::create_directories(ARDELUNE_TEST_TMP);
  const auto png = std::filesystem::path(ARDELUNE_TEST_TMP) / "teacher_menu.png";
  // The picture is for looking at; the test checks just that it could be written. The geometry is
  // checked on the controls below.
  ASSERT_TRUE(render::WriteFormPng(*host, png.string()));

  // Every caption fits its label, the labels of a panel lie in its backdrop and apart, and the
  // sub-menu covers no text of the main panel.
  const Box back1 = BoxOf(host->Picnen), back2 = BoxOf(host->Picnen2), sub = BoxOf(host->pMenu2);
  std::vector<Box> texts;
  for (const ui::Label& l : host->labMenu) {
    EXPECT_LE(ui::TextWidthTwips(l.Font(), l.Caption()), l.Width()) << l.Caption();
    EXPECT_LE(ui::TextHeightTwips(l.Font(), l.Caption()), l.Height()) << l.Caption();
    EXPECT_TRUE(Inside(BoxOf(l), back1)) << l.Caption();
    Box text = BoxOf(l);
    // The box is narrowed to the caption. Labels are as wide as the widest row and the sub-menu
    // overlaps the panel, so a whole label may reach under it while its text must not.
    text.r = text.l + ui::TextWidthTwips(l.Font(), l.Caption());
    EXPECT_FALSE(Overlap(text, sub)) << l.Caption();
    // Comparing a label with those before it is enough to cover each pair once.
    for (const Box& other : texts) EXPECT_FALSE(Overlap(BoxOf(l), other)) << l.Caption();
    texts.push_back(BoxOf(l));
  }
  // Emptied between the panels: sub-menu rows are compared with one another and not with the main
  // rows, whose boxes they may cross.
  texts.clear();
  for (const ui::Label& l : host->labMenu2) {
    EXPECT_LE(ui::TextWidthTwips(l.Font(), l.Caption()), l.Width()) << l.Caption();
    EXPECT_TRUE(Inside(BoxOf(l), back2)) << l.Caption();
    for (const Box& other : texts) EXPECT_FALSE(Overlap(BoxOf(l), other)) << l.Caption();
    texts.push_back(BoxOf(l));
  }
  for (const ui::Image& a : host->imgTamgiac) {
    // A hidden arrow may keep an old position, so it is left out.
    if (a.Visible()) {
      EXPECT_TRUE(Inside(BoxOf(a), back1));
      EXPECT_FALSE(Overlap(BoxOf(a), sub));
    }
  }
  // The lower limit is the 8740 that the fitting test also expects, applied here to both panels
  // with real lists.
  EXPECT_TRUE(Inside(BoxOf(host->pMenu1), {0, 0, 12000, 9000 - 260}));
  EXPECT_TRUE(Inside(sub, {0, 0, 12000, 9000 - 260}));
}

}  // namespace
}  // namespace ard
