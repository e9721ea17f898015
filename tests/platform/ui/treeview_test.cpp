// The tree view, the grid and the drive and folder lists of the authoring windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "click_support.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/DriveList.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/Ui.h"

using namespace ard::ui;

namespace {

class frmTree : public Form {
 public:
  TreeView tree{this, "tvTopics"};
  Grid grid{this, "grdList"};
  std::vector<std::string> events;

  frmTree() : Form("frmTree") {
    SetBorderStyle(0);
    Move(0, 0, 9000, 6000);
    tree.Move(300, 300, 4200, 1800);
    grid.Move(4800, 300, 3900, 1800);
    tree.NodeClick = [this](int, TreeNode& n) { events.push_back("click " + n.Text()); };
    tree.Expand = [this](int, TreeNode& n) { events.push_back("expand " + n.Text()); };
    tree.Collapse = [this](int, TreeNode& n) { events.push_back("collapse " + n.Text()); };
    grid.RowSelected = [this](int, int row) { events.push_back("row " + std::to_string(row)); };
  }
  // Top "Nhóm", below it "Số" and "Hình", below "Số" three lessons.
  void Fill() {
    TreeNode& top = tree.AddTop("root", "Nhóm", 1);
    TreeNode& so = tree.AddChild(top, "root1", "Số", 7);
    tree.AddChild(top, "root8", "Hình", 7);
    for (int i = 1; i <= 3; ++i) tree.AddChild(so, "root1N11" + std::to_string(i), "Bài " + std::to_string(i), 9);
  }
};

using ard::ui::test::ClickAt;

// The middle of a tree row, right of its +/- box.
float RowY(const TreeView& t, int row) {
  return static_cast<float>(2 * kTwipsPerPixel + row * t.RowHeight() + t.RowHeight() / 2 - t.TopRow() * t.RowHeight());
}

TEST(TreeView, NodesKnowTheirPlaceKeyAndPath) {
  ard::testing::TestDriver driver;
  auto f = std::make_shared<frmTree>();
  f->Fill();
  TreeView& t = f->tree;
  ASSERT_EQ(t.NodeCount(), 6);
  EXPECT_EQ(t.Node(1).Text(), "Nhóm");
  EXPECT_EQ(t.Node(4).Key(), "root1N111");
  TreeNode& lesson = *t.FindNode("root1N112");
  EXPECT_EQ(lesson.Index(), 5);
  EXPECT_EQ(lesson.Parent()->Text(), "Số");
  EXPECT_EQ(lesson.Root()->Text(), "Nhóm");
  EXPECT_EQ(lesson.FullPath("\\"), "Nhóm\\Số\\Bài 2");
  EXPECT_EQ(t.FindNode("nothing"), nullptr);

  // A key already used is not given again; the node is still added.
  TreeNode& twin = t.AddChild(lesson, "root1", "Trùng khoá");
  EXPECT_EQ(twin.Key(), "");
  EXPECT_EQ(t.FindNode("root1")->Text(), "Số");

  // Siblings before, after and first; the collection keeps the order of adding.
  TreeNode& first = t.Add(&lesson, NodeRelation::First, "a", "Đầu");
  t.Add(&lesson, NodeRelation::Previous, "b", "Trước");
  t.Add(&lesson, NodeRelation::Next, "c", "Sau");
  std::vector<std::string> texts;
  for (TreeNode* n : lesson.Parent()->Children()) texts.push_back(n->Text());
  EXPECT_EQ(texts, (std::vector<std::string>{"Đầu", "Bài 1", "Trước", "Bài 2", "Sau", "Bài 3"}));
  EXPECT_EQ(first.Index(), 8);
  t.Clear();
  EXPECT_EQ(t.NodeCount(), 0);
  EXPECT_TRUE(t.TopNodes().empty());
}

TEST(TreeView, ExpandingByProgramOrUserRaisesTheEvents) {
  ard::testing::TestDriver driver;
  auto f = std::make_shared<frmTree>();
  f->Fill();
  f->Show();
  TreeView& t = f->tree;
  EXPECT_EQ(t.VisibleNodes().size(), 1u);
  t.Node(1).SetExpanded(true);
  t.Node(4).SetExpanded(true);  // a node without children changes state but raises nothing
  EXPECT_EQ(f->events, (std::vector<std::string>{"expand Nhóm"}));
  EXPECT_EQ(t.VisibleNodes().size(), 3u);

  // The +/- box of row 1 ("Số", one level in) opens it; a click on its text selects it.
  f->events.clear();
  const float box = static_cast<float>(2 * kTwipsPerPixel + t.Indentation() + t.Indentation() / 2);
  ClickAt(t, box, RowY(t, 1));
  EXPECT_EQ(f->events, (std::vector<std::string>{"expand Số"}));
  EXPECT_EQ(t.VisibleNodes().size(), 6u);
  f->events.clear();
  ClickAt(t, box + 900, RowY(t, 3));
  EXPECT_EQ(f->events, (std::vector<std::string>{"click Bài 2"}));
  EXPECT_EQ(t.SelectedNode(), t.FindNode("root1N112"));

  // A double click on a node's text opens or closes it.
  f->events.clear();
  ClickAt(t, box + 600, RowY(t, 1), true);
  ASSERT_GE(f->events.size(), 2u);
  EXPECT_EQ(f->events.back(), "collapse Số");
  EXPECT_FALSE(t.FindNode("root1")->Expanded());

  // Closing a branch that hides the selected node moves the selection onto the branch.
  t.FindNode("root1N112")->SetSelected(true);  // opens the way to it
  EXPECT_TRUE(t.FindNode("root1")->Expanded());
  t.FindNode("root1")->SetExpanded(false);
  EXPECT_EQ(t.SelectedNode(), t.FindNode("root1"));
}

TEST(TreeView, ArrowKeysWalkTheVisibleRows) {
  ard::testing::TestDriver driver;
  auto f = std::make_shared<frmTree>();
  f->Fill();
  f->Show();
  TreeView& t = f->tree;
  ASSERT_TRUE(t.SetFocus());
  t.Node(1).SetSelected(true);
  f->events.clear();
  driver.Key(VK_RIGHT);  // opens the top node
  driver.Key(VK_RIGHT);  // goes to its first child
  driver.Key(VK_RIGHT);  // opens it
  driver.Key(VK_DOWN);
  driver.Key(VK_END);
  driver.Key(VK_LEFT);   // from a leaf to its parent
  EXPECT_EQ(f->events, (std::vector<std::string>{"expand Nhóm", "click Số", "expand Số", "click Bài 1", "click Hình",
                                                 "click Nhóm"}));
}

TEST(TreeView, RowsThatDoNotFitScroll) {
  ard::testing::TestDriver driver;
  auto f = std::make_shared<frmTree>();
  TreeView& t = f->tree;
  TreeNode& top = t.AddTop("root", "Danh sách");
  for (int i = 0; i < 40; ++i) t.AddChild(top, "k" + std::to_string(i), "Bài " + std::to_string(i));
  top.SetExpanded(true);
  EXPECT_TRUE(t.HasScrollBar());
  const int rows = t.VisibleRows();
  t.Node(41).EnsureVisible();  // the last row, row 40 below the top node
  EXPECT_EQ(t.TopRow(), 40 - rows + 1);
  bool onButton = true;
  EXPECT_EQ(t.NodeAt(600, RowY(t, t.TopRow()), &onButton), &t.Node(t.TopRow() + 1));
  EXPECT_FALSE(onButton);
  t.SetTopRow(1000);
  EXPECT_EQ(t.TopRow(), 41 - rows);
  // Its own surface holds the drawing the renderer replays.
  ImageList images(f.get(), "imgNodes");
  t.SetImageList(&images);
  EXPECT_GT(t.Surface().OperationCount(), 10u);
}

// A row cuts its text where the text would pass the rows' right edge: its own width, its depth
// and its picture push it right, and a scroll bar moves the edge left. Measured: the text starts
// one indentation per level plus the +/- column in, after 2 pixels of margin and 2 of padding.
TEST(TreeView, ARowKnowsWhenItsTextIsCut) {
  ard::testing::TestDriver driver;
  auto f = std::make_shared<frmTree>();
  TreeView& t = f->tree;
  TreeNode& top = t.AddTop("root", "Nhóm");
  TreeNode& child = t.AddChild(top, "c", "Lớp 5");
  top.SetExpanded(true);
  auto room = [&](int depth) {  // the widest text a row at this depth shows whole
    const int inner = t.Width() - 2 * 2 * kTwipsPerPixel - (t.HasScrollBar() ? TreeView::kScrollBarWidth : 0);
    return inner - (depth + 1) * t.Indentation() - 4 * kTwipsPerPixel;
  };
  auto check = [&](TreeNode& n, int depth) {
    SCOPED_TRACE(depth);
    std::string text = "Chia";
    for (int i = 0; i < 200; ++i, text += "a") {
      n.SetText(text);
      EXPECT_EQ(t.TextCut(n), TextWidthTwips(t.Font(), text) > room(depth)) << text;
    }
  };
  check(top, 0);
  check(child, 1);
  child.SetText("Lớp 5");
  EXPECT_FALSE(t.TextCut(child));
  for (int i = 0; i < 40; ++i) t.AddChild(top, "k" + std::to_string(i), "Bài " + std::to_string(i));
  ASSERT_TRUE(t.HasScrollBar());
  check(top, 0);
}

TEST(Grid, CellsHeadersAndRowChoice) {
  ard::testing::TestDriver driver;
  auto f = std::make_shared<frmTree>();
  f->Show();
  Grid& g = f->grid;
  g.SetCols(3);
  g.SetRows(1);
  g.SetTextMatrix(0, 0, "Stt");
  g.SetTextMatrix(0, 1, "ID");
  g.SetRows(31);
  for (int r = 1; r <= 30; ++r) g.SetTextMatrix(r, 1, "N11" + std::to_string(r));
  EXPECT_EQ(g.TextMatrix(0, 1), "ID");
  EXPECT_EQ(g.TextMatrix(7, 1), "N117");
  EXPECT_EQ(g.TextMatrix(99, 1), "");  // outside: empty, never a crash
  EXPECT_EQ(g.Row(), -1);

  // The header row is not a row to choose; a click below it chooses the row under the pointer.
  ClickAt(g, 300, static_cast<float>(2 * kTwipsPerPixel + g.RowHeight() / 2));
  EXPECT_TRUE(f->events.empty());
  ClickAt(g, 300, static_cast<float>(2 * kTwipsPerPixel + 2 * g.RowHeight() + g.RowHeight() / 2));
  EXPECT_EQ(f->events, (std::vector<std::string>{"row 2"}));
  EXPECT_EQ(g.Row(), 2);

  // Keys move the choice and scroll; setting the row in code raises nothing.
  ASSERT_TRUE(g.SetFocus());
  f->events.clear();
  driver.Key(VK_END);
  EXPECT_EQ(f->events, (std::vector<std::string>{"row 30"}));
  EXPECT_EQ(g.TopRow(), 30 - g.VisibleRows() + 1);
  g.SetRow(1);
  EXPECT_EQ(g.TopRow(), 1);
  EXPECT_EQ(f->events.size(), 1u);
  g.SetRow(0);  // the header cannot be chosen
  EXPECT_EQ(g.Row(), -1);

  // Fewer rows take their cells along and drop a choice beyond them.
  g.SetRow(20);
  g.SetRows(10);
  EXPECT_EQ(g.Row(), -1);
  EXPECT_EQ(g.TextMatrix(9, 1), "N119");
}

class DriveFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::path(ARDELUNE_TEST_TMP) / "drives";
    std::filesystem::remove_all(root_);
    for (const char* d : {"Bài giảng/Lớp 1", "Bài giảng/Lớp 2", "Bài giảng/.ẩn", "Ảnh"})
      std::filesystem::create_directories(root_ / "home" / d);
    std::ofstream(root_ / "home" / "Bài giảng" / "bai1.math") << "x";
    std::filesystem::create_directories(root_ / "usb");
    SetUserRootsForTesting({root_ / "home", root_ / "usb", root_ / "gone"});
  }
  void TearDown() override { SetUserRootsForTesting({}); }
  std::filesystem::path root_;
};

TEST_F(DriveFolders, RootsAndTheFolderTree) {
  ard::testing::TestDriver driver;
  auto f = std::make_shared<frmTree>();
  DriveListBox drives(f.get(), "Drive1");
  DirListBox dirs(f.get(), "Dir1");
  dirs.Move(300, 2400, 4000, 3000);
  int changes = 0;
  drives.Change = [&](int) { ++changes; };
  ASSERT_EQ(drives.ListCount(), 3);
  EXPECT_EQ(drives.Drive(), (root_ / "home").string());
  drives.SetListIndex(1);
  EXPECT_EQ(drives.Drive(), (root_ / "usb").string());
  EXPECT_EQ(changes, 1);
  // A path inside a root chooses that root; one outside every root is added.
  drives.SetDrive((root_ / "home" / "Ảnh").string());
  EXPECT_EQ(drives.ListIndex(), 0);
  drives.SetDrive("/");
  EXPECT_EQ(drives.ListCount(), 4);

  // The folder list: the ancestors, the open folder, then its visible sub-folders in name order.
  ASSERT_TRUE(dirs.SetPath(root_ / "home" / "Bài giảng"));
  const int open = dirs.OpenRow();
  EXPECT_EQ(dirs.PathAt(open), root_ / "home" / "Bài giảng");
  EXPECT_EQ(dirs.PathAt(open - 1), root_ / "home");
  EXPECT_EQ(dirs.PathAt(0), std::filesystem::path("/"));
  ASSERT_EQ(dirs.ListCount(), open + 3);
  EXPECT_EQ(dirs.PathAt(open + 1), root_ / "home" / "Bài giảng" / "Lớp 1");
  EXPECT_EQ(dirs.PathAt(open + 2), root_ / "home" / "Bài giảng" / "Lớp 2");
  EXPECT_EQ(dirs.ListIndex(), open);
  // A folder that cannot be opened changes nothing.
  EXPECT_FALSE(dirs.SetPath(root_ / "gone"));
  EXPECT_FALSE(dirs.SetPath(root_ / "home" / "Bài giảng" / "bai1.math"));
  EXPECT_EQ(dirs.Path(), root_ / "home" / "Bài giảng");
}

}  // namespace
