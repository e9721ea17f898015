/*
 * Drives the lesson-authoring windows through a test driver and judges them by the messages they
 * show and the lesson files they leave in the scratch folder. Both fixtures load the same small
 * catalogue; one then has an older lesson open in memory, the other a three-activity lesson
 * written to disk and shown in the editor. The windows share their state through globals such as
 * gLesson, gNewLesson, gPicker and gActionList, so the set-up resets or fills these before a
 * window is created. Handlers for modal windows and answers to message boxes have to be queued
 * before the click or command that triggers them, because that call returns when the dialog is
 * over. Saved results are mostly checked by decoding the file again, so a change made only in
 * memory does not pass.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Png.h"
#include "platform/testing/Gtest.h"
#include "platform/text/Strings.h"
#include "shell/Authoring.h"
#include "shell/lessons/ActionList.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/lessons/Passwords.h"
#include "shell/lessons/frmAddEditActions.h"
#include "shell/lessons/frmChonThuMuc.h"
#include "shell/lessons/frmEditMathFile.h"
#include "shell/lessons/frmMainBaiGiang.h"
#include "shell/lessons/NhapActionList.h"
#include "shell/lessons/frmNewMathFile.h"
#include "platform/ui/FileDialog.h"
#include "shell_support.h"

namespace ard {
namespace {

// Group, class and term are the same for all records, so they share one branch of the picker's
// tree. Notes is derived from the name because the picker copies it into the activity's
// description, which a test compares later.
ActionListEntry Rec(const char* id, const char* name, uint8_t level, const char* prev, uint8_t type, const char* code) {
  ActionListEntry e;
  e.ID = id;
  e.Name = name;
  e.Group = 2;
  e.Class = 1;
  e.HocKy = 1;
  e.Level = level;
  e.PrevID = prev;
  e.Type = type;
  e.ActionID = code;
  e.Path = "\\Bốn phép toán - P\\Lớp 1\\Học kỳ 1";
  e.Notes = std::string("Học sinh làm ") + name;
  return e;
}

// Element 0 is a blank record and the real ones start at 1, so P113 has index 3. P111 is a level-1
// heading without an action code; P112 and P113 name it as their parent, which gives tree keys
// that end in "P111P112" and "P111P113".
std::vector<ActionListEntry> Catalogue() {
  return {ActionListEntry{}, Rec("P111", "Cộng, trừ trong phạm vi 5", 1, "", 0, ""),
          Rec("P112", "Cộng trong phạm vi 5", 2, "P111", 2, "1103"),
          Rec("P113", "Trừ trong phạm vi 5", 2, "P111", 2, "1104")};
}

// Decodes the lesson from disk, independent of gLesson. A failed decode is recorded with EXPECT,
// since ASSERT cannot be used in a function that returns a value; the test then goes on with
// whatever was decoded.
LessonFile FileLesson(const std::filesystem::path& path) {
  LessonFile l;
  EXPECT_EQ(DecodeLesson(shelltest::ReadAll(path), l), LessonDecodeStatus::Ok) << path;
  return l;
}

// Fixture for the new-lesson dialog, with another lesson already open in memory so that a cancel
// has something to damage.
class AuthoringLesson : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetPickerState();
    gActionList = Catalogue();
    gNewLesson = NewLessonState{};
    // A lesson open before the dialog, which a cancel must leave as it was.
    gLesson.CurrentLesson.LessonName = "Bài cũ";
    // Inserted at the front, because the last element of Activities is a spare that ActivityCount
    // leaves out; appended at the end, this activity would itself be taken for the spare.
    LessonActivity old;
    old.ActionListId = "OLD";
    old.ActionCode = "1101";
    gLesson.CurrentLesson.Activities.insert(gLesson.CurrentLesson.Activities.begin(), old);
    gLesson.LessonPath = (Scratch() / "cu.math").string();
    gLesson.AccessMode = 2;
    // A full copy by value, so that the cancel test can compare the whole lesson and not just
    // chosen fields.
    before_ = gLesson.CurrentLesson;
  }
  // The teacher's part in the dialog: the texts, the folder, and the file name.
  void FillIn(frmNewMathFile& d, const std::string& fileName) {
    // Type sends the text as keystrokes, while SetText below puts the folder in directly. The
    // folder ends in "/" and the file name follows it, as the overwrite question in a later test
    // shows.
    driver.Type(d, "txtTenBaiHoc", "Ôn tập cộng trừ");
    driver.Type(d, "txtMoTaNgan", "Cộng, trừ trong phạm vi 5");
    driver.Type(d, "txtTacgia", "Cô Lan");
    d.txtThuMuc.SetText(Scratch().string() + "/");
    driver.Type(d, "txtTenTep", fileName);
    driver.Click(d, "txtTacgia");  // leaving the file name enables "Chọn nội dung chi tiết"
  }
  // Selects a record as a click would: the node is marked and then its click event is raised by
  // hand. If the key is missing, ASSERT leaves this helper and not the test, so the later
  // expectations fail as well.
  static void Choose(frmAddEditActions& p, const std::string& key) {
    ui::TreeNode* n = p.TreeView1.FindNode(key);
    ASSERT_NE(n, nullptr) << key;
    n->SetSelected(true);
    p.TreeView1.NodeClick(p.TreeView1.Index(), *n);
  }
  testing::TestDriver driver;
  LessonFile before_;
};

TEST_F(AuthoringLesson, ALessonMadeWithTwoPickedActivitiesReadsBackWithThem) {
  // Has to come before GetMainWindowHost().NewLesson() below, which opens the dialog through the
  // host; the other tests create the dialog themselves.
  BindAuthoringWindows();
  // The handler runs while the dialog is open. The picker's handler is queued inside it, because
  // the picker opens from a button of this dialog.
  driver.ExpectModal("frmNewMathFile", [&](ui::Form& f) {
    auto& d = static_cast<frmNewMathFile&>(f);
    // The picking button stays disabled until the file name has been entered and left, which
    // FillIn does by clicking another box.
    EXPECT_FALSE(d.CmdChonND.Enabled());
    FillIn(d, "on_tap");
    ASSERT_TRUE(d.CmdChonND.Enabled());
    driver.ExpectModal("frmAddEditActions", [&](ui::Form& pf) {
      auto& p = static_cast<frmAddEditActions&>(pf);
      // The picker proposes the lesson's own texts until a record is chosen.
      EXPECT_EQ(p.txtTenBaiHoc.Text(), "Ôn tập cộng trừ");
      EXPECT_EQ(p.txtMoTaNgan.Text(), "Cộng, trừ trong phạm vi 5");
      Choose(p, "root21P111P112");
      driver.Click(p, "cmdChon");
      Choose(p, "root21P111P113");
      // Set between choosing the record and cmdChon, since cmdChon takes the activity from the
      // boxes as they stand. The 5 comes back as the second activity's Minutes.
      p.txtThoiGian.SetText("5");
      driver.Click(p, "cmdChon");
      driver.Click(p, "cmdDongY");
    });
    driver.Click(d, "CmdChonND");
    driver.Click(d, "cmdDongY");
  });
  ASSERT_TRUE(GetMainWindowHost().NewLesson());
  // Without this check a dialog that never opened would go unnoticed, together with all
  // expectations inside its handler.
  EXPECT_EQ(driver.PendingSteps(), 0u);
  // The teacher typed "on_tap"; the dialog adds the extension itself.
  const auto file = Scratch() / "on_tap.math";
  EXPECT_EQ(gLesson.LessonPath, file.string());

  // Clears the lesson in memory first, so that what is compared below can only have come from the
  // file.
  gLesson = LessonState{};
  ASSERT_TRUE(ReadLessonFile(file.string()));
  const LessonFile& l = gLesson.CurrentLesson;
  EXPECT_EQ(l.LessonName, "Ôn tập cộng trừ");
  EXPECT_EQ(l.Author, "Cô Lan");
  EXPECT_EQ(l.UsePassword, 0);
  ASSERT_EQ(l.ActivityCount(), 2);
  // The activity is filled from catalogue record P112: its ID, its action code 1103, and its Notes
  // as the description. The class of 1 checked below comes from the record too.
  EXPECT_EQ(l.Activities[0].ActionListId, "P112");
  EXPECT_EQ(l.Activities[0].ActionCode, "1103");
  EXPECT_EQ(l.Activities[0].Description, "Học sinh làm Cộng trong phạm vi 5");
  EXPECT_EQ(l.Activities[1].ActionCode, "1104");
  EXPECT_EQ(l.Activities[1].Minutes, 5);
  EXPECT_EQ(l.Activities[1].Class, 1);
}

// An activity is picked and the picker accepted before the outer dialog is cancelled, so this also
// shows that picks are kept apart from the open lesson until the outer dialog is accepted.
TEST_F(AuthoringLesson, CancellingLeavesTheOpenLessonAsItWas) {
  driver.ExpectModal("frmNewMathFile", [&](ui::Form& f) {
    auto& d = static_cast<frmNewMathFile&>(f);
    FillIn(d, "khong_luu");
    driver.ExpectModal("frmAddEditActions", [&](ui::Form& pf) {
      auto& p = static_cast<frmAddEditActions&>(pf);
      Choose(p, "root21P111P112");
      driver.Click(p, "cmdChon");
      driver.Click(p, "cmdDongY");
    });
    driver.Click(d, "CmdChonND");
    driver.Click(d, "cmdHuyLenh");
  });
  // Returns after the handler has clicked cmdHuyLenh, so the checks below see the state after the
  // dialog has closed.
  std::make_shared<frmNewMathFile>()->ShowModal();
  EXPECT_FALSE(gNewLesson.NewLessonDone);
  EXPECT_EQ(gLesson.CurrentLesson, before_);
  EXPECT_EQ(gLesson.LessonPath, (Scratch() / "cu.math").string());
  EXPECT_EQ(gLesson.AccessMode, 2);
  EXPECT_FALSE(files::FileExists(Scratch() / "khong_luu.math"));
}

// Table-driven: a row spoils one part of an otherwise complete form and names the message expected
// for it.
TEST_F(AuthoringLesson, TheDialogChecksWhatTheTeacherTyped) {
  struct Case {
    const char* what;
    std::function<void(frmNewMathFile&)> type;
    const char* message;
  };
  const Case cases[] = {
      {"no file name", [](frmNewMathFile& d) { d.txtTenTep.SetText(""); }, "Ban chua nhap du thong tin"},
      {"a folder part", [](frmNewMathFile& d) { d.txtTenTep.SetText("../ngoai"); }, "Ten tep hay thu muc bi sai!"},
      {"a backslash", [](frmNewMathFile& d) { d.txtTenTep.SetText("..\\..\\x"); }, "Ten tep hay thu muc bi sai!"},
      {"only dots", [](frmNewMathFile& d) { d.txtTenTep.SetText(".."); }, "Ten tep hay thu muc bi sai!"},
      {"no password at all",
       [](frmNewMathFile& d) { d.chkUsePassword.SetValue(1); }, "Ban chua nhap mat khau!"},
      {"a password of 16 characters",
       [](frmNewMathFile& d) {
         // One character above the limit of 15. Both boxes hold the same text, so the confirmation
         // check cannot be the one that answers.
         d.chkUsePassword.SetValue(1);
         d.txtPW[0].SetText("1234567890123456");
         d.txtPW[1].SetText("1234567890123456");
       },
       "Mat khau dai toi da 15 ki tu"},
      {"a confirmation in other letters",
       [](frmNewMathFile& d) {
         // The confirmation is compared with regard to case, although a stored password is later
         // matched without it.
         d.chkUsePassword.SetValue(1);
         d.txtPW[0].SetText("Lan");
         d.txtPW[1].SetText("lan");
       },
       "Xac nhan mat khau chi doc chua chinh xac!"},
      {"a name with a letter TCVN3 cannot hold",
       [](frmNewMathFile& d) { d.txtTenBaiHoc.SetText("Ôn tập ★"); },
       "Tên bài học có ký tự mà tệp bài giảng (bảng mã TCVN3) không lưu được: “★”. Hãy xóa hoặc thay các ký tự này!"},
      {"a description of 256 characters",
       [](frmNewMathFile& d) { d.txtMoTaNgan.SetText(std::string(256, 'm')); },
       "Mô tả ngắn dài 256 ký tự, tệp bài giảng chỉ lưu được 255 ký tự. Hãy viết ngắn lại!"},
      {"a wrong modify confirmation",
       [](frmNewMathFile& d) {
         // The read-only pair stays empty, which is allowed when the other pair is filled, so the
         // check gets as far as the modify pair.
         d.chkUsePassword.SetValue(1);
         d.txtPW[2].SetText("sua");
         d.txtPW[3].SetText("sửa");
       },
       "Xac nhan mat khau sua doi chua chinh xac!"},
  };
  for (const Case& c : cases) {
    auto d = std::make_shared<frmNewMathFile>();
    d->Show();
    // The valid texts go in first and the case's change after them; in the other order FillIn
    // would overwrite a spoiled file name or lesson name.
    FillIn(*d, "bai");
    c.type(*d);
    // Queued before the click, because the message box needs its answer while the click is still
    // being handled.
    driver.AnswerMsgBox(ui::vbOK);
    driver.Click(*d, "cmdDongY");
    // ASSERT, because back() on an empty list in the next line would be undefined behaviour.
    ASSERT_FALSE(driver.MessageBoxes().empty()) << c.what;
    EXPECT_EQ(driver.MessageBoxes().back().prompt, c.message) << c.what;
    EXPECT_TRUE(d->Loaded()) << c.what;  // the dialog stays, the texts in place
    d->Unload();
  }
  // None of the refused attempts may leave a lesson file behind, so the whole scratch folder is
  // searched after the last case.
  for (const auto& entry : std::filesystem::directory_iterator(Scratch()))
    EXPECT_NE(entry.path().extension(), ".math") << entry.path();
  // The name "../ngoai" from the table would have ended up here, one folder above the chosen one.
  EXPECT_FALSE(files::FileExists(Scratch().parent_path() / "ngoai.math"));
}

TEST_F(AuthoringLesson, PasswordsExtensionAndAnExistingFile) {
  auto d = std::make_shared<frmNewMathFile>();
  d->Show();
  FillIn(*d, "Bai.MATH.cu");
  // Ticking and unticking empties the boxes.
  d->chkUsePassword.SetValue(1);
  // Typed only to show that unticking discards it: after the box is ticked again the field has to
  // be empty.
  d->txtPW[0].SetText("x");
  d->chkUsePassword.SetValue(0);
  d->chkUsePassword.SetValue(1);
  EXPECT_EQ(d->txtPW[0].Text(), "");
  // Only the modify pair: the read password is stored blank.
  d->txtPW[2].SetText(" Bí Mật ");
  // The first box has spaces around the same words and the pair is still accepted, so outer spaces
  // do not count in the comparison.
  d->txtPW[3].SetText("Bí Mật");
  driver.Click(*d, "cmdDongY");
  EXPECT_FALSE(d->Loaded());
  const auto file = Scratch() / "Bai.MATH.cu";  // ".MATH" inside the name: no second extension
  const LessonFile l = FileLesson(file);
  // A ticked password box is stored as -1 in the file and an unticked one as 0, so a test against
  // 1 would fail here.
  EXPECT_EQ(l.UsePassword, -1);
  EXPECT_TRUE(IsBlankPassword(l.ReadPassword));
  // The password was typed as "Bí Mật"; matching ignores case, also for letters with marks.
  EXPECT_TRUE(PasswordMatches(l.ModifyPassword, "bí mật"));
  EXPECT_FALSE(l.HasActivities());  // no picking: a lesson without activities

  // Writing over an existing file asks first; No keeps it, a read-only one cannot be replaced.
  shelltest::WriteAll(Scratch() / "co_roi.math", "old bytes");
  auto again = std::make_shared<frmNewMathFile>();
  again->Show();
  FillIn(*again, "co_roi");
  // No at the overwrite question returns to the dialog, so the same window can be used for the two
  // further attempts below.
  driver.AnswerMsgBox(ui::vbNo);
  driver.Click(*again, "cmdDongY");
  EXPECT_EQ(driver.MessageBoxes().back().prompt,
            "File " + Scratch().string() + "/co_roi.math da ton tai! Ban co muon ghi de khong?");
  EXPECT_EQ(shelltest::ReadAll(Scratch() / "co_roi.math"), "old bytes");
  ::chmod((Scratch() / "co_roi.math").c_str(), 0444);
  // Two answers for one click: Yes to the overwrite question, then OK to the message that the
  // read-only file cannot be replaced.
  driver.AnswerMsgBox(ui::vbYes);
  driver.AnswerMsgBox(ui::vbOK);
  driver.Click(*again, "cmdDongY");
  const std::string old = Scratch().string() + "/co_roi.math";
  EXPECT_EQ(driver.MessageBoxes().back().prompt,
            FileMessage(old, "Tệp chỉ cho phép đọc, không ghi được",
                        "Khong the xoa duoc tep " + old + ". Co the do tep dang mo hoac ban khong duoc quyen xoa tep!"));
  EXPECT_EQ(shelltest::ReadAll(Scratch() / "co_roi.math"), "old bytes");
  // The failed write leaves the dialog open with its texts, which lets the next attempt succeed
  // once the file is writable again.
  EXPECT_TRUE(again->Loaded());
  ::chmod((Scratch() / "co_roi.math").c_str(), 0644);
  // A single answer this time: the question still comes, but no failure message follows it.
  driver.AnswerMsgBox(ui::vbYes);
  driver.Click(*again, "cmdDongY");
  EXPECT_FALSE(again->Loaded());
  EXPECT_EQ(FileLesson(Scratch() / "co_roi.math").LessonName, "Ôn tập cộng trừ");
}

TEST_F(AuthoringLesson, TheFolderChooserPutsItsFolderIntoTheDialog) {
  std::filesystem::create_directories(Scratch() / "Lớp 1" / "Tuần 2");
  // Makes the scratch folder the root the folder list works under. The setting is global, so it is
  // put back at the end of the test.
  ui::SetUserRootsForTesting({Scratch()});
  auto d = std::make_shared<frmNewMathFile>();
  d->Show();
  d->txtThuMuc.SetText(Scratch().string());
  driver.ExpectModal("frmChonThuMuc", [&](ui::Form& f) {
    auto& c = static_cast<frmChonThuMuc&>(f);
    // The chooser starts in the folder that was already written in the dialog.
    EXPECT_EQ(c.Dir1.Path(), Scratch());
    // A single click on a folder opens it.
    int row = -1;
    // The row is looked up by its path, so the test does not depend on the order of the list or on
    // what other rows it shows.
    for (int i = 0; i < c.Dir1.ListCount(); ++i)
      if (c.Dir1.PathAt(i) == Scratch() / "Lớp 1") row = i;
    ASSERT_GE(row, 0);
    c.Dir1.SetListIndex(row);
    EXPECT_EQ(c.Dir1.Path(), Scratch() / "Lớp 1");
    driver.Click(c, "cmdDongY");
  });
  driver.Click(*d, "Command1");
  // The chosen folder comes back with a closing "/", ready for the file name to be joined to it.
  EXPECT_EQ(d->txtThuMuc.Text(), (Scratch() / "Lớp 1").string() + "/");
  // Empties the override again, so that tests run later in the same process do not inherit this
  // folder as root.
  ui::SetUserRootsForTesting({});
}

// The lesson editor on a lesson of three activities in the scratch folder.
class AuthoringEditor : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetPickerState();
    gActionList = Catalogue();
    LessonFile& l = gLesson.CurrentLesson;
    l.LessonName = "Bài ba hoạt động";
    l.Activities.clear();
    // P112 and P113 exist in the catalogue, GONE does not; it stands for an activity whose record
    // was removed after the lesson was made.
    for (const char* id : {"P112", "P113", "GONE"}) {
      LessonActivity a;
      a.ActionListId = id;
      a.Name = std::string("Hoạt động ") + id;
      a.ActionCode = "1103";
      a.Class = 1;
      a.Minutes = 5;
      l.Activities.push_back(a);
    }
    // The blank spare element after the real activities. The vector has four elements and
    // ActivityCount gives 3; without the spare, GONE would not be counted.
    l.Activities.emplace_back();
    file_ = Scratch() / "ba.math";
    gLesson.LessonPath = file_.string();
    gLesson.AccessMode = 1;
    // The file has to exist before the editor's commands are tried on it. If the write fails,
    // ASSERT in SetUp keeps the test body from running at all.
    ASSERT_TRUE(WriteLessonFile(file_.string(), l));
    editor_ = std::make_shared<frmEditMathFile>();
    editor_->Show();
  }
  // Lists the activity IDs in file order, read from disk on each call. The loop goes up to
  // ActivityCount, not the vector's size, so a spare element is left out.
  std::vector<std::string> FileIds() {
    std::vector<std::string> ids;
    const LessonFile l = FileLesson(file_);
    for (int i = 0; i < l.ActivityCount(); ++i) ids.push_back(l.Activities[static_cast<size_t>(i)].ActionListId);
    return ids;
  }
  testing::TestDriver driver;
  std::filesystem::path file_;
  std::shared_ptr<frmEditMathFile> editor_;
};

// The editor's commands go by number: 0 adds, 1 deletes, 2 edits, 3 moves up and 4 moves down.
// They act on gPicker.EditorIndex, which counts from 0, while the rows of lsvActivity count from
// 1.
TEST_F(AuthoringEditor, RowsMovesAndDeletesAreWrittenAtOnce) {
  ASSERT_EQ(editor_->lsvActivity.ItemCount(), 3);
  EXPECT_EQ(editor_->lsvActivity.Item(1).SubItems(1), "P112 - Hoạt động P112");
  EXPECT_EQ(editor_->lsvActivity.Item(1).SubItems(2), "5 phút");
  EXPECT_EQ(editor_->lsvActivity.Item(1).SubItems(3), "HS");
  EXPECT_EQ(editor_->txtMota[0].Text(), "Bài ba hoạt động");

  // Moving the first up writes nothing; moving it down swaps and writes.
  const std::string bytes = shelltest::ReadAll(file_);
  // The index is at the first activity here. The bytes are compared, not the IDs, to show that the
  // file is not touched in any way.
  editor_->Command(3);
  EXPECT_EQ(shelltest::ReadAll(file_), bytes);
  editor_->Command(4);
  EXPECT_EQ(FileIds(), (std::vector<std::string>{"P113", "P112", "GONE"}));
  // The selection follows the moved activity: P112 went from index 0 to 1, which is row 2 of the
  // list.
  EXPECT_EQ(gPicker.EditorIndex, 1);
  EXPECT_TRUE(editor_->lsvActivity.Item(2).Selected());
  gPicker.EditorIndex = 2;
  editor_->Command(4);  // the last one down: nothing
  EXPECT_EQ(FileIds(), (std::vector<std::string>{"P113", "P112", "GONE"}));

  // An activity whose record is gone cannot be edited, but still moves and is deleted.
  driver.AnswerMsgBox(ui::vbOK);
  // Index 2 is GONE. Editing needs the catalogue record to open the picker on, so the command ends
  // with a message and no picker appears.
  editor_->Command(2);
  EXPECT_EQ(driver.MessageBoxes().back().prompt,
            "Noi dung nay chua ton tai trong danh sach noi dung san co nen khong the thuc hien chuc nang chinh sua!");
  // Deleting asks first; with No all three activities stay in the file.
  driver.AnswerMsgBox(ui::vbNo);
  editor_->Command(1);
  EXPECT_EQ(FileIds().size(), 3u);
  driver.AnswerMsgBox(ui::vbYes);
  editor_->Command(1);
  EXPECT_EQ(FileIds(), (std::vector<std::string>{"P113", "P112"}));
  // The last of three was deleted, so index 2 no longer exists and the selection steps back to the
  // new last activity.
  EXPECT_EQ(gPicker.EditorIndex, 1);
  // The old last activity stays behind as the spare element.
  EXPECT_EQ(gLesson.CurrentLesson.Activities.back().ActionListId, "GONE");

  // Deleting the first keeps the selection on the new first row; the only one disables five images.
  gPicker.EditorIndex = 0;
  driver.AnswerMsgBox(ui::vbYes);
  editor_->Command(1);
  // P112 has moved up into index 0, so the index keeps its value and now means another activity.
  EXPECT_EQ(gPicker.EditorIndex, 0);
  EXPECT_TRUE(editor_->lsvActivity.Item(1).Selected());
  driver.AnswerMsgBox(ui::vbYes);
  editor_->Command(1);
  EXPECT_TRUE(FileIds().empty());
  // Adding is still possible in an empty lesson, so image 0 stays enabled while images 1 to 5 have
  // nothing to work on.
  EXPECT_TRUE(editor_->ImgNut[0].Enabled());
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(editor_->ImgNut[i].Enabled()) << i;
}

TEST_F(AuthoringEditor, AReadOnlyFileBlocksDeleteAndMoves) {
  ::chmod(file_.c_str(), 0444);
  for (int command : {1, 3, 4}) {
    // The middle one of three activities: a move up or down would be possible from here, so it is
    // the read-only file that stops the command and not the end of the list.
    gPicker.EditorIndex = 1;
    driver.AnswerMsgBox(ui::vbOK);
    editor_->Command(command);
    EXPECT_EQ(driver.MessageBoxes().back().prompt,
              shelltest::FileMessageText(file_, "Tệp chỉ cho phép đọc, không ghi được", kReadOnlyLessonText));
    EXPECT_EQ(driver.MessageBoxes().back().title, "Thong bao");
  }
  // The lesson in memory is left alone as well; otherwise the editor would show a change that the
  // file does not have.
  EXPECT_EQ(gLesson.CurrentLesson.ActivityCount(), 3);
  ::chmod(file_.c_str(), 0644);
}

TEST_F(AuthoringEditor, EditAndAddGoThroughThePicker) {
  gPicker.EditorIndex = 1;
  driver.ExpectModal("frmAddEditActions", [&](ui::Form& f) {
    auto& p = static_cast<frmAddEditActions&>(f);
    // The index counts from the blank record 0: P111 is 1, P112 is 2 and P113 is 3.
    EXPECT_EQ(p.IndClicked(), 3);  // the record of P113, found without regard to case
    p.txtTenBaiHoc.SetText("Trừ, đã sửa");
    driver.Click(p, "cmdChon");
  });
  // Changed after the handler was queued but before the command runs it, so the picker already
  // sees the small letters. The edit keeps the activity's ID as it was, and the row below reads
  // "p113".
  gLesson.CurrentLesson.Activities[1].ActionListId = "p113";
  editor_->Command(2);
  EXPECT_EQ(FileLesson(file_).Activities[1].Name, "Trừ, đã sửa");
  EXPECT_EQ(editor_->lsvActivity.Item(2).SubItems(1), "p113 - Trừ, đã sửa");

  driver.ExpectModal("frmAddEditActions", [&](ui::Form& f) {
    auto& p = static_cast<frmAddEditActions&>(f);
    ui::TreeNode* n = p.TreeView1.FindNode("root21P111P112");
    ASSERT_NE(n, nullptr);
    n->SetSelected(true);
    p.TreeView1.NodeClick(p.TreeView1.Index(), *n);
    // The first activity lasts 5 minutes; 3 is set here to show that another duration does not
    // make the same record a new activity.
    p.txtThoiGian.SetText("3");
    driver.Click(p, "cmdChon");  // a duplicate of the first activity
    EXPECT_TRUE(p.lblLoi.Visible());
    driver.Click(p, "cmdDongY");
  });
  // The state before adding: the first row is selected, and it has to be selected still when the
  // picker closes with nothing added.
  gPicker.EditorIndex = 0;
  editor_->Command(0);
  EXPECT_EQ(FileIds().size(), 3u);
  // Nothing added: the selection stays on the row shown, and a delete takes that row.
  EXPECT_EQ(gPicker.EditorIndex, 0);
  driver.AnswerMsgBox(ui::vbYes);
  editor_->Command(1);
  // P112 at index 0 is gone and the other two remain, so the delete took the row that was shown as
  // selected.
  EXPECT_EQ(FileIds(), (std::vector<std::string>{"p113", "GONE"}));
}

// Every tooltip of the editor stands just below the image the pointer is on, inside the window;
// opening the picker takes it away, and it is not there when the picker closes either. The
// picker says what its "Chọn" added, and the editor shows the new row selected.
TEST_F(AuthoringEditor, TooltipsStandByTheImageAndLeaveWithThePicker) {
  frmEditMathFile& e = *editor_;
  // The information image comes first and the row of command images after it, so the last tooltip
  // left standing is that of the last command image.
  std::vector<ui::Image*> images{&e.ImgEditInfor};
  for (ui::Image& nut : e.ImgNut) images.push_back(&nut);
  for (ui::Image* img : images) {
    SCOPED_TRACE(img->Name() + std::to_string(img->Index()));
    driver.MouseMove(*img);
    ASSERT_TRUE(e.picUnderTTip.Visible());
    const ui::PictureBox& tip = e.picUnderTTip;
    // The tip begins 10 units below the bottom edge of its image.
    EXPECT_EQ(tip.Top(), img->Top() + img->Height() + 10);
    // Two spans overlap when each begins before the other ends. With an image from 100 to 140 and
    // a tip from 90 to 170, 90 < 140 and 100 < 170 hold; a tip starting at 140 would fail.
    EXPECT_TRUE(tip.Left() < img->Left() + img->Width() && img->Left() < tip.Left() + tip.Width())
        << "the tip stands under the image, not beside it";
    EXPECT_GE(tip.Left(), 0);
    EXPECT_LE(tip.Left() + tip.Width(), e.ScaleWidth());
  }
  EXPECT_EQ(e.lblToolTip.Caption(), "Trình chiếu bài học đang chọn");
  // The folder must exist before the pictures are written into it. They are rendered at normal
  // size and at 1.8 times; the test checks that writing succeeds, not what they show.
  std::filesystem::create_directories(ARDELUNE_TEST_TMP);
  const std::filesystem::path pictures(ARDELUNE_TEST_TMP);
  EXPECT_TRUE(render::WriteFormPng(e, (pictures / "editor_tooltip.png").string()));
  EXPECT_TRUE(render::WriteFormPng(e, (pictures / "editor_tooltip_180.png").string(), 1.8));

  // P112 and P113 are already in the lesson and would be refused as duplicates, so a further
  // record is needed. It has to be in the catalogue before the picker builds its tree.
  gActionList.push_back(Rec("P114", "Cộng trong phạm vi 6", 2, "P111", 2, "1105"));
  driver.MouseMove(e.ImgNut[0]);
  ASSERT_TRUE(e.picUnderTTip.Visible());
  // Starts as true, so the check after the click also fails if the picker never opened and the
  // handler did not run.
  bool tipOverPicker = true;
  driver.ExpectModal("frmAddEditActions", [&](ui::Form& f) {
    auto& p = static_cast<frmAddEditActions&>(f);
    tipOverPicker = e.picUnderTTip.Visible();
    EXPECT_FALSE(p.lblDaThem.Visible());
    ui::TreeNode* n = p.TreeView1.FindNode("root21P111P114");
    ASSERT_NE(n, nullptr);
    n->SetSelected(true);
    p.TreeView1.NodeClick(p.TreeView1.Index(), *n);
    driver.Click(p, "cmdChon");
    EXPECT_FALSE(p.lblLoi.Visible());
    EXPECT_TRUE(p.lblDaThem.Visible());
    // The lesson had three activities, so the new one is the fourth.
    EXPECT_EQ(p.lblDaThem.Caption(), "Đã thêm hoạt động thứ 4: P114.");
    EXPECT_TRUE(p.lblDaThem.IsEnabledChain()) << "written in its own colour, not greyed";
    EXPECT_TRUE(render::WriteFormPng(p, (pictures / "picker_added.png").string()));
    EXPECT_TRUE(render::WriteFormPng(p, (pictures / "picker_added_180.png").string(), 1.8));
    // The same record again is refused: the line of what was added gives way to the message.
    n->SetSelected(true);
    p.TreeView1.NodeClick(p.TreeView1.Index(), *n);
    driver.Click(p, "cmdChon");
    EXPECT_TRUE(p.lblLoi.Visible());
    EXPECT_FALSE(p.lblDaThem.Visible());
    driver.Click(p, "cmdDongY");
  });
  driver.Click(e.ImgNut[0]);
  EXPECT_FALSE(tipOverPicker);
  EXPECT_FALSE(e.picUnderTTip.Visible());
  EXPECT_EQ(e.ImgNut[0].Picture(), e.ImageNut.Picture(1)) << "the image at rest again";
  ASSERT_EQ(e.lsvActivity.ItemCount(), 4);
  ASSERT_NE(e.lsvActivity.SelectedItem(), nullptr);
  // Rows count from 1, so this is the activity just added at the end.
  EXPECT_EQ(e.lsvActivity.SelectedItem()->Index(), 4);
  EXPECT_EQ(e.lsvActivity.Item(4).SubItems(1), "P114 - Cộng trong phạm vi 6");
}

TEST_F(AuthoringEditor, TheInformationDialogAsksForTheOldPasswords) {
  LessonFile& l = gLesson.CurrentLesson;
  // The passwords are put into the lesson in memory and also into the file, so that both agree
  // when the dialog opens.
  l.UsePassword = -1;
  l.ReadPassword = StorePassword("doc");
  l.ModifyPassword = StorePassword("sua");
  ASSERT_TRUE(WriteLessonFile(file_.string(), l));
  auto d = std::make_shared<frmEditMathFile2>();
  d->Show();
  EXPECT_EQ(d->chkUsePassword.Value(), 1);
  EXPECT_EQ(d->txtTenBH.Text(), "Bài ba hoạt động");
  // The rows follow the order of the checks: first whether both old passwords are filled in, then
  // whether they are right, the read-only one before the other. In the last row "DOC" passes for
  // "doc", so the check reaches the wrong modify password.
  const std::pair<std::array<const char*, 2>, const char*> cases[] = {
      {{"", "sua"}, "Ban chua nhap mat khau chi doc cu!"},
      {{"doc", ""}, "Ban chua nhap mat khau sua doi cu!"},
      {{"sai", "sua"}, "Mat khau chi doc cu khong dung!"},
      {{"DOC", "sai"}, "Mat khau sua doi cu khong dung!"},
  };
  // One dialog serves all the cases, since a refusal leaves it open; both boxes are set again for
  // each case.
  for (const auto& [old, message] : cases) {
    d->txtPWcu[0].SetText(old[0]);
    d->txtPWcu[1].SetText(old[1]);
    driver.AnswerMsgBox(ui::vbOK);
    driver.Click(*d, "Command1");
    EXPECT_EQ(driver.MessageBoxes().back().prompt, message);
  }
  // The old passwords right and both new pairs empty: the stored passwords stay.
  d->txtPWcu[0].SetText(" doc ");
  // Capitals here, and spaces around the other password, are accepted: neither counts when an old
  // password is compared.
  d->txtPWcu[1].SetText("SUA");
  d->txtTacgia.SetText("Thầy Minh");
  driver.Click(*d, "Command1");
  EXPECT_FALSE(d->Loaded());
  LessonFile written = FileLesson(file_);
  EXPECT_EQ(written.Author, "Thầy Minh");
  EXPECT_TRUE(PasswordMatches(written.ReadPassword, "doc"));
  EXPECT_TRUE(PasswordMatches(written.ModifyPassword, "sua"));

  // Unticking removes both.
  auto again = std::make_shared<frmEditMathFile2>();
  again->Show();
  again->chkUsePassword.SetValue(0);
  driver.Click(*again, "Command1");
  written = FileLesson(file_);
  EXPECT_EQ(written.UsePassword, 0);
  EXPECT_TRUE(IsBlankPassword(written.ReadPassword));
  EXPECT_TRUE(IsBlankPassword(written.ModifyPassword));
}

// The lesson file holds 255 TCVN3 characters in each of the name, the description and the
// author. A character TCVN3 cannot hold is told as it is typed and left out; a text that would
// still be stored cut or altered is told when the information is accepted, and not saved.
TEST_F(AuthoringEditor, TheInformationDialogRefusesATextTheFileWouldNotHoldAsTyped) {
  // The file's bytes at the start, compared after each refusal to show that nothing was saved.
  const std::string before = shelltest::ReadAll(file_);
  {
    auto d = std::make_shared<frmEditMathFile2>();
    d->Show();
    d->txtTenBH.SetText("");
    driver.AnswerMsgBox(ui::vbOK);
    driver.Type(*d, "txtTenBH", "Bài vui 😀!");
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].prompt,
              "Tên bài học: tệp bài giảng (bảng mã TCVN3) không lưu được ký tự “😀”, nên ký tự này không được gõ vào.");
    EXPECT_EQ(d->txtTenBH.Text(), "Bài vui !");
    d->TxtMota.SetText("");
    // Two answers, because "Toán 中文" holds two characters the file cannot store and each brings
    // its own message. Together with the one from the name box that makes three.
    driver.AnswerMsgBox(ui::vbOK);
    driver.AnswerMsgBox(ui::vbOK);
    driver.Type(*d, "TxtMota", "Toán 中文");
    ASSERT_EQ(driver.MessageBoxes().size(), 3u);
    EXPECT_EQ(driver.MessageBoxes()[2].prompt,
              "Mô tả ngắn: tệp bài giảng (bảng mã TCVN3) không lưu được ký tự “文”, nên ký tự này không được gõ vào.");
    EXPECT_EQ(d->TxtMota.Text(), "Toán ");
    // Letters TCVN3 holds, and a typed "?", go in without a word.
    d->txtTacgia.SetText("");
    driver.Type(*d, "txtTacgia", "Cô Lan?");
    EXPECT_EQ(d->txtTacgia.Text(), "Cô Lan?");
    EXPECT_EQ(driver.MessageBoxes().size(), 3u);
    EXPECT_EQ(shelltest::ReadAll(file_), before);
    d->Unload();
  }

  // The closing sentence shared by the messages about characters; the messages about length end
  // differently.
  const std::string cut = "Hãy xóa hoặc thay các ký tự này!";
  struct Case {
    const char* box;
    std::string text;  // put into the box otherwise than by typing
    std::string message;
  };
  // Length is counted in characters, not UTF-8 bytes: "Bài " is 4, plus 60, a space and 200 gives
  // 265. A character that occurs twice, such as 中, is listed once. Capital letters with marks get
  // an additional hint, since small letters with the same marks can be stored.
  const Case cases[] = {
      {"txtTenBH", std::string(256, 'a'),
       "Tên bài học dài 256 ký tự, tệp bài giảng chỉ lưu được 255 ký tự. Hãy viết ngắn lại!"},
      {"txtTenBH", "Bài " + std::string(60, 'x') + " " + std::string(200, 'y'),
       "Tên bài học dài 265 ký tự, tệp bài giảng chỉ lưu được 255 ký tự. Hãy viết ngắn lại!"},
      {"txtTenBH", "Bài vui 😀", "Tên bài học có ký tự mà tệp bài giảng (bảng mã TCVN3) không lưu được: “😀”. " + cut},
      {"TxtMota", "Toán 中文 中", "Mô tả ngắn có ký tự mà tệp bài giảng (bảng mã TCVN3) không lưu được: “中”, “文”. " + cut},
      {"txtTacgia", "Cô Ánh", "Tác giả bài giảng có ký tự mà tệp bài giảng (bảng mã TCVN3) không lưu được: “Á”. " + cut +
                                  " Bảng mã này không có chữ hoa có dấu, hãy viết các chữ ấy bằng chữ thường."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto d = std::make_shared<frmEditMathFile2>();
    d->Show();
    // Typing would already drop the characters one by one. SetText goes around that filter, so the
    // text reaches the check made when the dialog is accepted.
    static_cast<ui::TextBox&>(driver.Find(*d, c.box)).SetText(c.text);
    driver.AnswerMsgBox(ui::vbOK);
    driver.Click(*d, "Command1");
    ASSERT_FALSE(driver.MessageBoxes().empty());
    EXPECT_EQ(driver.MessageBoxes().back().prompt, c.message);
    EXPECT_TRUE(d->Loaded());  // the dialog stays, the text in place
    EXPECT_EQ(shelltest::ReadAll(file_), before);
    d->Unload();
  }

  // Letters TCVN3 holds, up to 255 of them, are saved as typed: a letter typed as a base and
  // its marks is stored composed.
  auto d = std::make_shared<frmEditMathFile2>();
  d->Show();
  // Exactly at the limit: 250 letters plus ấ, a space, ư, ờ and n make 255 characters, although
  // the text takes more than 255 bytes in UTF-8.
  const std::string longest = std::string(250, 'a') + "ấ ườn";  // 255 characters
  d->txtTenBH.SetText(longest);
  d->txtTacgia.SetText("Co\u0302 La\u0300n");  // "Cô Làn" in decomposed form
  driver.Click(*d, "Command1");
  EXPECT_FALSE(d->Loaded());
  EXPECT_EQ(FileLesson(file_).LessonName, longest);
  EXPECT_EQ(FileLesson(file_).Author, "Cô Làn");

  // The writer itself never saves such a text (the editor's name box reaches the lesson in
  // memory before the dialog checks it).
  LessonFile l = gLesson.CurrentLesson;
  // Changed in a local copy, so the lesson that the editor holds stays as it was.
  l.LessonName = std::string(300, 'n');
  const std::string saved = shelltest::ReadAll(file_);
  driver.AnswerMsgBox(ui::vbOK);
  EXPECT_FALSE(WriteLessonFile(file_.string(), l));
  EXPECT_EQ(driver.MessageBoxes().back().prompt,
            "Tên bài học dài 300 ký tự, tệp bài giảng chỉ lưu được 255 ký tự. Hãy viết ngắn lại!");
  EXPECT_EQ(shelltest::ReadAll(file_), saved);
}

// Every box whose text goes into a file, or names one, refuses as it is typed a character it
// cannot keep, and says so naming the box: what TCVN3 has no code for (it would be stored as
// "?"), and in a file or folder name also "*" and "?", which the file dialog would take as a
// pattern so that the lesson could not be opened again.
TEST_F(AuthoringEditor, EveryBoxWhoseTextGoesIntoAFileRefusesWhatItCannotKeep) {
  const std::string lessonFile = "tệp bài giảng (bảng mã TCVN3)";
  const std::string listFile = "tệp danh sách hoạt động (bảng mã TCVN3)";
  const std::string fileName = "tên tệp";
  // The list editor keeps its boxes disabled until a file is open, so its opener below needs this
  // one.
  shelltest::WriteAll(Scratch() / "ds.act", EncodeActionList(Catalogue()));
  using Open = std::function<std::shared_ptr<ui::Form>()>;
  // Each opener returns a shown window in a state where the boxes under test can be typed into;
  // here ticking the password option opens the four password boxes.
  const Open newLesson = [] {
    auto d = std::make_shared<frmNewMathFile>();
    d->Show();
    d->chkUsePassword.SetValue(1);
    return d;
  };
  const Open info = [] {
    auto d = std::make_shared<frmEditMathFile2>();
    d->Show();
    d->chkUsePassword.SetValue(1);
    return d;
  };
  // Returns the fixture's own window, not a new one, which is why the loop below does not unload
  // it.
  const Open editor = [this] { return editor_; };
  const Open picker = [] {
    gPicker.PickerAddMode = false;  // editing the first activity, whose record is the second
    gPicker.EditorIndex = 0;
    gProblem.ProblemOption = 2;
    auto p = std::make_shared<frmAddEditActions>();
    p->Show();
    return p;
  };
  const Open listEditor = [this] {
    auto e = std::make_shared<NhapActionList>();
    e->Show();
    e->OpenListFile((Scratch() / "ds.act").string());
    driver.Click(*e, "cmdNew");
    e->cbLevel.SetListIndex(1);  // level 2 opens the PrevID box
    e->OptType[1].SetValue(true);  // an action opens the ActionID box
    return e;
  };
  const Open fileDialog = [this] {
    auto d = std::make_shared<ui::FileDialogForm>(false, "Mo tep", "Math Files(*.math)|*.math", 1, Scratch(), "");
    d->Show();
    return d;
  };
  struct Case {
    // The opener and the keeper are held as pointers to the locals above, which outlive the table;
    // this saves copying a function and a string into each row.
    const Open* open;
    const char* box;
    int index;  // in its control array, -1 for a single box
    const char* what;
    const std::string* keeper;
    bool name;  // names a file or folder: "*" and "?" refused too
  };
  const Case cases[] = {
      {&newLesson, "txtTenBaiHoc", -1, "Tên bài học", &lessonFile, false},
      {&newLesson, "txtMoTaNgan", -1, "Mô tả ngắn", &lessonFile, false},
      {&newLesson, "txtTacgia", -1, "Tác giả bài giảng", &lessonFile, false},
      {&newLesson, "txtThuMuc", -1, "Thư mục", &fileName, true},
      {&newLesson, "txtTenTep", -1, "Tên tệp", &fileName, true},
      {&newLesson, "txtPW", 0, "Nhập mật khẩu chỉ đọc", &lessonFile, false},
      {&newLesson, "txtPW", 1, "Xác nhận mật khẩu chỉ đọc", &lessonFile, false},
      {&newLesson, "txtPW", 2, "Nhập mật khẩu sửa đổi", &lessonFile, false},
      {&newLesson, "txtPW", 3, "Xác nhận mật khẩu sửa đổi", &lessonFile, false},
      {&editor, "txtMota", 0, "Tên bài học", &lessonFile, false},
      {&editor, "txtMota", 1, "Mô tả ngắn", &lessonFile, false},
      {&info, "txtTenBH", -1, "Tên bài học", &lessonFile, false},
      {&info, "TxtMota", -1, "Mô tả ngắn", &lessonFile, false},
      {&info, "txtTacgia", -1, "Tác giả bài giảng", &lessonFile, false},
      {&info, "txtPW", 0, "Mật khẩu chỉ đọc mới", &lessonFile, false},
      {&info, "txtPW", 1, "Xác nhận mật khẩu chỉ đọc mới", &lessonFile, false},
      {&info, "txtPW", 2, "Nhập mật khẩu sửa đổi", &lessonFile, false},
      {&info, "txtPW", 3, "Xác nhận mật khẩu sửa đổi", &lessonFile, false},
      {&picker, "txtTenBaiHoc", -1, "Tên hoạt động", &lessonFile, false},
      {&picker, "txtMoTaNgan", -1, "Mô tả ngắn", &lessonFile, false},
      {&listEditor, "txtID", -1, "ID", &listFile, false},
      {&listEditor, "tbPrevID", -1, "Prev ID", &listFile, false},
      {&listEditor, "tbName", -1, "Name", &listFile, false},
      {&listEditor, "tbActionID", -1, "ActionID", &listFile, false},
      {&listEditor, "tbPath", -1, "Path", &listFile, false},
      {&listEditor, "tbNotes", -1, "Notes", &listFile, false},
      {&fileDialog, "txtFileName", -1, "Tên tệp", &fileName, false},  // patterns are typed there
  };
  // Builds the whole expected message from the row, so the box's label and what cannot store the
  // character are both checked.
  auto refused = [](const Case& c, const char* character) {
    return std::string(c.what) + ": " + *c.keeper + " không lưu được ký tự “" + character +
           "”, nên ký tự này không được gõ vào.";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + std::to_string(c.index));
    const std::shared_ptr<ui::Form> form = (*c.open)();
    auto* box = form->Find<ui::TextBox>(c.box, c.index);
    ASSERT_NE(box, nullptr);
    // Some windows open with texts already in their boxes; emptying the box makes the expected
    // contents the same for all rows.
    box->SetText("");
    // The driver gathers messages over the whole test. The count taken here lets told() return
    // just those that belong to this row.
    const size_t seen = driver.MessageBoxes().size();
    auto told = [&] { return std::vector(driver.MessageBoxes().begin() + static_cast<long>(seen), driver.MessageBoxes().end()); };
    driver.AnswerMsgBox(ui::vbOK);
    // One refused character inside the text gives one message, and the letters on both sides of it
    // still go in: "Bài 1".
    driver.Type(*box, "Bài 😀1");
    ASSERT_EQ(told().size(), 1u);
    EXPECT_EQ(told()[0].prompt, refused(c, "😀"));
    EXPECT_EQ(box->Text(), "Bài 1");
    // Answers are queued only where messages will come; unused ones would be left over for a later
    // row.
    if (c.name) {
      driver.AnswerMsgBox(ui::vbOK);
      driver.AnswerMsgBox(ui::vbOK);
    }
    // Typed after the "Bài 1" already in the box. A name box drops both pattern characters and
    // ends with "Bài 12", while the others keep them and end with "Bài 1?*2" without a further
    // message.
    driver.Type(*box, "?*2");
    if (c.name) {
      ASSERT_EQ(told().size(), 3u);
      EXPECT_EQ(told()[1].prompt, refused(c, "?"));
      EXPECT_EQ(told()[2].prompt, refused(c, "*"));
      EXPECT_EQ(box->Text(), "Bài 12");
    } else {
      EXPECT_EQ(told().size(), 1u);
      EXPECT_EQ(box->Text(), "Bài 1?*2");
    }
    if (form != editor_) form->Unload();
  }
}

}  // namespace
}  // namespace ard
