// The button bar, the layout services and the tooltip box, on the probe screen and on bare
// forms that lack some of the frame's controls.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame_support.h"
#include "platform/ui/App.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "shell/services/frmAnh.h"

namespace ard::frametest {
namespace {

TEST(FrameButtonLists, MoviesAndTipsMatchByModeAndVariant) {
  struct Case {
    int mode, variant;
    int buttons;
    const char* lastMovie;
    const char* lastTip;
  };
  const Case cases[] = {
      {1, 0, 5, "btnContinue.swf", "Làm bài khác"},
      {2, 0, 5, "btnContinue.swf", "Làm bài khác"},
      {1, 1, 6, "btnContinue.swf", "Làm bài khác"},
      {3, 0, 6, "btnInputData.swf", "Nhập dữ liệu đầu vào"},
      {3, 1, 7, "btnInputData.swf", "Nhập dữ liệu đầu vào"},
      {3, 2, 5, "btnRecycle.swf", "Xóa hình đang chọn"},
      {1, 3, 6, "btnSoundOnOff.swf", "Âm thanh"},
      {4, 1, 4, "btnContinue.swf", "Làm bài tiếp theo"},
      {4, 0, 3, "btncontinue.swf", "Làm bài tiếp theo"},
      {4, 2, 3, "btncontinue.swf", "Làm bài tiếp theo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " variant " << c.variant);
    const auto& movies = GetButtonMovies(c.mode, c.variant);
    const auto& tips = GetButtonTips(c.mode, c.variant);
    ASSERT_EQ(UpperBound(movies), c.buttons);
    EXPECT_EQ(movies.back(), "");  // the trailing comma's empty item
    EXPECT_EQ(movies[static_cast<size_t>(c.buttons - 1)], c.lastMovie);
    EXPECT_EQ(movies[0], "btnClose.swf");
    EXPECT_EQ(tips[0], "Đóng cửa sổ");
    EXPECT_EQ(TipAt(tips, c.buttons - 1), c.lastTip);
  }
  // The sound list's tips lack the closing "/": no empty last item, and nothing past it.
  EXPECT_EQ(GetButtonTips(1, 3).size(), 6u);
  EXPECT_EQ(TipAt(GetButtonTips(1, 3), 6), "");
  // Just past the named tips of the ordinary list: its empty last item.
  EXPECT_EQ(GetButtonTips(1, 0).size(), 6u);
  EXPECT_EQ(TipAt(GetButtonTips(1, 0), 5), "");
  for (int mode : {0, 5, -1}) {
    EXPECT_TRUE(GetButtonMovies(mode, 0).empty());
    EXPECT_EQ(UpperBound(GetButtonMovies(mode, 0)), -1);
  }
}

TEST(FrameButtonLists, GapFormula) {
  EXPECT_EQ(ButtonGap(5, 750), 812);
  EXPECT_EQ(ButtonGap(6, 750), 500);
  EXPECT_EQ(ButtonGap(7, 750), 291);  // the remainder is dropped
  EXPECT_EQ(ButtonGap(5, 750, 9000), 937);
  EXPECT_EQ(ButtonGap(5, 705), 891);
  // No bar to spread: no division by zero, no gap.
  EXPECT_EQ(ButtonGap(1, 750), 0);
  EXPECT_EQ(ButtonGap(0, 750), 0);
  EXPECT_EQ(ButtonGap(-1, 750), 0);
}

class FrameLayoutTest : public FrameTest {};

// Thresholds worked out by hand from the sRGB luminance: #767676 on white is 4.54:1 and #777777
// 4.48:1; pure red on white reads from #EE0000 (4.53:1) down, #EF0000 is 4.50 short; white on
// #008000 is 5.1:1, #FFE0C0 on it 4.1:1; on #FFF8E7 #00C000 is 2.3:1 and green reads from #008600 (3:1 large
// from #00A800), magenta from #CB00CB; on black, grey from #747474.
TEST(ReadableShades, KeepTheHueAndGoNoFurtherThanTheRatioNeeds) {
  struct Case {
    uint32_t ink, ground;  // 0x00BBGGRR
    bool large;
    uint32_t lightest, darkest;  // the answer lies between, channel by channel
  };
  const Case cases[] = {
      {0x767676, 0xFFFFFF, false, 0x767676, 0x767676},  // reads already: kept
      {0x777777, 0xFFFFFF, false, 0x767676, 0x6E6E6E},  // one step darker
      {0x0000FF, 0xFFFFFF, false, 0x0000EE, 0x0000E0},  // red stays red
      {0x00C000, 0xE7F8FF, false, 0x008600, 0x007E00},
      {0x00C000, 0xE7F8FF, true, 0x00A800, 0x00A000},
      {0xFF00FF, 0xE7F8FF, false, 0xCB00CB, 0xC300C3},
      {0xC0E0FF, 0x008000, false, 0xFFFFFF, 0xD0E8FF},  // a dark ground lightens it
      {0x000000, 0x000000, false, 0x7C7C7C, 0x747474},  // black on black: the grey that reads
  };
  const auto channels = [](uint32_t c) {
    return std::vector<int>{static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                            static_cast<int>((c >> 16) & 0xFF)};
  };
  for (const Case& c : cases) {
    const std::vector<int> got = channels(ReadableOn(c.ink, c.ground, c.large));
    const std::vector<int> hi = channels(c.lightest), lo = channels(c.darkest);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_LE(got[i], hi[i]) << std::hex << c.ink << " on " << c.ground << " channel " << i;
      EXPECT_GE(got[i], lo[i]) << std::hex << c.ink << " on " << c.ground << " channel " << i;
    }
  }
}

TEST_F(FrameLayoutTest, BarStandsAtItsPlaceInPupilAndTeacherMode) {
  struct Case {
    int mode;
    std::vector<int> lefts;
  };
  const Case cases[] = {{1, {1710, 3272, 4834, 6396, 7958}}, {3, {1710, 2960, 4210, 5460, 6710, 7960}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    gActivity.ExerciseMode = static_cast<short>(c.mode);
    auto screen = Open();
    const auto& names = GetButtonMovies(c.mode, 0);
    for (size_t i = 0; i < c.lefts.size(); ++i) {
      const movie::Movie& b = screen->btnFlash[static_cast<int>(i)];
      EXPECT_EQ(b.Left(), c.lefts[i]) << "button " << i;
      EXPECT_EQ(b.Top(), 7450);
      EXPECT_EQ(b.Width(), 750);
      EXPECT_EQ(b.Height(), 750);
      EXPECT_TRUE(b.Visible());
      EXPECT_EQ(MovieFile(b), names[i]);
      EXPECT_TRUE(b.HasStandIn()) << names[i];
    }
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(screen->imgButton[j].Left(), screen->btnFlash[j + 1].Left());
      EXPECT_EQ(screen->imgButton[j].Top(), 7450);
      EXPECT_FALSE(screen->imgButton[j].Visible());
    }
    if (c.mode == 1) {
      // Past the list: as designed (hidden, no movie).
      EXPECT_FALSE(screen->btnFlash[5].Visible());
      EXPECT_EQ(screen->btnFlash[5].MovieName(), "");
    }
    EXPECT_EQ(screen->Width(), 12000);
    EXPECT_EQ(screen->Height(), 9000);
    EXPECT_EQ(screen->lblMark.ForeColor(), 0xFFFFFFu);
    screen->Unload();
  }
}

// The reading screen's list (Speak and Write in place of Help) keeps the ordinary bar: Close,
// Reset, Check and Continue stand where they stand on every screen of the mode, Speak in Help's
// slot, and Write, for which no slot is left, above the maker's logo.
TEST_F(FrameLayoutTest, ReadingListKeepsTheOrdinaryPlaces) {
  struct Case {
    int mode;
    std::vector<std::vector<int>> places;  // left, top of each listed button
  };
  const Case cases[] = {
      {1, {{1710, 7450}, {3272, 7450}, {4834, 7450}, {6396, 7450}, {9900, 6600}, {7958, 7450}}},
      {3, {{1710, 7450}, {2960, 7450}, {4210, 7450}, {5460, 7450}, {9900, 6600}, {6710, 7450}, {7960, 7450}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    gActivity.ExerciseMode = static_cast<short>(c.mode);
    auto screen = std::make_shared<frmProbe>("frmProbe", [] {
      FrameConfig config;
      config.buttonVariant = 1;
      return config;
    }());
    if (c.mode == 3) screen->btnFlash.Add(6);  // the teacher's seventh, as the reading screen adds it
    screen->Show();
    const auto& names = GetButtonMovies(c.mode, 1);
    ASSERT_EQ(static_cast<size_t>(UpperBound(names)), c.places.size());
    for (size_t i = 0; i < c.places.size(); ++i) {
      const movie::Movie& b = screen->btnFlash[static_cast<int>(i)];
      EXPECT_EQ(MovieFile(b), names[i]);
      EXPECT_EQ(std::vector<int>({b.Left(), b.Top(), b.Width(), b.Height()}),
                std::vector<int>({c.places[i][0], c.places[i][1], 750, 750}))
          << "button " << i;
    }
    screen->Unload();
  }
}

TEST_F(FrameLayoutTest, BackgroundAndPadFollowTheirArguments) {
  ui::Form form("frmBare");
  ui::PictureBox pad(&form, "picPad");
  movie::Movie swfdayso(&form, "swfdayso");
  const ui::PicturePtr designed = Anh().picbang[0].Picture();
  ASSERT_TRUE(designed);
  form.SetPicture(designed);
  swfdayso.SetMovie(files::AppPath() + "\\Common\\Flash\\Number\\SoSanh.swf");

  LayoutExerciseForm(form, GetButtonMovies(1, 0), -1, "", 812, 960);
  EXPECT_EQ(form.Picture(), designed);
  EXPECT_NE(swfdayso.MovieName().find("SoSanh.swf"), std::string::npos);

  LayoutExerciseForm(form, GetButtonMovies(1, 0), 2, "mangso.swf", 812, 960);
  EXPECT_EQ(form.Picture(), Anh().picBG[2].Picture());
  EXPECT_NE(form.Picture(), nullptr);
  EXPECT_NE(swfdayso.MovieName().find("\\Common\\Flash\\Number\\mangso.swf"), std::string::npos);

  // An index the store does not have is a step that fails: skipped.
  LayoutExerciseForm(form, GetButtonMovies(1, 0), 7, "", 812, 960);
  EXPECT_EQ(form.Picture(), Anh().picBG[2].Picture());
}

// The picture store outlives every window; a board that only closed windows used is let go by
// it too, so that the picture cache alone holds it and its rasters go (each size a screen drew it
// at). Asked again, the store gives the same picture without reading the file.
TEST_F(FrameLayoutTest, TheStoreLetsGoOfPicturesWhenWindowsClose) {
  std::weak_ptr<const ui::Picture> board = Anh().picbang[0].Picture();
  ASSERT_FALSE(board.expired());
  const long storeAndCache = board.use_count();
  ASSERT_GE(storeAndCache, 2);
  {
    auto shown = std::make_shared<ui::Form>("frmShowsTheBoard");
    ui::PictureBox pad(shown.get(), "picPad");
    pad.SetPicture(Anh().picbang[0].Picture());
    shown->Show();
    EXPECT_EQ(board.use_count(), storeAndCache + 1) << "the open window holds it";
    // A window closing while another still shows the board leaves that window's hold alone.
    auto other = std::make_shared<ui::Form>("frmOther");
    other->Show();
    other->Unload();
    other.reset();
    ui::App::Get().CollectGarbage();
    EXPECT_EQ(board.use_count(), storeAndCache) << "the store let go; the open window did not";
    pad.SetPicture(nullptr);
    shown->Unload();
  }
  ui::App::Get().CollectGarbage();
  EXPECT_EQ(board.use_count(), storeAndCache - 1) << "only the picture cache holds it";
  EXPECT_EQ(Anh().picbang[0].Picture(), board.lock());
}

TEST_F(FrameLayoutTest, FormsWithoutTheFramesControlsAreLaidOutWithoutThem) {
  // No bar, no score label, no images: only the size and the place change.
  ui::Form bare("frmBare");
  LayoutExerciseForm(bare, GetButtonMovies(3, 0), 0, "mangso.swf", 500, 960);
  EXPECT_EQ(bare.Width(), 12000);
  EXPECT_EQ(bare.Height(), 9000);

  // A bar of two buttons (the screen designed fewer than the list) and a pad that is an array.
  ui::Form partial("frmPartial");
  ui::ControlArray<movie::Movie> btnflash(&partial, "btnflash");  // spelt as four screens spell it
  btnflash.Add(0);
  btnflash.Add(1);
  ui::ControlArray<movie::Movie> pads(&partial, "swfdayso");
  pads.Add(0);
  LayoutExerciseForm(partial, GetButtonMovies(1, 0), -1, "mangso.swf", 812, 960);
  EXPECT_EQ(btnflash[0].Left(), 1710);
  EXPECT_EQ(btnflash[1].Left(), 3272);
  EXPECT_TRUE(btnflash[1].Visible());
  EXPECT_EQ(pads[0].MovieName(), "");
  ToggleImageButtons(partial, true, false);
  SetToolTipVisible(partial, true);
  ShowToolTip(partial, btnflash[0], "x", 0, true, false);
  SetDivisionColours(partial);
  SetLabelsWhite(partial);
}

TEST_F(FrameLayoutTest, TooltipOfABarButtonStandsAboveItAndEndsPastItsRightEdge) {
  auto screen = Open();
  movie::Movie& check = screen->btnFlash[2];
  driver.MouseMove(check);  // the button movie raises "2"
  ASSERT_TRUE(screen->picUnderTTip.Visible());
  EXPECT_EQ(screen->lblToolTip.Caption(), "Kiểm tra kết quả");
  const int labelWidth = screen->lblToolTip.Width();
  EXPECT_GT(labelWidth, 0);
  EXPECT_EQ(screen->lblToolTip.Left(), 100);
  EXPECT_EQ(screen->picUnderTTip.Width(), labelWidth + 200);
  EXPECT_EQ(screen->picUnderTTip.Top(), 7450 - 400);
  EXPECT_EQ(screen->picUnderTTip.Left() + screen->picUnderTTip.Width(), check.Left() + check.Width() + 250);

  // Another button: a longer text, the box follows.
  driver.MouseMove(screen->btnFlash[4]);
  EXPECT_EQ(screen->lblToolTip.Caption(), "Làm bài khác");
  EXPECT_EQ(screen->picUnderTTip.Left() + screen->picUnderTTip.Width(),
            screen->btnFlash[4].Left() + 750 + 250);

  // Leaving the bar for the screen's surface hides it ("3", and the form's own mouse move).
  driver.MouseMove(static_cast<ui::Control&>(*screen), 0, 0, 6000.0f, 2000.0f);
  EXPECT_FALSE(screen->picUnderTTip.Visible());
}

TEST_F(FrameLayoutTest, IconTooltipsStandTenTwipsBelowTheIcon) {
  auto screen = Open();
  struct Case {
    ui::Image& icon;
    const char* text;
  };
  for (const Case& c : {Case{screen->imgHelp, "Hướng dẫn sử dụng phần mềm"},
                        Case{screen->imgInfor, "Thông tin về bản quyền và tác giả"},
                        Case{screen->ImgClose, "Thoát khỏi chương trình"}}) {
    driver.MouseMove(c.icon);
    EXPECT_TRUE(screen->picUnderTTip.Visible());
    EXPECT_EQ(screen->lblToolTip.Caption(), c.text);
    EXPECT_EQ(screen->picUnderTTip.Top(), c.icon.Top() + 10 + c.icon.Height());
    EXPECT_EQ(screen->picUnderTTip.Left() + screen->picUnderTTip.Width(), c.icon.Left() + c.icon.Width() + 250);
  }
  // A tooltip set left-aligned starts at the control's left; an empty one is an empty box.
  ShowToolTip(*screen, screen->imgHelp, "", 0, true, true);
  EXPECT_EQ(screen->picUnderTTip.Left(), screen->imgHelp.Left());
  EXPECT_EQ(screen->lblToolTip.Caption(), "");
}

// Wherever its control stands, the tooltip box stays inside the window: a box that would pass the
// top edge goes below its control, one past the bottom above it, one past a side stops there.
TEST_F(FrameLayoutTest, TheTooltipBoxStaysInsideTheWindow) {
  ui::Form f("frmEdges");
  f.SetBorderStyle(0);
  f.Move(0, 0, 12000, 9000);
  ui::PictureBox picUnderTTip(&f, "picUnderTTip");
  ui::Label lblToolTip(&picUnderTTip, "lblToolTip");
  DesignToolTip(picUnderTTip, lblToolTip);
  ui::Image icon(&f, "imgIcon");
  struct Case {
    int left, top;
    bool above, leftAligned;
    int expectTop;  // -1: not checked
  };
  const Case cases[] = {
      {5000, 4000, true, false, 4000 - 400},      // room above: as designed
      {5000, 180, true, true, 180 + 480 + 10},    // at the top edge: below the icon
      {5000, 8600, false, false, 8600 - 330 - 10},  // at the bottom edge: above it
      {11600, 4000, false, true, 4000 + 480 + 10},  // at the right edge
      {0, 4000, false, false, 4000 + 480 + 10},     // at the left edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
    icon.Move(c.left, c.top, 480, 480);
    ShowToolTip(f, icon, "Hướng dẫn sử dụng phần mềm", c.above ? 0 : 10, c.above, c.leftAligned);
    EXPECT_EQ(picUnderTTip.Top(), c.expectTop);
    EXPECT_GE(picUnderTTip.Left(), 0);
    EXPECT_LE(picUnderTTip.Left() + picUnderTTip.Width(), f.ScaleWidth());
    EXPECT_GE(picUnderTTip.Top(), 0);
    EXPECT_LE(picUnderTTip.Top() + picUnderTTip.Height(), f.ScaleHeight());
  }
}

TEST_F(FrameLayoutTest, ImageButtonsReplaceCheckAndHelp) {
  auto screen = Open();
  ToggleImageButtons(*screen, true, false);
  EXPECT_FALSE(screen->imgButton[0].Visible());
  EXPECT_TRUE(screen->imgButton[1].Visible());
  EXPECT_TRUE(screen->imgButton[2].Visible());
  EXPECT_FALSE(screen->btnFlash[2].Visible());
  EXPECT_FALSE(screen->btnFlash[3].Visible());
  EXPECT_TRUE(screen->btnFlash[1].Visible());
  ToggleImageButtons(*screen, false, false);
  EXPECT_TRUE(screen->btnFlash[2].Visible());
  EXPECT_TRUE(screen->btnFlash[3].Visible());
  EXPECT_FALSE(screen->imgButton[1].Visible());
  ToggleImageButtons(*screen, true, true);  // Help only
  EXPECT_TRUE(screen->btnFlash[2].Visible());
  EXPECT_FALSE(screen->btnFlash[3].Visible());
  EXPECT_FALSE(screen->imgButton[1].Visible());
  EXPECT_TRUE(screen->imgButton[2].Visible());
}

TEST_F(FrameLayoutTest, DivisionBoardColoursByName) {
  ui::Form board("frmChia");
  ui::PictureBox picTable(&board, "PICTABLE");
  ui::PictureBox picKq(&board, "picKq");
  ui::ControlArray<ui::PictureBox> picDoc(&board, "PicDoc");
  picDoc.Add(0);
  picDoc.Add(1);
  ui::Label lblTH1(&board, "lblTH1");
  ui::ControlArray<ui::TextBox> txtKetQua(&board, "txtKetQua");
  txtKetQua.Add(0);
  txtKetQua.Add(1);
  ui::Label lblDB(&board, "lblDB");
  SetDivisionColours(board);
  SetLabelsWhite(board);
  EXPECT_EQ(picTable.BackColor(), 0u);
  EXPECT_EQ(picKq.BackColor(), 0u);
  EXPECT_EQ(picDoc[0].BackColor(), 0xFFFFFFu);
  EXPECT_NE(picDoc[1].BackColor(), 0xFFFFFFu);  // element 0 only
  EXPECT_EQ(lblTH1.ForeColor(), 0xFFFFFFu);
  EXPECT_EQ(txtKetQua[0].ForeColor(), 0xFFFFFFu);
  EXPECT_NE(txtKetQua[1].ForeColor(), 0xFFFFFFu);
  EXPECT_EQ(lblDB.ForeColor(), 0xFFFFFFu);
}

TEST_F(FrameLayoutTest, CenterFormUsesTheStartWindowsInnerArea) {
  ui::Form screen("frmX");
  screen.Move(0, 0, 12000, 9000);
  CenterForm(screen);  // no start window: the work area
  EXPECT_EQ(screen.Left(), ui::App::Get().WorkAreaWidth() / 2 - 6000);
  EXPECT_EQ(screen.Top(), ui::App::Get().WorkAreaHeight() / 2 - 4500);

  auto start = std::make_shared<ui::Form>("frmStart");
  start->SetBorderStyle(0);
  start->Move(0, 0, 14000, 10000);
  start->Show();
  CenterForm(screen);
  EXPECT_EQ(screen.Left(), 1000);
  EXPECT_EQ(screen.Top(), 500);
  start->Unload();
}

TEST_F(FrameLayoutTest, WorkAreaChangeCentresTheScreenAgain) {
  auto s = Open();
  ui::App::Get().SetWorkArea(20000, 12000);
  EXPECT_EQ(s->Left(), 4000);
  EXPECT_EQ(s->Top(), 1500);
}

TEST_F(FrameLayoutTest, QuitProgramUnloadsEveryWindowAndTheStartWindowLast) {
  std::vector<std::string> order;
  auto make = [&](const char* name) {
    auto f = std::make_shared<ui::Form>(name);
    f->Unloading = [&order, name](int&) { order.push_back(name); };
    f->Show();
    return f;
  };
  auto start = make("frmStart");
  auto main = make("frmMainBaiGiang");
  auto player = make("frmBaiGiang");
  auto other = make("frmOther");
  auto screen = make("frmProbe");
  gWindows.PlayerForm = player;
  QuitProgram(*screen, main.get());
  EXPECT_EQ(order, (std::vector<std::string>{"frmOther", "frmProbe", "frmBaiGiang", "frmMainBaiGiang", "frmStart"}));
  EXPECT_TRUE(ui::App::Get().Forms().empty());

  // A launcher and a player that are not loaded: the program still ends.
  order.clear();
  start = make("frmStart");
  screen = make("frmProbe");
  gWindows.PlayerForm.reset();
  ui::Form gone("frmMainBaiGiang");
  QuitProgram(*screen, &gone);
  EXPECT_EQ(order, (std::vector<std::string>{"frmProbe", "frmStart"}));
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(FrameLayoutTest, CloseIconQuitsFromTheScreen) {
  auto start = std::make_shared<ui::Form>("frmStart");
  start->Show();
  auto screen = Open();
  driver.Click(screen->ImgClose);
  EXPECT_FALSE(screen->Loaded());
  EXPECT_FALSE(start->Loaded());
}

}  // namespace
}  // namespace ard::frametest
