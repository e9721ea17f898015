#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/Gtest.h"
#include "platform/text/Strings.h"
#include "platform/ui/FileDialog.h"
#include "shell/services/FileErrors.h"
#include "shell/Form1.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/lessons/ActionList.h"
#include "shell/lessons/NhapActionList.h"
#include "shell_support.h"

namespace ard {
namespace {

ActionListEntry Rec(std::string id, uint8_t group, uint8_t cls, uint8_t term, uint8_t level, std::string prev) {
  ActionListEntry e;
  e.ID = std::move(id);
  e.Name = "Bản ghi " + e.ID;
  e.Group = group;
  e.Class = cls;
  e.HocKy = term;
  e.Level = level;
  e.PrevID = std::move(prev);
  e.Type = level == 1 ? 0 : 1;
  e.ActionID = level == 1 ? "" : "1101";
  e.Path = "\\";
  return e;
}

TEST(AuthoringActionIds, AutomaticIdTakesTheLastMatchingNumber) {
  std::vector<ActionListEntry> list{ActionListEntry{}, Rec("TQ321", 7, 3, 2, 1, ""), Rec("TQ324", 7, 3, 2, 2, "TQ321"),
                                    Rec("TQ322", 7, 3, 2, 2, "TQ321")};
  EXPECT_EQ(ProposeActionId(list, "7. Toán có lời văn - TQ", "3", "2"), "TQ323");
  EXPECT_EQ(ProposeActionId(list, "1. Số - N", "1", "1"), "N111");
  EXPECT_EQ(ProposeActionId(list, "5. Tiền Việt Nam - MO", "2", "1"), "MO211");
  // A group of three letters compares the first three characters only: "N11" in "N1110".
  list.push_back(Rec("N1110", 1, 1, 1, 1, ""));
  list.push_back(Rec("N11x", 1, 1, 1, 1, ""));  // a rest that is no number counts as 0
  EXPECT_EQ(ProposeActionId(list, "1. Số - N", "1", "1"), "N111");
  list.pop_back();
  EXPECT_EQ(ProposeActionId(list, "1. Số - N", "1", "1"), "N1111");
}

TEST(AuthoringActionIds, TheLogicCheckReportsEachProblem) {
  const std::vector<ActionListEntry> sound{ActionListEntry{}, Rec("N111", 1, 1, 1, 1, ""), Rec("N112", 1, 1, 1, 2, "n111")};
  EXPECT_TRUE(CheckActionListLogic(sound).empty());

  std::vector<ActionListEntry> list{ActionListEntry{}, Rec("N111", 1, 1, 1, 1, ""), Rec("n111", 1, 1, 1, 1, ""),
                                    Rec("N113", 1, 1, 1, 2, ""), Rec("N114", 1, 1, 1, 3, "")};
  EXPECT_EQ(CheckActionListLogic(list),
            (std::vector<std::string>{"Loi logic: trung ID giua ban ghi 1 va 2",
                                      "Loi logic: ban ghi 3co level >1 nhung PrevID = rong",
                                      "Loi logic: ban ghi cuoi co level >1 nhung PrevID = rong"}));
  // Pass 2 runs only on an otherwise sound list: a parent that is missing or on the wrong level.
  list = {ActionListEntry{}, Rec("N111", 1, 1, 1, 1, ""), Rec("N112", 1, 1, 1, 3, "N111"), Rec("N113", 1, 1, 1, 2, "X")};
  EXPECT_EQ(CheckActionListLogic(list), (std::vector<std::string>{"Loi logic: PrevID cua ban ghi 2 khong ton tai.",
                                                                  "Loi logic: PrevID cua ban ghi 3 khong ton tai."}));
}

// The editor on a file of nine records in the scratch folder.
class AuthoringListEditor : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetActionList();
    std::vector<ActionListEntry> list{ActionListEntry{}};
    list.push_back(Rec("N111", 1, 1, 1, 1, ""));
    for (int i = 2; i <= 9; ++i) list.push_back(Rec("N11" + std::to_string(i), 1, 1, 1, 2, "N111"));
    file_ = Scratch() / "nhom1.act";
    shelltest::WriteAll(file_, EncodeActionList(list));
    editor_ = std::make_shared<NhapActionList>();
    editor_->Show();
  }
  std::vector<ActionListEntry> File() { return DecodeActionList(shelltest::ReadAll(file_)); }
  void Row(int r) { editor_->GridActionList.RowSelected(editor_->GridActionList.Index(), r); }
  testing::TestDriver driver;
  std::filesystem::path file_;
  std::shared_ptr<NhapActionList> editor_;
};

TEST_F(AuthoringListEditor, NothingCanBeEditedUntilAFileIsOpen) {
  for (const char* b : {"cmdNew", "cmdInsert", "cmdDelete", "cmdUp", "cmdDown", "cmdTestLogic", "cmdUpdate"})
    EXPECT_FALSE(editor_->FindControl(b)->Enabled()) << b;
  EXPECT_FALSE(editor_->fraAction.Enabled());
  EXPECT_EQ(editor_->cboGroup.ListCount(), 10);
  EXPECT_EQ(editor_->cboGroup.List(9), "10. Biểu đồ, bản đồ,.. khác - C");
  EXPECT_EQ(editor_->GridActionList.Rows(), 1);
  EXPECT_EQ(editor_->GridActionList.TextMatrix(0, 7), "Name");

  // A cancelled file dialog changes nothing and the program goes on.
  driver.ExpectModal(ui::FileDialogForm::kName, [&](ui::Form& f) { driver.Click(f, "cmdCancel"); });
  driver.Click(*editor_, "cmdOpen");
  EXPECT_TRUE(editor_->Loaded());
  EXPECT_TRUE(editor_->CurrentListFile().empty());
  EXPECT_TRUE(driver.MessageBoxes().empty());

  // A file that cannot be read is told and not taken as the file to write.
  driver.AnswerMsgBox(ui::vbOK);
  editor_->OpenListFile((Scratch() / "missing.act").string());
  EXPECT_TRUE(editor_->CurrentListFile().empty());

  editor_->OpenListFile(file_.string());
  EXPECT_EQ(editor_->ListCount(), 9);
  EXPECT_EQ(editor_->GridActionList.Rows(), 10);
  EXPECT_EQ(editor_->CurrentRow(), 9);
  EXPECT_EQ(editor_->GridActionList.Row(), 9);
  EXPECT_EQ(editor_->GridActionList.TextMatrix(9, 1), "N119");
  EXPECT_EQ(editor_->lblFileName.Caption(), "Tên file: " + file_.string());
  EXPECT_TRUE(editor_->cmdNew.Enabled());
  EXPECT_TRUE(editor_->cmdInsert.Enabled());
  EXPECT_FALSE(editor_->cmdUpdate.Enabled());
}

TEST_F(AuthoringListEditor, InsertNewUpdateAndTheirChecks) {
  editor_->OpenListFile(file_.string());
  Row(5);
  EXPECT_EQ(editor_->EditMode(), "Update");
  EXPECT_EQ(editor_->txtID.Text(), "N115");
  EXPECT_TRUE(editor_->tbPrevID.Enabled());
  EXPECT_EQ(editor_->tbPrevID.Text(), "N111");
  driver.Click(*editor_, "cmdInsert");
  EXPECT_EQ(editor_->EditMode(), "Insert");
  EXPECT_EQ(editor_->txtID.Text(), "N115");  // to be changed before Update
  EXPECT_EQ(editor_->tbPath.Text(), "\\");
  EXPECT_FALSE(editor_->cmdOpen.Enabled());

  // The checks in order, each its own message.
  driver.AnswerMsgBox(ui::vbOK);
  editor_->tbName.SetText("Chèn");
  driver.Click(*editor_, "cmdUpdate");
  EXPECT_EQ(driver.MessageBoxes().back().prompt, "ID nay da ton tai trong danh sach, ban hay nhap ID khac!");
  editor_->txtID.SetText("n11a");
  editor_->cbLevel.SetListIndex(1);
  driver.AnswerMsgBox(ui::vbOK);
  driver.Click(*editor_, "cmdUpdate");
  EXPECT_EQ(driver.MessageBoxes().back().prompt, "Ban chua nhap PrevID");
  editor_->tbPrevID.SetText("N111");
  editor_->OptType[1].SetValue(true);
  driver.AnswerMsgBox(ui::vbOK);
  driver.Click(*editor_, "cmdUpdate");
  EXPECT_EQ(driver.MessageBoxes().back().prompt, "Ban chua nhap ActionID");
  editor_->tbActionID.SetText(" 1102 ");
  driver.Click(*editor_, "cmdUpdate");

  // The new record took row 5, the old row 5 follows it, and the file holds 10 records.
  const std::vector<ActionListEntry> written = File();
  ASSERT_EQ(written.size(), 11u);
  EXPECT_EQ(written[0], ActionListEntry{});
  EXPECT_EQ(written[5].ID, "n11a");
  EXPECT_EQ(written[5].ActionID, "1102");
  EXPECT_EQ(written[5].PrevID, "N111");
  EXPECT_EQ(written[5].Level, 2);
  EXPECT_EQ(written[6].ID, "N115");
  EXPECT_EQ(editor_->ListCount(), 10);
  EXPECT_EQ(editor_->CurrentRow(), 5);
  EXPECT_FALSE(editor_->fraAction.Enabled());
  EXPECT_EQ(editor_->txtID.Text(), "");

  // "Update" on a row with its own ID unchanged passes the uniqueness check.
  Row(2);
  editor_->tbName.SetText("Đổi tên");
  driver.Click(*editor_, "cmdUpdate");
  EXPECT_EQ(File()[2].Name, "Đổi tên");
  EXPECT_EQ(File().size(), 11u);

  // "New" appends, proposing the group, class and term of the last record.
  driver.Click(*editor_, "cmdNew");
  EXPECT_EQ(editor_->cboGroup.ListIndex(), 0);
  editor_->cboGroup.SetListIndex(6);
  editor_->cbClass.SetListIndex(2);
  editor_->cboHocKy.SetListIndex(1);
  driver.Click(*editor_, "cmdAutoID");
  EXPECT_EQ(editor_->txtID.Text(), "TQ321");
  EXPECT_TRUE(editor_->AutoIdOn());
  editor_->tbName.SetText("Giải toán");
  driver.Click(*editor_, "cmdUpdate");
  ASSERT_EQ(File().size(), 12u);
  EXPECT_EQ(File()[11].ID, "TQ321");
  EXPECT_EQ(File()[11].Group, 7);
  EXPECT_EQ(File()[11].Class, 3);
  EXPECT_EQ(File()[11].HocKy, 2);
}

TEST_F(AuthoringListEditor, AutomaticIdInTheWindow) {
  std::vector<ActionListEntry> list{ActionListEntry{}, Rec("TQ321", 7, 3, 2, 1, ""), Rec("TQ324", 7, 3, 2, 2, "TQ321"),
                                    Rec("TQ322", 7, 3, 2, 2, "TQ321")};
  shelltest::WriteAll(file_, EncodeActionList(list));
  editor_->OpenListFile(file_.string());
  driver.Click(*editor_, "cmdNew");
  editor_->cboGroup.SetListIndex(6);
  editor_->cbClass.SetListIndex(2);
  editor_->cboHocKy.SetListIndex(1);
  editor_->cbLevel.SetListIndex(1);
  driver.Click(*editor_, "cmdAutoID");
  EXPECT_EQ(editor_->txtID.Text(), "TQ323");
  // A level-2 record's parent: the nearest level-1 record at or above the current row.
  EXPECT_EQ(editor_->tbPrevID.Text(), "TQ321");
  // With ID Auto on, another class proposes again.
  editor_->cbClass.SetListIndex(0);
  EXPECT_EQ(editor_->txtID.Text(), "TQ121");
}

TEST_F(AuthoringListEditor, DeleteMoveFindAndTestLogic) {
  editor_->OpenListFile(file_.string());
  // Up on a level-2 record below a level-1 record: the message, nothing changes.
  Row(2);
  driver.AnswerMsgBox(ui::vbOK);
  driver.Click(*editor_, "cmdUp");
  EXPECT_EQ(driver.MessageBoxes().back().prompt, "Khong the dich chuyen len level tren!");
  EXPECT_EQ(File()[2].ID, "N112");
  Row(3);
  driver.Click(*editor_, "cmdUp");
  EXPECT_EQ(File()[2].ID, "N113");
  EXPECT_EQ(editor_->CurrentRow(), 2);
  driver.Click(*editor_, "cmdDown");
  EXPECT_EQ(File()[3].ID, "N113");

  // Find takes the last record too.
  editor_->txtIDFind.SetText(" n119 ");
  driver.AnswerMsgBox(ui::vbOK);
  driver.Click(*editor_, "cmdFind");
  EXPECT_EQ(driver.MessageBoxes().back().prompt, "9");
  EXPECT_EQ(editor_->CurrentRow(), 9);
  editor_->txtIDFind.SetText("X");
  driver.AnswerMsgBox(ui::vbOK);
  driver.Click(*editor_, "cmdFind");
  EXPECT_EQ(driver.MessageBoxes().back().prompt, "Chua ton tai ID nay");

  driver.AnswerMsgBox(ui::vbOK);
  driver.Click(*editor_, "cmdTestLogic");
  EXPECT_EQ(driver.MessageBoxes().back().prompt, "File OK!");

  // Deleting down to the header alone disables the list commands.
  Row(9);
  driver.AnswerMsgBox(ui::vbYes);
  driver.Click(*editor_, "cmdDelete");
  EXPECT_EQ(driver.MessageBoxes().back().prompt, "Chac chan ban muon xoa phan tu thu 9 ?");
  EXPECT_EQ(File().size(), 9u);
  EXPECT_EQ(editor_->CurrentRow(), 8);
  for (int left = 8; left >= 1; --left) {
    Row(1);
    driver.AnswerMsgBox(ui::vbYes);
    driver.Click(*editor_, "cmdDelete");
  }
  EXPECT_EQ(driver.MessageBoxes().back().prompt, "Chac chan ban muon xoa phan tu thu cuoi cung ?");
  EXPECT_EQ(File().size(), 1u);
  EXPECT_EQ(editor_->GridActionList.Rows(), 1);
  for (const char* b : {"cmdDelete", "cmdUp", "cmdDown", "cmdTestLogic"})
    EXPECT_FALSE(editor_->FindControl(b)->Enabled()) << b;
}

// A file cut short in its tenth record opens with the nine records before the cut; no change is
// written over it until the user says Yes, so what the editor could not read is not lost by an edit.
TEST_F(AuthoringListEditor, AFileCutShortIsNotOverwrittenWithoutAYes) {
  std::string bytes = shelltest::ReadAll(file_);
  const std::string whole = bytes;
  bytes += EncodeActionList({Rec("N1110", 1, 1, 1, 2, "N111")}).substr(0, 100);
  shelltest::WriteAll(file_, bytes);
  driver.AnswerMsgBox(ui::vbOK);
  editor_->OpenListFile(file_.string());
  EXPECT_EQ(driver.MessageBoxes().back().prompt,
            shelltest::FileMessageText(file_,
                                       "Tệp bị hỏng: chỉ đọc được 10 bản ghi; 100 byte cuối tệp, từ byte " +
                                           std::to_string(whole.size()) + ", không thành bản ghi trọn vẹn",
                                       kReadActionListFailed));
  EXPECT_EQ(editor_->CurrentListFile(), file_.string());
  EXPECT_EQ(editor_->GridActionList.Rows(), 10);

  // A delete asks; No leaves the file as it was (the grid shows the change).
  Row(9);
  driver.AnswerMsgBox(ui::vbYes);  // the delete's own question
  driver.AnswerMsgBox(ui::vbNo);   // overwrite the damaged file?
  driver.Click(*editor_, "cmdDelete");
  EXPECT_EQ(driver.MessageBoxes().back().prompt.rfind(FileNameText(file_.string()) + ": Tệp bị hỏng: khi mở chỉ đọc được 10 bản ghi", 0), 0u);
  EXPECT_NE(driver.MessageBoxes().back().flags & ui::vbYesNo, 0);
  EXPECT_EQ(shelltest::ReadAll(file_), bytes);
  EXPECT_EQ(editor_->GridActionList.Rows(), 9);

  // The next change asks again; Yes writes the list the editor holds.
  Row(1);
  editor_->tbName.SetText("Đổi tên");
  driver.AnswerMsgBox(ui::vbYes);
  driver.Click(*editor_, "cmdUpdate");
  EXPECT_EQ(File().size(), 9u);
  EXPECT_EQ(File()[1].Name, "Đổi tên");
  EXPECT_EQ(shelltest::ReadAll(file_), EncodeActionList(gActionList));
  const size_t boxes = driver.MessageBoxes().size();
  Row(3);
  driver.Click(*editor_, "cmdUp");
  EXPECT_EQ(driver.MessageBoxes().size(), boxes);  // no more questions
  EXPECT_EQ(File()[2].ID, "N113");
}

TEST_F(AuthoringListEditor, MergingTheTenGroupFiles) {
  files::SetAppPath(Scratch().string());
  const auto folder = Scratch() / "Data" / "Ok";
  std::filesystem::create_directories(folder);
  int n = 0;
  for (const std::string& name : GroupFileNames()) {
    std::vector<ActionListEntry> three;
    for (int i = 0; i < 3; ++i) three.push_back(Rec("R" + std::to_string(++n), 1, 1, 1, 1, ""));
    shelltest::WriteAll(folder / name, EncodeActionList(three));
  }
  // A missing group file: the message, and nothing changes.
  std::filesystem::rename(folder / "7ToanDo.act", folder / "moved.act");
  gActionList = {ActionListEntry{}};
  driver.AnswerMsgBox(ui::vbOK);
  driver.Click(*editor_, "cmdMerge");
  EXPECT_EQ(driver.MessageBoxes().back().prompt,
            shelltest::FileMessageText(folder / "7ToanDo.act", "Không tìm thấy tệp", kMergeFailedText));
  EXPECT_EQ(gActionList.size(), 1u);
  EXPECT_FALSE(files::FileExists(folder / "FullAction.act"));

  std::filesystem::rename(folder / "moved.act", folder / "7ToanDo.act");

  // A damaged group file: told with its name, and nothing is merged.
  const std::string group4 = shelltest::ReadAll(folder / "4Time.act");
  shelltest::WriteAll(folder / "4Time.act", group4.substr(0, group4.size() - 1));
  driver.AnswerMsgBox(ui::vbOK);
  driver.Click(*editor_, "cmdMerge");
  EXPECT_EQ(driver.MessageBoxes().back().prompt,
            shelltest::FileMessageText(
                folder / "4Time.act",
                "Tệp bị hỏng: chỉ đọc được 2 bản ghi; " +
                    std::to_string(group4.size() - 1 -
                                   EncodeActionList({Rec("R10", 1, 1, 1, 1, ""), Rec("R11", 1, 1, 1, 1, "")}).size()) +
                    " byte cuối tệp, từ byte " +
                    std::to_string(EncodeActionList({Rec("R10", 1, 1, 1, 1, ""), Rec("R11", 1, 1, 1, 1, "")}).size()) +
                    ", không thành bản ghi trọn vẹn",
                kMergeFailedText));
  EXPECT_EQ(gActionList.size(), 1u);
  EXPECT_FALSE(files::FileExists(folder / "FullAction.act"));
  shelltest::WriteAll(folder / "4Time.act", group4);

  driver.Click(*editor_, "cmdMerge");
  ASSERT_EQ(gActionList.size(), 30u);  // every file's own first record included
  EXPECT_EQ(gActionList[0].ID, "R1");
  EXPECT_EQ(gActionList[29].ID, "R30");
  EXPECT_EQ(DecodeActionList(shelltest::ReadAll(folder / "FullAction.act")), gActionList);
  // The editor goes on with the merged file, never over a group file.
  EXPECT_EQ(editor_->CurrentListFile(), files::AppPath() + "\\Data\\OK\\FullAction.act");
  EXPECT_EQ(editor_->GridActionList.Rows(), 30);
}

TEST_F(AuthoringListEditor, TheDeveloperLauncherSetsTeacherMode) {
  gActivity.ActivityKind = 1;
  gScore.Score = 40;
  auto launcher = std::make_shared<Form1>();
  launcher->Show();
  EXPECT_EQ(gActivity.ActivityKind, 2);
  EXPECT_EQ(gActivity.ExerciseMode, static_cast<short>(ExerciseMode::Teacher));
  EXPECT_EQ(gScore.Score, 0);
  EXPECT_EQ(gWindows.LauncherForm.lock().get(), launcher.get());
  driver.ExpectModal("NhapActionList", [&](ui::Form& f) { driver.Click(f, "cmdClose"); });
  driver.Click(*launcher, "Command2");
  EXPECT_TRUE(launcher->Loaded());

  auto notice = std::make_shared<MsgThongBao>();
  notice->Show();
  driver.Click(*notice, "ImgClose2");
  EXPECT_FALSE(notice->Loaded());
  notice = std::make_shared<MsgThongBao>();
  notice->Show();
  driver.Key(ui::VK_ESCAPE);
  EXPECT_FALSE(notice->Loaded());
}

}  // namespace
}  // namespace ard
