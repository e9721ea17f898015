// Movies on the clock: timelines play on the App's timers (the driver's virtual clock here),
// the clocks follow their variables, the games count what is caught, the calculator counts.
#include "MovieTestSupport.h"
#include "platform/movie/MovieTable.h"
#include "platform/movie/Palette.h"

namespace movie_test {
namespace {

using namespace ard::movie;

TEST_F(MovieTest, FeedbackPlaysOnceAndRestsOnItsLastFrame) {
  Movie& wr = Add("swfWR", 780, 5430, 2000, 1600, "Right\\R1.swf");
  ASSERT_GT(wr.TotalFrames(), 10);
  EXPECT_TRUE(wr.Playing());
  EXPECT_EQ(wr.FrameNum(), 0);
  const uint64_t before = wr.Surface().Version();
  driver.AdvanceClock(300);
  EXPECT_GT(wr.FrameNum(), 2);
  EXPECT_LT(wr.FrameNum(), wr.TotalFrames() - 1);
  EXPECT_NE(wr.Surface().Version(), before);  // redrawn as it moved
  driver.AdvanceClock(10000);
  EXPECT_EQ(wr.FrameNum(), wr.TotalFrames() - 1);
  EXPECT_FALSE(wr.Playing());
  // Nothing moves on a movie at rest.
  const uint64_t resting = wr.Surface().Version();
  driver.AdvanceClock(1000);
  EXPECT_EQ(wr.Surface().Version(), resting);
  // Play from the end starts again; setting the movie again does too.
  wr.Play();
  EXPECT_EQ(wr.FrameNum(), 0);
  driver.AdvanceClock(10000);
  wr.SetMovie(FlashPath("Right\\R1.swf"));
  EXPECT_EQ(wr.FrameNum(), 0);
  EXPECT_TRUE(wr.Playing());
}

TEST_F(MovieTest, StopHoldsTheFrameAndGotoFrameKeepsThePlayState) {
  Movie& star = Add("swfStar", 0, 0, 600, 600, "Khac\\star.swf");
  driver.AdvanceClock(250);
  star.Stop();
  const int held = star.FrameNum();
  driver.AdvanceClock(2000);
  EXPECT_EQ(star.FrameNum(), held);
  star.GotoFrame(5);
  driver.AdvanceClock(2000);
  EXPECT_EQ(star.FrameNum(), 5);
  EXPECT_FALSE(star.Playing());
  star.Play();
  star.GotoFrame(2);
  EXPECT_TRUE(star.Playing());
  // A looping movie wraps round instead of stopping.
  driver.AdvanceClock(static_cast<int64_t>(star.TotalFrames()) * 200);
  EXPECT_TRUE(star.Playing());
}

TEST_F(MovieTest, AHiddenMovieDoesNotTickAndGoesOnWhenShown) {
  Movie& wr = Add("swfWR", 0, 0, 2000, 1600, "Wrong\\W2.swf");
  wr.SetVisible(false);
  driver.AdvanceClock(1000);
  EXPECT_EQ(wr.FrameNum(), 0);
  wr.SetVisible(true);
  driver.AdvanceClock(200);
  EXPECT_GT(wr.FrameNum(), 0);
}

TEST_F(MovieTest, ClocksShowTheTimeOfTheirVariables) {
  Movie& clock = Add("swfClock", 1200, 960, 4515, 3915, "clock\\clock1.swf");
  clock.SetVariable("OnNext", "0");
  clock.SetVariable("gio1", "15");
  clock.SetVariable("phut1", "0");
  EXPECT_EQ(clock.GetVariable("GIO1"), "15");  // Flash variable names match without case
  driver.AdvanceClock(2000);
  SavePng(clock, "clock_15_00");
  // At 3 o'clock the minute hand points up and the hour hand right: the ink of the hands lies
  // there, and not below the centre.
  const float cx = static_cast<float>(clock.Width()) / 2.0f, cy = static_cast<float>(clock.Height()) / 2.0f, r = 4515 * 0.37f;
  auto ink = [&](float x, float y) { return Near(ColorAt(clock, x, y), palette::kInk, 60); };
  EXPECT_TRUE(ink(cx, cy - r * 0.45f));
  EXPECT_TRUE(ink(cx + r * 0.35f, cy));
  EXPECT_FALSE(ink(cx, cy + r * 0.4f));
  // 6:30: the minute hand now points down.
  clock.SetVariable("gio1", "18");
  clock.SetVariable("phut1", "30");
  driver.AdvanceClock(2000);
  EXPECT_TRUE(ink(cx, cy + r * 0.45f));
  EXPECT_FALSE(ink(cx, cy - r * 0.45f));
  // Anything that is no time leaves the hands where they are.
  clock.SetVariable("gio1", "");
  clock.SetVariable("phut1", "abc");
  driver.AdvanceClock(2000);
  EXPECT_TRUE(ink(cx, cy + r * 0.45f));
}

TEST_F(MovieTest, TheWindowShowsOneSkyPerFrame) {
  Movie& w = Add("swfWindow", 7360, 1680, 3615, 2415, "clock\\window.swf");
  EXPECT_EQ(w.TotalFrames(), 6);
  std::vector<uint32_t> skies;
  for (int f = 0; f < 6; ++f) {
    w.GotoFrame(f);
    skies.push_back(ColorAt(w, static_cast<float>(w.Width()) * 0.4f, static_cast<float>(w.Height()) * 0.85f));
  }
  EXPECT_FALSE(Near(skies[0], skies[2]));  // early hours and noon
  EXPECT_FALSE(Near(skies[1], skies[4]));  // morning and evening
}

TEST_F(MovieTest, TheCountingGameCountsEveryCatchAndTenWin) {
  Movie& game = Add("swfHinh", 780, 1215, 10590, 6090, "Number\\Sound.dll");
  game.GotoFrame(1);
  game.Play();
  std::vector<Command> expected;
  for (int count = 1; count <= 10; ++count) {
    driver.AdvanceClock(400);  // a balloon is there to catch once it has grown in
    const auto spots = game.HotSpots();
    ASSERT_FALSE(spots.empty()) << "nothing to catch at count " << count;
    ClickAt(game, spots.front().CenterX(), spots.front().CenterY());
    expected.push_back({-1, std::to_string(count), std::to_string(count)});
    ASSERT_EQ(commands, expected);
  }
  SavePng(game, "counting_won", 1);
  // Won: nothing more to count until the game starts again.
  driver.AdvanceClock(5000);
  for (const auto& spot : game.HotSpots()) ClickAt(game, spot.CenterX(), spot.CenterY());
  EXPECT_EQ(commands.size(), 10u);
  game.GotoFrame(1);
  game.Play();
  driver.AdvanceClock(400);
  ClickHotSpot(game, game.HotSpots().front().name);
  EXPECT_EQ(commands.back(), (Command{-1, "1", "1"}));
}

TEST_F(MovieTest, RewardGamesPlayAndRaiseNothing) {
  for (int g = 1; g <= 7; ++g) {
    Movie& game = Add("swfGame", 0, 50, 6900, 5505, "Game\\" + std::to_string(g) + ".swf");
    driver.AdvanceClock(700);
    const auto before = game.Surface().Version();
    const auto spots = game.HotSpots();
    ASSERT_FALSE(spots.empty()) << g;
    ClickAt(game, spots.front().CenterX(), spots.front().CenterY());
    driver.AdvanceClock(100);
    EXPECT_NE(game.Surface().Version(), before) << g;
    SavePng(game, "game_" + std::to_string(g), 1);
    game.SetVisible(false);
  }
  EXPECT_TRUE(commands.empty());
}

TEST_F(MovieTest, FlowersBloomWhereTheyAreClicked) {
  Movie& game = Add("swfGame", 0, 0, 6900, 5505, "Game\\6.swf");
  driver.AdvanceClock(500);
  const size_t buds = game.HotSpots().size();
  ASSERT_GT(buds, 1u);
  ClickHotSpot(game, game.HotSpots().front().name);
  EXPECT_EQ(game.HotSpots().size(), buds - 1);  // an open flower takes no more clicks
}

TEST_F(MovieTest, TheCalculatorCalculates) {
  Movie& calc = Add("swfCalcu", 0, 0, 2400, 3300, "Khac\\maytinh2.swf");
  auto press = [&](const std::string& keys) {
    for (char k : keys) ClickHotSpot(calc, std::string(1, k));
  };
  struct Case {
    const char* keys;
    const char* display;
  };
  for (const Case& c : {Case{"C12+30=", "42"}, Case{"C7:2=", "3,5"}, Case{"C1,5x4-1=", "5"}, Case{"C7:0=", "Lỗi"},
                        Case{"C9-12=", "-3"}, Case{"C3+", "3"}, Case{"C,5+,5=", "1"},
                        // Ten digits on the display: a result is rounded to the places left.
                        Case{"C0,3051102x2,51=", "0,765826602"}, Case{"C2:3=", "0,666666667"},
                        Case{"C1,25+2,75=", "4"}, Case{"C123456789x10=", "1234567890"},
                        Case{"C123456789x100=", "Lỗi"}, Case{"C0,1+0,2=", "0,3"}}) {
    press(c.keys);
    EXPECT_EQ(calc.GetVariable("display"), c.display) << c.keys;
  }
  press("C12+30=");
  SavePng(calc, "calculator_42");
  EXPECT_TRUE(commands.empty());  // the screen does not hear from it
}

TEST_F(MovieTest, MusicMoviesLoadTheirTune) {
  Movie& music = Add("swfNhac", 0, 0, 1500, 1200, "Sound\\sound3.swf");
  EXPECT_TRUE(music.Playing());
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ARDELUNE_APP_DIR) / "Common" / "Flash" / "Sound" / "sound3.wav"));
  driver.AdvanceClock(1000);
  EXPECT_TRUE(music.Playing());  // the dancing notes go round while the tune plays
  music.Stop();
  EXPECT_FALSE(music.Playing());
}

TEST_F(MovieTest, AMovieFollowsItsControlsSize) {
  Movie& pad = Add("swfdayso", 0, 0, 2880, 1215, "Number\\mangso.swf");
  const auto small = *pad.FindHotSpot("0");
  pad.Move(0, 0, 5760, 2430);
  const auto large = *pad.FindHotSpot("0");
  EXPECT_NEAR(large.left, small.left * 2, 30);
  EXPECT_NEAR(large.width, small.width * 2, 30);
  EXPECT_EQ(pad.Surface().WidthTwips(), 5760);
  ClickHotSpot(pad, "0");
  EXPECT_EQ(commands, (std::vector<Command>{{-1, "0", "0"}}));
}

// Every frame of the feedback shows its pictures whole, in boxes of the shapes the screens give
// it: no picture that stays in the scene is cut by the movie's edge (its outermost rows and
// columns hold nothing drawn). Pictures that rise, fall or slide through the scene cross its
// edges on purpose: the movies that hold such pictures are left out.
TEST_F(MovieTest, FeedbackPicturesStayWholeInsideTheMovie) {
  std::vector<std::string> names;
  for (const char* kind : {"Right\\R", "Wrong\\W"})
    for (int k = 1; k <= 8; ++k) {
      const std::string name = std::string(kind) + std::to_string(k) + ".swf";
      const auto spec = FindMovie(FlashPath(name));
      ASSERT_TRUE(spec) << name;
      bool passes = false;
      for (const std::string& item : spec->All("item")) {
        const auto words = SplitWords(item);
        passes = passes || (words.size() > 1 && (words[1] == "rise" || words[1] == "fall" || words[1] == "slide"));
      }
      if (!passes) names.push_back(name);
    }
  ASSERT_GE(names.size(), 10u);
  struct Box {
    int w, h;
  };
  for (const Box b : {Box{1740, 1635}, Box{1800, 1800}, Box{2400, 1260}, Box{1200, 2000}})
    for (const std::string& name : names) {
      Movie& m = Add("swfWR", 0, 0, b.w, b.h, name);
      for (int f = 0; f < m.TotalFrames(); ++f) {
        m.GotoFrame(f);
        const int w = b.w / 15, h = b.h / 15;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0);
        m.Surface().Replay(s, 0, 0, 1);
        const auto* px = static_cast<const uint32_t*>(s->pixels);
        const int pitch = s->pitch / 4;
        auto drawn = [&](int x, int y) { return (px[y * pitch + x] >> 24) > 40; };
        std::string edges;
        for (int x = 0; x < w; ++x) {
          if (drawn(x, 0) && edges.find("top") == std::string::npos) edges += " top";
          if (drawn(x, h - 1) && edges.find("bottom") == std::string::npos) edges += " bottom";
        }
        for (int y = 0; y < h; ++y) {
          if (drawn(0, y) && edges.find("left") == std::string::npos) edges += " left";
          if (drawn(w - 1, y) && edges.find("right") == std::string::npos) edges += " right";
        }
        SDL_FreeSurface(s);
        EXPECT_EQ(edges, "") << name << " " << b.w << " x " << b.h << " frame " << f;
        if (!edges.empty()) break;
      }
      m.SetVisible(false);
    }
}

}  // namespace
}  // namespace movie_test
