#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/Gtest.h"
#include "platform/text/Strings.h"
#include "shell/frmOption.h"
#include "shell/services/Settings.h"
#include "shell_support.h"
#include "state/AppState.h"

namespace ard {
namespace {

// The options dialog on a settings file of its own in the scratch folder.
class AuthoringOptions : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    files::SetAppPath(Scratch().string());
    Settings("True", "False", "2", "4", "30", "10", "0", "1", "False");
  }
  void Settings(const char* gift, const char* solution, const char* message, const char* problems, const char* points,
                const char* minutes, const char* colouring, const char* kind, const char* details) {
    shelltest::WriteAll(Scratch() / "Ardelune.ini",
                        std::string("[PRACTICE]\r\ngiftDisplay=") + gift + "\r\nshowSolution=" + solution +
                            "\r\nshowMessage=" + message + "\r\ncorrect_in_form=" + problems + "\r\ndiemthuong=" +
                            points + "\r\n[INFOARDELUNE]\r\nTimeDefaulse=" + minutes + "\r\nKieutomauND=" + colouring +
                            "\r\nAppCodeDefault=" + kind + "\r\nShowInforBH=" + details + "\r\n");
  }
  std::shared_ptr<frmOption> Open() {
    auto f = std::make_shared<frmOption>();
    f->Show();
    return f;
  }
  // The key lines of the file, in file order.
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (std::string line : text::Split(shelltest::ReadAll(Scratch() / "Ardelune.ini"), "\n")) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) out.push_back(line);
    }
    return out;
  }
  testing::TestDriver driver;
};

TEST(AuthoringOptionKeys, TheNumberBoxesTakeFewKeys) {
  struct Case {
    const char* text;
    char key;
    bool taken;
  };
  const Case cases[] = {
      {"", '1', true},   {"1", '5', true},   {"15", '0', false}, {"10", '0', true},  {"100", '0', false},
      {"", '+', true},   {"", ',', true},    {"1", '-', true},   {"1", '.', true},   {"", '/', false},
      {"", 'a', false},  {"12", '5', false}, {"15", '\b', true}, {"100", '\b', true}, {"", ' ', false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OptionBoxAcceptsKey(c.text, static_cast<unsigned char>(c.key)), c.taken) << c.text << " + " << c.key;
}

TEST_F(AuthoringOptions, LoadShowsTheFileAndTypingFollowsTheRule) {
  auto f = Open();
  EXPECT_TRUE(f->Flag(0));
  EXPECT_FALSE(f->Flag(1));
  EXPECT_TRUE(f->Flag(2));   // feedback 2: picture only
  EXPECT_FALSE(f->Flag(3));
  EXPECT_FALSE(f->Flag(5));  // colouring 0: neither tick
  EXPECT_FALSE(f->Flag(6));
  EXPECT_EQ(f->txtDT.Text(), "30");
  EXPECT_EQ(f->txtBai.Text(), "5");
  EXPECT_EQ(f->TxtTime.Text(), "10");
  EXPECT_EQ(f->Combo1.ListIndex(), 0);

  f->txtDT.SetText("");
  driver.Type(*f, "txtDT", "150");
  EXPECT_EQ(f->txtDT.Text(), "15");
  f->txtDT.SetText("");
  driver.Type(*f, "txtDT", "100");
  EXPECT_EQ(f->txtDT.Text(), "100");
}

TEST_F(AuthoringOptions, BoxesAreBroughtIntoRange) {
  auto f = Open();
  struct Case {
    const char* typed;
    const char* onLeaving;
    const char* onTick;
  };
  const Case cases[] = {{"150", "99", "100"}, {"100", "100", "100"}, {"2", "5", "3"}, {"4", "5", "4"}, {"+5", "+5", "+5"}};
  for (const Case& c : cases) {
    f->txtBai.SetText(c.typed);
    ASSERT_TRUE(f->txtBai.SetFocus());
    ASSERT_TRUE(f->TxtTime.SetFocus());  // leaving the box
    EXPECT_EQ(f->txtBai.Text(), c.onLeaving) << c.typed;
    f->txtBai.SetText(c.typed);
    driver.Click(*f, "ImgCheck", 4);
    EXPECT_EQ(f->txtBai.Text(), c.onTick) << c.typed;
  }
  f->txtDT.SetText("5");
  driver.Click(*f, "ImgCheck", 1);
  EXPECT_EQ(f->txtDT.Text(), "10");
  f->TxtTime.SetText("75");
  driver.Click(*f, "ImgCheck", 1);
  EXPECT_EQ(f->TxtTime.Text(), "60");
}

TEST_F(AuthoringOptions, AcceptWritesTheNineValuesInTheFilesOrder) {
  auto f = Open();
  // Colouring 0: clicks on either colouring tick change nothing, and accept stores 2.
  driver.Click(*f, "ImgCheckTomau", 0);
  driver.Click(*f, "ImgCheckTomau", 1);
  EXPECT_FALSE(f->Flag(5));
  EXPECT_FALSE(f->Flag(6));
  driver.Click(*f, "ImgCheck", 0);  // the reward screen off: its box is disabled, its value still written
  EXPECT_FALSE(f->txtDT.Enabled());
  driver.Click(*f, "ImgCheck", 3);  // both feedback ticks: style 1
  f->txtBai.SetText("7");
  f->TxtTime.SetText("25");
  f->Combo1.SetListIndex(1);
  // Every key written afresh, in the order of the file's table.
  std::filesystem::remove(Scratch() / "Ardelune.ini");
  driver.Click(*f, "btnChapNhan");
  EXPECT_FALSE(f->Loaded());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"[PRACTICE]", "giftDisplay=False", "showSolution=False", "showMessage=1",
                                               "correct_in_form=6", "diemthuong=30", "[INFOARDELUNE]",
                                               "TimeDefaulse=25", "KieutomauND=2", "AppCodeDefault=2",
                                               "ShowInforBH=False"}));
  EXPECT_EQ(gSettings.ProblemsBeforeAsk, 6);
  EXPECT_EQ(gSettings.ListColouring, 2);
  EXPECT_EQ(gSettings.FeedbackStyle, 1);

  // Neither feedback tick: style 0; white rows chosen: colouring 1.
  auto g = Open();
  driver.Click(*g, "ImgCheck", 2);
  driver.Click(*g, "ImgCheck", 3);
  driver.Click(*g, "ImgCheckTomau", 0);
  EXPECT_TRUE(g->Flag(5));
  EXPECT_FALSE(g->Flag(6));
  driver.Click(*g, "btnChapNhan");
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines[3], "showMessage=0");
  EXPECT_EQ(lines[8], "KieutomauND=1");
}

// OK reads each number box whole: an empty box or one that holds no whole number is refused with
// a message that names it, the file and the settings left as they were and the dialog open; a
// whole number is written as it stands, at either end of the box's range too.
TEST_F(AuthoringOptions, AcceptReadsEveryBoxWholeOrRefusesIt) {
  struct Box {
    const char* name;
    std::string_view caption;
    std::function<int(const ard::Settings&)> setting;
  };
  const Box boxes[] = {{"txtDT", kRewardPointsBoxName, [](const ard::Settings& s) { return s.RewardPoints; }},
                       {"txtBai", kProblemsBoxName, [](const ard::Settings& s) { return s.ProblemsBeforeAsk + 1; }},
                       {"TxtTime", kMinutesBoxName, [](const ard::Settings& s) { return s.DefaultMinutes; }}};
  for (const Box& b : boxes) {
    for (const char* text : {"", "2,5", "abc", " 7 ", "-1", "+5", "7a", "1.0"}) {
      SCOPED_TRACE(std::string(b.name) + " \"" + text + "\"");
      auto f = Open();
      const std::string bytes = shelltest::ReadAll(Scratch() / "Ardelune.ini");
      const int setting = b.setting(gSettings);
      static_cast<ui::TextBox&>(driver.Find(*f, b.name)).SetText(text);
      driver.AnswerMsgBox(ui::vbOK);
      const size_t shown = driver.MessageBoxes().size();
      driver.Click(*f, "btnChapNhan");
      ASSERT_EQ(driver.MessageBoxes().size(), shown + 1);
      const std::string& prompt = driver.MessageBoxes().back().prompt;
      EXPECT_NE(prompt.find("\"" + std::string(b.caption) + "\""), std::string::npos) << prompt;
      if (*text) {
        EXPECT_NE(prompt.find(std::string("\"") + text + "\""), std::string::npos) << prompt;
      }
      EXPECT_TRUE(f->Loaded());
      EXPECT_EQ(shelltest::ReadAll(Scratch() / "Ardelune.ini"), bytes);
      EXPECT_EQ(b.setting(gSettings), setting);
      driver.Click(*f, "btnBoqua");
    }
  }
  // Whole numbers at the ends of the ranges a box keeps on leaving, written as they stand.
  struct Written {
    const char* box;
    const char* text;
    const char* line;
  };
  const Written written[] = {
      {"txtDT", "10", "diemthuong=10"},        {"txtDT", "100", "diemthuong=100"},
      {"txtBai", "5", "correct_in_form=4"},    {"txtBai", "100", "correct_in_form=99"},
      {"TxtTime", "10", "TimeDefaulse=10"},    {"TxtTime", "60", "TimeDefaulse=60"},
  };
  for (const Written& w : written) {
    auto f = Open();
    static_cast<ui::TextBox&>(driver.Find(*f, w.box)).SetText(w.text);
    driver.Click(*f, "btnChapNhan");
    EXPECT_FALSE(f->Loaded()) << w.box << " " << w.text;
    const std::vector<std::string> lines = Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), w.line), lines.end()) << w.box << " " << w.text;
  }
  EXPECT_EQ(driver.MessageBoxes().size(), 3u * 8u) << "no message for a whole number";
}

TEST_F(AuthoringOptions, CancelWritesNothingButTheKindIsAlreadyTaken) {
  auto f = Open();
  const std::string bytes = shelltest::ReadAll(Scratch() / "Ardelune.ini");
  driver.Click(*f, "ImgCheck", 1);
  f->Combo1.SetListIndex(1);
  EXPECT_EQ(gSettings.DefaultKind, 2);
  driver.Click(*f, "btnBoqua");
  EXPECT_EQ(shelltest::ReadAll(Scratch() / "Ardelune.ini"), bytes);
  EXPECT_EQ(gSettings.DefaultKind, 2);

  // A value changed in the file since becomes active at the next opening, cancelled or not.
  Settings("True", "True", "1", "9", "40", "15", "2", "7", "True");
  auto g = Open();
  EXPECT_EQ(gSettings.ProblemsBeforeAsk, 9);
  EXPECT_EQ(g->txtBai.Text(), "10");
  EXPECT_EQ(g->Combo1.ListIndex(), -1);  // a kind of neither 1 nor 2 selects no entry
  EXPECT_TRUE(g->Flag(6));
  driver.Click(*g, "btnBoqua");
  EXPECT_EQ(gSettings.RewardPoints, 40);
}

}  // namespace
}  // namespace ard
