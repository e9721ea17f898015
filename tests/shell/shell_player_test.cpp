/*
 * Drives the lesson player window with simulated mouse and keyboard input, then checks what it
 * displays and which activity windows it starts. Before each test the fixture decodes a lesson
 * into the global lesson state; a test then adjusts the settings, lesson or grade globals and
 * opens the player. Those changes have to come before InPlayer, because the window opens from the
 * globals as they stand. The test's body runs while the modal window is open, and launches
 * collected in `started` can still be checked after it has closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/movie/Movie.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "shell/lessons/LessonFile.h"
#include "shell/lessons/frmBaiGiang.h"
#include "shell/services/Layout.h"
#include "shell_windows_support.h"

namespace ard {
namespace {

class ShellPlayer : public shelltest::ShellWindows {
 protected:
  // The base set-up runs first. A failed decode ends the set-up at once, so Activities[0] is read
  // only from a lesson that decoded.
  void SetUp() override {
    ShellWindows::SetUp();
    ASSERT_EQ(DecodeLesson(shelltest::ReadAll(Lesson("PhepCong.math")), gLesson.CurrentLesson), LessonDecodeStatus::Ok);
    gLesson.AccessMode = 1;
    // As the main window's play does: the grade of the first activity.
    gActivity.ActivityClass = gLesson.CurrentLesson.Activities[0].Class;
  }
  // The handler must be registered before ShowModal, since it is what runs the body and then
  // closes the window.
  void InPlayer(std::function<void(frmBaiGiang&)> body) {
    auto player = std::make_shared<frmBaiGiang>();
    driver.ExpectModal("frmBaiGiang", [&](ui::Form& f) {
      body(static_cast<frmBaiGiang&>(f));
      // A body may close the window itself, as the close icon test does; the click is then
      // skipped, because there is no loaded window to close.
      if (f.Loaded()) driver.Click(f, "imgClose1");
    });
    player->ShowModal();
  }
  // The centre of row `i` of the list, in the list's twips.
  static float Row(const ui::ListView& lv, int i) {
    // Rows count from 1 and are measured from the first visible one. With TopIndex 1, a header of
    // 300 and rows of 300, row 2 gives 30 + 300 + 300 + 150 = 780. A scrolled list still gives the
    // right height as long as the row is in view.
    return static_cast<float>(30 + lv.HeaderHeight() + (i - lv.TopIndex()) * lv.RowHeight() + lv.RowHeight() / 2);
  }
  void ClickRow(ui::ListView& lv, int i, bool twice = false) {
    // An offset of 3000 twips is beyond the 980 of the number column, so the click falls in the
    // column with the activity names.
    driver.ClickAt(static_cast<float>(lv.ScreenLeft() + 3000), static_cast<float>(lv.ScreenTop()) + Row(lv, i), twice);
  }
};

TEST_F(ShellPlayer, ListsTheActivitiesWithTheirColumnsAndColours) {
  gSettings.ListColouring = 2;
  InPlayer([&](frmBaiGiang& p) {
    ui::ListView& lv = p.ViewMathFile;
    EXPECT_EQ(p.Caption(), "Ardelune");
    EXPECT_EQ(lv.BackColor(), ui::RGB(65, 133, 86));
    ASSERT_EQ(lv.ColumnCount(), 2);
    EXPECT_EQ(lv.Column(1).Text, "STT");
    EXPECT_EQ(lv.Column(1).Width, 980);
    EXPECT_EQ(lv.Column(2).Text, "Nội dung");
    // Both columns stay clear of the scroll bar a long lesson shows.
    EXPECT_EQ(lv.Column(2).Width, ListColumnsWidth(lv) - 980);
    EXPECT_LE(980 + lv.Column(2).Width, lv.Width() - ui::ListView::kScrollBarWidth);
    EXPECT_EQ(lv.Column(1).Alignment, ui::kAlignLeft);
    ASSERT_EQ(lv.ItemCount(), 3);  // never the spare element
    const char* names[] = {"Đếm và chọn hình", "Cộng có nhớ hai hàng", "Chia cho số có một chữ số"};
    // The colours go with the kind of activity: the student practice rows 1 and 3 are green, the
    // teacher-guided row 2 is yellow.
    const uint32_t colours[] = {ui::RGB(0, 255, 0), ui::RGB(255, 255, 0), ui::RGB(0, 255, 0)};
    for (int i = 1; i <= 3; ++i) {
      ui::ListItem& item = lv.Item(i);
      EXPECT_EQ(item.Text(), std::to_string(i));
      // The tag holds the index into Activities, which counts from 0, while the text shows the row
      // number from 1.
      EXPECT_EQ(item.Tag(), std::to_string(i - 1));
      EXPECT_EQ(item.SubItems(1), names[i - 1]);
      EXPECT_TRUE(item.Bold());
      EXPECT_EQ(item.ForeColor(), colours[i - 1]);
      // The name column has a colour field of its own, so checking the item's colour alone would
      // miss a name left in another colour.
      EXPECT_EQ(item.FindSubItem(1)->ForeColor, colours[i - 1]);
    }
    EXPECT_EQ(lv.SelectedIndex(), 1);
    EXPECT_EQ(p.SelectedActivity(), 0);
    EXPECT_EQ(p.lblTieuDe.Caption(), "Bài ôn tập cuối tuần");
    EXPECT_TRUE(p.lblGiaoVien.Visible());
    EXPECT_EQ(p.lblGiaoVien.Caption(), "Giáo viên: Nguyễn Thị Lan");
    EXPECT_EQ(p.lblGiaoVien.Top(), 5150);
    EXPECT_EQ(p.swfTitle.MovieName(), app.string() + "\\Common\\Flash\\Khac\\" + "HocToan1.swf");
    EXPECT_TRUE(p.ImgSach.Visible());
    // The opening grade is 1 here, hence picture 1 and the title movie ending in 1. With grade 0
    // the picture is hidden, as a later test checks.
    EXPECT_EQ(p.ImgSach.Picture(), p.imgPic.Picture(1));
    // Two null pictures would also compare equal, so the picture is checked for being there at
    // all.
    EXPECT_NE(p.ImgSach.Picture(), nullptr);
    EXPECT_EQ(gWindows.PlayerForm.lock().get(), &p);
  });
}

// The stars twinkle by changing size from frame to frame: every frame's picture, placed as the
// star's surface draws it, is among those drawn ahead while the player idles.
TEST_F(ShellPlayer, TheStarsDrawEveryFrameAhead) {
  InPlayer([&](frmBaiGiang& p) {
    for (movie::Movie& star : p.swfStar) {
      // A star with a single frame could not change size, and the comparison below would show
      // nothing.
      ASSERT_GT(star.TotalFrames(), 1);
      ASSERT_EQ(star.LooksToCome().size(), static_cast<size_t>(star.TotalFrames()));
      // Taken once, before the loop moves the star, so that all frames are held against the same
      // forecast.
      const std::vector<ui::Canvas::PlacedPicture> ahead = star.DrawingsToCome();
      std::set<std::pair<float, float>> sizes;
      for (int f = 0; f < star.TotalFrames(); ++f) {
        star.GotoFrame(f);
        for (const ui::Canvas::PlacedPicture& shown : star.Surface().Pictures()) {
          sizes.insert({shown.w, shown.h});
          // Pictures are matched by file path, but position and size must be exactly equal: a
          // picture forecast at a slightly different size counts as missing.
          const bool named = std::any_of(ahead.begin(), ahead.end(), [&](const ui::Canvas::PlacedPicture& a) {
            return a.picture->Path() == shown.picture->Path() && a.x == shown.x && a.y == shown.y && a.w == shown.w && a.h == shown.h;
          });
          EXPECT_TRUE(named) << star.Index() << " frame " << f;
        }
      }
      EXPECT_GT(sizes.size(), 1u) << "the star changes size";
    }
  });
}

TEST_F(ShellPlayer, OtherColouringsGiveWhiteRowsAndAnEmptyAuthorHidesTheTeacher) {
  gSettings.ListColouring = 0;
  gSettings.ShowDetails = true;
  // An author of blanks only must count as no author.
  gLesson.CurrentLesson.Author = "   ";
  gActivity.ActivityClass = 0;
  InPlayer([&](frmBaiGiang& p) {
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.ViewMathFile.Item(i).ForeColor(), ui::RGB(255, 255, 255));
    EXPECT_FALSE(p.lblGiaoVien.Visible());
    EXPECT_EQ(p.lblGiaoVien.Top(), 5910);  // below the two lines of the description
    EXPECT_FALSE(p.ImgSach.Visible());
  });
}

TEST_F(ShellPlayer, AClickShowsTheDetailsWhenTheSettingsAskForThem) {
  gSettings.ShowDetails = true;
  InPlayer([&](frmBaiGiang& p) {
    ClickRow(p.ViewMathFile, 2);
    // The clicked row counts from 1 and the selected activity from 0, so row 2 is activity 1.
    EXPECT_EQ(p.ClickedRow(), 2);
    EXPECT_EQ(p.SelectedActivity(), 1);
    EXPECT_TRUE(p.lblDetail[0].Visible());
    EXPECT_EQ(p.lblDetail[0].Caption(), "Thời gian: 10 phút. Kiểu: Giáo viên hướng dẫn");
    EXPECT_EQ(p.lblDetail[1].Caption(), "Giáo viên hướng dẫn cả lớp đặt tính rồi tính.");
    ClickRow(p.ViewMathFile, 3);
    EXPECT_EQ(p.lblDetail[0].Caption(), "Thời gian: 15 phút. Kiểu: Học sinh ôn luyện");
    EXPECT_TRUE(started.empty());  // a single click starts nothing
  });
  // The setting is changed between two windows, so the second half opens a new player to see its
  // effect.
  gSettings.ShowDetails = false;
  InPlayer([&](frmBaiGiang& p) {
    ClickRow(p.ViewMathFile, 2);
    EXPECT_FALSE(p.lblDetail[0].Visible());
    EXPECT_FALSE(p.lblDetail[1].Visible());
  });
}

TEST_F(ShellPlayer, DoubleClickKeepsTheOpeningGradeAndEnterTakesTheRows) {
  InPlayer([&](frmBaiGiang& p) {
    // Enter right after the player opens starts the first activity.
    p.ViewMathFile.SetFocus();
    driver.Key(ui::VK_RETURN);
    ClickRow(p.ViewMathFile, 3, true);  // grade 4, run as the opening grade 1
    driver.Key(ui::VK_RETURN);          // the same row by Enter: its own grade 4
    ClickRow(p.ViewMathFile, 2);
    // Both values are deliberately set to something other than what the launch should carry; the
    // checks at the end expect stay true and counter 0 all the same.
    gDispatch.StayInForm = false;
    gDispatch.VariantCounter = 7;
    driver.Key(ui::VK_RETURN);  // teacher-guided: kind 2, teacher mode
    EXPECT_EQ(p.ClickMode(), 1);
  });
  // Five inputs give four launches: the single click on row 2 only selects it. The assertion also
  // keeps the loop below within the list.
  ASSERT_EQ(started.size(), 4u);
  struct Want {
    const char* window;
    const char* action;
    short grade, kind, mode;
  };
  // The second and third entries are the same activity started in two ways: the double click
  // carries the opening grade 1, Enter the activity's own grade 4.
  const Want want[] = {{"frmClickIMG", "1130", 1, 1, 1},
                       {"frmDivide2593", "A4201", 1, 1, 1},
                       {"frmDivide2593", "A4201", 4, 1, 1},
                       {"frmAddSub2Row", "P2151", 2, 2, 3}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(started[i].window, want[i].window);
    EXPECT_EQ(started[i].action, want[i].action);  // trimmed
    EXPECT_EQ(started[i].grade, want[i].grade);
    EXPECT_EQ(started[i].kind, want[i].kind);
    EXPECT_EQ(started[i].mode, want[i].mode);
    EXPECT_TRUE(started[i].stay);
    EXPECT_EQ(started[i].counter, 0);
  }
}

TEST_F(ShellPlayer, TheCloseIconsAndTheirTips) {
  // The test keeps its own pointer to the launcher, so that its state can still be read after the
  // player has closed.
  auto launcher = std::make_shared<ui::Form>("frmMainBaiGiang");
  launcher->Show();
  gWindows.LauncherForm = launcher;
  InPlayer([&](frmBaiGiang& p) {
    driver.MouseMove(p.imgClose1);
    EXPECT_TRUE(p.picUnderTTip.Visible());
    EXPECT_EQ(p.lblToolTip.Caption(), "Đóng màn hình");
    EXPECT_EQ(p.picUnderTTip.Left(), p.imgClose1.Left());
    EXPECT_LT(p.picUnderTTip.Top(), p.imgClose1.Top());
    driver.MouseMove(p.imgInfor);
    EXPECT_EQ(p.lblToolTip.Caption(), "Thông tin về bản quyền và tác giả");
    // Pointing at the information icon also changes the title movie, not just the tip.
    EXPECT_EQ(p.swfTitle.MovieName(), app.string() + "\\Common\\Flash\\Khac\\Ardelune.swf");
    // Unlike a body that leaves closing to InPlayer, this one ends the player by ImgClose, and the
    // launcher must go with it.
    driver.Click(p.ImgClose);
    EXPECT_FALSE(p.Loaded());
  });
  EXPECT_FALSE(launcher->Loaded());  // the program ends
}

}  // namespace
}  // namespace ard
