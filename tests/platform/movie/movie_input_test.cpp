// The movies the screens talk to: the pads raise their key text, the buttons "2", "3" and a
// press, the button frames show available and unavailable, and a missing movie stays empty.
#include "MovieTestSupport.h"
#include "platform/movie/Palette.h"
#include "platform/ui/ControlArray.h"
#include "tests/support/Readability.h"

namespace movie_test {
namespace {

using namespace ard::movie;

struct PadCase {
  const char* movie;
  std::vector<std::string> keys;  // keys to click, each expected back as command and argument
};

class PadKeys : public MovieTest, public ::testing::WithParamInterface<PadCase> {};

TEST_P(PadKeys, ClickingAKeyRaisesItsTextInBothArguments) {
  Movie& pad = Add("swfdayso", 6000, 5500, 2880, 1215, GetParam().movie);
  ASSERT_EQ(pad.StandInKind(), "pad");
  std::vector<Command> expected;
  for (const std::string& key : GetParam().keys) {
    ClickHotSpot(pad, key);
    expected.push_back({-1, key, key});
  }
  EXPECT_EQ(commands, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pads, PadKeys,
    ::testing::Values(PadCase{"Number\\mangso.swf", {"7", "0", "3", "3"}},
                      PadCase{"Number\\mangsophay.swf", {"5", ",", "thua"}},
                      PadCase{"Number\\mangsophayBe.swf", {"9", ",", "thua"}},
                      PadCase{"Number\\SoSanh.swf", {"<", "=", ">"}},
                      PadCase{"Number\\SoNhanChiaPhay.swf", {"x", ":", "THUA"}},
                      PadCase{"Number\\DSNgang.swf", {"1", "0"}},
                      PadCase{"Number\\YN.swf", {"0", "1"}},
                      PadCase{"Number\\button.swf", {"0", "6"}},
                      PadCase{"Number\\solama3.swf", {"X", "I", "V", "xoa"}},
                      PadCase{"Number\\daysodonvi.swf", {"km", "5"}},
                      PadCase{"Number\\DaydunganDoc.swf", {"D", "N"}}));

// The pads at the sizes their screens give them, as the default window shows them: every key
// takes a finger and every label reads.
struct PadSize {
  const char* movie;
  int width, height;
};

class ReadablePads : public MovieTest, public ::testing::WithParamInterface<PadSize> {};

TEST_P(ReadablePads, KeysTakeAFingerAndLabelsRead) {
  Movie& pad = Add("swfdayso", 0, 0, GetParam().width, GetParam().height, GetParam().movie);
  ASSERT_EQ(pad.StandInKind(), "pad");
  EXPECT_EQ(ard::screentest::SmallKeys(pad), std::vector<std::string>{});
  // Each label keeps clear of its key's outline.
  const float clear = 4.0f * ard::ui::kTwipsPerPixel - 1;  // the keys stand at whole twips
  const std::vector<MovieCaption> labels = pad.Captions();
  const std::vector<HotSpot> keys = pad.HotSpots();
  ASSERT_EQ(labels.size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_GE(labels[i].left - static_cast<float>(keys[i].left), clear) << keys[i].name;
    EXPECT_GE(static_cast<float>(keys[i].left + keys[i].width) - (labels[i].left + labels[i].width), clear) << keys[i].name;
    EXPECT_GE(labels[i].top - static_cast<float>(keys[i].top), clear) << keys[i].name;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadablePads,
                         ::testing::Values(PadSize{"Number\\SoNhanChiaPhay.swf", 2100, 2400},  // the motion problems
                                           PadSize{"Number\\SoNhanChiaPhay.swf", 2400, 2260},  // the percentages
                                           PadSize{"Number\\daysodonvi.swf", 2520, 2400},      // the map scale
                                           PadSize{"Number\\button.swf", 3720, 1380},          // the week
                                           PadSize{"Number\\button.swf", 3900, 1380},          // the calendar
                                           PadSize{"Number\\mangsophay.swf", 3480, 1020},      // the decimal measures
                                           PadSize{"Number\\mangsophay.swf", 3600, 1260},      // the frame's own
                                           PadSize{"Number\\mangsophayBe.swf", 3660, 1215},    // the division boards
                                           PadSize{"Number\\mangsophayBe.swf", 2100, 2700}));  // the multiplication

TEST_F(MovieTest, AKeyOfSeveralColumnsFillsThemAndTheNextRowStartsWhereItDoesNotFit) {
  Movie& pad = Add("swfdayso", 0, 0, 2100, 2400, "Number\\SoNhanChiaPhay.swf");
  const auto one = *pad.FindHotSpot("1"), four = *pad.FindHotSpot("4"), five = *pad.FindHotSpot("5");
  const auto divide = *pad.FindHotSpot(":"), erase = *pad.FindHotSpot("THUA");
  EXPECT_EQ(five.left, one.left) << "four keys a row";
  EXPECT_GT(five.top, one.top);
  EXPECT_EQ(erase.top, divide.top);
  EXPECT_EQ(erase.left + erase.width, four.left + four.width) << "the erase key spans the rest of the last row";
  EXPECT_GT(erase.width, 3 * one.width);
  ClickHotSpot(pad, "THUA");
  ClickAt(pad, static_cast<float>(erase.left + erase.width - 30), erase.CenterY());
  EXPECT_EQ(commands, (std::vector<Command>{{-1, "THUA", "THUA"}, {-1, "THUA", "THUA"}}));
}

TEST_F(MovieTest, ATallCommaPadStandsInThreeColumnsLikeAPhone) {
  Movie& pad = Add("swfdayso", 0, 0, 2100, 2700, "Number\\mangsophayBe.swf");
  auto at = [&](const std::string& key) { return *pad.FindHotSpot(key); };
  // 1 2 3 / 4 5 6 / 7 8 9 / 0 , Xóa: each column's keys stand one under the other.
  for (const char* column : {"147", "258", "369"}) {
    EXPECT_EQ(at(std::string(1, column[0])).left, at(std::string(1, column[1])).left) << column;
    EXPECT_EQ(at(std::string(1, column[1])).left, at(std::string(1, column[2])).left) << column;
    EXPECT_LT(at(std::string(1, column[0])).top, at(std::string(1, column[1])).top) << column;
  }
  EXPECT_EQ(at("0").left, at("1").left);
  EXPECT_EQ(at(",").left, at("2").left);
  EXPECT_EQ(at("thua").left, at("3").left);
  EXPECT_EQ(at("thua").top, at("0").top);
  EXPECT_GT(at("0").top, at("7").top);
  // The same pad lying down keeps its six keys a row.
  Movie& wide = Add("swfdayso", 0, 3000, 3660, 1215, "Number\\mangsophayBe.swf");
  EXPECT_EQ(wide.FindHotSpot("6")->top, wide.FindHotSpot("1")->top);
  EXPECT_EQ(wide.FindHotSpot("7")->left, wide.FindHotSpot("1")->left);
}

TEST_F(MovieTest, WeekdayNamesTakeTwoLinesTogetherWhereThatReadsLarger) {
  // The week's pad and the calendar's: a short name that would fit on one line goes on two
  // like the others.
  for (int width : {3720, 3900}) {
    Movie& pad = Add("swfdayso", 0, 0, width, 1320, "Number\\button.swf");
    std::vector<std::string> labels;
    for (const MovieCaption& c : pad.Captions()) labels.push_back(c.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Thứ\nhai", "Thứ\nba", "Thứ\ntư", "Thứ\nnăm", "Thứ\nsáu", "Thứ\nbảy",
                                                "Chủ\nnhật"}))
        << width;
  }
  // A pad without the setting keeps its words on one line.
  Movie& choice = Add("swfdayso", 0, 2000, 2600, 1500, "Number\\DaydunganDoc.swf");
  for (const MovieCaption& c : choice.Captions()) EXPECT_EQ(c.text.find('\n'), std::string::npos) << c.text;
}

TEST_F(MovieTest, PadKeysAreWhereTheyShowAndTheGapsRaiseNothing) {
  Movie& pad = Add("swfdayso", 0, 0, 2880, 1215, "Number\\mangso.swf");
  const auto spots = pad.HotSpots();
  ASSERT_EQ(spots.size(), 10u);
  // Two rows of five, in reading order, inside the movie, none overlapping the next.
  EXPECT_EQ(spots[0].name, "1");
  EXPECT_EQ(spots[9].name, "0");
  EXPECT_LT(spots[0].left + spots[0].width, spots[1].left);
  EXPECT_LT(spots[0].top + spots[0].height, spots[5].top);
  EXPECT_LE(spots[4].left + spots[4].width, pad.Width());
  EXPECT_LE(spots[9].top + spots[9].height, pad.Height());
  // Between keys 1 and 2 there is nothing to press.
  ClickAt(pad, static_cast<float>(spots[0].left + spots[0].width + 5), spots[0].CenterY());
  EXPECT_TRUE(commands.empty());
}

TEST_F(MovieTest, APadKeyPressedAndReleasedElsewhereRaisesNothing) {
  Movie& pad = Add("swfdayso", 0, 0, 2880, 1215, "Number\\mangso.swf");
  const auto one = *pad.FindHotSpot("1"), two = *pad.FindHotSpot("2");
  driver.MouseMove(pad, 0, 0, one.CenterX(), one.CenterY());
  driver.MouseDown(pad, ard::ui::kLeftButton, 0, one.CenterX(), one.CenterY());
  driver.MouseMove(pad, ard::ui::kLeftButton, 0, two.CenterX(), two.CenterY());
  driver.MouseUp(pad, ard::ui::kLeftButton, 0, two.CenterX(), two.CenterY());
  EXPECT_TRUE(commands.empty());
}

TEST_F(MovieTest, ButtonRaisesTwoOnEnterThreeOnLeaveAndItsPress) {
  Movie& close = Add("btnFlash", 1710, 7450, 750, 750, "Button\\btnClose.swf");
  Movie& check = Add("btnFlash", 3272, 7450, 750, 750, "Button\\btnCheck.swf");
  driver.MouseMove(close);
  driver.MouseMove(static_cast<ard::ui::Control&>(*form), 0, 0, 6000.0f, 2000.0f);  // onto the form itself
  driver.Click(check);                        // the pointer enters on its way to the press
  driver.MouseMove(close);                    // leaves check, enters close
  EXPECT_EQ(commands, (std::vector<Command>{{-1, "2", ""}, {-1, "3", ""}, {-1, "2", ""}, {-1, "1", ""}, {-1, "3", ""},
                                            {-1, "2", ""}}));
}

TEST_F(MovieTest, ButtonFramesShowAvailableAndUnavailableAndAnUnavailablePressDoesNothing) {
  Movie& save = Add("btnControl", 1000, 1000, 750, 750, "Button\\btnSave.swf");
  EXPECT_EQ(save.TotalFrames(), 2);
  EXPECT_FALSE(save.Playing());
  // Just inside the face's top-left corner, beside the icon: the face colour shows there.
  const float fx = 150, fy = 200;
  EXPECT_TRUE(Near(ColorAt(save, fx, fy), palette::kBlue)) << std::hex << ColorAt(save, fx, fy);
  SavePng(save, "button_available");

  save.GotoFrame(1);
  EXPECT_EQ(save.FrameNum(), 1);
  EXPECT_TRUE(Near(ColorAt(save, fx, fy), palette::kGrey)) << std::hex << ColorAt(save, fx, fy);
  SavePng(save, "button_unavailable");
  driver.Click(save);
  EXPECT_EQ(commands, (std::vector<Command>{{-1, "2", ""}}));  // the tooltip still comes, no press

  save.GotoFrame(0);
  driver.Click(save);
  EXPECT_EQ(commands.back(), (Command{-1, "1", ""}));
  // Frames beyond the movie's are held at its ends.
  save.GotoFrame(7);
  EXPECT_EQ(save.FrameNum(), 1);
  save.GotoFrame(-3);
  EXPECT_EQ(save.FrameNum(), 0);
}

TEST_F(MovieTest, ButtonIndexComesWithItsCommand) {
  // A control array of buttons, as the button bar is.
  class BarForm : public ard::ui::Form {
   public:
    ard::ui::ControlArray<Movie> btnFlash{this, "btnFlash"};
    BarForm() : Form("frmBar") {
      SetBorderStyle(0);
      Move(0, 0, 12000, 9000);
      btnFlash.Add(0).Move(1710, 7450, 750, 750);
    }
  };
  auto bar = std::make_shared<BarForm>();
  bar->Show();
  bar->btnFlash.On(&Movie::FSCommand, [this](int i, const std::string& c, const std::string& a) { commands.push_back({i, c, a}); });
  bar->btnFlash[0].SetMovie(FlashPath("Button\\btnClose.swf"));
  Movie& help = bar->btnFlash.Load(3);  // a copy of element 0: same movie, its own stand-in
  help.Move(6396, 7450, 750, 750);
  help.SetVisible(true);
  EXPECT_EQ(help.StandInKind(), "button");
  help.SetMovie(FlashPath("Button\\btnHelp.swf"));
  driver.Click(help);
  driver.Click(bar->btnFlash[0]);
  EXPECT_EQ(commands, (std::vector<Command>{{3, "2", ""}, {3, "1", ""}, {3, "3", ""}, {0, "2", ""}, {0, "1", ""}}));
  bar->Unload();
}

TEST_F(MovieTest, AMissingMovieLeavesTheControlEmptyAndRaisesNothing) {
  for (const char* missing : {"Button\\btnNothere.swf", "NoFolder\\btnClose.swf", "", "Number\\"}) {
    commands.clear();
    Movie& m = Add("swfX", 100, 100, 1500, 1500);
    m.SetMovie(missing[0] ? FlashPath(missing) : std::string());
    EXPECT_EQ(m.MovieName(), missing[0] ? FlashPath(missing) : std::string());
    EXPECT_FALSE(m.HasStandIn()) << missing;
    EXPECT_TRUE(m.Surface().Empty()) << missing;
    EXPECT_EQ(m.TotalFrames(), 0);
    EXPECT_FALSE(m.Playing());
    m.GotoFrame(1);
    m.Play();
    m.SetVariable("gio1", "3");
    EXPECT_EQ(m.GetVariable("gio1"), "3");
    EXPECT_EQ(m.FrameNum(), 0);
    driver.Click(m);
    driver.AdvanceClock(500);
    EXPECT_TRUE(commands.empty()) << missing;
    EXPECT_TRUE(m.HotSpots().empty());
    m.SetVisible(false);
  }
}

TEST_F(MovieTest, ALoadedMovieGoesAwayWhenAMissingOneReplacesIt) {
  Movie& m = Add("swfdayso", 100, 100, 2880, 1215, "Number\\mangso.swf");
  EXPECT_FALSE(m.Surface().Empty());
  m.SetMovie(FlashPath("Number\\nothing.swf"));
  EXPECT_TRUE(m.Surface().Empty());
  driver.Click(m);
  EXPECT_TRUE(commands.empty());
}

TEST_F(MovieTest, NamesMatchWithoutRegardToCaseAndTrailingBlanksAndSlashes) {
  for (const std::string& path :
       {FlashPath("Number\\SoDauNgang.swf "), FlashPath("number\\sodaungang.swf"), FlashPath("NUMBER\\SODAUNGANG.SWF"),
        ard::files::AppPath() + "/Common/Flash/Number/SoDauNgang.swf"}) {
    Movie& m = Add("swfdayso", 0, 0, 3000, 600);
    m.SetMovie(path);
    EXPECT_EQ(m.StandInKind(), "pad") << path;
  }
}

TEST_F(MovieTest, AHandlerThatReloadsItsOwnMovieIsSafe) {
  Movie& pad = Add("swfdayso", 0, 0, 2880, 1215, "Number\\mangso.swf");
  pad.FSCommand = [&](int, const std::string& c, const std::string&) {
    commands.push_back({-1, c, c});
    pad.SetMovie(FlashPath("Number\\YN.swf"));  // the screen loads the next problem's pad
  };
  ClickHotSpot(pad, "4");
  EXPECT_EQ(commands, (std::vector<Command>{{-1, "4", "4"}}));
  ClickHotSpot(pad, "0");
  EXPECT_EQ(commands.back(), (Command{-1, "0", "0"}));
  ASSERT_EQ(pad.HotSpots().size(), 2u);  // the yes/no pad now
}

}  // namespace
}  // namespace movie_test
