// Feedback looks, the reward rule and window, the continue question and the message window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frame_support.h"
#include "platform/render/Png.h"
#include "platform/ui/App.h"
#include "shell/EmptyExerciseForm.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/frmThuong.h"
#include "shell/services/Dialog.h"
#include "shell/services/DialogCom.h"

namespace ard::frametest {
namespace {

// The tests call the feedback functions on a movie and a picture control held here, and open the
// reward, question and message windows as modal forms. A modal call returns only when its window
// is closed, so the step that closes it is registered with ExpectModal before the call that opens
// it. What a step reads from the window is kept in local variables and checked afterwards.
// Settings, score and the stay flag are globals, so each test sets the values it depends on or
// asserts them first. The last test renders the windows to PNG files and checks a few pixels.
class FrameFeedbackTest : public FrameTest {
 protected:
  // The form comes before the two controls because they take its address, and members are built in
  // the order of declaration.
  ui::Form form{"frmFeedback"};
  movie::Movie swfWR{&form, "swfWR"};
  ui::Image imgWR{&form, "imgWR"};

  // Both controls are hidden before each case, so one that is visible afterwards was shown by the
  // call under test.
  void Hide() {
    swfWR.SetVisible(false);
    imgWR.SetVisible(false);
  }
};

TEST_F(FrameFeedbackTest, StyleDecidesWhatShowsAndThePictureSetWhichPicture) {
  // Style 1 shows movie and picture, 2 the picture alone, 3 the movie alone, and 0 and 7 neither.
  // Set 1 gives the pictures Dungroi and Sairoi; sets 0 and 2 both give rightAnser and wrongAnser.
  struct Case {
    int style, set;
    bool right;
    bool movie, picture;
    const char* stem;
  };
  const Case cases[] = {
      {1, 1, true, true, true, "Dungroi"},     {1, 1, false, true, true, "Sairoi"},
      {1, 2, true, true, true, "rightAnser"},  {1, 0, false, true, true, "wrongAnser"},
      {2, 2, false, false, true, "wrongAnser"}, {2, 1, true, false, true, "Dungroi"},
      {3, 1, true, true, false, ""},           {3, 1, false, true, false, ""},
      {0, 1, true, false, false, ""},          {7, 1, false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style << " set " << c.set << (c.right ? " right" : " wrong"));
    Hide();
    // Picture and movie are emptied too. Style 3 expects an empty stem, and the picture left by
    // the case before would spoil that.
    imgWR.SetPicture(nullptr);
    swfWR.SetMovie("");
    gSettings.FeedbackStyle = static_cast<uint8_t>(c.style);
    if (c.right)
      ShowRightFeedback(&swfWR, &imgWR, c.set);
    else
      ShowWrongFeedback(&swfWR, &imgWR, c.set);
    EXPECT_EQ(swfWR.Visible(), c.movie);
    EXPECT_EQ(imgWR.Visible(), c.picture);
    EXPECT_EQ(PictureStem(imgWR), c.stem);
    if (c.picture) {
      EXPECT_TRUE(imgWR.Picture());  // our art is there
    }
    if (c.movie) {
      // The file name begins with R or W and the path has the matching folder, so a movie of the
      // wrong kind fails on either check.
      const std::string file = MovieFile(swfWR);
      EXPECT_EQ(file.substr(0, 1), c.right ? "R" : "W");
      EXPECT_NE(swfWR.MovieName().find(c.right ? "\\Common\\Flash\\Right\\" : "\\Common\\Flash\\Wrong\\"),
                std::string::npos);
      EXPECT_TRUE(swfWR.HasStandIn()) << file;
    }
  }
  // Missing controls are skipped.
  gSettings.FeedbackStyle = 1;
  // Style 1 would show both controls, so this call comes to both null pointers.
  ShowRightFeedback(nullptr, nullptr, 1);
}

TEST_F(FrameFeedbackTest, FeedbackMoviesAreOneToEight) {
  // Style 3 needs only the movie, so the picture can be null in the loop.
  gSettings.FeedbackStyle = 3;
  // Nine slots let the movie number serve as the index; slot 0 stays unused.
  bool seen[9] = {};
  // If the eight movies are equally likely, one of them is missed in 200 draws with a chance of
  // (7/8)^200, about 3 in a million million, so the test does not fail by luck.
  for (int i = 0; i < 200; ++i) {
    ShowWrongFeedback(&swfWR, nullptr, 1);
    // The first letter is cut off, and stoi stops at the first character that is no digit.
    const int k = std::stoi(MovieFile(swfWR).substr(1));
    // ASSERT rather than EXPECT, because a number outside 1 to 8 must not be used as an index.
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 8);
    seen[k] = true;
  }
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(seen[k]) << k;
}

TEST_F(FrameFeedbackTest, RewardAtThirtyAndSixtyButNotBetween) {
  // The scores below are written for a step of 30 points; with another setting they would mean
  // nothing.
  ASSERT_EQ(gSettings.RewardPoints, 30);
  int shown = 0;
  // One call registers one window, so it is repeated before each score that should bring a reward.
  auto expectReward = [&] {
    driver.ExpectModal("frmThuong", [&](ui::Form& f) {
      ++shown;
      driver.Click(f, "Command1");
    });
  };
  // ShowRewardIfDue takes last by reference and moves it only when it shows the window. 29 is
  // short of 30; 55 is only 25 past the reward at 30, so last stays 30; 60 is the full step
  // further.
  int last = 0;
  EXPECT_FALSE(ShowRewardIfDue(29, last));
  EXPECT_EQ(last, 0);
  expectReward();
  EXPECT_TRUE(ShowRewardIfDue(30, last));
  EXPECT_EQ(last, 30);
  EXPECT_FALSE(ShowRewardIfDue(55, last));
  EXPECT_EQ(last, 30);
  expectReward();
  EXPECT_TRUE(ShowRewardIfDue(60, last));
  EXPECT_EQ(last, 60);
  EXPECT_EQ(shown, 2);
  // No step left over means that both registered windows really opened.
  EXPECT_EQ(driver.PendingSteps(), 0u);
}

TEST_F(FrameFeedbackTest, RewardFollowsTheRightCheckWhenGiftsAreOn) {
  // A right answer adds 5 points, so 25 becomes 30 and the check itself brings the reward.
  gScore.Score = 25;
  auto s = Open();
  driver.Type(*s, "txtA", "12");
  driver.Type(*s, "txtB", "7");
  driver.ExpectModal("frmThuong", [&](ui::Form& f) { driver.Click(f, "lblClose"); });
  s->CheckAnswer();
  EXPECT_EQ(gScore.Score, 30);
  EXPECT_EQ(gScore.ScoreAtLastReward, 30);
  EXPECT_EQ(driver.PendingSteps(), 0u);

  gSettings.GiftDisplay = false;
  s->NextProblem();
  // 55 and 5 make 60, where a reward would be due; ScoreAtLastReward staying at 30 shows that none
  // was given.
  gScore.Score = 55;
  driver.Type(*s, "txtA", "12");
  driver.Type(*s, "txtB", "7");
  s->CheckAnswer();  // 60 points, but no gifts: no window
  EXPECT_EQ(gScore.Score, 60);
  EXPECT_EQ(gScore.ScoreAtLastReward, 30);
}

TEST_F(FrameFeedbackTest, RewardWindowPlaysATuneAndAGameAndClosesOnAPress) {
  // Three rounds for the three ways to close the window: the button, the close mark and a press on
  // the form itself.
  for (int round = 0; round < 3; ++round) {
    std::string tune, game;
    driver.ExpectModal("frmThuong", [&](ui::Form& f) {
      // The cast relies on the name given to ExpectModal belonging to a frmThuong.
      auto& w = static_cast<frmThuong&>(f);
      tune = MovieFile(w.swfNhac);
      game = MovieFile(w.swfGame);
      EXPECT_EQ(w.Width(), 7200);
      EXPECT_EQ(w.Height(), 6030);
      // The panel frames everything the pupil sees: the game, the close mark and the button lie
      // inside it with a margin, and none of them meets another.
      struct Box {
        int l, t, r, b;
      };
      // Screen coordinates put the form, the panel and its parts on one scale, so that their edges
      // can be compared directly.
      auto box = [](const ui::Control& c) {
        return Box{c.ScreenLeft(), c.ScreenTop(), c.ScreenLeft() + c.Width(), c.ScreenTop() + c.Height()};
      };
      const Box panel = box(w.picFlash);
      EXPECT_GT(panel.l, w.ScreenLeft());
      EXPECT_GT(panel.t, w.ScreenTop());
      EXPECT_LT(panel.r, w.ScreenLeft() + w.Width());
      EXPECT_LT(panel.b, w.ScreenTop() + w.Height());
      const Box parts[] = {box(w.swfGame), box(w.lblClose), box(w.Command1)};
      for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(parts[i].l, panel.l);
        EXPECT_GT(parts[i].t, panel.t);
        EXPECT_LT(parts[i].r, panel.r);
        EXPECT_LT(parts[i].b, panel.b);
        // Starting at i + 1 takes each pair once. Two boxes overlap when each begins before the
        // other ends, both across and down; the comparisons are strict, so boxes that only touch
        // pass.
        for (size_t j = i + 1; j < 3; ++j)
          EXPECT_FALSE(parts[i].l < parts[j].r && parts[j].l < parts[i].r && parts[i].t < parts[j].b && parts[j].t < parts[i].b)
              << i << " meets " << j;
      }
      EXPECT_GT(w.swfGame.Width(), 6000);  // the game keeps nearly all the window
      EXPECT_TRUE(w.swfGame.HasStandIn()) << game;
      EXPECT_TRUE(w.swfNhac.HasStandIn()) << tune;
      if (round == 0) driver.Click(w.Command1);
      if (round == 1) driver.Click(w.lblClose);
      if (round == 2) driver.MouseDown(w, ui::kLeftButton, 0, 7100, 6022);  // the window's own surface
    });
    std::make_shared<frmThuong>()->ShowModal();
    // rfind with position 0 looks only at the beginning, so this asks whether the name starts with
    // "sound". It must hold before the five letters are cut off below.
    ASSERT_EQ(tune.rfind("sound", 0), 0u) << tune;
    const int music = std::stoi(tune.substr(5));
    EXPECT_GE(music, 1);
    EXPECT_LE(music, 10);
    const int g = std::stoi(game);
    EXPECT_GE(g, 1);
    EXPECT_LE(g, 7);
  }
  // Each of the three ways must have unloaded the window, not just ended the modal call.
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(FrameFeedbackTest, ContinueQuestionSetsTheStayFlag) {
  driver.ExpectModal("Dialog", [&](ui::Form& f) { driver.Click(f, "cmdKhong"); });
  // The flag is set to the opposite of what "cmdKhong" should leave, so false afterwards proves
  // that it was written.
  gDispatch.StayInForm = true;
  EXPECT_FALSE(AskToGoOn());
  EXPECT_FALSE(gDispatch.StayInForm);
  driver.ExpectModal("Dialog", [&](ui::Form& f) { driver.Click(f, "cmdCo"); });
  EXPECT_TRUE(AskToGoOn());
  // Closed any other way: the flag stays as it was.
  driver.ExpectModal("Dialog", [&](ui::Form& f) { ui::App::Get().CloseRequest(f); });
  // Here the answer is the flag's old value: true comes back as true, and the case below starts
  // from false and gets false.
  gDispatch.StayInForm = true;
  EXPECT_TRUE(AskToGoOn());
  driver.ExpectModal("Dialog", [&](ui::Form& f) {
    EXPECT_EQ(static_cast<Dialog&>(f).lblTitle.Caption(), "Thông báo");
    driver.Key(ui::VK_ESCAPE);
    ui::App::Get().CloseRequest(f);
  });
  gDispatch.StayInForm = false;
  EXPECT_FALSE(AskToGoOn());
}

TEST_F(FrameFeedbackTest, MessageWindowShowsItsTextUntilOk) {
  std::string text;
  // The caption is copied while the window is open, because the check runs after the click has
  // closed it.
  driver.ExpectModal("DialogCom", [&](ui::Form& f) {
    text = static_cast<DialogCom&>(f).LblMsg.Caption();
    driver.Click(f, "cmdCo");
  });
  ShowMessageWindow("Xin chào");
  EXPECT_EQ(text, "Xin chào");
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

// The frame's windows as a pupil sees them, written beside the test for a look, with a few
// pixels checked: our art is drawn where it belongs.
TEST_F(FrameFeedbackTest, WindowsRenderWithTheirPictures) {
  // The folder may already exist; create_directories accepts that.
  std::filesystem::create_directories(ARDELUNE_TEST_TMP);
  // A row can be longer than the picture is wide, so the offset uses pitch, which is in bytes,
  // divided by the 4 bytes of a pixel. The mask drops alpha, leaving the colour as 0xRRGGBB. The
  // value is read before the surface is freed, and EXPECT_TRUE does not leave the lambda, hence
  // the separate return on null.
  auto pixel = [](const ui::Form& f, int x, int y) {
    SDL_Surface* s = render::RenderForm(f, 1);
    EXPECT_TRUE(s);
    if (!s) return 0u;
    const uint32_t argb = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
    SDL_FreeSurface(s);
    return argb & 0xFFFFFFu;
  };
  auto png = [](const ui::Form& f, const char* name) {
    EXPECT_TRUE(render::WriteFormPng(f, std::string(ARDELUNE_TEST_TMP) + "/" + name, 1)) << name;
  };

  auto dialog = std::make_shared<Dialog>();
  dialog->Show();
  EXPECT_EQ(pixel(*dialog, 200, 16), 0x118AB2u);   // the title strip
  // The four corners tested next lie at 0 and at 399 by 199, the outermost pixels of a 400 by 200
  // window.
  EXPECT_EQ(pixel(*dialog, 200, 190), 0xFFF8E7u);  // the panel
  // The rounded panel's corners are the outline's colour, not a white square behind it.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{399, 0}, std::pair{0, 199}, std::pair{399, 199}})
    EXPECT_EQ(pixel(*dialog, x, y), 0x2B2D42u) << x << "," << y;
  png(*dialog, "frame_dialog.png");
  dialog->Unload();

  auto message = std::make_shared<DialogCom>();
  message->LblMsg.SetCaption(TestModeWrongMessage());
  message->Show();
  EXPECT_EQ(pixel(*message, 300, 16), 0x118AB2u);
  EXPECT_EQ(pixel(*message, 1, 198), 0x2B2D42u);
  png(*message, "frame_dialogcom.png");
  message->Unload();

  auto reward = std::make_shared<frmThuong>();
  reward->Show();
  driver.AdvanceClock(1500);
  png(*reward, "frame_thuong.png");
  reward->Unload();

  FrameConfig config;
  config.background = 0;
  config.padMovie = "mangso.swf";
  auto s = Open(config);
  EXPECT_EQ(pixel(*s, 300, 100), 0xBDE0FEu);  // the meadow's sky
  // The right answer in the reward test was "12" and "7". With txtB left empty the check finds the
  // answer wrong, and the picture shows the frame in that state.
  driver.Type(*s, "txtA", "12");
  s->CheckAnswer();
  png(*s, "frame_probe_wrong.png");
  s->Unload();

  // For this window only the drawing and the writing of the file are checked, not its pixels.
  auto empty = std::make_shared<EmptyExerciseForm>("frmPSCongTru");
  empty->Show();
  png(*empty, "frame_empty.png");
  empty->Unload();
}

}  // namespace
}  // namespace ard::frametest
