#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/Gtest.h"
#include "platform/text/Strings.h"
#include "shell/lessons/ActionList.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/lessons/frmAddEditActions.h"
#include "shell_support.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

ActionListEntry Rec(const char* id, const char* name, uint8_t group, uint8_t cls, uint8_t term, uint8_t level,
                    const char* prev, uint8_t type, const char* code = "") {
  ActionListEntry e;
  e.ID = id;
  e.Name = name;
  e.Group = group;
  e.Class = cls;
  e.HocKy = term;
  e.Level = level;
  e.PrevID = prev;
  e.Type = type;
  e.ActionID = code;
  e.Path = std::string("\\") + name;
  e.Notes = std::string("Ghi chú của ") + id;
  return e;
}

// Two groups, two classes, two terms, three levels, and two records the tree must leave out.
std::vector<ActionListEntry> Fixture() {
  return {ActionListEntry{},
          Rec("N111", "Các số", 1, 1, 1, 1, "", 0),                  // 1
          Rec("N112", "Đếm hình", 1, 1, 1, 2, "N111", 1, "1101"),    // 2
          Rec("N113", "Các biến thể", 1, 1, 1, 2, "N111", 0),        // 3
          Rec("N114", "Đếm đến 5", 1, 1, 1, 3, "N113", 1, "N1112"),  // 4
          Rec("N121", "Số đến 20", 1, 1, 2, 1, "", 0),               // 5
          Rec("N122", "Đếm đến 20", 1, 1, 2, 2, "N121", 1, "1201"),  // 6
          Rec("N123", "Lạc lõng", 1, 1, 2, 2, "N111", 1, "1202"),    // 7: its parent is in term 1
          Rec("P211", "Cộng có nhớ", 2, 2, 1, 1, "", 1, "2101"),     // 8: an activity at the top
          Rec("P212", "Trừ", 2, 2, 1, 2, "p211", 1, "2102"),         // 9: PrevID in another case
          Rec("N211", "Ôn tập", 1, 2, 1, 1, "", 0)};                 // 10
}

// The tree as lines "depth key text image tag", in tree order.
void Dump(const std::vector<ui::TreeNode*>& level, int depth, std::vector<std::string>& out) {
  for (ui::TreeNode* n : level) {
    out.push_back(std::string(static_cast<size_t>(depth), '.') + n->Key() + "|" + n->Text() + "|" +
                  std::to_string(n->Image()) + "|" + n->Tag());
    Dump(n->Children(), depth + 1, out);
  }
}

class frmHost : public ui::Form {
 public:
  ui::TreeView tree{this, "tree"};
  frmHost() : Form("frmHost") {}
};

std::vector<std::string> Tree(const std::vector<ActionListEntry>& list, int16_t useGroup, int16_t useClass,
                              int16_t group, int16_t cls, bool useTerm) {
  auto host = std::make_shared<frmHost>();
  BuildTopicTree(host->tree, IndexActionList(list), list, useGroup, useClass, group, cls, useTerm);
  std::vector<std::string> out;
  Dump(host->tree.TopNodes(), 0, out);
  return out;
}

using Lines = std::vector<std::string>;

TEST(AuthoringTopicIndex, BucketsByGroupClassTermAndLevel) {
  const TopicIndex index = IndexActionList(Fixture());
  EXPECT_EQ(index.ClassesSeen, " 1 2");
  ASSERT_EQ(index.Groups.size(), 2u);
  EXPECT_EQ(index.Groups[0].Group, 1);
  EXPECT_EQ(index.Groups[0].Name, "Số - N");
  ASSERT_EQ(index.Groups[0].Classes.size(), 2u);
  const TopicClass& one = index.Groups[0].Classes[0];
  ASSERT_EQ(one.Terms.size(), 2u);
  EXPECT_EQ(one.Terms[0].Level1, (std::vector<int16_t>{1}));
  EXPECT_EQ(one.Terms[0].Level2, (std::vector<int16_t>{2, 3}));
  EXPECT_EQ(one.Terms[0].Level3, (std::vector<int16_t>{4}));
  EXPECT_EQ(one.Terms[1].Level2, (std::vector<int16_t>{6, 7}));
  EXPECT_EQ(index.Groups[1].Classes[0].Terms[0].Level1, (std::vector<int16_t>{8}));
  // Groups and classes come sorted whatever the order of the list.
  std::vector<ActionListEntry> shuffled = Fixture();
  std::swap(shuffled[1], shuffled[8]);
  const TopicIndex again = IndexActionList(shuffled);
  EXPECT_EQ(again.Groups[0].Group, 1);
  EXPECT_EQ(again.ClassesSeen, " 2 1");
}

TEST(AuthoringTopicIndex, TheFourFilterShapes) {
  const std::vector<ActionListEntry> list = Fixture();
  // No filter, no term nodes: groups, classes, then the records of the terms one after another.
  EXPECT_EQ(Tree(list, 0, 0, 0, 0, false),
            (Lines{"root|Nhóm chủ đề|1|",
                   ".root1|Số - N|7|",
                   "..root11|Lớp 1|5|",
                   "...root11N111|Các số|7|1",
                   "....root11N111N112|N112 - Đếm hình|9|2",
                   "....root11N111N113|Các biến thể|7|3",
                   ".....|N114 - Đếm đến 5|9|4",
                   "...root11N121|Số đến 20|7|5",
                   "....root11N121N122|N122 - Đếm đến 20|9|6",
                   "..root12|Lớp 2|5|",
                   "...root12N211|Ôn tập|7|10",
                   ".root2|Bốn phép toán - P|7|",
                   "..root22|Lớp 2|5|",
                   "...root22P211|P211 - Cộng có nhớ|9|8"}));
  // The group filter with term nodes.
  EXPECT_EQ(Tree(list, 1, 0, 1, 0, true),
            (Lines{"r1|Nhóm chủ đề: Số - N|7|",
                   ".r11|Lớp 1|5|",
                   "..r111|Kỳ 1|5|",
                   "...r111N111|Các số|7|1",
                   "....r111N111N112|N112 - Đếm hình|9|2",
                   "....r111N111N113|Các biến thể|7|3",
                   ".....|N114 - Đếm đến 5|9|4",
                   "..r112|Kỳ 2|5|",
                   "...r112N121|Số đến 20|7|5",
                   "....r112N121N122|N122 - Đếm đến 20|9|6",
                   ".r12|Lớp 2|5|",
                   "..r121|Kỳ 1|5|",
                   "...r121N211|Ôn tập|7|10"}));
  // The class filter: one node per group that has the class.
  EXPECT_EQ(Tree(list, 0, 1, 0, 2, false),
            (Lines{"r2|Lớp 2|5|",
                   ".r21|Nhóm chủ đề: Số - N|7|",
                   "..r21N211|Ôn tập|7|10",
                   ".r22|Nhóm chủ đề: Bốn phép toán - P|7|",
                   "..r22P211|P211 - Cộng có nhớ|9|8"}));
  // Both filters: the records are the top, or the terms are.
  EXPECT_EQ(Tree(list, 1, 1, 1, 1, false),
            (Lines{"rN111|Các số|7|1",
                   ".rN111N112|N112 - Đếm hình|9|2",
                   ".rN111N113|Các biến thể|7|3",
                   "..|N114 - Đếm đến 5|9|4",
                   "rN121|Số đến 20|7|5",
                   ".rN121N122|N122 - Đếm đến 20|9|6"}));
  EXPECT_EQ(Tree(list, 1, 1, 2, 2, true), (Lines{"r1|Kỳ 1|5|", ".r1P211|P211 - Cộng có nhớ|9|8"}));
}

TEST(AuthoringTopicIndex, ShapesWithNothingToShow) {
  const std::vector<ActionListEntry> list = Fixture();
  EXPECT_EQ(Tree({}, 0, 0, 0, 0, false), (Lines{"root|Nhóm chủ đề|1|"}));
  EXPECT_EQ(Tree({ActionListEntry{}}, 0, 0, 0, 0, true), (Lines{"root|Nhóm chủ đề|1|"}));
  EXPECT_EQ(Tree(list, 1, 0, 9, 0, false), Lines{});                 // a group not in the list
  EXPECT_EQ(Tree(list, 0, 1, 0, 5, false), (Lines{"r5|Lớp 5|5|"}));  // made even without records
  EXPECT_EQ(Tree(list, 1, 1, 2, 1, false), Lines{});                 // a class the group lacks
}

// The picker window on the fixture list and a lesson file in the scratch folder.
class AuthoringPicker : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetPickerState();
    gActionList = Fixture();
    lessonFile_ = (Scratch() / "bai.math").string();
    gLesson.CurrentLesson.LessonName = "Bài thử";
    gLesson.LessonPath = lessonFile_;
    ASSERT_TRUE(WriteLessonFile(lessonFile_, gLesson.CurrentLesson));
    gSettings.DefaultMinutes = 12;
    gSettings.DefaultKind = 1;
  }
  std::shared_ptr<frmAddEditActions> Open(bool add) {
    gPicker.PickerAddMode = add;
    auto p = std::make_shared<frmAddEditActions>();
    p->Show();
    return p;
  }
  // What a click on the node with this key does.
  static void Choose(frmAddEditActions& p, const std::string& key) {
    ui::TreeNode* n = p.TreeView1.FindNode(key);
    ASSERT_NE(n, nullptr) << key;
    n->SetSelected(true);
    p.TreeView1.NodeClick(p.TreeView1.Index(), *n);
  }
  static LessonFile FileLesson(const std::string& path) {
    LessonFile l;
    EXPECT_EQ(DecodeLesson(shelltest::ReadAll(path), l), LessonDecodeStatus::Ok);
    return l;
  }
  testing::TestDriver driver;
  std::string lessonFile_;
};

TEST_F(AuthoringPicker, AddingChoosesOneRecordAfterAnother) {
  auto p = Open(true);
  EXPECT_EQ(p->Caption(), "Them moi noi dung");
  EXPECT_EQ(p->cmdChon.Caption(), "Chọn");
  EXPECT_FALSE(p->cmdChon.Enabled());
  EXPECT_FALSE(p->txtTenBaiHoc.Enabled());
  EXPECT_EQ(p->txtThoiGian.Text(), "12");
  EXPECT_TRUE(p->optKieu[0].Value());
  EXPECT_EQ(p->ChosenKind(), 0);

  // Nodes with children and top-level nodes choose nothing.
  Choose(*p, "root");
  Choose(*p, "root11N111");
  EXPECT_FALSE(p->cmdChon.Enabled());
  Choose(*p, "root11N111N112");
  EXPECT_TRUE(p->cmdChon.Enabled());
  EXPECT_TRUE(p->txtTenBaiHoc.Enabled());
  EXPECT_EQ(p->IndClicked(), 2);
  EXPECT_EQ(p->txtTenBaiHoc.Text(), "Đếm hình");
  EXPECT_EQ(p->txtMoTaNgan.Text(), "Ghi chú của N112");
  EXPECT_EQ(p->lblMota.Caption(), "\\Đếm hình");
  p->txtThoiGian.SetText("15");
  p->optKieu[1].SetValue(true);
  driver.Click(*p, "cmdChon");
  ASSERT_EQ(gLesson.CurrentLesson.ActivityCount(), 1);
  const LessonActivity& a = gLesson.CurrentLesson.Activities[0];
  EXPECT_EQ(a.ActionListId, "N112");
  EXPECT_EQ(a.ActionCode, "1101");
  EXPECT_EQ(a.Name, "Đếm hình");
  EXPECT_EQ(a.Class, 1);
  EXPECT_EQ(a.Minutes, 15);
  EXPECT_EQ(a.Kind, 1);
  EXPECT_EQ(a.Description, "Ghi chú của N112");
  EXPECT_EQ(gLesson.CurrentLesson.Activities[1], LessonActivity{});  // the new spare
  EXPECT_FALSE(p->cmdChon.Enabled());
  EXPECT_TRUE(p->LessonChanged());
  // Nothing is written until the picker closes; then the file holds the activity.
  EXPECT_EQ(FileLesson(lessonFile_).ActivityCount(), 0);

  // The same record again: the duplicate message, nothing stored.
  Choose(*p, "root11N111N112");
  driver.Click(*p, "cmdChon");
  EXPECT_TRUE(p->lblLoi.Visible());
  EXPECT_EQ(p->lblLoi.Caption(), "Nội dung này đã tồn tại, bạn hãy chọn nội dung khác!");
  EXPECT_EQ(gLesson.CurrentLesson.ActivityCount(), 1);

  // A level-3 node is a record too.
  Choose(*p, "root11N111N113");  // a heading with a child: nothing
  p->TreeView1.FindNode("root11N111N113")->SetExpanded(true);
  ui::TreeNode* leaf = p->TreeView1.FindNode("root11N111N113")->Children().front();
  leaf->SetSelected(true);
  p->TreeView1.NodeClick(p->TreeView1.Index(), *leaf);
  driver.Click(*p, "cmdChon");
  EXPECT_FALSE(p->lblLoi.Visible());
  ASSERT_EQ(gLesson.CurrentLesson.ActivityCount(), 2);
  EXPECT_EQ(gLesson.CurrentLesson.Activities[1].ActionCode, "N1112");

  driver.Click(*p, "cmdDongY");
  EXPECT_FALSE(p->Loaded());
  EXPECT_EQ(gPicker.EditorIndex, 1);
  const LessonFile written = FileLesson(lessonFile_);
  ASSERT_EQ(written.ActivityCount(), 2);
  EXPECT_EQ(written.Activities[1].ActionListId, "N114");
}

TEST_F(AuthoringPicker, TheNameAndTimeBoxesAreChecked) {
  auto p = Open(true);
  Choose(*p, "root22P211");
  struct Case {
    const char* name;
    const char* minutes;
    const char* message;  // nullptr: stored
  };
  const Case cases[] = {
      {"", "10", "Chưa chọn tên hành động!"},
      {"Cộng", "", "Chưa nhập thời gian!"},
      {"Cộng", "07", "Thời gian không phải là một số tự nhiên"},
      {"Cộng", " 7", "Thời gian không phải là một số tự nhiên"},
      {"Cộng", "1a", "Thời gian không phải là một số tự nhiên"},
      {"Cộng", "-5", "Thời gian không phải là một số tự nhiên"},
      {"   ", "0", nullptr},  // a name of blanks passes and is stored empty; 0 minutes are fine
  };
  for (const Case& c : cases) {
    p->txtTenBaiHoc.SetText(c.name);
    p->txtThoiGian.SetText(c.minutes);
    EXPECT_EQ(p->AddOrUpdateActivity(), c.message == nullptr) << c.name << "/" << c.minutes;
    if (c.message) {
      EXPECT_TRUE(p->lblLoi.Visible());
      EXPECT_EQ(p->lblLoi.Caption(), c.message);
    }
  }
  ASSERT_EQ(gLesson.CurrentLesson.ActivityCount(), 1);
  EXPECT_EQ(gLesson.CurrentLesson.Activities[0].Name, "");
  EXPECT_EQ(gLesson.CurrentLesson.Activities[0].Minutes, 0);
}

TEST_F(AuthoringPicker, TheHundredAndFirstActivityIsRefusedAndNotCountedAsAdded) {
  std::vector<LessonActivity>& acts = gLesson.CurrentLesson.Activities;
  acts.assign(101, LessonActivity{});
  for (int i = 0; i < 100; ++i) acts[static_cast<size_t>(i)].ActionListId = "X" + std::to_string(i);
  ASSERT_TRUE(WriteLessonFile(lessonFile_, gLesson.CurrentLesson));
  auto p = Open(true);
  Choose(*p, "root22P211");
  driver.AnswerMsgBox(ui::vbOK);
  driver.Click(*p, "cmdChon");
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].prompt, "Ban chi duoc chon so luong noi dung bai hoc <=100");
  EXPECT_EQ(gLesson.CurrentLesson.ActivityCount(), 100);
  EXPECT_FALSE(p->LessonChanged());
  EXPECT_TRUE(p->cmdChon.Enabled());
}

TEST_F(AuthoringPicker, AReadOnlyLessonFileRefusesThePick) {
  ::chmod(lessonFile_.c_str(), 0444);
  auto p = Open(true);
  Choose(*p, "root22P211");
  driver.AnswerMsgBox(ui::vbOK);
  driver.Click(*p, "cmdChon");
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].prompt,
            shelltest::FileMessageText(lessonFile_, "Tệp chỉ cho phép đọc, không ghi được", kReadOnlyLessonText));
  EXPECT_EQ(driver.MessageBoxes()[0].title, "Thong bao");
  EXPECT_EQ(gLesson.CurrentLesson.ActivityCount(), 0);

  // Opened for a new lesson, the picker neither checks nor writes the open lesson's file.
  p->Unload();
  gPicker.PickerAddMode = true;
  auto fresh = std::make_shared<frmAddEditActions>();
  fresh->OpenedForNewLesson = true;
  fresh->Show();
  Choose(*fresh, "root22P211");
  driver.Click(*fresh, "cmdChon");
  EXPECT_EQ(gLesson.CurrentLesson.ActivityCount(), 1);
  driver.Click(*fresh, "cmdDongY");
  EXPECT_EQ(FileLesson(lessonFile_).ActivityCount(), 0);
}

TEST_F(AuthoringPicker, TermNodesAndTopRecords) {
  auto p = Open(true);
  // Both filters without term nodes: a top-level record cannot be chosen.
  driver.Click(*p, "chkCheck", 0);
  p->CmbFilter[0].SetListIndex(1);  // Bốn phép toán
  driver.Click(*p, "chkCheck", 1);
  EXPECT_EQ(p->CmbFilter[1].List(0), "2");
  ASSERT_NE(p->TreeView1.FindNode("rP211"), nullptr);
  Choose(*p, "rP211");
  EXPECT_FALSE(p->cmdChon.Enabled());
  // With term nodes the record sits below its term and can be chosen.
  driver.Click(*p, "chkCheck", 2);
  Choose(*p, "r1P211");
  EXPECT_TRUE(p->cmdChon.Enabled());
  EXPECT_EQ(p->IndClicked(), 8);

  // A term node without level-1 records chooses element 0 of the list.
  gActionList.push_back(Rec("A421", "Lẻ", 9, 4, 2, 2, "A42", 1, "A4201"));
  auto q = Open(true);
  EXPECT_FALSE(q->chkCheck[2].Enabled());  // only the class filter brings term nodes
  driver.Click(*q, "chkCheck", 1);
  q->CmbFilter[1].SetListIndex(2);  // class 4
  driver.Click(*q, "chkCheck", 2);
  ASSERT_NE(q->TreeView1.FindNode("r492"), nullptr);
  Choose(*q, "r492");
  EXPECT_TRUE(q->cmdChon.Enabled());
  EXPECT_EQ(q->IndClicked(), 0);
  EXPECT_EQ(q->txtTenBaiHoc.Text(), "");
}

TEST_F(AuthoringPicker, EditingShowsTheActivityAndItsRecord) {
  LessonActivity a;
  a.ActionListId = "N122";
  a.ActionCode = "1201";
  a.Name = "Đếm, tên của cô";
  a.Class = 1;
  a.Minutes = 8;
  a.Kind = 1;
  a.Description = "Mô tả của cô";
  gLesson.CurrentLesson.Activities.insert(gLesson.CurrentLesson.Activities.begin(), a);
  gPicker.EditorIndex = 0;
  gProblem.ProblemOption = 6;
  auto p = Open(false);
  EXPECT_EQ(p->Caption(), "Cap nhat noi dung");
  EXPECT_EQ(p->cmdChon.Caption(), "Cập nhật");
  EXPECT_EQ(p->txtTenBaiHoc.Text(), "Đếm, tên của cô");
  EXPECT_EQ(p->txtThoiGian.Text(), "8");
  EXPECT_TRUE(p->optKieu[1].Value());
  EXPECT_EQ(p->lblMota.Caption(), "\\Đếm đến 20");
  ui::TreeNode* found = p->TreeView1.FindNode("root11N121N122");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->BackColor(), 0xFFC0C0u);
  for (const char* key : {"root", "root1", "root11", "root11N121"})
    EXPECT_TRUE(p->TreeView1.FindNode(key)->Expanded()) << key;
  EXPECT_EQ(p->TreeView1.FindNode("root")->Image(), 2);

  // Without another record only the name, time, kind and description change.
  p->txtTenBaiHoc.SetText("Đếm lại");
  p->txtThoiGian.SetText("9");
  p->optKieu[0].SetValue(true);
  driver.Click(*p, "cmdChon");
  EXPECT_FALSE(p->Loaded());
  LessonFile written = FileLesson(lessonFile_);
  ASSERT_EQ(written.ActivityCount(), 1);
  EXPECT_EQ(written.Activities[0].ActionListId, "N122");
  EXPECT_EQ(written.Activities[0].Name, "Đếm lại");
  EXPECT_EQ(written.Activities[0].Minutes, 9);
  EXPECT_EQ(written.Activities[0].Kind, 0);
  EXPECT_EQ(written.Activities[0].Description, "Mô tả của cô");

  // Another record: its ID, code and class come along.
  auto q = Open(false);
  Choose(*q, "root22P211");
  driver.Click(*q, "cmdChon");
  written = FileLesson(lessonFile_);
  EXPECT_EQ(written.Activities[0].ActionListId, "P211");
  EXPECT_EQ(written.Activities[0].ActionCode, "2101");
  EXPECT_EQ(written.Activities[0].Class, 2);
  EXPECT_EQ(written.Activities[0].Name, "Cộng có nhớ");
}

TEST_F(AuthoringPicker, TheCloseBoxKeepsWhatWasAdded) {
  auto p = Open(true);
  Choose(*p, "root22P211");
  driver.Click(*p, "cmdChon");
  ui::App::Get().CloseRequest(*p);
  EXPECT_FALSE(p->Loaded());
  EXPECT_EQ(FileLesson(lessonFile_).ActivityCount(), 1);
}

}  // namespace
}  // namespace ard
