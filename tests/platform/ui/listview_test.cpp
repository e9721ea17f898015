#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "click_support.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/Color.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Ui.h"

using namespace ard::ui;

namespace {

class frmList : public Form {
 public:
  ListView lv{this, "lvItems"};
  std::vector<std::string> events;

  frmList() : Form("frmList") {
    SetBorderStyle(0);
    Move(0, 0, 6000, 4500);
    lv.Move(300, 300, 4500, 2400);
    lv.AddColumn("STT", 900);
    lv.AddColumn("Nội dung", 3000);
    lv.ItemClick = [this](int, ListItem& item) { events.push_back("item " + std::to_string(item.Index())); };
    lv.DblClick = [this](int) { events.push_back("dblclick"); };
    lv.KeyPress = [this](int, int& k) { events.push_back("key " + std::to_string(k)); };
  }
  void Fill(int n) {
    for (int i = 1; i <= n; ++i) {
      ListItem& it = lv.AddItem(std::to_string(i));
      it.SetTag(std::to_string(i - 1));
      it.SetSubItems(1, "Hoạt động " + std::to_string(i));
    }
  }
};

using ard::ui::test::ClickAt;

// Centre of item i's first cell, in the list's own twips.
float RowY(const ListView& lv, int i) {
  return static_cast<float>(2 * kTwipsPerPixel + lv.HeaderHeight() + (i - lv.TopIndex()) * lv.RowHeight() +
                            lv.RowHeight() / 2);
}

TEST(ListView, ItemsSubItemsAndSelectionKeepTheirNumbers) {
  ard::testing::TestDriver driver;
  frmList f;
  f.Fill(3);
  ListView& lv = f.lv;
  EXPECT_EQ(lv.ItemCount(), 3);
  EXPECT_EQ(lv.Item(2).Text(), "2");
  EXPECT_EQ(lv.Item(2).SubItems(1), "Hoạt động 2");
  EXPECT_EQ(lv.Item(2).SubItems(5), "");
  EXPECT_EQ(lv.Item(3).Tag(), "2");
  EXPECT_EQ(lv.SelectedItem(), nullptr);
  lv.Item(2).SetSelected(true);
  EXPECT_EQ(lv.SelectedItem(), &lv.Item(2));
  EXPECT_TRUE(lv.Item(2).Selected());
  // Inserting before the selection moves it along; removing it clears it.
  ListItem& first = lv.AddItem("0", "k0", 1);
  EXPECT_EQ(first.Index(), 1);
  EXPECT_EQ(lv.SelectedIndex(), 3);
  EXPECT_EQ(lv.FindItem("k0"), &first);
  lv.RemoveItem(3);
  EXPECT_EQ(lv.SelectedItem(), nullptr);
  EXPECT_EQ(lv.Item(3).Text(), "3");
  EXPECT_EQ(lv.Item(3).Index(), 3);
  EXPECT_THROW(lv.Item(4), std::out_of_range);
  EXPECT_TRUE(f.events.empty());  // selecting in code raises nothing
}

TEST(ListView, ClicksKeysAndDoubleClicksRaiseTheirEvents) {
  ard::testing::TestDriver driver;
  auto f = std::make_shared<frmList>();
  f->Fill(4);
  f->Show();
  ListView& lv = f->lv;
  lv.SetFullRowSelect(true);
  ClickAt(lv, 600, RowY(lv, 3));
  EXPECT_EQ(lv.SelectedIndex(), 3);
  EXPECT_TRUE(lv.HasFocus());
  ClickAt(lv, 600, 60);  // the headers
  ClickAt(lv, 600, RowY(lv, 4) + static_cast<float>(3 * lv.RowHeight()));  // below the rows
  EXPECT_EQ(lv.SelectedIndex(), 3);
  ClickAt(lv, 2000, RowY(lv, 2), true);
  EXPECT_EQ(lv.SelectedIndex(), 2);
  driver.Key(VK_DOWN);
  driver.Key(VK_END);
  driver.Key(VK_END);  // already there: nothing
  driver.Key(VK_HOME);
  driver.Key(VK_RETURN);
  EXPECT_EQ(f->events, (std::vector<std::string>{"item 3", "item 2", "dblclick", "item 3", "item 4", "item 1", "key 13"}));
  f->Unload();
}

TEST(ListView, WithoutFullRowSelectOnlyTheFirstColumnTakesTheClick) {
  ard::testing::TestDriver driver;
  auto f = std::make_shared<frmList>();
  f->Fill(2);
  f->Show();
  ClickAt(f->lv, 2500, RowY(f->lv, 2));
  EXPECT_EQ(f->lv.SelectedIndex(), 0);
  ClickAt(f->lv, 400, RowY(f->lv, 2));
  EXPECT_EQ(f->lv.SelectedIndex(), 2);
  f->Unload();
}

TEST(ListView, LongListsScrollToTheSelection) {
  ard::testing::TestDriver driver;
  auto f = std::make_shared<frmList>();
  f->Fill(40);
  f->Show();
  ListView& lv = f->lv;
  ASSERT_TRUE(lv.HasScrollBar());
  const int rows = lv.VisibleRows();
  ASSERT_LT(rows, 40);
  lv.SetFocus();
  driver.Key(VK_END);
  EXPECT_EQ(lv.SelectedIndex(), 40);
  EXPECT_EQ(lv.TopIndex(), 40 - rows + 1);
  EXPECT_EQ(lv.ItemAt(400, RowY(lv, 40)), 40);
  // A press on the track above the thumb pages back.
  const float trackX = static_cast<float>(lv.Width() - ListView::kScrollBarWidth / 2 - 30);
  ClickAt(lv, trackX, static_cast<float>(lv.HeaderHeight() + 60));
  EXPECT_EQ(lv.TopIndex(), 40 - 2 * rows + 1);
  EXPECT_EQ(lv.SelectedIndex(), 40);
  f->Unload();
}

TEST(ListView, DrawsHeadersRowsColoursAndTheSelection) {
  ard::testing::TestDriver driver;
  frmList f;
  ListView& lv = f.lv;
  lv.SetBackColor(RGB(65, 133, 86));
  lv.SetFullRowSelect(true);
  f.Fill(3);
  lv.Item(1).SetForeColor(RGB(255, 255, 0));
  lv.Item(1).ListSubItems(1).ForeColor = RGB(255, 255, 0);
  lv.Item(2).SetForeColor(RGB(0, 255, 0));
  lv.Item(2).ListSubItems(1).ForeColor = RGB(0, 255, 0);
  lv.Item(3).SetSelected(true);

  const Canvas& c = lv.Surface();
  auto count = [&](int row, uint32_t color) {
    const float top = static_cast<float>(2 * kTwipsPerPixel + lv.HeaderHeight() + (row - 1) * lv.RowHeight());
    int n = 0;
    for (float y = top; y < top + static_cast<float>(lv.RowHeight()); y += kTwipsPerPixel)
      for (float x = 45; x < 3800; x += kTwipsPerPixel) n += c.Point(x, y) == color;
    return n;
  };
  EXPECT_EQ(c.Point(2000, static_cast<float>(lv.HeaderHeight() / 2)), ResolveColor(kColorButtonFace));
  EXPECT_GT(count(1, RGB(255, 255, 0)), 20);   // yellow text in both columns
  EXPECT_GT(count(2, RGB(0, 255, 0)), 20);
  EXPECT_EQ(count(1, RGB(0, 255, 0)), 0);
  EXPECT_GT(count(2, RGB(65, 133, 86)), 500);  // the list's own background around the text
  EXPECT_GT(count(3, ResolveColor(kColorButtonShadow)), 500);  // selected, without the focus

  // Bold text takes more ink than regular text.
  const int regular = count(1, RGB(255, 255, 0));
  lv.Item(1).SetBold(true);
  lv.Item(1).ListSubItems(1).Bold = true;
  const Canvas& bold = lv.Surface();
  (void)bold;
  EXPECT_GT(count(1, RGB(255, 255, 0)), regular);
}

}  // namespace
