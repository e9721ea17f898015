// What every window gains from the control model: drop-down lists that open at their first item,
// the wheel on each kind that scrolls, tooltips that leave with their window, and decomposed
// Vietnamese typed into a box.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/Gtest.h"
#include "platform/text/Nfc.h"
#include "platform/text/Tcvn3.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/Ui.h"

using namespace ard::ui;
using ard::testing::TestDriver;

namespace {

struct Screen : Form {
  explicit Screen(const char* name = "frmTest") : Form(name) {
    SetBorderStyle(0);
    Move(0, 0, 12000, 9000);
  }
};

TEST(ModelDropDown, OpensAtTheFirstItemWithTheCurrentOneLit) {
  TestDriver driver;
  Screen f;
  ComboBox cbo(&f, "cboKind");
  cbo.Move(100, 100, 2400, 315);
  cbo.SetStyle(2);
  for (const char* s : {"Học sinh", "Giáo viên", "Phụ huynh"}) cbo.AddItem(s);
  f.Show();
  cbo.SetListIndex(2);  // the closed box shows one row: the current item alone was in view
  driver.Click(cbo);
  ASSERT_TRUE(cbo.DroppedDown());
  EXPECT_EQ(cbo.TopIndex(), 0);
  EXPECT_EQ(cbo.HotRow(), 2);
  int l, t, w, h;
  cbo.DropRect(l, t, w, h);
  EXPECT_EQ(h, 3 * cbo.ItemHeight() + 2 * kTwipsPerPixel);

  // A current item below the open list's rows is scrolled to, no further.
  driver.Key(VK_ESCAPE);
  for (int i = 3; i < 20; ++i) cbo.AddItem(std::to_string(i));
  cbo.SetListIndex(12);
  driver.Click(cbo);
  ASSERT_TRUE(cbo.DroppedDown());
  EXPECT_EQ(cbo.TopIndex(), 12 - ComboBox::kDropRows + 1);
  driver.Key(VK_ESCAPE);
  cbo.SetListIndex(1);
  driver.Click(cbo);
  EXPECT_EQ(cbo.TopIndex(), 0);
}

// The keys of an open list: End and Home go to the last and the first item, the arrows step, Enter
// takes the lit row and closes the list (the dialog's default button is not pressed), Escape
// closes it; a closed drop-down list takes End and Home too.
TEST(ModelDropDown, KeysOfTheOpenList) {
  TestDriver driver;
  Screen f;
  ComboBox cbo(&f, "cboMonth");
  cbo.Move(100, 100, 2400, 315);
  cbo.SetStyle(2);
  for (int i = 1; i <= 12; ++i) cbo.AddItem("Tháng " + std::to_string(i));
  CommandButton ok(&f, "cmdOK");
  ok.Move(100, 3000, 1200, 400);
  ok.SetDefault(true);
  int okPresses = 0, clicks = 0;
  ok.Click = [&](int) { ++okPresses; };
  cbo.Click = [&](int) { ++clicks; };
  f.Show();
  cbo.SetListIndex(2);
  clicks = 0;
  driver.Click(cbo);
  ASSERT_TRUE(cbo.DroppedDown());
  struct Step {
    int key;
    int listIndex;  // after the key
    bool open;
  };
  const Step steps[] = {{VK_END, 11, true}, {VK_UP, 10, true}, {VK_HOME, 0, true},
                        {VK_DOWN, 1, true}, {VK_END, 11, true}, {VK_RETURN, 11, false}};
  for (const Step& step : steps) {
    driver.Key(step.key);
    SCOPED_TRACE(step.key);
    EXPECT_EQ(cbo.ListIndex(), step.listIndex);
    EXPECT_EQ(cbo.DroppedDown(), step.open);
    if (step.open) {
      EXPECT_EQ(cbo.HotRow(), step.listIndex);
    }
  }
  EXPECT_EQ(cbo.Text(), "Tháng 12");
  EXPECT_EQ(clicks, 5);
  EXPECT_EQ(okPresses, 0) << "Enter in the open list is the list's";
  EXPECT_GE(cbo.TopIndex() + ComboBox::kDropRows, 12) << "the last item was scrolled into view";

  // Enter takes the row the pointer lit, which the keys did not choose.
  driver.Click(cbo);
  ASSERT_TRUE(cbo.DroppedDown());
  cbo.SetHotRow(4);
  driver.Key(VK_RETURN);
  EXPECT_FALSE(cbo.DroppedDown());
  EXPECT_EQ(cbo.ListIndex(), 4);
  // Escape closes without choosing; then Enter is the dialog's again.
  driver.Click(cbo);
  cbo.SetHotRow(7);
  driver.Key(VK_ESCAPE);
  EXPECT_FALSE(cbo.DroppedDown());
  EXPECT_EQ(cbo.ListIndex(), 4);
  EXPECT_EQ(okPresses, 0);
  driver.Key(VK_END);
  EXPECT_EQ(cbo.ListIndex(), 11) << "a closed drop-down list takes End too";
  driver.Key(VK_HOME);
  EXPECT_EQ(cbo.ListIndex(), 0);
  driver.Key(VK_RETURN);
  EXPECT_EQ(okPresses, 1);
}

TEST(ModelWheel, ScrollsEveryKindThatHasRowsOrLines) {
  TestDriver driver;
  Screen f;
  ListBox lst(&f, "lstItems");
  lst.Move(100, 100, 2000, 1000);
  ListView lvw(&f, "lvwRows");
  lvw.Move(2500, 100, 3000, 1500);
  lvw.AddColumn("Tên", 2500);
  TreeView tvw(&f, "tvwTree");
  tvw.Move(6000, 100, 3000, 1500);
  Grid grd(&f, "grdCells");
  grd.Move(100, 3000, 3000, 1500);
  grd.SetCols(2);
  grd.SetRows(40);
  grd.SetFixedRows(1);
  TextBox txt(&f, "txtNote");
  txt.SetMultiLine(true);
  txt.Move(6000, 3000, 3000, 1000);
  ComboBox cbo(&f, "cboKind");
  cbo.Move(100, 6000, 2000, 315);
  cbo.SetStyle(2);
  for (int i = 0; i < 40; ++i) {
    const std::string s = "dòng " + std::to_string(i);
    lst.AddItem(s);
    lvw.AddItem(s);
    tvw.AddTop("k" + std::to_string(i), s);
    cbo.AddItem(s);
  }
  std::string text;
  for (int i = 0; i < 40; ++i) text += "dòng " + std::to_string(i) + "\r\n";
  txt.SetText(text);
  f.Show();

  driver.Wheel(lst, -2);  // two notches towards the user: six rows down
  EXPECT_EQ(lst.TopIndex(), 6);
  driver.Wheel(lst, 5);
  EXPECT_EQ(lst.TopIndex(), 0);
  driver.Wheel(lvw, -1);
  EXPECT_EQ(lvw.TopIndex(), 4);  // 1-based
  driver.Wheel(lvw, -100);
  EXPECT_EQ(lvw.TopIndex(), 40 - lvw.VisibleRows() + 1);
  driver.Wheel(tvw, -1);
  EXPECT_EQ(tvw.TopRow(), 3);
  driver.Wheel(grd, -1);
  EXPECT_EQ(grd.TopRow(), 4);  // below the fixed row
  driver.Wheel(grd, 9);
  EXPECT_EQ(grd.TopRow(), 1);

  // The text box scrolls its lines; what the pointer then reaches is the line shown there.
  driver.Wheel(txt, -2);
  EXPECT_EQ(txt.TopLine(), 6);
  driver.MouseDown(txt, kLeftButton, 0, 60, static_cast<float>(txt.TextInset() + 5));
  driver.MouseUp(txt, kLeftButton, 0, 60, static_cast<float>(txt.TextInset() + 5));
  EXPECT_EQ(txt.TopLine(), 6);  // taking the focus keeps the scroll
  EXPECT_EQ(txt.Lines()[6].firstChar, txt.SelStart());
  // Typing at the end brings the caret's line back into view.
  txt.SetSelStart(static_cast<int>(ard::text::CodePointCount(text)));
  EXPECT_EQ(txt.TopLine(), static_cast<int>(txt.Lines().size()) - txt.VisibleLines());

  // A closed drop-down keeps still; an open one scrolls its list.
  driver.Wheel(cbo, -1);
  EXPECT_EQ(cbo.TopIndex(), 0);
  driver.Click(cbo);
  ASSERT_TRUE(cbo.DroppedDown());
  driver.Wheel(cbo, -1);
  EXPECT_EQ(cbo.TopIndex(), 3);
  driver.Wheel(cbo, -100);
  EXPECT_EQ(cbo.TopIndex(), 40 - ComboBox::kDropRows);
}

TEST(ModelWheel, OverAControlThatDoesNotScrollReachesItsContainer) {
  TestDriver driver;
  Screen f;
  TextBox one(&f, "txtOne");  // a single line does not scroll: nothing happens, nothing breaks
  one.Move(100, 100, 2000, 315);
  f.Show();
  driver.Wheel(one, -1);
  EXPECT_EQ(one.TopLine(), 0);
}

TEST(ModelToolTip, APointerRestingOnACoveredControlLeavesIt) {
  TestDriver driver;
  Screen f;
  CommandButton cmd(&f, "cmdHelp");
  cmd.Move(100, 100, 1200, 400);
  cmd.SetToolTipText("Hướng dẫn");
  f.Show();
  driver.MouseMove(cmd);
  ASSERT_EQ(App::Get().Hover(), &cmd);
  Control* hoverUnderModal = &cmd;
  driver.ExpectModal("frmCover", [&](Form& cover) {
    hoverUnderModal = App::Get().Hover();
    cover.Unload();
  });
  Screen cover("frmCover");
  cover.Move(3000, 3000, 3000, 2000);  // not over the button: the window still covers its form
  cover.ShowModal();
  EXPECT_EQ(hoverUnderModal, nullptr);

  driver.MouseMove(cmd);
  ASSERT_EQ(App::Get().Hover(), &cmd);
  f.Unload();
  EXPECT_EQ(App::Get().Hover(), nullptr);
}

TEST(TextCompose, DecomposedVietnameseComposes) {
  struct Case {
    const char* decomposed;
    const char* composed;
  };
  const Case cases[] = {
      {"a\u0302\u0301", "ấ"},            // canonical order
      {"a\u0301\u0302", "ấ"},            // marks the other way round
      {"a\u0323\u0302", "ậ"},            // dot below first, as NFD puts it
      {"o\u031B\u0323", "ợ"},
      {"u\u031B\u0300", "ừ"},
      {"A\u0306\u0303", "Ẵ"},
      {"\u00E2\u0301", "ấ"},            // partly composed
      {"Tie\u0302\u0301ng Vie\u0323\u0302t", "Tiếng Việt"},
      {"n\u0303", "n\u0303"},            // no such letter: left alone
      {"x\u0301y", "x\u0301y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.composed);
    EXPECT_EQ(ard::text::ComposeVietnamese(c.decomposed), c.composed);
  }
  EXPECT_EQ(ard::text::Utf8ToTcvn3("Vie\u0323\u0302t"), ard::text::Utf8ToTcvn3("Việt"));
}

TEST(TextCompose, DecomposedTextTypedIntoABoxGivesItsLetters) {
  TestDriver driver;
  Screen f;
  TextBox txt(&f, "txtTen");
  txt.Move(100, 100, 4000, 315);
  std::string keys;
  txt.KeyPress = [&](int, int& k) { keys.push_back(static_cast<char>(k)); };
  f.Show();
  ASSERT_TRUE(txt.SetFocus());
  // One input-method commit holding a whole decomposed word.
  App::Get().Text("Tie\u0302\u0301ng");
  EXPECT_EQ(txt.Text(), "Tiếng");
  EXPECT_EQ(keys, ard::text::Utf8ToTcvn3("Tiếng"));
  // The driver types a code point at a time: a mark that comes after its letter replaces it.
  txt.SetText("");
  keys.clear();
  driver.Type(txt, "Vie\u0323\u0302t Nam");
  EXPECT_EQ(txt.Text(), "Việt Nam");
  EXPECT_EQ(txt.Text().find('?'), std::string::npos);
}

}  // namespace
