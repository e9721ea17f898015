// The windows a teacher meets with a full lesson and long texts, drawn without a display and
// written to the test's scratch folder to look at (ARDELUNE_KEEP_SCRATCH keeps them), with what
// the eye would catch checked: texts cut off and controls lying over each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Png.h"
#include "platform/testing/Gtest.h"
#include "platform/text/Strings.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TreeView.h"
#include "shell/frmOption.h"
#include "shell/lessons/ActionList.h"
#include "shell/lessons/frmAddEditActions.h"
#include "shell/lessons/frmBaiGiang.h"
#include "shell/lessons/frmEditMathFile.h"
#include "shell_support.h"

namespace ard {
namespace {

struct Rect {
  int l, t, r, b;
  // Edges that only touch do not count as meeting: a box ending at 100 and another starting at 100
  // lie apart, while a start at 99 would overlap if their heights also cross.
  bool Meets(const Rect& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};
// Screen coordinates put controls on a common origin, so they can be compared even when they sit
// in different containers.
Rect Of(const ui::Control& c) {
  return {c.ScreenLeft(), c.ScreenTop(), c.ScreenLeft() + c.Width(), c.ScreenTop() + c.Height()};
}

class Screenshots : public shelltest::ShellTest {
 protected:
  // The catalogue is read afresh for each test, after the resets, because the lesson rows and the
  // picker's tree are built from it.
  void SetUp() override {
    ShellTest::SetUp();
    ResetActionList();
    ResetPickerState();
    ASSERT_TRUE(ReadActionList(files::AppPath() + "\\Common\\Data\\FullAction.act"));
  }
  // Makes the folder if needed, so that a test can pass the returned path straight to the drawing
  // call.
  std::string Png(const std::string& name) {
    std::filesystem::create_directories(ARDELUNE_TEST_TMP);
    return (std::filesystem::path(ARDELUNE_TEST_TMP) / (name + ".png")).string();
  }
  // A lesson of 30 catalogue activities under a long name.
  static void ThirtyRows() {
    LessonFile& lesson = gLesson.CurrentLesson;
    lesson.LessonName = "Ôn tập cuối học kì hai: cộng, trừ, nhân, chia các số trong phạm vi 100 000 và giải bài toán";
    lesson.Author = "Nguyễn Thị Lan";
    lesson.Activities.clear();
    // Element 0 is skipped. The loop ends at 30 activities or at the end of the catalogue, so a
    // short catalogue gives fewer rows, which the tests notice by their counts.
    for (size_t i = 1; i < gActionList.size() && lesson.Activities.size() < 30; ++i) {
      const ActionListEntry& e = gActionList[i];
      if (e.Type != 1) continue;
      LessonActivity a;
      a.ActionListId = e.ID;
      a.Name = text::Trim(e.Name);
      a.ActionCode = e.ActionID;
      a.Class = e.Class;
      a.Minutes = 10;
      // The size before the push alternates the kind: 0 for the first activity, 1 for the second,
      // 0 for the third.
      a.Kind = static_cast<uint8_t>(lesson.Activities.size() % 2);
      a.Description = "Học sinh đọc kĩ đề bài, đặt tính cho thẳng cột rồi tính từ phải sang trái; "
                      "giáo viên nhắc lại cách nhớ sang hàng bên trái.";
      lesson.Activities.push_back(a);
    }
    // The vector now holds one element more than the lesson has activities: 31 elements for a
    // count of 30.
    lesson.Activities.push_back(LessonActivity{});  // the spare element
  }
  // The lines of a word-wrapped label fit its box.
  static void ExpectWhole(const ui::Label& label) {
    // Wrapping uses the label's own font and width, so a font reduced to fit is measured as it is
    // drawn. A line can still come out wider than the box, for example with one very long word,
    // hence the separate width check.
    const std::vector<std::string> lines = ui::WrapText(label.Font(), label.Caption(), label.Width());
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, ui::TextWidthTwips(label.Font(), line));
    EXPECT_LE(widest, label.Width()) << label.Name();
    EXPECT_LE(static_cast<int>(lines.size()) * ui::TextHeightTwips(label.Font()), label.Height()) << label.Name();
  }
  // No two of the controls overlap.
  static void ExpectApart(const std::vector<const ui::Control*>& controls) {
    // Starting j at i + 1 compares each pair once and no control with itself. Hidden controls are
    // passed over, so a test must first make sure that those it cares about are shown.
    for (size_t i = 0; i < controls.size(); ++i)
      for (size_t j = i + 1; j < controls.size(); ++j)
        if (controls[i]->IsShown() && controls[j]->IsShown()) {
          EXPECT_FALSE(Of(*controls[i]).Meets(Of(*controls[j]))) << controls[i]->Name() << " meets " << controls[j]->Name();
        }
  }
  testing::TestDriver driver;
};

TEST_F(Screenshots, ThePlayerWithThirtyRowsALongNameAndATwoLineDescription) {
  ThirtyRows();
  ASSERT_EQ(gLesson.CurrentLesson.ActivityCount(), 30);
  gSettings.ShowDetails = true;
  gActivity.ActivityClass = 3;
  auto player = std::make_shared<frmBaiGiang>();
  player->Show();
  ui::ListView& lv = player->ViewMathFile;
  ASSERT_EQ(lv.ItemCount(), 30);
  // A click on a row shows its details.
  driver.ClickAt(static_cast<float>(lv.ScreenLeft() + 3000),
                 static_cast<float>(lv.ScreenTop() + 30 + lv.HeaderHeight() + lv.RowHeight() + lv.RowHeight() / 2));
  // Without this check, hidden detail labels would be left out of the overlap test unnoticed.
  ASSERT_TRUE(player->lblDetail[1].Visible());
  // Making the long name fit by shrinking its font below 10 would fail here, even if the text were
  // whole.
  EXPECT_GE(player->lblTieuDe.Font().Size, 10);
  ExpectWhole(player->lblTieuDe);
  ExpectWhole(player->lblDetail[0]);
  ExpectWhole(player->lblDetail[1]);
  ExpectApart({&player->lblTieuDe, &player->swfTitle, &player->swfLogo, &player->ImgSach, &lv, &player->lblDetail[0],
               &player->lblDetail[1], &player->lblGiaoVien, &player->swfCompany, &player->imgClose1,
               &player->swfStar[0], &player->swfStar[1], &player->swfStar[2], &player->swfStar[3],
               &player->swfStar[4], &player->swfStar[5]});
  ASSERT_TRUE(render::WriteFormPng(*player, Png("player_30_rows")));
  // Asking for the last row as the top one brings the end of the list into the second picture.
  lv.SetTopIndex(lv.ItemCount());
  ASSERT_TRUE(render::WriteFormPng(*player, Png("player_30_rows_end")));
  player->Unload();
}

TEST_F(Screenshots, TheEditorWithThirtyRows) {
  ThirtyRows();
  auto editor = std::make_shared<frmEditMathFile>();
  editor->Show();
  // The spare element must not appear as a 31st row.
  EXPECT_EQ(editor->lsvActivity.ItemCount(), 30);
  ASSERT_TRUE(render::WriteFormPng(*editor, Png("editor_30_rows")));
  editor->lsvActivity.SetTopIndex(editor->lsvActivity.ItemCount());
  ASSERT_TRUE(render::WriteFormPng(*editor, Png("editor_30_rows_end")));
  editor->Unload();
}

TEST_F(Screenshots, TheOptionsDialogWithItsListOpen) {
  MakeProgramFolder();
  auto options = std::make_shared<frmOption>();
  options->Show();
  options->Combo1.SetDroppedDown(true);
  ASSERT_TRUE(options->Combo1.DroppedDown());
  // The whole work area is drawn instead of the form alone, so that the open list is in the
  // picture even where it reaches past the form's edge.
  ASSERT_TRUE(render::WriteWorkAreaPng(Png("options_list_open")));
  options->Unload();
}

TEST_F(Screenshots, ThePickerWithALongEntry) {
  // The mode is set before the picker is created, so the window finds it when it opens.
  gPicker.PickerAddMode = true;
  auto picker = std::make_shared<frmAddEditActions>();
  picker->Show();
  ui::TreeView& tree = picker->TreeView1;
  // The activity with the longest name, opened and chosen.
  ui::TreeNode* longest = nullptr;
  for (int i = 1; i <= tree.NodeCount(); ++i) {
    ui::TreeNode& n = tree.Node(i);
    // Only nodes without children are candidates. Length is counted in bytes, so accented
    // Vietnamese letters weigh more than plain ones; of equal lengths the first is kept.
    if (n.ChildCount() == 0 && (!longest || n.Text().size() > longest->Text().size())) longest = &n;
  }
  ASSERT_NE(longest, nullptr);
  longest->EnsureVisible();
  longest->SetSelected(true);
  // The click event is raised by hand after the node is selected, to have the picker respond as it
  // would to a user's choice.
  tree.NodeClick(tree.Index(), *longest);
  ASSERT_TRUE(render::WriteWorkAreaPng(Png("picker_long_entry")));

  // The pointer on the row of the cut entry: its tooltip tells the whole entry; on a row shown
  // whole (the entry's grade) there is none.
  auto pointAt = [&](const ui::TreeNode& n) {
    const std::vector<ui::TreeNode*> rows = tree.VisibleNodes();
    // A node that is not among the visible ones gives an index equal to the number of rows, which
    // the next assertion refuses.
    const int index = static_cast<int>(std::find(rows.begin(), rows.end(), &n) - rows.begin());
    ASSERT_LT(index, static_cast<int>(rows.size()));
    // The tree scrolls only when the row is out of view. With TopRow 10, index 12 becomes row 2 on
    // screen, and the pointer goes two and a half rows below the start.
    if (index < tree.TopRow() || index >= tree.TopRow() + tree.VisibleRows()) tree.SetTopRow(index);
    const int row = index - tree.TopRow();
    driver.MouseMove(tree, 0, 0, 1500, static_cast<float>(30 + row * tree.RowHeight() + tree.RowHeight() / 2));
  };
  // The tooltip check means something only if the entry really is cut, so that is established
  // first.
  ASSERT_TRUE(tree.TextCut(*longest));
  pointAt(*longest);
  EXPECT_EQ(tree.ToolTipText(), longest->Text());
  // Climbs from the chosen entry to the nearest ancestor whose text begins with "Lớp"; rfind with
  // position 0 tests the beginning only. Running out of parents leaves null, caught by the
  // assertion below.
  const ui::TreeNode* grade = longest->Parent();
  while (grade && grade->Text().rfind("Lớp", 0) != 0) grade = grade->Parent();
  ASSERT_NE(grade, nullptr);
  ASSERT_FALSE(tree.TextCut(*grade));
  pointAt(*grade);
  // Coming from the cut entry, this also shows that its tooltip does not linger on the next row.
  EXPECT_EQ(tree.ToolTipText(), "");
  picker->Unload();
}

}  // namespace
}  // namespace ard
