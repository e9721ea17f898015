/*
 * Runs the lesson main window under a scripted driver and checks what its buttons do to the global
 * lesson state, the labels and the files on disk. A click that opens a dialog does not return
 * until the dialog is answered, so choices and message box answers are queued before the click
 * that needs them. The outcome is then read from gLesson.AccessMode (0 no usable lesson, 1 full
 * rights, 2 read-only), from gLesson.LessonPath and from the button frames. Where a test ends with
 * zero pending steps, the dialogs it queued really appeared.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/files/Files.h"
#include "platform/render/Png.h"
#include "shell/lessons/LessonFile.h"
#include "shell/lessons/frmBaiGiang.h"
#include "shell/lessons/frmMainBaiGiang.h"
#include "shell_windows_support.h"

namespace ard {
namespace {

class ShellMainWindow : public shelltest::ShellWindows {
 protected:
  // Shows the main window modally and runs `body` in it; the window closes afterwards.
  void InMainWindow(std::function<void(frmMainBaiGiang&)> body) {
    auto main = std::make_shared<frmMainBaiGiang>();
    bool ran = false;
    // The step has to be queued before ShowModal, which keeps control until the window closes.
    // Capturing by reference works because the step runs inside that call, while `body` and `ran`
    // still exist.
    driver.ExpectModal("frmMainBaiGiang", [&](ui::Form& f) {
      ran = true;
      body(static_cast<frmMainBaiGiang&>(f));
      // A body may close the window itself, so it is unloaded only while it is still loaded.
      if (f.Loaded()) f.Unload();
    });
    main->ShowModal();
    // Without this check, a window that never appeared would skip the expectations in `body` and
    // the test would still pass.
    EXPECT_TRUE(ran);
  }
  // Reads the frames of the five command buttons in the order New, Open, Save As, Edit, Play.
  // Frame 0 is an available button and frame 1 an unavailable one, so {0, 0, 1, 1, 1} means that
  // only New and Open can be used.
  static std::vector<int> Frames(frmMainBaiGiang& m) {
    std::vector<int> v;
    for (int i = 0; i < 5; ++i) v.push_back(m.btnControl[i].FrameNum());
    return v;
  }
};

TEST_F(ShellMainWindow, LoadLeavesTheLessonCommandsUnavailableAndRegistersTheDocumentType) {
  // These start values differ from what loading must leave, so the checks below show a real reset:
  // access mode 1 to 0, score 40 to 0, LimitProblems false to true.
  gLesson.AccessMode = 1;
  gScore.Score = 40;
  gFrame.LimitProblems = false;
  std::string actionList;
  MainWindowHost host;
  // The hook only records the path it is given. It is installed before the window is created, so
  // it is in place when loading starts.
  host.ReadActionList = [&](const std::string& path) { actionList = path; };
  SetMainWindowHost(host);
  InMainWindow([&](frmMainBaiGiang& m) {
    EXPECT_EQ(gLesson.AccessMode, 0);
    EXPECT_EQ(gWindows.LauncherForm.lock().get(), &m);
    // Sizes are in twips, 15 to a pixel: 12000 by 9000 is 800 by 600 pixels.
    EXPECT_EQ(m.Width(), 12000);
    EXPECT_EQ(m.Height(), 9000);
    EXPECT_EQ(m.Caption(), "Ardelune");
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_TRUE(gFrame.LimitProblems);
    EXPECT_EQ(Frames(m), (std::vector<int>{0, 0, 1, 1, 1}));
    EXPECT_EQ(m.btnControl[0].MovieName(), app.string() + "\\Common\\Flash\\Button\\btnNew.swf");
    EXPECT_EQ(m.swfGame[0].MovieName(), app.string() + "\\Common\\Flash\\Khac\\Chuot hoa.swf");
    EXPECT_EQ(m.Label1.Caption(), "Tên bài học:");
    EXPECT_EQ(m.Label3.Caption(), "Mô tả ngắn");
    EXPECT_EQ(m.lblTenTepBaiGiang.Caption(), "Tên tệp bài giảng");
    EXPECT_EQ(m.lblTenBaiHoc.Caption(), "");
  });
  EXPECT_EQ(actionList, app.string() + "\\Common\\Data\\FullAction.act");
  EXPECT_TRUE(files::FileExists(Scratch() / "data/applications/ardelune.desktop"));
  EXPECT_TRUE(sys::RegistryStore().KeyExists("HKEY_CLASSES_ROOT\\.Math"));
}

TEST_F(ShellMainWindow, OpeningALessonShowsItAndGivesTheRightsItWasOpenedWith) {
  InMainWindow([&](frmMainBaiGiang& m) {
    ChooseInDialog(Lesson("PhepCong.math"));
    driver.Click(m.btnControl[1]);
    EXPECT_EQ(m.CmDg.DialogTitle(), "Mo tep");
    EXPECT_EQ(m.CmDg.Filter(), "Math Files(*.math)|*.math");
    EXPECT_EQ(m.lblTenBaiHoc.Caption(), "Bài ôn tập cuối tuần");
    EXPECT_EQ(m.lblMoTaNgan.Caption(), "Đếm, cộng có nhớ và chia");
    EXPECT_EQ(m.lblTenFile.Caption(), "PhepCong.math");
    EXPECT_EQ(gLesson.LessonPath, Lesson("PhepCong.math"));
    EXPECT_EQ(gLesson.AccessMode, 1);
    EXPECT_EQ(Frames(m), (std::vector<int>{0, 0, 0, 0, 0}));

    // Opening it again while it is open with full rights does nothing at all (its file is no
    // lesson any more: a read would complain).
    shelltest::WriteAll(Lesson("PhepCong.math"), "not a lesson");
    ChooseInDialog(Lesson("PhepCong.math"));
    driver.Click(m.btnControl[1]);
    EXPECT_TRUE(driver.MessageBoxes().empty());

    // A lesson opened read-only: save as and play, but no edit.
    driver.ExpectModal("CheckXpassword", [this](ui::Form& f) {
      driver.Type(f, "txtPassword", "lop2a");
      driver.Click(f, "Command1");
    });
    // The read password is asked first, then the modify password. Command3 in the second dialog
    // goes on without the right to change the lesson, which gives access mode 2.
    driver.ExpectModal("CheckWpassword", [this](ui::Form& f) { driver.Click(f, "Command3"); });
    ChooseInDialog(Lesson("MatKhau.math"));
    driver.Click(m.btnControl[1]);
    EXPECT_EQ(gLesson.AccessMode, 2);
    EXPECT_EQ(Frames(m), (std::vector<int>{0, 0, 0, 1, 0}));
    EXPECT_EQ(m.lblTenBaiHoc.Caption(), "Bài có mật khẩu");

    // Open read-only, the same lesson asks for its passwords again; leaving refuses it and
    // keeps the labels and the path.
    driver.ExpectModal("CheckXpassword", [this](ui::Form& f) { driver.Click(f, "Command2"); });
    ChooseInDialog(Lesson("MatKhau.math"));
    driver.Click(m.btnControl[1]);
    // A refusal takes away the rights the open lesson had: mode 2 drops to 0 and Save As, Edit and
    // Play become unavailable, although the labels still show the lesson.
    EXPECT_EQ(gLesson.AccessMode, 0);
    EXPECT_EQ(Frames(m), (std::vector<int>{0, 0, 1, 1, 1}));
    EXPECT_EQ(m.lblTenFile.Caption(), "MatKhau.math");
    EXPECT_EQ(gLesson.LessonPath, Lesson("MatKhau.math"));

    // A cancelled dialog changes nothing.
    driver.ExpectModal(ui::FileDialogForm::kName, [this](ui::Form& f) { driver.Click(f, "cmdCancel"); });
    driver.Click(m.btnControl[1]);
    // The mode is still 0 from the refusal above, so cancelling does not bring the earlier rights
    // back.
    EXPECT_EQ(gLesson.AccessMode, 0);
  });
  EXPECT_EQ(driver.PendingSteps(), 0u);
}

TEST_F(ShellMainWindow, AReadErrorKeepsTheOpenLessonUsable) {
  InMainWindow([&](frmMainBaiGiang& m) {
    ChooseInDialog(Lesson("PhepCong.math"));
    driver.Click(m.btnControl[1]);
    const std::string good = shelltest::ReadAll(Lesson("PhepCong.math"));
    // Keeping only the first 1000 bytes gives a lesson that breaks off partway, so reading it
    // fails after a plausible start.
    shelltest::WriteAll(lessons / "Cut.math", good.substr(0, 1000));
    driver.AnswerMsgBox(ui::vbOK);
    ChooseInDialog((lessons / "Cut.math").string());
    driver.Click(m.btnControl[1]);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    // A failed read differs from a refused password: the mode stays 1 instead of dropping to 0,
    // and CurrentLesson is still the lesson opened before, with nothing of the broken file in it.
    EXPECT_EQ(gLesson.AccessMode, 1);
    EXPECT_EQ(Frames(m), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(gLesson.CurrentLesson.LessonName, "Bài ôn tập cuối tuần");
    EXPECT_EQ(m.lblTenFile.Caption(), "PhepCong.math");
  });
}

TEST_F(ShellMainWindow, TheCommandLineLessonOpensAtTheFirstActivationOnly) {
  // The command line and both password answers are set up ahead of the window, because the lesson
  // opens on activation and `body` already finds it open.
  SetCommandLine(Lesson("MatKhau.math"));
  driver.ExpectModal("CheckXpassword", [this](ui::Form& f) {
    driver.Type(f, "txtPassword", "Lop2A");
    driver.Click(f, "Command1");
  });
  driver.ExpectModal("CheckWpassword", [this](ui::Form& f) { driver.Click(f, "Command3"); });
  InMainWindow([&](frmMainBaiGiang& m) {
    EXPECT_EQ(gLesson.AccessMode, 2);
    EXPECT_EQ(m.lblTenFile.Caption(), "MatKhau.math");
    // Away to the about box and back: no second open (its password dialog would wait).
    driver.ExpectModal("frmAbout", [this](ui::Form& f) { driver.Click(f, "Ok"); });
    driver.Click(m, "imgInfor");
    EXPECT_EQ(driver.PendingSteps(), 0u);
  });
}

TEST_F(ShellMainWindow, OpenAndSaveAsStartInTheFolderOfTheLastLesson) {
  InMainWindow([&](frmMainBaiGiang& m) {
    // InitDir can still be read after the dialog has closed, so cancelling is enough to see where
    // it started without changing the lesson.
    auto cancelDialog = [&] {
      driver.ExpectModal(ui::FileDialogForm::kName, [&](ui::Form& f) { driver.Click(f, "cmdCancel"); });
    };
    // With no lesson path there is no last folder, and Open falls back to the shipped Common\Maths
    // folder.
    gLesson.LessonPath.clear();
    const std::string shipped = files::AppPath() + "\\Common\\Maths";
    cancelDialog();
    driver.Click(m.btnControl[1]);
    EXPECT_EQ(m.CmDg.InitDir(), shipped);

    const std::filesystem::path mine = lessons / "Cua toi";
    std::filesystem::create_directories(mine);
    ChooseInDialog(Lesson("PhepCong.math"));
    driver.Click(m.btnControl[1]);
    // The start folder follows gLesson.LessonPath as it stands at the click. Opening PhepCong.math
    // makes it `lessons`; saving as Moi.math moves the path, so the next Open starts in the "Cua
    // toi" folder below it.
    ChooseInDialog((mine / "Moi.math").string());
    driver.Click(m.btnControl[2]);
    EXPECT_EQ(m.CmDg.InitDir(), lessons.string());  // Save As starts where the lesson was opened
    cancelDialog();
    driver.Click(m.btnControl[1]);
    EXPECT_EQ(m.CmDg.InitDir(), mine.string());  // Open finds the lesson just saved
  });
}

TEST_F(ShellMainWindow, SaveAsNamesAndGuards) {
  InMainWindow([&](frmMainBaiGiang& m) {
    ChooseInDialog(Lesson("PhepCong.math"));
    driver.Click(m.btnControl[1]);
    const std::string asSaved = shelltest::ReadAll(Lesson("PhepCong.math"));
    // Changing the name in memory makes a later write differ from `asSaved`, so equal bytes show
    // that the file was not rewritten.
    gLesson.CurrentLesson.LessonName = "Đã sửa";

    auto saveAs = [&](const std::string& typed) {
      ChooseInDialog(typed);
      driver.Click(m.btnControl[2]);
    };
    // Its own name, in any letter case: nothing is written.
    saveAs((lessons / "PHEPCONG.MATH").string());
    EXPECT_EQ(shelltest::ReadAll(Lesson("PhepCong.math")), asSaved);
    EXPECT_EQ(m.CmDg.DialogTitle(), "Ghi tep hien thoi voi ten khac");
    EXPECT_EQ(m.CmDg.Filter(), "Math Files(*.math)|*.math|All Files (*.*)|*.*");

    // Without an extension ".math" is added; a name with ".MATH" keeps it.
    saveAs((lessons / "Moi").string());
    EXPECT_TRUE(files::FileExists(lessons / "Moi.math"));
    EXPECT_EQ(gLesson.LessonPath, (lessons / "Moi.math").string());
    EXPECT_EQ(m.lblTenFile.Caption(), "Moi.math");
    saveAs((lessons / "Hai.MATH").string());
    EXPECT_EQ(gLesson.LessonPath, (lessons / "Hai.MATH").string());
    LessonFile back;
    // Decoding the saved file shows that it holds the lesson as changed in memory, not a copy of
    // the file it was opened from.
    ASSERT_EQ(DecodeLesson(shelltest::ReadAll(lessons / "Hai.MATH"), back), LessonDecodeStatus::Ok);
    EXPECT_EQ(back.LessonName, "Đã sửa");

    // Over another existing file: asked first; No writes nothing, Yes writes.
    driver.AnswerMsgBox(ui::vbNo);
    saveAs(Lesson("MatKhau.math"));
    // Hai.MATH holds the current lesson and serves as the reference: the target must differ from
    // it after No and equal it after Yes. This relies on an unchanged lesson being written as the
    // same bytes twice.
    EXPECT_NE(shelltest::ReadAll(Lesson("MatKhau.math")), shelltest::ReadAll(lessons / "Hai.MATH"));
    EXPECT_EQ(gLesson.LessonPath, (lessons / "Hai.MATH").string());
    driver.AnswerMsgBox(ui::vbYes);
    saveAs(Lesson("MatKhau.math"));
    EXPECT_EQ(shelltest::ReadAll(Lesson("MatKhau.math")), shelltest::ReadAll(lessons / "Hai.MATH"));
    EXPECT_EQ(m.lblTenFile.Caption(), "MatKhau.math");
    ASSERT_GE(driver.MessageBoxes().size(), 2u);
    EXPECT_EQ(driver.MessageBoxes()[0].prompt, "File nay da ton tai trong thu muc, ban co muon ghi de len khong");
    EXPECT_EQ(driver.MessageBoxes()[0].title, "Thong Bao");

    // A read-only file is not overwritten.
    ::chmod(Lesson("PhepCong.math").c_str(), 0444);
    // Two boxes follow: Yes accepts the overwrite question, then OK closes the message that the
    // file cannot be written.
    driver.AnswerMsgBox(ui::vbYes);
    driver.AnswerMsgBox(ui::vbOK);
    saveAs(Lesson("PhepCong.math"));
    ::chmod(Lesson("PhepCong.math").c_str(), 0644);
    EXPECT_EQ(driver.MessageBoxes().back().prompt,
              shelltest::FileMessageText(Lesson("PhepCong.math"), "Tệp chỉ cho phép đọc, không ghi được",
                                         "File nay co thuoc tinh chi doc nen khong the ghi de duoc"));
    EXPECT_EQ(shelltest::ReadAll(Lesson("PhepCong.math")), asSaved);
    // LessonPath moves only after a successful write, so it stays on MatKhau.math, the last file
    // saved.
    EXPECT_EQ(gLesson.LessonPath, Lesson("MatKhau.math"));

    // Cancel: nothing at all.
    driver.ExpectModal(ui::FileDialogForm::kName, [this](ui::Form& f) { driver.Click(f, "cmdCancel"); });
    driver.Click(m.btnControl[2]);
    EXPECT_EQ(gLesson.LessonPath, Lesson("MatKhau.math"));
  });
  EXPECT_EQ(driver.PendingSteps(), 0u);
}

TEST_F(ShellMainWindow, PlayNeedsActivitiesAndUnavailableButtonsDoNothing) {
  int edits = 0, news = 0;
  MainWindowHost host;
  host.EditLesson = [&] { ++edits; };
  // The hook puts the new lesson into gLesson itself and returns true, after which the window
  // grants full rights and fills the labels. The lesson has a name but no activities, and the Play
  // check below depends on that.
  host.NewLesson = [&] {
    ++news;
    gLesson.CurrentLesson = LessonFile{};
    gLesson.CurrentLesson.LessonName = "Bài mới";
    return true;
  };
  SetMainWindowHost(host);
  InMainWindow([&](frmMainBaiGiang& m) {
    // No answers are queued for these clicks, so they must not open a dialog, and `edits` staying
    // 0 shows that Edit did not reach its hook.
    driver.Click(m.btnControl[4]);  // unavailable
    driver.Click(m.btnControl[3]);
    driver.Click(m.btnControl[2]);
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(driver.PendingSteps(), 0u);

    // A new lesson makes everything available, whatever it holds.
    driver.Click(m.btnControl[0]);
    EXPECT_EQ(news, 1);
    EXPECT_EQ(gLesson.AccessMode, 1);
    EXPECT_EQ(Frames(m), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(m.lblTenBaiHoc.Caption(), "Bài mới");
    driver.AnswerMsgBox(ui::vbOK);
    // Play is available here but answers an empty lesson with a message. Edit, clicked afterwards,
    // accepts the same lesson.
    driver.Click(m.btnControl[4]);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].prompt, "Bai giang nay chua co noi dung, khong the thuc hien duoc lenh nay");
    EXPECT_EQ(driver.MessageBoxes()[0].title, "Thong Bao");
    driver.Click(m.btnControl[3]);
    EXPECT_EQ(edits, 1);
  });
}

TEST_F(ShellMainWindow, TooltipsIconsAndTheWorkArea) {
  InMainWindow([&](frmMainBaiGiang& m) {
    driver.MouseMove(m.btnControl[3]);
    EXPECT_TRUE(m.picUnderTTip.Visible());
    EXPECT_EQ(m.lblToolTip.Caption(), "Soạn thảo file bài giảng");
    // Top grows downwards, so the smaller value is the higher position.
    EXPECT_LT(m.picUnderTTip.Top(), m.btnControl[3].Top());  // above the button
    driver.MouseMove(m, "lblTenFile");                     // the window itself
    EXPECT_FALSE(m.picUnderTTip.Visible());
    driver.MouseMove(m.Image1);
    EXPECT_EQ(m.lblToolTip.Caption(), "Các lựa chọn");
    EXPECT_EQ(m.picUnderTTip.Left(), m.Image1.Left());  // left-aligned
    // Above the icon there is no room in the window: the tip stands just below it, whole.
    EXPECT_EQ(m.picUnderTTip.Top(), m.Image1.Top() + m.Image1.Height() + 10);
    std::filesystem::create_directories(ARDELUNE_TEST_TMP);
    // The same tip is drawn twice, the second time with a factor of 1.8, to have pictures of it at
    // both sizes.
    EXPECT_TRUE(render::WriteFormPng(m, (std::filesystem::path(ARDELUNE_TEST_TMP) / "main_settings_tip.png").string()));
    EXPECT_TRUE(
        render::WriteFormPng(m, (std::filesystem::path(ARDELUNE_TEST_TMP) / "main_settings_tip_180.png").string(), 1.8));
    driver.MouseMove(m.ImgClose);
    EXPECT_EQ(m.lblToolTip.Caption(), "Thoát khỏi chương trình");
    EXPECT_GT(m.picUnderTTip.Top(), m.ImgClose.Top());

    driver.Click(m.imgHelp);
    EXPECT_EQ(helps.size(), 1u);

    ui::App& a = ui::App::Get();
    // The work area changes while the window is open, and the window must fill it at once: 1280 *
    // 15 = 19200 twips wide and 720 * 15 = 10800 high, up from 12000 by 9000.
    a.SetWorkArea(1280 * 15, 720 * 15);
    EXPECT_EQ(m.Left(), 0);
    EXPECT_EQ(m.Top(), 0);
    EXPECT_EQ(m.Width(), 1280 * 15);
    EXPECT_EQ(m.Height(), 720 * 15);
  });
}

}  // namespace
}  // namespace ard
